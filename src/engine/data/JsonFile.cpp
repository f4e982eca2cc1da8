/*
 * Reads a file into memory, parses it with nlohmann::json and turns a parse failure into a
 * DataError. The library's byte position is converted to a line and column by walking the same
 * text again, and its message is cut down to the description. describeJson stands apart from this
 * path and words a value for messages.
 */
#include "engine/data/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/data/DataError.h"

namespace engine {
namespace {

struct TextPlace {
    std::size_t line = 1;
    std::size_t column = 1;
};

// Line and column (both from 1) of the byte at `offset`.
TextPlace placeOf(std::string_view text, std::size_t offset) {
    TextPlace place;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

// The parser's own description without its "[json.exception...] parse error at ...:" prefix.
std::string problemOf(const nlohmann::json::parse_error& error) {
    const std::string what = error.what();
    // Searching from "parse error" skips the bracketed prefix; if either text is absent, the
    // result is npos and the whole message is kept.
    const std::size_t colon = what.find(": ", what.find("parse error"));
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

nlohmann::json parseJson(std::string_view text, const std::string& fileName) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // error.byte counts from 1 and points at the last character read.
        const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        const TextPlace place = placeOf(text, offset);
        throw DataError(fileName + ":" + std::to_string(place.line) + ":" +
                        std::to_string(place.column) + ": " + problemOf(error));
    }
}

nlohmann::json readJsonFile(const std::filesystem::path& file, const std::string& fileName) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw DataError(fileName + ": the file cannot be read (" + file.string() + ")");
    }
    std::ostringstream text;
    // An empty file leaves the text empty, and parseJson then reports a parse error at 1:1.
    text << in.rdbuf();
    return parseJson(text.str(), fileName);
}

std::string describeJson(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::string:
            // dump() adds the quotes and escapes line breaks, so the description stays on one
            // line.
            return "the string " + value.dump();
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "the number " + value.dump();
        case nlohmann::json::value_t::array:
            return "an array of " + std::to_string(value.size());
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "a value of another kind";
    }
}

}  // namespace engine
