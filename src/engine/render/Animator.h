#pragma once
// Animator: chooses the frames its object's SpriteRenderer shows from bool, int and trigger
// parameters that game code sets. Every frame (late, after the game's updates) it picks the
// first of its rules whose conditions hold and shows that rule's frames in a loop; switching to
// another rule starts it at its first frame. A rule chosen because a trigger is set consumes
// the trigger and plays its frames once through, then the rules are read again (a "jump" that
// plays and returns to walking). Frames advance on game time, so they stop while the game is
// paused.
//
// Settings (scene data):
//   rules  list of strings   rules in AnimatorRule.h syntax, first match wins, e.g.
//                            ["jump -> art/hero/girl_jump.svg @ 4",
//                             "walk -> art/hero/girl_walk1.svg, art/hero/girl_walk2.svg @ 8",
//                             "-> art/hero/girl_idle.svg"]
//   speed  float, 1          multiplies every rule's frame rate
// A rule that does not parse is reported in the log with the object's name and left out.
// Messages: setTrigger(string).

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/AnimatorRule.h"

namespace engine {

class Animator : public Behaviour<Animator> {
  public:
    static constexpr const char* kClassName = "Animator";

    float speed = 1;

    void setRules(std::vector<std::string> rules);
    const std::vector<std::string>& rules() const { return ruleTexts_; }

    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const;
    void setInteger(const std::string& name, int value) { ints_[name] = value; }
    int getInteger(const std::string& name) const;
    // A trigger stays set until a rule consumes it (or resetTrigger).
    void setTrigger(std::string name) { triggers_[name] = true; }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }

    // The rule now playing (index into rules()), or -1 when none matches.
    int currentRule() const;
    // The frame of that rule now shown (an asset path), or "" when none.
    std::string currentFrame() const;

    void lateUpdate() override;

    static void describe(ClassTable<Animator>& t) {
        t.setting(
            "rules", ValueType::List,
            [](Animator& a, const Value& v) {
                std::vector<std::string> texts;
                for (const Value& entry : v.asList()) {
                    texts.push_back(entry.asString());
                }
                a.setRules(std::move(texts));
            },
            [](const Animator& a) {
                Value::List out(a.ruleTexts_.begin(), a.ruleTexts_.end());
                return Value(std::move(out));
            },
            ValueType::String);
        t.setting("speed", &Animator::speed);
        t.message("setTrigger", &Animator::setTrigger);
    }

  private:
    void parseRules();
    bool holds(const AnimatorCondition& condition) const;
    // The first matching rule and whether a trigger made it match.
    std::pair<int, bool> choose() const;
    void consumeTriggers(const AnimatorRule& rule);
    void show();

    std::vector<std::string> ruleTexts_;
    std::vector<AnimatorRule> rules_;
    std::vector<int> ruleLines_;  // the index in ruleTexts_ of each parsed rule
    bool parsed_ = false;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> triggers_;
    int current_ = -1;  // index into rules_
    bool playingOnce_ = false;
    double clock_ = 0;
};

}  // namespace engine
