/*
 * Checks how Tiled map files turn into scene objects, from merging tile rectangles up to loading
 * whole levels. Most tests compose a map as JSON, write it to a temporary asset folder, read it
 * into a plan with readLevelPlan, apply the plan to a world with buildPlan and then inspect the
 * objects found there. The fixture holds the registry, folder and world that these steps share,
 * and a map must be built before its objects are looked up. Expected positions follow one
 * conversion: 32 pixels are one world unit, and Tiled's downward y is subtracted from the map's
 * height. Broken maps take the same reading path but stop at the DataError, whose text is
 * compared.
 */
#include <gtest/gtest.h>

#include "data/MapText.h"
#include "data/StandIns.h"
#include "engine/core/World.h"
#include "engine/data/DataError.h"
#include "engine/data/LevelScenes.h"
#include "engine/data/MapProperties.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/TileMerger.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;
using test::json;
using test::kTile;

namespace {

// gtest constructs a new fixture for each test, so the registry, asset folder object and world
// start afresh and one test's objects cannot show up in another's lookups.
class TiledMaps : public testing::Test {
  protected:
    TiledMaps() {
        standin::registerStandIns(registry);
        test::preparePlayAssets(assets);
    }

    // Writes the map to levels/test.tmj, reads it into the play prefab and builds it.
    void build(const json& map) {
        // The file name is fixed, so a second call in the same test replaces the earlier map.
        assets.write("levels/test.tmj", map.dump(1));
        // The plan is an argument, so it is read completely before buildPlan starts. A map that
        // throws while being read therefore leaves the world untouched.
        engine::buildPlan(world,
                          engine::readLevelPlan(registry, folder, folder.file("levels/test.tmj")));
    }
    // Reads without building, so the world plays no part in the error cases. DataError is the one
    // exception caught here; another kind escapes and fails the test by itself. A map that reads
    // without trouble reaches the last return, and the caller's search for the expected message
    // then fails.
    std::string errorOf(const json& map) {
        assets.write("levels/test.tmj", map.dump(1));
        try {
            engine::readLevelPlan(registry, folder, folder.file("levels/test.tmj"));
        } catch (const engine::DataError& error) {
            return error.what();
        }
        return "";
    }
    // Dereferences the lookup without a check, so call it after build() has put the play prefab
    // into the world.
    GameObject& other() { return *world.find("_other"); }
    // The objects of a layer (under "_other") with this name.
    std::vector<GameObject*> named(const std::string& layer, const std::string& name) {
        // Looks at direct children only and keeps their order, which the tests rely on when they
        // index the result. A missing layer gives an empty list, so a caller that indexes should
        // assert the size first.
        std::vector<GameObject*> out;
        GameObject* holder = other().findChild(layer);
        for (std::size_t i = 0; holder && i < holder->childCount(); ++i) {
            if (holder->child(i).name() == name) {
                out.push_back(&holder->child(i));
            }
        }
        return out;
    }

    engine::ComponentRegistry registry;
    // Must stay above folder, whose initializer calls assets.folder(); members are initialized in
    // the order they are declared.
    test::TempAssets assets;
    engine::AssetFolder folder = assets.folder();
    // Declared last and so destroyed first, while the registry and the asset folder still exist.
    World world;
};

// A rectangle (cell column, row from the top, size) for comparing merged colliders.
struct Box {
    // The centre is the object's local position in world units with y pointing up, not a cell
    // index. On a map 3 rows high, one cell at column 3, row 1 has its centre at (3.5, 1.5).
    Vec2 centre, size;
    // Exact float comparison works here because the expected centres and sizes are whole or half
    // units, which floats hold exactly.
    friend bool operator==(const Box&, const Box&) = default;
    // gtest finds this by argument lookup and prints readable rectangles on a mismatch instead of
    // raw bytes.
    friend void PrintTo(const Box& b, std::ostream* out) {
        *out << "(" << b.centre.x << ", " << b.centre.y << " size " << b.size.x << "x" << b.size.y
             << ")";
    }
};

std::vector<Box> boxes(const std::vector<GameObject*>& objects) {
    std::vector<Box> out;
    for (GameObject* object : objects) {
        auto* box = object->getComponent<standin::BoxCollider2D>();
        // An object without a collider gets size 0, so it shows up as an ordinary mismatch rather
        // than a null dereference.
        out.push_back({Vec2(object->transform().localPosition()), box ? box->size : Vec2(0)});
    }
    return out;
}

}  // namespace

