/*
 * Translates SDL events into calls on an Input. handle() picks a handler by event type, and each
 * handler returns false for what it doesn't use. Keys and the mouse pass straight through, while
 * fingers and controllers need state kept between events: fingers_ maps SDL's finger ids to small
 * ones, and controllers_ holds each open controller's handle, held buttons and stick. Button
 * changes, including those from a controller being unplugged, go through setButton(), which merges
 * all controllers into one set of buttons.
 */
#include "engine/input/SdlInputSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

SdlInputSource::~SdlInputSource() {
    // Controllers unplugged earlier were closed and erased by controllerRemoved(), so no handle is
    // closed twice here.
    for (auto& [instance, controller] : controllers_) {
        SDL_GameControllerClose(controller.handle);
    }
}

bool SdlInputSource::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return handleKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return handleMouseButton(event.button);
        case SDL_MOUSEMOTION:
            return handleMouseMotion(event.motion);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return handleFinger(event.tfinger);
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return handleControllerButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION:
            return handleControllerAxis(event.caxis);
        // For this event `which` is a device index, while the removed, button and axis events
        // carry the instance id that keys controllers_.
        case SDL_CONTROLLERDEVICEADDED:
            return controllerAdded(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED:
            return controllerRemoved(event.cdevice.which);
        default:
            return false;
    }
}

std::optional<Key> SdlInputSource::keyAt(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_J:
            return Key::J;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_RETURN:
            return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;
        case SDL_SCANCODE_KP_PLUS:
            return Key::KeypadPlus;
        case SDL_SCANCODE_KP_MINUS:
            return Key::KeypadMinus;
        case SDL_SCANCODE_F11:
            return Key::F11;
        default:
            return std::nullopt;
    }
}

std::optional<GamepadButton> SdlInputSource::gamepadButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        default:
            return std::nullopt;
    }
}

// Works on the magnitude and puts the sign back at the end, so both directions get the same dead
// zone and the same curve.
float SdlInputSource::stickAxis(Sint16 value) {
    // SDL's range is -32768 to 32767, so without the clamp a full tilt to the negative side would
    // come out slightly below -1.
    const float raw = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
    const float size = std::abs(raw);
    // At the edge itself the rescaled value is 0 too, so the output doesn't jump when the stick
    // leaves the dead zone.
    if (size < kStickDeadZone) {
        return 0;
    }
    // Rescaled so that the value grows from 0 at the dead zone's edge to 1 at full tilt.
    const float scaled = (size - kStickDeadZone) / (1.0f - kStickDeadZone);
    // For example, a raw 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and a raw -0.6 gives -0.5.
    return raw < 0 ? -scaled : scaled;
}

bool SdlInputSource::handleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = keyAt(event.keysym.scancode);
    if (!key) {
        return false;
    }
    // Checked after the lookup, so repeats of a mapped key still count as used and those of other
    // keys don't.
    if (event.repeat != 0) {
        return true;  // held keys repeat; the game wants one press
    }
    if (event.state == SDL_PRESSED) {
        input_->keyDown(*key);
    } else {
        input_->keyUp(*key);
    }
    return true;
}

bool SdlInputSource::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) {
        return false;
    }
    const Vec2 position(static_cast<float>(event.x), static_cast<float>(event.y));
    if (event.state == SDL_PRESSED) {
        input_->pointerPressed(position);
    } else {
        input_->pointerReleased(position);
    }
    return true;
}

bool SdlInputSource::handleMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) {
        return false;
    }
    input_->pointerMoved(Vec2(static_cast<float>(event.x), static_cast<float>(event.y)));
    return true;
}

bool SdlInputSource::handleFinger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) {
        return false;  // made up from the mouse, which arrives as the pointer already
    }
    // SDL reports finger positions as fractions of the window, unlike the mouse events, which are
    // in window coordinates already.
    const Vec2 position = windowPixels(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) {
        input_->touchBegan(claimFingerId(event.touchId, event.fingerId), position);
        return true;
    }
    const std::optional<int> id = knownFingerId(event.touchId, event.fingerId);
    if (!id) {
        return false;  // a finger that came down before this source was listening
    }
    if (event.type == SDL_FINGERMOTION) {
        input_->touchMoved(*id, position);
    } else {
        input_->touchEnded(*id, position);
        // Frees the small id for the next finger. Without this the entry would stay and later
        // touches would get ever higher ids.
        fingers_.erase({event.touchId, event.fingerId});
    }
    return true;
}

bool SdlInputSource::handleWindow(const SDL_WindowEvent& event) {
    if (event.event != SDL_WINDOWEVENT_SIZE_CHANGED) {
        return false;
    }
    input_->setScreenSize(Vec2(static_cast<float>(event.data1), static_cast<float>(event.data2)));
    return true;
}

