#include "objects/Officebox.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Collision2D.h"
#include "engine/render/Animator.h"
#include "objects/ObjectScene.h"

using namespace objects_test;

namespace {

// The shipped crate at the origin (its top at y = 0.5) and the shipped debris templates at the
// top of the scene, as the play prefab holds them.
class CrateScene : public testing::Test, public ObjectScene {
  protected:
    CrateScene() {
        placeAll("prefabs/debris.json", {0, 3}, nullptr);
        g.world.step();  // the crate and the templates start
    }

    // One physics step of a contact with a body tagged `tag` whose centre is at `at`.
    void touchedBy(const std::string& tag, Vec2 at) {
        GameObject& toucher = g.world.create("toucher");
        toucher.setTag(tag);
        moveTo(toucher, at);
        engine::Collision2D contact;
        contact.gameObject = &toucher;
        box.onCollisionStay2D(contact);
    }

    // Steps frame by frame until `done` holds, for at most `limit` seconds; the frames it took,
    // or -1 if it never held.
    int framesUntil(const std::function<bool()>& done, double limit) {
        for (int frame = 1; frame <= std::lround(limit * 60); ++frame) {
            g.world.step();
            if (done()) {
                return frame;
            }
        }
        return -1;
    }

    int state() const { return box.animator->getInteger("State"); }

    GameObject& crate = place("prefabs/objects/Officebox.json", {0, 0});
    Officebox& box = *crate.getComponent<Officebox>();
    engine::Ref<GameObject> crateRef{&crate};
};

struct WeightCase {
    const char* label;
    const char* tag;
    Vec2 at;  // the other body's centre; the crate's is the origin
    bool cracks;
};

void PrintTo(const WeightCase& c, std::ostream* out) {
    *out << c.label;
}

class CrateWeight : public CrateScene, public testing::WithParamInterface<WeightCase> {};

}  // namespace

TEST_P(CrateWeight, CracksUnderAHeroOrEnemyStandingOnTop) {
    const WeightCase& c = GetParam();
    touchedBy(c.tag, c.at);
    EXPECT_EQ(box.beWalked, c.cracks);
    EXPECT_EQ(state(), c.cracks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrateWeight,
    testing::Values(WeightCase{"hero_landing", "Player", {0.3f, 0.45f}, true},
                    WeightCase{"hero_centred", "Player", {0, 1.1f}, true},
                    WeightCase{"hero_at_049_left", "Player", {-0.49f, 1.1f}, true},
                    WeightCase{"hero_at_05_side", "Player", {0.5f, 1.1f}, false},
                    WeightCase{"hero_04_above", "Player", {0, 0.4f}, false},
                    WeightCase{"hero_beside", "Player", {0.85f, 0}, false},
                    WeightCase{"enemy_on_top", "enemy", {0.2f, 0.95f}, true},
                    WeightCase{"other_body_on_top", "Untagged", {0, 1.1f}, false}),
    [](const testing::TestParamInfo<WeightCase>& param) { return param.param.label; });

TEST_F(CrateScene, AHeroLandingOnItBurstsItIntoTwoPiecesOneSecondLater) {
    GameObject& hero = body("Player", {0.2f, 1.4f}, {0.7f, 1.2f}, true);
    const int landed = framesUntil([&] { return box.beWalked; }, 1);
    ASSERT_GT(landed, 0);
    EXPECT_EQ(state(), 1);
    g.world.step();
    EXPECT_EQ(box.animator->currentFrame(), "art/crate/box_cracked.svg");

    const int burst = framesUntil([&] { return !crateRef; }, 2);
    ASSERT_GT(burst, 0);
    EXPECT_NEAR(burst / 60.0, 1.0, 1.5 / 60);  // the frame whose coroutines passed 1.0 s
    const std::vector<GameObject*> pieces = topsNamed("chip");
    ASSERT_EQ(pieces.size(), 2u);
    for (const GameObject* piece : pieces) {
        EXPECT_NEAR(glm::length(position2(*piece)), 0, 1e-5f);
        EXPECT_NEAR(piece->transform().eulerAngles().z, 0, 1e-4f);
    }
    EXPECT_EQ(timesPlayed("kata"), 1);

    const float stoodAt = position2(hero).y;
    seconds(0.5);
    EXPECT_LT(position2(hero).y, stoodAt - 0.5f);  // nothing holds it up now
    EXPECT_EQ(topsNamed("chip").size(), 2u);       // still one burst though it stood there a second
    EXPECT_EQ(timesPlayed("kata"), 1);
}

TEST_F(CrateScene, ACrackStartedBurstsWhetherOrNotTheBodyStays) {
    touchedBy("enemy", {0, 0.95f});
    seconds(0.9);
    EXPECT_TRUE(crateRef);
    EXPECT_TRUE(topsNamed("chip").empty());
    touchedBy("Player", {0, 1.1f});  // stood on again while cracking: no second crack
    seconds(0.2);
    EXPECT_FALSE(crateRef);
    EXPECT_EQ(topsNamed("chip").size(), 2u);
    seconds(1.2);
    EXPECT_EQ(timesPlayed("kata"), 1);
}

TEST_F(CrateScene, AMissingTemplateMakesNoPieceButTheCrateStillBursts) {
    g.world.find("chip01")->destroy();
    g.world.step();
    crate.sendMessage("destroyMe");
    g.world.step();
    EXPECT_FALSE(crateRef);
    EXPECT_EQ(topsNamed("chip").size(), 1u);
    EXPECT_EQ(timesPlayed("kata"), 1);
}
