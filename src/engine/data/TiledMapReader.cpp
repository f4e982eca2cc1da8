/*
 * Turns a Tiled map into scene plan objects in one walk over the layer tree, with the half-built
 * result held in members. `checkMap` has to come first, because the layer code needs the
 * coordinates and tilesets it sets up. Tile layers go cell by cell through `tileOf` and `roleOf`
 * to sprites, and then to merged colliders; object layers copy prefabs into the plan and record
 * where they landed. References between objects stay as keys until the layers are done, since an
 * object may refer to one that comes later in the map.
 */
#include "engine/data/TiledMapReader.h"

#include "engine/core/Transform.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonFile.h"
#include "engine/data/MapProperties.h"
#include "engine/data/SettingLookup.h"
#include "engine/data/TileFlip.h"
#include "engine/data/TileLayerData.h"
#include "engine/data/TileMerger.h"
#include "engine/data/TiledTypes.h"
#include "engine/data/TiledValueReader.h"

namespace engine {

using nlohmann::json;

// What a tile of a tileset stands for in one layer, from its properties.
struct TiledMapReader::TileRole {
    bool solid = false;
    int layer = 0;
    std::string tag;
    std::string name;
    std::vector<ScenePlan::Setting> collider;  // further settings of its BoxCollider2D
    std::string kind;                          // equal for tiles that may merge

