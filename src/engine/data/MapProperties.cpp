/*
 * Holds a flat list of name and value pairs and exposes it as one list setting, so code that
 * handles settings generically can fill it and read it back. Setting the list replaces all earlier
 * pairs. Lookups by name walk the same pairs in their stored order.
 */
#include "engine/data/MapProperties.h"

namespace engine {

const Value* MapProperties::find(std::string_view name) const {
    // Nothing merges duplicate names, so when a name occurs twice the earlier pair wins.
    for (const auto& [key, value] : entries_) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

std::string MapProperties::text(std::string_view name, std::string otherwise) const {
    const Value* value = find(name);
    return value && value->type() == ValueType::String ? value->asString() : otherwise;
}

void MapProperties::describe(ClassTable<MapProperties>& table) {
    table.setting(
        "entries", ValueType::List,
        [](MapProperties& map, const Value& list) { map.setEntries(list); },
        [](const MapProperties& map) { return map.entriesValue(); });
}

const ComponentRegistry::Entry& MapProperties::registryEntry() {
    static const ComponentRegistry::Entry entry{
        &staticClassInfo(),
        [](GameObject& object) -> Component& { return object.addComponent<MapProperties>(); }};
    return entry;
}

void MapProperties::setEntries(const Value& list) {
    entries_.clear();
    for (const Value& pair : list.asList()) {
        const Value::List& parts = pair.asList();
        // An inner list that is not exactly [string, value] is skipped without an error, so [["a",
        // 1], ["b"]] leaves one entry.
        if (parts.size() == 2 && parts[0].type() == ValueType::String) {
            entries_.emplace_back(parts[0].asString(), parts[1]);
        }
    }
}

Value MapProperties::entriesValue() const {
    Value::List out;
    for (const auto& [key, value] : entries_) {
        out.push_back(Value(Value::List{Value(key), value}));
    }
    return Value(std::move(out));
}

}  // namespace engine
