/*
 * Keeps one process-wide folder path in a function-local static, built on first use, which the
 * setter replaces and the path look-ups read.
 */
#include "engine/render/AssetFolder.h"

namespace engine {
namespace {

std::filesystem::path& folder() {
    static std::filesystem::path path = std::filesystem::path(TURNABOUT_SOURCE_DIR) / "assets";
    return path;
}

}  // namespace

const std::filesystem::path& assetFolder() {
    return folder();
}

void setAssetFolder(std::filesystem::path path) {
    folder() = std::move(path);
}

std::filesystem::path assetPath(std::string_view relative) {
    // An absolute `relative` replaces the folder.
    return folder() / std::filesystem::path(relative);
}

}  // namespace engine
