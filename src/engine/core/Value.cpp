/*
 * Reads a variant by type and falls back to a default when it holds something else. The variant's
 * alternatives must stay in the order of ValueType, because type() casts the variant's index to
 * that enum. A fallback looks like a real value, so convertsTo() is how a caller tells them apart.
 */
#include "engine/core/Value.h"

#include "engine/core/GameObject.h"

namespace engine {

// A null pointer still makes an Object value, not None, so empty() is false for it.
Value::Value(GameObject* v) : data_(ObjectRef(v)) {}

const char* valueTypeName(ValueType type) {
    switch (type) {
        case ValueType::None:
            return "nothing";
        case ValueType::Bool:
            return "bool";
        case ValueType::Int:
            return "int";
        case ValueType::Float:
            return "float";
        case ValueType::String:
            return "string";
        case ValueType::Vector2:
            return "vector2";
        case ValueType::Vector3:
            return "vector";
        case ValueType::Color:
            return "colour";
        case ValueType::Object:
            return "object reference";
        case ValueType::List:
            return "list";
    }
    return "unknown";
}

bool Value::convertsTo(ValueType wanted) const {
    const ValueType have = type();
    if (have == wanted) {
        return true;
    }
    // Conversions go one way: an int passes as a float, but a float is refused as an int because
    // its fraction would be lost.
    switch (wanted) {
        case ValueType::Float:
            return have == ValueType::Int;
        case ValueType::Vector3:
            return have == ValueType::Vector2;
        case ValueType::Object:
            return have == ValueType::None;  // an empty reference
        default:
            return false;
    }
}

bool Value::asBool() const {
    const bool* v = std::get_if<bool>(&data_);
    return v ? *v : false;
}

int Value::asInt() const {
    const int* v = std::get_if<int>(&data_);
    return v ? *v : 0;
}

float Value::asFloat() const {
    if (const float* v = std::get_if<float>(&data_)) {
        return *v;
    }
    // Types other than int end up as 0 here, including a bool that is true.
    return static_cast<float>(asInt());
}

const std::string& Value::asString() const {
    // Static, so that the returned reference outlives the call. A reference to a held string lasts
    // only while this Value keeps it.
    static const std::string kEmpty;
    const std::string* v = std::get_if<std::string>(&data_);
    return v ? *v : kEmpty;
}

Vec2 Value::asVec2() const {
    const Vec2* v = std::get_if<Vec2>(&data_);
    return v ? *v : Vec2(0);
}

Vec3 Value::asVec3() const {
    if (const Vec3* v = std::get_if<Vec3>(&data_)) {
        return *v;
    }
    // Vec2(3, 4) reads as (3, 4, 0); types that are no vector read as (0, 0, 0).
    return Vec3(asVec2(), 0);
}

Color Value::asColor() const {
    const Color* v = std::get_if<Color>(&data_);
    // The fallback is Color's default, opaque white, not zeros.
    return v ? *v : Color{};
}

GameObject* Value::asObject() const {
    const ObjectRef* v = std::get_if<ObjectRef>(&data_);
    // Null means either that the value is no object reference or that the reference has no object
    // to give.
    return v ? v->get() : nullptr;
}

const Value::List& Value::asList() const {
    static const List kEmpty;
    const List* v = std::get_if<List>(&data_);
    return v ? *v : kEmpty;
}

}  // namespace engine
