#pragma once
// CollisionMatrix: which of the 32 layers meet which. Box2D asks it about every new pair of
// fixtures (its own 16-bit category filter is too small for 32 layers). Internal to the physics
// layer; game code goes through Physics2D::setLayersCollide.

#include <box2d/b2_world_callbacks.h>
#include <array>
#include <cstdint>

namespace engine {

class CollisionMatrix : public b2ContactFilter {
  public:
    static constexpr int kLayers = 32;

    // Every layer meets every layer.
    CollisionMatrix();

    // Layers must lie in 0 to 31.
    bool collide(int a, int b) const { return (rows_[a] >> b) & 1u; }
    void set(int a, int b, bool collide);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  private:
    std::array<std::uint32_t, kLayers> rows_;
};

}  // namespace engine
