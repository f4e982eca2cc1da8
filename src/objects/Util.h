#pragma once
// Util: class-wide helpers for level code that builds objects at run time. The objects they make
// belong to the World, like any other. The look-ups by name search the current World's active
// objects (engine::World::current()).

#include <cstdint>
#include <string>

#include "engine/core/Types.h"

namespace engine {
class GameObject;
}

class Util {
  public:
    Util() = delete;

    // A new empty object named "shadow" beside `sibling` (under the same parent, at the top when
    // it has none), at `localPosition`. The name and the number are not used; they are kept for
    // the callers that pass them.
    static engine::GameObject& createSp(engine::GameObject& sibling, engine::Vec3 localPosition,
                                        const std::string& name, std::int32_t number);
    // A copy of the object named `srcName` at world position `pos`, turned as the source is;
    // nullptr, with a warning in the log, when there is no such object or no World.
    static engine::GameObject* copyObj(const std::string& srcName, engine::Vec3 pos);
    // Shows or hides the renderer (sprite or particles) of the object named `objName`; the object
    // stays active. A missing object or renderer is a warning in the log.
    static void showHideUI(const std::string& objName, bool isVisible);
    // `originPos` moved by (addX, addy, addz).
    static engine::Vec3 AddPos(engine::Vec3 originPos, float addX, float addy, float addz);
};
