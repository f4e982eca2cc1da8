#pragma once
// ScenePlan: the checked description of a tree of objects, ready to be built in one go. Scene
// files, prefab instances and Tiled maps all become plans; everything that can fail has failed
// before a plan exists, so building one cannot leave a scene half made.
//
// Objects are kept in a flat list in which every object comes after its parent; references
// between objects are indices into that list.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/PlanValue.h"

namespace engine {

class ScenePlan {
  public:
    static constexpr int kTop = -1;  // the parent index of a top object

    struct Setting {
        const SettingInfo* info;
        PlanValue value;
    };

    struct Component {
        const ComponentRegistry::Entry* type;
        bool enabled = true;
        std::vector<Setting> settings;

        const std::string& className() const { return type->info->name(); }
        // The value planned for a setting, or nullptr when the data leaves it at its default.
        const PlanValue* value(std::string_view setting) const;
        // Plans a value for a setting, replacing one planned before.
        void set(const SettingInfo& info, PlanValue value);
    };

    struct Object {
        std::string name;
        std::string tag = "Untagged";
        int layer = 0;
        bool active = true;
        int parent = kTop;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        std::vector<Component> components;

        // The first component of the class (its registered name), or nullptr.
        Component* component(std::string_view className);
        const Component* component(std::string_view className) const;
    };

    std::vector<Object> objects;

    // Adds a new object under `parent` and returns its index.
    int add(Object object, int parent);
    // Copies `other` in after the objects already here, its top objects under `parent`, and
    // returns the index its first object got. Its references move with it.
    int append(const ScenePlan& other, int parent);
    // The names from the top down to the object, joined by '/'.
    std::string pathOf(int index) const;
    // The object at a path of names from the top ("world/_LevelParent"), or, for a single name,
    // the first object with that name; -1 when there is none.
    int find(std::string_view path) const;
    // The top objects, in order.
    std::vector<int> tops() const;
    // Calls `visit` on every reference held in any setting.
    void forEachReference(const std::function<void(int object, const Setting&, PlanValue&)>& visit);
};

}  // namespace engine
