#pragma once
// AnimatorRule: one line of an Animator's rules, parsed from text:
//
//     [conditions] -> frame, frame, ... [@ fps]
//
// conditions  are joined by "&"; each is one of
//               name            a bool parameter that is true, or a trigger that is set
//               !name           a bool parameter that is false (or was never set)
//               name OP number  an int parameter compared with ==, !=, <, <=, > or >=
//             no conditions: the rule always matches (a fallback, put it last)
// frames      asset paths of the images shown in turn
// fps         frames per second, default 8
//
// Examples: "walk -> art/hero/girl_walk1.svg, art/hero/girl_walk2.svg @ 8",
//           "type == -1 -> art/doors/door_open.svg", "-> art/hero/girl_idle.svg".

#include <string>
#include <vector>

namespace engine {

struct AnimatorCondition {
    enum class Kind { IsTrue, IsFalse, Compare };
    enum class Compare { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
    Kind kind = Kind::IsTrue;
    std::string parameter;
    Compare op = Compare::Equal;
    int value = 0;
};

struct AnimatorRule {
    std::vector<AnimatorCondition> conditions;
    std::vector<std::string> frames;
    float fps = 8;

    // Parses one rule. Throws std::invalid_argument saying what is wrong and where.
    static AnimatorRule parse(const std::string& text);
};

}  // namespace engine
