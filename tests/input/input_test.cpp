/*
 * Tests how Input turns raw events into a state per frame for keys, touches, the pointer and
 * gamepad buttons. Events are reported between frames, and beginFrame() makes them visible, so
 * each test reports, begins a frame and then reads. Presses, releases and pointer events last for
 * one frame, while held keys and buttons, touches and the pointer's position carry over. Touches
 * also feed the pointer events, with ids of their own beside the mouse's.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

using engine::GamepadButton;
using engine::Input;
using engine::Key;
using engine::PointerEvent;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// Puts the three answers about a key together, so that one comparison checks them all and catches
// a flag that is set when it should not be.
struct KeyState {
    bool held, pressed, released;
    bool operator==(const KeyState&) const = default;
};

KeyState stateOf(const Input& input, Key key) {
    return {input.held(key), input.pressed(key), input.released(key)};
}

}  // namespace

TEST(InputKeys, PressedAndReleasedLastOneFrameWhileHeldLastsUntilTheKeyGoesUp) {
    Input input;
    input.keyDown(Key::Space);
    input.beginFrame();
    EXPECT_EQ(stateOf(input, Key::Space), (KeyState{true, true, false}));
    input.beginFrame();
    EXPECT_EQ(stateOf(input, Key::Space), (KeyState{true, false, false}));
    input.keyUp(Key::Space);
    input.beginFrame();
    EXPECT_EQ(stateOf(input, Key::Space), (KeyState{false, false, true}));
    input.beginFrame();
    EXPECT_EQ(stateOf(input, Key::Space), (KeyState{false, false, false}));
    EXPECT_EQ(stateOf(input, Key::J), (KeyState{false, false, false}));
}

TEST(InputKeys, EdgesWithinOneFrameAreAllSeen) {
    // A case starts with the key up or held, applies its edges between two frames, and compares
    // what the next frame shows.
    struct Case {
        const char* what;
        bool heldBefore;
        std::vector<bool> edges;  // true: down, false: up
        KeyState after;
    };
    // Held follows the last edge, while pressed and released tell whether such a change happened
    // at all since the frame before. Down and then up therefore gives held false with both others
    // true. An edge that changes nothing, like a second down, sets neither.
    const std::vector<Case> cases = {
        {"down and up between two frames", false, {true, false}, {false, true, true}},
        {"up and down again while held", true, {false, true}, {true, true, true}},
        {"a repeated down is no new press", true, {true}, {true, false, false}},
        {"an up for a key not held is no release", false, {false}, {false, false, false}},
    };
    for (const Case& c : cases) {
        Input input;
        if (c.heldBefore) {
            input.keyDown(Key::D);
            // This frame uses up the first press. Without it, that press would fall into the frame
            // under test and the repeated down would look like a new one.
            input.beginFrame();
        }
        for (bool down : c.edges) {
            down ? input.keyDown(Key::D) : input.keyUp(Key::D);
        }
        input.beginFrame();
        EXPECT_EQ(stateOf(input, Key::D), c.after) << c.what;
    }
}

TEST(InputKeys, KeysAreIndependent) {
    Input input;
    input.keyDown(Key::A);
    input.keyDown(Key::D);
    input.beginFrame();
    input.keyUp(Key::A);
    input.beginFrame();
    EXPECT_EQ(stateOf(input, Key::A), (KeyState{false, false, true}));
    EXPECT_EQ(stateOf(input, Key::D), (KeyState{true, false, false}));
}

TEST(InputTouches, PhasesFollowTheFingerOverFrames) {
    Input input;
    input.touchBegan(3, Vec2(10, 20));
    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].id, 3);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[0].position, Vec2(10, 20));

    input.beginFrame();
    // With no event for the finger since the last frame, the touch stays in the list and becomes
    // stationary.
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);

    input.touchMoved(3, Vec2(15, 20));
    input.touchMoved(3, Vec2(40, 25));
    input.beginFrame();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches()[0].position, Vec2(40, 25));  // the last move of the frame

    input.touchEnded(3, Vec2(41, 25));
    input.beginFrame();
    // An ended touch is listed for one more frame, so that game code can see the end; the frame
    // after that drops it.
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[0].position, Vec2(41, 25));

    input.beginFrame();
    EXPECT_TRUE(input.touches().empty());
}

TEST(InputTouches, AFingerDownAndUpBetweenTwoFramesBeginsInOneAndEndsInTheNext) {
    Input input;
    input.touchBegan(0, Vec2(5, 5));
    input.touchMoved(0, Vec2(6, 5));
    input.touchEnded(0, Vec2(7, 5));
    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    // The move is folded into the beginning, so the touch starts at (6, 5) and not at (5, 5). The
    // end keeps its own position for the next frame.
    EXPECT_EQ(input.touches()[0].position, Vec2(6, 5));

    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[0].position, Vec2(7, 5));

    input.beginFrame();
    EXPECT_TRUE(input.touches().empty());
}

TEST(InputTouches, FingersKeepTheirOrderAndACancelledOneEndsWhereItWas) {
    Input input;
    // The finger with the higher id comes first here, which tells order by age apart from order by
    // id.
    input.touchBegan(1, Vec2(100, 0));
    input.beginFrame();
    input.touchBegan(0, Vec2(200, 0));
    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(input.touches()[0].id, 1);  // the oldest first
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Began);

    input.touchCancelled(1);
    input.beginFrame();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Cancelled);
    // A cancellation brings no position, so the last known one is reported.
    EXPECT_EQ(input.touches()[0].position, Vec2(100, 0));
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Stationary);

    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 1u);
    // Finger 0 has moved up to index 0 after the other one went. Code that follows a finger over
    // frames must go by its id and not by its index.
    EXPECT_EQ(input.touches()[0].id, 0);
}

TEST(InputPointer, PressesAndReleasesArriveInOrderForOneFrame) {
    Input input;
    input.pointerMoved(Vec2(1, 1));
    input.pointerPressed(Vec2(2, 2));
    input.touchBegan(4, Vec2(50, 60));
    input.pointerReleased(Vec2(3, 3));
    input.beginFrame();

    const std::vector<PointerEvent>& events = input.pointerEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(events[1].kind, PointerEvent::Kind::Press);
    // The mouse is pointer 0, which is why fingers are shifted up by one: finger 0 would otherwise
    // share its id.
    EXPECT_EQ(events[1].pointerId, 0);
    EXPECT_EQ(events[2].kind, PointerEvent::Kind::Press);
    EXPECT_EQ(events[2].pointerId, 5);  // a finger is its id + 1
    EXPECT_EQ(events[2].position, Vec2(50, 60));
    EXPECT_EQ(events[3].kind, PointerEvent::Kind::Release);
    // The release at (3, 3) moves the pointer too, without a move event of its own.
    EXPECT_EQ(input.pointerPosition(), Vec2(3, 3));

    input.beginFrame();
    EXPECT_TRUE(input.pointerEvents().empty());
    EXPECT_EQ(input.pointerPosition(), Vec2(3, 3));  // the pointer stays where it was
}

TEST(InputPointer, EndingAndCancellingATouchReleasesItsPointer) {
    Input input;
    input.touchBegan(0, Vec2(1, 2));
    input.touchBegan(1, Vec2(3, 4));
    input.beginFrame();
    input.touchEnded(0, Vec2(5, 6));
    input.touchCancelled(1);
    input.beginFrame();
    const std::vector<PointerEvent>& events = input.pointerEvents();
    // The two presses belonged to the frame before and are gone; what is left is one release for
    // each finger.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, PointerEvent::Kind::Release);
    EXPECT_EQ(events[0].pointerId, 1);
    EXPECT_EQ(events[0].position, Vec2(5, 6));
    EXPECT_EQ(events[1].kind, PointerEvent::Kind::Release);
    EXPECT_EQ(events[1].pointerId, 2);
    // The cancelled finger is let go where it was last seen, so a button pressed by it does not
    // stay down.
    EXPECT_EQ(events[1].position, Vec2(3, 4));
}

TEST(InputGamepad, ButtonsAreHeldUntilUpAndPressedForOneFrame) {
    Input input;
    input.gamepadDown(GamepadButton::A);
    input.beginFrame();
    EXPECT_TRUE(input.gamepadHeld(GamepadButton::A));
    EXPECT_TRUE(input.gamepadPressed(GamepadButton::A));
    EXPECT_FALSE(input.gamepadHeld(GamepadButton::B));
    input.beginFrame();
    EXPECT_TRUE(input.gamepadHeld(GamepadButton::A));
    // Held carries on in the second frame, while pressed is over although the button has not gone
    // up.
    EXPECT_FALSE(input.gamepadPressed(GamepadButton::A));
    input.gamepadUp(GamepadButton::A);
    input.beginFrame();
    EXPECT_FALSE(input.gamepadHeld(GamepadButton::A));
}
