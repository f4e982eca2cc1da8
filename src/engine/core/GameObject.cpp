/*
 * Keeps the object tree, the active state derived from it and the delivery of messages. Parents
 * own their children and objects their components, while the World is told of activation,
 * attachment and destruction and carries out moves between parents. activeInHierarchy_ caches
 * whether an object and its ancestors are all active, so a change of flag or parent must go
 * through refreshActive to reach the descendants.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ClassInfo.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    layer_ = std::clamp(layer, 0, 31);
}

GameObject& GameObject::root() {
    GameObject* top = this;
    while (top->parent_) {
        top = top->parent_;
    }
    return *top;
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_) {
        if (p == &ancestor) {
            return true;
        }
    }
    return false;
}

GameObject* GameObject::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // For "a/b/c", first is "a" and "b/c" is left for the child; with no slash the whole path is
    // taken. Only the first child of that name is searched, even if a later namesake holds the
    // rest of the path.
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name_ == first) {
            return slash == std::string_view::npos ? child.get()
                                                   : child->findChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Descendants depend on this object only through this value, so an unchanged result ends the
    // walk here.
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    if (now) {
        world_->objectActivated(*this);
    } else {
        world_->objectDeactivated(*this);
    }
    // The index and the size read on each turn stay usable if children are added during the walk,
    // when iterators could be invalidated.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->refreshActive(now);
    }
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    // Moving an object under itself or its own descendant would make a cycle, and root() would
    // never end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) {
        return;
    }
    // The world placement has to be read before the move, because afterwards it would be worked
    // out from the new parent.
    const Vec3 position = transform_.position();
    const Quat rotation = transform_.rotation();
    const Vec3 scale = transform_.lossyScale();
    world_->adopt(world_->release(*this), parent);
    if (keepWorld) {
        transform_.setPosition(position);
        transform_.setRotation(rotation);
        const Vec3 parentScale = parent ? parent->transform_.lossyScale() : Vec3(1);
        // Local scale is relative to the parent: a world scale of 6 under a parent scale of 2
        // becomes 3.
        transform_.setLocalScale(scale / parentScale);
    }
    refreshActive(parent ? parent->activeInHierarchy_ : true);
}

std::unique_ptr<GameObject> GameObject::detachChild(GameObject& child) {
    auto found = std::find_if(children_.begin(), children_.end(),
                              [&](const auto& c) { return c.get() == &child; });
    // The child must be a direct one, as the search result is used unchecked. Moving the pointer
    // out first keeps the object alive when its slot is erased.
    std::unique_ptr<GameObject> owned = std::move(*found);
    children_.erase(found);
    owned->parent_ = nullptr;
    return owned;
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    // The owner is set before the World is told, so that the component can already reach its
    // object and world.
    component->object_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    world_->attached(added);
    return added;
}

void GameObject::sendMessage(Message method, const Value& argument) {
    // A handler may add components: the index survives a reallocation of the vector, and the
    // newcomers are reached by this same loop.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyPending_) {
            continue;
        }
        if (const MessageHandler* handler = c.classInfo().handler(method)) {
            handler->call(c, argument);
        }
    }
}

void GameObject::collectActive(std::vector<GameObject*>& out) {
    // The object adds itself without a check, so a broadcast sent to an inactive object still
    // reaches that object. Parents come before their children.
    out.push_back(this);
    for (const auto& child : children_) {
        if (child->activeInHierarchy_) {
            child->collectActive(out);
        }
    }
}

void GameObject::broadcastMessage(Message method, const Value& argument) {
    // Receivers may change the tree, so the targets are gathered first and checked on the way.
    std::vector<GameObject*> targets;
    collectActive(targets);
    // Weak references skip targets destroyed by an earlier receiver; one that was merely
    // deactivated still gets the message.
    std::vector<Ref<GameObject>> refs(targets.begin(), targets.end());
    for (const Ref<GameObject>& target : refs) {
        if (GameObject* object = target.get()) {
            object->sendMessage(method, argument);
        }
    }
}

void GameObject::destroy() {
    world_->requestDestroy(*this);
}

}  // namespace engine
