#pragma once
// A text file used as data (language tables): its name is the file name without extension.

#include <filesystem>
#include <string>

namespace engine {

struct TextAsset {
    std::string name;
    std::string text;

    // Reads a whole file. Throws std::runtime_error naming the file when it cannot be read.
    static TextAsset load(const std::filesystem::path& file);
};

}  // namespace engine
