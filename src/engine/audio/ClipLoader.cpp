/*
 * Turns a resource path into a clip by checking the path, trying each extension under the assets
 * folder and reading the length of the first file that works. A file that exists but cannot be
 * used does not end the search; the next extension still gets its turn. Failures become log
 * warnings and a null result, and one set of keys, holding both resource paths and file paths,
 * keeps each from being logged again.
 */
#include "engine/audio/ClipLoader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Tried in this order: the compressed file wins when both exist.
constexpr std::array<const char*, 2> kExtensions{".ogg", ".wav"};

// The file path for a resource path, relative to the assets folder; nullopt when a part is
// empty or would climb out of the folder.
std::optional<fs::path> relativePath(std::string_view resourcePath) {
    fs::path relative;
    std::size_t start = 0;
    // The test is <= so that an empty last part is seen too. "sound\\click" gives "sound" from 0
    // to 5 and "click" from 6 to 11, then start is 12 and the loop ends; "sound/" comes round with
    // start at 6, finds an empty part and is refused, as is an empty path.
    while (start <= resourcePath.size()) {
        const std::size_t end =
            std::min(resourcePath.find_first_of("\\/", start), resourcePath.size());
        const std::string_view part = resourcePath.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return std::nullopt;
        }
        relative /= fs::path(std::string(part));
        start = end + 1;
    }
    return relative;
}

}  // namespace

std::shared_ptr<const AudioClip> ClipLoader::load(std::string_view resourcePath) {
    const std::optional<fs::path> relative = relativePath(resourcePath);
    std::string quoted;
    quoted.append("'").append(resourcePath).append("'");
    if (!relative) {
        reportOnce(std::string(resourcePath),
                   "the sound clip path " + quoted +
                       " is not a path of folder and file names inside " + assets_.string());
        return nullptr;
    }
    std::string tried;
    bool anyFound = false;
    for (const char* extension : kExtensions) {
        fs::path file = assets_ / *relative;
        // Appended, not swapped in as replace_extension would do, so a name with a dot keeps it:
        // "door.open" becomes "door.open.ogg".
        file += extension;
        tried += (tried.empty() ? "" : " and ") + file.string();
        std::error_code error;
        if (!fs::is_regular_file(file, error)) {
            continue;
        }
        // From here on loadFile reports what is wrong with the file, so the message that nothing
        // was found would be untrue.
        anyFound = true;
        if (auto clip = loadFile(file)) {
            return clip;
        }
    }
    if (!anyFound) {
        reportOnce(std::string(resourcePath),
                   "no sound clip for " + quoted + ": looked for " + tried);
    }
    return nullptr;
}

std::shared_ptr<const AudioClip> ClipLoader::loadFile(const fs::path& file) {
    try {
        const double duration = soundFileDuration(file);
        return std::make_shared<const AudioClip>(file.stem().string(), duration, file);
    } catch (const std::runtime_error& e) {
        reportOnce(file.string(),
                   "the sound file " + file.string() + " cannot be used: " + e.what());
        return nullptr;
    }
}

void ClipLoader::reportOnce(const std::string& key, const std::string& text) {
    // insert gives true only for a key that was not in the set yet.
    if (reported_.insert(key).second) {
        log().warning(text);
    }
}

}  // namespace engine
