/*
 * Checks when a world calls its components' hooks and what can be seen from inside them. The tests
 * build a fresh World, drive it with step(), and compare the journal of "object.hook" entries that
 * Recorder components write. Clearing the journal between phases makes an expectation cover just
 * the calls since then. Looker and Killer look at the world from within a hook, for moments that a
 * test outside the frame cannot observe.
 */
#include <gtest/gtest.h>

#include "support/Recorder.h"

using engine::GameObject;
using engine::World;
using test::addRecorder;
using test::Journal;
using test::only;
using test::Recorder;

namespace {

// Records whether "later" can be found at the moment of awake. The pointer out is used without a
// check, so it must be set before awake runs; the test's build bracket gives it the time.
class Looker : public engine::Behaviour<Looker> {
  public:
    static constexpr const char* kClassName = "Looker";
    std::vector<bool>* out = nullptr;
    void awake() override { out->push_back(world().find("later") != nullptr); }
};

class Killer : public engine::Behaviour<Killer> {
  public:
    static constexpr const char* kClassName = "Killer";
    engine::ObjectRef target;
    bool sawTargetAfterDestroy = false;
    void update() override {
        // Once the target is gone the reference reads empty, so later updates skip this block and
        // the flag keeps its value.
        if (target) {
            target->destroy();
            sawTargetAfterDestroy = target && world().find("v");
        }
    }
};

}  // namespace

TEST(Lifecycle, CallsComeInTheDocumentedOrder) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    addRecorder(world, journal, "a");
    EXPECT_EQ(journal, (Journal{"a.awake", "a.enable"}));

    journal.clear();
    world.step();  // 1/60 s: no fixed step is due yet
    // start runs inside the first step, just before the first update, and not during creation.
    EXPECT_EQ(journal, (Journal{"a.start", "a.update", "a.late"}));

    journal.clear();
    world.step();  // 2/60 s passes the first 0.02 s step
    EXPECT_EQ(journal, (Journal{"a.fixed", "a.update", "a.late"}));
}

TEST(Lifecycle, ObjectsBuiltTogetherAwakeOnlyWhenAllExist) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    std::vector<bool> sawPartner;
    world.beginBuild();
    world.create("first").addComponent<Looker>().out = &sawPartner;
    world.create("later");
    // Nothing was recorded yet, so awake is held back until endBuild(), when "later" exists too.
    EXPECT_TRUE(sawPartner.empty());
    world.endBuild();
    EXPECT_EQ(sawPartner, std::vector<bool>{true});
}

TEST(Lifecycle, InactiveObjectsAwakeWhenFirstActivated) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    world.beginBuild();
    GameObject& parent = world.create("parent");
    // Switched off before the build closes, so endBuild() finds an inactive object and leaves its
    // awake for the first activation.
    parent.setActive(false);
    // This recorder sits on the parent object itself, which is why its entries begin with
    // "parent.".
    Recorder& child = parent.addComponent<Recorder>();
    child.journal = &journal;
    world.endBuild();
    world.step();
    EXPECT_TRUE(journal.empty());

    parent.setActive(true);
    world.step();
    // This is the second frame, so a fixed step is due (2/60 s is past 0.02 s), and start comes
    // ahead of even that.
    EXPECT_EQ(journal, (Journal{"parent.awake", "parent.enable", "parent.start", "parent.fixed",
                                "parent.update", "parent.late"}));
}

TEST(Lifecycle, DisablingStopsStepsAndEnablingResumesThem) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    Recorder& r = addRecorder(world, journal, "a");
    world.step();
    journal.clear();

    r.setEnabled(false);
    world.step(3);
    EXPECT_EQ(journal, (Journal{"a.disable"}));

    journal.clear();
    r.setEnabled(true);
    world.step();
    // By the fifth frame 5/60 s = 0.083 s have passed, which is 4 fixed steps against 3 after the
    // fourth frame, so exactly one falls here.
    EXPECT_EQ(journal, (Journal{"a.enable", "a.fixed", "a.update", "a.late"}));  // no new start
}

TEST(Lifecycle, DeactivatingAParentDisablesTheWholeSubtree) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    Recorder& parent = addRecorder(world, journal, "p");
    addRecorder(world, journal, "c", &parent.gameObject());
    world.step();
    journal.clear();

    parent.gameObject().setActive(false);
    // No step is needed: setActive() calls the disable hooks before it returns, parent first.
    EXPECT_EQ(journal, (Journal{"p.disable", "c.disable"}));
    EXPECT_FALSE(parent.gameObject().child(0).activeInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent.
    EXPECT_TRUE(parent.gameObject().child(0).activeSelf());
}

TEST(Lifecycle, DestroyHappensAtTheEndOfTheFrame) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    Recorder& victim = addRecorder(world, journal, "v");
    engine::Ref<Recorder> ref(&victim);
    engine::ObjectRef objectRef(&victim.gameObject());
    world.step();
    journal.clear();

    // Created after the victim, in a world that is already running. Its target can be set
    // afterwards because update waits for the next step.
    Killer& killer = world.create("k").addComponent<Killer>();
    killer.target = objectRef;
    world.step();

    EXPECT_TRUE(killer.sawTargetAfterDestroy);  // still there until the frame ends
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(world.find("v"), nullptr);
    // Filtered by hook, since the victim may also log ordinary step calls in its last frame.
    EXPECT_EQ(only(journal, "destroy"), Journal{"v.destroy"});
    EXPECT_EQ(only(journal, "disable"), Journal{"v.disable"});
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    Recorder& r = addRecorder(world, journal, "a");
    // Taken before the destruction, because r must not be used once the step has removed the
    // component.
    GameObject& object = r.gameObject();
    r.destroy();
    world.step();
    EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(object.componentCount(), 0u);
    EXPECT_EQ(world.find("a"), &object);
}

TEST(Lifecycle, FindSeesActiveObjectsOnlyAndTagsInHierarchyOrder) {
    World world;
    GameObject& a = world.create("door");
    a.setTag("door");
    GameObject& holder = world.create("holder");
    GameObject& b = world.create("door", &holder);
    b.setTag("door");
    GameObject& hidden = world.create("hidden");
    hidden.setTag("door");
    hidden.setActive(false);

    // Two objects are named "door"; the top-level one created first is returned, not the one
    // nested under holder.
    EXPECT_EQ(world.find("door"), &a);
    EXPECT_EQ(world.find("hidden"), nullptr);
    // The hidden object carries the same tag but is left out for being inactive.
    EXPECT_EQ(world.findAllWithTag("door"), (std::vector<GameObject*>{&a, &b}));
    EXPECT_EQ(holder.findChild("door"), &b);
    EXPECT_EQ(holder.findChild("nothing"), nullptr);
}
