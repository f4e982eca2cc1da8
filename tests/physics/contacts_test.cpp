/*
 * Checks when contact calls arrive, what they carry and how they end. ContactLog components on the
 * objects write down the calls, and the tests step the world, change something and compare the
 * logs of both sides. A contact starts with one enter, goes on with one stay for each later step
 * and closes with one exit. The exit can come from a step that parts the shapes or straight from
 * the call that takes a collider out. The last tests remove objects during a contact call and keep
 * chosen layers apart.
 */
#include <gtest/gtest.h>

#include "physics/PhysicsScene.h"

using engine::GameObject;
using physics_test::addBox;
using physics_test::addGround;
using physics_test::bodyOf;
using physics_test::BodyType;
using physics_test::ContactLog;
using physics_test::PhysicsWorld;
using physics_test::Vec2;
using physics_test::Vec3;

namespace {

// A box dropped just above the ground, both writing down their contact calls.
struct Landing {
    PhysicsWorld scene;
    GameObject& ground = addGround(scene.world);
    GameObject& box = addBox(scene.world, "box", {0, 1}, {1, 1}, BodyType::Dynamic);
    // Both logs are added before the first step, so neither side can miss the enter.
    ContactLog& groundLog = ground.addComponent<ContactLog>();
    ContactLog& boxLog = box.addComponent<ContactLog>();

    // Steps until the box has touched down.
    void land() {
        // Stops in the very step that brings the enter, which lets tests count stays from 0. The
        // limit of 100 steps ends the loop if the box never lands.
        for (int i = 0; i < 100 && boxLog.count("enter") == 0; ++i) {
            scene.steps(1);
        }
        // Also fails if one step reported the same enter twice.
        ASSERT_EQ(boxLog.count("enter"), 1);
    }
};

// Leaves the simulation in the middle of the calls of its own first contact.
class LeaveOnContact : public engine::Behaviour<LeaveOnContact> {
  public:
    static constexpr const char* kClassName = "LeaveOnContact";
    enum class How { DisableOther, DeactivateSelf, UnloadScene };
    How how = How::DisableOther;

    void onCollisionEnter2D(const engine::Collision2D& c) override {
        switch (how) {
            case How::DisableOther:
                // The collider in the collision belongs to the other object, so here it is the box
                // that leaves and not the ground.
                c.collider->setEnabled(false);
                break;
            case How::DeactivateSelf:
                gameObject().setActive(false);
                break;
            case How::UnloadScene:
                // This component is freed along with the scene, so nothing after this call may
                // touch its members.
                world().loadSceneNow("empty");  // frees every object of the scene at once
                break;
        }
    }
};

}  // namespace

TEST(Contacts, StartContinueEveryStepAndEnd) {
    Landing landing;
    landing.land();
    EXPECT_EQ(landing.groundLog.count("enter"), 1);
    EXPECT_EQ(landing.boxLog.count("stay"), 0) << "no stay in the step of the enter";

    landing.scene.steps(12);
    // One stay per step on each side, even though the box is lying still.
    EXPECT_EQ(landing.boxLog.count("stay"), 12);
    EXPECT_EQ(landing.groundLog.count("stay"), 12);
    EXPECT_EQ(landing.boxLog.count("exit"), 0);

    landing.box.transform().setPosition({0, 5, 0});
    // From y = 5 three steps fall only about 0.02, so the box cannot reach the ground again and
    // add a second enter.
    landing.scene.steps(3);
    EXPECT_EQ(landing.boxLog.calls().back(), "exit:ground");
    EXPECT_EQ(landing.groundLog.calls().back(), "exit:box");
    EXPECT_EQ(landing.boxLog.count("exit"), 1);
    EXPECT_EQ(landing.boxLog.count("stay"), 12);
    EXPECT_EQ(landing.boxLog.count("triggerEnter"), 0);
}

TEST(Contacts, EachSideSeesTheOtherAndItsOwnNormal) {
    Landing landing;
    landing.land();
    // A reference into the log's vector. It holds only while no entry is added, so no step may run
    // before the last use of it.
    const engine::Collision2D& onBox = landing.boxLog.first("enter")->collision;
    EXPECT_EQ(onBox.gameObject, &landing.ground);
    EXPECT_EQ(onBox.collider, landing.ground.getComponent<engine::Collider2D>());
    EXPECT_EQ(onBox.rigidbody, nullptr) << "the ground is static";
    EXPECT_NEAR(onBox.normal.x, 0, 1e-5);
    // The normal points from the other object towards the one being told: up for the box, down for
    // the ground.
    EXPECT_NEAR(onBox.normal.y, 1, 1e-5);
    EXPECT_LT(onBox.relativeVelocity.y, -1) << "the box hits the ground falling";
    // The box lands flat, so its two lower corners touch, one box width apart.
    ASSERT_EQ(onBox.pointCount, 2);
    EXPECT_NEAR(onBox.points[0].y, 0, 0.03);
    EXPECT_NEAR(std::abs(onBox.points[0].x - onBox.points[1].x), 1, 0.05);

    const engine::Collision2D& onGround = landing.groundLog.first("enter")->collision;
    EXPECT_EQ(onGround.gameObject, &landing.box);
    EXPECT_EQ(onGround.rigidbody, &bodyOf(landing.box));
    EXPECT_NEAR(onGround.normal.y, -1, 1e-5);
    // Each side gets the velocity from its own point of view, so the two differ only in sign.
    EXPECT_FLOAT_EQ(onGround.relativeVelocity.y, -onBox.relativeVelocity.y);
}

