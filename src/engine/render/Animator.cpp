/*
 * Picks a sprite frame at each late update from an ordered list of rules, using the first rule
 * whose conditions all hold. The texts are parsed at an update, not in setRules; choose then
 * selects a rule, and show copies the frame for the current clock to the SpriteRenderer. A rule
 * chosen through a trigger plays once from its first frame and holds off other choices until it
 * ends, while the others loop. current_ indexes the parsed rules, with -1 for none.
 */
#include "engine/render/Animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void Animator::setRules(std::vector<std::string> rules) {
    ruleTexts_ = std::move(rules);
    parsed_ = false;
    current_ = -1;
}

bool Animator::getBool(const std::string& name) const {
    auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

int Animator::getInteger(const std::string& name) const {
    auto found = ints_.find(name);
    return found == ints_.end() ? 0 : found->second;
}

int Animator::currentRule() const {
    // Rejected texts leave gaps: if the second of three fails to parse, ruleLines_ is {0, 2} and
    // the parsed rule 1 is reported as 2.
    return current_ < 0 ? -1 : ruleLines_[static_cast<std::size_t>(current_)];
}

std::string Animator::currentFrame() const {
    if (current_ < 0) {
        return {};
    }
    const AnimatorRule& rule = rules_[static_cast<std::size_t>(current_)];
    const auto n = static_cast<long long>(rule.frames.size());
    long long index = static_cast<long long>(std::floor(clock_ * rule.fps * speed));
    // With 4 frames at 10 fps, speed 1 and a clock of 0.55 the index is 5: looping gives 5 % 4 =
    // 1, playing once stays on the last frame, 3.
    index = playingOnce_ ? std::min(index, n - 1) : index % n;
    // A negative speed makes the index negative, which is held at frame 0.
    return rule.frames[static_cast<std::size_t>(std::max(0LL, index))];
}

void Animator::parseRules() {
    rules_.clear();
    ruleLines_.clear();
    for (std::size_t i = 0; i < ruleTexts_.size(); ++i) {
        try {
            rules_.push_back(AnimatorRule::parse(ruleTexts_[i]));
            ruleLines_.push_back(static_cast<int>(i));
        } catch (const std::invalid_argument& e) {
            log().error("Animator on '" + gameObject().name() + "', rule " + std::to_string(i) +
                        " '" + ruleTexts_[i] + "': " + e.what() + "; the rule is left out");
        }
    }
    parsed_ = true;
}

bool Animator::holds(const AnimatorCondition& c) const {
    using Compare = AnimatorCondition::Compare;
    switch (c.kind) {
        case AnimatorCondition::Kind::IsTrue:
            // A name counts as true when its bool is set or a trigger of that name is pending.
            return getBool(c.parameter) || triggers_.contains(c.parameter);
        case AnimatorCondition::Kind::IsFalse:
            return !getBool(c.parameter);
        case AnimatorCondition::Kind::Compare:
            break;
    }
    const int v = getInteger(c.parameter);
    switch (c.op) {
        case Compare::Equal:
            return v == c.value;
        case Compare::NotEqual:
            return v != c.value;
        case Compare::Less:
            return v < c.value;
        case Compare::LessEqual:
            return v <= c.value;
        case Compare::Greater:
            return v > c.value;
        case Compare::GreaterEqual:
            return v >= c.value;
    }
    return false;
}

std::pair<int, bool> Animator::choose() const {
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        bool all = true;
        bool byTrigger = false;
        for (const AnimatorCondition& c : rules_[i].conditions) {
            all = all && holds(c);
            byTrigger = byTrigger || (c.kind == AnimatorCondition::Kind::IsTrue &&
                                      triggers_.contains(c.parameter));
        }
        // A rule without conditions holds at once, so rules after it are never reached.
        if (all) {
            return {static_cast<int>(i), byTrigger};
        }
    }
    return {-1, false};
}

void Animator::consumeTriggers(const AnimatorRule& rule) {
    for (const AnimatorCondition& c : rule.conditions) {
        // Left in place, the triggers would start the same rule again each time it finished.
        triggers_.erase(c.parameter);
    }
}

void Animator::lateUpdate() {
    if (!parsed_) {
        parseRules();
    }
    clock_ += world().time().deltaTime();
    if (playingOnce_) {
        const AnimatorRule& rule = rules_[static_cast<std::size_t>(current_)];
        // 4 frames at 10 fps and speed 1 last 0.4 seconds. No rule is chosen before that, so
        // triggers set meanwhile stay pending.
        const double length = static_cast<double>(rule.frames.size()) / (rule.fps * speed);
        if (clock_ < length) {
            show();
            return;
        }
        playingOnce_ = false;
    }
    const auto [chosen, byTrigger] = choose();
    // choose reports a trigger only together with a valid index, so chosen cannot be -1 inside.
    if (byTrigger) {
        consumeTriggers(rules_[static_cast<std::size_t>(chosen)]);
    }
    // A trigger restarts even the rule already showing. Without one, the same rule keeps its clock
    // and loops on without a jump.
    if (chosen != current_ || byTrigger) {
        current_ = chosen;
        clock_ = 0;
        playingOnce_ = byTrigger;
    }
    show();
}

void Animator::show() {
    // With no rule chosen, the renderer keeps the image it had.
    if (current_ < 0) {
        return;
    }
    if (SpriteRenderer* sprite = gameObject().getComponent<SpriteRenderer>()) {
        sprite->image = currentFrame();
    }
}

}  // namespace engine
