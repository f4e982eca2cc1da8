/*
 * Paints small worlds into an offscreen target and compares single pixels with expected colours. A
 * test places sprites, calls paint or steps the world, and then reads points worked out from the
 * world positions. In the default scene the origin falls on pixel (80, 45), one unit is 9 px, and
 * world y grows upwards while pixel y grows downwards. Changes to a transform, camera or sprite
 * show up only after the next paint, so each change is followed by one before pixels are read.
 */
#include <gtest/gtest.h>

#include "OffscreenScene.h"
#include "engine/core/Behaviour.h"
#include "engine/render/LineDrawing.h"
#include "engine/render/Renderer.h"

using engine::Vec2;
using engine::Vec3;
using test::kBlackPixel;
using test::kBlue;
using test::kGreen;
using test::kGrey;
using test::kRed;

TEST(Sprites, ShowWhereTheCameraSeesThem) {
    test::OffscreenScene scene;
    // An empty image name gives a plain rectangle in the sprite's colour, which the tests use when
    // only position or order matters.
    scene.sprite("red", {4, 2, 0}, {2, 2}, "", {1, 0, 0, 1});
    scene.paint();
    // World (4, 2) is 4 * 9 = 36 px right of the centre and 2 * 9 = 18 px above it. The sprite
    // reaches 9 px from there, so 12 px further right is outside.
    EXPECT_EQ(scene.at(80 + 36, 45 - 18), kRed);
    EXPECT_EQ(scene.at(80 + 36 + 12, 45 - 18), kGrey);  // beyond its edge
    EXPECT_EQ(scene.at(80, 45), kGrey);

    // Moving the camera moves the picture the other way.
    scene.camera.transform().setPosition({4, 2, 0});
    scene.paint();
    EXPECT_EQ(scene.at(80, 45), kRed);
}

TEST(Sprites, PivotAndSizeSetTheCoveredArea) {
    test::OffscreenScene scene;
    auto& sprite = scene.sprite("green", {0, 0, 0}, {2, 1}, "square.svg");
    sprite.pivot = {0, 0};  // the object's position is the bottom-left corner
    scene.paint();
    // With the corner at the centre pixel, 2 x 1 units cover 18 px to the right and 9 px upwards.
    // The two green points lie near opposite corners, and the two grey ones lie just left of and
    // just below the starting corner.
    EXPECT_EQ(scene.at(80 + 2, 45 - 2), kGreen);
    EXPECT_EQ(scene.at(80 + 16, 45 - 7), kGreen);
    EXPECT_EQ(scene.at(80 - 3, 45 - 3), kGrey);
    EXPECT_EQ(scene.at(80 + 3, 45 + 3), kGrey);
}

// One way of placing the two-coloured test image, with the colour expected in each quarter. Four
// samples are enough to tell a mirrored image from a turned one.
struct Placement {
    const char* name;
    bool flipX;
    float turn;        // the sprite's own z angle
    float parentTurn;  // the z angle of a parent at the origin
    float scaleX;
    // Colours of the halves.svg sprite in its four quarters.
    std::uint32_t upperLeft, upperRight, lowerLeft, lowerRight;
};

class SpritePlacement : public testing::TestWithParam<Placement> {};

TEST_P(SpritePlacement, FlipsTurnsAndMirrorsTheImage) {
    const Placement& p = GetParam();
    test::OffscreenScene scene;
    engine::GameObject& level = scene.world.create("level");
    // The parent stays at the origin, so its turn changes the direction of the child but not its
    // place.
    level.transform().setEulerAngles({0, 0, p.parentTurn});
    // halves.svg: red left half, blue right half; shown 4 x 4 units (36 px).
    auto& sprite = scene.sprite("halves", {0, 0, 0}, {4, 4}, "halves.svg", engine::kWhite, &level);
    sprite.flipX = p.flipX;
    sprite.transform().setLocalEulerAngles({0, 0, p.turn});
    sprite.transform().setLocalScale({p.scaleX, 1, 1});
    scene.paint();
    // The image reaches 18 px from the centre on each side, so an offset of 9 px lands in the
    // middle of a quarter, well away from the edges and the colour seam.
    EXPECT_EQ(scene.at(80 - 9, 45 - 9), p.upperLeft) << p.name;
    EXPECT_EQ(scene.at(80 + 9, 45 - 9), p.upperRight) << p.name;
    EXPECT_EQ(scene.at(80 - 9, 45 + 9), p.lowerLeft) << p.name;
    EXPECT_EQ(scene.at(80 + 9, 45 + 9), p.lowerRight) << p.name;
}

