/*
 * Converts between keys and their names through one table indexed by enumerator value, so both
 * directions and the printed list share the same spelling and order.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// Entries must stand in the order of the Key enumerators, since keyName() uses a key's value as
// the index and keyNamed() casts the index back.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "W",  "A",    "S",     "D",      "J",          "Space",       "Left", "Right",
    "Up", "Down", "Enter", "Escape", "KeypadPlus", "KeypadMinus", "F11"};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter because std::tolower is undefined for negative char values other than
        // EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view keyName(Key key) {
    return kNames[static_cast<std::size_t>(key)];
}

std::optional<Key> keyNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (sameIgnoringCase(kNames[i], name)) {
            return static_cast<Key>(i);
        }
    }
    return std::nullopt;
}

std::string knownKeyNames() {
    std::string out;
    for (std::string_view name : kNames) {
        if (!out.empty()) {
            out += ", ";
        }
        out += name;
    }
    return out;
}

}  // namespace engine
