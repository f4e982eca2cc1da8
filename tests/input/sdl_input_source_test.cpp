/*
 * Feeds SDL events to an SdlInputSource and checks what the Input behind it shows after
 * beginFrame(). handle() returns true for an event the source takes and false for one it leaves to
 * others, and the tests check both. Most events are built by hand with the helpers below, so they
 * need no window or device. The controller tests use SDL's virtual joysticks instead, and their
 * events travel through SDL's real queue. Fingers and controllers make the source keep state
 * between events: which small id a finger has, and which controllers are open.
 */
#include "engine/input/SdlInputSource.h"

#include <gtest/gtest.h>

#include <vector>

using engine::GamepadButton;
using engine::Input;
using engine::Key;
using engine::PointerEvent;
using engine::SdlInputSource;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// Keeps the state field in step with the event type, as SDL does. The empty braces clear the event
// first, so fields that are not set hold no leftovers.
SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = scancode;
    return e;
}

// `which` names the mouse; SDL_TOUCH_MOUSEID there marks an event that SDL derived from a finger.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y are fractions of the window from 0 to 1, as SDL reports them, and not pixels. The device
// just has to differ from SDL_MOUSE_TOUCHID, which marks touches derived from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event resized(int width, int height) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = width;
    e.window.data2 = height;
    return e;
}

}  // namespace

TEST(SdlInputSource, EveryGameKeyIsReadByItsPhysicalPosition) {
    // Scancodes stand for the place of a key and not its letter, so W, A, S and D keep their shape
    // on other keyboard layouts. Escape appears twice because the back key of a phone does the
    // same.
    const std::vector<std::pair<SDL_Scancode, Key>> table = {
        {SDL_SCANCODE_W, Key::W},
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_S, Key::S},
        {SDL_SCANCODE_D, Key::D},
        {SDL_SCANCODE_J, Key::J},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},
        {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
        {SDL_SCANCODE_F11, Key::F11},
    };
    for (const auto& [scancode, key] : table) {
        // A new Input and source for each row keep one key's state from reaching the next, which
        // matters for the two rows that share Escape.
        Input input;
        SdlInputSource source(input);
        EXPECT_TRUE(source.handle(keyEvent(SDL_KEYDOWN, scancode)));
        input.beginFrame();
        EXPECT_TRUE(input.pressed(key)) << SDL_GetScancodeName(scancode);
        EXPECT_TRUE(source.handle(keyEvent(SDL_KEYUP, scancode)));
        input.beginFrame();
        EXPECT_TRUE(input.released(key)) << SDL_GetScancodeName(scancode);
    }
}

TEST(SdlInputSource, RepeatsAreNoNewPressAndOtherKeysAreLeftAlone) {
    Input input;
    SdlInputSource source(input);
    source.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    input.beginFrame();
    // The repeat is taken, so it returns true, but it must not count as a press.
    EXPECT_TRUE(source.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1)));
    input.beginFrame();
    EXPECT_TRUE(input.held(Key::Space));
    EXPECT_FALSE(input.pressed(Key::Space));

    // Q has no use in the game, so the event is left to others, like the quit event below.
    EXPECT_FALSE(source.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q)));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(source.handle(quit));
}

TEST(SdlInputSource, TheLeftMouseButtonAndMotionAreThePointer) {
    Input input;
    SdlInputSource source(input);
    EXPECT_TRUE(source.handle(mouseMotion(10, 20)));
    EXPECT_TRUE(source.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 11, 21)));
    EXPECT_FALSE(source.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 12, 22)));
    EXPECT_TRUE(source.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 13, 23)));
    // What SDL makes up from a finger comes as a touch already.
    EXPECT_FALSE(source.handle(
        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 99, 99, SDL_TOUCH_MOUSEID)));
    // Were this motion taken as well, a finger would move the pointer twice: once as a touch and
    // once as a mouse.
    EXPECT_FALSE(source.handle(mouseMotion(99, 99, SDL_TOUCH_MOUSEID)));
    input.beginFrame();

    const std::vector<PointerEvent>& events = input.pointerEvents();
    // Six events went in and three came out: the right button and the two derived from a finger
    // left no trace.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(events[1].kind, PointerEvent::Kind::Press);
    EXPECT_EQ(events[1].position, Vec2(11, 21));
    EXPECT_EQ(events[2].kind, PointerEvent::Kind::Release);
    EXPECT_EQ(events[2].pointerId, 0);
    EXPECT_EQ(input.pointerPosition(), Vec2(13, 23));
}

TEST(SdlInputSource, FingersBecomeTouchesInWindowPixelsWithSmallIds) {
    Input input;
    SdlInputSource source(input);
    // The size has to be known before a finger arrives, because it turns fractions into pixels:
    // 0.5 of 800 and 0.25 of 600 give (400, 150).
    EXPECT_TRUE(source.handle(resized(800, 600)));
    EXPECT_EQ(input.screenSize(), Vec2(800, 600));

    source.handle(finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    source.handle(finger(SDL_FINGERDOWN, 42, 0.0f, 1.0f));
    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 2u);
    // SDL's finger ids can be large, so each finger gets the lowest free number instead: 9001
    // becomes 0 and 42 becomes 1.
    EXPECT_EQ(input.touches()[0].id, 0);
    EXPECT_EQ(input.touches()[0].position, Vec2(400, 150));
    EXPECT_EQ(input.touches()[1].id, 1);
    EXPECT_EQ(input.touches()[1].position, Vec2(0, 600));

    source.handle(finger(SDL_FINGERMOTION, 9001, 0.75f, 0.25f));
    source.handle(finger(SDL_FINGERUP, 42, 0.1f, 1.0f));
    input.beginFrame();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    // The motion is matched to its touch by SDL's id, and 0.75 of 800 gives 600.
    EXPECT_EQ(input.touches()[0].position, Vec2(600, 150));
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Ended);

    // The lifted finger's id is free again for the next one.
    source.handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(input.touches()[1].id, 1);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Began);
}

