/*
 * Reads a JSON file into a plan, depth first, adding each object before its components and
 * children because those need its index. A prefab instance pulls in another file through the same
 * read() call, copies that file's plan into the current one and then applies its changes to the
 * copy. References by id are resolved once the whole tree is in the plan, and the "tiled" section
 * is read last because it checks itself against the finished top object. Each finished file is
 * cached, while a stack of the files being read catches prefabs that contain themselves.
 */
#include "engine/data/SceneFileReader.h"

#include <algorithm>
#include <set>

#include "engine/core/Transform.h"
#include "engine/data/DataError.h"
#include "engine/data/HexColor.h"
#include "engine/data/JsonFile.h"
#include "engine/data/SceneValueReader.h"
#include "engine/data/SettingLookup.h"
#include "engine/data/TiledTypes.h"

namespace engine {

using nlohmann::json;

// What one file being read needs: its name for messages, the plan it fills and its ids.
struct SceneFileReader::Context {
    // Both references point into the SceneFile that parse() is filling, so a Context must not
    // outlive that call. The ids belong to one file: a placed prefab brings its objects but not
    // its ids, so a scene and its prefab may use the same id without a clash.
    const std::string& file;
    ScenePlan& plan;
    std::map<std::string, int> ids;

    // Builds the prefix from the object's place in the plan, so the object must have been added
    // before this is called.
    std::string at(int object) const { return file + ": object '" + plan.pathOf(object) + "': "; }
};

namespace {

// "note" holds the author's remark (why a value is what it is); the loader skips it.
const std::set<std::string> kObjectKeys = {"name",       "id",       "tag",      "layer",
                                           "active",     "position", "rotation", "scale",
                                           "components", "children", "note"};
// There is no "components" here, so an instance cannot add components to a prefab's top object; it
// can only change the settings of those already there.
const std::set<std::string> kInstanceKeys = {"prefab", "name",     "id",       "tag",
                                             "layer",  "active",   "position", "rotation",
                                             "scale",  "settings", "children", "note"};

void checkKeys(const json& data, const std::set<std::string>& allowed, const std::string& where,
               const char* what) {
    for (const auto& [key, value] : data.items()) {
        if (!allowed.contains(key)) {
            std::string known;
            for (const std::string& k : allowed) {
                known += (known.empty() ? "" : ", ") + k;
            }
            throw DataError(where + "unknown key '" + key + "' in " + what + " (known: " + known +
                            ")");
        }
    }
}

const json& member(const json& data, const char* key, json::value_t kind, const char* expected,
                   const std::string& where) {
    const json& value = data.at(key);
    // The JSON library stores a parsed 3 as an unsigned number and -3 as a signed one, so
    // comparing types alone would refuse the 3. is_number_integer() accepts both, and still
    // refuses 3.0.
    if (value.type() != kind &&
        !(kind == json::value_t::number_integer && value.is_number_integer())) {
        throw DataError(where + "'" + key + "' must be " + expected + ", found " +
                        describeJson(value));
    }
    return value;
}

// The caller's z fills in for a missing third number: a position passes 0 and a scale passes 1, so
// a scale of [2, 3] becomes (2, 3, 1) and does not flatten the object.
Vec3 vectorOf(const json& data, float z, const std::string& where, const char* key) {
    const bool fits =
        data.is_array() && (data.size() == 2 || data.size() == 3) &&
        std::all_of(data.begin(), data.end(), [](const json& v) { return v.is_number(); });
    if (!fits) {
        throw DataError(where + "'" + key + "' must be [x, y] or [x, y, z], found " +
                        describeJson(data));
    }
    return Vec3(data[0].get<float>(), data[1].get<float>(),
                data.size() == 3 ? data[2].get<float>() : z);
}

// The object under `parent` (an index of `plan`) with this name, searching [from, to).
int childNamed(const ScenePlan& plan, int parent, std::string_view name, int from, int to) {
    // When siblings share a name, the one with the lowest index is found.
    for (int i = from; i < to; ++i) {
        const ScenePlan::Object& object = plan.objects[static_cast<std::size_t>(i)];
        if (object.parent == parent && object.name == name) {
            return i;
        }
    }
    return -1;
}

// With a.json and b.json open and a.json asked for again, this gives "a.json -> b.json -> a.json".
std::string chain(const std::vector<std::string>& files, const std::string& last) {
    std::string out;
    for (const std::string& f : files) {
        out += f + " -> ";
    }
    return out + last;
}

}  // namespace

SceneFileReader::SceneFileReader(const ComponentRegistry& registry, const AssetFolder& assets)
    : registry_(registry), assets_(assets) {}

// The returned reference stays good for the reader's lifetime, as entries are never removed or
// replaced. A file that fails is not stored, so asking for it again parses it again and throws
// again.
const SceneFile& SceneFileReader::read(const std::string& assetPath) {
    if (auto found = files_.find(assetPath); found != files_.end()) {
        return *found->second;
    }
    if (!assets_.exists(assetPath)) {
        throw DataError(assetPath + ": the file does not exist (looked for " +
                        assets_.file(assetPath).string() + ")");
    }
    // Pushed before parsing because parse() can come back here through readPrefab. Both the normal
    // and the failing path pop it, so the stack holds just the chain of files being read at this
    // moment.
    opening_.push_back(assetPath);
    SceneFile file;
    try {
        file = parse(assetPath);
    } catch (...) {
        opening_.pop_back();
        throw;
    }
    opening_.pop_back();
    auto stored = std::make_unique<SceneFile>(std::move(file));
    return *files_.emplace(assetPath, std::move(stored)).first->second;
}

SceneFile SceneFileReader::parse(const std::string& assetPath) {
    const json data = readJsonFile(assets_.file(assetPath), assetPath);
    const std::string where = assetPath + ": ";
    if (!data.is_object()) {
        throw DataError(where + "a scene or prefab file is a JSON object with \"objects\"");
    }
    checkKeys(data, {"objects", "tiled"}, where, "the file");
    // The contains() test has to come first: data is const, and operator[] on a const JSON object
    // must not be given a missing key.
    if (!data.contains("objects") || !data["objects"].is_array()) {
        throw DataError(where + "\"objects\" must be an array of objects");
    }
    SceneFile file;
    file.path = assetPath;
    Context context{file.path, file.plan, {}};
    for (const json& object : data["objects"]) {
        readObject(context, object, ScenePlan::kTop);
    }
    // Waits until all objects are read, so a setting may name an id that appears further down the
    // file. It also means a cached prefab has no pending references left when another file copies
    // its plan.
    resolveReferences(context);
    if (data.contains("tiled")) {
        readEditorType(file, data["tiled"]);
    }
    return file;
}

int SceneFileReader::readObject(Context& context, const json& data, int parent) {
    const std::string under =
        parent == ScenePlan::kTop ? std::string() : context.plan.pathOf(parent) + "/";
    // Until the name is known, a message can only locate the object by its parent.
    std::string where =
        context.file + (parent == ScenePlan::kTop
                            ? std::string(": a top object: ")
                            : ": an object under '" + context.plan.pathOf(parent) + "': ");
    if (!data.is_object()) {
        throw DataError(where + "expected an object, found " + describeJson(data));
    }
    // Tested before the name is required, because an instance may leave the name out and keep the
    // one of the prefab's top object.
    if (data.contains("prefab")) {
        return readInstance(context, data, parent, where);
    }
    if (!data.contains("name")) {
        throw DataError(where + "every object needs a \"name\"");
    }
    const json& name = member(data, "name", json::value_t::string, "a string", where);
    where = context.file + ": object '" + under + name.get<std::string>() + "': ";
    checkKeys(data, kObjectKeys, where, "an object");
    ScenePlan::Object object;
    object.name = name.get<std::string>();
    // From here on the object is addressed by index. Reading its children adds to the plan's
    // object list, which can move the elements, so a reference into that list must not be held
    // across readChildren.
    const int index = context.plan.add(std::move(object), parent);
    readIdentity(context, data, index);
    readTransform(context, data, index);
    if (data.contains("components")) {
        const json& components =
            member(data, "components", json::value_t::array, "an array", where);
        for (const json& component : components) {
            readComponent(context, component, index);
        }
    }
    readChildren(context, data, index);
    return index;
}

// Serves both new objects and the top object of an instance. A key that is absent leaves the field
// alone, so a new object keeps its default while an instance keeps what the prefab set.
void SceneFileReader::readIdentity(Context& context, const json& data, int index) {
    const std::string where = context.at(index);
    ScenePlan::Object& object = context.plan.objects[static_cast<std::size_t>(index)];
    if (data.contains("name")) {
        object.name = member(data, "name", json::value_t::string, "a string", where);
    }
    if (data.contains("tag")) {
        object.tag = member(data, "tag", json::value_t::string, "a string", where);
    }
    if (data.contains("layer")) {
        const int layer =
            member(data, "layer", json::value_t::number_integer, "a whole number", where);
        if (layer < 0 || layer > 31) {
            throw DataError(where + "'layer' must be from 0 to 31, found " + std::to_string(layer));
        }
        object.layer = layer;
    }
    if (data.contains("active")) {
        object.active = member(data, "active", json::value_t::boolean, "true or false", where);
    }
    if (data.contains("id")) {
        const std::string id = member(data, "id", json::value_t::string, "a string", where);
        // emplace does not overwrite, so a repeated id is noticed here instead of silently
        // pointing references at another object.
        if (!context.ids.emplace(id, index).second) {
            throw DataError(where + "the id '" + id + "' is used twice in this file");
        }
    }
}

void SceneFileReader::readTransform(Context& context, const json& data, int index) {
    const std::string where = context.at(index);
    ScenePlan::Object& object = context.plan.objects[static_cast<std::size_t>(index)];
    if (data.contains("position")) {
        object.position = vectorOf(data["position"], 0, where, "position");
    }
    if (data.contains("rotation")) {
        const json& rotation = data["rotation"];
        // A single number turns about z: 90 means the same as [0, 0, 90].
        const Vec3 degrees = rotation.is_number() ? Vec3(0, 0, rotation.get<float>())
                                                  : vectorOf(rotation, 0, where, "rotation");
        object.rotation = Transform::fromEuler(degrees);
    }
    if (data.contains("scale")) {
        const json& scale = data["scale"];
        object.scale =
            scale.is_number() ? Vec3(scale.get<float>()) : vectorOf(scale, 1, where, "scale");
    }
}

void SceneFileReader::readComponent(Context& context, const json& data, int index) {
    const std::string where = context.at(index);
    if (!data.is_object() || !data.contains("class") || !data["class"].is_string()) {
        throw DataError(where + "a component is an object with a \"class\", found " +
                        describeJson(data));
    }
    const std::string className = data["class"].get<std::string>();
    const ComponentRegistry::Entry* type = registry_.find(className);
    if (!type) {
        throw DataError(where + "unknown component class '" + className + "'");
    }
    ScenePlan::Component component{type};
    if (data.contains("enabled")) {
        component.enabled = member(data, "enabled", json::value_t::boolean, "true or false",
                                   where + "component " + className + ": ");
    }
    // Settings sit beside "class" in the same JSON object, so the loader's own keys are taken out
    // of a copy and whatever remains must be a setting name. A setting called "class", "enabled"
    // or "note" could therefore not be written this way.
    json settings = data;
    settings.erase("class");
    settings.erase("enabled");
    settings.erase("note");
    readSettings(context, settings, index, component);
    // Added only after its settings have been read, and in the order of the JSON array.
    context.plan.objects[static_cast<std::size_t>(index)].components.push_back(
        std::move(component));
}

// Shared by components written in full and by overrides on an instance. Only the settings named in
// the data are passed on to the component, so an override leaves the prefab's other values as they
// were.
void SceneFileReader::readSettings(Context& context, const json& data, int index,
                                   ScenePlan::Component& component) {
    const ClassInfo& info = *component.type->info;
    const std::string where = context.at(index) + "component " + info.name() + ": ";
    if (!data.is_object()) {
        throw DataError(where + "settings are an object of name: value, found " +
                        describeJson(data));
    }
    for (const auto& [name, value] : data.items()) {
        const SettingInfo* setting = info.setting(name);
        if (!setting) {
            std::string known;
            for (const SettingInfo& s : info.settings()) {
                known += (known.empty() ? "" : ", ") + s.name;
            }
            throw DataError(where + "unknown setting '" + name + "' (" + info.name() +
                            " has: " + (known.empty() ? "none" : known) + ")");
        }
        try {
            // The value reader is given the setting's type but not the object or component, so its
            // errors are caught below and thrown again with the place in front.
            component.set(*setting,
                          readSceneValue(value, setting->type, setting->element, assets_));
        } catch (const DataError& error) {
            throw DataError(where + "setting '" + name + "': " + error.what());
        }
    }
}

void SceneFileReader::readChildren(Context& context, const json& data, int index) {
    if (!data.contains("children")) {
        return;
    }
    const json& children =
        member(data, "children", json::value_t::array, "an array", context.at(index));
    // For an instance these children are added after all the objects copied from the prefab.
    for (const json& child : children) {
        readObject(context, child, index);
    }
}

// The cycle check must come before read(). A file still being parsed is not in the cache yet, so
// without the check a prefab that contains itself would be parsed again and again without end.
const SceneFile& SceneFileReader::readPrefab(const std::string& prefab, const std::string& where) {
    if (std::find(opening_.begin(), opening_.end(), prefab) != opening_.end()) {
        throw DataError(where + "the prefab '" + prefab +
                        "' contains itself: " + chain(opening_, prefab));
    }
    if (!assets_.exists(prefab)) {
        throw DataError(where + "the prefab '" + prefab + "' does not exist (looked for " +
                        assets_.file(prefab).string() + ")");
    }
    const SceneFile* found = nullptr;
    try {
        found = &read(prefab);
    } catch (const DataError& error) {
        // Say where the broken prefab is used, too.
        throw DataError(std::string(error.what()) + "\n  (placed by " +
                        where.substr(0, where.size() - 2) + ")");
    }
    const SceneFile& file = *found;
    // One object has to stand for the whole instance: it takes the instance's name, transform and
    // extra children. This is checked only when the file is placed, so a scene with several top
    // objects can still be read directly.
    if (file.plan.tops().size() != 1) {
        throw DataError(where + "the prefab '" + prefab +
                        "' must have exactly one top object to be placed, it has " +
                        std::to_string(file.plan.tops().size()));
    }
    return file;
}

int SceneFileReader::readInstance(Context& context, const json& data, int parent,
                                  const std::string& where) {
    checkKeys(data, kInstanceKeys, where, "a prefab instance");
    const std::string prefab = member(data, "prefab", json::value_t::string, "a string", where);
    const SceneFile& file = readPrefab(prefab, where);
    // The cached prefab is const and its plan is copied in, so the changes below affect this
    // instance alone.
    const int root = context.plan.append(file.plan, parent);
    // Taken before the instance's own children are added, so root + 1 up to end covers the
    // prefab's objects and nothing else. Appending a prefab of 4 objects to a plan of 10 gives
    // root 10 and end 14.
    const int end = static_cast<int>(context.plan.objects.size());
    readIdentity(context, data, root);
    readTransform(context, data, root);
    if (data.contains("settings")) {
        readOverrides(context, data["settings"], root, end);
    }
    readChildren(context, data, root);
    return root;
}

void SceneFileReader::readOverrides(Context& context, const json& data, int root, int end) {
    const std::string where = context.at(root);
    if (!data.is_object()) {
        throw DataError(where + "'settings' is an object of \"[path/]Class\": {settings}, found " +
                        describeJson(data));
    }
    for (const auto& [key, settings] : data.items()) {
        // The last slash separates the object path from the class: "door/hinge/Spin" means the
        // Spin component of hinge under door. Without a slash the key means the prefab's top
        // object.
        const std::size_t slash = key.rfind('/');
        const std::string className = slash == std::string::npos ? key : key.substr(slash + 1);
        int target = root;
        if (slash != std::string::npos) {
            std::string_view path = std::string_view(key).substr(0, slash);
            // Goes down one name per round. For "door/hinge" the first round finds door under the
            // root and leaves "hinge"; the second finds hinge under door and leaves nothing, which
            // ends the loop. A name that is not found makes target -1, which ends it too.
            while (target >= 0 && !path.empty()) {
                const std::size_t next = path.find('/');
                target = childNamed(context.plan, target, path.substr(0, next), root + 1, end);
                path = next == std::string_view::npos ? std::string_view() : path.substr(next + 1);
            }
            if (target < 0) {
                throw DataError(where + "settings for '" + key + "': the prefab has no object '" +
                                key.substr(0, slash) + "'");
            }
        }
        const ComponentRegistry::Entry* type = registry_.find(className);
        // An unregistered class and a class the object lacks both end as null and give the same
        // message. The pointer goes into the plan's storage, so it is good only until objects or
        // components are added; readSettings adds neither.
        ScenePlan::Component* component =
            type ? context.plan.objects[static_cast<std::size_t>(target)].component(
                       type->info->name())
                 : nullptr;
        if (!component) {
            throw DataError(where + "settings for '" + key + "': '" + context.plan.pathOf(target) +
                            "' has no " + className + " component");
        }
        readSettings(context, settings, target, *component);
    }
}

void SceneFileReader::resolveReferences(Context& context) {
    context.plan.forEachReference(
        [&](int object, const ScenePlan::Setting& setting, PlanValue& ref) {
            // References copied from a prefab were resolved against that prefab's ids when it was
            // parsed, so they are passed over. What is still pending was written in this file, in
            // a component or an override, and is looked up among this file's ids.
            if (!ref.pending()) {
                return;
            }
            const auto found = context.ids.find(ref.key());
            if (found == context.ids.end()) {
                throw DataError(context.at(object) + "setting '" + setting.info->name +
                                "': no object of this file has the id '" + ref.key() + "'");
            }
            // Replaces the key with an index into this plan, which is the form that can be shifted
            // when the plan is appended to another.
            ref.resolveTo(found->second);
        });
}

void SceneFileReader::readEditorType(SceneFile& file, const json& data) {
    const std::string where = file.path + ": \"tiled\": ";
    if (!data.is_object()) {
        throw DataError(where + "expected an object, found " + describeJson(data));
    }
    checkKeys(data, {"color", "properties", "size"}, where, "the Tiled class");
    // Also guards the front() below, which needs a plan that is not empty. Since parents are added
    // before their children, the first object is the top one.
    if (file.plan.tops().size() != 1) {
        throw DataError(where + "a prefab placed by maps has exactly one top object");
    }
    ScenePlan::Object& root = file.plan.objects.front();
    if (data.contains("color")) {
        file.editor.color = member(data, "color", json::value_t::string, "a string", where);
        // Parsed only to check it; the text is kept as written.
        if (!parseHexColor(file.editor.color, AlphaPlace::Last)) {
            throw DataError(where + "'color' must be \"#RRGGBB\", found " +
                            describeJson(data["color"]));
        }
    }
    if (data.contains("properties")) {
        const json& properties =
            member(data, "properties", json::value_t::object, "an object of name: type", where);
        for (const auto& [name, type] : properties.items()) {
            const std::string at = where + "property '" + name + "': ";
            // The string test must come first, as get<std::string>() throws the JSON library's own
            // error on other types and not a DataError.
            if (!type.is_string() || !valueTypeOfTiled(type.get<std::string>())) {
                throw DataError(at +
                                "the type must be one of string, int, float, bool, color, "
                                "file, object; found " +
                                describeJson(type));
            }
            SettingTarget target;
            try {
                target = findSetting(root, name, registry_);
            } catch (const DataError& error) {
                throw DataError(at + error.what());
            }
            // Checked against the setting's declared type now, so a mismatch is reported when the
            // prefab is read, even if no map sets the property.
            if (!tiledTypeFits(type.get<std::string>(), target.setting->type)) {
                throw DataError(at + "a Tiled " + type.get<std::string>() +
                                " cannot fill the setting, which is a " +
                                valueTypeName(target.setting->type));
            }
            if (!target.component->value(target.setting->name)) {
                throw DataError(at +
                                "the prefab must write the setting's value: it is the "
                                "default that Tiled shows and a map leaves out");
            }
            file.editor.properties.push_back({name, type.get<std::string>()});
        }
    }
    if (data.contains("size")) {
        for (const json& name : member(data, "size", json::value_t::array, "an array", where)) {
            const std::string setting = name.is_string() ? name.get<std::string>() : "";
            SettingTarget target;
            try {
                target = findSetting(root, setting, registry_);
            } catch (const DataError& error) {
                throw DataError(where + "size setting '" + setting + "': " + error.what());
            }
            // Unlike a property above, a size setting needs no value written in the prefab; only
            // its type is checked.
            if (target.setting->type != ValueType::Vector2 &&
                target.setting->type != ValueType::Vector3) {
                throw DataError(where + "size setting '" + setting +
                                "' must be a vector2 or vector setting");
            }
            file.editor.sizeSettings.push_back(setting);
        }
    }
}

}  // namespace engine