TEST(Contacts, TriggersReportEnterStayExitAndPushNothing) {
    struct Case {
        const char* name;
        bool zoneIsTrigger;
        bool fallerIsTrigger;
    };
    // One trigger of the pair is enough, whichever side it is on.
    for (const Case& c : {Case{"trigger zone", true, false}, Case{"trigger faller", false, true}}) {
        PhysicsWorld scene;
        GameObject& zone = addBox(scene.world, "zone", {0, 0}, {4, 2}, std::nullopt);
        zone.getComponent<engine::Collider2D>()->setTrigger(c.zoneIsTrigger);
        GameObject& faller = addBox(scene.world, "faller", {0, 3}, {1, 1}, BodyType::Dynamic);
        faller.getComponent<engine::Collider2D>()->setTrigger(c.fallerIsTrigger);
        ContactLog& zoneLog = zone.addComponent<ContactLog>();
        ContactLog& fallerLog = faller.addComponent<ContactLog>();

        scene.steps(100);
        // Two seconds of free fall are about 19.6 units, so from y = 3 the faller ends far below
        // the zone unless something stopped it.
        EXPECT_LT(faller.transform().position().y, -5) << c.name << ": fell through";
        for (ContactLog* log : {&zoneLog, &fallerLog}) {
            EXPECT_EQ(log->count("triggerEnter"), 1) << c.name;
            EXPECT_GT(log->count("triggerStay"), 3) << c.name;
            EXPECT_EQ(log->count("triggerExit"), 1) << c.name;
            // A trigger pair must not be reported as a collision as well.
            EXPECT_EQ(log->count("enter") + log->count("stay") + log->count("exit"), 0) << c.name;
        }
        EXPECT_EQ(zoneLog.calls().front(), "triggerEnter:faller") << c.name;
        EXPECT_EQ(zoneLog.calls().back(), "triggerExit:faller") << c.name;
    }
}

TEST(Contacts, ALeavingColliderDeliversItsExitsAtOnce) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*leave)(Landing&);
        int stays;  // delivered before the contact ended
    };
    for (const Case& c : {
             Case{"box collider disabled",
                  [](Landing& l) { l.box.getComponent<engine::Collider2D>()->setEnabled(false); },
                  2},
             Case{"ground object deactivated", [](Landing& l) { l.ground.setActive(false); }, 2},
             Case{"ground collider destroyed",
                  [](Landing& l) {
                      l.ground.getComponent<engine::Collider2D>()->destroy();
                      // The contact lives through this step, which is why this case counts 3 stays
                      // and the others 2.
                      l.scene.steps(1);  // destruction waits for the end of this frame
                  },
                  3},
         }) {
        Landing landing;
        landing.land();
        // Two steps after the landing give the two stays that the cases share.
        landing.scene.steps(2);
        c.leave(landing);
        // Read before any further step, so the exit must have come out of the leave call itself.
        EXPECT_EQ(landing.boxLog.calls().back(), "exit:ground") << c.name;
        EXPECT_EQ(landing.groundLog.calls().back(), "exit:box") << c.name;
        landing.scene.steps(30);
        EXPECT_EQ(landing.boxLog.count("exit"), 1) << c.name << ": once";
        EXPECT_EQ(landing.boxLog.count("stay"), c.stays) << c.name << ": none once left";
        // Thirty steps are 0.6 s, a fall of about 1.8 from a height near 0.5, which ends around
        // -1.25.
        EXPECT_LT(landing.box.transform().position().y, -0.5f) << c.name << ": falls through";
    }
}

TEST(Contacts, AColliderEnabledAgainStartsANewContact) {
    Landing landing;
    landing.land();
    engine::Collider2D& collider = *landing.box.getComponent<engine::Collider2D>();
    // Ends the contact at once. Enabling it again in the same frame must not revive the old
    // contact: the next step starts a new one with its own enter.
    collider.setEnabled(false);
    collider.setEnabled(true);
    landing.scene.steps(1);
    EXPECT_EQ(landing.boxLog.calls(),
              (std::vector<std::string>{"enter:ground", "exit:ground", "enter:ground"}));
}

