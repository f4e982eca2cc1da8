#pragma once
// Messages: methods called by name. A name is interned once into a small number, so sending a
// message costs a table look-up per receiving component, whatever the size of the scene.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

class Message {
  public:
    // Interns the name. Keep frequently sent messages in a static const Message.
    explicit Message(std::string_view name);

    std::uint32_t id() const { return id_; }
    const std::string& name() const;

    friend bool operator==(Message a, Message b) { return a.id_ == b.id_; }

  private:
    std::uint32_t id_;
};

// The process-wide table of message names and their argument types. Every class that answers a
// message declares the argument it takes; two classes that declare one name with different
// arguments are a programming error, reported when the second class table is built.
class MessageSignatures {
  public:
    // Records that `message` takes an argument of `type` (ValueType::None: no argument).
    // Throws std::logic_error when the name was declared with another argument by `firstClass`.
    static void declare(Message message, ValueType type, std::string_view className);

    // True when some class answers the message (data checks callback names with it).
    static bool known(std::string_view name);

    // The argument type declared for a known message.
    static ValueType argument(std::string_view name);
};

}  // namespace engine
