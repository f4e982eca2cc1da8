/*
 * Reads a file's bytes unchanged, line endings included, into a named string.
 */
#include "engine/platform/TextAsset.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

TextAsset TextAsset::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read the text file " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    // stem drops only the last extension: en.lang.txt is named en.lang.
    return TextAsset{file.stem().string(), text.str()};
}

}  // namespace engine
