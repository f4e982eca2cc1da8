/*
 * Exercises image loading and screenshots from files on disk to sizes, pixels and messages. The
 * cache tests ask for an image by path and size, then compare the returned handles and the entry
 * count to tell a reused raster from a new one. The placeholder test paints a scene and reads one
 * pixel back, while the screenshot tests load the written file again or search the returned
 * message. The log is reached through a global accessor, so the test that counts its lines clears
 * it first.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "LogLines.h"
#include "OffscreenScene.h"
#include "engine/core/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/ImageCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

using engine::ImageCache;
using engine::PixelSize;
using engine::Vec2;

using test::logLinesMentioning;

TEST(ImageCache, RasterisesAnSvgOncePerSize) {
    ImageCache cache("tests/render/data");
    ASSERT_EQ(cache.naturalSize("halves.svg"), Vec2(40, 20));
    auto small = cache.get("halves.svg", {40, 20});
    auto large = cache.get("halves.svg", {120, 60});
    ASSERT_TRUE(small && large);
    EXPECT_EQ(small->width(), 40);
    EXPECT_EQ(small->height(), 20);
    EXPECT_EQ(large->width(), 120);
    EXPECT_EQ(large->height(), 60);
    EXPECT_EQ(cache.entryCount(), 2u);

    EXPECT_EQ(cache.get("halves.svg", {120, 60}), large);  // the same raster again
    EXPECT_EQ(cache.entryCount(), 2u);
}

TEST(ImageCache, PngKeepsItsOwnSize) {
    ImageCache cache("tests/render/data");
    auto a = cache.get("pair.png", {64, 64});
    // The requested size does not become part of a PNG's identity: 64 x 64 and 8 x 8 both give the
    // 4 x 2 original and share one entry.
    auto b = cache.get("pair.png", {8, 8});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width(), 4);
    EXPECT_EQ(a->height(), 2);
    EXPECT_EQ(a, b);
    EXPECT_EQ(cache.entryCount(), 1u);
}

TEST(ImageCache, MissingAndBrokenImagesAreReportedOnceByPath) {
    engine::log().clear();
    ImageCache cache("tests/render/data");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache.get("no/such/image.svg", {10, 10}), nullptr);
        EXPECT_EQ(cache.get("broken.svg", {10, 10}), nullptr);
    }
    // A failed size query must not add a second log line either, since the counts below cover it
    // too.
    EXPECT_FALSE(cache.naturalSize("broken.svg"));
    EXPECT_EQ(logLinesMentioning("no/such/image.svg"), 1u);
    EXPECT_EQ(logLinesMentioning("broken.svg"), 1u);
    EXPECT_EQ(cache.entryCount(), 0u);
}

TEST(ImageCache, UnusedSizesAreDroppedAfterAWhile) {
    ImageCache cache("tests/render/data");
    cache.get("halves.svg", {40, 20});
    for (int frame = 0; frame < 400; ++frame) {
        // Asking again before each endFrame keeps the square fresh, while the halves raster goes
        // 400 frames without a request and has to be gone by the end.
        cache.get("square.svg", {16, 16});
        cache.endFrame();
    }
    EXPECT_EQ(cache.entryCount(), 1u);  // the square, still in use
}

TEST(DrawContext, RasterSizesStayWithinAnEighthAboveTheShownSize) {
    for (float shown = 1; shown < 3000; shown += 0.7f) {
        const PixelSize size = engine::DrawContext::rasterSize({shown, shown});
        ASSERT_GE(static_cast<float>(size.w), shown - 1e-3f) << shown;
        // For a shown size of 100 the raster may be 100 to 112 pixels wide, as 100 * 1.125 =
        // 112.5. It is never smaller than shown, beyond a rounding tolerance.
        ASSERT_LE(static_cast<float>(size.w), std::ceil(shown) * 1.125f) << shown;
    }
    // A continuous zoom reuses a handful of rasters per doubling.
    std::set<int> widths;
    // These are 400 different shown sizes, which may produce at most 9 different widths.
    for (float shown = 100; shown < 200; shown += 0.25f) {
        widths.insert(engine::DrawContext::rasterSize({shown, shown}).w);
    }
    EXPECT_LE(widths.size(), 9u);
}

TEST(Placeholder, AMissingImageDrawsAVisibleChecker) {
    test::OffscreenScene scene;
    scene.sprite("ghost", {0, 0, 0}, {4, 4}, "missing.svg");
    scene.paint();
    // A pixel packs red, green, blue and alpha from the top byte down, so 0xff00ffff would split
    // into red 0xff, green 0 and blue 0xff.
    const std::uint32_t centre = scene.at(80, 45);
    // Magenta and dark purple, blended where the cells meet: red equals blue, no green.
    const std::uint32_t red = centre >> 24, green = (centre >> 16) & 0xff,
                        blue = (centre >> 8) & 0xff;
    EXPECT_EQ(red, blue) << std::hex << centre;
    EXPECT_EQ(green, 0u) << std::hex << centre;
    EXPECT_GE(red, 0x28u) << std::hex << centre;
}

TEST(Screenshot, SavesTheCurrentFrameAsAPng) {
    engine::World world;
    auto& camera = world.create("camera").addComponent<engine::Camera>();
    camera.background = {0, 0, 1, 1};
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "turnabout_render_test_shot.png";
    // A file left by an earlier run would let the load below succeed even if nothing was saved.
    std::filesystem::remove(file);
    ASSERT_EQ(engine::saveScreenshot(world, file, 64, 36), "");
    SDL_Surface* saved = IMG_Load(file.string().c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 64);
    EXPECT_EQ(saved->h, 36);
    SDL_FreeSurface(saved);
    std::filesystem::remove(file);
}

TEST(Screenshot, NamesAPathThatCannotBeWritten) {
    engine::World world;
    const std::string message = engine::saveScreenshot(world, "/no/such/folder/shot.png", 64, 36);
    EXPECT_NE(message.find("/no/such/folder/shot.png"), std::string::npos) << message;
    EXPECT_NE(message.find("does not exist"), std::string::npos) << message;

    // The path is a plain relative one here, so the complaint has to come from the zero width.
    const std::string empty = engine::saveScreenshot(world, "shot.png", 0, 36);
    EXPECT_NE(empty.find("no pixels"), std::string::npos) << empty;
}
