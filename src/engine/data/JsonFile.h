#pragma once
// Reading JSON text for scene, prefab and map files. Malformed text is a DataError of the form
// "FILE:LINE:COLUMN: what is wrong".

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses `text`; `fileName` is what the error message calls it.
nlohmann::json parseJson(std::string_view text, const std::string& fileName);
// Reads and parses a file; a file that cannot be read is a DataError naming `fileName`.
nlohmann::json readJsonFile(const std::filesystem::path& file, const std::string& fileName);
// How a JSON value is described in messages: "a string \"abc\"", "the number 2.5", "an array".
std::string describeJson(const nlohmann::json& value);

}  // namespace engine
