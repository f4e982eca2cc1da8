/*
 * Checks how messages find their receivers and carry arguments, then how references, clones and
 * parent changes behave. Receivers are Recorder and Counter components that store what reached
 * them, so a test sends and then reads their fields. Message signatures are looked up by name
 * through static functions, outside any World, so the order in which class tables are built
 * matters. The placement tests use quarter turns about z, whose results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/Recorder.h"

using engine::GameObject;
using engine::Message;
using engine::Value;
using engine::World;
using test::Counter;
using test::Recorder;

TEST(Messages, ReachEveryComponentOfTheObjectThatAnswers) {
    World world;
    GameObject& o = world.create("o");
    Recorder& r = o.addComponent<Recorder>();
    Counter& c = o.addComponent<Counter>();
    // One send reaches both components, and each counts it in a field of its own.
    o.sendMessage("ping");
    EXPECT_EQ(r.hits, 1);
    EXPECT_EQ(c.pings, 1);
    o.sendMessage("nobodyAnswersThis");  // does nothing
    EXPECT_EQ(r.hits, 1);
}

TEST(Messages, CarryEachKindOfArgument) {
    World world;
    GameObject& o = world.create("o");
    GameObject& other = world.create("other");
    Recorder& r = o.addComponent<Recorder>();
    o.sendMessage("takeInt", 7);
    o.sendMessage("takeFloat", 2.5f);
    o.sendMessage("takeFloat", 3);  // an int reads as a float
    o.sendMessage("takeString", "LevelMenu");
    o.sendMessage("takeVector", engine::Vec3(1, 2, 3));
    o.sendMessage("takeObject", &other);
    EXPECT_EQ(r.lastInt, 7);
    // The field holds the latest send, so the 3 has replaced the earlier 2.5.
    EXPECT_EQ(r.lastFloat, 3.0f);
    EXPECT_EQ(r.lastString, "LevelMenu");
    EXPECT_EQ(r.lastVector, engine::Vec3(1, 2, 3));
    EXPECT_EQ(r.lastObject, &other);
}

TEST(Messages, BroadcastReachesActiveDescendantsOnly) {
    World world;
    GameObject& root = world.create("root");
    GameObject& child = world.create("child", &root);
    GameObject& grandchild = world.create("grandchild", &child);
    GameObject& hidden = world.create("hidden", &root);
    // The inactive branch still gets its counter below; only delivery passes it by.
    hidden.setActive(false);
    Counter& atRoot = root.addComponent<Counter>();
    Counter& atChild = child.addComponent<Counter>();
    Counter& atGrandchild = grandchild.addComponent<Counter>();
    Counter& atHidden = hidden.addComponent<Counter>();

    // The broadcast starts with the root's own components and then goes down through the active
    // children.
    root.broadcastMessage("ping");
    EXPECT_EQ(atRoot.pings, 1);
    EXPECT_EQ(atChild.pings, 1);
    EXPECT_EQ(atGrandchild.pings, 1);
    EXPECT_EQ(atHidden.pings, 0);

    child.sendMessage("ping");  // a plain send does not go down
    EXPECT_EQ(atGrandchild.pings, 1);
}

namespace {

// Declares takeInt with a float where Recorder takes an int. No object of this class is created;
// building its class table is enough to raise the conflict.
class Clash : public engine::Behaviour<Clash> {
  public:
    static constexpr const char* kClassName = "Clash";
    void takeInt(float) {}
    static void describe(engine::ClassTable<Clash>& t) { t.message("takeInt", &Clash::takeInt); }
};

}  // namespace

TEST(Messages, OneNameCannotTakeTwoArgumentTypes) {
    // This must come first: a conflict needs an earlier declaration, and when this test runs alone
    // nothing else has declared takeInt.
    Recorder::staticClassInfo();  // declares takeInt(int)
    EXPECT_THROW(Clash::staticClassInfo(), std::logic_error);
}

TEST(Messages, ClassTablesListSettingsAndMessages) {
    const engine::ClassInfo& info = Recorder::staticClassInfo();
    EXPECT_EQ(info.name(), "Recorder");
    // An assertion that ends the test, because the next line goes through the pointer.
    ASSERT_NE(info.setting("hits"), nullptr);
    EXPECT_EQ(info.setting("hits")->type, engine::ValueType::Int);
    EXPECT_EQ(info.setting("partner")->type, engine::ValueType::Object);
    EXPECT_TRUE(info.answers(Message("ping")));
    EXPECT_FALSE(info.answers(Message("jump")));
    EXPECT_TRUE(engine::MessageSignatures::known("takeVector"));
    EXPECT_EQ(engine::MessageSignatures::argument("takeVector"), engine::ValueType::Vector3);
}

TEST(References, ReadEmptyOnceTheTargetIsDestroyed) {
    World world;
    GameObject& o = world.create("o");
    Recorder& r = o.addComponent<Recorder>();
    engine::ObjectRef objectRef(&o);
    engine::Ref<Recorder> componentRef(&r);
    EXPECT_EQ(objectRef.get(), &o);
    o.destroy();
    EXPECT_TRUE(objectRef);  // until the frame ends
    world.step();
    EXPECT_FALSE(objectRef);
    // The component was not destroyed by itself; its reference empties because its object went.
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.get(), nullptr);
}

TEST(Clone, CopiesComponentsChildrenAndInternalReferences) {
    World world;
    GameObject& source = world.create("crate");
    source.setTag("box");
    source.setLayer(3);
    GameObject& part = world.create("part", &source);
    part.transform().setLocalPosition({0, 1, 0});
    GameObject& outside = world.create("outside");
    Recorder& r = source.addComponent<Recorder>();
    r.hits = 4;
    // The source refers to its own child, while the child refers to an object outside the copied
    // tree. The two cases must come out differently in the clone.
    r.partner = &part;
    Recorder& partRecorder = part.addComponent<Recorder>();
    partRecorder.partner = &outside;

    GameObject& copy =
        world.instantiate(source, {5, 0, 0}, engine::Transform::fromEuler({0, 0, 90}));
    EXPECT_EQ(copy.name(), "crate(Clone)");
    EXPECT_EQ(copy.tag(), "box");
    EXPECT_EQ(copy.layer(), 3);
    EXPECT_EQ(copy.transform().position(), engine::Vec3(5, 0, 0));
    EXPECT_NEAR(copy.transform().eulerAngles().z, 90, 1e-3);
    ASSERT_EQ(copy.childCount(), 1u);
    GameObject& copiedPart = copy.child(0);
    // The part sits at local (0, 1, 0). A turn of 90 degrees takes that to (-1, 0, 0), and the
    // copy's position of 5 brings x to 4.
    EXPECT_NEAR(copiedPart.transform().position().x, 4, 1e-5);  // turned with its parent

    Recorder* copied = copy.getComponent<Recorder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->hits, 4);
    // Had the reference been copied as it was, it would still name the part of the source crate.
    EXPECT_EQ(copied->partner.get(), &copiedPart);  // points into the copy
    EXPECT_EQ(copiedPart.getComponent<Recorder>()->partner.get(), &outside);  // outside stays
}

TEST(Hierarchy, ReparentingKeepsWorldOrLocalPlacement) {
    World world;
    GameObject& pivot = world.create("pivot");
    pivot.transform().setPosition({2, 0, 0});
    pivot.transform().setEulerAngles({0, 0, 90});
    GameObject& a = world.create("a");
    a.transform().setPosition({3, 0, 0});

    // With true the world position stays and the local one is worked out: (3, 0) less the pivot's
    // (2, 0) is (1, 0), and undoing the pivot's 90 degrees gives (0, -1).
    a.setParent(&pivot, true);
    EXPECT_NEAR(a.transform().position().x, 3, 1e-5);
    EXPECT_NEAR(a.transform().localPosition().y, -1, 1e-5);

    GameObject& b = world.create("b");
    b.transform().setPosition({1, 0, 0});
    // With false the local position stays and the world one follows from the pivot: (1, 0) turned
    // by 90 degrees is (0, 1), which added to (2, 0) gives (2, 1).
    b.setParent(&pivot, false);
    EXPECT_EQ(b.transform().localPosition(), engine::Vec3(1, 0, 0));
    EXPECT_NEAR(b.transform().position().y, 1, 1e-5);

    // A null parent makes the object top-level again. Its world x is still 3, while b stays below
    // pivot and so does not count as a root.
    a.setParent(nullptr, true);
    EXPECT_NEAR(a.transform().position().x, 3, 1e-5);
    EXPECT_EQ(world.rootCount(), 2u);  // pivot and a
}

TEST(Hierarchy, EulerAnglesReadInAFullTurnWithoutRoundingNoise) {
    using engine::Transform;
    struct Case {
        float set;
        float read;
    };
    // Angles are expected from 0 up to a full turn: -90 reads as 270 and 450 as 90. The last case
    // guards the seam, where a tiny negative angle must read as 0 and not as nearly 360.
    for (Case c : {Case{0, 0}, Case{-180, 180}, Case{-90, 270}, Case{450, 90}, Case{359.5f, 359.5f},
                   Case{-0.00001f, 0}}) {
        EXPECT_NEAR(Transform::eulerOf(Transform::fromEuler({0, 0, c.set})).z, c.read, 1e-3)
            << "set " << c.set;
    }
    // A turn of -180 under a turn of 180 reads exactly upright.
    World world;
    GameObject& outer = world.create("outer");
    outer.transform().setEulerAngles({0, 0, 180});
    GameObject& inner = world.create("inner", &outer);
    inner.transform().setLocalEulerAngles({0, 0, -180});
    // Compared exactly, unlike the cases above, so even a tiny rounding remainder from combining
    // the two turns fails the test.
    EXPECT_EQ(inner.transform().eulerAngles().z, 0.0f);
}