// Calls mergeTiles directly, without a map file. The expected lists also fix the order of the
// rectangles: by their top-left cell, row by row.
TEST(TileMerger, MergesRunsIntoRectanglesByKind) {
    // Marks a cell without a collider, so that the grids below can be read as pictures.
    const int _ = -1;
    struct Case {
        const char* what;
        int width, height;
        std::vector<int> kinds;
        // The fields are column, row, width, height and kind. In the L shape, {0, 0, 1, 3, 0} is
        // the upright bar over three rows, and {1, 2, 2, 1, 0} is what remains of the bottom row
        // once its first cell belongs to that bar.
        std::vector<engine::TileRect> expected;
    };
    const std::vector<Case> cases = {
        {"an L shape", 3, 3, {0, _, _, 0, _, _, 0, 0, 0}, {{0, 0, 1, 3, 0}, {1, 2, 2, 1, 0}}},
        {"a row with a gap", 5, 1, {0, 0, _, 0, 0}, {{0, 0, 2, 1, 0}, {3, 0, 2, 1, 0}}},
        {"different kinds side by side", 4, 1, {0, 0, 1, 1}, {{0, 0, 2, 1, 0}, {2, 0, 2, 1, 1}}},
        {"a block", 3, 2, {0, 0, 0, 0, 0, 0}, {{0, 0, 3, 2, 0}}},
        {"nothing solid", 2, 2, {_, _, _, _}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<engine::TileRect> rects = engine::mergeTiles(c.kinds, c.width, c.height);
        // Stops at a different count, because the loop below indexes both lists with the same i.
        ASSERT_EQ(rects.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const engine::TileRect& r = rects[i];
            const engine::TileRect& e = c.expected[i];
            // Tying the fields compares all five at once without needing an equality operator on
            // TileRect.
            EXPECT_EQ(std::tie(r.column, r.row, r.width, r.height, r.kind),
                      std::tie(e.column, e.row, e.width, e.height, e.kind))
                << c.what << ", rectangle " << i;
        }
    }
}

// Drawing and collision are checked separately: cells become one sprite each, while neighbouring
// solid cells of one kind share a collider. The trap is the exception and carries its own
// collider. The window in the top-left corner is drawn but adds no solid.
TEST_F(TiledMaps, TileLayersBecomeSpritesAndFewMergedColliders) {
    // 5 x 3 cells, rows from the top. 1 floor, 2 wall, 3 desk (layer 1), 4 trap, 5 ice, 6 window.
    build(test::map(5, 3,
                    {test::tileLayer("ground", 5, 3,
                                     {6, 0, 0, 0, 3,  //
                                      1, 0, 0, 4, 3,  //
                                      1, 2, 1, 5, 5})}));
    // Wall and floor merge (same kind), the L of them is two rectangles; desks, ice apart.
    EXPECT_EQ(boxes(named("ground", "solid")),
              (std::vector<Box>{{{4.5f, 2}, {1, 2}},     // desks, column 4, rows 0-1
                                {{0.5f, 1}, {1, 2}},     // column 0, rows 1-2
                                {{2, 0.5f}, {2, 1}},     // the rest of row 2
                                {{4, 0.5f}, {2, 1}}}));  // ice
    // The indices follow the list above: 0 desks, 1 the floor and wall column, 3 ice. Layer and
    // friction are what keep these kinds from merging with each other.
    std::vector<GameObject*> solids = named("ground", "solid");
    EXPECT_EQ(solids[0]->layer(), 1);
    EXPECT_EQ(solids[1]->layer(), 0);
    EXPECT_FLOAT_EQ(solids[3]->getComponent<standin::BoxCollider2D>()->friction, 0.05f);
    EXPECT_FLOAT_EQ(solids[1]->getComponent<standin::BoxCollider2D>()->friction, 0.4f);

    // The trap tile is an object of its own, with its name, tag and own collider.
    std::vector<GameObject*> traps = named("ground", "officeTrapTile1");
    // A fatal assertion, since the lines after it use traps[0].
    ASSERT_EQ(traps.size(), 1u);
    EXPECT_EQ(traps[0]->tag(), "enemy");
    EXPECT_EQ(boxes(traps), (std::vector<Box>{{{3.5f, 1.5f}, {1, 1}}}));
    ASSERT_NE(traps[0]->getComponent<standin::SpriteRenderer>(), nullptr);

    // Every other drawn tile is a sprite: its picture cut from the tileset's grid.
    std::vector<GameObject*> tiles = named("ground", "tile");
    // Ten of the fifteen cells are filled; the trap has its own name, which leaves nine plain
    // tiles.
    ASSERT_EQ(tiles.size(), 9u);
    for (GameObject* tile : tiles) {
        EXPECT_EQ(tile->getComponent<standin::BoxCollider2D>(), nullptr);
    }
    // The window is in the first cell of the first row, so it comes first among the tiles. Column
    // 0, row 0 of a map 3 high has its centre at (0.5, 2.5).
    auto* window = tiles[0]->getComponent<standin::SpriteRenderer>();
    EXPECT_EQ(tiles[0]->transform().localPosition(), Vec3(0.5f, 2.5f, 0));
    EXPECT_EQ(window->image, "levels/tiles.png");
    EXPECT_EQ(window->regionOrigin, Vec2(32, 32));  // local id 5: column 1, row 1
    EXPECT_EQ(window->regionSize, Vec2(32, 32));
    EXPECT_EQ(window->size, Vec2(1, 1));
}

// A sprite can be mirrored and turned but not transposed, so the diagonal flag has to become a
// quarter turn plus, in some cases, a mirror. Tiled applies the diagonal flip first, then the
// horizontal and vertical ones.
TEST_F(TiledMaps, TileFlipsBecomeSpriteFlipsAndQuarterTurns) {
    // Tiled keeps these flags in the top bits of the cell value, above the tile id: horizontal,
    // vertical and diagonal.
    const std::uint32_t H = 0x80000000u, V = 0x40000000u, D = 0x20000000u;
    struct Case {
        std::uint32_t flags;
        bool flipX, flipY;
        float degrees;
    };
    // Worked for D, with y up: the diagonal flip sends (x, y) to (-y, -x). Mirroring x gives (-x,
    // y), and turning that 90 degrees anticlockwise gives (-y, -x), the same result. With H added
    // the point becomes (y, -x), a plain turn of 270 degrees without a mirror.
    const std::vector<Case> cases = {{0, false, false, 0},      {H, true, false, 0},
                                     {V, false, true, 0},       {H | V, true, true, 0},
                                     {D, true, false, 90},      {D | H, false, false, 270},
                                     {D | V, false, false, 90}, {D | H | V, true, false, 270}};
    std::vector<std::uint32_t> cells;
    for (const Case& c : cases) {
        // The tile id must be masked out of the combined value again on reading; with the flags
        // left in, the number would match no tileset.
        cells.push_back(6 | c.flags);
    }
    build(test::map(static_cast<int>(cells.size()), 1,
                    {test::tileLayer("ground", static_cast<int>(cells.size()), 1, cells)}));
    // All the cells lie in one row, so tile i comes from case i. Tile 6 has no collider, and its
    // sprites are the objects named "tile".
    std::vector<GameObject*> tiles = named("ground", "tile");
    ASSERT_EQ(tiles.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto* sprite = tiles[i]->getComponent<standin::SpriteRenderer>();
        EXPECT_EQ(sprite->flipX, cases[i].flipX) << "case " << i;
        EXPECT_EQ(sprite->flipY, cases[i].flipY) << "case " << i;
        // Angles come back as rounded floats, hence the tolerance.
        EXPECT_NEAR(tiles[i]->transform().localEulerAngles().z, cases[i].degrees, 1e-3)
            << "case " << i;
    }
}

// The same six cells go through three encodings and must give the same objects. The flipped cell
// matters because its flag sits in the highest byte of a little-endian value, so a wrong byte
// order or a lost top bit would show.
TEST_F(TiledMaps, LayerDataReadsInEveryEncodingTiledSaves) {
    const std::vector<std::uint32_t> cells = {0, 6, 0x80000006u, 1, 1, 0};
    const std::string bytes = test::littleEndian(cells);
    // The numbers are zlib window-bits values: 15 stands for a zlib wrapper, and adding 16 asks
    // for a gzip wrapper around the same kind of compressed data.
    const std::vector<std::pair<std::string, std::string>> encodings = {
        {"", test::base64(bytes)},
        {"zlib", test::base64(test::packed(bytes, 15))},
        {"gzip", test::base64(test::packed(bytes, 31))}};
    for (const auto& [compression, text] : encodings) {
        // Starts without cells, because the data array is replaced by encoded text two lines down.
        json layer = test::tileLayer("ground", 3, 2, {});
        layer["encoding"] = "base64";
        layer["data"] = text;
        // The key is written only when the case names a compression.
        if (!compression.empty()) {
            layer["compression"] = compression;
        }
        // A world for this pass alone; objects left from an earlier encoding would otherwise be
        // found first or counted as well.
        World fresh;
        assets.write("levels/test.tmj", test::map(3, 2, {layer}).dump());
        engine::buildPlan(fresh,
                          engine::readLevelPlan(registry, folder, folder.file("levels/test.tmj")));
        GameObject* ground = fresh.find("_other")->findChild("ground");
        ASSERT_NE(ground, nullptr) << compression;
        // Sprites come before colliders among the children. The two floor cells merge into the
        // single collider, child 4, and the two window cells add none.
        ASSERT_EQ(ground->childCount(), 5u) << compression;  // four tiles and one collider
        EXPECT_EQ(ground->child(0).transform().localPosition(), Vec3(1.5f, 1.5f, 0)) << compression;
        EXPECT_TRUE(ground->child(1).getComponent<standin::SpriteRenderer>()->flipX) << compression;
        EXPECT_EQ(ground->child(4).getComponent<standin::BoxCollider2D>()->size, Vec2(2, 1))
            << compression;
    }
}

// The map entry supplies firstgid and the tileset file supplies the rest, so the first id is
// erased from the file's copy.
TEST_F(TiledMaps, ExternalTilesetsReadLikeEmbeddedOnes) {
    json tileset = test::testTileset();
    tileset.erase("firstgid");
    tileset["type"] = "tileset";
    // Starting from levels/sets/, this resolves to levels/tiles.png, the same asset path an
    // embedded tileset gives. Resolving it against the map's folder would give tiles.png at the
    // asset root.
    tileset["image"] = "../tiles.png";  // relative to the tileset file
    assets.write("levels/sets/test.tsj", tileset.dump());
    build(test::map(2, 1, {test::tileLayer("ground", 2, 1, {4, 6})},
                    json::array({{{"firstgid", 1}, {"source", "sets/test.tsj"}}})));
    ASSERT_EQ(named("ground", "officeTrapTile1").size(), 1u);
    auto* window = named("ground", "tile")[0]->getComponent<standin::SpriteRenderer>();
    EXPECT_EQ(window->image, "levels/tiles.png");
    EXPECT_EQ(window->regionOrigin, Vec2(32, 32));
}

// Each object covers one rule of placement. For door1 the pixel centre is (64 + 16, 32 + 32) =
// (80, 64), which is 2.5 units across and 5 - 2 = 3 up.
TEST_F(TiledMaps, ObjectsArePlacedByTheirCentreWithRotationTurnedAnticlockwise) {
    // A 10 x 5 map: Tiled's y = 0 is the world's y = 5.
    json door = test::rectObject(1, "door1", "OfficeLinkDoor", 64, 32, 32, 64);
    // Here y is the bottom edge, so the centre lies half the height above it: 160 - 32 = 128
    // pixels, or 4 units down, which gives a world y of 1. Treated as a top edge it would land at
    // -1.
    json tileDoor = test::rectObject(2, "door2", "OfficeLinkDoor", 64, 160, 32, 64);
    tileDoor["gid"] = 7;  // a tile object stands on its bottom-left corner
    // The unturned centre is (32, 16) pixels from the corner. A quarter turn clockwise moves it to
    // (-16, 32), so the centre is at pixel (48, 64), or (1.5, 3) in the world.
    json turned = test::rectObject(3, "door3", "OfficeLinkDoor", 64, 32, 64, 32, 90);
    // A point has no extent, so its position is its centre. Tiled's 30 degrees clockwise become
    // 360 - 30 = 330 anticlockwise.
    json start = test::rectObject(4, "", "PlayerStart", 16, 16, 0, 0, 30);
    start["point"] = true;
    json classless = test::rectObject(5, "door5", "", 0, 160, 32, 64);
    json tiled19 = test::rectObject(6, "door6", "", 0, 32, 32, 64);
    tiled19["class"] = "OfficeLinkDoor";  // Tiled 1.9 writes the class here
    classless["gid"] = 7;                 // the tile's class (OfficeLinkDoor) stands in
    build(test::map(
        10, 5, {test::objectLayer("things", {door, tileDoor, turned, start, classless, tiled19})}));

    GameObject* things = other().findChild("things");
    ASSERT_NE(things, nullptr);
    ASSERT_EQ(things->childCount(), 6u);
    // The children keep the order in which the objects stand in the layer, so index i is the
    // object at place i in the list above.
    const auto at = [&](std::size_t i) {
        return Vec2(things->child(i).transform().localPosition());
    };
    const auto angle = [&](std::size_t i) {
        return things->child(i).transform().localEulerAngles().z;
    };
    EXPECT_EQ(things->child(0).name(), "door1");
    EXPECT_EQ(at(0), Vec2(2.5f, 3));
    EXPECT_EQ(at(1), Vec2(2.5f, 1));
    EXPECT_NEAR(at(2).x, 1.5f, 1e-5);  // turned 90 degrees clockwise about its top-left corner
    EXPECT_NEAR(at(2).y, 3, 1e-5);
    EXPECT_NEAR(angle(2), 270, 1e-3);
    EXPECT_EQ(things->child(3).name(), "PlayerStart");  // a nameless object keeps the prefab's
    EXPECT_EQ(at(3), Vec2(0.5f, 4.5f));
    EXPECT_NEAR(angle(3), 330, 1e-3);
    EXPECT_EQ(at(4), Vec2(0.5f, 1));
    EXPECT_NE(things->child(4).getComponent<standin::OfficeLinkDoor>(), nullptr);
    EXPECT_EQ(at(5), Vec2(0.5f, 3));
    EXPECT_NE(things->child(5).getComponent<standin::OfficeLinkDoor>(), nullptr);
}

// The sampler takes one property of each kind, and the later objects cover conversions and special
// values.
TEST_F(TiledMaps, CustomPropertiesOfEveryTypeSetThePrefabsSettings) {
    // Its target is object 2, which comes later in the layer, so references cannot depend on the
    // order in which objects are listed.
    json sampler = test::rectObject(
        1, "s", "Sampler", 0, 0, 32, 32, 0,
        {test::property("flag", "bool", true), test::property("count", "int", 7),
         test::property("speed", "float", 2.5), test::property("label", "string", "hello"),
         test::property("clip", "file", "../sound/door.ogg"),
         test::property("tint", "color", "#80ff0000"), test::property("target", "object", 2)});
    json marker = test::rectObject(2, "aim", "Marker", 64, 0, 0, 0);
    // A whole number may fill a float setting, and object id 0 is Tiled's way of saying that no
    // object is chosen, so it must give null rather than a dangling reference error.
    json intAsFloat = test::rectObject(
        3, "t", "Sampler", 0, 0, 32, 32, 0,
        {test::property("speed", "int", 3), test::property("target", "object", 0)});
    json door = test::rectObject(4, "d", "OfficeLinkDoor", 0, 0, 32, 64, 0,
                                 {test::property("DoorType", "int", 4)});
    build(test::map(4, 2, {test::objectLayer("things", {sampler, marker, intAsFloat, door})}));

    GameObject* things = other().findChild("things");
    auto* s = things->child(0).getComponent<standin::Sampler>();
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->count, 7);
    EXPECT_FLOAT_EQ(s->speed, 2.5f);
    EXPECT_EQ(s->label, "hello");
    EXPECT_EQ(s->clip, "sound/door.ogg");  // a path relative to the map, kept as an asset path
    // The first pair of digits, 80, is 128 of 255 and becomes alpha; ff0000 is full red.
    EXPECT_EQ(s->tint, (engine::Color{1, 0, 0, 128 / 255.0f}));  // Tiled puts alpha first
    EXPECT_EQ(s->target.get(), &things->child(1));
    auto* t = things->child(2).getComponent<standin::Sampler>();
    EXPECT_FLOAT_EQ(t->speed, 3);
    EXPECT_EQ(t->target.get(), nullptr);
    EXPECT_EQ(things->child(3).getComponent<standin::OfficeLinkDoor>()->DoorType, 4);
}

