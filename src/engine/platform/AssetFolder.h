#pragma once
// AssetFolder: the assets/ folder that data paths are relative to ("prefabs/door.json",
// "art/tiles/floor.svg"). Paths in data use '/' on every platform.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetFolder {
  public:
    explicit AssetFolder(std::filesystem::path root);
    // The game's assets/ folder: the first one found in the executable's folder or above it,
    // else the one of the source tree the program was built from (TURNABOUT_SOURCE_DIR).
    static AssetFolder locate();

    // The game's asset folder for this process: located on first use, or set at start-up.
    static const AssetFolder& current();
    static void setCurrent(AssetFolder folder);

    const std::filesystem::path& root() const { return root_; }
    // The file an asset path names.
    std::filesystem::path file(std::string_view assetPath) const;
    bool exists(std::string_view assetPath) const;
    // The asset path of a file inside the folder ('/'-separated, relative to the root), or
    // nothing when the file lies outside it.
    std::optional<std::string> assetPathOf(const std::filesystem::path& file) const;

  private:
    std::filesystem::path root_;
};

}  // namespace engine
