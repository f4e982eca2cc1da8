/*
 * Queues input events between frames and turns them into state that the game reads during a frame.
 * The methods for keys, buttons, touches and the pointer only append to queues; beginFrame()
 * replays these in the order they came, so what they change stays put until the next call. Keys
 * and buttons are compared with their held state to find presses. Touches feed two queues, one for
 * the list of fingers and one for pointer events, and applyTouchEvents() may hold some finger
 * events back for a frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::keyDown(Key key) {
    keyEvents_.emplace_back(key, true);
}
void Input::keyUp(Key key) {
    keyEvents_.emplace_back(key, false);
}
void Input::gamepadDown(GamepadButton button) {
    padEvents_.emplace_back(button, true);
}
void Input::gamepadUp(GamepadButton button) {
    padEvents_.emplace_back(button, false);
}

void Input::touchBegan(int id, Vec2 position) {
    touchEvents_.push_back({id, TouchPhase::Began, position});
    // The + 1 keeps finger 0 apart from the mouse, which uses pointer id 0.
    pendingPointerEvents_.push_back({PointerEvent::Kind::Press, id + 1, position});
}

void Input::touchMoved(int id, Vec2 position) {
    touchEvents_.push_back({id, TouchPhase::Moved, position});
    pendingPointerEvents_.push_back({PointerEvent::Kind::Move, id + 1, position});
}

void Input::touchEnded(int id, Vec2 position) {
    touchEvents_.push_back({id, TouchPhase::Ended, position});
    pendingPointerEvents_.push_back({PointerEvent::Kind::Release, id + 1, position});
}

void Input::touchCancelled(int id) {
    auto found =
        std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == id; });
    // A cancel brings no position, so the finger's place as of the last beginFrame() is used, or
    // the pointer's if the finger is not listed. Pointer events have no cancelled kind, so it goes
    // out as a Release.
    const Vec2 where = found == touches_.end() ? pointer_ : found->position;
    touchEvents_.push_back({id, TouchPhase::Cancelled, where});
    pendingPointerEvents_.push_back({PointerEvent::Kind::Release, id + 1, where});
}

void Input::pointerPressed(Vec2 position) {
    pendingPointerEvents_.push_back({PointerEvent::Kind::Press, 0, position});
}

void Input::pointerReleased(Vec2 position) {
    pendingPointerEvents_.push_back({PointerEvent::Kind::Release, 0, position});
}

void Input::pointerMoved(Vec2 position) {
    pendingPointerEvents_.push_back({PointerEvent::Kind::Move, 0, position});
}

void Input::beginFrame() {
    pressed_.fill(false);
    released_.fill(false);
    for (const auto& [key, down] : keyEvents_) {
        bool& isHeld = held_[index(key)];
        // Only a change counts: a repeated down for a held key sets nothing. As the held state
        // follows each event, up then down for a held key sets both released and pressed.
        if (down && !isHeld) {
            pressed_[index(key)] = true;
        } else if (!down && isHeld) {
            released_[index(key)] = true;
        }
        isHeld = down;
    }
    keyEvents_.clear();

    padPressed_.fill(false);
    for (const auto& [button, down] : padEvents_) {
        if (down && !padHeld_[index(button)]) {
            padPressed_[index(button)] = true;
        }
        padHeld_[index(button)] = down;
    }
    padEvents_.clear();

    applyTouchEvents();

    // The swap leaves last frame's events in the pending queue, so that queue must be cleared
    // before new ones arrive.
    pointerEvents_.swap(pendingPointerEvents_);
    pendingPointerEvents_.clear();
    // Without events the pointer keeps its last position.
    if (!pointerEvents_.empty()) {
        pointer_ = pointerEvents_.back().position;
    }
}

void Input::applyTouchEvents() {
    // Fingers lifted last frame are gone; the others stand still unless they moved.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    // Must follow the removal above, which goes by the old phases; done first, it would turn
    // lifted fingers into resting ones.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
    }
    std::vector<TouchEvent> events;
    // Emptied before the loop, which may defer events again. Older deferred events go ahead of the
    // new ones to keep each finger's order.
    events.swap(deferredTouchEvents_);
    events.insert(events.end(), touchEvents_.begin(), touchEvents_.end());
    touchEvents_.clear();

    // A finger that comes down and lifts between two frames still shows Began for a frame; its
    // end, and anything after it for the same finger, waits for the next frame.
    std::vector<int> deferredIds;
    for (const TouchEvent& e : events) {
        auto found = std::find_if(touches_.begin(), touches_.end(),
                                  [&](const Touch& t) { return t.id == e.id; });
        const bool ends = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled;
        const bool beganThisFrame = found != touches_.end() && found->phase == TouchPhase::Began;
        // If finger 3 sends Began, Ended, Began between two frames, the first Began shows now, and
        // the other two wait, because the id is then in deferredIds.
        if (std::find(deferredIds.begin(), deferredIds.end(), e.id) != deferredIds.end() ||
            (ends && beganThisFrame)) {
            deferredIds.push_back(e.id);
            deferredTouchEvents_.push_back(e);
            continue;
        }
        // A Began adds an entry even if the id is listed, so a resting finger that lifts and
        // returns between two frames appears as Ended and as Began in the same frame.
        if (e.phase == TouchPhase::Began || found == touches_.end()) {
            touches_.push_back({e.id, e.phase, e.position});
            continue;
        }
        found->position = e.position;
        // A move right after the start updates the position but keeps Began, so readers do not
        // miss the start.
        found->phase =
            (e.phase == TouchPhase::Moved && beganThisFrame) ? TouchPhase::Began : e.phase;
    }
}

}  // namespace engine
