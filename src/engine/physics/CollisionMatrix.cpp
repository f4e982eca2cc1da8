/*
 * Keeps one bit mask per layer, with every pair colliding at first, and answers Box2D's contact
 * filter from the two fixtures' layers.
 */
#include "engine/physics/CollisionMatrix.h"

#include "engine/physics/PhysicsBody.h"

namespace engine {

CollisionMatrix::CollisionMatrix() {
    rows_.fill(0xffffffffu);
}

void CollisionMatrix::set(int a, int b, bool collide) {
    const std::uint32_t bitA = 1u << a;
    const std::uint32_t bitB = 1u << b;
    // Both rows change so that the order of layers doesn't matter: set(2, 5, false) clears bit 5
    // of row 2 and bit 2 of row 5.
    rows_[a] = collide ? rows_[a] | bitB : rows_[a] & ~bitB;
    rows_[b] = collide ? rows_[b] | bitA : rows_[b] & ~bitA;
}

bool CollisionMatrix::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return collide(PhysicsBody::layerOf(*a), PhysicsBody::layerOf(*b));
}

}  // namespace engine
