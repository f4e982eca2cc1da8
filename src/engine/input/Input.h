#pragma once
// Input: the keyboard, touches, the mouse pointer and gamepads as the game reads them in a frame.
// Sources (SDL events in a window, an input script in headless runs) feed events between frames;
// beginFrame() turns them into this frame's state, so "pressed this frame" holds for exactly one
// frame and every reader in the frame sees the same thing.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Types.h"

namespace engine {

enum class Key : std::uint8_t {
    W,
    A,
    S,
    D,
    J,
    Space,
    Left,
    Right,
    Up,
    Down,
    Enter,
    Escape,  // Escape is the back key (Android's back button maps to it too)
    KeypadPlus,
    KeypadMinus,
    F11,
    Count
};

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Cancelled };

// A finger on the screen this frame. Positions are window pixels, origin at the top left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
};

// A press or release of the primary pointer (mouse button or a touch), for the UI layer.
struct PointerEvent {
    enum class Kind : std::uint8_t { Press, Release, Move };
    Kind kind = Kind::Press;
    int pointerId = 0;  // 0 for the mouse, the touch id + 1 for fingers
    Vec2 position{0};
};

enum class GamepadButton : std::uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    DpadLeft,
    DpadRight,
    DpadUp,
    DpadDown,
    Count
};

class Input : public Service {
  public:
    // --- What the game reads ---------------------------------------------------------
    bool held(Key key) const { return held_[index(key)]; }
    bool pressed(Key key) const { return pressed_[index(key)]; }
    bool released(Key key) const { return released_[index(key)]; }

    // Fingers on the screen in this frame, in the order they came down; index 0 is the oldest.
    const std::vector<Touch>& touches() const { return touches_; }
    // The mouse pointer (or the last finger) position in window pixels.
    Vec2 pointerPosition() const { return pointer_; }
    // Pointer presses and releases of this frame, in order.
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }

    bool gamepadHeld(GamepadButton button) const { return padHeld_[index(button)]; }
    bool gamepadPressed(GamepadButton button) const { return padPressed_[index(button)]; }
    // The left stick, each axis in [-1, 1].
    Vec2 gamepadStick() const { return stick_; }

    // The window's size in pixels (the screen of a phone), for code that scales by it.
    Vec2 screenSize() const { return screen_; }

    // --- What sources feed between frames ---------------------------------------------
    void keyDown(Key key);
    void keyUp(Key key);
    void touchBegan(int id, Vec2 position);
    void touchMoved(int id, Vec2 position);
    void touchEnded(int id, Vec2 position);
    void touchCancelled(int id);
    void pointerPressed(Vec2 position);
    void pointerReleased(Vec2 position);
    void pointerMoved(Vec2 position);
    void gamepadDown(GamepadButton button);
    void gamepadUp(GamepadButton button);
    void setGamepadStick(Vec2 stick) { stick_ = stick; }
    void setScreenSize(Vec2 size) { screen_ = size; }

    // Makes the events fed since the last frame this frame's state. A key that goes down and
    // up between two frames reads pressed and released (not held) in one frame; a finger that
    // comes down and lifts between two frames reads Began in one frame and Ended in the next.
    void beginFrame() override;

  private:
    template <class E>
    static constexpr std::size_t index(E e) {
        return static_cast<std::size_t>(e);
    }

    struct TouchEvent {
        int id;
        TouchPhase phase;
        Vec2 position;
    };

    void applyTouchEvents();

    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    static constexpr std::size_t kButtons = static_cast<std::size_t>(GamepadButton::Count);

    std::array<bool, kKeys> held_{}, pressed_{}, released_{};
    std::vector<std::pair<Key, bool>> keyEvents_;
    std::array<bool, kButtons> padHeld_{}, padPressed_{};
    std::vector<std::pair<GamepadButton, bool>> padEvents_;
    std::vector<Touch> touches_;
    std::vector<TouchEvent> touchEvents_, deferredTouchEvents_;
    std::vector<PointerEvent> pointerEvents_, pendingPointerEvents_;
    Vec2 pointer_{0};
    Vec2 stick_{0};
    Vec2 screen_{1280, 720};
};

}  // namespace engine
