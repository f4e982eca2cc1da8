/*
 * Checks text measurement and what canvas elements look like once painted. The measuring tests
 * need only a world and a Text, while the drawing tests paint a UIScene into an offscreen backend
 * and read single pixels back. A pixel is a 32-bit value with red in the top byte, then green,
 * blue and alpha. The targets are smaller than the 1280 x 720 reference, so expected positions are
 * reference positions scaled down.
 */
#include <gtest/gtest.h>

#include "UIScene.h"
#include "engine/core/Log.h"
#include "engine/render/ImageCache.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Text;
using engine::Vec2;

namespace {

// Each call makes a new object, so labels measured in the same world do not change one another.
Text& label(engine::World& world, const std::string& text, int size = 32) {
    Text& t = world.create("label").addComponent<Text>();
    t.text = text;
    t.fontSize = size;
    return t;
}

}  // namespace

TEST(Text, BoundsGrowWithTheTextTheLinesAndTheSize) {
    engine::World world;
    const Vec2 hello = label(world, "Hello").preferredSize();
    const Vec2 longer = label(world, "Hello, office").preferredSize();
    const Vec2 twoLines = label(world, "Hello\nHello").preferredSize();
    const Vec2 big = label(world, "Hello", 64).preferredSize();
    EXPECT_GT(hello.x, 40);
    EXPECT_GT(hello.y, 20);
    EXPECT_GT(longer.x, hello.x);
    EXPECT_EQ(longer.y, hello.y);
    EXPECT_EQ(twoLines.x, hello.x);
    // The factor 1.8 rather than 2 leaves room for line spacing that differs a little from the
    // height of a single line.
    EXPECT_GT(twoLines.y, 1.8f * hello.y);
    // Doubling the font size need not double the glyph widths exactly, hence the wide tolerance.
    EXPECT_NEAR(big.x / hello.x, 2.0f, 0.15f);
    EXPECT_EQ(label(world, "").preferredSize(), Vec2(0));
    // UTF-8: each accented letter is one glyph, not two.
    EXPECT_LT(label(world, "ééé").preferredSize().x, label(world, "eeeeee").preferredSize().x);
}

TEST(Text, AMissingFontIsReportedAndDrawsNothing) {
    // The log is reached without a world and outlives each one, so earlier entries must go before
    // lines are counted.
    engine::log().clear();
    engine::World world;
    Text& t = label(world, "Hello");
    t.font = "fonts/NoSuchFont.ttf";
    EXPECT_EQ(t.preferredSize(), Vec2(0));
    // The second measurement must again give zero, but without adding a second line to the log.
    EXPECT_EQ(t.preferredSize(), Vec2(0));
    std::size_t lines = 0;
    for (const auto& entry : engine::log().entries()) {
        lines += entry.text.find("fonts/NoSuchFont.ttf") != std::string::npos;
    }
    EXPECT_EQ(lines, 1u);
}

TEST(CanvasDrawing, ElementsDrawInHierarchyOrderScaledToTheView) {
    test::UIScene scene;
    auto backend = engine::SdlRenderBackend::offscreen(320, 180);  // a quarter of 1280 x 720
    engine::ImageCache images;
    GameObject& red = scene.element("red", {400, 400});
    red.getComponent<engine::Image>()->color = {1, 0, 0, 1};
    GameObject& green = scene.element("green", {100, 100}, {0, 0}, &red);  // child: over red
    green.getComponent<engine::Image>()->color = {0, 1, 0, 1};
    GameObject& blue = scene.element("blue", {200, 200}, {200, 0});  // later sibling: over both
    blue.getComponent<engine::Image>()->color = {0, 0, 1, 0.5f};

    // The world has not been stepped, so painting must work from the scene as it stands. Red
    // covers x 110 to 210 of the target, green 147.5 to 172.5 and blue 185 to 235.
    engine::ScenePainter().paint(scene.world, *backend, images, 16.0f / 9.0f);
    EXPECT_EQ(backend->pixel(160, 90), 0x00ff00ffu);
    EXPECT_EQ(backend->pixel(160 - 40, 90), 0xff0000ffu);
    // Half-transparent blue over red.
    const std::uint32_t mixed = backend->pixel(160 + 40, 90);
    // Half of red's 255 remains and half of blue's is added, so both channels end near 127.5. The
    // margin of 2 allows for rounding in the blend.
    EXPECT_NEAR(static_cast<int>(mixed >> 24), 127, 2);
    EXPECT_NEAR(static_cast<int>((mixed >> 8) & 0xff), 128, 2);
    EXPECT_EQ(backend->pixel(160 + 70, 90), 0x000080ffu);  // blue alone, over black
    EXPECT_EQ(backend->pixel(10, 10), 0x000000ffu);

    // With blue's image off, the pixel that was mixed must show plain red again.
    blue.getComponent<engine::Image>()->setEnabled(false);
    engine::ScenePainter().paint(scene.world, *backend, images, 16.0f / 9.0f);
    EXPECT_EQ(backend->pixel(160 + 40, 90), 0xff0000ffu);
}

TEST(CanvasDrawing, TextIsDrawnInsideItsRectangle) {
    test::UIScene scene;
    auto backend = engine::SdlRenderBackend::offscreen(640, 360);
    engine::ImageCache images;
    GameObject& object = scene.world.create("txtScore", &scene.canvasObject);
    auto& rect = object.addComponent<engine::UIRect>();
    rect.size = {600, 100};
    Text& text = object.addComponent<Text>();
    text.text = "Total Score: 1234";
    text.fontSize = 60;
    text.alignment = "left";
    engine::ScenePainter().paint(scene.world, *backend, images, 16.0f / 9.0f);

    // At half scale the rectangle spans x 170..470 and y 155..205 of the target.
    auto litIn = [&](int x0, int x1, int y0, int y1) {
        // Counts pixels whose red byte is above half. This works because the text is drawn bright
        // on black; a text colour with little red would count as unlit.
        int lit = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                lit += (backend->pixel(x, y) >> 24) > 128;
            }
        }
        return lit;
    };
    EXPECT_GT(litIn(170, 320, 155, 205), 100);  // the left part holds glyphs
    // The empty areas end 5 pixels short of the rectangle, which leaves room for soft glyph edges.
    EXPECT_EQ(litIn(0, 165, 0, 360), 0);        // nothing left of the rectangle
    EXPECT_EQ(litIn(0, 640, 0, 150), 0);        // nothing above it
}
