/*
 * Walks a world depth first and writes one line for an object, an indented line for each of its
 * components, and then its children in the same way, so that two scenes can be compared as
 * strings. dumpScene starts at the roots and passes one stream down through dumpObject, while
 * describe turns settings and placement vectors into text. Nothing is sorted, so another order of
 * roots, children or components gives another text.
 */
#pragma once
// A text picture of a built scene for comparing two scenes: every object by path with its tag,
// layer, active flag and local placement, and every component with its settings.

#include <cstdio>
#include <sstream>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/World.h"

namespace test {

// Climbs to the root and joins the names on the way back, so a lamp under room gives "room/lamp".
// Siblings with the same name share a path and cannot be told apart by it.
inline std::string pathOf(const engine::GameObject& object) {
    return object.parent() ? pathOf(*object.parent()) + "/" + object.name() : object.name();
}

inline std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value == 0 ? 0.0f : value);  // no "-0.0000"
    return text;
}

inline std::string describe(const engine::Value& value) {
    switch (value.type()) {
        case engine::ValueType::Bool:
            return value.asBool() ? "true" : "false";
        case engine::ValueType::Int:
            return std::to_string(value.asInt());
        case engine::ValueType::Float:
            return number(value.asFloat());
        case engine::ValueType::String:
            return "\"" + value.asString() + "\"";
        case engine::ValueType::Vector2:
            return "(" + number(value.asVec2().x) + ", " + number(value.asVec2().y) + ")";
        case engine::ValueType::Vector3: {
            const engine::Vec3 v = value.asVec3();
            return "(" + number(v.x) + ", " + number(v.y) + ", " + number(v.z) + ")";
        }
        case engine::ValueType::Color: {
            const engine::Color c = value.asColor();
            return "rgba(" + number(c.r) + ", " + number(c.g) + ", " + number(c.b) + ", " +
                   number(c.a) + ")";
        }
        // A reference is written as its target's path and not as an address, so that the same
        // scene built in two worlds gives the same text.
        case engine::ValueType::Object:
            return value.asObject() ? "@" + pathOf(*value.asObject()) : "none";
        case engine::ValueType::List: {
            std::string out = "[";
            // Each entry is followed by a space, the last one too: the ints 1 and 2 give "[1 2 ]",
            // an empty list gives "[]".
            for (const engine::Value& entry : value.asList()) {
                out += describe(entry) + " ";
            }
            return out + "]";
        }
        case engine::ValueType::None:
            break;
    }
    return "nothing";
}

inline void dumpObject(const engine::GameObject& object, std::ostringstream& out) {
    const engine::Transform& t = object.transform();
    out << pathOf(object) << " tag=" << object.tag() << " layer=" << object.layer()
        << " active=" << object.activeSelf() << " at=" << describe(engine::Value(t.localPosition()))
        << " turn=" << describe(engine::Value(t.localEulerAngles()))
        << " scale=" << describe(engine::Value(t.localScale())) << "\n";
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const engine::Component& component = object.component(i);
        out << "  " << component.classInfo().name() << (component.enabled() ? "" : " (off)");
        for (const engine::SettingInfo& setting : component.classInfo().settings()) {
            out << " " << setting.name << "=" << describe(setting.get(component));
        }
        out << "\n";
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        dumpObject(object.child(i), out);
    }
}

inline std::string dumpScene(const engine::World& world) {
    std::ostringstream out;
    for (std::size_t i = 0; i < world.rootCount(); ++i) {
        dumpObject(world.root(i), out);
    }
    return out.str();
}

}  // namespace test
