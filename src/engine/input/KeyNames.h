#pragma once
// The names of the keys as input scripts and tools write them: the Key enumerators' own names
// ("W", "Space", "KeypadPlus", ...).

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace engine {

std::string_view keyName(Key key);
// The key with this name, compared without regard to case; nullopt for any other text.
std::optional<Key> keyNamed(std::string_view name);
// Every key name, in enumeration order, separated by ", " (for error messages).
std::string knownKeyNames();

}  // namespace engine