// The flip acts on the image before the turn. In "turned 90, flipped" red first moves to the right
// half, and the anticlockwise turn then carries it to the top. Flipping after the turn would leave
// red at the bottom, as in "turned 90".
INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePlacement,
    testing::Values(Placement{"plain", false, 0, 0, 1, kRed, kBlue, kRed, kBlue},
                    Placement{"flipX", true, 0, 0, 1, kBlue, kRed, kBlue, kRed},
                    Placement{"negative scale", false, 0, 0, -1, kBlue, kRed, kBlue, kRed},
                    // Anticlockwise: the left (red) half turns to the bottom.
                    Placement{"turned 90", false, 90, 0, 1, kBlue, kBlue, kRed, kRed},
                    Placement{"parent turned 90", false, 0, 90, 1, kBlue, kBlue, kRed, kRed},
                    Placement{"turned -90", false, -90, 0, 1, kRed, kRed, kBlue, kBlue},
                    Placement{"turned 90, flipped", true, 90, 0, 1, kRed, kRed, kBlue, kBlue},
                    Placement{"turned 180", false, 180, 0, 1, kBlue, kRed, kBlue, kRed}),
    [](const testing::TestParamInfo<Placement>& param) {
        std::string name = param.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names, so spaces and
        // commas go. The minus sign is spared here for the next step.
        std::erase_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '-'; });
        // Turning the minus into a letter keeps names distinct: "turned -90" becomes "turnedm90"
        // beside "turned90". Dropping it would give two cases the same name, which GoogleTest
        // rejects.
        std::replace(name.begin(), name.end(), '-', 'm');
        return name;
    });

TEST(Sprites, ATurningParentCarriesItsChildrenRound) {
    test::OffscreenScene scene;
    engine::GameObject& level = scene.world.create("level");
    level.transform().setPosition({2, 0, 0});
    // The position is relative to the parent: 2 units from a parent that stands at x = 2 puts the
    // block at x = 4, which is 36 px from the centre.
    auto& block = scene.sprite("block", {2, 0, 0}, {1, 1}, "", {1, 0, 0, 1}, &level);
    scene.paint();
    EXPECT_EQ(scene.at(80 + 36, 45), kRed);
    level.transform().setEulerAngles({0, 0, 90});  // the block swings to (2, 2)
    scene.paint();
    EXPECT_EQ(scene.at(80 + 36, 45), kGrey);
    // The offset (2, 0) turns into (0, 2) around the parent, which gives world (2, 2), or 18 px
    // right and 18 px up.
    EXPECT_EQ(scene.at(80 + 18, 45 - 18), kRed);
    block.setEnabled(false);  // the enabled flag is the sprite's visibility
    scene.paint();
    EXPECT_EQ(scene.at(80 + 18, 45 - 18), kGrey);
}

// Sorting orders for two sprites that cover the same place, and the colour that must win there.
// The first is red, the second blue.
struct Overlap {
    int firstOrder, secondOrder;
    std::uint32_t onTop;
};

class SortingOrder : public testing::TestWithParam<Overlap> {};

TEST_P(SortingOrder, DecidesWhichSpriteIsOnTopThenCreationOrder) {
    const Overlap& o = GetParam();
    test::OffscreenScene scene;
    scene.sprite("first", {0, 0, 0}, {2, 2}, "", {1, 0, 0, 1}).sortingOrder = o.firstOrder;
    scene.sprite("second", {0, 0, 0}, {2, 2}, "", {0, 0, 1, 1}).sortingOrder = o.secondOrder;
    scene.paint();
    EXPECT_EQ(scene.at(80, 45), o.onTop);
}