// A layer's "parent" property moves its holder from "_other" to another object of the scene, named
// directly or by a path.
TEST_F(TiledMaps, LayersChooseTheirParentAndSizesReachSizeSettings) {
    json enemy = test::rectObject(
        1, "walker", "OfficeEnemy", 32, 0, 32, 32, 0,
        {test::property("isMoveL", "bool", false), test::property("isMoveR", "bool", true)});
    json zone = test::rectObject(2, "hint", "TriggerArea", 0, 0, 96, 64);
    json hidden = test::rectObject(3, "ghost", "Marker", 0, 0, 0, 0);
    // Invisible objects are still built, but inactive.
    hidden["visible"] = false;
    build(test::map(
        4, 2,
        {test::objectLayer("enemies", {enemy}, {test::property("parent", "string", "_Charactor")}),
         test::objectLayer("zones", {zone, hidden},
                           {test::property("parent", "string", "world/_LevelParent")})}));

    GameObject* walker = world.find("walker");
    ASSERT_NE(walker, nullptr);
    // The direct parent is the layer's own object, so the chosen parent is two steps up.
    EXPECT_EQ(walker->parent()->parent(), world.find("_Charactor"));
    EXPECT_EQ(walker->tag(), "enemy");
    EXPECT_TRUE(walker->getComponent<standin::OfficeEnemy>()->isMoveR);
    EXPECT_FALSE(walker->getComponent<standin::OfficeEnemy>()->isMoveL);
    GameObject* hint = world.find("hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->parent()->parent(), world.find("_LevelParent"));
    // 96 x 64 pixels are 3 x 2 units. The rectangle has no depth, and the z size is 1.
    EXPECT_EQ(hint->getComponent<standin::TriggerVolume>()->size, Vec3(3, 2, 1));
    GameObject* zones = world.find("_LevelParent")->findChild("zones");
    EXPECT_FALSE(zones->child(1).activeSelf());
}

// Map-wide properties go to a component on a root object named "map", where scene code can look
// them up by name. An object property arrives as a pointer to the built object, not as Tiled's id.
TEST_F(TiledMaps, MapPropertiesReachTheSceneOnTheMapObject) {
    json marker = test::rectObject(1, "aim", "Marker", 0, 0, 0, 0);
    build(test::map(2, 2, {test::objectLayer("things", {marker})}, json::array(),
                    {test::property("music", "string", "bgmusic"), test::property("par", "int", 12),
                     test::property("focus", "object", 1)}));
    auto* properties = world.findComponent<engine::MapProperties>();
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->gameObject().name(), "map");
    EXPECT_EQ(properties->gameObject().parent(), nullptr);
    EXPECT_EQ(properties->text("music"), "bgmusic");
    // The second argument is returned when the map has no such property.
    EXPECT_EQ(properties->text("missing", "none"), "none");
    ASSERT_NE(properties->find("par"), nullptr);
    EXPECT_EQ(properties->find("par")->asInt(), 12);
    EXPECT_EQ(properties->find("focus")->asObject(), world.find("aim"));
}

