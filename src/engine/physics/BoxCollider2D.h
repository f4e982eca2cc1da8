#pragma once
// BoxCollider2D: a rectangle centred on `offset` in its object's space, axis-aligned there (it
// turns with the object).
//
// Settings (scene data): size (vector2, (1, 1)), offset (vector2, (0, 0)), isTrigger, friction.

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
  public:
    static constexpr const char* kClassName = "BoxCollider2D";

    Vec2 size() const { return size_; }
    // Both sides must be above 0; other sizes are refused with a logged error.
    void setSize(Vec2 size);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    std::vector<ShapePiece> pieces(Vec2 scale, std::string& problem) const override;

    static void describe(ClassTable<BoxCollider2D>& t);

  private:
    Vec2 size_{1, 1};
    Vec2 offset_{0, 0};
};

}  // namespace engine
