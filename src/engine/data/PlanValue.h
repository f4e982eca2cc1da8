#pragma once
// PlanValue: a setting's value as read from data, before the objects of the scene exist. It is a
// plain Value, a reference to another object of the same plan (by its index there), or a list of
// PlanValues. References written by name in a file stay pending until the whole file is read.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class PlanValue {
  public:
    enum class Kind { Plain, Reference, List };
    static constexpr int kNoObject = -1;

    PlanValue() = default;
    static PlanValue plain(Value value);
    // A reference to the object at `target` in the plan (kNoObject: an empty reference).
    static PlanValue reference(int target);
    // A reference known so far by the key the data wrote (an id), resolved later.
    static PlanValue pendingReference(std::string key);
    static PlanValue list(std::vector<PlanValue> items);

    Kind kind() const { return kind_; }
    const Value& plainValue() const { return plain_; }
    int target() const { return target_; }
    bool pending() const { return kind_ == Kind::Reference && !key_.empty(); }
    const std::string& key() const { return key_; }
    const std::vector<PlanValue>& items() const { return items_; }

    // Calls `visit` on every reference in this value, lists included.
    void forEachReference(const std::function<void(PlanValue&)>& visit);
    // Points a pending reference at the object found for its key.
    void resolveTo(int target);
    // Moves every resolved reference by `offset` (the plan it belongs to was appended to another).
    void shift(int offset);

    // The value for a setting, with references read from `built` (the objects of the plan, by
    // index, once made).
    Value toValue(const std::vector<GameObject*>& built) const;

  private:
    Kind kind_ = Kind::Plain;
    Value plain_;
    int target_ = kNoObject;
    std::string key_;
    std::vector<PlanValue> items_;
};

}  // namespace engine
