/*
 * Drives the on-screen buttons with simulated touches and checks what reaches the hero and the
 * door. Controls builds the canvas, the buttons and the receivers, and runs one frame so that the
 * buttons start. A test then queues a press or release on the input and steps the world, after
 * which the direction is read from HeroPlayer::tx and the commands from the probes' counters. The
 * held directions are static and outlive a world, so a test depends on the buttons clearing them
 * at the start.
 */
#include "objects/MoveButtons.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "play/HeroPlayer.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// Counts the hero's and the doors' commands.
class CommandProbe : public engine::Behaviour<CommandProbe> {
  public:
    static constexpr const char* kClassName = "CommandProbe";
    int jumps = 0, opens = 0;
    void jump() { ++jumps; }
    void openDoor() { ++opens; }
    static void describe(engine::ClassTable<CommandProbe>& t) {
        t.message("jump", &CommandProbe::jump);
        t.message("openDoor", &CommandProbe::openDoor);
    }
};

// The four buttons on a 1280 x 720 canvas filling the screen, 200 pixels square; the hero and
// the level content as probes. Screen pixel (x, y) is canvas point (x, 720 - y).
struct Controls {
    // The body runs after all members are initialised, so it can already use the world and the
    // button positions declared further down.
    Controls() {
        GameObject& canvas = world.create("Canvas");
        canvas.addComponent<engine::Canvas>();
        for (auto [name, at] : {std::pair{"btnLeft", left}, std::pair{"btnRight", right},
                                std::pair{"btnJump", jump}, std::pair{"btnOpen", open}}) {
            GameObject& button = world.create(name, &canvas);
            // Moves the origin from the screen's top left to the canvas centre and turns y
            // upwards. The left button at (200, 600) lands at (-440, -240).
            button.transform().setLocalPosition({at.x - 640, 360 - at.y, 0});
            button.addComponent<engine::UIRect>().size = {200, 200};
            button.addComponent<engine::Image>();
            button.addComponent<MoveButtons>();
        }
        GameObject& doors = world.create("_other");
        // The door sits two levels below "_other", so a count on its probe shows that the command
        // travels down through the rooms.
        world.create("door", &world.create("room", &doors)).addComponent<CommandProbe>();
        world.step();  // the buttons start
    }

    engine::World world;
    // These references come from the world, so the world has to be declared before them.
    engine::Input& input = world.emplace<engine::Input>();
    engine::UISystem& ui = world.emplace<engine::UISystem>(world);
    GameObject& playerObject = world.create("Player");
    CommandProbe& hero = playerObject.addComponent<CommandProbe>();
    CommandProbe& heroChild = world.create("player", &playerObject).addComponent<CommandProbe>();

    // Screen positions of the buttons' centres.
    const Vec2 left{200, 600}, right{500, 600}, jump{1000, 600}, open{1000, 300};
    const Vec2 nowhere{640, 100};

    CommandProbe& door() const { return *world.find("door")->getComponent<CommandProbe>(); }

    // Frames with HeroPlayer::tx spoiled first, so that each shows what the buttons wrote.
    float txAfterFrame() {
        // No test expects 7, so a frame in which the buttons write nothing shows up as a failure.
        HeroPlayer::tx = 7;
        world.step();
        return HeroPlayer::tx;
    }
};

}  // namespace

TEST(MoveButtons, StartingClearsTheHeldDirections) {
    // Stands for directions left held by an earlier world; both must be set before the buttons
    // start.
    MoveButtons::isMoveL = true;
    MoveButtons::isMoveR = true;
    Controls controls;
    EXPECT_FALSE(MoveButtons::isMoveL);
    EXPECT_FALSE(MoveButtons::isMoveR);
}

TEST(MoveButtons, WithNoDirectionHeldEveryFrameWritesZero) {
    Controls controls;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(controls.txAfterFrame(), 0) << frame;
    }
}

TEST(MoveButtons, DirectionsLastFromPressToReleaseAndRightWins) {
    Controls controls;
    engine::Input& input = controls.input;
    // One row is one frame: `act` changes the input, then the frame runs and `tx` is what it must
    // leave. The rows build on each other, so their order matters.
    struct Frame {
        const char* what;
        std::function<void()> act;
        float tx;
    };
    const Frame frames[] = {
        {"left pressed", [&] { input.touchBegan(1, controls.left); }, -1},
        {"left held", [] {}, -1},
        {"right pressed too", [&] { input.touchBegan(2, controls.right); }, 1},
        {"both held", [] {}, 1},
        {"right released", [&] { input.touchEnded(2, controls.right); }, -1},
        {"left held alone", [] {}, -1},
        {"left lifted off the button", [&] { input.touchEnded(1, controls.nowhere); }, 0},
        {"nothing held", [] {}, 0},
    };
    // With both held the result is 1, and lifting the right finger gives -1 again, because the
    // left touch is still down. Lifting that one away from its button must also end the direction.
    for (const Frame& frame : frames) {
        frame.act();
        EXPECT_EQ(controls.txAfterFrame(), frame.tx) << frame.what;
    }
}

TEST(MoveButtons, JumpFiresOncePerPressAndLeavesTheDirection) {
    Controls controls;
    engine::Input& input = controls.input;
    input.touchBegan(1, controls.right);
    controls.world.step();
    input.touchBegan(2, controls.jump);
    // The finger stays on the jump button for these five frames, yet one jump is counted, while
    // the other finger keeps the hero going right.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(controls.txAfterFrame(), 1);
    }
    EXPECT_EQ(controls.hero.jumps, 1);
    EXPECT_EQ(controls.heroChild.jumps, 0);  // sent to the hero itself, not its children
    input.touchEnded(2, controls.jump);
    controls.world.step();
    EXPECT_EQ(controls.hero.jumps, 1);
    input.touchBegan(3, controls.jump);
    controls.world.step();
    EXPECT_EQ(controls.hero.jumps, 2);
    EXPECT_EQ(controls.door().opens, 0);
}

TEST(MoveButtons, OpenFiresOnTheReleaseWhereverTheFingerIsLifted) {
    Controls controls;
    controls.input.pointerPressed(controls.open);
    // Three frames with the button held must not open anything.
    controls.world.step(3);
    EXPECT_EQ(controls.door().opens, 0);
    controls.input.pointerReleased(controls.nowhere);
    controls.world.step();
    EXPECT_EQ(controls.door().opens, 1);
    EXPECT_EQ(controls.hero.jumps, 0);
    EXPECT_EQ(controls.txAfterFrame(), 0);
}

TEST(MoveButtons, APressOrReleaseOnAnotherElementDoesNothing) {
    Controls controls;
    // It has the same components as the working buttons and differs in its name, which none of the
    // four commands answers to.
    GameObject& other = controls.world.create("btnPause", controls.world.find("Canvas"));
    other.addComponent<engine::UIRect>().size = {200, 200};
    other.addComponent<engine::Image>();
    other.addComponent<MoveButtons>();
    controls.world.step();
    // With no position set, the new element lies at the canvas centre, which is screen point (640,
    // 360).
    controls.input.pointerPressed({640, 360});
    EXPECT_EQ(controls.txAfterFrame(), 0);
    controls.input.pointerReleased({640, 360});
    controls.world.step();
    EXPECT_EQ(controls.door().opens, 0);
    EXPECT_EQ(controls.hero.jumps, 0);
}
