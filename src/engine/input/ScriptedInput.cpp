/*
 * Replays a script's events into an Input, frame by frame. A cursor into the event list moves
 * forward only, so repeating a call for the same frame feeds nothing twice, and a call for a later
 * frame catches up on the frames skipped.
 */
#include "engine/input/ScriptedInput.h"

namespace engine {

void ScriptedInput::feedThrough(std::uint64_t frame) {
    const auto& events = script_.events();
    // Stops at the first event due later: with events at frames 1, 3 and 3, feedThrough(2) feeds
    // one and feedThrough(3) the other two.
    while (next_ < events.size() && events[next_].frame <= frame) {
        feed(events[next_]);
        ++next_;
    }
}

void ScriptedInput::feed(const InputScript::Event& event) {
    using Kind = InputScript::Event::Kind;
    switch (event.kind) {
        case Kind::KeyDown:
            input_->keyDown(event.key);
            break;
        case Kind::KeyUp:
            input_->keyUp(event.key);
            break;
        case Kind::TouchBegan:
            input_->touchBegan(event.touchId, event.position);
            break;
        case Kind::TouchMoved:
            input_->touchMoved(event.touchId, event.position);
            break;
        case Kind::TouchEnded:
            input_->touchEnded(event.touchId, event.position);
            break;
        case Kind::TouchCancelled:
            input_->touchCancelled(event.touchId);
            break;
        case Kind::PointerPress:
            input_->pointerPressed(event.position);
            break;
        case Kind::PointerRelease:
            input_->pointerReleased(event.position);
            break;
        case Kind::PointerMove:
            input_->pointerMoved(event.position);
            break;
    }
}

}  // namespace engine
