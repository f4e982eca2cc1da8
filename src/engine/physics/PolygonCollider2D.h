#pragma once
// PolygonCollider2D: a closed outline through `points` in its object's space, in either
// winding. A convex outline of up to 8 corners is one piece; any other simple outline is cut
// into triangles. Repeated points and corners on a straight line are dropped first.
//
// Settings (scene data): points (list of vector2; a unit square by default), isTrigger,
// friction.

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Behaviour<PolygonCollider2D, Collider2D> {
  public:
    static constexpr const char* kClassName = "PolygonCollider2D";

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

    std::vector<ShapePiece> pieces(Vec2 scale, std::string& problem) const override;

    static void describe(ClassTable<PolygonCollider2D>& t);

  private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
