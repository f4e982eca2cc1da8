/*
 * Builds a demonstration scene in code and runs it. registerShowcaseScene adds buildShowcase under
 * the scene's name; that function creates the camera object with a ShowcaseDirector on it and
 * passes the director to buildOffice and buildInterface, which fill in its references. While the
 * scene runs, the button and the toggle reach the director through message names, and it turns the
 * fan, plays the burst, updates the counter and draws lines over the desk.
 */
#include "devtools/ShowcaseScene.h"

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineDrawing.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRect.h"

namespace devtools {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;

constexpr Color kWall{0.93f, 0.89f, 0.80f, 1};
constexpr Color kInk{0.16f, 0.19f, 0.25f, 1};
constexpr Color kButtonFace{0.85f, 0.36f, 0.25f, 1};
constexpr float kFanTurnsPerSecond = 0.75f;

// Runs the showcase: turns the fan, answers the button and the toggle, draws the lines.
class ShowcaseDirector : public engine::Behaviour<ShowcaseDirector> {
  public:
    static constexpr const char* kClassName = "ShowcaseDirector";

    // These three are filled in by the builders after the director exists, so the methods test
    // them before use.
    engine::Ref<GameObject> fan;
    engine::Ref<engine::ParticleBurst> burst;
    engine::Ref<engine::Text> counter;
    bool spinning = true;
    int bursts = 0;

    // ---- Update --------------------------------------------------------------------------
    void update() override {
        if (spinning && fan) {
            // 0.75 turns a second is 270 degrees a second, or 4.5 degrees in a frame of 1/60 s;
            // scaling by the frame time keeps the speed the same at any frame rate.
            const float degrees = 360 * kFanTurnsPerSecond * world().time().deltaTime();
            fan->transform().rotate({0, 0, -degrees});  // clockwise, as a fan seen from the front
        }
    }

    void onBurst(GameObject*) {
        if (burst) {
            burst->play();
        }
        // Counts the click whether or not there is a burst to play.
        ++bursts;
        if (counter) {
            counter->text = "Bursts: " + std::to_string(bursts);
        }
    }

    // The object passed in must carry a Toggle, as the pointer is used untested. Copying isOn,
    // rather than flipping spinning, keeps the fan and the checkmark in step.
    void onSpin(GameObject* toggle) { spinning = toggle->getComponent<engine::Toggle>()->isOn; }

    // ---- Draw ----------------------------------------------------------------------------
    // Sprites and UI draw themselves; after the camera has drawn, a frame of lines marks the
    // desk's tile cells.
    void onPostRender() override {
        using engine::LineDrawing;
        // The vertices come in pairs, the two ends of one line, so they must be added in even
        // numbers between begin and end.
        LineDrawing::begin();
        LineDrawing::color({0.2f, 0.6f, 0.3f, 0.7f});
        // Five upright lines and three level ones enclose 4 x 2 cells of one unit. Whole steps are
        // exact in a float, so the loops do reach their last line.
        for (float x = -3; x <= 1; x += 1) {
            LineDrawing::vertex({x, -2, 0});
            LineDrawing::vertex({x, 0, 0});
        }
        for (float y = -2; y <= 0; y += 1) {
            LineDrawing::vertex({-3, y, 0});
            LineDrawing::vertex({1, y, 0});
        }
        LineDrawing::end();
    }

