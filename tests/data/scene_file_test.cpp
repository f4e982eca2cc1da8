#include <gtest/gtest.h>

#include "data/StandIns.h"
#include "data/TempAssets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/DataError.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneFiles.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace {

// Notes, when it wakes, what its target looks like: all objects and settings exist by then.
struct Watcher : engine::Behaviour<Watcher> {
    static constexpr const char* kClassName = "Watcher";
    engine::ObjectRef target;
    std::string seenAtAwake;
    void awake() override {
        // Naming the target and counting its components proves that both were there at wake-up; a
        // target without its components yet would give "with 0 components".
        seenAtAwake = target ? target->name() + " with " +
                                   std::to_string(target->componentCount()) + " components"
                             : "nothing";
    }
    static void describe(engine::ClassTable<Watcher>& t) { t.setting("target", &Watcher::target); }
};

class SceneFiles : public testing::Test {
  protected:
    SceneFiles() {
        standin::registerStandIns(registry);
        registry.add<Watcher>();
        // The reader checks that a named asset exists, so the image used in kRoom needs a file,
        // whatever its content.
        assets.write("art/door.svg", "<svg/>");
    }

    engine::ScenePlan read(const std::string& path) {
        return engine::readScenePlan(registry, folder, path);
    }
    // The message of the DataError that reading the file gives ("" if it reads).
    std::string errorOf(const std::string& path) {
        // Only DataError is turned into text. Another kind of exception passes through and fails
        // the test.
        try {
            read(path);
        } catch (const engine::DataError& error) {
            return error.what();
        }
        return "";
    }

    engine::ComponentRegistry registry;
    test::TempAssets assets;
    // Members are initialised in the order they are declared, so this must stay below assets, from
    // which it is made.
    engine::AssetFolder folder = assets.folder();
    // Declared last and so destroyed first, while the registry and folder given to its scene
    // loaders still exist.
    World world;
};

// Mixes the accepted forms on purpose: rotation as one number or as three, vectors with the last
// part left out, and references backwards (lamp), forwards (watcher) and to the object itself. The
// tests below depend on the order of the children: lamp is 0, probe is 1, watcher is 2.
const char* kRoom = R"({ "objects": [
  { "name": "room", "tag": "level", "layer": 3, "position": [1, 2],
    "children": [
      { "name": "lamp", "id": "lamp", "active": false, "rotation": 90, "scale": [2, 3],
        "components": [ { "class": "SpriteRenderer", "enabled": false, "image": {"asset": "art/door.svg"} } ] },
      { "name": "probe", "rotation": [0, 0, 45],
        "components": [
          { "class": "Sampler", "flag": true, "count": 3, "speed": 2, "label": "hi",
            "offset": [1, 2], "center": [1, 2], "tint": "#ff000080", "target": {"ref": "lamp"},
            "points": [[0, 0], [1, 0.5]], "targets": [{"ref": "lamp"}, null, {"ref": "watcher"}] },
          { "class": "Watcher", "target": {"ref": "lamp"} } ] },
      { "name": "watcher", "id": "watcher", "components": [ { "class": "Watcher", "target": {"ref": "watcher"} } ] }
    ] } ] })";

}  // namespace

