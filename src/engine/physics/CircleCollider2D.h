#pragma once
// CircleCollider2D: a circle centred on `offset` in its object's space. Its radius grows with
// the larger of the object's world x and y scales.
//
// Settings (scene data): radius (float, 0.5), offset (vector2, (0, 0)), isTrigger, friction.

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
  public:
    static constexpr const char* kClassName = "CircleCollider2D";

    float radius() const { return radius_; }
    // Must be above 0; other values are refused with a logged error.
    void setRadius(float radius);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    std::vector<ShapePiece> pieces(Vec2 scale, std::string& problem) const override;

    static void describe(ClassTable<CircleCollider2D>& t);

  private:
    float radius_ = 0.5f;
    Vec2 offset_{0, 0};
};

}  // namespace engine
