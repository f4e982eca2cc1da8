#include <gtest/gtest.h>

#include <sstream>

#include "data/MapText.h"
#include "data/StandIns.h"
#include "devtools/LevelCheck.h"

using devtools::LevelCheck;
using test::json;

namespace {

class LevelChecks : public testing::Test {
  protected:
    LevelChecks() {
        standin::registerStandIns(registry);
        test::preparePlayAssets(assets);
    }

    // Checks `text` written as levels/check.tmj; the report goes to `report`.
    int check(const std::string& text) {
        assets.write("levels/check.tmj", text);
        std::ostringstream out;
        const int result = LevelCheck(registry, assets.folder())
                               .run(assets.folder().file("levels/check.tmj"), out);
        report = out.str();
        return result;
    }
    bool reported(const std::string& line) const {
        // The added newline ties the match to the end of a line but not to its start: text that
        // stops short of the line's end is not found, while a line's tail is.
        return report.find(line + "\n") != std::string::npos;
    }

    engine::ComponentRegistry registry;
    test::TempAssets assets;
    std::string report;
};

// Without a number the door gets no DoorType property and keeps the class's default of 0.
json door(int id, const std::string& name, double x, std::optional<int> number) {
    json properties = json::array();
    if (number) {
        properties.push_back(test::property("DoorType", "int", *number));
    }
    return test::rectObject(id, name, "OfficeLinkDoor", x, 0, 32, 64, 0, properties);
}

}  // namespace

TEST_F(LevelChecks, ASoundLevelPasses) {
    json start = test::rectObject(1, "", "PlayerStart", 16, 48, 0, 0);
    start["point"] = true;
    // Eight columns by three rows make 24 cells, and the last row begins at cell 2 * 8 = 16.
    std::vector<std::uint32_t> ground(24, 0);
    std::fill(ground.begin() + 16, ground.end(), 1);  // a floor along the bottom row
    const json map =
        test::map(8, 3,
                  {test::tileLayer("ground", 8, 3, ground),
                   test::objectLayer(
                       "things", {start, door(2, "exit", 224, std::nullopt), door(3, "a", 64, 1),
                                  door(4, "b", 128, 1), door(5, "locked", 160, 10)})});
    // Doors 3 and 4 pair up through number 1 and the exit has no number. The door numbered 10
    // passes alone, unlike the lone 5 in the next test.
    EXPECT_EQ(check(map.dump()), LevelCheck::kSound) << report;
    EXPECT_TRUE(reported("levels/check.tmj: sound (5 objects)")) << report;
}

TEST_F(LevelChecks, ReportsEveryObjectThatCannotWorkByNameAndId) {
    json marker = test::rectObject(6, "lost", "Marker", -64, 0, 0, 0);
    marker["point"] = true;
    const json map = test::map(
        8, 3,
        {test::objectLayer("things",
                           {test::rectObject(3, "boss", "Dragon", 0, 0, 32, 32),
                            door(4, "lonely", 64, 5), door(5, "exit", 96, std::nullopt), marker,
                            test::rectObject(7, "switch", "OfficeSwitcher", 128, 0, 32, 32, 0,
                                             {test::property("platForm", "object", 99)}),
                            test::rectObject(8, "", "", 160, 0, 32, 32), door(9, "x1", 0, 2),
                            door(10, "x2", 32, 2), door(11, "x3", 64, 2)})});
    EXPECT_EQ(check(map.dump()), LevelCheck::kFaulty);
    // The total of nine comes from six single faults (boss, lonely, lost, switch, the object
    // without a class, the missing start) and one line for each of the three doors that share
    // number 2, of which only x2's is looked for. The marker at x -64, y 0 is reported at -2, 3,
    // because 32 map pixels make one unit and heights count up from the bottom of the three-row
    // map.
    for (const char* line :
         {"levels/check.tmj: object 'boss' (id 3): unknown class 'Dragon' (there is no prefab "
          "prefabs/objects/Dragon.json)",
          "levels/check.tmj: object 'lonely' (id 4): the door's DoorType 5 has no partner: no "
          "other door has that number",
          "levels/check.tmj: object 'lost' (id 6): lies outside the map (its centre is at "
          "-2.000000, 3.000000)",
          "levels/check.tmj: object 'switch' (id 7): the property 'platForm' refers to object "
          "99, which is not in the map",
          "levels/check.tmj: object '' (id 8): has no class",
          "levels/check.tmj: object 'x2' (id 10): DoorType 2 is shared by 3 doors; a linked "
          "pair is two",
          "levels/check.tmj: the map has no PlayerStart object: the hero has nowhere to start",
          "levels/check.tmj: 9 problems"}) {
        EXPECT_TRUE(reported(line)) << line << "\n--- report:\n" << report;
    }
    EXPECT_EQ(report.find("'exit'"), std::string::npos) << report;  // 0 is the unpaired exit
}

TEST_F(LevelChecks, ReportsWhatStopsTheLevelLoadingWhenTheObjectsAreSound) {
    json start = test::rectObject(1, "", "PlayerStart", 16, 16, 0, 0);
    const json map = test::map(
        4, 2,
        {test::objectLayer("things",
                           {start, test::rectObject(2, "s", "Sampler", 0, 0, 32, 32, 0,
                                                    {test::property("count", "string", "two")})})});
    // The class is known and a start exists, so what remains wrong is the value: the text "two"
    // for the int setting count.
    EXPECT_EQ(check(map.dump()), LevelCheck::kFaulty);
    EXPECT_TRUE(
        reported("levels/check.tmj: layer 'things': object 's' (id 2): property 'count': a "
                 "Tiled string cannot fill this setting, which is a int"))
        << report;
}

TEST_F(LevelChecks, AnUnreadableFileIsReportedAsSuch) {
    EXPECT_EQ(check("{\n  \"layers\": [,]\n}"), LevelCheck::kUnreadable);
    EXPECT_EQ(report.rfind("levels/check.tmj:2:14: ", 0), 0u) << report;
    EXPECT_TRUE(reported("levels/check.tmj: cannot be checked")) << report;

    json isometric = test::map(2, 2, json::array());
    isometric["orientation"] = "isometric";
    EXPECT_EQ(check(isometric.dump()), LevelCheck::kUnreadable);

    // Calls the checker directly, since check() would first create the file that has to be absent
    // here.
    std::ostringstream out;
    EXPECT_EQ(LevelCheck(registry, assets.folder()).run(assets.root() / "levels/none.tmj", out),
              LevelCheck::kUnreadable);
    EXPECT_NE(out.str().find("levels/none.tmj: the file cannot be read"), std::string::npos)
        << out.str();
}
