#pragma once
// GoToScene: loads a scene by name; scene data binds it to buttons (a button's fixed argument
// names the scene).

#include <string>

#include "engine/core/Behaviour.h"

class GoToScene : public engine::Behaviour<GoToScene> {
  public:
    static constexpr const char* kClassName = "GoToScene";

    void GotToSceneName(std::string scenename);

    static void describe(engine::ClassTable<GoToScene>& t) {
        t.message("GotToSceneName", &GoToScene::GotToSceneName);
    }
};
