/*
 * Finds the folder with the game's data and translates between asset paths and file paths. The
 * process shares one instance in a static slot, filled by setCurrent or else by a search on the
 * first call of current. The root is stored absolute and with links resolved, because assetPathOf
 * compares paths by their text alone.
 */
#include "engine/platform/AssetFolder.h"

#include <SDL.h>

namespace engine {
namespace {

std::filesystem::path executableFolder() {
    // SDL allocates this string, hence the SDL_free. On null the empty path makes locate skip its
    // search and use the source tree.
    char* base = SDL_GetBasePath();
    if (!base) {
        return {};
    }
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace

AssetFolder::AssetFolder(std::filesystem::path root)
    : root_(std::filesystem::weakly_canonical(std::filesystem::absolute(root))) {}

AssetFolder AssetFolder::locate() {
    std::error_code error;
    for (std::filesystem::path folder = executableFolder(); !folder.empty();
         folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets", error)) {
            return AssetFolder(folder / "assets");
        }
        // The parent of a root such as "/" is itself, so without this test the loop would never
        // end.
        if (folder == folder.parent_path()) {
            break;
        }
    }
    return AssetFolder(std::filesystem::path(TURNABOUT_SOURCE_DIR) / "assets");
}

namespace {

std::optional<AssetFolder>& currentSlot() {
    static std::optional<AssetFolder> folder;
    return folder;
}

}  // namespace

const AssetFolder& AssetFolder::current() {
    std::optional<AssetFolder>& slot = currentSlot();
    if (!slot) {
        slot = locate();
    }
    return *slot;
}

void AssetFolder::setCurrent(AssetFolder folder) {
    currentSlot() = std::move(folder);
}

std::filesystem::path AssetFolder::file(std::string_view assetPath) const {
    return root_ / std::filesystem::path(assetPath);
}

bool AssetFolder::exists(std::string_view assetPath) const {
    std::error_code error;
    return std::filesystem::is_regular_file(file(assetPath), error);
}

std::optional<std::string> AssetFolder::assetPathOf(const std::filesystem::path& file) const {
    const std::filesystem::path full =
        std::filesystem::weakly_canonical(std::filesystem::absolute(file));
    const std::filesystem::path relative = full.lexically_relative(root_);
    // With the root /g/assets, the file /g/assets/art/a.svg gives art/a.svg, while /g/b.txt gives
    // ../b.txt and is turned away.
    if (relative.empty() || *relative.begin() == "..") {
        return std::nullopt;
    }
    return relative.generic_string();
}

}  // namespace engine