// Equal orders let the later sprite win, as with 0, 0 and 5, 5. Otherwise the larger number wins
// regardless of sign, so -1 covers -2.
INSTANTIATE_TEST_SUITE_P(Cases, SortingOrder,
                         testing::Values(Overlap{0, 0, kBlue}, Overlap{1, 0, kRed},
                                         Overlap{0, 1, kBlue}, Overlap{-1, -2, kRed},
                                         Overlap{5, 5, kBlue}));

TEST(Sprites, SortingOrderBeatsHierarchyAndCreationOrder) {
    test::OffscreenScene scene;
    auto& parent = scene.sprite("parent", {0, 0, 0}, {2, 2}, "", {1, 0, 0, 1});
    parent.sortingOrder = 3;
    // The child is both created later and lower in the hierarchy, so either rule would put blue on
    // top. The red parent can win only through its order of 3.
    scene.sprite("child", {0, 0, 0}, {2, 2}, "", {0, 0, 1, 1}, &parent.gameObject());
    scene.paint();
    EXPECT_EQ(scene.at(80, 45), kRed);
}

TEST(Sprites, PngImagesAndRegionsOfThem) {
    test::OffscreenScene scene;
    // pair.png: 4 x 2 pixels, the left half yellow, the right half cyan.
    auto& whole = scene.sprite("whole", {-4, 0, 0}, {4, 2}, "pair.png");
    auto& right = scene.sprite("right", {4, 0, 0}, {2, 2}, "pair.png");
    // Regions are given in image pixels. Starting at column 2 of 4 takes in just the cyan half,
    // which then fills the whole sprite, so both points sampled on it are cyan.
    right.regionOrigin = {2, 0};
    right.regionSize = {2, 2};
    scene.paint();
    // The sprite is 36 px wide with its centre at x = 44, so 9 px to either side falls in the
    // middle of one colour.
    EXPECT_EQ(scene.at(80 - 36 - 9, 45), 0xffff00ffu);
    EXPECT_EQ(scene.at(80 - 36 + 9, 45), 0x00ffffffu);
    EXPECT_EQ(scene.at(80 + 36 - 5, 45), 0x00ffffffu);
    EXPECT_EQ(scene.at(80 + 36 + 5, 45), 0x00ffffffu);
    (void)whole;
}

TEST(Cameras, ClipPlanesBackgroundAndLetterbox) {
    // A 16:9 picture 90 px high is 160 px wide, which leaves (200 - 160) / 2 = 20 px at each side
    // and moves the centre to x = 100.
    test::OffscreenScene scene(200, 90);  // wider than 16:9: bars of 20 px at each side
    scene.camera.background = {0, 1, 0, 1};
    scene.sprite("near", {-4, 0, 0}, {2, 2}, "", {1, 0, 0, 1});
    scene.sprite("far", {4, 0, 150}, {2, 2}, "", {0, 0, 1, 1});  // past farClip 100
    scene.paint();
    EXPECT_EQ(scene.at(5, 45), kBlackPixel);
    EXPECT_EQ(scene.at(195, 45), kBlackPixel);
    // This point is 5 px inside the left bar's edge and shows the camera's background, whereas the
    // bars stay black.
    EXPECT_EQ(scene.at(25, 5), kGreen);
    EXPECT_EQ(scene.at(100 - 36, 45), kRed);
    EXPECT_EQ(scene.at(100 + 36, 45), kGreen);

    // Raising the far plane beyond the sprite's depth of 150 is enough to bring it back on the
    // next paint.
    scene.camera.farClip = 200;
    scene.paint();
    EXPECT_EQ(scene.at(100 + 36, 45), kBlue);
}

TEST(Cameras, MainCameraPrefersTheTaggedOne) {
    engine::World world;
    // A world without cameras yields null, so callers have to check the result.
    EXPECT_EQ(engine::Camera::main(world), nullptr);
    auto& first = world.create("a").addComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(world), &first);
    engine::GameObject& tagged = world.create("b");
    tagged.setTag("MainCamera");
    auto& main = tagged.addComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(world), &main);
    // The tag counts only while its object is active; afterwards the untagged camera is the answer
    // again.
    tagged.setActive(false);
    EXPECT_EQ(engine::Camera::main(world), &first);
}