    // A tag or name belongs to one object, so such a tile carries its own collider and stays out
    // of the merging, whose rectangles are called "solid" and get no tag.
    bool ownObject() const { return !tag.empty() || !name.empty(); }
};

namespace {

// A missing key and a value that is not a number both give 0, which suits offsets, sizes and
// rotations. Use `whole` where absence has to be an error.
double number(const json& data, const char* key) {
    return data.contains(key) && data[key].is_number() ? data[key].get<double>() : 0.0;
}

// JSON integers pass; 16.0 and "16" throw just as a missing key does. The sign is not tested,
// which is why `checkMap` tests the tile size itself.
int whole(const json& data, const char* key, const std::string& where) {
    if (!data.contains(key) || !data[key].is_number_integer()) {
        throw DataError(where + "'" + key + "' must be a whole number");
    }
    return data[key].get<int>();
}

}  // namespace

TiledMapReader::TiledMapReader(SceneFileReader& prefabs)
    : prefabs_(prefabs), templates_(prefabs.assets()) {}

// Defined here because `TileRole` is complete only in this file, and destroying the `unique_ptr`s
// in `roles_` needs the complete type.
TiledMapReader::~TiledMapReader() = default;

std::string TiledMapReader::prefabFor(const std::string& className) {
    return kPrefabFolder + className + ".json";
}

// Works on a copy of the host, so a throw halfway leaves the caller's plan as it was. The reader
// can be used for one map after another: `coordinates_` is replaced in `checkMap`, and
// `templates_` deliberately stays out of the reset, so templates loaded for an earlier map are not
// read again.
ScenePlan TiledMapReader::read(const std::filesystem::path& mapFile, const ScenePlan& host) {
    plan_ = host;
    file_ = prefabs_.assets().assetPathOf(mapFile).value_or(mapFile.string());
    folder_ = mapFile.parent_path();
    tilesets_.clear();
    objects_.clear();
    placed_.clear();
    // Roles are keyed by tile number, and the same number can mean a different tile in the next
    // map.
    roles_.clear();
    drawOrder_ = 0;

    const json map = readJsonFile(mapFile, file_);
    checkMap(map);
    readLayers(map["layers"], Inherited{});
    // Needs `objects_` complete, so it follows the layers. The map's own properties are added
    // afterwards and resolve their references themselves.
    resolveReferences();
    addMapProperties(map);
    // `plan_` is a member, so a plain return would copy it. The next `read` assigns it afresh.
    return std::move(plan_);
}

// A file without a "type" passes as a map, while one that says it is something else, such as a
// tileset, is refused.
void TiledMapReader::checkMap(const json& map) {
    const std::string where = file_ + ": ";
    if (!map.is_object() || map.value("type", std::string("map")) != "map") {
        throw DataError(where + "this is not a Tiled map");
    }
    const std::string orientation = map.value("orientation", std::string());
    if (orientation != "orthogonal") {
        throw DataError(where + "only orthogonal maps are read; this one is '" + orientation + "'");
    }
    if (map.value("infinite", false)) {
        throw DataError(where +
                        "infinite maps are not read; in Tiled untick Map > Map "
                        "Properties > Infinite and save again");
    }
    const int tileWidth = whole(map, "tilewidth", where);
    const int tileHeight = whole(map, "tileheight", where);
    // Checked but not kept: tile layers bring their own width, and the coordinates take just the
    // map's height beside the tile size.
    whole(map, "width", where);
    const int height = whole(map, "height", where);
    if (tileWidth <= 0 || tileHeight <= 0) {
        throw DataError(where + "the tile size must be above 0");
    }
    coordinates_.emplace(tileWidth, tileHeight, height);
    if (!map.contains("layers") || !map["layers"].is_array()) {
        throw DataError(where + "the map has no \"layers\" array");
    }
    // No tileset is added after this loop, so the vector does not move while the layers work with
    // pointers from `tileOf`.
    if (map.contains("tilesets")) {
        for (const json& entry : map["tilesets"]) {
            tilesets_.push_back(TiledTileset::read(entry, folder_, prefabs_.assets(), where));
        }
    }
}

void TiledMapReader::readLayers(const json& layers, const Inherited& inherited) {
    for (const json& layer : layers) {
        readLayer(layer, inherited);
    }
}

// `inherited` is a copy, so what a layer changes reaches its children but not its siblings.
void TiledMapReader::readLayer(const json& layer, Inherited inherited) {
    const std::string name = layer.value("name", std::string());
    const std::string where = file_ + ": layer '" + name + "': ";
    for (const TiledProperty& property : TiledProperty::readAll(layer, where)) {
        if (property.name == "parent" && property.value.is_string()) {
            inherited.parent = property.value.get<std::string>();
        } else if (property.name == "layer" && property.value.is_number_integer()) {
            inherited.layer = property.value.get<int>();
        } else {
            // A `parent` that is not a string or a `layer` that is not an int ends up here too,
            // reported as a property that is not read.
            throw DataError(where + "the layer property '" + property.name +
                            "' is not read (layers know: parent (string), layer (int))");
        }
    }
    // A group's offset adds to those of the layers inside it, and a hidden group hides them even
    // when they are marked visible.
    inherited.offset += coordinates_->offset(number(layer, "offsetx"), number(layer, "offsety"));
    inherited.visible = inherited.visible && layer.value("visible", true);
    const std::string type = layer.value("type", std::string());
    if (type == "group") {
        // A group leaves no object in the plan and takes no draw order; what it contributes
        // travels down in `inherited`.
        readLayers(layer.value("layers", json::array()), inherited);
        return;
    }
    if (type != "tilelayer" && type != "objectgroup") {
        throw DataError(where + "layers of type '" + type +
                        "' are not read; use tile layers, object layers and groups");
    }
    // Looked up for tile and object layers but not for groups, so a group's wrong `parent` shows
    // up at the first such layer inside that does not name its own.
    const int host = plan_.find(inherited.parent);
    if (host < 0) {
        throw DataError(where + "the parent '" + inherited.parent +
                        "' (layer property \"parent\") is not an object of the scene the map "
                        "goes into");
    }
    ScenePlan::Object object;
    object.name = name;
    object.position = Vec3(inherited.offset, 0);
    object.active = inherited.visible;
    const int layerObject = plan_.add(std::move(object), host);
    if (type == "tilelayer") {
        readTileLayer(layer, where, layerObject, inherited.layer);
    } else {
        readObjectLayer(layer, where, layerObject);
    }
    // Object layers use up a number too: with a tile, an object and another tile layer, the
    // sprites sort at 0 and 2.
    ++drawOrder_;
}

// --- Tile layers -------------------------------------------------------------------------

const TiledTileset::Tile* TiledMapReader::tileOf(std::uint32_t gid) const {
    // Picks the tileset with the highest first number not above `gid`, whatever their order in the
    // map. With tilesets starting at 1 and 101, `gid` 105 is tile 4 of the second. Flip bits must
    // be stripped beforehand, or the number would be far too large. The result is null when no
    // tileset starts at or below `gid`.
    const TiledTileset* owner = nullptr;
    for (const TiledTileset& tileset : tilesets_) {
        if (tileset.firstGid() <= gid && (!owner || tileset.firstGid() > owner->firstGid())) {
            owner = &tileset;
        }
    }
    return owner ? owner->tile(gid - owner->firstGid()) : nullptr;
}

// Works out a tile's role once per physics layer, which is part of the key because it is the
// default for the role's own layer. The caller must have checked that `tileOf` finds the tile, as
// the pointer is used here without a test. The returned reference lasts until `roles_` is cleared.
const TiledMapReader::TileRole& TiledMapReader::roleOf(std::uint32_t gid, int physicsLayer,
                                                       const std::string& where) {
    // If a property below throws, the slot stays null, and a null slot counts as not worked out
    // yet.
    auto& slot = roles_[{gid, physicsLayer}];
    if (slot) {
        return *slot;
    }
    const TiledTileset::Tile* tile = tileOf(gid);
    auto role = std::make_unique<TileRole>();
    role->layer = physicsLayer;
    // Fetched whether or not the tile is solid, so a map with any drawn tile needs BoxCollider2D
    // registered.
    const ComponentRegistry::Entry& box = requireClass("BoxCollider2D");
    const std::string at = where + "tile " + std::to_string(gid) + ": ";
    for (const TiledProperty& property : tile->properties) {
        const std::string about = at + "property '" + property.name + "': ";
        const auto expect = [&](bool fits, const char* type) {
            if (!fits) {
                throw DataError(about + "must be a Tiled " + type);
            }
        };
        if (property.name == "solid") {
            expect(property.value.is_boolean(), "bool");
            role->solid = property.value.get<bool>();
        } else if (property.name == "layer") {
            expect(property.value.is_number_integer(), "int");
            role->layer = property.value.get<int>();
        } else if (property.name == "tag" || property.name == "name") {
            expect(property.value.is_string(), "string");
            (property.name == "tag" ? role->tag : role->name) = property.value.get<std::string>();
        } else if (const SettingInfo* setting = box.info->setting(property.name)) {
            try {
                role->collider.push_back(
                    {setting, readTiledValue(property, setting->type, folder_, prefabs_.assets())});
            } catch (const DataError& error) {
                throw DataError(about + error.what());
            }
            // Settings a=1 and b=2 on layer 3 give "a=1;b=2;layer=3". The same settings listed in
            // another order make a different kind, which only means fewer merges.
            role->kind += property.name + "=" + property.value.dump() + ";";
        } else {
            throw DataError(about +
                            "tiles know solid, layer, tag, name and the settings of "
                            "BoxCollider2D");
        }
    }
    // Tested after the loop so that it covers both the tile's own `layer` and the one handed down
    // from the map layer.
    if (role->layer < 0 || role->layer > 31) {
        throw DataError(at + "the layer must be from 0 to 31");
    }
    role->kind += "layer=" + std::to_string(role->layer);
    slot = std::move(role);
    return *slot;
}

// `gid` must still have its flip bits, since they decide `flipX` and `flipY`. The size is that of
// the unturned tile; `readTileLayer` puts the rotation on the object.
ScenePlan::Component TiledMapReader::sprite(const TiledTileset::Tile& tile,
                                            std::uint32_t gid) const {
    const ComponentRegistry::Entry& type = requireClass("SpriteRenderer");
    const TileFlip::Placement placement = TileFlip::of(gid).placement();
    const Vec2 size = coordinates_->size(tile.pixelSize.x, tile.pixelSize.y);
    ScenePlan::Component component{&type};
    const auto set = [&](const char* name, Value value) {
        component.settings.push_back(
            {&requireSetting(type, name), PlanValue::plain(std::move(value))});
    };
    set("image", Value(tile.image));
    set("size", Value(size));
    set("regionOrigin", Value(tile.regionOrigin));
    set("regionSize", Value(tile.regionSize));
    set("flipX", Value(placement.flipX));
    set("flipY", Value(placement.flipY));
    set("sortingOrder", Value(drawOrder_));
    return component;
}

// `size` is counted in cells: one by one for a tile with its own object, or the extent of a merged
// rectangle.
ScenePlan::Component TiledMapReader::collider(const TileRole& role, Vec2 size) const {
    const ComponentRegistry::Entry& type = requireClass("BoxCollider2D");
    ScenePlan::Component component{&type};
    component.settings.push_back({&requireSetting(type, "size"), PlanValue::plain(Value(size))});
    for (const ScenePlan::Setting& setting : role.collider) {
        component.set(*setting.info, setting.value);
    }
    return component;
}

// Runs in two passes: the first adds a sprite object for each filled cell and notes the kind of
// the solid ones, the second turns that grid of kinds into collider objects.
void TiledMapReader::readTileLayer(const json& layer, const std::string& where, int layerObject,
                                   int physicsLayer) {
    const int width = whole(layer, "width", where);
    const int height = whole(layer, "height", where);
    const std::vector<std::uint32_t> cells = readTileLayerData(
        layer, static_cast<std::size_t>(width) * static_cast<std::size_t>(height), where);
    // -1 marks a cell with nothing to merge: empty, not solid, or with a collider on its own
    // object.
    std::vector<int> kinds(cells.size(), -1);
    // Gives equal kind strings one number. Solid tiles 5 and 6 on layer 0 without further settings
    // are both "layer=0", hence both kind 0. The first role met stands for the kind, since an
    // equal string means equal layer and collider settings.
    std::map<std::string, int> kindIndex;
    std::vector<const TileRole*> kindRoles;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TileFlip flip = TileFlip::of(cells[i]);
        if (flip.tile == 0) {
            continue;
        }
        // Cells run row by row from the top left: at width 10, index 23 is column 3, row 2.
        const int column = static_cast<int>(i % static_cast<std::size_t>(width));
        const int row = static_cast<int>(i / static_cast<std::size_t>(width));
        const TiledTileset::Tile* tile = tileOf(flip.tile);
        if (!tile) {
            throw DataError(where + "the cell (" + std::to_string(column) + ", " +
                            std::to_string(row) + ") holds tile " + std::to_string(flip.tile) +
                            ", which no tileset of the map has");
        }
        const TileRole& role = roleOf(flip.tile, physicsLayer, where);
        // Tiles larger than the map's grid stand on their cell's bottom-left corner, as in Tiled.
        Vec2 extent = coordinates_->size(tile->pixelSize.x, tile->pixelSize.y);
        // A diagonal flip swaps the axes, so a 1 by 2 tile covers 2 by 1. This extent serves just
        // to find the centre.
        if (flip.diagonal) {
            extent = Vec2(extent.y, extent.x);
        }
        // Positions are centres and a cell is one unit wide, so a 2 by 3 tile sits at this corner
        // plus (1, 1.5).
        const Vec2 corner = coordinates_->cellCentre(column, row) - Vec2(0.5f);
        ScenePlan::Object object;
        object.name = role.ownObject() ? (role.name.empty() ? "tile" : role.name) : "tile";
        object.tag = role.tag.empty() ? object.tag : role.tag;
        object.layer = role.layer;
        object.position = Vec3(corner + extent * 0.5f, 0);
        object.rotation = Transform::fromEuler(Vec3(0, 0, flip.placement().degrees));
        object.components.push_back(sprite(*tile, cells[i]));
        if (role.solid && role.ownObject()) {
            object.components.push_back(collider(role, Vec2(1)));
        } else if (role.solid) {
            auto [found, added] = kindIndex.emplace(role.kind, static_cast<int>(kindRoles.size()));
            if (added) {
                // The pointer stays good while later cells add roles, because the map holds them
                // through `unique_ptr`.
                kindRoles.push_back(&role);
            }
            kinds[i] = found->second;
        }
        plan_.add(std::move(object), layerObject);
    }
    for (const TileRect& rect : mergeTiles(kinds, width, height)) {
        const TileRole& role = *kindRoles[static_cast<std::size_t>(rect.kind)];
        // Rows count downwards but y grows upwards, hence the minus before the height. A rectangle
        // 3 wide and 2 high whose first cell is centred at (4.5, 7.5) has its top left at (4, 8)
        // and its centre at (5.5, 7).
        const Vec2 topLeft = coordinates_->cellCentre(rect.column, rect.row) + Vec2(-0.5f, 0.5f);
        ScenePlan::Object object;
        object.name = "solid";
        object.layer = role.layer;
        object.position = Vec3(topLeft + Vec2(rect.width, -rect.height) * 0.5f, 0);
        object.components.push_back(collider(role, Vec2(rect.width, rect.height)));
        plan_.add(std::move(object), layerObject);
    }
}