TEST(Contacts, ABodyTypeChangeEndsTheContactsItCannotKeep) {
    Landing landing;
    landing.land();
    bodyOf(landing.box).setBodyType(BodyType::Kinematic);  // kinematic never touches static
    landing.scene.steps(1);
    EXPECT_EQ(landing.boxLog.calls().back(), "exit:ground");
    bodyOf(landing.box).setBodyType(BodyType::Dynamic);
    landing.scene.steps(1);
    // The box has not moved in between, so the shapes still touch and the dynamic body gets a
    // fresh enter.
    EXPECT_EQ(landing.boxLog.calls().back(), "enter:ground");
}

TEST(Contacts, CallsThatRemoveObjectsDoNotUpsetLaterCalls) {
    struct Case {
        const char* name;
        LeaveOnContact::How how;
    };
    for (const Case& c : {Case{"disable the other", LeaveOnContact::How::DisableOther},
                          Case{"deactivate itself", LeaveOnContact::How::DeactivateSelf},
                          Case{"unload the scene", LeaveOnContact::How::UnloadScene}}) {
        PhysicsWorld scene;
        // The scene's builder adds nothing, so after the switch the world must have no roots at
        // all.
        scene.world.scenes().add("empty", [](engine::World&) {});
        addGround(scene.world).addComponent<LeaveOnContact>().how = c.how;
        // Three boxes land in the same step; the first contact makes the ground leave.
        for (float x : {-3.0f, 0.0f, 3.0f}) {
            addBox(scene.world, "box", {x, 1}, {1, 1}, BodyType::Dynamic)
                .addComponent<ContactLog>();
        }
        // The contacts of the other boxes are still waiting to be delivered when the first call
        // takes the ground or its collider away.
        scene.steps(60);
        if (c.how == LeaveOnContact::How::UnloadScene) {
            EXPECT_EQ(scene.world.rootCount(), 0u) << c.name;
            // The logs were freed with the old scene, so there is nothing further to look at.
            continue;
        }
        const std::vector<ContactLog*> logs = scene.world.findComponents<ContactLog>();
        ASSERT_EQ(logs.size(), 3u) << c.name;
        for (ContactLog* log : logs) {
            // A box may have been told of its contact or not, but the calls must pair up: one
            // enter with one exit, or neither.
            EXPECT_EQ(log->count("enter"), log->count("exit")) << c.name;
            EXPECT_LE(log->count("enter"), 1) << c.name;
            EXPECT_LT(log->gameObject().transform().position().y, -1) << c.name << ": fell";
        }
    }
}

TEST(Contacts, TheCollisionMatrixDecidesWhichLayersMeet) {
    PhysicsWorld scene;
    engine::Physics2D& physics = scene.physics;
    EXPECT_TRUE(physics.layersCollide(3, 8));
    physics.setLayersCollide(3, 8, false);
    EXPECT_FALSE(physics.layersCollide(3, 8));
    // Switching a pair off holds in both orders.
    EXPECT_FALSE(physics.layersCollide(8, 3));
    EXPECT_TRUE(physics.layersCollide(3, 3));
    // Nothing switched the pair 3 and 32 off, yet the answer expected is false.
    EXPECT_FALSE(physics.layersCollide(3, 32));

    struct Case {
        int boxLayer;
        bool landsOnGround;
    };
    GameObject& ground = addGround(scene.world);
    ground.setLayer(3);
    // The order matters: further down index 1 is the box on layer 0 and index 2 the one on layer
    // 3.
    std::vector<std::pair<GameObject*, Case>> boxes;
    for (const Case& c : {Case{8, false}, Case{0, true}, Case{3, true}}) {
        // Twice the layer number puts the boxes at x = 16, 0 and 6, clear of each other and all
        // above the ground, which reaches from -20 to 20.
        GameObject& box =
            addBox(scene.world, "box", {c.boxLayer * 2.0f, 1}, {1, 1}, BodyType::Dynamic);
        box.setLayer(c.boxLayer);
        boxes.emplace_back(&box, c);
    }
    scene.steps(50);
    for (const auto& [box, c] : boxes) {
        // After one second a box that nothing stops is near 1 - 4.9 = -3.9, while a landed one
        // rests at about 0.5, so the sign of y tells them apart.
        EXPECT_EQ(box->transform().position().y > 0, c.landsOnGround) << "layer " << c.boxLayer;
    }

    // Parting two layers while their bodies touch lets the body fall through.
    physics.setLayersCollide(3, 0, false);
    scene.steps(50);
    EXPECT_LT(boxes[1].first->transform().position().y, 0);
    // Layer 3 still meets itself, so this box must stay on the ground while its neighbour drops.
    EXPECT_GT(boxes[2].first->transform().position().y, 0);
}
