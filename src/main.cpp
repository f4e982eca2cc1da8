// Turnabout: the game's entry point.
#include <iostream>

#include "app/GameMain.h"
#include "app/SceneTable.h"

int main(int argc, char** argv) {
    return app::gameMain(argc, argv, app::registerScenes, std::cout, std::cerr);
}