// --- Object layers -----------------------------------------------------------------------

void TiledMapReader::readObjectLayer(const json& layer, const std::string& where, int layerObject) {
    if (!layer.contains("objects") || !layer["objects"].is_array()) {
        throw DataError(where + "an object layer needs an \"objects\" array");
    }
    for (const json& object : layer["objects"]) {
        placeObject(object, where, layerObject);
    }
}

void TiledMapReader::placeObject(const json& source, const std::string& layerWhere,
                                 int layerObject) {
    // Applied before anything is read, so that the class, size and properties may come from the
    // template.
    const json object = templates_.apply(source, folder_, layerWhere);
    const long long id = object.value("id", 0LL);
    const std::string name = object.value("name", std::string());
    const std::string where =
        layerWhere + "object '" + name + "' (id " + std::to_string(id) + "): ";
    // 0 means the object is not a tile object. The type is unsigned because the flip bits sit at
    // the top of the 32.
    const std::uint32_t gid = object.value("gid", 0u);
    std::string className = tiledClassOf(object);
    if (className.empty() && gid != 0) {
        // The object's own class wins; the tile's class is the fallback.
        const TiledTileset::Tile* tile = tileOf(TileFlip::of(gid).tile);
        className = tile ? tile->className : "";
    }
    if (className.empty()) {
        throw DataError(where +
                        "the object has no class; give it one of the classes of "
                        "assets/levels/objecttypes.xml");
    }
    const std::string prefabPath = prefabFor(className);
    if (!prefabs_.assets().exists(prefabPath)) {
        throw DataError(where + "unknown class '" + className + "' (there is no prefab " +
                        prefabPath + ")");
    }
    const SceneFile* prefab = nullptr;
    try {
        prefab = &prefabs_.read(prefabPath);
    } catch (const DataError& error) {
        // Keeps the prefab's own message and adds which map object asked for it; the cut drops the
        // trailing ": " of `where`.
        throw DataError(std::string(error.what()) + "\n  (placed by " +
                        where.substr(0, where.size() - 2) + ")");
    }
    // Name, placement and properties go to one object, so a prefab with several tops would leave
    // the others behind.
    if (prefab->plan.tops().size() != 1) {
        throw DataError(where + "the prefab " + prefabPath + " must have exactly one top object");
    }
    const int root = plan_.append(prefab->plan, layerObject);
    // Taken after `append`, which adds objects to the plan; do not add more while this reference
    // is in use.
    ScenePlan::Object& placed = plan_.objects[static_cast<std::size_t>(root)];
    if (!name.empty()) {
        placed.name = name;
    }
    const double rotation = number(object, "rotation");
    const bool point = object.value("point", false);
    // A point has no extent, so its coordinates are used directly. Tiled anchors tile objects at
    // the bottom left and other shapes at the top left, and turns them about that anchor, so the
    // centre depends on the rotation too.
    const Vec2 centre = point ? coordinates_->point(number(object, "x"), number(object, "y"))
                              : coordinates_->objectCentre(
                                    number(object, "x"), number(object, "y"),
                                    number(object, "width"), number(object, "height"), rotation,
                                    gid != 0 ? TiledCoordinates::Anchor::BottomLeft
                                             : TiledCoordinates::Anchor::TopLeft);
    // The map decides x and y, while the prefab keeps its depth.
    placed.position = Vec3(centre, placed.position.z);
    // The map's turn is applied on top of the prefab's own rotation instead of replacing it.
    placed.rotation =
        Transform::fromEuler(Vec3(0, 0, TiledCoordinates::angle(rotation))) * placed.rotation;
    // The map can hide a prefab but cannot switch on one that is inactive by itself.
    placed.active = placed.active && object.value("visible", true);
    setProperties(object, *prefab, root, where);
    // The key must have the form `ref.key()` uses. If an id occurs twice, references go to the
    // object placed last.
    objects_[tiledObjectKey(id)] = root;
    placed_[root] = where;
}

