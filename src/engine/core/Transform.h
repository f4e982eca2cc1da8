#pragma once
// The placement of a GameObject: position, rotation and scale relative to its parent, and the
// world placement derived from the chain of parents.
//
// Euler angles are degrees, applied about z, then x, then y (so a 2D turn is the z angle alone),
// and read back in [0, 360). Readings within 1e-4 degree of a whole turn read as 0: they are the
// rounding of quaternion products, and a door turned to 0 must read upright, not 359.9999.

#include "engine/core/Types.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position) { localPosition_ = position; }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat rotation) { localRotation_ = glm::normalize(rotation); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale) { localScale_ = scale; }
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(Vec3 degrees);

    // World placement.
    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 degrees);
    // The world scale as far as a scale can be read from a turned hierarchy.
    Vec3 lossyScale() const;

    Mat4 localMatrix() const;
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const;

    // Moves by `delta`, measured along this object's own axes (Space::Local) or the world's.
    void translate(Vec3 delta, Space space = Space::Local);
    // Turns by Euler angles about this object's own axes (Space::Local) or the world's.
    void rotate(Vec3 degrees, Space space = Space::Local);

    GameObject& gameObject() const { return *owner_; }

    // Euler angles of a rotation, each in [0, 360), see the header comment.
    static Vec3 eulerOf(Quat rotation);
    static Quat fromEuler(Vec3 degrees);
    // An angle in degrees brought into [0, 360).
    static float normalizeDegrees(double degrees);

  private:
    const Transform* parentTransform() const;

    GameObject* owner_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
};

}  // namespace engine
