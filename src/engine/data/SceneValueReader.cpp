/*
 * Converts one JSON value into a PlanValue according to the type its setting declares.
 * readSceneValue splits the work three ways: object references, lists, which call it again for
 * each entry, and plain values, which go through readPlain. The JSON shape is checked before a
 * value is taken out, and a mismatch ends in wrong(), which throws. References are not resolved
 * here; they leave as pending ids.
 */
#include "engine/data/SceneValueReader.h"

#include <string>

#include "engine/data/DataError.h"
#include "engine/data/HexColor.h"
#include "engine/data/JsonFile.h"

namespace engine {
namespace {

using nlohmann::json;

// Being [[noreturn]], it can end a function that returns a value, or a switch case, without a
// return or break after it.
[[noreturn]] void wrong(const std::string& expected, const json& data) {
    throw DataError("expected " + expected + ", found " + describeJson(data));
}

bool isNumberArray(const json& data, std::size_t least, std::size_t most) {
    if (!data.is_array() || data.size() < least || data.size() > most) {
        return false;
    }
    for (const json& entry : data) {
        if (!entry.is_number()) {
            return false;
        }
    }
    return true;
}

// Fills in numbers that were left out: [1, 0, 0] as a colour has no index 3 and so gets alpha 1,
// and [4, 5] as a vector gets z 0. The entries must already have passed isNumberArray.
float numberAt(const json& data, std::size_t index, float otherwise) {
    return index < data.size() ? data[index].get<float>() : otherwise;
}

Value readString(const json& data, const AssetFolder& assets) {
    if (data.is_string()) {
        return Value(data.get<std::string>());
    }
    // The size test refuses an object with further keys beside "asset", so a misspelt or extra key
    // is reported instead of being ignored.
    if (data.is_object() && data.size() == 1 && data.contains("asset") &&
        data["asset"].is_string()) {
        const std::string path = data["asset"].get<std::string>();
        if (!assets.exists(path)) {
            throw DataError("the asset '" + path + "' does not exist (looked for " +
                            assets.file(path).string() + ")");
        }
        // The value is the asset path as written in the data, not the file system path that
        // assets.file() gives for the message.
        return Value(path);
    }
    wrong("a string or {\"asset\": path}", data);
}

Value readColor(const json& data) {
    if (data.is_string()) {
        // A string that does not parse as a colour falls through to wrong() below, like a value of
        // another kind.
        if (auto color = parseHexColor(data.get<std::string>(), AlphaPlace::Last)) {
            return Value(*color);
        }
    } else if (isNumberArray(data, 3, 4)) {
        return Value(Color{numberAt(data, 0, 0), numberAt(data, 1, 0), numberAt(data, 2, 0),
                           numberAt(data, 3, 1)});
    }
    wrong("a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])", data);
}

PlanValue readReference(const json& data) {
    if (data.is_null()) {
        return PlanValue::reference(PlanValue::kNoObject);
    }
    if (data.is_object() && data.size() == 1 && data.contains("ref") && data["ref"].is_string()) {
        // The id may belong to an object that has not been read yet, so it is kept as text and has
        // to be resolved later.
        return PlanValue::pendingReference(data["ref"].get<std::string>());
    }
    wrong("an object reference ({\"ref\": id} or null)", data);
}

Value readPlain(const json& data, ValueType type, const AssetFolder& assets) {
    switch (type) {
        case ValueType::Bool:
            if (data.is_boolean()) {
                return Value(data.get<bool>());
            }
            wrong("true or false", data);
        case ValueType::Int:
            // Tests how the number is stored, not its value: 3 passes, while 3.0 is a
            // floating-point number in JSON and is refused.
            if (data.is_number_integer()) {
                return Value(data.get<int>());
            }
            wrong("a whole number", data);
        case ValueType::Float:
            if (data.is_number()) {
                return Value(data.get<float>());
            }
            wrong("a number", data);
        case ValueType::String:
            return readString(data, assets);
        case ValueType::Vector2:
            if (isNumberArray(data, 2, 2)) {
                return Value(Vec2(numberAt(data, 0, 0), numberAt(data, 1, 0)));
            }
            wrong("a vector2 [x, y]", data);
        case ValueType::Vector3:
            if (isNumberArray(data, 2, 3)) {
                return Value(
                    Vec3(numberAt(data, 0, 0), numberAt(data, 1, 0), numberAt(data, 2, 0)));
            }
            wrong("a vector [x, y, z]", data);
        case ValueType::Color:
            return readColor(data);
        default:
            throw DataError(std::string("settings of type ") + valueTypeName(type) +
                            " cannot be written in data");
    }
}

}  // namespace

PlanValue readSceneValue(const json& data, ValueType type, ValueType element,
                         const AssetFolder& assets) {
    if (type == ValueType::Object) {
        return readReference(data);
    }
    if (type != ValueType::List) {
        return PlanValue::plain(readPlain(data, type, assets));
    }
    if (!data.is_array()) {
        wrong(std::string("a list of ") + valueTypeName(element), data);
    }
    std::vector<PlanValue> items;
    items.reserve(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        try {
            // Entries have no element type of their own, hence None. For a list inside a list, a
            // non-empty inner list is thus refused by the default case of readPlain.
            items.push_back(readSceneValue(data[i], element, ValueType::None, assets));
        } catch (const DataError& error) {
            // Puts the position in front of the message, counted from 0: a text as the third entry
            // of a float list gives "entry 2: expected a number, found ...".
            throw DataError("entry " + std::to_string(i) + ": " + error.what());
        }
    }
    return PlanValue::list(std::move(items));
}

}  // namespace engine
