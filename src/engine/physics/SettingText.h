#pragma once
// How the physics components write numbers and vectors into their log messages: short, as a
// data author typed them ("0.4", "(2, 1)").

#include <sstream>
#include <string>

#include "engine/core/Types.h"

namespace engine {

inline std::string settingText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

inline std::string settingText(Vec2 value) {
    std::ostringstream out;
    out << '(' << value.x << ", " << value.y << ')';
    return out.str();
}

}  // namespace engine