TEST_F(SceneFiles, BuildObjectsWithTheirPlacementComponentsAndSettings) {
    assets.write("scenes/room.json", kRoom);
    engine::buildPlan(world, read("scenes/room.json"));

    GameObject* room = world.find("room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->tag(), "level");
    EXPECT_EQ(room->layer(), 3);
    // A missing third number becomes 0 for a position but 1 for a scale, so [1, 2] gives (1, 2, 0)
    // here and the lamp's [2, 3] gives (2, 3, 1).
    EXPECT_EQ(room->transform().localPosition(), Vec3(1, 2, 0));
    ASSERT_EQ(room->childCount(), 3u);

    GameObject& lamp = room->child(0);
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_NEAR(lamp.transform().localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(lamp.transform().localScale(), Vec3(2, 3, 1));
    auto* sprite = lamp.getComponent<standin::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->enabled());
    EXPECT_EQ(sprite->image, "art/door.svg");

    GameObject& probe = room->child(1);
    EXPECT_NEAR(probe.transform().localEulerAngles().z, 45, 1e-3);
    auto* sampler = probe.getComponent<standin::Sampler>();
    ASSERT_NE(sampler, nullptr);
    EXPECT_TRUE(sampler->flag);
    EXPECT_EQ(sampler->count, 3);
    EXPECT_FLOAT_EQ(sampler->speed, 2);
    EXPECT_EQ(sampler->label, "hi");
    EXPECT_EQ(sampler->offset, Vec2(1, 2));
    EXPECT_EQ(sampler->center, Vec3(1, 2, 0));
    // The pairs of "#ff000080" are red, green, blue and alpha: ff is 255/255 = 1 and 80 is
    // 128/255. The outer parentheses are needed because the commas inside the braces would
    // otherwise split the macro's arguments.
    EXPECT_EQ(sampler->tint, (engine::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(sampler->target.get(), &lamp);
    EXPECT_EQ(sampler->points, (std::vector<Vec2>{{0, 0}, {1, 0.5f}}));
    // Has to be an ASSERT, as the lines below index the list. The null in the middle keeps its
    // place as an empty reference, so the length is 3 and not 2.
    ASSERT_EQ(sampler->targets.size(), 3u);
    EXPECT_EQ(sampler->targets[0].get(), &lamp);
    EXPECT_EQ(sampler->targets[1].get(), nullptr);
    EXPECT_EQ(sampler->targets[2].get(), &room->child(2));

    // Awake ran once everything existed: the forward reference and the target's components too.
    EXPECT_EQ(probe.getComponent<Watcher>()->seenAtAwake, "lamp with 1 components");
    // The watcher targets its own object, whose one component is the Watcher itself, so it is
    // already counted when it wakes.
    EXPECT_EQ(room->child(2).getComponent<Watcher>()->seenAtAwake, "watcher with 1 components");
}

// Uses one prefab twice, once as it is and once with overrides, so that the first copy shows
// whether changes to the second leak into it. The id "plat" then exists twice in the world without
// a clash, because each copy resolves its own ids. The keys under "settings" end in a class name,
// and what stands before it is the path from the prefab's top object: "plat/body/BoxCollider2D" is
// the collider on body under plat.
TEST_F(SceneFiles, PrefabInstancesTakeTheirOverridesAndAddedChildren) {
    assets.write("prefabs/switch.json", R"({ "objects": [
      { "name": "switch", "components": [ { "class": "OfficeSwitcher", "platForm": {"ref": "plat"} } ],
        "children": [ { "name": "plat", "id": "plat", "position": [0, 2],
                        "children": [ { "name": "body", "components": [ { "class": "BoxCollider2D", "size": [3, 1] } ] } ] } ] } ] })");
    assets.write("scenes/two.json", R"({ "objects": [
      { "name": "marker", "id": "m", "position": [9, 9] },
      { "prefab": "prefabs/switch.json" },
      { "prefab": "prefabs/switch.json", "name": "second", "id": "s2", "position": [5, 0], "rotation": 180,
        "settings": { "OfficeSwitcher": { "platFormOri": {"ref": "m"} },
                      "plat/body/BoxCollider2D": { "friction": 0.9 } },
        "children": [ { "name": "extra", "components": [ { "class": "Watcher", "target": {"ref": "s2"} } ] } ] } ] })");
    engine::buildPlan(world, read("scenes/two.json"));

    // The marker and the two instances become roots in the order of the file, which the indexes
    // below rely on.
    ASSERT_EQ(world.rootCount(), 3u);
    GameObject& first = world.root(1);
    GameObject& second = world.root(2);
    EXPECT_EQ(first.name(), "switch");
    EXPECT_EQ(second.name(), "second");
    EXPECT_EQ(second.transform().localPosition(), Vec3(5, 0, 0));
    EXPECT_NEAR(second.transform().localEulerAngles().z, 180, 1e-3);

    auto* firstSwitch = first.getComponent<standin::OfficeSwitcher>();
    auto* secondSwitch = second.getComponent<standin::OfficeSwitcher>();
    // The prefab's own reference points into each copy.
    EXPECT_EQ(firstSwitch->platForm.get(), first.findChild("plat"));
    EXPECT_EQ(secondSwitch->platForm.get(), second.findChild("plat"));
    EXPECT_EQ(firstSwitch->platFormOri.get(), nullptr);
    // The override's reference is looked up in the scene file that holds it, not in the prefab, so
    // "m" finds the marker.
    EXPECT_EQ(secondSwitch->platFormOri.get(), &world.root(0));

    EXPECT_FLOAT_EQ(first.findChild("plat/body")->getComponent<standin::BoxCollider2D>()->friction,
                    0.4f);
    auto* body = second.findChild("plat/body")->getComponent<standin::BoxCollider2D>();
    EXPECT_FLOAT_EQ(body->friction, 0.9f);
    EXPECT_EQ(body->size, Vec2(3, 1));  // the prefab's value stays where not overridden

    // Added children come after the prefab's own, so plat stays child 0 and extra is child 1. Its
    // reference to "s2" shows that an id given to an instance stands for the copy's top object.
    ASSERT_EQ(second.childCount(), 2u);
    EXPECT_EQ(second.child(1).name(), "extra");
    EXPECT_EQ(second.child(1).getComponent<Watcher>()->target.get(), &second);
}

