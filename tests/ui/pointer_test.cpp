/*
 * Checks the way from a pointer or touch event to the element that receives it and the message it
 * sends. A UIScene press or release runs one frame each, so a click takes two. Probes, recorders
 * and listeners note what arrived, while elementAt asks for the element under a point without any
 * click. Positions are window coordinates with y downwards; without a Renderer the canvas centre
 * is (640, 360).
 */
#include <gtest/gtest.h>

#include "UIScene.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "support/Recorder.h"

using engine::GameObject;
using engine::Vec2;
using test::PointerProbe;
using test::Recorder;

namespace {

// Notes the toggle's state when its value-changed message arrives.
class ToggleWatcher : public engine::Behaviour<ToggleWatcher> {
  public:
    static constexpr const char* kClassName = "ToggleWatcher";
    std::vector<bool> seen;
    GameObject* from = nullptr;
    // Reads isOn while the message is being delivered, so `seen` shows whether the toggle changed
    // its state before it reported.
    void OnToggle(GameObject* toggle) {
        from = toggle;
        seen.push_back(toggle->getComponent<engine::Toggle>()->isOn);
    }
    // The toggle finds this method by the registered name, which must equal the string in its
    // `method` field.
    static void describe(engine::ClassTable<ToggleWatcher>& t) {
        t.message("OnToggle", &ToggleWatcher::OnToggle);
    }
};

}  // namespace

TEST(Button, AClickSendsTheButtonsOwnObjectToTheTarget) {
    test::UIScene scene;
    auto& handler = scene.world.create("Main").addComponent<Recorder>();
    engine::Button& button = scene.button("btnNext", {200, 100});
    button.targetObject = &handler.gameObject();
    button.method = "takeObject";
    std::vector<GameObject*> heard;
    // A listener is called besides the named message, and both must receive the button's own
    // object.
    button.addListener([&](GameObject& g) { heard.push_back(&g); });

    scene.press({640, 360});
    EXPECT_EQ(handler.lastObject, nullptr);  // a press alone is no click
    scene.release({700, 400});               // lifted elsewhere on the button
    EXPECT_EQ(handler.lastObject, &button.gameObject());
    EXPECT_EQ(heard, std::vector<GameObject*>{&button.gameObject()});

    button.interactable = false;
    // The earlier click left the button here; without clearing it, the check below could not show
    // that the disabled button sent nothing.
    handler.lastObject = nullptr;
    scene.click({640, 360});
    EXPECT_EQ(handler.lastObject, nullptr);
}

TEST(Button, WithoutATargetTheMessageGoesToItsOwnObject) {
    test::UIScene scene;
    engine::Button& button = scene.button("self", {200, 100});
    auto& own = button.gameObject().addComponent<Recorder>();
    // targetObject is left unset, which makes the button's own object the receiver.
    button.method = "takeObject";
    scene.click({640, 360});
    EXPECT_EQ(own.lastObject, &button.gameObject());
}

TEST(Button, AFixedArgumentIsSentInsteadOfTheButton) {
    test::UIScene scene;
    auto& handler = scene.world.create("Main").addComponent<Recorder>();
    engine::Button& button = scene.button("btnLevel2", {200, 100});
    button.targetObject = &handler.gameObject();
    button.method = "takeString";
    // With an argument set the message carries this string, so the receiving method takes a string
    // instead of an object.
    button.argument = "level2";
    scene.click({640, 360});
    EXPECT_EQ(handler.lastString, "level2");
}