void TiledMapReader::setProperties(const json& object, const SceneFile& prefab, int root,
                                   const std::string& where) {
    const ComponentRegistry& registry = prefabs_.registry();
    ScenePlan::Object& placed = plan_.objects[static_cast<std::size_t>(root)];
    for (const TiledProperty& property : TiledProperty::readAll(object, where)) {
        const std::string about = where + "property '" + property.name + "': ";
        try {
            // Converts the value to the type the setting declares. A reference to another map
            // object may still be pending afterwards, until `resolveReferences`.
            const SettingTarget target = findSetting(placed, property.name, registry);
            target.component->set(*target.setting, readTiledValue(property, target.setting->type,
                                                                  folder_, prefabs_.assets()));
        } catch (const DataError& error) {
            throw DataError(about + error.what());
        }
    }
    // Follows the custom properties, so the depth read below takes them into account. A drawn size
    // of (2, 1) on a setting whose z is 3 becomes (2, 1, 3); without an earlier value z is 1. A
    // setting that is not a Vector2 is treated as having three parts.
    const Vec2 size = coordinates_->size(number(object, "width"), number(object, "height"));
    for (const std::string& name : prefab.editor.sizeSettings) {
        const SettingTarget target = findSetting(placed, name, registry);
        const PlanValue* before = target.component->value(target.setting->name);
        const float depth = before ? before->plainValue().asVec3().z : 1.0f;
        target.component->set(*target.setting,
                              PlanValue::plain(target.setting->type == ValueType::Vector2
                                                   ? Value(size)
                                                   : Value(Vec3(size, depth))));
    }
}

