/*
 * Animates objects and floats by keeping a world's tweens in one list and stepping them once per
 * update. The functions in namespace tween find or install the service and add an entry through
 * start(). afterUpdate() passes entries started in earlier frames to advance(), which waits out
 * the delay, has begin() read the start value once, writes the eased value through apply() and
 * sends the messages. Entries are only marked finished on the way and erased after the pass, so
 * indices stay valid while callbacks add tweens.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

TweenSystem& TweenSystem::of(World& world) {
    if (TweenSystem* existing = world.service<TweenSystem>()) {
        return *existing;
    }
    return world.emplace<TweenSystem>(world);
}

TweenId TweenSystem::start(GameObject& object, Property property, Vec3 target, float from,
                           const TweenOptions& options) {
    // Marks instead of erasing, because a callback can get here while afterUpdate() is walking the
    // list by index. A tween still waiting out its delay is taken over too.
    for (Tween& running : tweens_) {
        if (running.object == &object && running.property == property) {
            running.finished = true;  // the newer tween takes over
        }
    }
    const Ease defaultCurve = property == Property::Value ? Ease::Linear : Ease::OutExpo;
    // For a float tween `from` is already final; for the other kinds begin() replaces it once the
    // delay has passed.
    Tween tween{nextId_++, Ref<GameObject>(&object),
                property,  Vec3(from, 0, 0),
                target,    options.ease.value_or(defaultCurve),
                options,   world_.time().frameCount(),
                {}};
    tween.callbackTarget =
        Ref<GameObject>(options.callbackTarget ? options.callbackTarget : &object);
    tweens_.push_back(std::move(tween));
    return tweens_.back().id;
}

bool TweenSystem::isTweening(const GameObject& object) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& tween) {
        return !tween.finished && tween.object == &object;
    });
}

void TweenSystem::begin(Tween& tween, GameObject& object) {
    tween.begun = true;
    const Transform& t = object.transform();
    const bool local = tween.options.space == Space::Local;
    switch (tween.property) {
        case Property::Position:
            tween.from = local ? t.localPosition() : t.position();
            break;
        // The local scale is read here and written in apply() whatever options.space says.
        case Property::Scale:
            tween.from = t.localScale();
            break;
        // All three angles are kept, since apply() writes x and y back unchanged. Going from 350
        // to 10 the difference is -340, so the target becomes 370 and the turn covers 20 degrees.
        case Property::Rotation: {
            tween.from = local ? t.localEulerAngles() : t.eulerAngles();
            // The short way round: the target within half a turn of the start.
            while (tween.to.z - tween.from.z > 180.0f) {
                tween.to.z -= 360.0f;
            }
            while (tween.to.z - tween.from.z < -180.0f) {
                tween.to.z += 360.0f;
            }
            break;
        }
        case Property::Value:
            break;
    }
}

void TweenSystem::apply(const Tween& tween, GameObject& object, float progress) {
    const float eased = ease(tween.curve, progress);
    Transform& t = object.transform();
    const bool local = tween.options.space == Space::Local;
    switch (tween.property) {
        case Property::Position: {
            // The last step writes the target itself, so rounding in the interpolation cannot
            // leave the object slightly off.
            const Vec3 p = progress >= 1 ? tween.to : tween.from + (tween.to - tween.from) * eased;
            local ? t.setLocalPosition(p) : t.setPosition(p);
            break;
        }
        case Property::Scale:
            t.setLocalScale(progress >= 1 ? tween.to
                                          : tween.from + (tween.to - tween.from) * eased);
            break;
        case Property::Rotation: {
            const float z =
                progress >= 1 ? tween.to.z : tween.from.z + (tween.to.z - tween.from.z) * eased;
            const Vec3 euler(tween.from.x, tween.from.y, z);
            local ? t.setLocalEulerAngles(euler) : t.setEulerAngles(euler);
            break;
        }
        case Property::Value:
            break;
    }
}

bool TweenSystem::advance(std::size_t index, double seconds) {
    Tween& tween = tweens_[index];
    GameObject* object = tween.object.get();
    if (!object || tween.finished) {
        return false;
    }
    tween.elapsed += seconds;
    if (tween.elapsed + Time::kTolerance < tween.options.delay) {
        return true;
    }
    if (!tween.begun) {
        begin(tween, *object);
    }
    // Time past the delay counts towards the run: with delay 0.5 and duration 1, an elapsed time
    // of 0.75 gives progress 0.25.
    const double running = tween.elapsed - tween.options.delay;
    const float duration = tween.options.duration;
    // A duration of zero meets the first condition, so the tween completes at once and the
    // division is not reached.
    const float progress =
        running + Time::kTolerance >= duration ? 1.0f : static_cast<float>(running / duration);
    apply(tween, *object, progress);

    // Callbacks may start tweens, which grows the list: copy what they need first.
    const Ref<GameObject> target = tween.callbackTarget;
    const std::string onUpdate = tween.options.onUpdate;
    if (!onUpdate.empty()) {
        const float value = tween.from.x + (tween.to.x - tween.from.x) *
                                               (progress >= 1 ? 1.0f : ease(tween.curve, progress));
        const Value argument =
            tween.property == Property::Value ? Value(value) : tween.options.updateArgument;
        if (GameObject* receiver = target.get()) {
            receiver->sendMessage(onUpdate, argument);
        }
    }
    // Read again by index, since the message may have moved the list. If the receiver started a
    // tween of the same property, this one is now marked finished and ends here without its
    // completion message.
    if (progress < 1 || tweens_[index].finished) {
        return !tweens_[index].finished;
    }
    // Set before the message goes out, so a receiver that calls isTweening() no longer finds this
    // tween.
    tweens_[index].finished = true;
    const std::string onComplete = tweens_[index].options.onComplete;
    const Value completeArgument = tweens_[index].options.completeArgument;
    if (GameObject* receiver = target.get(); receiver && !onComplete.empty()) {
        receiver->sendMessage(onComplete, completeArgument);
    }
    return false;
}

void TweenSystem::afterUpdate() {
    const std::uint64_t frame = world_.time().frameCount();
    const double scaled = world_.time().deltaTime();
    const double unscaled = world_.time().unscaledDeltaTime();
    // Fixed before the loop, so tweens that callbacks append wait for a later frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tweens_[i].startFrame < frame) {
            advance(i, tweens_[i].options.ignoreTimeScale ? unscaled : scaled);
        }
    }
    std::erase_if(tweens_, [](const Tween& tween) { return tween.finished || !tween.object; });
}

namespace tween {

TweenId moveTo(GameObject& object, Vec3 target, const TweenOptions& options) {
    return TweenSystem::of(object.world())
        .start(object, TweenSystem::Property::Position, target, 0, options);
}

TweenId scaleTo(GameObject& object, Vec3 target, const TweenOptions& options) {
    return TweenSystem::of(object.world())
        .start(object, TweenSystem::Property::Scale, target, 0, options);
}

TweenId rotateZTo(GameObject& object, float degrees, const TweenOptions& options) {
    return TweenSystem::of(object.world())
        .start(object, TweenSystem::Property::Rotation, Vec3(0, 0, degrees), 0, options);
}

TweenId valueTo(GameObject& owner, float from, float to, const TweenOptions& options) {
    return TweenSystem::of(owner.world())
        .start(owner, TweenSystem::Property::Value, Vec3(to, 0, 0), from, options);
}

bool isTweening(const GameObject& object) {
    // Looks the service up without installing it, so asking leaves the world as it was.
    const TweenSystem* system = object.world().service<TweenSystem>();
    return system && system->isTweening(object);
}

}  // namespace tween
}  // namespace engine
