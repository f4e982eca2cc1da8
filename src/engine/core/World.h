#pragma once
// World: the running game. It owns the objects of the loaded scene and the persistent ones, the
// time, the scheduler of coroutines and timers, the scene registry and the services, and runs
// the frame loop:
//
//   services' beginFrame (input) -> pending start() calls
//   -> fixed steps: fixedUpdate, then services' fixedStep (physics, then contact callbacks)
//   -> update -> coroutines and timers -> services' afterUpdate (tweens) -> lateUpdate
//   -> services' render (and overlays) -> end-of-frame waits -> services' endFrame
//   -> deferred destruction -> a pending scene load
//
// One World is current at a time (World::current()); plain game classes reach the scene through
// it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace engine {

class World {
  public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world that is running now; nullptr when there is none.
    static World* current();

    // --- Objects -------------------------------------------------------------------------
    // A new empty object at the origin, under `parent` or at the top of the scene.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    // A copy of `source` with its components and children, at a world position and rotation,
    // under `parent` (nullptr: at the top). References between objects inside the copied tree
    // point at the copies. The copy's name is the source's followed by "(Clone)".
    GameObject& instantiate(const GameObject& source, Vec3 position, Quat rotation,
                            GameObject* parent = nullptr);
    // Keeps the object (moved to the top of the hierarchy if needed) across scene loads.
    void markPersistent(GameObject& object);

    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t index) const { return *roots_[index]; }

    // The first active object with this name, searching depth first from the first root.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    // Every active object with this tag, in hierarchy order.
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // The first component of type T on an active object.
    template <class T>
    T* findComponent() const;
    template <class T>
    std::vector<T*> findComponents() const;

    // Objects made between beginBuild() and the matching endBuild() get their awake() and
    // onEnable() calls only at endBuild(), so that every object of a scene or a clone exists
    // when the first of them looks for the others. Builds nest.
    void beginBuild() { ++buildDepth_; }
    void endBuild();

    // --- Scenes --------------------------------------------------------------------------
    SceneRegistry& scenes() { return scenes_; }
    // Loads a scene at the end of the frame. An unknown name logs an error and the current
    // scene stays.
    void loadScene(const std::string& name);
    // Loads a scene now (start-up, tests). Returns false, with the error logged, when it fails.
    bool loadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return sceneName_; }
    // How many scenes have loaded so far, reloads of the same scene included; lets a runner see
    // that a scene changed even when its name stayed.
    std::uint64_t sceneLoadCount() const { return sceneLoads_; }

    // --- Time and frames -----------------------------------------------------------------
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    // Runs one frame that lasted `seconds` of real time.
    void frame(double seconds);
    // Stepping mode: frames of a fixed length, for tests and headless runs.
    void step(int frames = 1, double frameSeconds = 1.0 / 60.0);

    // --- Services ------------------------------------------------------------------------
    // Installs a service under the type T, replacing one installed before.
    template <class T>
    T& provide(std::unique_ptr<T> service);
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        return provide<T>(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // The service installed under T, or nullptr.
    template <class T>
    T* service() const;

  private:
    friend class GameObject;
    friend class Component;

    void attached(Component& component);
    void activateComponent(Component& component);
    void deactivateComponent(Component& component);
    void objectActivated(GameObject& object);
    void objectDeactivated(GameObject& object);
    void list(Component& component);
    void runStarts();
    template <class Call>
    void runStep(std::vector<Component*>& components, Call call);
    void compactStepLists();
    void requestDestroy(GameObject& object);
    void requestDestroy(Component& component);
    void processDestroys();
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void unloadScene();
    void performLoad(const std::string& name);
    GameObject& adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    std::unique_ptr<GameObject> release(GameObject& object);
    GameObject& copyTree(const GameObject& source, GameObject* parent,
                         std::vector<std::pair<const GameObject*, GameObject*>>& pairs);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::pair<std::type_index, std::unique_ptr<Service>>> services_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    bool stepListsDirty_ = false;
    int buildDepth_ = 0;
    Time time_;
    Scheduler scheduler_;
    SceneRegistry scenes_;
    std::string sceneName_;
    std::uint64_t sceneLoads_ = 0;
    std::optional<std::string> pendingScene_;
};

template <class T>
T& World::provide(std::unique_ptr<T> service) {
    static_assert(std::is_base_of_v<Service, T>, "services derive from engine::Service");
    T& result = *service;
    const std::type_index key(typeid(T));
    for (auto& [type, existing] : services_) {
        if (type == key) {
            existing = std::move(service);
            return result;
        }
    }
    services_.emplace_back(key, std::move(service));
    return result;
}

template <class T>
T* World::service() const {
    const std::type_index key(typeid(T));
    for (const auto& [type, existing] : services_) {
        if (type == key) {
            return static_cast<T*>(existing.get());
        }
    }
    return nullptr;
}

template <class T>
T* World::findComponent() const {
    for (const auto& root : roots_) {
        if (T* found = root->getComponentInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::findComponents() const {
    std::vector<T*> out;
    for (const auto& root : roots_) {
        std::vector<T*> more = root->getComponentsInChildren<T>();
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

}  // namespace engine