    static void describe(engine::ClassTable<ShowcaseDirector>& t) {
        // The strings must match the method names that buildInterface gives the button and the
        // toggle; the compiler does not check that they agree.
        t.message("onBurst", &ShowcaseDirector::onBurst);
        t.message("onSpin", &ShowcaseDirector::onSpin);
    }
};

// ---- Set-up ----------------------------------------------------------------------------

engine::SpriteRenderer& sprite(World& world, const std::string& name, const std::string& image,
                               Vec3 position, Vec2 size, int order = 0) {
    GameObject& object = world.create(name);
    object.transform().setPosition(position);
    auto& renderer = object.addComponent<engine::SpriteRenderer>();
    // `image` is a bare file name in the showcase folder. The monitor's Animator rule does not
    // pass through here and so spells out its paths in full.
    renderer.image = "art/showcase/" + image;
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

GameObject& uiElement(World& world, const std::string& name, GameObject& parent, Vec2 size,
                      Vec2 anchor, Vec2 offset) {
    GameObject& object = world.create(name, &parent);
    auto& rect = object.addComponent<engine::UIRect>();
    rect.size = size;
    // Equal anchors pin the element to one point of its parent and leave its size fixed. The
    // title, with anchor {0.5, 1} and offset {0, -70}, sits 70 units below the middle of the
    // canvas's top edge.
    rect.anchorMin = rect.anchorMax = anchor;
    object.transform().setLocalPosition({offset, 0});
    return object;
}

engine::Text& label(World& world, GameObject& parent, const std::string& text, int size,
                    Color color, Vec2 rectSize = Vec2(0)) {
    GameObject& object = world.create("Text", &parent);
    auto& rect = object.addComponent<engine::UIRect>();
    // Unlike uiElement, the anchors span the whole parent, so the text area follows the parent's
    // size.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = rectSize;
    auto& t = object.addComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    return t;
}

void buildOffice(World& world, ShowcaseDirector& director) {
    // Eighteen unit tiles with centres from -8.5 to 8.5 cover x from -9 to 9. Their top edge is at
    // y = -2, where the desk and the plant stand: -1.25 less half of 1.5.
    for (int x = -9; x < 9; ++x) {
        sprite(world, "floor", "floor.svg", {static_cast<float>(x) + 0.5f, -2.5f, 0}, {1, 1});
    }
    sprite(world, "desk", "desk.svg", {-1, -1.25f, 0}, {3, 1.5f});
    sprite(world, "plant", "plant.svg", {-4.5f, -1.25f, 0}, {1, 1.5f});
    // Order 1 puts the mug and the monitor in front of the desk, which has order 0. Both rest on
    // its top at y = -0.5.
    sprite(world, "mug", "mug.svg", {0.2f, -0.25f, 0}, {0.5f, 0.5f}, 1);
    auto& monitor = sprite(world, "monitor", "monitor_a.svg", {-1.6f, 0, 0}, {1.25f, 1}, 1);
    monitor.gameObject().addComponent<engine::Animator>().setRules(
        {"-> art/showcase/monitor_a.svg, art/showcase/monitor_b.svg @ 1.5"});

    auto& fan = sprite(world, "fan", "fan.svg", {3.5f, 1, 0}, {1.5f, 1.5f});
    director.fan = &fan.gameObject();

    GameObject& sparks = world.create("explode");
    // The sparks start within the mug's outline, and their sorting order of 5 draws them in front
    // of it.
    sparks.transform().setPosition({0.2f, -0.1f, 0});
    auto& burst = sparks.addComponent<engine::ParticleBurst>();
    burst.count = 32;
    burst.speed = 3.5f;
    burst.gravity = -6;
    burst.lifetime = 1.1f;
    burst.size = 0.18f;
    burst.color = {1, 0.75f, 0.2f, 1};
    burst.sortingOrder = 5;
    director.burst = &burst;
}

void buildInterface(World& world, ShowcaseDirector& director) {
    GameObject& canvas = world.create("UICanvas");
    canvas.addComponent<engine::Canvas>();

    GameObject& title = uiElement(world, "title", canvas, {900, 90}, {0.5f, 1}, {0, -70});
    label(world, title, "Turnabout showcase", 64, kInk);
    GameObject& hint = uiElement(world, "hint", canvas, {900, 40}, {0.5f, 1}, {0, -130});
    label(world, hint, "Sprites, a turning fan, particles, text, a button and a toggle", 26, kInk);

    GameObject& button = uiElement(world, "btnBurst", canvas, {240, 80}, {0, 0}, {170, 70});
    button.addComponent<engine::Image>().color = kButtonFace;
    auto& click = button.addComponent<engine::Button>();
    // The director sits on the camera's object, so the click is sent there.
    click.targetObject = &director.gameObject();
    click.method = "onBurst";
    label(world, button, "Burst!", 36, engine::kWhite);

    GameObject& counter = uiElement(world, "txtBursts", canvas, {240, 40}, {0, 0}, {170, 135});
    // The starting text repeats the wording that onBurst writes, so a change to one needs the same
    // change in the other.
    director.counter = &label(world, counter, "Bursts: 0", 26, kInk);

    GameObject& toggle = uiElement(world, "ToggleSpin", canvas, {56, 56}, {1, 0}, {-300, 70});
    toggle.addComponent<engine::Image>().color = kInk;
    GameObject& mark = uiElement(world, "Checkmark", toggle, {36, 36}, {0.5f, 0.5f}, {0, 0});
    auto& markImage = mark.addComponent<engine::Image>();
    markImage.color = {0.45f, 0.8f, 0.4f, 1};
    // The mark covers the middle of the box; if it took part in hit tests, a click there would
    // land on it instead of on the toggle's own image.
    markImage.raycastTarget = false;
    auto& spin = toggle.addComponent<engine::Toggle>();
    // Must agree with the initial value of the director's spinning, or the box would show the
    // wrong state until the first click.
    spin.isOn = true;
    spin.checkmark = &mark;
    spin.targetObject = &director.gameObject();
    spin.method = "onSpin";
    // Taking rects as centred on their offsets, the label runs from 20 to 220 units right of the
    // box, which is why the toggle stands 300 units in from the canvas's right edge.
    GameObject& spinLabel = uiElement(world, "spinLabel", toggle, {200, 56}, {1, 0.5f}, {120, 0});
    auto& spinText = label(world, spinLabel, "Fan spins", 30, kInk);
    spinText.alignment = "left";
}

void buildShowcase(World& world) {
    GameObject& cameraObject = world.create("gameCamera");
    cameraObject.setTag("MainCamera");
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.background = kWall;
    // The director has to exist before the two builders run, since they store references in it and
    // name its object as the target of the controls.
    auto& director = cameraObject.addComponent<ShowcaseDirector>();
    buildOffice(world, director);
    buildInterface(world, director);
}

}  // namespace

void registerShowcaseScene(engine::SceneRegistry& scenes) {
    scenes.add("showcase", buildShowcase);
}

}  // namespace devtools
