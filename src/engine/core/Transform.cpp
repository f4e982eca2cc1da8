/*
 * Stores the local placement and works out world values by walking up the parents on each call, so
 * a change to a parent shows at once. World setters go the other way and convert into the parent's
 * space before storing. Euler angles are converted in double precision with one axis order for
 * both directions.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/GameObject.h"

namespace engine {

float Transform::normalizeDegrees(double degrees) {
    double a = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -90 stays -90 here and becomes 270.
    if (a < 0) {
        a += 360.0;
    }
    // Also keeps the result below 360: 359.99999 would round up to 360 in the cast to float.
    if (a >= 360.0 - 1e-4 || a < 1e-4) {
        a = 0;
    }
    return static_cast<float>(a);
}

Vec3 Transform::eulerOf(Quat rotation) {
    double yaw = 0, pitch = 0, roll = 0;
    const glm::dmat4 m = glm::mat4_cast(glm::dquat(rotation));
    // The extraction yields y, x, z, while the vector holds x, y, z. With x at 90 degrees, y and z
    // turn about the same axis, so the angles read back can differ from those set although the
    // rotation is the same.
    glm::extractEulerAngleYXZ(m, yaw, pitch, roll);
    return {normalizeDegrees(glm::degrees(pitch)), normalizeDegrees(glm::degrees(yaw)),
            normalizeDegrees(glm::degrees(roll))};
}

Quat Transform::fromEuler(Vec3 degrees) {
    const glm::dvec3 r = glm::radians(glm::dvec3(degrees));
    return Quat(glm::normalize(glm::dquat(glm::eulerAngleYXZ(r.y, r.x, r.z))));
}

const Transform* Transform::parentTransform() const {
    GameObject* parent = owner_->parent();
    return parent ? &parent->transform() : nullptr;
}

Vec3 Transform::localEulerAngles() const {
    return eulerOf(localRotation_);
}
void Transform::setLocalEulerAngles(Vec3 degrees) {
    localRotation_ = fromEuler(degrees);
}

Mat4 Transform::localMatrix() const {
    // Scales first, then turns, then moves; another order would let the scale stretch the
    // position.
    Mat4 m = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

Mat4 Transform::localToWorld() const {
    const Transform* parent = parentTransform();
    return parent ? parent->localToWorld() * localMatrix() : localMatrix();
}

Mat4 Transform::worldToLocal() const {
    // Needs non-zero scales along the whole chain, as a matrix with a zero scale has no inverse.
    // inverseTransformPoint() and setPosition() under a parent depend on this too.
    return glm::inverse(localToWorld());
}

Vec3 Transform::position() const {
    const Transform* parent = parentTransform();
    return parent ? parent->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 position) {
    const Transform* parent = parentTransform();
    localPosition_ = parent ? parent->inverseTransformPoint(position) : position;
}

Quat Transform::rotation() const {
    // Multiplies rotations alone, so scales in the chain have no influence on the result.
    const Transform* parent = parentTransform();
    return parent ? glm::normalize(parent->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(Quat rotation) {
    const Transform* parent = parentTransform();
    // Solves world = parent * local for local, hence the inverse on the left.
    localRotation_ =
        glm::normalize(parent ? glm::inverse(parent->rotation()) * rotation : rotation);
}

Vec3 Transform::eulerAngles() const {
    return eulerOf(rotation());
}
void Transform::setEulerAngles(Vec3 degrees) {
    setRotation(fromEuler(degrees));
}

Vec3 Transform::lossyScale() const {
    const Transform* parent = parentTransform();
    // Multiplies axis by axis and ignores turns: a child turned 90 degrees about z under a parent
    // scaled (2, 1, 1) reads 2 for x, though its own x axis lies along the parent's unscaled y.
    return parent ? parent->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return Vec3(localToWorld() * glm::vec4(local, 1));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return Vec3(worldToLocal() * glm::vec4(world, 1));
}

Vec3 Transform::transformDirection(Vec3 local) const {
    // Turns without scaling, so the length is kept and a local translate() of 1 moves one world
    // unit.
    return rotation() * local;
}

void Transform::translate(Vec3 delta, Space space) {
    setPosition(position() + (space == Space::Local ? transformDirection(delta) : delta));
}

void Transform::rotate(Vec3 degrees, Space space) {
    const Quat turn = fromEuler(degrees);
    if (space == Space::Local) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        localRotation_ = glm::normalize(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

}  // namespace engine
