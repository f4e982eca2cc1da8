#pragma once
// The folder that asset paths in data are relative to (images, fonts). It defaults to the
// source tree's assets/ folder; the app points it elsewhere at start-up when the game runs from
// an installed location. Set it before the first image or font is loaded.

#include <filesystem>
#include <string_view>

namespace engine {

const std::filesystem::path& assetFolder();
void setAssetFolder(std::filesystem::path folder);
// The full path of an asset named as data names it ("art/tiles/floor.svg").
std::filesystem::path assetPath(std::string_view relative);

}  // namespace engine
