#pragma once
// RayCaster: one ray query against a Box2D world, internal to the physics layer (Physics2D's
// raycast and raycastAll). Box2D's ray cast does not report shapes the ray starts inside, so
// those are found first with a point query and met at distance 0.

#include <box2d/b2_world_callbacks.h>
#include <cstdint>
#include <vector>

#include "engine/physics/RayHit2D.h"

class b2World;

namespace engine {

class RayCaster : public b2RayCastCallback, public b2QueryCallback {
  public:
    RayCaster(std::uint32_t layerMask, bool nearestOnly)
        : layerMask_(layerMask), nearestOnly_(nearestOnly) {}

    // `direction` has unit length. Returns the colliders met, nearest first, each once.
    std::vector<RayHit2D> cast(const b2World& world, Vec2 origin, Vec2 direction, float length);

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override;
    bool ReportFixture(b2Fixture* fixture) override;

  private:
    struct Found {
        RayHit2D hit;
        std::uint32_t order;  // the collider's place in the simulation, for equal distances
    };

    bool wanted(b2Fixture& fixture) const;
    void add(b2Fixture& fixture, Vec2 point, Vec2 normal, float distance);

    std::uint32_t layerMask_;
    bool nearestOnly_;
    Vec2 origin_{0};
    Vec2 direction_{0};
    float length_ = 0;
    std::vector<Found> found_;
};

}  // namespace engine
