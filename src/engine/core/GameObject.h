#pragma once
// GameObject: a named, tagged node of a scene with a transform, ordered children and components.
// Objects are made and owned by the World (World::create, World::instantiate) and destroyed at
// the end of the frame of destroy().

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Message.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

namespace engine {

class World;

class GameObject : public Lifetime {
  public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // Layers 0 to 31 (physics masks test them); other values are clamped into that range.
    int layer() const { return layer_; }
    void setLayer(int layer);

    // Its own flag, and whether it and every ancestor are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }

    GameObject* parent() const { return parent_; }
    // The topmost ancestor (itself when it has no parent).
    GameObject& root();
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_[index]; }
    // The direct child with this name, or a path of names separated by '/'; nullptr if none.
    GameObject* findChild(std::string_view path) const;
    // Moves this object under `parent` (nullptr: to the top of its scene). With keepWorld the
    // world placement stays and the local one is recomputed; without, the local one stays.
    void setParent(GameObject* parent, bool keepWorld = true);
    bool isChildOf(const GameObject& ancestor) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    // The first component of type T (or derived from it) on this object.
    template <class T>
    T* getComponent() const;
    // The first T on this object or its descendants, depth first; active ones only unless asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    std::size_t componentCount() const { return components_.size(); }
    Component& component(std::size_t index) const { return *components_[index]; }

    // Calls `method` on every component of this object that answers it.
    void sendMessage(Message method, const Value& argument = {});
    void sendMessage(std::string_view method, const Value& argument = {}) {
        sendMessage(Message(method), argument);
    }
    // Calls `method` on this object and on every active descendant.
    void broadcastMessage(Message method, const Value& argument = {});
    void broadcastMessage(std::string_view method, const Value& argument = {}) {
        broadcastMessage(Message(method), argument);
    }

    // Destroys this object, its children and components at the end of the frame.
    void destroy();
    bool destroyPending() const { return destroyPending_; }

  private:
    friend class World;
    friend class Component;

    Component& attach(std::unique_ptr<Component> component);
    void collectActive(std::vector<GameObject*>& out);
    void refreshActive(bool parentActive);
    std::unique_ptr<GameObject> detachChild(GameObject& child);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool persistent_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* componentOn(GameObject* object) {
    return object ? object->getComponent<T>() : nullptr;
}

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (!c->destroyPending_) {
            if (T* found = dynamic_cast<T*>(c.get())) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = getComponent<T>()) {
        return own;
    }
    for (const auto& child : children_) {
        if (T* found = child->getComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) {
        return out;
    }
    for (const auto& c : components_) {
        if (T* found = dynamic_cast<T*>(c.get()); found && !c->destroyPending_) {
            out.push_back(found);
        }
    }
    for (const auto& child : children_) {
        std::vector<T*> more = child->getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

}  // namespace engine