TEST_F(TiledMaps, TemplatesFillWhatTheObjectLeavesOut) {
    // The object names this file by a path relative to the map, templates/door.tj.
    assets.write("levels/templates/door.tj",
                 json{{"type", "template"},
                      {"object",
                       {{"type", "OfficeLinkDoor"},
                        {"width", 32},
                        {"height", 64},
                        {"name", "templateDoor"},
                        {"properties", {test::property("DoorType", "int", 3)}}}}}
                     .dump());
    // Has no size of its own, so its place proves that the template's size is used: 32 x 64 pixels
    // at the corner give a centre of (0.5, 2 - 1).
    json plain = {{"id", 1}, {"template", "templates/door.tj"}, {"x", 0}, {"y", 0}};
    // What the object states itself wins over the template: the name becomes "mine" and DoorType 9
    // replaces 3, while the class still comes from the template.
    json renamed = {{"id", 2},        {"template", "templates/door.tj"},
                    {"name", "mine"}, {"x", 32},
                    {"y", 0},         {"properties", {test::property("DoorType", "int", 9)}}};
    build(test::map(2, 2, {test::objectLayer("things", {plain, renamed})}));
    GameObject* things = other().findChild("things");
    EXPECT_EQ(things->child(0).name(), "templateDoor");
    EXPECT_EQ(things->child(0).getComponent<standin::OfficeLinkDoor>()->DoorType, 3);
    EXPECT_EQ(Vec2(things->child(0).transform().localPosition()), Vec2(0.5f, 1));
    EXPECT_EQ(things->child(1).name(), "mine");
    EXPECT_EQ(things->child(1).getComponent<standin::OfficeLinkDoor>()->DoorType, 9);
}

