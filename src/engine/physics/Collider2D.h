#pragma once
// Collider2D: the base of the 2D collider components (BoxCollider2D, CircleCollider2D,
// PolygonCollider2D, EdgeCollider2D).
//
// A collider takes part in the simulation of the world's Physics2D while it is enabled on an
// active object. Its outline lies in its object's space and is scaled by the object's world
// scale. A collider on an object with an enabled Rigidbody2D belongs to that body (several
// colliders on one object make one compound body); a collider on an object without one is
// static and follows its object wherever code, a tween or a parent moves it, carrying the
// dynamic bodies that rest on it (see PhysicsBody.h).
//
// Setting changes take effect at once. Disabling or destroying a collider, or deactivating its
// object, takes it out of the simulation; contacts and triggers it was part of end there and
// then, with their exit calls delivered from inside that call.
//
// Settings (scene data): isTrigger (bool, false), friction (float, 0.4).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/physics/ShapePiece.h"

namespace engine {

class PhysicsBody;
class Physics2D;
class Rigidbody2D;

class Collider2D : public Component {
  public:
    static constexpr float kDefaultFriction = 0.4f;

    // A trigger reports overlaps (onTriggerEnter2D/Stay2D/Exit2D) and pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // Friction against other colliders; two colliders mix theirs as the square root of the
    // product. Negative values are refused with a logged error.
    float friction() const { return friction_; }
    void setFriction(float friction);

    // The Rigidbody2D this collider moves with, or nullptr while it is static or out of the
    // simulation.
    Rigidbody2D* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

    // The outline as convex pieces in the object's own space, scaled by `scale` (the object's
    // world scale). When the settings make no outline, returns no pieces and says why in
    // `problem`.
    virtual std::vector<ShapePiece> pieces(Vec2 scale, std::string& problem) const = 0;

  protected:
    // Subclasses call this after a setting of their outline changed.
    void outlineChanged();
    // Logs that `setting` refused a value, naming the class and the object.
    void refuse(std::string_view setting, std::string_view why) const;

    // The `points` setting of the point-list colliders: a list of vector2 entries.
    template <class T>
    static void describePoints(ClassTable<T>& t) {
        t.setting(
            "points", ValueType::List,
            [](T& c, const Value& v) {
                std::vector<Vec2> points;
                if (c.readPoints(v, points)) {
                    c.setPoints(std::move(points));
                }
            },
            [](const T& c) { return pointsValue(c.points()); }, ValueType::Vector2);
    }
    // Reads a list of vector2 entries into `out`; false, with the error logged, when an entry
    // is something else.
    bool readPoints(const Value& list, std::vector<Vec2>& out) const;
    static Value pointsValue(const std::vector<Vec2>& points);

    // The settings every collider shares, for the subclasses' describe().
    template <class T>
    static void describeCommon(ClassTable<T>& t) {
        t.setting(
            "isTrigger", ValueType::Bool, [](T& c, const Value& v) { c.setTrigger(v.asBool()); },
            [](const T& c) { return Value(c.isTrigger()); });
        t.setting(
            "friction", ValueType::Float, [](T& c, const Value& v) { c.setFriction(v.asFloat()); },
            [](const T& c) { return Value(c.friction()); });
    }

  private:
    friend class Physics2D;
    friend class PhysicsBody;
    friend class RayCaster;

    PhysicsBody* body_ = nullptr;
    std::uint32_t serial_ = 0;     // order of joining the simulation; breaks ties in queries
    std::string reportedProblem_;  // the last outline problem logged, so it is logged once
    bool isTrigger_ = false;
    float friction_ = kDefaultFriction;
};

}  // namespace engine
