#pragma once
// Value: what scene data hands to a setting and what a message carries as its argument.

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Types.h"

namespace engine {

class GameObject;
using ObjectRef = Ref<GameObject>;

enum class ValueType { None, Bool, Int, Float, String, Vector2, Vector3, Color, Object, List };

// The name of a value type as data authors read it ("int", "vector", ...).
const char* valueTypeName(ValueType type);

class Value {
  public:
    using List = std::vector<Value>;

    Value() = default;
    Value(bool v) : data_(v) {}
    Value(int v) : data_(v) {}
    Value(float v) : data_(v) {}
    Value(double v) : data_(static_cast<float>(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(Vec2 v) : data_(v) {}
    Value(Vec3 v) : data_(v) {}
    Value(Color v) : data_(v) {}
    Value(ObjectRef v) : data_(std::move(v)) {}
    Value(GameObject* v);
    Value(List v) : data_(std::move(v)) {}

    ValueType type() const { return static_cast<ValueType>(data_.index()); }
    bool empty() const { return type() == ValueType::None; }

    // Typed access. These read what the value holds, converting only where no meaning is lost
    // or invented: an int reads as a float, a Vec2 as a Vec3 with z 0. Callers check
    // convertsTo() first; a value that does not convert reads as the type's zero.
    bool convertsTo(ValueType wanted) const;
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    const std::string& asString() const;
    Vec2 asVec2() const;
    Vec3 asVec3() const;
    Color asColor() const;
    GameObject* asObject() const;
    const List& asList() const;

  private:
    std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Color, ObjectRef, List>
        data_;
};

// The ValueType that stands for a C++ parameter or field type.
template <class T>
struct ValueTypeOf;
template <>
struct ValueTypeOf<bool> {
    static constexpr ValueType value = ValueType::Bool;
};
template <>
struct ValueTypeOf<int> {
    static constexpr ValueType value = ValueType::Int;
};
template <>
struct ValueTypeOf<float> {
    static constexpr ValueType value = ValueType::Float;
};
template <>
struct ValueTypeOf<std::string> {
    static constexpr ValueType value = ValueType::String;
};
template <>
struct ValueTypeOf<Vec2> {
    static constexpr ValueType value = ValueType::Vector2;
};
template <>
struct ValueTypeOf<Vec3> {
    static constexpr ValueType value = ValueType::Vector3;
};
template <>
struct ValueTypeOf<Color> {
    static constexpr ValueType value = ValueType::Color;
};
template <>
struct ValueTypeOf<ObjectRef> {
    static constexpr ValueType value = ValueType::Object;
};
template <>
struct ValueTypeOf<GameObject*> {
    static constexpr ValueType value = ValueType::Object;
};

// Reads a value as T (one of the types above).
template <class T>
T valueAs(const Value& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v.asBool();
    } else if constexpr (std::is_same_v<T, int>) {
        return v.asInt();
    } else if constexpr (std::is_same_v<T, float>) {
        return v.asFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v.asString();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return v.asVec2();
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return v.asVec3();
    } else if constexpr (std::is_same_v<T, Color>) {
        return v.asColor();
    } else if constexpr (std::is_same_v<T, ObjectRef>) {
        return ObjectRef(v.asObject());
    } else {
        static_assert(std::is_same_v<T, GameObject*>, "no value conversion for this type");
        return v.asObject();
    }
}

}  // namespace engine
