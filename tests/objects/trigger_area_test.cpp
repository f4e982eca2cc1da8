/*
 * Checks the tutorial hints that a trigger area shows and hides. The level index in GameData, the
 * presence of a "boxicon" and the hero's position decide what is visible. A test calls start() to
 * build the level and run its first frame, then enters or leaves the zone or sends the area a
 * message. It compares the names of the visible hints and the state of the box button.
 */
#include "objects/TriggerArea.h"

#include <gtest/gtest.h>

#include "objects/ObjectScene.h"
#include "state/GameData.h"

using namespace objects_test;

namespace {

// Expected lists are compared in this order, so "instruct100" comes before "instruct2".
const std::vector<std::string> kHints = {"instruct0", "instruct1", "instruct100", "instruct2"};

// A level with the hints "instruct0", "instruct1", "instruct100" and "instruct2" (all active,
// tagged "instructs"), the box button "btnBox" and, when asked, a "boxicon"; the shipped hint
// area (2 x 2) at the origin; the hero's sensor far away.
class HintScene : public testing::Test, public ObjectScene {
  protected:
    // Builds the level with index `level` and runs its first frame.
    TriggerArea& start(int level, bool withBoxIcon, const std::vector<std::string>& hints = kHints,
                       bool withButton = true) {
        // Set before the area's first frame, which already depends on the level: it decides
        // whether the box button is hidden.
        GameData::getInstance().cLevel = level;
        for (const std::string& name : hints) {
            g.world.create(name).setTag("instructs");
        }
        if (withButton) {
            g.world.create("btnBox");
        }
        if (withBoxIcon) {
            g.world.create("icon").setTag("boxicon");
        }
        TriggerArea& area =
            *place("prefabs/objects/TriggerArea.json", {0, 0}).getComponent<TriggerArea>();
        g.world.step();
        return area;
    }

    void enter() {
        moveTo(hero, {0, 0});
        seconds(0.05);
    }
    void leave() {
        moveTo(hero, {-10, 0});
        seconds(0.05);
    }

    // The hints now shown, in kHints order.
    std::vector<std::string> shownHints() const {
        std::vector<std::string> out;
        for (const std::string& name : kHints) {
            if (const GameObject* hint = object(name); hint && hint->activeSelf()) {
                out.push_back(name);
            }
        }
        return out;
    }
    // Needs a level built with the button, since the pointer is used unchecked.
    bool buttonShown() const { return object("btnBox")->activeSelf(); }

    // An object of the scene by name, shown or hidden.
    const GameObject* object(const std::string& name) const {
        // Hints and button are created without a parent, so looking through the roots is enough.
        for (std::size_t i = 0; i < g.world.rootCount(); ++i) {
            if (g.world.root(i).name() == name) {
                return &g.world.root(i);
            }
        }
        return nullptr;
    }

    GameObject& hero = sensor({-10, 0});
};

using Hints = std::vector<std::string>;

class HintSetUp : public HintScene, public testing::WithParamInterface<int> {};

}  // namespace

TEST_P(HintSetUp, ShowsTheFirstHintAndHidesTheBoxButtonInTheFirstThreeLevels) {
    start(GetParam(), true);
    EXPECT_EQ(shownHints(), Hints{"instruct0"});
    // Indices count from zero: 0, 1 and 2 are the first three levels and hide the button, while 3
    // and 6 leave it shown.
    EXPECT_EQ(buttonShown(), GetParam() > 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, HintSetUp, testing::Values(0, 1, 2, 3, 6));

TEST_F(HintScene, InTheThirdLevelWithABoxTheZoneSwapsTheHintsAndShowsTheButton) {
    // Index 2 is the third level. Here leaving restores exactly what was shown before the hero
    // entered.
    start(2, true);
    enter();
    EXPECT_EQ(shownHints(), (Hints{"instruct1", "instruct100"}));
    EXPECT_TRUE(buttonShown());
    leave();
    EXPECT_EQ(shownHints(), Hints{"instruct0"});
    EXPECT_FALSE(buttonShown());
}

TEST_F(HintScene, InTheThirdLevelWithoutABoxTheZoneOnlyShowsTheButtonForGood) {
    // Without a "boxicon" no hint is visible after the entry, and leaving does not hide the button
    // again.
    start(2, false);
    enter();
    EXPECT_EQ(shownHints(), Hints{});
    EXPECT_TRUE(buttonShown());
    leave();
    EXPECT_EQ(shownHints(), Hints{});
    EXPECT_TRUE(buttonShown());
}

TEST_F(HintScene, InOtherLevelsOrForOtherVolumesTheZoneChangesNothing) {
    start(3, true);
    enter();
    EXPECT_EQ(shownHints(), Hints{"instruct0"});
    EXPECT_TRUE(buttonShown());
    leave();
    // In this level the hero's entry would swap the hints, so now it is the other volume's tag
    // alone that keeps them unchanged.
    GameData::getInstance().cLevel = 2;
    sensor({0, 0}, "enemy");
    seconds(0.1);
    EXPECT_EQ(shownHints(), Hints{"instruct0"});
}

// A message sent to the area in one level, and the hints that must be visible afterwards.
struct EntryPointCase {
    const char* message;
    int level;
    Hints shown;
};

void PrintTo(const EntryPointCase& c, std::ostream* out) {
    *out << c.message << " in level index " << c.level;
}

class HintEntryPoint : public HintScene, public testing::WithParamInterface<EntryPointCase> {};

TEST_P(HintEntryPoint, SwitchesHintsInItsLevelsOnly) {
    TriggerArea& area = start(GetParam().level, true);
    area.gameObject().sendMessage(GetParam().message);
    EXPECT_EQ(shownHints(), GetParam().shown);
}

// Each level begins with "instruct0" alone. The message "boxCreated" replaces it with "instruct1"
// at index 6 and with "instruct2" at index 2, but changes nothing at index 3. An empty list means
// that no hint is left visible.
INSTANTIATE_TEST_SUITE_P(Calls, HintEntryPoint,
                         testing::Values(EntryPointCase{"boxCreated", 6, {"instruct1"}},
                                         EntryPointCase{"boxCreated", 2, {"instruct2"}},
                                         EntryPointCase{"boxCreated", 3, {"instruct0"}},
                                         EntryPointCase{"destroyBox", 6, {}},
                                         EntryPointCase{"destroyBox", 2, {"instruct0"}},
                                         EntryPointCase{"collectedEnough", 3, {"instruct1"}},
                                         EntryPointCase{"collectedEnough", 6, {"instruct0"}}));

TEST_F(HintScene, HideAllTutorShowsOnlyTheNumberedHintAndMinusOneHidesThemAll) {
    TriggerArea& area = start(5, false);
    // Sent as a message with the number as its argument; the direct calls below must behave the
    // same.
    area.gameObject().sendMessage("hideAllTutor", 100);
    EXPECT_EQ(shownHints(), Hints{"instruct100"});
    // No hint carries the number -1, so every one ends up hidden.
    area.hideAllTutor(-1);
    EXPECT_EQ(shownHints(), Hints{});
    area.hideAllTutor(2);
    EXPECT_EQ(shownHints(), Hints{"instruct2"});
}

TEST_F(HintScene, MissingHintsAndButtonAreSkipped) {
    // Just "instruct1" exists, and there is no button. Entering would show two hints and the
    // button, leaving would bring back "instruct0", and each missing object must be passed over
    // without stopping the rest.
    start(2, true, {"instruct1"}, false);
    enter();
    EXPECT_EQ(shownHints(), Hints{"instruct1"});
    leave();
    EXPECT_EQ(shownHints(), Hints{});
}