bool SdlInputSource::handleControllerButton(const SDL_ControllerButtonEvent& event) {
    const auto controller = controllers_.find(event.which);
    const std::optional<GamepadButton> button = gamepadButton(event.button);
    // Both lookups are checked before the iterator is dereferenced; an event from a controller
    // that isn't open is left unused.
    if (controller == controllers_.end() || !button) {
        return false;
    }
    setButton(controller->second, *button, event.state == SDL_PRESSED);
    return true;
}

bool SdlInputSource::handleControllerAxis(const SDL_ControllerAxisEvent& event) {
    const auto controller = controllers_.find(event.which);
    if (controller == controllers_.end()) {
        return false;
    }
    // A reference to the stored stick, because each SDL event carries one axis: after x went to
    // 0.5, an event for y sends (0.5, y) rather than resetting x.
    Vec2& stick = controller->second.stick;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        stick.x = stickAxis(event.value);
    } else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        stick.y = -stickAxis(event.value);  // SDL measures y downwards
    } else {
        return false;
    }
    // Remembered so that controllerRemoved() knows whether the stick value in the Input came from
    // the controller being unplugged.
    stickOwner_ = event.which;
    input_->setGamepadStick(stick);
    return true;
}

// Opens the device first, since the instance id that keys controllers_ is read from the opened
// handle. Returns false when SDL can't open it.
bool SdlInputSource::controllerAdded(int deviceIndex) {
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (handle == nullptr) {
        return false;
    }
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    if (controllers_.contains(instance)) {
        SDL_GameControllerClose(handle);  // SDL counts opens; this one was open already
        return true;
    }
    controllers_[instance].handle = handle;
    return true;
}

bool SdlInputSource::controllerRemoved(SDL_JoystickID instance) {
    const auto found = controllers_.find(instance);
    if (found == controllers_.end()) {
        return false;
    }
    Controller& controller = found->second;
    // Runs while the controller is still in the map and goes through setButton(), so a button that
    // another controller also holds stays down in the Input.
    for (std::size_t i = 0; i < kButtons; ++i) {
        if (controller.held[i]) {
            setButton(controller, static_cast<GamepadButton>(i), false);
        }
    }
    // When another controller moved the stick last, its value is left alone.
    if (stickOwner_ == instance) {
        stickOwner_.reset();
        input_->setGamepadStick(Vec2(0));
    }
    // The handle has to be closed before the erase, which destroys the entry that `controller`
    // refers to.
    SDL_GameControllerClose(controller.handle);
    controllers_.erase(found);
    return true;
}

// Records the change for this controller and tells the Input only about the first press and the
// last release among all controllers. With A pressed on pad 1 and then on pad 2, only the first
// press is sent; releasing pad 1 sends nothing, and releasing pad 2 sends gamepadUp.
void SdlInputSource::setButton(Controller& controller, GamepadButton button, bool down) {
    bool& held = controller.held[static_cast<std::size_t>(button)];
    // Drops reports that change nothing, so the Input doesn't get a second press or release in a
    // row.
    if (held == down) {
        return;
    }
    held = down;
    // Asked after `held` is stored, so this controller's own state is right even when the Input
    // isn't told.
    if (heldElsewhere(button, controller)) {
        return;
    }
    if (down) {
        input_->gamepadDown(button);
    } else {
        input_->gamepadUp(button);
    }
}

bool SdlInputSource::heldElsewhere(GamepadButton button, const Controller& except) const {
    return std::any_of(controllers_.begin(), controllers_.end(), [&](const auto& entry) {
        // Controllers are told apart by address, which works because std::map doesn't move its
        // entries.
        return &entry.second != &except && entry.second.held[static_cast<std::size_t>(button)];
    });
}

// Gives a finger the lowest id that no other finger holds: with 0 and 2 taken, the next one gets
// 1. A finger already known keeps its id.
int SdlInputSource::claimFingerId(SDL_TouchID touch, SDL_FingerID finger) {
    if (const std::optional<int> known = knownFingerId(touch, finger)) {
        return *known;
    }
    int id = 0;
    // Ends after at most fingers_.size() steps, as that many fingers can't occupy more ids than
    // that.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    fingers_[{touch, finger}] = id;
    return id;
}

std::optional<int> SdlInputSource::knownFingerId(SDL_TouchID touch, SDL_FingerID finger) const {
    const auto found = fingers_.find({touch, finger});
    if (found == fingers_.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Scales by the Input's current screen size: x = 0.5 on a screen 1280 wide gives 640. The size
// must be set before touches arrive for the result to mean anything.
Vec2 SdlInputSource::windowPixels(float normalizedX, float normalizedY) const {
    const Vec2 screen = input_->screenSize();
    return Vec2(normalizedX * screen.x, normalizedY * screen.y);
}

}  // namespace engine
