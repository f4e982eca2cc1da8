#pragma once
// A level scene for the level objects' tests: 2D physics, trigger volumes and the sound pool (so
// the sounds asked for can be read back), with "world" > "_LevelParent" > "_other" laid out as
// a level lays them out. The shipped prefabs are placed with the game's catalogue; stand-ins
// play the hero and the enemies.

#include <cmath>
#include <string>
#include <vector>

#include "app/ComponentCatalog.h"
#include "audio/musicScript.h"
#include "engine/core/World.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneFileReader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/physics/TriggerVolumes.h"
#include "engine/platform/AssetFolder.h"
#include "support/GameWorld.h"

namespace objects_test {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

inline constexpr int kHeroLayer = 8;
inline constexpr int kEnemyLayer = 2;

class ObjectScene {
  public:
    ObjectScene() {
        g.world.create("music").addComponent<musicScript>();
        g.world.step(2);  // the pool starts, keeps its object and moves to the main menu
        world = &g.world.create("world");
        levelParent = &g.world.create("_LevelParent", world);
        other = &g.world.create("_other", levelParent);
    }

    // Places the shipped prefab file at `assetPath` ("prefabs/debris.json") with its top objects
    // at `position` under `parent` (nullptr: at the top of the scene), built as a level builds
    // it. Returns the top objects in file order.
    std::vector<GameObject*> placeAll(const std::string& assetPath, Vec2 position,
                                      GameObject* parent) {
        const engine::AssetFolder assets("assets");
        engine::SceneFileReader reader(app::componentCatalog(), assets);
        engine::ScenePlan plan = reader.read(assetPath).plan;
        const std::vector<int> tops = plan.tops();
        for (int top : tops) {
            plan.objects[top].position = Vec3(position, 0);
        }
        const std::vector<GameObject*> built = engine::buildPlan(g.world, plan, parent);
        std::vector<GameObject*> out;
        for (int top : tops) {
            out.push_back(built[top]);
        }
        return out;
    }
    // A level object: the shipped prefab's top object under "_other".
    GameObject& place(const std::string& assetPath, Vec2 position) {
        return *placeAll(assetPath, position, other).front();
    }

    // A stand-in body: dynamic, a box of `size`, tagged `tag`, floating unless `falls`.
    GameObject& body(const std::string& tag, Vec2 centre, Vec2 size = {0.7f, 1.2f},
                     bool falls = false) {
        GameObject& object = g.world.create(tag == "Player" ? "Player" : "walker");
        object.setTag(tag);
        object.setLayer(tag == "enemy" ? kEnemyLayer : kHeroLayer);
        object.transform().setPosition(Vec3(centre, 0));
        engine::Rigidbody2D& rigidbody = object.addComponent<engine::Rigidbody2D>();
        rigidbody.setFixedRotation(true);
        rigidbody.setGravityScale(falls ? 1.0f : 0.0f);
        object.addComponent<engine::BoxCollider2D>().setSize(size);
        return object;
    }

    // A stand-in for the hero's sensor: a trigger volume of the hero's size, tagged `tag`.
    GameObject& sensor(Vec2 centre, const std::string& tag = "Player") {
        GameObject& object = g.world.create("sensor");
        object.setTag(tag);
        object.transform().setPosition(Vec3(centre, 0));
        engine::TriggerVolume& volume = object.addComponent<engine::TriggerVolume>();
        volume.size = {0.7f, 1.2f, 1};
        volume.isTrigger = true;
        return object;
    }

    static void moveTo(GameObject& object, Vec2 centre) {
        object.transform().setPosition(Vec3(centre, 0));
    }

    void seconds(double s) { g.world.step(static_cast<int>(std::lround(s * 60))); }

    int timesPlayed(const std::string& sound) const {
        int count = 0;
        for (const std::string& name : g.played()) {
            count += name == sound ? 1 : 0;
        }
        return count;
    }

    // The top objects of the scene named `name`.
    std::vector<GameObject*> topsNamed(const std::string& name) const {
        std::vector<GameObject*> out;
        for (std::size_t i = 0; i < g.world.rootCount(); ++i) {
            if (g.world.root(i).name() == name) {
                out.push_back(&g.world.root(i));
            }
        }
        return out;
    }

    test::GameWorld g;
    engine::Physics2D& physics = g.world.emplace<engine::Physics2D>(g.world);
    engine::TriggerVolumes& volumes = g.world.emplace<engine::TriggerVolumes>(g.world);
    GameObject* world = nullptr;
    GameObject* levelParent = nullptr;
    GameObject* other = nullptr;
};

inline Vec2 position2(const GameObject& object) {
    return Vec2(object.transform().position());
}

}  // namespace objects_test
