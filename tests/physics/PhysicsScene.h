#pragma once
// Small scene fixtures for the physics tests: a world with the physics services, helpers that
// place bodies and colliders, and a component that writes down every contact call it gets.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/physics/TriggerVolumes.h"

namespace physics_test {

using engine::Vec2;
using engine::Vec3;
using BodyType = engine::Rigidbody2D::BodyType;

// A world with the physics services installed in the app's order.
struct PhysicsWorld {
    engine::World world;
    engine::Physics2D& physics = world.emplace<engine::Physics2D>(world);
    engine::TriggerVolumes& volumes = world.emplace<engine::TriggerVolumes>(world);

    // Frames of exactly one fixed step each.
    void steps(int count) { world.step(count, engine::Time::kFixedStep); }
};

// An object at `position` with a box collider, and a rigidbody unless `type` is empty.
inline engine::GameObject& addBox(engine::World& world, const std::string& name, Vec2 position,
                                  Vec2 size, std::optional<BodyType> type,
                                  engine::GameObject* parent = nullptr) {
    engine::GameObject& object = world.create(name, parent);
    object.transform().setPosition(Vec3(position, 0));
    if (type) {
        object.addComponent<engine::Rigidbody2D>().setBodyType(*type);
    }
    object.addComponent<engine::BoxCollider2D>().setSize(size);
    return object;
}

// Ground whose top lies at y = 0, 40 units wide.
inline engine::GameObject& addGround(engine::World& world, engine::GameObject* parent = nullptr) {
    return addBox(world, "ground", {0, -0.5f}, {40, 1}, std::nullopt, parent);
}

inline engine::Rigidbody2D& bodyOf(engine::GameObject& object) {
    return *object.getComponent<engine::Rigidbody2D>();
}

inline Vec2 position2(const engine::GameObject& object) {
    return Vec2(object.transform().position());
}

// Writes down every 2D and 3D contact call: its kind and the other object's name, and the
// Collision2D of collision calls.
class ContactLog : public engine::Behaviour<ContactLog> {
  public:
    static constexpr const char* kClassName = "ContactLog";

    struct Entry {
        std::string call;
        std::string other;
        engine::Collision2D collision;
    };
    std::vector<Entry> entries;

    void onCollisionEnter2D(const engine::Collision2D& c) override { note("enter", c); }
    void onCollisionStay2D(const engine::Collision2D& c) override { note("stay", c); }
    void onCollisionExit2D(const engine::Collision2D& c) override { note("exit", c); }
    void onTriggerEnter2D(engine::Collider2D& other) override { note("triggerEnter", other); }
    void onTriggerStay2D(engine::Collider2D& other) override { note("triggerStay", other); }
    void onTriggerExit2D(engine::Collider2D& other) override { note("triggerExit", other); }
    void onTriggerEnter(engine::TriggerVolume& other) override { note("volumeEnter", other); }
    void onTriggerStay(engine::TriggerVolume& other) override { note("volumeStay", other); }
    void onTriggerExit(engine::TriggerVolume& other) override { note("volumeExit", other); }

    int count(const std::string& call) const {
        int n = 0;
        for (const Entry& entry : entries) {
            n += entry.call == call;
        }
        return n;
    }
    // The calls in order, as "call:other".
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const Entry& entry : entries) {
            out.push_back(entry.call + ":" + entry.other);
        }
        return out;
    }
    const Entry* first(const std::string& call) const {
        for (const Entry& entry : entries) {
            if (entry.call == call) {
                return &entry;
            }
        }
        return nullptr;
    }

  private:
    void note(const char* call, const engine::Collision2D& c) {
        entries.push_back({call, c.gameObject->name(), c});
    }
    void note(const char* call, engine::Component& other) {
        entries.push_back({call, other.gameObject().name(), {}});
    }
};

}  // namespace physics_test
