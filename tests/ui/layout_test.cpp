/*
 * Checks how UIRect turns anchors, size and local position into a rectangle, and how GridLayout
 * places children inside one. Local positions count upwards from the anchor, while the frames and
 * hit tests of the UI system use screen coordinates that count downwards. Expected values
 * therefore change sign and origin between the two.
 */
#include <gtest/gtest.h>

#include "UIScene.h"
#include "engine/ui/GridLayout.h"

using engine::GameObject;
using engine::UIRect;
using engine::Vec2;
using engine::Vec3;

// A side is the parent's side times the anchor span, plus `size`. Equal anchors leave just `size`;
// a full span with -100 gives 1280 - 100 = 1180; a span of 0.5 in the 400-wide panel gives 200.
TEST(UIRect, SizesFollowAnchorsAndTheParentsRectangle) {
    test::UIScene scene;
    GameObject& panel = scene.element("panel", {400, 300});
    EXPECT_EQ(panel.getComponent<UIRect>()->width(), 400);
    EXPECT_EQ(panel.getComponent<UIRect>()->height(), 300);

    GameObject& bg = scene.element("bg", {-100, 0});
    auto* stretch = bg.getComponent<UIRect>();
    stretch->anchorMin = {0, 0};
    stretch->anchorMax = {1, 1};
    EXPECT_EQ(stretch->width(), 1180);  // the canvas's 1280 less 100
    EXPECT_EQ(stretch->height(), 720);

    GameObject& half = scene.element("half", {0, 0}, {0, 0}, &panel);
    auto* inner = half.getComponent<UIRect>();
    inner->anchorMin = {0, 0};
    inner->anchorMax = {0.5f, 1};
    EXPECT_EQ(inner->width(), 200);
    EXPECT_EQ(inner->height(), 300);
}

TEST(UIRect, LocalPositionIsTheOffsetFromTheAnchorInReferencePixels) {
    test::UIScene scene;
    GameObject& title = scene.element("levelCompleteTitle", {300, 80});
    auto* rect = title.getComponent<UIRect>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};  // tied to the top centre
    // The anchor is at reference height 720, so 250 above it is 970, and on screen 720 - 970 =
    // -250. In the same way -100 ends up at 100.
    title.transform().setLocalPosition({0, 250, 0});
    // The pivot (its centre) is 250 above the top edge: off screen.
    auto frame = scene.ui.frameOf(title);
    ASSERT_TRUE(frame);
    EXPECT_NEAR(frame->quad().center.x, 640, 1e-3);
    EXPECT_NEAR(frame->quad().center.y, -250, 1e-3);
    title.transform().setLocalPosition({0, -100, 0});
    EXPECT_NEAR(scene.ui.frameOf(title)->quad().center.y, 100, 1e-3);
    // An object outside the canvas and without a UIRect has no frame, so callers must test the
    // result before using it.
    EXPECT_FALSE(scene.ui.frameOf(scene.world.create("outside")));
}

TEST(GridLayout, PlacesActiveChildrenRowByRow) {
    test::UIScene scene;
    GameObject& page = scene.element("page", {320, 200});
    // The page lets the pointer through, so a hit inside it can come only from a cell.
    page.getComponent<engine::Image>()->raycastTarget = false;
    auto& grid = page.addComponent<engine::GridLayout>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    grid.columns = 3;
    grid.childAlignment = {0, 1};  // from the top left
    std::vector<GameObject*> cells;
    for (int i = 0; i < 6; ++i) {
        // The odd size and the far position must both be overwritten by the grid.
        cells.push_back(&scene.element("level" + std::to_string(i + 1), {1, 1}, {999, 999}, &page));
    }
    cells[2]->setActive(false);  // skipped: the ones after it move up a cell
    grid.arrange();

    // Three cells and two gaps fill the 320-wide page, from -160 to 160. The first centre is (-160
    // + 50, 100 - 25) = (-110, 75); the next column is 110 further right and the next row 60
    // lower.
    const std::vector<Vec2> expected = {{-110, 75}, {0, 75}, {110, 75}, {-110, 15}, {0, 15}};
    const std::vector<GameObject*> placed = {cells[0], cells[1], cells[3], cells[4], cells[5]};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(Vec2(placed[i]->transform().localPosition()), expected[i]) << i;
        EXPECT_EQ(placed[i]->getComponent<UIRect>()->width(), 100);
    }
    // The canvas lays the grid out before it hit-tests: the last cell is at (0, 15).
    cells[5]->transform().setLocalPosition({999, 999, 0});
    // The cell was just moved away by hand, so it is found here only if the hit test arranges the
    // grid again.
    EXPECT_EQ(scene.ui.elementAt({640, 360 - 15}), cells[5]);
}

TEST(GridLayout, CentresTheBlockAndFitsColumnsToTheWidth) {
    test::UIScene scene;
    GameObject& page = scene.element("page", {330, 200});
    auto& grid = page.addComponent<engine::GridLayout>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 0};
    // Three columns need 3 x 100 + 2 x 10 = 320, so a width of 319 has room for just two.
    EXPECT_EQ(grid.columnsFor(320), 3);  // three cells and two gaps
    EXPECT_EQ(grid.columnsFor(319), 2);
    GameObject& a = scene.element("a", {1, 1}, {0, 0}, &page);
    GameObject& b = scene.element("b", {1, 1}, {0, 0}, &page);
    grid.arrange();
    // Three columns would fit, but the block is as wide as its two cells and their gap, 210.
    // Centred it starts at -105, which puts the first centre at -55.
    EXPECT_EQ(a.transform().localPosition(), Vec3(-55, 0, 0));
    EXPECT_EQ(b.transform().localPosition(), Vec3(55, 0, 0));
}