TEST(PointerCapture, TheReleaseGoesToThePressedElementWhereverItIsLifted) {
    test::UIScene scene;
    engine::Button& button = scene.button("btnOpen", {200, 100});
    // The probe counts raw pointer calls and the listener counts clicks, because a release off the
    // button must produce the first without the second.
    auto& probe = button.gameObject().addComponent<PointerProbe>();
    int clicks = 0;
    button.addListener([&](GameObject&) { ++clicks; });

    scene.press({640, 360});
    EXPECT_EQ(scene.ui.capturedBy(0), &button.gameObject());
    scene.release({20, 20});  // slid off the button
    EXPECT_EQ(probe.downs, 1);
    EXPECT_EQ(probe.ups, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(scene.ui.capturedBy(0), nullptr);

    // A press elsewhere released on the button reaches it not at all.
    scene.press({20, 20});
    scene.release({640, 360});
    EXPECT_EQ(probe.downs, 1);
    EXPECT_EQ(probe.ups, 1);
    EXPECT_EQ(clicks, 0);
}

TEST(PointerCapture, EachFingerHoldsItsOwnElement) {
    test::UIScene scene;
    engine::Button& left = scene.button("btnLeft", {200, 200}, {-400, 0});
    engine::Button& right = scene.button("btnRight", {200, 200}, {400, 0});
    auto& leftProbe = left.gameObject().addComponent<PointerProbe>();
    auto& rightProbe = right.gameObject().addComponent<PointerProbe>();
    int leftClicks = 0, rightClicks = 0;
    left.addListener([&](GameObject&) { ++leftClicks; });
    right.addListener([&](GameObject&) { ++rightClicks; });

    // Both touches begin before the frame runs, so a single frame must deliver two presses. The
    // left button spans x 140 to 340 and the right one 940 to 1140.
    scene.input.touchBegan(0, {240, 360});
    scene.input.touchBegan(1, {1040, 360});
    scene.world.step();
    EXPECT_EQ(leftProbe.downs, 1);
    EXPECT_EQ(rightProbe.downs, 1);
    EXPECT_TRUE(left.isPressed() && right.isPressed());

    scene.input.touchEnded(1, {240, 360});  // the right finger slides over and lifts on "left"
    scene.world.step();
    // The release follows the finger's capture: the right button gets it although the finger is
    // over the left one, and the left button stays held by finger 0.
    EXPECT_EQ(rightProbe.ups, 1);
    EXPECT_EQ(leftProbe.ups, 0);
    EXPECT_EQ(rightClicks, 0);
    EXPECT_TRUE(left.isPressed());

    // The finger moved a little but is still on its own button, so this release does count as a
    // click.
    scene.input.touchEnded(0, {250, 350});
    scene.world.step();
    EXPECT_EQ(leftProbe.ups, 1);
    EXPECT_EQ(leftClicks, 1);
}

TEST(Toggle, AClickFlipsItAndReportsTheNewState) {
    test::UIScene scene;
    auto& watcher = scene.world.create("PanelMain").addComponent<ToggleWatcher>();
    GameObject& object = scene.element("ToggleMusic", {80, 80});
    GameObject& mark = scene.element("Checkmark", {60, 60}, {0, 0}, &object);
    // The mark lies over the toggle and would otherwise catch the click meant for it.
    mark.getComponent<engine::Image>()->raycastTarget = false;
    auto& toggle = object.addComponent<engine::Toggle>();
    toggle.targetObject = &watcher.gameObject();
    toggle.method = "OnToggle";
    toggle.checkmark = &mark;
    // The mark is hidden by the toggle's start, so a frame has to run before the first check.
    scene.world.step();  // start has hidden the mark of a toggle that is off
    EXPECT_FALSE(mark.getComponent<engine::Image>()->enabled());

    scene.click({640, 360});
    EXPECT_TRUE(toggle.isOn);
    EXPECT_EQ(watcher.from, &object);
    EXPECT_TRUE(mark.getComponent<engine::Image>()->enabled());
    scene.click({640, 360});
    EXPECT_EQ(watcher.seen, (std::vector<bool>{true, false}));

    // The second click left the toggle off, so this is a real change: the mark must follow it
    // although no message is sent.
    toggle.setIsOn(true, /*notifyChange=*/false);
    EXPECT_EQ(watcher.seen.size(), 2u);
    EXPECT_TRUE(mark.getComponent<engine::Image>()->enabled());
}

TEST(HitTesting, OnlyShownGraphicsThatAreTargetsCatchThePointer) {
    test::UIScene scene;
    engine::Button& button = scene.button("btnStart", {200, 100});
    int clicks = 0;
    button.addListener([&](GameObject&) { ++clicks; });
    GameObject& label = scene.world.create("Text", &button.gameObject());
    label.addComponent<engine::UIRect>().size = {200, 100};
    label.addComponent<engine::Text>().text = "START";
    // The mask covers the whole canvas, so while it is shown no click reaches the button below.
    GameObject& mask = scene.element("FadeBG", {1280, 720});  // drawn over the button

    EXPECT_EQ(scene.ui.elementAt({640, 360}), &mask);
    scene.click({640, 360});
    EXPECT_EQ(clicks, 0);

    mask.getComponent<engine::Image>()->setEnabled(false);            // an image switched off
    EXPECT_EQ(scene.ui.elementAt({640, 360}), &button.gameObject());  // the label lets it through
    scene.click({640, 360});
    EXPECT_EQ(clicks, 1);

    // The image is switched on again first, so that only the inactive object can explain why the
    // mask no longer catches the pointer.
    mask.getComponent<engine::Image>()->setEnabled(true);
    mask.setActive(false);
    EXPECT_EQ(scene.ui.elementAt({640, 360}), &button.gameObject());
    // The point is on the canvas but beside the button, which ends at x 740. The canvas itself is
    // not a target.
    EXPECT_EQ(scene.ui.elementAt({900, 360}), nullptr);
}

// A window position and whether the element under test should be found there.
struct Probe {
    Vec2 window;
    bool hits;
};

TEST(HitTesting, FollowsTheCanvasScaleTheLetterboxAndTheDisplayDensity) {
    test::UIScene scene;
    // Once a Renderer exists, its output size takes the place of Input's screen: 1920 / 1280 gives
    // a scale of 1.5.
    auto& renderer = scene.world.emplace<engine::Renderer>(
        scene.world, std::make_unique<engine::NullRenderBackend>(Vec2(1920, 1080)));
    GameObject& corner = scene.element("corner", {200, 100});
    auto* rect = corner.getComponent<engine::UIRect>();
    // With anchor and pivot both at the bottom left, the local position is the element's lower
    // left corner. It covers reference x 100 to 300 and y 100 to 200.
    rect->anchorMin = rect->anchorMax = rect->pivot = Vec2(0, 0);
    corner.transform().setLocalPosition({100, 100, 0});

    // Scale 1.5: x from 150 to 450, y from 780 to 930 (1080 - 150).
    for (const Probe& p :
         {Probe{{160, 920}, true}, Probe{{440, 790}, true}, Probe{{140, 920}, false},
          Probe{{460, 920}, false}, Probe{{160, 770}, false}, Probe{{160, 940}, false}}) {
        EXPECT_EQ(scene.ui.elementAt(p.window) == &corner, p.hits)
            << p.window.x << "," << p.window.y;
    }

    // A wider window: the view is centred with bars of 40 px on each side.
    static_cast<engine::NullRenderBackend&>(renderer.backend()).setOutputSize({2000, 1080});
    // The bars are (2000 - 1920) / 2 = 40 wide, which moves the left edge from 150 to 190, between
    // the two points tested.
    EXPECT_EQ(scene.ui.elementAt({185, 920}), nullptr);
    EXPECT_EQ(scene.ui.elementAt({195, 920}), &corner);

    // Two target pixels per window point: the same spot is at half the coordinates.
    renderer.setPixelsPerPoint(2);
    EXPECT_EQ(scene.ui.elementAt({195.0f / 2, 920.0f / 2}), &corner);
    // This window point now stands for target pixel (390, 1840), below the 1080-high output.
    EXPECT_EQ(scene.ui.elementAt({195, 920}), nullptr);
}

TEST(HitTesting, TurnedAndScaledElements) {
    test::UIScene scene;
    GameObject& bar = scene.element("bar", {200, 40});
    // The bar covers x 540 to 740 and y 340 to 380. The first point is near its right end, the
    // second 80 below its centre.
    EXPECT_EQ(scene.ui.elementAt({720, 360}), &bar);
    EXPECT_EQ(scene.ui.elementAt({640, 440}), nullptr);

    // After the quarter turn it covers x 620 to 660 and y 260 to 460, so the two results change
    // places.
    bar.transform().setLocalEulerAngles({0, 0, 90});  // now upright
    EXPECT_EQ(scene.ui.elementAt({720, 360}), nullptr);
    EXPECT_EQ(scene.ui.elementAt({640, 440}), &bar);

    bar.transform().setLocalScale({0, 0, 1});  // a star scaled to nothing
    // With no width or height left, even the element's own centre must not count as a hit.
    EXPECT_EQ(scene.ui.elementAt({640, 360}), nullptr);
}

TEST(Canvas, HigherSortingOrderCatchesThePointerFirst) {
    test::UIScene scene;
    GameObject& under = scene.element("under", {400, 400});
    GameObject& top = scene.world.create("Popup");
    // Neither canvas has its order set yet, so they are equal, and the canvas created later comes
    // first.
    auto& popup = top.addComponent<engine::Canvas>();
    GameObject& over = scene.world.create("over", &top);
    over.addComponent<engine::UIRect>().size = {100, 100};
    over.addComponent<engine::Image>();
    EXPECT_EQ(scene.ui.elementAt({640, 360}), &over);
    // An order below the default puts the popup behind the first canvas, although it was created
    // later.
    popup.sortingOrder = -1;
    EXPECT_EQ(scene.ui.elementAt({640, 360}), &under);
}
