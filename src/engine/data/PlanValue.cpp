/*
 * Carries a setting's value through three stages: made by one of the factories, adjusted while
 * plans are read and joined, then turned into a real Value by toValue. Lists nest, so visiting,
 * shifting and converting all recurse through the items.
 */
#include "engine/data/PlanValue.h"

namespace engine {

PlanValue PlanValue::plain(Value value) {
    PlanValue out;
    out.plain_ = std::move(value);
    return out;
}

PlanValue PlanValue::reference(int target) {
    PlanValue out;
    out.kind_ = Kind::Reference;
    out.target_ = target;
    return out;
}

PlanValue PlanValue::pendingReference(std::string key) {
    PlanValue out = reference(kNoObject);
    out.key_ = std::move(key);
    return out;
}

PlanValue PlanValue::list(std::vector<PlanValue> items) {
    PlanValue out;
    out.kind_ = Kind::List;
    out.items_ = std::move(items);
    return out;
}

void PlanValue::forEachReference(const std::function<void(PlanValue&)>& visit) {
    if (kind_ == Kind::Reference) {
        visit(*this);
    }
    for (PlanValue& item : items_) {
        item.forEachReference(visit);
    }
}

void PlanValue::resolveTo(int target) {
    target_ = target;
    // An empty key is what makes pending() false, so from here on shift moves this reference.
    key_.clear();
}

void PlanValue::shift(int offset) {
    // A pending reference has no index yet, and kNoObject must stay -1. A resolved target of 2
    // shifted by 5 becomes 7.
    if (kind_ == Kind::Reference && !pending() && target_ != kNoObject) {
        target_ += offset;
    }
    for (PlanValue& item : items_) {
        item.shift(offset);
    }
}

Value PlanValue::toValue(const std::vector<GameObject*>& built) const {
    switch (kind_) {
        case Kind::Plain:
            return plain_;
        case Kind::Reference:
            // A reference still pending holds kNoObject, so it also becomes null.
            return Value(target_ == kNoObject ? nullptr : built[static_cast<std::size_t>(target_)]);
        case Kind::List: {
            Value::List out;
            out.reserve(items_.size());
            for (const PlanValue& item : items_) {
                out.push_back(item.toValue(built));
            }
            return Value(std::move(out));
        }
    }
    return {};
}

}  // namespace engine
