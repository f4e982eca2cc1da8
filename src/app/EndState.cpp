/*
 * Gathers what a run ended with into one JSON object: scene, frames and time, game record and
 * flags, preferences, watched objects and log lines. endState() only reads the world, and asks its
 * services for the parts that a plain world does not have. A missing service or object gives an
 * empty or default value instead of an error, so the report keeps the same top-level keys.
 */
#include "app/EndState.h"

#include <charconv>
#include <string_view>
#include <variant>

#include "app/PlayStateProbe.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"

namespace app {
namespace {

using nlohmann::json;

// A float as the shortest decimal that reads back as the same float: 0.1f prints as 0.1 rather
// than as the double nearest to it.
json number(float value) {
    // The shortest form of a float fits easily in 32 characters, so to_chars cannot run out of
    // room.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminator, hence the length taken from result.ptr. A whole value such as
    // 2.0f is written as "2" and becomes a JSON integer. The value must be finite, since "inf" and
    // "nan" are not JSON and parse() would throw.
    return json::parse(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
}

// Searches depth first, the object before its children, and the first match wins when names
// repeat. The active state is not looked at.
const engine::GameObject* findIncludingInactive(const engine::GameObject& object,
                                                std::string_view name) {
    if (object.name() == name) {
        return &object;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (const engine::GameObject* found = findIncludingInactive(object.child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

json describeObject(const engine::World& world, std::string_view name) {
    for (std::size_t i = 0; i < world.rootCount(); ++i) {
        if (const engine::GameObject* found = findIncludingInactive(world.root(i), name)) {
            const engine::Transform& t = found->transform();
            const engine::Vec3 p = t.position();
            return {{"position", {number(p.x), number(p.y), number(p.z)}},
                    {"angle", number(t.eulerAngles().z)},
                    {"active", found->activeInHierarchy()}};
        }
    }
    // This becomes JSON null, so a watched name that was not found stays visible in the report.
    return nullptr;
}

json preferences(const engine::World& world) {
    json out = json::object();
    if (const auto* prefs = world.service<engine::Preferences>()) {
        for (const auto& [key, value] : prefs->values()) {
            // Integers go in as they are; floats pass through number() to keep their short form.
            out[key] = std::holds_alternative<int>(value) ? json(std::get<int>(value))
                                                          : number(std::get<float>(value));
        }
    }
    return out;
}

json logLines(std::size_t first) {
    json out = json::array();
    const auto& entries = engine::log().entries();
    // Starting at first leaves out what was logged earlier; an index at or past the end gives an
    // empty array.
    for (std::size_t i = first; i < entries.size(); ++i) {
        out.push_back(std::string(engine::Log::prefix(entries[i].level)) + entries[i].text);
    }
    return out;
}

}  // namespace

json endState(const engine::World& world, std::uint64_t frames,
              const std::vector<std::string>& watch, std::size_t firstLogEntry) {
    const PlayStateProbe* probe = world.service<PlayStateProbe>();
    const PlayFlags flags = probe ? probe->playFlags() : PlayFlags{};
    // Made an object explicitly, so that an empty watch list gives {} and not null.
    json objects = json::object();
    for (const std::string& name : watch) {
        objects[name] = describeObject(world, name);
    }
    return {
        {"scene", world.activeSceneName()},
        {"frames", frames},
        {"time", world.time().time()},
        {"game", probe ? probe->gameRecord() : json::object()},
        {"flags", {{"isPaused", flags.isPaused}, {"isWin", flags.isWin}, {"isFail", flags.isFail}}},
        {"prefs", preferences(world)},
        {"objects", objects},
        {"log", logLines(firstLogEntry)},
    };
}

}  // namespace app
