#pragma once
// SdlInputSource: live input in a window. The window loop hands it every SDL event; it feeds the
// ones that are input into an Input and leaves the rest (quit, window focus) to the loop.
//
// Keys are read by their physical position (scancodes), so W A S D sit where they are on any
// keyboard layout:
//   W A S D J, Space, the arrows, Enter (Return), Escape (and Android's back key, as Escape),
//   keypad plus and minus, F11.
// Mouse: the left button presses and releases the pointer (pointer id 0) and motion moves it;
// other buttons do nothing. Mouse events that SDL makes up from touches are dropped, since the
// fingers arrive as touches.
// Fingers: touches with small ids (the lowest id free when the finger comes down, starting at 0)
// and positions in window pixels, measured against Input::screenSize(), which this source keeps
// up to date from the window's size events (the window loop sets the first size itself, since
// SDL reports only changes).
// Game controllers (SDL_GameController, opened when plugged in, closed when pulled out):
//   A B X Y Back Start and the d-pad map to the GamepadButton of the same name; A is the
//   bottom face button of any controller (Cross on PlayStation pads, B on Nintendo's), the one
//   the game uses like jump. The left stick is Input::gamepadStick(), x to the right and y up,
//   with a dead zone of kStickDeadZone around the centre. Buttons held on a controller that is
//   pulled out are released; with several controllers a button is held while any holds it, and
//   the stick follows the controller moved last.
//
// The Input must outlive the source, which keeps a reference to it. SDL's game controller
// subsystem must be initialised for controllers to be opened (the window loop does that).

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "engine/input/Input.h"

namespace engine {

class SdlInputSource {
  public:
    static constexpr float kStickDeadZone = 0.2f;

    explicit SdlInputSource(Input& input) : input_(&input) {}
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;
    // Closes the controllers it opened.
    ~SdlInputSource();

    // Feeds the event if it is input; returns whether it was used.
    bool handle(const SDL_Event& event);

    std::size_t openControllerCount() const { return controllers_.size(); }

    // The key at a physical position, if the game uses it.
    static std::optional<Key> keyAt(SDL_Scancode scancode);
    static std::optional<GamepadButton> gamepadButton(Uint8 sdlButton);
    // An SDL stick axis value as [-1, 1], with the dead zone taken out.
    static float stickAxis(Sint16 value);

  private:
    static constexpr std::size_t kButtons = static_cast<std::size_t>(GamepadButton::Count);

    struct Controller {
        SDL_GameController* handle = nullptr;
        std::array<bool, kButtons> held{};
        Vec2 stick{0};
    };

    bool handleKey(const SDL_KeyboardEvent& event);
    bool handleMouseButton(const SDL_MouseButtonEvent& event);
    bool handleMouseMotion(const SDL_MouseMotionEvent& event);
    bool handleFinger(const SDL_TouchFingerEvent& event);
    bool handleWindow(const SDL_WindowEvent& event);
    bool handleControllerButton(const SDL_ControllerButtonEvent& event);
    bool handleControllerAxis(const SDL_ControllerAxisEvent& event);
    bool controllerAdded(int deviceIndex);
    bool controllerRemoved(SDL_JoystickID instance);
    void setButton(Controller& controller, GamepadButton button, bool down);
    bool heldElsewhere(GamepadButton button, const Controller& except) const;
    int claimFingerId(SDL_TouchID touch, SDL_FingerID finger);
    std::optional<int> knownFingerId(SDL_TouchID touch, SDL_FingerID finger) const;
    Vec2 windowPixels(float normalizedX, float normalizedY) const;

    Input* input_;
    std::map<SDL_JoystickID, Controller> controllers_;
    std::optional<SDL_JoystickID> stickOwner_;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
};

}  // namespace engine
