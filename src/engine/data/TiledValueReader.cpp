/*
 * Turns a Tiled custom property into a plan value. Both readTiledValue() overloads go through
 * readByType(), which picks a branch by the property's type name and checks the JSON value before
 * converting it. The overload that takes a setting type first checks that the two types fit, and
 * afterwards widens an int to a float where needed. Object ids other than 0 become pending
 * references under the text from tiledObjectKey(), so code that resolves them must build its keys
 * the same way.
 */
#include "engine/data/TiledValueReader.h"

#include "engine/data/DataError.h"
#include "engine/data/HexColor.h"
#include "engine/data/JsonFile.h"
#include "engine/data/TiledTypes.h"

namespace engine {
namespace {

using nlohmann::json;

[[noreturn]] void wrong(const TiledProperty& property, const char* expected) {
    throw DataError("a Tiled " + property.type + " holds " + expected + ", found " +
                    describeJson(property.value));
}

Value readFile(const TiledProperty& property, const std::filesystem::path& folder,
               const AssetFolder& assets) {
    const std::string path = property.value.get<std::string>();
    // An empty path stays empty. Joined to `folder` it would name the folder itself and go through
    // the checks below as if it were a file.
    if (path.empty()) {
        return Value(path);
    }
    const std::optional<std::string> asset = assets.assetPathOf(folder / path);
    if (!asset) {
        throw DataError("the file '" + path + "' lies outside the asset folder " +
                        assets.root().string());
    }
    if (!assets.exists(*asset)) {
        throw DataError("the file '" + path + "' does not exist (looked for " +
                        assets.file(*asset).string() + ")");
    }
    return Value(*asset);
}

PlanValue readByType(const TiledProperty& property, const std::filesystem::path& folder,
                     const AssetFolder& assets) {
    const json& v = property.value;
    const std::string& type = property.type;
    if (type == "string" || type == "file") {
        if (!v.is_string()) {
            wrong(property, "text");
        }
        // readFile() takes the value as text without a check of its own, so it relies on the
        // is_string() test above.
        return PlanValue::plain(type == "file" ? readFile(property, folder, assets)
                                               : Value(v.get<std::string>()));
    }
    if (type == "int") {
        if (!v.is_number_integer()) {
            wrong(property, "a whole number");
        }
        return PlanValue::plain(Value(v.get<int>()));
    }
    if (type == "float") {
        // Whole numbers pass too: a JSON 2 reads as 2.0.
        if (!v.is_number()) {
            wrong(property, "a number");
        }
        return PlanValue::plain(Value(v.get<float>()));
    }
    if (type == "bool") {
        if (!v.is_boolean()) {
            wrong(property, "true or false");
        }
        return PlanValue::plain(Value(v.get<bool>()));
    }
    if (type == "color") {
        // Must come before the hex parsing, which would otherwise be given the empty text.
        if (v.is_string() && v.get<std::string>().empty()) {
            return PlanValue::plain(Value(Color{0, 0, 0, 0}));  // Tiled's "no colour"
        }
        // A value that is not text becomes an empty result, so it ends in the same error as text
        // that does not parse.
        const auto color =
            v.is_string() ? parseHexColor(v.get<std::string>(), AlphaPlace::First) : std::nullopt;
        if (!color) {
            wrong(property, "\"#AARRGGBB\"");
        }
        return PlanValue::plain(Value(*color));
    }
    // "object": an id of the map, 0 for none.
    if (!v.is_number_integer()) {
        wrong(property, "an object id");
    }
    const long long id = v.get<long long>();
    // Id 0 is settled at once as no object, while id 7 waits under the key "tiled object 7".
    return id == 0 ? PlanValue::reference(PlanValue::kNoObject)
                   : PlanValue::pendingReference(tiledObjectKey(id));
}

}  // namespace

PlanValue readTiledValue(const TiledProperty& property, ValueType setting,
                         const std::filesystem::path& folder, const AssetFolder& assets) {
    if (!tiledTypeFits(property.type, setting)) {
        throw DataError("a Tiled " + property.type + " cannot fill this setting, which is a " +
                        valueTypeName(setting));
    }
    PlanValue value = readByType(property, folder, assets);
    // The fit check lets only "int" and "float" properties reach a Float setting, so plainValue()
    // is not asked of an object reference here. An int property of 3 leaves as the float 3.0.
    if (setting == ValueType::Float && value.plainValue().type() == ValueType::Int) {
        return PlanValue::plain(Value(value.plainValue().asFloat()));
    }
    return value;
}

PlanValue readTiledValue(const TiledProperty& property, const std::filesystem::path& folder,
                         const AssetFolder& assets) {
    // With no setting to match, nothing is widened: an int property stays an Int.
    return readByType(property, folder, assets);
}

std::string tiledObjectKey(long long id) {
    return "tiled object " + std::to_string(id);
}

}  // namespace engine
