#pragma once
// A world with Input and the UI service and one canvas of 1280 x 720 reference pixels, which
// fills Input's 1280 x 720 screen at scale 1 unless a Renderer says otherwise. Screen pixel
// (x, y) is reference point (x, 720 - y).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace test {

// Counts the pointer calls its object gets.
class PointerProbe : public engine::Behaviour<PointerProbe> {
  public:
    static constexpr const char* kClassName = "PointerProbe";
    int downs = 0, ups = 0;
    void onPointerDown(const engine::PointerEvent&) override { ++downs; }
    void onPointerUp(const engine::PointerEvent&) override { ++ups; }
};

struct UIScene {
    UIScene()
        : input(world.emplace<engine::Input>()),
          ui(world.emplace<engine::UISystem>(world)),
          canvasObject(world.create("Canvas")),
          canvas(canvasObject.addComponent<engine::Canvas>()) {}

    // An element with a UIRect of `size` at `offset` from the canvas centre (or from the
    // centre of `parent`), with an Image that catches the pointer.
    engine::GameObject& element(const std::string& name, engine::Vec2 size,
                                engine::Vec2 offset = engine::Vec2(0),
                                engine::GameObject* parent = nullptr) {
        engine::GameObject& object = world.create(name, parent ? parent : &canvasObject);
        object.transform().setLocalPosition({offset, 0});
        object.addComponent<engine::UIRect>().size = size;
        object.addComponent<engine::Image>();
        return object;
    }

    engine::Button& button(const std::string& name, engine::Vec2 size,
                           engine::Vec2 offset = engine::Vec2(0)) {
        return element(name, size, offset).addComponent<engine::Button>();
    }

    void press(engine::Vec2 at) {
        input.pointerPressed(at);
        world.step();
    }
    void release(engine::Vec2 at) {
        input.pointerReleased(at);
        world.step();
    }
    void click(engine::Vec2 at) {
        press(at);
        release(at);
    }

    engine::World world;
    engine::Input& input;
    engine::UISystem& ui;
    engine::GameObject& canvasObject;
    engine::Canvas& canvas;
};

}  // namespace test
