/*
 * Cuts the text into pairs of digits and turns each pair into a channel from 0 to 1; one bad pair
 * rejects the whole colour.
 */
#include "engine/data/HexColor.h"

#include <charconv>

namespace engine {
namespace {

std::optional<float> channel(std::string_view digits) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + 2, value, 16);
    // Both characters must be consumed: "1g" parses as 1 but stops early, so it is refused.
    if (error != std::errc() || end != digits.data() + 2) {
        return std::nullopt;
    }
    return static_cast<float>(value) / 255.0f;
}

}  // namespace

std::optional<Color> parseHexColor(std::string_view text, AlphaPlace alpha) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::string_view digits = text.substr(1);
    std::string_view alphaDigits = "ff";
    if (digits.size() == 8) {
        // "#80FF0000" read with First is red with alpha 128/255; with Last it has red 128/255,
        // full green, no blue and alpha 0.
        alphaDigits = alpha == AlphaPlace::First ? digits.substr(0, 2) : digits.substr(6, 2);
        digits = alpha == AlphaPlace::First ? digits.substr(2) : digits.substr(0, 6);
    }
    const auto r = channel(digits.substr(0, 2));
    const auto g = channel(digits.substr(2, 2));
    const auto b = channel(digits.substr(4, 2));
    const auto a = channel(alphaDigits);
    if (!r || !g || !b || !a) {
        return std::nullopt;
    }
    return Color{*r, *g, *b, *a};
}

}  // namespace engine