// Puts a note on an object, on a component and on a prefab instance. Other keys that are not known
// are errors, as 'postion' and 'sise' show further down, so each of these places has to let "note"
// through.
TEST_F(SceneFiles, NotesAreRemarksTheLoaderSkips) {
    assets.write("scenes/noted.json", R"({ "objects": [
      { "name": "hero", "note": "starts left",
        "components": [ { "class": "Rigidbody2D", "mass": 0.6, "note": "light: a snappy jump" } ] },
      { "prefab": "prefabs/box.json", "note": "an instance may carry one too" } ] })");
    assets.write("prefabs/box.json", R"({ "objects": [ { "name": "box" } ] })");
    engine::buildPlan(world, read("scenes/noted.json"));
    ASSERT_NE(world.find("hero"), nullptr);
    EXPECT_EQ(world.find("hero")->getComponent<standin::Rigidbody2D>()->mass, 0.6f);
    EXPECT_NE(world.find("box"), nullptr);
}

TEST_F(SceneFiles, MalformedJsonNamesFileLineAndColumn) {
    assets.write("scenes/bad.json", "{ \"objects\": [\n  { \"name\": \"a\",, }\n] }");
    const std::string error = errorOf("scenes/bad.json");
    EXPECT_EQ(error.rfind("scenes/bad.json:2:17: ", 0), 0u) << error;
}

struct BrokenScene {
    const char* what;
    const char* objects;   // the "objects" array of scenes/broken.json
    const char* expected;  // a part of the message

    // GoogleTest finds this through the argument's type and prints the short description when a
    // case fails, instead of the raw bytes of the struct.
    friend void PrintTo(const BrokenScene& scene, std::ostream* out) { *out << scene.what; }
};

// SceneFiles is already a testing::Test, so only the parameter part is added; TestWithParam would
// bring in a second Test base.
class BrokenScenes : public SceneFiles, public testing::WithParamInterface<BrokenScene> {};

TEST_P(BrokenScenes, AreClearErrorsNamingFileObjectAndSetting) {
    // The prefabs are written for each case, though most cases use none of them. loop_a holds
    // loop_b, which holds loop_a again as a child; pair has two top objects where a prefab may
    // have one.
    assets.write("prefabs/loop_a.json", R"({"objects": [{"prefab": "prefabs/loop_b.json"}]})");
    assets.write(
        "prefabs/loop_b.json",
        R"({"objects": [{"name": "b", "children": [{"prefab": "prefabs/loop_a.json"}]}]})");
    assets.write("prefabs/pair.json", R"({"objects": [{"name": "one"}, {"name": "two"}]})");
    assets.write("prefabs/plain.json",
                 R"({"objects": [{"name": "plain", "components": [{"class": "Rigidbody2D"}]}]})");
    // The case's array becomes the children of an object named "top", which is why the expected
    // messages speak of 'top/a' or 'an object under 'top''.
    assets.write("scenes/broken.json", std::string(R"({"objects": [{"name": "top", "children": )") +
                                           GetParam().objects + "}]}");
    const std::string error = errorOf("scenes/broken.json");
    // If the file reads without an error the message is "", in which the expected text is not
    // found, so a fault that goes unnoticed fails here too.
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;

    // Loading it as a scene fails in preparation: the current scene stays, nothing is half built.
    engine::registerSceneFile(world.scenes(), "broken", registry, folder, "scenes/broken.json");
    world.scenes().add("fine", [](World& w) { w.create("fineObject"); });
    ASSERT_TRUE(world.loadSceneNow("fine"));
    EXPECT_FALSE(world.loadSceneNow("broken"));
    // The old name, a single root and the surviving object together show that the failed load
    // neither cleared the world nor added to it.
    EXPECT_EQ(world.activeSceneName(), "fine");
    EXPECT_EQ(world.rootCount(), 1u);
    EXPECT_NE(world.find("fineObject"), nullptr);
}

