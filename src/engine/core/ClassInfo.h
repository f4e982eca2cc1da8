#pragma once
// The per-class table of a component: its class name, the settings scene data may set and the
// messages (methods by name) it answers. A class fills it in a static describe() next to its
// fields; scene loading, message sending, cloning and tween callbacks all read the same table.
//
//     class Lamp : public engine::Behaviour<Lamp> {
//     public:
//         static constexpr const char* kClassName = "Lamp";
//         float brightness = 1;
//         void switchOn();
//         static void describe(engine::ClassTable<Lamp>& t) {
//             t.setting("brightness", &Lamp::brightness);
//             t.message("switchOn", &Lamp::switchOn);
//         }
//     };

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Value.h"

namespace engine {

class Component;

struct SettingInfo {
    std::string name;
    ValueType type = ValueType::None;
    ValueType element = ValueType::None;  // for lists: the type of each entry
    std::function<void(Component&, const Value&)> set;
    std::function<Value(const Component&)> get;
};

struct MessageHandler {
    ValueType argument = ValueType::None;
    std::function<void(Component&, const Value&)> call;
};

class ClassInfo {
  public:
    explicit ClassInfo(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const std::vector<SettingInfo>& settings() const { return settings_; }
    const SettingInfo* setting(std::string_view name) const;

    // The handler for a message, or nullptr when this class does not answer it.
    const MessageHandler* handler(Message message) const {
        const std::uint32_t id = message.id();
        return id < handlers_.size() && handlers_[id].call ? &handlers_[id] : nullptr;
    }
    bool answers(Message message) const { return handler(message) != nullptr; }

    void addSetting(SettingInfo setting);
    void addHandler(Message message, MessageHandler handler);

  private:
    std::string name_;
    std::vector<SettingInfo> settings_;
    std::vector<MessageHandler> handlers_;  // indexed by message id
};

template <class T>
class Ref;

// The first component of type T on `object` (nullptr for none); defined in GameObject.h.
template <class T>
T* componentOn(GameObject* object);

namespace detail {

template <class F>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
    using Target = U;
};
template <class F>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};

// How a field of type F is written from a Value and read back into one.
template <class F>
struct FieldCodec {
    static ValueType type() {
        if constexpr (std::is_enum_v<F>) {
            return ValueType::Int;
        } else if constexpr (IsVector<F>::value) {
            return ValueType::List;
        } else if constexpr (IsRef<F>::value) {
            return ValueType::Object;
        } else {
            return ValueTypeOf<F>::value;
        }
    }
    static ValueType element() {
        if constexpr (IsVector<F>::value) {
            return FieldCodec<typename IsVector<F>::Element>::type();
        } else {
            return ValueType::None;
        }
    }
    static F decode(const Value& v);
    static Value encode(const F& field);
};

}  // namespace detail

// The builder handed to T::describe().
template <class T>
class ClassTable {
  public:
    explicit ClassTable(ClassInfo& info) : info_(info) {}

    // A field that scene data may set, by name. Fields may be bool, int, float, std::string,
    // Vec2, Vec3, Color, an enum (as int), ObjectRef, Ref<SomeComponent> (data names an
    // object; the field gets that object's component) or a std::vector of those.
    template <class C, class F>
    void setting(std::string name, F C::*field) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the class or a base");
        using Codec = detail::FieldCodec<F>;
        info_.addSetting({std::move(name), Codec::type(), Codec::element(),
                          [field](Component& c, const Value& v) {
                              static_cast<T&>(c).*field = Codec::decode(v);
                          },
                          [field](const Component& c) {
                              return Codec::encode(static_cast<const T&>(c).*field);
                          }});
    }

    // A setting read and written through functions, for values that need work when set. A list
    // setting names the type of its entries in `element`.
    void setting(std::string name, ValueType type, std::function<void(T&, const Value&)> set,
                 std::function<Value(const T&)> get, ValueType element = ValueType::None) {
        info_.addSetting({std::move(name), type, element,
                          [set](Component& c, const Value& v) { set(static_cast<T&>(c), v); },
                          [get](const Component& c) { return get(static_cast<const T&>(c)); }});
    }

    // A message this class answers with a method taking nothing or one argument of a value type
    // (bool, int, float, std::string, Vec2, Vec3, GameObject*, ObjectRef).
    template <class C>
    void message(std::string_view name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the class or a base");
        add(name, ValueType::None,
            [method](Component& c, const Value&) { (static_cast<T&>(c).*method)(); });
    }
    template <class C, class P>
    void message(std::string_view name, void (C::*method)(P)) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the class or a base");
        using Arg = std::remove_cvref_t<P>;
        add(name, ValueTypeOf<Arg>::value, [method](Component& c, const Value& v) {
            (static_cast<T&>(c).*method)(valueAs<Arg>(v));
        });
    }

  private:
    void add(std::string_view name, ValueType argument,
             std::function<void(Component&, const Value&)> call) {
        Message message(name);
        MessageSignatures::declare(message, argument, info_.name());
        info_.addHandler(message, {argument, std::move(call)});
    }

    ClassInfo& info_;
};

namespace detail {

template <class F>
F FieldCodec<F>::decode(const Value& v) {
    if constexpr (std::is_enum_v<F>) {
        return static_cast<F>(v.asInt());
    } else if constexpr (IsVector<F>::value) {
        F out;
        for (const Value& entry : v.asList()) {
            out.push_back(FieldCodec<typename IsVector<F>::Element>::decode(entry));
        }
        return out;
    } else if constexpr (IsRef<F>::value) {
        if constexpr (std::is_same_v<F, ObjectRef>) {
            return ObjectRef(v.asObject());
        } else {
            return F(componentOn<typename IsRef<F>::Target>(v.asObject()));
        }
    } else {
        return valueAs<F>(v);
    }
}

template <class F>
Value FieldCodec<F>::encode(const F& field) {
    if constexpr (std::is_enum_v<F>) {
        return Value(static_cast<int>(field));
    } else if constexpr (IsVector<F>::value) {
        Value::List out;
        for (const auto& entry : field) {
            out.push_back(FieldCodec<typename IsVector<F>::Element>::encode(entry));
        }
        return Value(std::move(out));
    } else if constexpr (IsRef<F>::value) {
        if constexpr (std::is_same_v<F, ObjectRef>) {
            return Value(field);
        } else {
            return Value(field ? &field->gameObject() : nullptr);
        }
    } else {
        return Value(field);
    }
}

}  // namespace detail
}  // namespace engine
