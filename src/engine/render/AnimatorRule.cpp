/*
 * Turns one line of rule text into an AnimatorRule, or throws std::invalid_argument with a message
 * that quotes the faulty part. The parser cuts at the first arrow, splits the left side on '&'
 * into conditions and the right side on ',' into frames, after taking a frame rate off the end.
 * The pieces are string views into the caller's text until they are copied into the rule, so that
 * text must outlive the call.
 */
#include "engine/render/AnimatorRule.h"

#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

// Yields at least one part, and keeps empty ones: "a,,b" gives "a", "", "b", and an empty string
// gives a single "". The callers rely on this to reject stray separators.
std::vector<std::string_view> split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = s.find(separator); at != std::string_view::npos;
         at = s.find(separator, start)) {
        parts.push_back(trim(s.substr(start, at - start)));
        start = at + 1;
    }
    parts.push_back(trim(s.substr(start)));
    return parts;
}

bool isName(std::string_view s) {
    if (s.empty()) {
        return false;
    }
    for (char c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

std::string quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

AnimatorCondition parseCondition(std::string_view text) {
    using Compare = AnimatorCondition::Compare;
    // Two-character operators first, so that "<=" is not read as "<".
    static constexpr std::array<std::pair<std::string_view, Compare>, 6> kOperators{{
        {"==", Compare::Equal},
        {"!=", Compare::NotEqual},
        {"<=", Compare::LessEqual},
        {">=", Compare::GreaterEqual},
        {"<", Compare::Less},
        {">", Compare::Greater},
    }};
    // The first symbol in table order that occurs anywhere in the text wins. "hp <= 3" matches at
    // index 3, leaving "hp" and "3".
    for (const auto& [symbol, op] : kOperators) {
        const std::size_t at = text.find(symbol);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view name = trim(text.substr(0, at));
        const std::string_view number = trim(text.substr(at + symbol.size()));
        int value = 0;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), value);
        // The end check refuses trailing text such as "3x", and the error code covers an empty
        // number or one too large for int. A minus sign is accepted, a plus sign is not.
        if (!isName(name) || error != std::errc() || end != number.data() + number.size()) {
            throw std::invalid_argument("the condition " + quoted(text) + " should read: name " +
                                        std::string(symbol) + " whole number");
        }
        return {AnimatorCondition::Kind::Compare, std::string(name), op, value};
    }
    // "!=" was dealt with above, so a leading '!' here can only mean negation. An empty condition,
    // as in "a & -> x", fails the name check below.
    const bool negated = text.starts_with('!');
    const std::string_view name = trim(negated ? text.substr(1) : text);
    if (!isName(name)) {
        throw std::invalid_argument("the condition " + quoted(text) +
                                    " is not a parameter name (letters, digits, _)");
    }
    return {negated ? AnimatorCondition::Kind::IsFalse : AnimatorCondition::Kind::IsTrue,
            std::string(name)};
}

}  // namespace

AnimatorRule AnimatorRule::parse(const std::string& text) {
    const std::size_t arrow = text.find("->");
    if (arrow == std::string::npos) {
        throw std::invalid_argument("expected 'conditions -> frames' but found no '->'");
    }
    AnimatorRule rule;
    const std::string_view conditions = trim(std::string_view(text).substr(0, arrow));
    if (!conditions.empty()) {
        for (std::string_view condition : split(conditions, '&')) {
            rule.conditions.push_back(parseCondition(condition));
        }
    }
    std::string_view frames = trim(std::string_view(text).substr(arrow + 2));
    if (const std::size_t at = frames.rfind('@'); at != std::string_view::npos) {
        const std::string fps(trim(frames.substr(at + 1)));
        std::size_t used = 0;
        try {
            rule.fps = std::stof(fps, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // Comparing `used` with the length refuses "8fps", where stof stops after one character.
        // The negated comparison also refuses NaN.
        if (used == 0 || used != fps.size() || !(rule.fps > 0)) {
            throw std::invalid_argument(
                "the frame rate after '@' should be a number above 0, not " + quoted(fps));
        }
        frames = trim(frames.substr(0, at));
    }
    // An empty right side still gives one empty part, so a returned rule has at least one frame.
    for (std::string_view frame : split(frames, ',')) {
        if (frame.empty()) {
            throw std::invalid_argument("a frame after '->' is empty");
        }
        rule.frames.emplace_back(frame);
    }
    return rule;
}

}  // namespace engine
