#pragma once
// EdgeCollider2D: an open line through `points` in its object's space, solid from both sides
// and without thickness (ground lines, one-way walls are not modelled).
//
// Settings (scene data): points (list of vector2, at least 2; (-0.5, 0) to (0.5, 0) by default),
// isTrigger, friction.

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Behaviour<EdgeCollider2D, Collider2D> {
  public:
    static constexpr const char* kClassName = "EdgeCollider2D";

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

    std::vector<ShapePiece> pieces(Vec2 scale, std::string& problem) const override;

    static void describe(ClassTable<EdgeCollider2D>& t);

  private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
