/*
 * Checks how an animator turns text rules into the image shown by the sprite renderer on the same
 * object. The first tests parse single rules of the form "conditions -> frames @ rate"; the later
 * ones give an Animator a list, set parameters, step the world and read the sprite's image. Rules
 * are tried from the top and the first match wins, so their order sets priority. Parameter changes
 * are read back only after a step.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "LogLines.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorRule;

TEST(AnimatorRule, ReadsConditionsFramesAndRate) {
    const AnimatorRule walk = AnimatorRule::parse(" walk & !hurt -> a.svg, b.svg @ 12 ");
    // Parsing drops the spaces around names, frames and the rate, which is why the rule is written
    // with spare ones.
    ASSERT_EQ(walk.conditions.size(), 2u);
    EXPECT_EQ(walk.conditions[0].kind, AnimatorCondition::Kind::IsTrue);
    EXPECT_EQ(walk.conditions[0].parameter, "walk");
    EXPECT_EQ(walk.conditions[1].kind, AnimatorCondition::Kind::IsFalse);
    EXPECT_EQ(walk.conditions[1].parameter, "hurt");
    EXPECT_EQ(walk.frames, (std::vector<std::string>{"a.svg", "b.svg"}));
    EXPECT_EQ(walk.fps, 12);

    const AnimatorRule door = AnimatorRule::parse("type <= -1 -> art/doors/door_open.svg");
    ASSERT_EQ(door.conditions.size(), 1u);
    EXPECT_EQ(door.conditions[0].kind, AnimatorCondition::Kind::Compare);
    EXPECT_EQ(door.conditions[0].op, AnimatorCondition::Compare::LessEqual);
    EXPECT_EQ(door.conditions[0].value, -1);
    // A rule without "@" plays at 8 frames a second.
    EXPECT_EQ(door.fps, 8);

    // A rule with nothing before the arrow has no conditions and so matches at any time, which
    // makes it a fallback for the end of a list.
    EXPECT_TRUE(AnimatorRule::parse("-> idle.svg").conditions.empty());
}

TEST(AnimatorRule, RejectsMalformedRulesSayingWhy) {
    // Each pair holds a broken rule and a piece of the message it must cause, so a rule rejected
    // for the wrong reason also fails.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"walk a.svg", "'->'"},
        {"type == one -> a.svg", "whole number"},
        {"walk the dog -> a.svg", "parameter name"},
        {"-> a.svg @ 0", "frame rate"},
        {"-> a.svg @ fast", "frame rate"},
        {"-> a.svg,, b.svg", "empty"},
        {"walk ->", "empty"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            AnimatorRule::parse(text);
            // Reached only if parse returns normally, meaning that the broken rule was let
            // through.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos)
                << text << ": " << e.what();
        }
    }
}

class AnimatorScene : public testing::Test {
  protected:
    AnimatorScene() {
        engine::GameObject& hero = world.create("player");
        sprite = &hero.addComponent<engine::SpriteRenderer>();
        animator = &hero.addComponent<Animator>();
        // Jump outranks walk, walk outranks the type rule, and the last entry catches everything
        // else. No step is taken here, so each test decides what is set before the first
        // evaluation.
        animator->setRules(
            {"jump -> j1, j2 @ 4", "walk -> w1, w2 @ 8", "type == 2 -> d", "-> idle"});
    }

    engine::World world;
    engine::SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorScene, TheFirstMatchingRuleLoopsItsFrames) {
    world.step();
    EXPECT_EQ(sprite->image, "idle");
    animator->setBool("walk", true);
    world.step();
    EXPECT_EQ(sprite->image, "w1");
    EXPECT_EQ(animator->currentRule(), 1);
    // A frame lasts 1/8 s, or 7.5 steps, so 8 steps are just enough to pass into the second one.
    world.step(8);  // 8 frames of 1/60 s at 8 fps: the second frame
    EXPECT_EQ(sprite->image, "w2");
    // 8 + 7 = 15 steps make 0.25 s, the length of both frames together, so the loop is back at its
    // start.
    world.step(7);
    EXPECT_EQ(sprite->image, "w1");  // looped
    // Walk has to be switched off first, because its rule stands above the type rule and would go
    // on winning.
    animator->setBool("walk", false);
    animator->setInteger("type", 2);
    world.step();
    EXPECT_EQ(sprite->image, "d");
}

TEST_F(AnimatorScene, ATriggerPlaysItsRuleOnceAndIsConsumed) {
    // Walk stays true throughout, so there is a lower rule to return to once the jump is over.
    animator->setBool("walk", true);
    world.step();
    animator->setTrigger("jump");
    world.step();
    EXPECT_EQ(sprite->image, "j1");
    // 16 steps pass the 0.25 s of the first jump frame.
    world.step(16);  // 0.27 s at 4 fps
    EXPECT_EQ(sprite->image, "j2");
    // 16 + 14 = 30 steps make 0.5 s. Instead of looping, the triggered rule gives way and walk
    // starts again from its first frame.
    world.step(14);  // the two frames took 0.5 s
    EXPECT_EQ(sprite->image, "w1");
    world.step(60);
    // After another second either walk frame may be showing, so the checks only rule out the jump
    // frames.
    EXPECT_NE(sprite->image, "j1");  // the trigger was used up
    EXPECT_NE(sprite->image, "j2");
}

TEST_F(AnimatorScene, FramesStopWhileTheGameIsPaused) {
    animator->setBool("walk", true);
    world.step();
    world.time().setTimeScale(0);
    world.step(30);
    EXPECT_EQ(sprite->image, "w1");
}

TEST(Animator, LeavesOutABadRuleAndSaysWhichObjectHasIt) {
    // Other tests write to the same log, and the count at the end must include only this
    // animator's complaint.
    engine::log().clear();
    engine::World world;
    engine::GameObject& door = world.create("door7");
    auto& sprite = door.addComponent<engine::SpriteRenderer>();
    auto& animator = door.addComponent<Animator>();
    // The single "=" is not a valid comparison, so the first rule is dropped and the fallback
    // takes over.
    animator.setRules({"type = 1 -> open", "-> closed"});
    world.step();
    EXPECT_EQ(sprite.image, "closed");
    // The surviving rule keeps its place in the given list: it is still number 1, not 0, which
    // matches the numbering used in the log message.
    EXPECT_EQ(animator.currentRule(), 1);
    EXPECT_EQ(test::logLinesMentioning("'door7', rule 0 'type = 1 -> open'"), 1u);
}

TEST(Animator, RulesAreASettingOfItsClassTable) {
    engine::World world;
    auto& animator = world.create("a").addComponent<Animator>();
    const engine::SettingInfo* rules = Animator::staticClassInfo().setting("rules");
    // The pointer is used right below, so a missing setting must end the test here.
    ASSERT_NE(rules, nullptr);
    // The setting is written through the generic table, with a plain list value, and must arrive
    // as the same rule strings in the same order.
    rules->set(animator, engine::Value(engine::Value::List{"-> x", "walk -> y"}));
    EXPECT_EQ(animator.rules(), (std::vector<std::string>{"-> x", "walk -> y"}));
    EXPECT_EQ(rules->get(animator).asList().size(), 2u);
}
