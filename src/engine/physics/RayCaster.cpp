/*
 * Gathers ray hits in found_ through two Box2D callbacks, then sorts them and keeps the first for
 * each collider. cast() stores the ray first, since the callbacks read it from the members. An
 * object serves one cast, because found_ keeps its entries afterwards.
 */
#include "engine/physics/RayCaster.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2dVectors.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

// The half size of the box searched for colliders around a ray's origin.
constexpr float kOriginReach = 1e-4f;

}  // namespace

std::vector<RayHit2D> RayCaster::cast(const b2World& world, Vec2 origin, Vec2 direction,
                                      float length) {
    origin_ = origin;
    direction_ = direction;
    length_ = length;
    b2AABB around;
    around.lowerBound = toBox2d(origin - kOriginReach);
    around.upperBound = toBox2d(origin + kOriginReach);
    world.QueryAABB(this, around);
    const bool startsInside = !found_.empty();
    // A hit at distance 0 cannot be beaten, so the nearest query needs no ray then.
    if (length > 0 && !(nearestOnly_ && startsInside)) {
        world.RayCast(this, toBox2d(origin), toBox2d(origin + direction * length));
    }
    // Equal distances fall back on `order`, so the result does not depend on the order in which
    // Box2D reports fixtures.
    std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) {
        return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance
                                                : a.order < b.order;
    });
    std::vector<RayHit2D> hits;
    for (const Found& found : found_) {
        // A collider cut into several fixtures can be found several times; after the sort its
        // first entry is the nearest.
        const bool seen = std::any_of(hits.begin(), hits.end(), [&](const RayHit2D& hit) {
            return hit.collider == found.hit.collider;
        });
        if (!seen) {
            hits.push_back(found.hit);
        }
        if (nearestOnly_) {
            break;
        }
    }
    return hits;
}

float RayCaster::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                               float fraction) {
    if (!wanted(*fixture)) {
        return -1;  // look on past it
    }
    add(*fixture, fromBox2d(point), fromBox2d(normal), fraction * length_);
    // Box2D cuts the ray off at the returned fraction, while 1 keeps its full length.
    return nearestOnly_ ? fraction : 1;  // the nearest query needs nothing beyond this hit
}

bool RayCaster::ReportFixture(b2Fixture* fixture) {
    // The box query only offers candidates near the origin; TestPoint decides.
    if (wanted(*fixture) && fixture->TestPoint(toBox2d(origin_))) {
        add(*fixture, origin_, -direction_, 0);
    }
    return true;
}

bool RayCaster::wanted(b2Fixture& fixture) const {
    const int layer = PhysicsBody::colliderOf(fixture).gameObject().layer();
    // A mask of binary 101 accepts layers 0 and 2.
    return (layerMask_ >> layer) & 1u;
}

void RayCaster::add(b2Fixture& fixture, Vec2 point, Vec2 normal, float distance) {
    Collider2D& collider = PhysicsBody::colliderOf(fixture);
    found_.push_back(
        {{&collider, &collider.gameObject(), point, normal, distance}, collider.serial_});
}

}  // namespace engine