struct BrokenMap {
    const char* what;
    // A function rather than a finished map, so the JSON is made when the test runs and not while
    // the suite is being registered.
    std::function<json()> make;
    // A part of the message, not the whole of it, so a case can leave out the file or layer in
    // front of what it is about.
    const char* expected;
    friend void PrintTo(const BrokenMap& m, std::ostream* out) { *out << m.what; }
};

// TiledMaps already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class BrokenMaps : public TiledMaps, public testing::WithParamInterface<BrokenMap> {};

TEST_P(BrokenMaps, AreClearErrorsNamingTheFileAndThePlace) {
    const std::string error = errorOf(GetParam().make());
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// Puts a single object on a layer named "things" of a 4 x 4 map, so that an error can come from
// that object alone.
json withObject(json object) {
    return test::map(4, 4, {test::objectLayer("things", {object})});
}

// Sets one top-level key of a map without layers, replacing the value if the key is already there.
json withMap(const char* key, json value) {
    json map = test::map(2, 2, json::array());
    map[key] = value;
    return map;
}

// The cases go from the map as a whole through layers and tilesets to objects and their
// properties, and the expected texts name the place at that level. The last one writes a JSON
// null, which parses correctly but is no map.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenMaps,
    testing::Values(
        BrokenMap{"isometric", [] { return withMap("orientation", "isometric"); },
                  "levels/test.tmj: only orthogonal maps are read; this one is 'isometric'"},
        BrokenMap{"infinite", [] { return withMap("infinite", true); },
                  "levels/test.tmj: infinite maps are not read"},
        BrokenMap{"zstd",
                  [] {
                      json layer = test::tileLayer("ground", 1, 1, {});
                      layer["encoding"] = "base64";
                      layer["compression"] = "zstd";
                      layer["data"] = "KLUv/SAEIQAAAQAAAA==";
                      return test::map(1, 1, {layer});
                  },
                  "layer 'ground': zstd-compressed layer data is not read"},
        BrokenMap{"xml tileset",
                  [] {
                      // This case writes no a.tsx itself; the expected message is about the format
                      // and not about a file that cannot be found.
                      return test::map(1, 1, json::array(),
                                       json::array({{{"firstgid", 1}, {"source", "a.tsx"}}}));
                  },
                  "the tileset 'a.tsx' is in Tiled's XML format"},
        BrokenMap{"short layer data",
                  [] {
                      // Three values for a layer of 2 x 2 = 4 cells.
                      return test::map(2, 2, {test::tileLayer("ground", 2, 2, {1, 1, 1})});
                  },
                  "layer 'ground': the layer data holds 3 cells, the layer has 4"},
        BrokenMap{"tile of no tileset",
                  [] { return test::map(1, 1, {test::tileLayer("ground", 1, 1, {99})}); },
                  "layer 'ground': the cell (0, 0) holds tile 99, which no tileset of the map has"},
        BrokenMap{"unknown class",
                  [] { return withObject(test::rectObject(7, "boss", "Dragon", 0, 0, 32, 32)); },
                  "layer 'things': object 'boss' (id 7): unknown class 'Dragon' (there is no "
                  "prefab prefabs/objects/Dragon.json)"},
        BrokenMap{"no class",
                  [] { return withObject(test::rectObject(7, "thing", "", 0, 0, 32, 32)); },
                  "object 'thing' (id 7): the object has no class"},
        BrokenMap{"unknown property",
                  [] {
                      // The name is misspelt on purpose: the setting is DoorType. An unknown name
                      // must be reported, because ignoring it would leave the door at its default
                      // without a word.
                      return withObject(test::rectObject(7, "d", "OfficeLinkDoor", 0, 0, 32, 64, 0,
                                                         {test::property("DorType", "int", 1)}));
                  },
                  "object 'd' (id 7): property 'DorType': no component of the object has a "
                  "setting 'DorType'"},
        BrokenMap{"wrong property type",
                  [] {
                      // The text looks like a number but is not converted, unlike an int given to
                      // a float setting, which is accepted.
                      return withObject(
                          test::rectObject(7, "d", "OfficeLinkDoor", 0, 0, 32, 64, 0,
                                           {test::property("DoorType", "string", "1")}));
                  },
                  "property 'DoorType': a Tiled string cannot fill this setting, which is a int"},
        BrokenMap{"dangling object reference",
                  [] {
                      // No object has the id 42. This differs from id 0, which means no target and
                      // is allowed.
                      return withObject(
                          test::rectObject(7, "s", "OfficeSwitcher", 0, 0, 32, 32, 0,
                                           {test::property("platForm", "object", 42)}));
                  },
                  "object 's' (id 7): property 'platForm': refers to tiled object 42, which is "
                  "not in the map"},
        BrokenMap{"missing file",
                  [] {
                      return withObject(
                          test::rectObject(7, "s", "Sampler", 0, 0, 32, 32, 0,
                                           {test::property("clip", "file", "../sound/none.ogg")}));
                  },
                  "property 'clip': the file '../sound/none.ogg' does not exist"},
        BrokenMap{"unknown parent",
                  [] {
                      // The layer has no objects, so the parent must be checked even when nothing
                      // would be placed under it.
                      return test::map(
                          1, 1,
                          {test::objectLayer("things", json::array(),
                                             {test::property("parent", "string", "_nowhere")})});
                  },
                  "layer 'things': the parent '_nowhere' (layer property \"parent\") is not an "
                  "object of the scene"},
        BrokenMap{"class property",
                  [] {
                      return withObject(
                          test::rectObject(7, "d", "OfficeLinkDoor", 0, 0, 32, 64, 0,
                                           {test::property("shape", "class", json::object())}));
                  },
                  "property 'shape': properties of type 'class' are not read"},
        BrokenMap{"image layer",
                  [] {
                      return test::map(1, 1, {{{"type", "imagelayer"}, {"name", "sky"}}});
                  },
                  "layer 'sky': layers of type 'imagelayer' are not read"},
        BrokenMap{"malformed", [] { return json(); }, "levels/test.tmj: this is not a Tiled map"}),
    [](const testing::TestParamInfo<BrokenMap>& param) {
        // gtest accepts only letters, digits and underscores in these names, and they must be
        // unique within the suite. "short layer data" becomes short_layer_data.
        std::string name = param.param.what;
        for (char& c : name) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can hold.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// Writes raw text, because a JSON value could not be dumped in a broken form.
TEST_F(TiledMaps, MalformedMapTextNamesLineAndColumn) {
    // The third line is a space, the quoted key, a colon, a space and then a comma where a value
    // belongs. That comma is its 11th character, hence 3:11 below.
    assets.write("levels/test.tmj", "{\n \"type\": \"map\",\n \"width\": ,\n}");
    try {
        engine::readLevelPlan(registry, folder, folder.file("levels/test.tmj"));
        // Without this, a map that was read after all would pass the test with nothing checked.
        FAIL() << "the map read";
    } catch (const engine::DataError& error) {
        // rfind with start position 0 can match only at the beginning, so the message has to start
        // with the file, line and column.
        EXPECT_EQ(std::string(error.what()).rfind("levels/test.tmj:3:11: ", 0), 0u) << error.what();
    }
}

// Registration picks the files and names the scenes; the contents are read on loading. The test
// depends on that gap, since it spoils a file after it has been registered.
TEST_F(TiledMaps, EachLevelFileIsAPlaySceneAndABrokenOneKeepsTheCurrentScene) {
    assets.write(
        "levels/level1.tmj",
        test::map(2, 2,
                  {test::objectLayer(
                      "things", {test::rectObject(1, "exit", "OfficeLinkDoor", 0, 0, 32, 64)})})
            .dump());
    assets.write("levels/level12.tmj", test::map(1, 1, json::array()).dump());
    assets.write("levels/notes.tmj", test::map(1, 1, json::array()).dump());
    // Three maps are written but two count: notes.tmj does not follow the level naming and gets no
    // scene.
    EXPECT_EQ(engine::registerLevelScenes(world.scenes(), registry, folder), 2);
    EXPECT_EQ(world.scenes().names(), (std::vector<std::string>{"level1", "level12"}));

    ASSERT_TRUE(world.loadSceneNow("level1"));
    EXPECT_EQ(world.activeSceneName(), "level1");
    GameObject* exit = world.find("exit");
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->isChildOf(*world.find("_other")));
    EXPECT_NE(world.find("_Charactor"), nullptr);

    // Replaces a map that was valid at registration. Loading has to read the new text and fail
    // before the current scene is cleared.
    assets.write("levels/level12.tmj", "{ broken");
    EXPECT_FALSE(world.loadSceneNow("level12"));
    EXPECT_EQ(world.activeSceneName(), "level1");
    // The active name alone would not prove that the scene survived, so one of its objects is
    // looked up too.
    EXPECT_NE(world.find("exit"), nullptr);
    // The same promise for a file that has disappeared: loading returns false and the objects of
    // level1 stay.
    std::filesystem::remove(folder.file("levels/level12.tmj"));
    EXPECT_FALSE(world.loadSceneNow("level12"));
    EXPECT_NE(world.find("exit"), nullptr);
}
