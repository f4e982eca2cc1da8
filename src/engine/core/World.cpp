/*
 * Owns the objects and services and drives them one frame at a time. New components wake, enable
 * and start, and then join the step lists that frame() walks; while a build is open, waking waits
 * until the whole tree stands. Destroy requests and scene loads are noted when asked for and
 * carried out near the end of the frame. The step lists hold raw pointers, so a component has to
 * be unlisted and compacted out before its memory is freed.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The world made last, or the one whose frame began last, since frame() sets it again; several
// worlds can therefore take turns.
World* g_current = nullptr;

// Searches depth first, a parent before its children. An inactive object hides its whole subtree.
GameObject* findActive(GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy()) {
        return nullptr;
    }
    if (object.name() == name) {
        return &object;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (GameObject* found = findActive(object.child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

void collectTagged(GameObject& object, std::string_view tag, std::vector<GameObject*>& out,
                   bool firstOnly) {
    // With firstOnly, a filled list ends the search; findWithTag() passes the same list to each
    // root, so later roots return at once.
    if (!object.activeInHierarchy() || (firstOnly && !out.empty())) {
        return;
    }
    if (object.tag() == tag) {
        out.push_back(&object);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        collectTagged(object.child(i), tag, out, firstOnly);
    }
}

}  // namespace

World::World() {
    g_current = this;
}

World::~World() {
    // Runs all the destroy callbacks while the objects and services still exist, and frees memory
    // only afterwards.
    for (auto& root : roots_) {
        destroyNow(*root);
    }
    // Reads flags in the components, so it has to come before the roots are freed.
    compactStepLists();
    roots_.clear();
    // Destroys the services from last to first; clear() would leave the order to the library.
    while (!services_.empty()) {
        services_.pop_back();
    }
    if (g_current == this) {
        g_current = nullptr;
    }
}

World* World::current() {
    return g_current;
}

// --- Objects -----------------------------------------------------------------------------

GameObject& World::create(std::string name, GameObject* parent) {
    return adopt(std::make_unique<GameObject>(*this, std::move(name)), parent);
}

// Links the object and works out whether it is active, without running component hooks. The
// reference stays good because moving the unique_ptr does not move the object.
GameObject& World::adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject& added = *object;
    added.parent_ = parent;
    // The parent's flag already accounts for its own ancestors, so one level is enough.
    added.activeInHierarchy_ = added.activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (parent) {
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return added;
}

std::unique_ptr<GameObject> World::release(GameObject& object) {
    if (object.parent_) {
        return object.parent_->detachChild(object);
    }
    // An object without a parent must be one of this world's roots, since the search result is
    // used as found.
    auto found = std::find_if(roots_.begin(), roots_.end(),
                              [&](const auto& root) { return root.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*found);
    roots_.erase(found);
    return owned;
}

// Copies a parent before its children, because a child's active state is derived from its new
// parent. Fills pairs with source and copy, which instantiate() needs to redirect references.
GameObject& World::copyTree(const GameObject& source, GameObject* parent,
                            std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
    GameObject& copy = create(source.name_, parent);
    copy.tag_ = source.tag_;
    copy.layer_ = source.layer_;
    copy.activeSelf_ = source.activeSelf_;
    // Worked out again because create() used the new object's default activeSelf_, not the
    // source's.
    copy.activeInHierarchy_ = source.activeSelf_ && (!parent || parent->activeInHierarchy_);
    copy.transform_.setLocalPosition(source.transform_.localPosition());
    copy.transform_.setLocalRotation(source.transform_.localRotation());
    copy.transform_.setLocalScale(source.transform_.localScale());
    pairs.emplace_back(&source, &copy);
    for (const auto& component : source.components_) {
        // A component already marked for destruction is not carried into the copy.
        if (!component->destroyPending_) {
            component->cloneOnto(copy);
        }
    }
    for (const auto& child : source.children_) {
        copyTree(*child, &copy, pairs);
    }
    return copy;
}

GameObject& World::instantiate(const GameObject& source, Vec3 position, Quat rotation,
                               GameObject* parent) {
    // Holds back awake() until the copy has its placement and its redirected references.
    beginBuild();
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    GameObject& copy = copyTree(source, parent, pairs);
    copy.name_ += "(Clone)";
    // Position and rotation are world values; the copy already has its parent, so the setters
    // convert them into the parent's space.
    copy.transform_.setPosition(position);
    copy.transform_.setRotation(rotation);

    // References into the copied tree now point at the copies.
    std::unordered_map<const GameObject*, GameObject*> copies(pairs.begin(), pairs.end());
    // If a source object refers to its own child, the copy will refer to the copied child.
    // References to objects outside the tree, and empty ones, stay as they are.
    auto remap = [&](const Value& v) -> Value {
        auto found = copies.find(v.asObject());
        return found == copies.end() ? v : Value(found->second);
    };
    for (const auto& [from, to] : pairs) {
        for (const auto& component : to->components_) {
            for (const SettingInfo& setting : component->classInfo().settings()) {
                if (setting.type == ValueType::Object) {
                    setting.set(*component, remap(setting.get(*component)));
                } else if (setting.type == ValueType::List &&
                           setting.element == ValueType::Object) {
                    Value::List entries;
                    for (const Value& entry : setting.get(*component).asList()) {
                        entries.push_back(remap(entry));
                    }
                    setting.set(*component, Value(std::move(entries)));
                }
            }
        }
    }
    endBuild();
    return copy;
}

void World::markPersistent(GameObject& object) {
    // The flag is useful only on a root, because unloadScene() tests roots alone; a child is
    // therefore detached first.
    if (object.parent_) {
        object.setParent(nullptr, true);
    }
    object.persistent_ = true;
}

GameObject* World::find(std::string_view name) const {
    for (const auto& root : roots_) {
        if (GameObject* found = findActive(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& root : roots_) {
        collectTagged(*root, tag, out, true);
    }
    return out.empty() ? nullptr : out.front();
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& root : roots_) {
        collectTagged(*root, tag, out, false);
    }
    return out;
}

// --- Component lifecycle -----------------------------------------------------------------

void World::attached(Component& component) {
    // While a build is open the component is just queued for endBuild(). Outside a build, one on
    // an inactive object waits for objectActivated().
    if (buildDepth_ > 0) {
        component.awaitingBuild_ = true;
        pendingAwake_.emplace_back(&component);
        return;
    }
    if (component.object_->activeInHierarchy()) {
        activateComponent(component);
    }
}

void World::endBuild() {
    // Builds nest, and the outermost one does the work: an instantiate() inside a scene build
    // lowers the depth from 2 to 1 and leaves its components queued.
    if (--buildDepth_ > 0) {
        return;
    }
    std::vector<Ref<Component>> built;
    // Swapped out first, because an awake() may open a build of its own and queue more components.
    built.swap(pendingAwake_);
    // Clears the mark on all of them before the first awake() runs. If an awake() then activates
    // another object of the same build, that object's components can wake at once instead of being
    // turned away by activateComponent().
    for (const Ref<Component>& ref : built) {
        if (Component* c = ref.get()) {
            c->awaitingBuild_ = false;
        }
    }
    for (const Ref<Component>& ref : built) {
        if (Component* c = ref.get(); c && c->object_->activeInHierarchy()) {
            activateComponent(*c);
        }
    }
}

// Can be called repeatedly: awoken_ limits awake() to once in a lifetime and enableCalled_ limits
// onEnable() to once per enabling. Both are set before the hook, so a nested call from inside it
// does not run the hook again. A disabled component still gets awake().
void World::activateComponent(Component& c) {
    if (c.destroyPending_ || c.awaitingBuild_) {
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
        // awake() may have destroyed the component or deactivated its object, and then onEnable()
        // must not follow.
        if (c.destroyPending_ || !c.object_->activeInHierarchy()) {
            return;
        }
    }
    if (c.enabled_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.onEnable();
        list(c);
    }
}

void World::deactivateComponent(Component& c) {
    // onDisable() answers an earlier onEnable(); a component that never got one is left alone.
    if (!c.enableCalled_) {
        return;
    }
    c.enableCalled_ = false;
    // Clears the flag but leaves the list entries in place, since runStep() may be walking them;
    // compactStepLists() removes them later.
    c.listed_ = false;
    stepListsDirty_ = true;
    c.onDisable();
}

void World::list(Component& c) {
    c.listed_ = true;
    // A component that has not started goes to the start queue, and runStarts() calls this again
    // after start().
    if (!c.started_) {
        pendingStart_.emplace_back(&c);
        return;
    }
    // A component disabled and enabled again before a compaction still has its old entries, which
    // listed_ brings back to life. Adding it again would call it twice per step.
    if (c.inStepLists_) {
        return;
    }
    const std::uint8_t hooks = c.stepHooks();
    if (hooks & kHookUpdate) {
        updaters_.push_back(&c);
    }
    if (hooks & kHookLateUpdate) {
        lateUpdaters_.push_back(&c);
    }
    if (hooks & kHookFixedUpdate) {
        fixedUpdaters_.push_back(&c);
    }
    c.inStepLists_ = true;
}

void World::objectActivated(GameObject& object) {
    // Goes by index because a hook may add components to this object and so move the vector.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        activateComponent(*object.components_[i]);
    }
}

void World::objectDeactivated(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        deactivateComponent(c);
        // Deactivation ends the routines for good, so they do not continue when the object is
        // activated again. Timers are not cancelled here.
        scheduler_.stopAll(c);
    }
}

void World::runStarts() {
    // Repeats until the queue stays empty, so components enabled by a start() are started in the
    // same call.
    while (!pendingStart_.empty()) {
        std::vector<Ref<Component>> due;
        due.swap(pendingStart_);
        for (const Ref<Component>& ref : due) {
            Component* c = ref.get();
            // The same component can be queued twice if it was disabled and enabled before its
            // start; started_ drops the second entry. One that is disabled now is skipped, and
            // enabling it queues it again.
            if (!c || c->started_ || !c->enableCalled_ || c->destroyPending_) {
                continue;
            }
            c->started_ = true;
            c->start();
            // start() may have disabled the component, which clears listed_.
            if (c->listed_) {
                list(*c);
            }
        }
    }
}

// Reads the size anew on each turn, so a started component that is enabled during the pass is
// still called in it. Entries whose listed_ was cleared meanwhile are skipped.
template <class Call>
void World::runStep(std::vector<Component*>& components, Call call) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c->listed_) {
            call(*c);
        }
    }
}

void World::compactStepLists() {
    auto unlisted = [](Component* c) {
        if (c->listed_) {
            return false;
        }
        // Lets list() add the component again later. listed_ does not change between the three
        // passes, so the component leaves all the lists together.
        c->inStepLists_ = false;
        return true;
    };
    std::erase_if(updaters_, unlisted);
    std::erase_if(lateUpdaters_, unlisted);
    std::erase_if(fixedUpdaters_, unlisted);
    stepListsDirty_ = false;
}

// --- Destruction -------------------------------------------------------------------------

void World::requestDestroy(GameObject& object) {
    // The flag keeps a second request from queuing the object twice. The object itself remains
    // until processDestroys().
    if (!object.destroyPending_) {
        object.destroyPending_ = true;
        destroyObjects_.emplace_back(&object);
    }
}

void World::requestDestroy(Component& component) {
    if (!component.destroyPending_) {
        component.destroyPending_ = true;
        destroyComponents_.emplace_back(&component);
    }
}

void World::destroyComponentNow(Component& c) {
    if (!c.alive()) {
        return;
    }
    // Set before the hooks, so that activateComponent() refuses to enable the component again from
    // within them.
    c.destroyPending_ = true;
    deactivateComponent(c);
    // A component that never woke gets no onDestroy().
    if (c.awoken_) {
        c.onDestroy();
    }
    // Comes after the hooks, so routines and timers that they started are removed too.
    scheduler_.forget(c);
    c.listed_ = false;
    stepListsDirty_ = true;
    c.endLife();
}

// Ends an object's components first, then its children, then the object. Frees nothing: the caller
// does that once the callbacks are through. An object already ended is skipped, so a child that
// was requested as well as its parent is handled once.
void World::destroyNow(GameObject& object) {
    if (!object.alive()) {
        return;
    }
    object.destroyPending_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        destroyComponentNow(*object.components_[i]);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        destroyNow(*object.children_[i]);
    }
    object.endLife();
}

void World::processDestroys() {
    // Callbacks may request more destruction; those requests land in the emptied queues and get
    // another round.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<GameObject>> objects;
        std::vector<Ref<Component>> components;
        objects.swap(destroyObjects_);
        components.swap(destroyComponents_);

        // First every callback, while all memory is still there; then free.
        std::vector<GameObject*> owners;
        for (const Ref<Component>& ref : components) {
            if (Component* c = ref.get()) {
                owners.push_back(c->object_);
                destroyComponentNow(*c);
            }
        }
        std::vector<GameObject*> doomed;
        for (const Ref<GameObject>& ref : objects) {
            if (GameObject* o = ref.get()) {
                doomed.push_back(o);
                destroyNow(*o);
            }
        }
        // Has to precede the freeing below, because the step lists point straight at the
        // components.
        compactStepLists();
        for (GameObject* owner : owners) {
            // An owner that died in this round is freed whole, together with its components.
            if (owner->alive()) {
                std::erase_if(owner->components_, [](const auto& c) { return !c->alive(); });
            }
        }
        // Keeps released objects in memory until the round ends, because the ancestor checks for
        // the remaining objects still read them.
        std::vector<std::unique_ptr<GameObject>> freed;
        for (GameObject* o : doomed) {
            // A child whose ancestor is doomed too goes with the ancestor.
            const bool ancestorDoomed = std::any_of(
                doomed.begin(), doomed.end(), [&](GameObject* d) { return o->isChildOf(*d); });
            if (!ancestorDoomed) {
                freed.push_back(release(*o));
            }
        }
    }
}

// --- Scenes ------------------------------------------------------------------------------

void World::loadScene(const std::string& name) {
    if (!scenes_.contains(name)) {
        log().error("cannot load the scene '" + name +
                    "': no scene has that name; the current scene stays");
        return;
    }
    // Just notes the name, and frame() does the load at its end, so the calling component finishes
    // its frame in the old scene. A later valid request in the same frame replaces this one.
    pendingScene_ = name;
}

bool World::loadSceneNow(const std::string& name) {
    SceneBuild build;
    try {
        // Prepared before anything is unloaded, so a failure here leaves the running scene as it
        // was.
        build = scenes_.prepare(name);
    } catch (const std::exception& e) {
        log().error("cannot load the scene '" + name + "': " + e.what() +
                    "; the current scene stays");
        return false;
    }
    unloadScene();
    sceneName_ = scenes_.reportedName(name);
    beginBuild();
    try {
        build(*this);
    } catch (const std::exception& e) {
        log().error("the scene '" + name + "' failed while it was being built: " + e.what());
        // Unloads before closing the build: the half-built objects are gone when endBuild() goes
        // through its queue, so none of them wakes. The old scene is gone as well by now, which
        // leaves the persistent objects.
        unloadScene();
        endBuild();
        return false;
    }
    endBuild();
    ++sceneLoads_;
    return true;
}

void World::unloadScene() {
    // Collected first, because a destroy callback may create a root and so move roots_ during the
    // loop. A root made that way is still alive at the end and stays.
    std::vector<GameObject*> doomed;
    for (const auto& root : roots_) {
        if (!root->persistent_) {
            doomed.push_back(root.get());
        }
    }
    for (GameObject* root : doomed) {
        destroyNow(*root);
    }
    compactStepLists();
    std::erase_if(roots_, [](const auto& root) { return !root->alive(); });
}

// --- Frames ------------------------------------------------------------------------------

void World::frame(double seconds) {
    g_current = this;
    // Moves the clocks first, so that services and hooks read this frame's time.
    time_.beginFrame(seconds);
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].second->beginFrame();
    }
    // Starts what was created since the last frame's updates, so that it can take part in the
    // fixed steps.
    runStarts();
    // Runs as often as the backlog allows: at scale 1, a first frame of 1/60 s gives no step, and
    // a second brings the backlog to about 0.0333, which gives one and leaves 0.0133.
    while (time_.takeFixedStep()) {
        // Makes deltaTime() return the fixed step for the components and services called below.
        time_.setInFixedStep(true);
        runStep(fixedUpdaters_, [](Component& c) { c.fixedUpdate(); });
        for (std::size_t i = 0; i < services_.size(); ++i) {
            services_[i].second->fixedStep(static_cast<float>(Time::kFixedStep));
        }
        time_.setInFixedStep(false);
    }
    // Components created in the fixed steps start here, before the updates; those created from
    // update() on wait for the next frame.
    runStarts();
    runStep(updaters_, [](Component& c) { c.update(); });
    scheduler_.resumeDue(time_);
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].second->afterUpdate();
    }
    runStep(lateUpdaters_, [](Component& c) { c.lateUpdate(); });
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].second->render();
    }
    scheduler_.resumeEndOfFrame(time_);
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].second->endFrame();
    }
    // Until this point an object whose destruction was requested during the frame still exists, so
    // pointers to it keep working in the hooks above.
    processDestroys();
    if (pendingScene_) {
        const std::string name = *pendingScene_;
        // Cleared before the load, so that a loadScene() made while the new scene wakes is kept
        // for the next frame.
        pendingScene_.reset();
        loadSceneNow(name);
    }
    // Removes the components that were only disabled during the frame; destruction and scene
    // loading compact the lists on their own.
    if (stepListsDirty_) {
        compactStepLists();
    }
}

// Runs whole frames of equal length; a count of 0 or less runs none.
void World::step(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        frame(frameSeconds);
    }
}

}  // namespace engine
