/*
 * Builds up and searches the flat object list of a scene plan. Objects are added at the end and
 * named by their index, so parent links and references stay valid while the list grows. Joining
 * two plans therefore means shifting the indices of the incoming one.
 */
#include "engine/data/ScenePlan.h"

namespace engine {

const PlanValue* ScenePlan::Component::value(std::string_view setting) const {
    for (const Setting& s : settings) {
        if (s.info->name == setting) {
            return &s.value;
        }
    }
    return nullptr;
}

void ScenePlan::Component::set(const SettingInfo& info, PlanValue value) {
    for (Setting& s : settings) {
        // Matches by the address of the SettingInfo, whereas value() compares names. The plan
        // keeps that pointer, so the SettingInfo must outlive it.
        if (s.info == &info) {
            s.value = std::move(value);
            return;
        }
    }
    settings.push_back({&info, std::move(value)});
}

ScenePlan::Component* ScenePlan::Object::component(std::string_view className) {
    for (Component& c : components) {
        if (c.className() == className) {
            return &c;
        }
    }
    return nullptr;
}

const ScenePlan::Component* ScenePlan::Object::component(std::string_view className) const {
    // Casting const away is sound here because the non-const search changes nothing; the result
    // becomes const again on return.
    return const_cast<Object*>(this)->component(className);
}

// `parent` must be kTop or the index of an object already in the list; it is not checked. Adding
// at the end then keeps parents before their children.
int ScenePlan::add(Object object, int parent) {
    object.parent = parent;
    objects.push_back(std::move(object));
    return static_cast<int>(objects.size()) - 1;
}

int ScenePlan::append(const ScenePlan& other, int parent) {
    const int offset = static_cast<int>(objects.size());
    objects.reserve(objects.size() + other.objects.size());
    for (const Object& source : other.objects) {
        Object& copy = objects.emplace_back(source);
        // With 5 objects here and `parent` 2, incoming parents -1, 0, 1 become 2, 5, 6.
        copy.parent = source.parent == kTop ? parent : source.parent + offset;
        for (Component& component : copy.components) {
            for (Setting& setting : component.settings) {
                setting.value.shift(offset);
            }
        }
    }
    return offset;
}

std::string ScenePlan::pathOf(int index) const {
    std::string path = objects[static_cast<std::size_t>(index)].name;
    // Ends because each step goes to an earlier object until a top one is reached.
    for (int up = objects[static_cast<std::size_t>(index)].parent; up != kTop;
         up = objects[static_cast<std::size_t>(up)].parent) {
        path = objects[static_cast<std::size_t>(up)].name + "/" + path;
    }
    return path;
}

int ScenePlan::find(std::string_view path) const {
    // A name without '/' matches at any depth, not just among the top objects. A path is compared
    // with the full path of each object in turn, and the lowest index wins.
    const bool wholePath = path.find('/') != std::string_view::npos;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const int index = static_cast<int>(i);
        if (wholePath ? pathOf(index) == path : objects[i].name == path) {
            return index;
        }
    }
    return -1;
}

std::vector<int> ScenePlan::tops() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].parent == kTop) {
            out.push_back(static_cast<int>(i));
        }
    }
    return out;
}

void ScenePlan::forEachReference(
    const std::function<void(int object, const Setting&, PlanValue&)>& visit) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (Component& component : objects[i].components) {
            for (Setting& setting : component.settings) {
                // `visit` gets the reference itself and may overwrite it, but must not add
                // objects, components or settings, since these loops are walking those vectors.
                setting.value.forEachReference(
                    [&](PlanValue& ref) { visit(static_cast<int>(i), setting, ref); });
            }
        }
    }
}

}  // namespace engine
