/*
 * Checks that the level prefabs, the object types file and the Tiled project fit together, and
 * that a prefab with a wrong "tiled" section is refused with a message that names the fault. The
 * first three tests work on the real assets through relative paths, so they must run from the
 * repository's root. The parameterised test instead writes a small prefab into a temporary folder
 * for each case and reads it through a component registry of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/ComponentCatalog.h"
#include "data/StandIns.h"
#include "data/TempAssets.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonFile.h"
#include "engine/data/SceneFileReader.h"
#include "engine/data/TiledMapReader.h"

// The object types file is made from the level prefabs; a prefab changed without remaking it
// would give designers other defaults than the game uses.
TEST(TiledSupportFiles, TheObjectTypesFileIsUpToDateWithThePrefabs) {
    // The status is 0 when the script ran and found nothing to complain of; a machine without
    // python3 fails here too.
    EXPECT_EQ(std::system("python3 tools/tiled_object_types.py --check"), 0)
        << "run tools/tiled_object_types.py and commit assets/levels/objecttypes.xml";
}

TEST(TiledSupportFiles, EveryLevelPrefabReadsAndDeclaresSettingsItHas) {
    const engine::ComponentRegistry& registry = app::componentCatalog();
    const engine::AssetFolder assets("assets");
    engine::SceneFileReader reader(registry, assets);
    int prefabs = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(assets.file(engine::TiledMapReader::kPrefabFolder))) {
        // The file name without its extension is the class name, and prefabFor() turns it back
        // into the path to read.
        const std::string className = entry.path().stem().string();
        EXPECT_NO_THROW(reader.read(engine::TiledMapReader::prefabFor(className))) << className;
        ++prefabs;
    }
    // An almost empty folder would let the loop pass with hardly a prefab read, so a lower bound
    // is set on the count.
    EXPECT_GE(prefabs, 6);
    const engine::SceneFile& door =
        reader.read(engine::TiledMapReader::prefabFor("OfficeLinkDoor"));
    // The assertion stops the test here if the list is empty, because the next lines index its
    // first element.
    ASSERT_EQ(door.editor.properties.size(), 1u);
    EXPECT_EQ(door.editor.properties[0].name, "DoorType");
    EXPECT_EQ(door.editor.properties[0].type, "int");
}

TEST(TiledSupportFiles, TheProjectNamesTheObjectTypesFile) {
    const nlohmann::json project = engine::readJsonFile("assets/levels/turnabout.tiled-project",
                                                        "assets/levels/turnabout.tiled-project");
    EXPECT_EQ(project.value("objectTypesFile", std::string()), "objecttypes.xml");
    EXPECT_TRUE(std::filesystem::exists("assets/levels/objecttypes.xml"));
}

struct BrokenEditorType {
    const char* tiled;     // the "tiled" section of a prefab with an OfficeLinkDoor
    const char* expected;  // a part of the message
    friend void PrintTo(const BrokenEditorType& b, std::ostream* out) { *out << b.tiled; }
};

class BrokenEditorTypes : public testing::TestWithParam<BrokenEditorType> {};

TEST_P(BrokenEditorTypes, AreErrorsNamingThePrefabAndTheProperty) {
    engine::ComponentRegistry registry;
    standin::registerStandIns(registry);
    test::TempAssets assets;
    // The case's text becomes the value of "tiled", while the object and its two components stay
    // the same, so the cases differ in that section alone.
    assets.write("prefabs/objects/Door.json", std::string(R"({"tiled": )") + GetParam().tiled +
                                                  R"(, "objects": [{"name": "door", "components": [
                         {"class": "OfficeLinkDoor"}, {"class": "TriggerVolume", "size": [1, 2, 1]}]}]})");
    const engine::AssetFolder folder = assets.folder();
    engine::SceneFileReader reader(registry, folder);
    try {
        reader.read("prefabs/objects/Door.json");
        FAIL() << "the prefab read";
    } catch (const engine::DataError& error) {
        // A case may give just a piece of the message, such as the part from "property" on, so the
        // text is searched and not compared whole.
        EXPECT_NE(std::string(error.what()).find(GetParam().expected), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenEditorTypes,
    testing::Values(
        BrokenEditorType{R"({"properties": {"DoorType": "int"}})",
                         "prefabs/objects/Door.json: \"tiled\": property 'DoorType': the prefab "
                         "must write the setting's value"},
        BrokenEditorType{
            R"({"properties": {"DoorType": "bool"}})",
            "property 'DoorType': a Tiled bool cannot fill the setting, which is a int"},
        BrokenEditorType{
            R"({"properties": {"Doortype": "int"}})",
            "property 'Doortype': no component of the object has a setting 'Doortype'"},
        BrokenEditorType{R"({"properties": {"DoorType": "enum"}})",
                         "property 'DoorType': the type must be one of"},
        BrokenEditorType{R"({"size": ["isTrigger"]})",
                         "size setting 'isTrigger' must be a vector2 or vector setting"},
        BrokenEditorType{R"({"colour": "#ffffff"})", "unknown key 'colour'"}));