// Each case holds one mistake and the part of the message that must name it. List entries count
// from 0, so the short [1] after [0, 0] is entry 1. An instance without a name of its own goes by
// the prefab's, which gives 'top/plain'. A cycle is reported as the whole chain from the scene
// file to the prefab that comes up again. Layers end at 31, so 40 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScenes,
    testing::Values(
        BrokenScene{"unknown class", R"([{"name": "a", "components": [{"class": "Lazer"}]}])",
                    "scenes/broken.json: object 'top/a': unknown component class 'Lazer'"},
        BrokenScene{
            "unknown setting",
            R"([{"name": "a", "components": [{"class": "BoxCollider2D", "sise": [1, 1]}]}])",
            "scenes/broken.json: object 'top/a': component BoxCollider2D: unknown setting 'sise'"},
        BrokenScene{"wrong type",
                    R"([{"name": "a", "components": [{"class": "Sampler", "count": 2.5}]}])",
                    "object 'top/a': component Sampler: setting 'count': expected a whole number, "
                    "found the number 2.5"},
        BrokenScene{
            "wrong list entry",
            R"([{"name": "a", "components": [{"class": "Sampler", "points": [[0, 0], [1]]}]}])",
            "setting 'points': entry 1: expected a vector2 [x, y], found an array of 1"},
        BrokenScene{"bad colour",
                    R"([{"name": "a", "components": [{"class": "Sampler", "tint": "#12"}]}])",
                    "setting 'tint': expected a colour"},
        BrokenScene{
            "missing asset",
            R"([{"name": "a", "components": [{"class": "Sampler", "clip": {"asset": "sound/none.ogg"}}]}])",
            "setting 'clip': the asset 'sound/none.ogg' does not exist"},
        BrokenScene{
            "dangling reference",
            R"([{"name": "a", "components": [{"class": "Sampler", "target": {"ref": "ghost"}}]}])",
            "object 'top/a': setting 'target': no object of this file has the id 'ghost'"},
        BrokenScene{"missing prefab", R"([{"prefab": "prefabs/none.json"}])",
                    "scenes/broken.json: an object under 'top': the prefab 'prefabs/none.json' "
                    "does not exist"},
        BrokenScene{
            "prefab cycle", R"([{"prefab": "prefabs/loop_a.json"}])",
            "contains itself: scenes/broken.json -> prefabs/loop_a.json -> prefabs/loop_b.json -> "
            "prefabs/loop_a.json"},
        BrokenScene{"prefab with two tops", R"([{"prefab": "prefabs/pair.json"}])",
                    "must have exactly one top object"},
        BrokenScene{
            "override of a missing component",
            R"([{"prefab": "prefabs/plain.json", "settings": {"BoxCollider2D": {"size": [1, 1]}}}])",
            "object 'top/plain': settings for 'BoxCollider2D': 'top/plain' has no BoxCollider2D"},
        BrokenScene{"override of a missing child",
                    R"([{"prefab": "prefabs/plain.json", "settings": {"wheel/Rigidbody2D": {}}}])",
                    "the prefab has no object 'wheel'"},
        BrokenScene{"misspelt key", R"([{"name": "a", "postion": [1, 2]}])",
                    "object 'top/a': unknown key 'postion'"},
        BrokenScene{"layer out of range", R"([{"name": "a", "layer": 40}])",
                    "'layer' must be from 0 to 31"},
        BrokenScene{"nameless object", R"([{"components": []}])",
                    "an object under 'top': every object needs a \"name\""},
        BrokenScene{"id used twice", R"([{"name": "a", "id": "x"}, {"name": "b", "id": "x"}])",
                    "object 'top/b': the id 'x' is used twice"}),
    [](const testing::TestParamInfo<BrokenScene>& param) {
        // GoogleTest allows only letters, digits and underscores in these names, so "unknown
        // class" becomes "unknown_class". The names must also differ from each other, so each case
        // needs its own description.
        std::string name = param.param.what;
        for (char& c : name) {
            // std::isalnum is undefined for negative values, which a plain char can hold, hence
            // the cast.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST_F(SceneFiles, SceneFolderRegistersEachFileAsAScene) {
    assets.write("scenes/alpha.json", R"({"objects": [{"name": "inAlpha"}]})");
    assets.write("scenes/beta.json", R"({"objects": [{"name": "inBeta"}]})");
    engine::registerSceneFolder(world.scenes(), registry, folder);
    // A scene is named after its file without folder and extension: scenes/alpha.json becomes
    // "alpha".
    EXPECT_EQ(world.scenes().names(), (std::vector<std::string>{"alpha", "beta"}));
    ASSERT_TRUE(world.loadSceneNow("beta"));
    EXPECT_NE(world.find("inBeta"), nullptr);
    // Both files are registered, but loading one must build only that one.
    EXPECT_EQ(world.find("inAlpha"), nullptr);
}