TEST(SdlInputSource, FingersMadeUpFromTheMouseOrUnknownAreIgnored) {
    Input input;
    SdlInputSource source(input);
    EXPECT_FALSE(source.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
    // Finger 5 has not gone down before, so there is no touch that its motion or lifting could
    // belong to.
    EXPECT_FALSE(source.handle(finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f)));
    EXPECT_FALSE(source.handle(finger(SDL_FINGERUP, 5, 0.5f, 0.5f)));
    input.beginFrame();
    EXPECT_TRUE(input.touches().empty());
    EXPECT_TRUE(input.pointerEvents().empty());
}

TEST(SdlInputSource, StickAxesHaveADeadZoneAndReachOne) {
    EXPECT_EQ(SdlInputSource::stickAxis(0), 0.0f);
    EXPECT_EQ(SdlInputSource::stickAxis(6000), 0.0f);  // about 0.18
    EXPECT_FLOAT_EQ(SdlInputSource::stickAxis(32767), 1.0f);
    EXPECT_FLOAT_EQ(SdlInputSource::stickAxis(-32768), -1.0f);
    // The first 0.2 of the way is dead, and the rest is stretched to reach from 0 to 1: 0.6 gives
    // (0.6 - 0.2) / 0.8 = 0.5. The value thus grows from 0 at the edge instead of jumping: -7000
    // is about 0.214 of the way and gives roughly -0.017.
    EXPECT_NEAR(SdlInputSource::stickAxis(19660), 0.5f, 1e-3f);  // 0.6 of the way
    EXPECT_GT(SdlInputSource::stickAxis(-7000), -0.02f);         // just past the edge
}

// A controller made by SDL itself (a virtual joystick), plugged in and out while the source
// listens.
class SdlInputSourceController : public testing::Test {
  protected:
    void SetUp() override {
        // A failed assertion in SetUp() keeps the test body from running without the subsystem.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

    // Hands every pending SDL event to the source.
    void pump(SdlInputSource& source) {
        // Setting a virtual button or axis just stores the value. The update turns it into events,
        // which the loop then takes from the queue.
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            source.handle(event);
        }
    }

    // Returns the device index of the new virtual controller, or a negative number if SDL could
    // not make one. The source learns of it with the next pump().
    int plugIn() {
        const int device =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        return device;
    }
};

TEST_F(SdlInputSourceController, ButtonsAndStickWorkAndPullingOutReleasesThem) {
    Input input;
    SdlInputSource source(input);
    pump(source);  // controllers plugged into this machine, if any
    // Real controllers may be attached, so the counts below are compared with this number and not
    // with zero.
    const std::size_t before = source.openControllerCount();
    const int device = plugIn();
    ASSERT_GE(device, 0) << SDL_GetError();
    // The test needs a handle of its own to set buttons and axes; the source opens the controller
    // for itself when it is told of it.
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    pump(source);
    ASSERT_EQ(source.openControllerCount(), before + 1);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    pump(source);
    input.beginFrame();
    EXPECT_TRUE(input.gamepadPressed(GamepadButton::A));
    EXPECT_FALSE(input.gamepadHeld(GamepadButton::B));
    EXPECT_FLOAT_EQ(input.gamepadStick().x, 1.0f);
    // SDL counts the vertical axis downwards, so -32768 is fully up, and the source turns the sign
    // round to make up positive.
    EXPECT_FLOAT_EQ(input.gamepadStick().y, 1.0f);  // pushed away: up

    SDL_JoystickClose(joystick);
    // Button A and the stick are still pushed at this point, so it is the unplugging that must
    // reset them. Otherwise the player would keep running with no controller left.
    SDL_JoystickDetachVirtual(device);
    pump(source);
    input.beginFrame();
    EXPECT_EQ(source.openControllerCount(), before);
    EXPECT_FALSE(input.gamepadHeld(GamepadButton::A));
    EXPECT_EQ(input.gamepadStick(), Vec2(0));
}

TEST_F(SdlInputSourceController, AButtonHeldOnTwoControllersIsHeldUntilBothLetGo) {
    Input input;
    SdlInputSource source(input);
    pump(source);  // controllers plugged into this machine, if any
    const std::size_t before = source.openControllerCount();
    const int first = plugIn();
    const int second = plugIn();
    ASSERT_GE(second, 0) << SDL_GetError();
    SDL_Joystick* a = SDL_JoystickOpen(first);
    SDL_Joystick* b = SDL_JoystickOpen(second);
    pump(source);
    ASSERT_EQ(source.openControllerCount(), before + 2);

    SDL_JoystickSetVirtualButton(a, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(b, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    pump(source);
    // The release from one controller must not end the hold while the other still has the button
    // down, so the source cannot simply pass each release on.
    SDL_JoystickSetVirtualButton(a, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
    pump(source);
    input.beginFrame();
    EXPECT_TRUE(input.gamepadHeld(GamepadButton::Start));

    SDL_JoystickSetVirtualButton(b, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
    pump(source);
    input.beginFrame();
    EXPECT_FALSE(input.gamepadHeld(GamepadButton::Start));

    SDL_JoystickClose(a);
    SDL_JoystickClose(b);
    // The later device goes first, because removing a device moves the indices of those after it
    // down, and `second` would then be wrong.
    SDL_JoystickDetachVirtual(second);
    SDL_JoystickDetachVirtual(first);
    // The source closes its controllers when it handles the removal events, so they have to be
    // pumped before counting.
    pump(source);
    EXPECT_EQ(source.openControllerCount(), before);
}