void TiledMapReader::resolveReferences() {
    plan_.forEachReference([&](int object, const ScenePlan::Setting& setting, PlanValue& ref) {
        // References that are already resolved are left alone.
        if (!ref.pending()) {
            return;
        }
        const auto found = objects_.find(ref.key());
        if (found == objects_.end()) {
            // `placed_` knows just the top object of each prefab; for other objects the message
            // names the file alone.
            const auto place = placed_.find(object);
            throw DataError((place == placed_.end() ? file_ + ": " : place->second) + "property '" +
                            setting.info->name + "': refers to " + ref.key() +
                            ", which is not in the map");
        }
        ref.resolveTo(found->second);
    });
}

// Stores the properties as a list of [name, value] pairs. The "map" object is added even when
// there are none, with an empty list.
void TiledMapReader::addMapProperties(const json& map) {
    const std::string where = file_ + ": map properties: ";
    std::vector<PlanValue> entries;
    for (const TiledProperty& property : TiledProperty::readAll(map, where)) {
        try {
            entries.push_back(
                PlanValue::list({PlanValue::plain(Value(property.name)),
                                 readTiledValue(property, folder_, prefabs_.assets())}));
        } catch (const DataError& error) {
            throw DataError(where + "property '" + property.name + "': " + error.what());
        }
    }
    // Taken before `add`, so it is the index the new object will get.
    const int index = static_cast<int>(plan_.objects.size());
    ScenePlan::Object object;
    object.name = kMapObjectName;
    ScenePlan::Component component{&MapProperties::registryEntry()};
    component.settings.push_back(
        {MapProperties::staticClassInfo().setting("entries"), PlanValue::list(std::move(entries))});
    object.components.push_back(std::move(component));
    plan_.add(std::move(object), ScenePlan::kTop);
    // References among the map properties point at placed objects.
    for (ScenePlan::Setting& setting :
         plan_.objects[static_cast<std::size_t>(index)].components[0].settings) {
        // Looked up in the plan because the settings were moved there, and needed because
        // `resolveReferences` has already run.
        setting.value.forEachReference([&](PlanValue& ref) {
            const auto found = objects_.find(ref.key());
            if (found == objects_.end()) {
                throw DataError(where + "refers to " + ref.key() + ", which is not in the map");
            }
            ref.resolveTo(found->second);
        });
    }
}

const ComponentRegistry::Entry& TiledMapReader::requireClass(const char* name) const {
    const ComponentRegistry::Entry* entry = prefabs_.registry().find(name);
    if (!entry) {
        throw DataError(file_ + ": the component class " + name +
                        " is not registered, and tile layers need it");
    }
    return *entry;
}

const SettingInfo& TiledMapReader::requireSetting(const ComponentRegistry::Entry& type,
                                                  const char* name) const {
    const SettingInfo* setting = type.info->setting(name);
    if (!setting) {
        throw DataError(file_ + ": the component class " + type.info->name() + " has no setting '" +
                        name + "', and tile layers need it");
    }
    return *setting;
}

}  // namespace engine
