/*
 * Interns message names into small ids and records the argument type declared for each.
 * Constructing a Message adds an unseen name to the table, whereas the queries by name only look
 * it up. A name can therefore have an id without a declaration, and only declared names count as
 * known.
 */
#include "engine/core/Message.h"

#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

struct Declaration {
    ValueType argument = ValueType::None;
    std::string firstClass;
};

struct NameTable {
    std::unordered_map<std::string, std::uint32_t> ids;
    std::deque<std::string> names;  // stable addresses for Message::name()
    std::unordered_map<std::uint32_t, Declaration> declarations;
};

NameTable& table() {
    // Built on first use, so a static Message in another source file can be constructed before
    // main() without depending on initialization order.
    static NameTable instance;
    return instance;
}

}  // namespace

Message::Message(std::string_view name) {
    NameTable& t = table();
    auto found = t.ids.find(std::string(name));
    if (found != t.ids.end()) {
        id_ = found->second;
        return;
    }
    // The id is the name's index in names, so the size is read before the name is added: the first
    // name gets 0, the next 1.
    id_ = static_cast<std::uint32_t>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(t.names.back(), id_);
}

const std::string& Message::name() const {
    return table().names[id_];
}

void MessageSignatures::declare(Message message, ValueType type, std::string_view className) {
    // try_emplace leaves an earlier declaration in place, so firstClass stays the first declarer
    // and later classes are compared with it.
    auto [entry, inserted] =
        table().declarations.try_emplace(message.id(), Declaration{type, std::string(className)});
    if (!inserted && entry->second.argument != type) {
        throw std::logic_error("message '" + message.name() + "' takes " +
                               valueTypeName(entry->second.argument) + " in " +
                               entry->second.firstClass + " but " + valueTypeName(type) + " in " +
                               std::string(className));
    }
}

bool MessageSignatures::known(std::string_view name) {
    auto found = table().ids.find(std::string(name));
    return found != table().ids.end() && table().declarations.contains(found->second);
}

ValueType MessageSignatures::argument(std::string_view name) {
    auto found = table().ids.find(std::string(name));
    // None is returned for an unknown name as well as for a message without an argument; known()
    // tells the two apart.
    if (found == table().ids.end()) {
        return ValueType::None;
    }
    auto declaration = table().declarations.find(found->second);
    return declaration == table().declarations.end() ? ValueType::None
                                                     : declaration->second.argument;
}

}  // namespace engine
