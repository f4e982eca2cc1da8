#include <gtest/gtest.h>

#include <cstdlib>

#include "data/SceneDump.h"
#include "app/ComponentCatalog.h"
#include "data/TempAssets.h"
#include "engine/data/LevelScenes.h"
#include "engine/data/SceneBuilder.h"

namespace {

struct RoundTrip {
    const char* map;    // under assets/levels/test/
    bool resolveTypes;  // re-saved with the object types' defaults written out
    friend void PrintTo(const RoundTrip& r, std::ostream* out) {
        *out << r.map << (r.resolveTypes ? " with types resolved" : "");
    }
};

class TiledRoundTrip : public testing::TestWithParam<RoundTrip> {
  protected:
    std::string built(const std::filesystem::path& mapFile) {
        engine::World world;
        engine::buildPlan(world, engine::readLevelPlan(registry, assets, mapFile));
        return test::dumpScene(world);
    }

    // Re-saves the map with the real Tiled editor, without a display. For resolved types Tiled
    // reads our object types file from the data folder of a home of its own.
    std::filesystem::path resave(const std::filesystem::path& map, bool resolveTypes) {
        const std::filesystem::path home = scratch.root() / "home";
        scratch.copy("assets/levels/objecttypes.xml", "home/.local/share/tiled/objecttypes.xml");
        const std::filesystem::path out = scratch.root() / "resaved.tmj";
        const std::string command = "HOME='" + home.string() + "' XDG_DATA_HOME='" +
                                    (home / ".local/share").string() + "' XDG_CONFIG_HOME='" +
                                    (home / ".config").string() +
                                    "' QT_QPA_PLATFORM=offscreen tiled " +
                                    (resolveTypes ? "--resolve-types-and-properties " : "") +
                                    "--export-map json '" + map.string() + "' '" + out.string() +
                                    "' >'" + (scratch.root() / "tiled.log").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_EQ(status, 0) << command;
        return out;
    }

    // The game's own classes: these are the shipped test maps and prefabs.
    const engine::ComponentRegistry& registry = app::componentCatalog();
    engine::AssetFolder assets = engine::AssetFolder("assets");
    test::TempAssets scratch;
};

}  // namespace

TEST_P(TiledRoundTrip, AMapResavedByTiledBuildsTheSameScene) {
    const std::filesystem::path original =
        assets.file(std::string("levels/test/") + GetParam().map);
    const std::string before = built(original);
    const std::filesystem::path resaved = resave(original, GetParam().resolveTypes);
    ASSERT_TRUE(std::filesystem::exists(resaved));
    if (GetParam().resolveTypes) {
        // Tiled wrote out the defaults of an enemy that leaves them out: the file differs, the
        // scene must not.
        EXPECT_NE(test::TempAssets::read(resaved).find("\"isMoveR\""), std::string::npos);
    }
    EXPECT_EQ(built(resaved), before);
    EXPECT_NE(before.find("OfficeEnemy isMoveL=true isMoveR=false"), std::string::npos) << before;
}

INSTANTIATE_TEST_SUITE_P(Maps, TiledRoundTrip,
                         testing::Values(RoundTrip{"office40x20.tmj", false},
                                         RoundTrip{"office40x20.tmj", true},
                                         RoundTrip{"embedded.tmj", false},
                                         RoundTrip{"embedded.tmj", true}),
                         [](const testing::TestParamInfo<RoundTrip>& param) {
                             std::string name = param.param.map;
                             name = name.substr(0, name.find('.'));
                             return name + (param.param.resolveTypes ? "_resolved" : "_plain");
                         });
