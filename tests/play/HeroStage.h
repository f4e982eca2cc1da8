#pragma once
// A play scene "level1" reduced to what the hero needs: the controller "Main", the turning
// world "world" > "_LevelParent" > "_other", the hero "Player" with its visual "player" and its
// sensor "sensor", the explosion template "explode", the open button "btnOpen" and the sound
// pool "music", in a game world with the physics services. Tests add level geometry with the
// helpers below.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "audio/musicScript.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/physics/TriggerVolumes.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "play/HeroPlayer.h"
#include "play/MainScript.h"
#include "play/officeGirl3dCollider.h"
#include "support/GameWorld.h"

namespace hero_test {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The hero's physics as the play prefab sets it up: a light body under strong gravity, so that
// the jump force of 330 over one 0.02 s step lifts it a little over two units (a two-tile step
// can be climbed) and lands it 0.8 s later; no friction, as it walks by being moved and should
// slide down walls rather than cling to them; no turning.
struct HeroPhysics {
    static constexpr float kMass = 0.6f;
    static constexpr float kGravityScale = 2.8f;
    static constexpr float kFriction = 0.0f;
    static constexpr bool kFixedRotation = true;
    static constexpr Vec2 kSize{0.7f, 1.2f};
    static constexpr int kLayer = 8;
};

// Standing on a floor whose top is at y = 0, the hero's centre is this high.
inline constexpr float kStandingY = HeroPhysics::kSize.y / 2;

// A static box of `size` centred at `centre` on `layer`, under `parent`.
inline GameObject& addBlock(engine::World& world, const std::string& name, Vec2 centre, Vec2 size,
                            int layer = 0, GameObject* parent = nullptr) {
    GameObject& block = world.create(name, parent);
    block.setLayer(layer);
    block.transform().setPosition(Vec3(centre, 0));
    block.addComponent<engine::BoxCollider2D>().setSize(size);
    return block;
}

// A 3D trigger box tagged `tag` at `centre`.
inline GameObject& addVolume(engine::World& world, const std::string& name, const std::string& tag,
                             Vec3 centre, Vec3 size, bool isTrigger = true) {
    GameObject& object = world.create(name);
    object.setTag(tag);
    object.transform().setPosition(centre);
    auto& volume = object.addComponent<engine::TriggerVolume>();
    volume.size = size;
    volume.isTrigger = isTrigger;
    return object;
}

inline void buildHero(engine::World& world, Vec3 start) {
    GameObject& hero = world.create("Player");
    hero.setTag("Player");
    hero.setLayer(HeroPhysics::kLayer);
    hero.transform().setPosition(start);
    auto& body = hero.addComponent<engine::Rigidbody2D>();
    body.setMass(HeroPhysics::kMass);
    body.setGravityScale(HeroPhysics::kGravityScale);
    body.setFixedRotation(HeroPhysics::kFixedRotation);
    auto& box = hero.addComponent<engine::BoxCollider2D>();
    box.setSize(HeroPhysics::kSize);
    box.setFriction(HeroPhysics::kFriction);

    GameObject& visual = world.create("player", &hero);
    visual.addComponent<engine::SpriteRenderer>().flipX = true;  // authored facing left
    visual.addComponent<engine::Animator>();
    hero.addComponent<HeroPlayer>().player = &visual;

    GameObject& sensor = world.create("sensor", &hero);
    sensor.setTag("Player");
    auto& volume = sensor.addComponent<engine::TriggerVolume>();
    volume.size = Vec3(HeroPhysics::kSize, 1);
    volume.isTrigger = true;
    sensor.addComponent<officeGirl3dCollider>();
}

class HeroStage {
  public:
    // Builds "level1" with the hero standing at `start` (on nothing until a test adds ground)
    // and runs its first frame.
    explicit HeroStage(Vec3 start = {0, kStandingY, 0}) {
        musicScript::loaded = true;  // the pool plays without sending the game to the menu
        g.world.scenes().add("level1", [start](engine::World& world) { build(world, start); });
        g.enter("level1");
        step();
    }

    test::GameWorld g;
    engine::Physics2D& physics = g.world.emplace<engine::Physics2D>(g.world);
    engine::TriggerVolumes& volumes = g.world.emplace<engine::TriggerVolumes>(g.world);

    // The objects of the scene now loaded (a reload makes new ones).
    GameObject& object(const std::string& name) const {
        GameObject* found = g.world.find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    GameObject& heroObject() const { return object("Player"); }
    HeroPlayer& hero() const { return *heroObject().getComponent<HeroPlayer>(); }
    GameObject& visual() const { return *heroObject().findChild("player"); }
    engine::Animator& animator() const { return *visual().getComponent<engine::Animator>(); }
    engine::SpriteRenderer& sprite() const {
        return *visual().getComponent<engine::SpriteRenderer>();
    }
    engine::Rigidbody2D& body() const { return *heroObject().getComponent<engine::Rigidbody2D>(); }
    engine::BoxCollider2D& collider() const {
        return *heroObject().getComponent<engine::BoxCollider2D>();
    }
    GameObject& levelContent() const { return object("_other"); }
    Vec3 heroPosition() const { return heroObject().transform().position(); }

    // A floor 40 units wide whose top is at y = `top`.
    GameObject& addGround(float top = 0) {
        return addBlock(g.world, "solid", {0, top - 0.5f}, {40, 1}, 0, &levelContent());
    }

    void step(int frames = 1) { g.world.step(frames); }
    void hold(engine::Key key) { g.input.keyDown(key); }
    void letGo(engine::Key key) { g.input.keyUp(key); }
    void tap(engine::Key key) { g.tap(key); }

    // Steps until the hero's vertical speed turns from rising to falling; the highest centre.
    float apexAfterJump(int maxFrames = 120) {
        float highest = heroPosition().y;
        for (int i = 0; i < maxFrames; ++i) {
            step();
            highest = std::max(highest, heroPosition().y);
            if (body().velocity().y < 0) {
                break;
            }
        }
        return highest;
    }

    // How many copies of "explode" are in the scene.
    int explosions() const {
        int count = 0;
        for (std::size_t i = 0; i < g.world.rootCount(); ++i) {
            count += g.world.root(i).name() == "explode(Clone)";
        }
        return count;
    }

  private:
    static void build(engine::World& world, Vec3 start) {
        world.create("Main").addComponent<MainScript>();
        world.create("music").addComponent<musicScript>();
        GameObject& levelWorld = world.create("world");
        GameObject& levelParent = world.create("_LevelParent", &levelWorld);
        world.create("_other", &levelParent);
        world.create("_Charactor");
        world.create("explode").addComponent<engine::ParticleBurst>();
        world.create("btnOpen");  // the open button, a plain object here
        buildHero(world, start);
    }
};

}  // namespace hero_test
