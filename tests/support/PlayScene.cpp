/*
 * Builds the object tree a play scene needs and starts it on top of a GameWorld. The constructor
 * sets up the music object, registers the tree's builder under the requested scene name, loads
 * that scene and runs one frame before it looks up the controller. Tests then reach objects and
 * label texts by name.
 */
#include "support/PlayScene.h"

#include <stdexcept>

#include "audio/musicScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/PanelMenu.h"

namespace test {
namespace {

engine::GameObject& labelled(engine::World& world, const std::string& name,
                             engine::GameObject* parent, const std::string& text = "") {
    engine::GameObject& object = world.create(name, parent);
    object.addComponent<engine::Text>().text = text;
    return object;
}

// A panel with a title and three buttons, each with a "Text" child.
engine::GameObject& panel(engine::World& world, const std::string& name,
                          engine::GameObject* parent) {
    // Both panels use the names panelbtn0 to panelbtn2, so a button's name alone does not tell
    // which panel it belongs to.
    engine::GameObject& object = world.create(name, parent);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& button = world.create("panelbtn" + std::to_string(i), &object);
        labelled(world, "Text", &button);
    }
    object.addComponent<PanelMenu>();
    return object;
}

void buildPlayObjects(engine::World& world) {
    // Main is created before the objects around it; the build bracket holds back its awake until
    // the whole tree stands.
    world.beginBuild();
    world.create("Main").addComponent<MainScript>();
    world.create("gameCamera");
    engine::GameObject& canvas = world.create("UICanvas");
    labelled(world, "levelText", &canvas);
    engine::GameObject& pause = panel(world, "PanelMenu", &canvas);
    labelled(world, "menuTitle", &pause, "TITLE");
    engine::GameObject& title = world.create("levelCompleteTitle", &canvas);
    title.transform().setLocalPosition({0, 600, 0});
    world.create("leftdoorp", &title);
    world.create("rightdoorp", &title);
    engine::GameObject& scorePanel = world.create("scorePanel", &canvas);
    // Only the image is switched off. The object and its children stay active here, so a search by
    // name can still find them.
    scorePanel.addComponent<engine::Image>().setEnabled(false);
    engine::GameObject& board = panel(world, "panelboard", &scorePanel);
    board.transform().setLocalPosition({0, -700, 0});
    labelled(world, "TimeScore", &board);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& star = world.create("star" + std::to_string(i), &board);
        // A star starts both scaled to nothing and with its image off, so both must change before
        // it shows.
        star.transform().setLocalScale({0, 0, 1});
        star.addComponent<engine::Image>().setEnabled(false);
    }
    world.endBuild();
}

}  // namespace

PlayScene::PlayScene(const std::string& scene)
    : GameWorld(std::make_unique<CountingPreferences>()),
      counted(static_cast<CountingPreferences&>(prefs)) {
    // This has to follow the GameWorld constructor, which sets the flag to false.
    musicScript::loaded = true;  // the persistent pool started before this scene
    engine::GameObject& music = world.create("music");
    music.addComponent<musicScript>();
    world.markPersistent(music);
    world.scenes().add(scene, buildPlayObjects);
    world.loadSceneNow(scene);
    world.step();
    main = world.find("Main")->getComponent<MainScript>();
}

engine::GameObject& PlayScene::object(const std::string& name) const {
    engine::GameObject* found = world.find(name);
    // A misspelt or inactive name ends the test with a message instead of a null dereference.
    if (!found) {
        throw std::runtime_error("the play scene has no active object '" + name + "'");
    }
    return *found;
}

const std::string& PlayScene::text(const std::string& objectName) const {
    // The object must carry a Text, as the component is not checked. The result refers to the
    // component's own string, so it follows later changes and lasts only as long as the component.
    return object(objectName).getComponent<engine::Text>()->text;
}

}  // namespace test
