#include "objects/Chips.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "objects/ObjectScene.h"
#include "objects/Officebox.h"

using namespace objects_test;

namespace {

constexpr float kPieceMass = 0.5f;  // the templates' mass in the shipped prefab
constexpr float kStep = 0.02f;

// What a launch gave a piece: the force read back from the velocity after one physics step
// without gravity, and the turn.
struct Throw {
    float forceX, forceY, turn;
    friend bool operator==(const Throw&, const Throw&) = default;
};

// The shipped debris templates at (0, 3) at the top of the scene (the prefab's one object holds
// the two templates).
class Debris : public ObjectScene {
  public:
    Debris() {
        GameObject& holder = *placeAll("prefabs/debris.json", {0, 3}, nullptr).front();
        templates = {&holder.child(0), &holder.child(1)};
    }

    // A copy of template `index` at `at`, named as a bursting crate names it.
    GameObject& piece(int index, Vec2 at, const std::string& name = "chip") {
        GameObject& copy = g.world.instantiate(*templates[static_cast<std::size_t>(index)],
                                               Vec3(at, 0), glm::identity<engine::Quat>());
        copy.setName(name);
        return copy;
    }

    static engine::Rigidbody2D& bodyOf(const GameObject& object) {
        return *object.getComponent<engine::Rigidbody2D>();
    }
    static bool shown(const GameObject& object) {
        return object.getComponent<engine::SpriteRenderer>()->enabled();
    }

    std::vector<GameObject*> templates;
};

class DebrisScene : public testing::Test, public Debris {};

// Launches the two pieces of one burst in a world without gravity and reads their throws.
std::array<Throw, 2> throwsOfOneBurst() {
    Debris scene;
    scene.physics.setGravity({0, 0});
    GameObject& first = scene.piece(0, {0, 0});
    GameObject& second = scene.piece(1, {0, 0});
    scene.g.world.step(2);  // the launch, then at least one physics step
    std::array<Throw, 2> out{};
    std::size_t i = 0;
    for (const GameObject* p : {&first, &second}) {
        const Vec2 v = Debris::bodyOf(*p).velocity();
        out[i++] = {v.x * kPieceMass / kStep, v.y * kPieceMass / kStep,
                    p->transform().eulerAngles().z};
    }
    return out;
}

bool whole(float value) {
    return std::abs(value - std::round(value)) < 1e-3f;
}

}  // namespace

TEST(DebrisThrow, EachPieceGetsOneForceInRangeAndASmallWholeTurn) {
    for (const Throw& t : throwsOfOneBurst()) {
        EXPECT_TRUE(whole(t.forceX)) << t.forceX;  // a force over one step, not an impulse
        EXPECT_GE(std::round(t.forceX), -100);
        EXPECT_LE(std::round(t.forceX), 99);
        EXPECT_TRUE(whole(t.forceY)) << t.forceY;
        EXPECT_GE(std::round(t.forceY), 100);
        EXPECT_LE(std::round(t.forceY), 199);
        EXPECT_TRUE(whole(t.turn)) << t.turn;
        EXPECT_GE(std::round(t.turn), 2);
        EXPECT_LE(std::round(t.turn), 9);
    }
}

TEST(DebrisThrow, ThePiecesFlyApartAndTheSameRunThrowsThemTheSameWay) {
    const std::array<Throw, 2> first = throwsOfOneBurst();
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(throwsOfOneBurst(), first);
}

TEST_F(DebrisScene, ALaunchedPieceIsDynamicAndShownWhileTheTemplatesRestHidden) {
    GameObject& launched = piece(0, {0, 0});
    seconds(0.5);
    EXPECT_EQ(bodyOf(launched).bodyType(), engine::Rigidbody2D::BodyType::Dynamic);
    EXPECT_TRUE(shown(launched));
    for (const GameObject* t : templates) {
        EXPECT_EQ(bodyOf(*t).bodyType(), engine::Rigidbody2D::BodyType::Kinematic);
        EXPECT_FALSE(shown(*t));
        EXPECT_EQ(position2(*t), Vec2(0, 3));
        EXPECT_EQ(t->transform().eulerAngles().z, 0);
    }
}

TEST_F(DebrisScene, ACopyWithAnotherNameIsNotLaunched) {
    GameObject& copy = piece(1, {0, 0}, "chip01(Clone)");
    seconds(0.5);
    EXPECT_EQ(bodyOf(copy).bodyType(), engine::Rigidbody2D::BodyType::Kinematic);
    EXPECT_FALSE(shown(copy));
    EXPECT_EQ(position2(copy), Vec2(0, 0));
}

TEST_F(DebrisScene, APieceLeavesOnceItFallsBelowTheFallOutHeight) {
    engine::Ref<GameObject> falling(&piece(0, {0, 0}));
    bool wentBelow = false;
    for (int frame = 0; frame < 5 * 60 && falling; ++frame) {
        wentBelow = wentBelow || position2(*falling).y < Chips::kFallOutY;
        g.world.step();
    }
    EXPECT_FALSE(falling);
    EXPECT_FALSE(wentBelow);  // gone in the frame it passed the height
}

TEST_F(DebrisScene, APieceThatComesToRestAboveTheFallOutHeightStays) {
    GameObject& floor = g.world.create("floor");
    moveTo(floor, {0, -4});
    floor.addComponent<engine::BoxCollider2D>().setSize({40, 1});
    GameObject& resting = piece(0, {0, -3});
    resting.addComponent<engine::BoxCollider2D>().setSize({0.5f, 0.5f});
    engine::Ref<GameObject> kept(&resting);
    seconds(5);
    ASSERT_TRUE(kept);
    EXPECT_NEAR(position2(resting).y, -3.25f, 0.05f);
}

TEST_F(DebrisScene, ATemplateBelowTheFallOutHeightLeavesAtOnceAndNoCrateMakesThatPiece) {
    placeAll("prefabs/debris.json", {0, -6}, nullptr);  // a second pair, placed too low
    templates.front()->destroy();                       // and the first pair gone
    templates.back()->destroy();
    g.world.step();
    EXPECT_EQ(g.world.find("chip00"), nullptr);
    EXPECT_EQ(g.world.find("chip01"), nullptr);

    place("prefabs/objects/Officebox.json", {0, 0}).sendMessage("destroyMe");
    g.world.step();
    EXPECT_TRUE(topsNamed("chip").empty());
    EXPECT_EQ(timesPlayed("kata"), 1);
}
