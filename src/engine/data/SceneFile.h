#pragma once
// SceneFile: a scene or prefab file once read and checked: its plan and, for a prefab that maps
// place, how it shows as a class in the Tiled editor (the "tiled" section of the file).

#include <string>
#include <vector>

#include "engine/data/ScenePlan.h"

namespace engine {

struct SceneFile {
    // A property a designer sets on a placed object in Tiled. The prefab's own value of the
    // setting is its default, in the editor and in the game alike.
    struct EditorProperty {
        std::string name;  // a setting of the prefab's top object ("DoorType", "Class.setting")
        std::string type;  // the Tiled property type ("int", "bool", "object", ...)
    };
    struct EditorType {
        std::string color = "#a0a0a4";  // how Tiled draws objects of the class
        std::vector<EditorProperty> properties;
        // Settings (vector2 or vector) that take the placed object's size in world units.
        std::vector<std::string> sizeSettings;
    };

    std::string path;  // relative to the asset folder
    ScenePlan plan;
    EditorType editor;
};

}  // namespace engine