namespace {

// Draws a white horizontal segment through the origin after its camera has drawn.
class Crossbar : public engine::Behaviour<Crossbar> {
  public:
    static constexpr const char* kClassName = "Crossbar";
    int calls = 0;
    // Runs once for each paint of the camera it sits on. Vertices are taken in pairs, so the first
    // two make one segment of 16 units, which spans 144 px around the centre.
    void onPostRender() override {
        ++calls;
        engine::LineDrawing::begin();
        engine::LineDrawing::color(engine::kWhite);
        engine::LineDrawing::vertex({-8, 0, 0});
        engine::LineDrawing::vertex({8, 0, 0});
        engine::LineDrawing::vertex({0, 4, 0});  // an odd vertex is dropped at end()
        engine::LineDrawing::end();
    }
};

}  // namespace

TEST(Lines, ComponentsOnTheCameraDrawAfterIt) {
    test::OffscreenScene scene;
    scene.sprite("block", {0, 0, 0}, {2, 2}, "", {1, 0, 0, 1});
    auto& bar = scene.camera.gameObject().addComponent<Crossbar>();
    scene.paint();
    EXPECT_EQ(bar.calls, 1);
    EXPECT_EQ(scene.at(80, 45), 0xffffffffu);  // over the sprite
    // This is 6 units left of the centre, beyond the block but still on the segment, which ends at
    // 8 units.
    EXPECT_EQ(scene.at(80 - 54, 45), 0xffffffffu);
    EXPECT_EQ(scene.at(80, 45 - 18), kGrey);

    EXPECT_FALSE(engine::LineDrawing::available());  // outside onPostRender
    // Called by hand, the hook must tolerate having no drawing in progress.
    bar.onPostRender();                              // draws nothing, harms nothing
}

TEST(Renderer, DrawsEveryFrameOfTheWorld) {
    engine::World world;
    auto backend = engine::SdlRenderBackend::offscreen(160, 90);
    // Taken before the backend is handed to the renderer, because the test still needs it to read
    // pixels.
    engine::SdlRenderBackend* target = backend.get();
    world.emplace<engine::Renderer>(world, std::move(backend));
    world.create("camera").addComponent<engine::Camera>();
    auto& box = world.create("box");
    auto& sprite = box.addComponent<engine::SpriteRenderer>();
    sprite.color = {1, 0, 0, 1};
    world.step();
    EXPECT_EQ(target->pixel(80, 45), kRed);
    box.transform().setPosition({3, 0, 0});
    world.step();
    // The box now stands 3 units, or 27 px, to the right, so the old place must have been cleared
    // and not just drawn over.
    EXPECT_EQ(target->pixel(80, 45), kBlackPixel);
    EXPECT_EQ(target->pixel(80 + 27, 45), kRed);
}

TEST(Renderer, DrawsOnlyChangedFramesWhenAsked) {
    engine::World world;
    auto backend = engine::SdlRenderBackend::offscreen(160, 90);
    engine::SdlRenderBackend* target = backend.get();
    auto& renderer = world.emplace<engine::Renderer>(world, std::move(backend));
    world.create("camera").addComponent<engine::Camera>();
    auto& sprite = world.create("box").addComponent<engine::SpriteRenderer>();
    sprite.color = {1, 0, 0, 1};
    renderer.setDrawOnlyChanges(true);
    // The first frame has nothing to be compared with and is drawn. The second has the same
    // content and is skipped.
    world.step();
    EXPECT_TRUE(renderer.lastFrameDrawn());
    world.step();
    EXPECT_FALSE(renderer.lastFrameDrawn());  // the same picture

    sprite.color = {0, 0, 1, 1};
    world.step();
    EXPECT_TRUE(renderer.lastFrameDrawn());
    EXPECT_EQ(target->pixel(80, 45), kBlue);

    // With the option off, a frame is drawn even though nothing has changed since the blue one.
    renderer.setDrawOnlyChanges(false);
    world.step();
    EXPECT_TRUE(renderer.lastFrameDrawn());
}
