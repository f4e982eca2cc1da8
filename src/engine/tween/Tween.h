#pragma once
// Tweens: animate an object's position, rotation about z or scale, or a plain float, over time.
//
//     engine::tween::moveTo(board, {0, 0, 0},
//                           {.duration = 1.0f, .delay = 1.2f, .ease = engine::Ease::OutBack,
//                            .space = engine::Space::Local,
//                            .callbackTarget = &mainObject, .onComplete = "panelup"});
//
// Defaults: 1 s, no delay, ease-out exponential (linear for float values), world space, game
// time. Callbacks are messages by method name sent to callbackTarget (the tweened object when
// unset). A newer tween of the same property of the same object takes over from a running one,
// which then ends without its completion callback. A tween advances from the frame after the one
// it was started in; its start value is read when its delay has passed.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Types.h"
#include "engine/core/Value.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;
using TweenId = std::uint64_t;

struct TweenOptions {
    float duration = 1.0f;
    float delay = 0.0f;
    std::optional<Ease> ease;  // unset: the default of the tween's kind
    Space space = Space::World;
    bool ignoreTimeScale = false;
    GameObject* callbackTarget = nullptr;
    // Sent every update with the current value (float tweens) or updateArgument.
    std::string onUpdate;
    Value updateArgument;
    std::string onComplete;
    Value completeArgument;
};

namespace tween {

TweenId moveTo(GameObject& object, Vec3 target, const TweenOptions& options = {});
TweenId scaleTo(GameObject& object, Vec3 target, const TweenOptions& options = {});
// Turns about z to `degrees`. The start is the current z angle read in [0, 360); the target is
// first brought within half a turn of it by adding or subtracting 360 (a difference of exactly
// 180 is kept), so the turn takes the short way.
TweenId rotateZTo(GameObject& object, float degrees, const TweenOptions& options = {});
// Runs a float from `from` to `to`, reported through options.onUpdate; `owner` keeps it alive.
TweenId valueTo(GameObject& owner, float from, float to, const TweenOptions& options = {});

bool isTweening(const GameObject& object);

}  // namespace tween
}  // namespace engine
