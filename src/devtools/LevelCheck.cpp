/*
 * Checks a level map in stages and turns the findings into a printed report and a result code. run
 * reads the map's shape first, and a failure there ends the check. It then gathers the objects and
 * hands them to checkObjects, which appends to one shared list of problems instead of stopping.
 * The full level loading is tried last, and just when that list is still empty.
 */
#include "devtools/LevelCheck.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devtools/MapSurvey.h"
#include "engine/data/DataError.h"
#include "engine/data/LevelScenes.h"
#include "engine/data/SceneFileReader.h"
#include "engine/data/TiledMapReader.h"

namespace devtools {
namespace {

using engine::DataError;

// The pairing number of a door: its own property, else the default its prefab writes.
std::optional<int> doorNumber(const MapObject& door, engine::SceneFileReader& prefabs,
                              std::vector<std::string>& problems) {
    // The door's own property wins even when it is of the wrong type: there is no fallback to the
    // prefab then. Such a door drops out of the pairing, so its intended partner can be reported
    // as alone too.
    if (const auto* own = engine::TiledProperty::find(door.properties, LevelCheck::kDoorNumber)) {
        if (own->value.is_number_integer()) {
            return own->value.get<int>();
        }
        problems.push_back(door.where + "DoorType must be a whole number");
        return std::nullopt;
    }
    try {
        const engine::SceneFile& prefab =
            prefabs.read(engine::TiledMapReader::prefabFor(door.className));
        // Looks at the prefab's first object alone. If the component or its value is absent the
        // number is 0, which checkObjects accepts without a partner.
        const engine::ScenePlan::Component* component =
            prefab.plan.objects.front().component(LevelCheck::kDoorClass);
        const engine::PlanValue* value =
            component ? component->value(LevelCheck::kDoorNumber) : nullptr;
        return value ? value->plainValue().asInt() : 0;
    } catch (const DataError& error) {
        problems.push_back(error.what());
        return std::nullopt;
    }
}

void checkObjects(const MapSurvey& survey, engine::SceneFileReader& prefabs,
                  const engine::AssetFolder& assets, std::vector<std::string>& problems) {
    // The ids are collected in a pass of their own, so that a property may refer to an object that
    // comes later in the map.
    std::set<long long> ids;
    for (const MapObject& object : survey.objects()) {
        ids.insert(object.id);
    }
    std::map<int, std::vector<const MapObject*>> doors;
    bool heroStart = false;
    const engine::Vec2 size = survey.size();
    for (const MapObject& object : survey.objects()) {
        if (object.className.empty()) {
            problems.push_back(object.where + "has no class");
        } else if (!assets.exists(engine::TiledMapReader::prefabFor(object.className))) {
            // Testing for the prefab before the door case means doorNumber is not asked to read a
            // prefab file that does not exist.
            problems.push_back(object.where + "unknown class '" + object.className +
                               "' (there is no prefab " +
                               engine::TiledMapReader::prefabFor(object.className) + ")");
        } else if (object.className == LevelCheck::kDoorClass) {
            if (const auto number = doorNumber(object, prefabs, problems)) {
                doors[*number].push_back(&object);
            }
        }
        heroStart = heroStart || object.className == LevelCheck::kHeroStartClass;
        const engine::Vec2 c = object.centre;
        // The edges count as inside: on a map 20 tiles wide a centre at x = 20 passes and one at
        // 20.5 is reported.
        if (c.x < 0 || c.y < 0 || c.x > size.x || c.y > size.y) {
            problems.push_back(object.where + "lies outside the map (its centre is at " +
                               std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        }
        for (const engine::TiledProperty& property : object.properties) {
            // Object id 0 is how Tiled writes a reference that is not set, so it is not looked up.
            if (property.type == "object" && property.value.is_number_integer() &&
                property.value.get<long long>() != 0 &&
                !ids.contains(property.value.get<long long>())) {
                problems.push_back(object.where + "the property '" + property.name +
                                   "' refers to object " + property.value.dump() +
                                   ", which is not in the map");
            }
        }
    }
    for (const auto& [number, group] : doors) {
        // One door with number 3 is reported, two pass, and three give three messages, one per
        // door. The exemption of 0 and 10 covers the lone door only: three doors numbered 0 are
        // still reported.
        if (group.size() == 1 && number != 0 && number != 10) {
            problems.push_back(group[0]->where + "the door's DoorType " + std::to_string(number) +
                               " has no partner: no other door has that number");
        } else if (group.size() > 2) {
            for (const MapObject* door : group) {
                problems.push_back(door->where + "DoorType " + std::to_string(number) +
                                   " is shared by " + std::to_string(group.size()) +
                                   " doors; a linked pair is two");
            }
        }
    }
    if (!heroStart) {
        problems.push_back(survey.shown() + ": the map has no " + LevelCheck::kHeroStartClass +
                           " object: the hero has nowhere to start");
    }
}

}  // namespace

LevelCheck::LevelCheck(const engine::ComponentRegistry& registry, engine::AssetFolder assets)
    : registry_(registry), assets_(std::move(assets)) {}

int LevelCheck::run(const std::filesystem::path& mapFile, std::ostream& out) const {
    MapSurvey survey(mapFile, assets_);
    try {
        survey.readShape();
    } catch (const DataError& error) {
        out << error.what() << "\n" << survey.shown() << ": cannot be checked\n";
        return kUnreadable;
    }
    std::vector<std::string> problems;
    // Must follow a successful readShape, which leaves the layers and the coordinate converter
    // that this call uses.
    survey.readObjects(problems);
    engine::SceneFileReader prefabs(registry_, assets_);
    checkObjects(survey, prefabs, assets_, problems);
    // Loading stops at its first error, so it adds at most one line. Running it after other
    // findings would mostly repeat one of them in different words.
    if (problems.empty()) {
        try {
            engine::readLevelPlan(registry_, assets_, mapFile);
        } catch (const DataError& error) {
            problems.push_back(error.what());
        }
    }
    for (const std::string& problem : problems) {
        out << problem << "\n";
    }
    if (problems.empty()) {
        out << survey.shown() << ": sound (" << survey.objects().size() << " objects)\n";
        return kSound;
    }
    out << survey.shown() << ": " << problems.size()
        << (problems.size() == 1 ? " problem\n" : " problems\n");
    return kFaulty;
}

}  // namespace devtools
