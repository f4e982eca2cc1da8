#pragma once
// The service that advances every running tween once a frame (after coroutines, before late
// updates). Use the functions of Tween.h; they install this service when a world has none.

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Service.h"
#include "engine/tween/Tween.h"

namespace engine {

class World;

class TweenSystem : public Service {
  public:
    enum class Property { Position, Rotation, Scale, Value };

    explicit TweenSystem(World& world) : world_(world) {}

    TweenId start(GameObject& object, Property property, Vec3 target, float from,
                  const TweenOptions& options);
    bool isTweening(const GameObject& object) const;
    std::size_t count() const { return tweens_.size(); }

    void afterUpdate() override;

    static TweenSystem& of(World& world);

  private:
    struct Tween {
        TweenId id;
        Ref<GameObject> object;
        Property property;
        Vec3 from{0}, to{0};
        Ease curve;
        TweenOptions options;
        std::uint64_t startFrame;
        Ref<GameObject> callbackTarget;
        double elapsed = 0;
        bool begun = false;
        bool finished = false;
    };

    void begin(Tween& tween, GameObject& object);
    // Advances one tween; false once it has finished or lost its object.
    bool advance(std::size_t index, double seconds);
    void apply(const Tween& tween, GameObject& object, float progress);

    World& world_;
    std::vector<Tween> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace engine
