#pragma once
// ImageCache: the images named by data, loaded from the asset folder. SVG art is rasterised at
// the pixel size it is asked for (the size it is shown at), and every size is kept as its own
// entry; PNG images have one size, their own. An image that cannot be read is reported once in
// the log with its path, and its look-ups return nullptr from then on (callers draw a
// placeholder, see placeholder()).
//
// The cache owns its bitmaps; a bitmap a caller holds stays valid after it leaves the cache.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Types.h"
#include "engine/render/Bitmap.h"

namespace engine {

struct PixelSize {
    int w = 0, h = 0;
    auto operator<=>(const PixelSize&) const = default;
};

class ImageCache {
  public:
    // Images are looked up under `folder` (default: the asset folder).
    explicit ImageCache(std::filesystem::path folder = {});

    // The image at `path` (relative to the folder) rasterised at `size` pixels (SVG) or at its
    // own size (PNG); nullptr when the image cannot be read.
    std::shared_ptr<const Bitmap> get(const std::string& path, PixelSize size);
    // The image's own size in pixels (an SVG's width and height), or nothing when it cannot be
    // read.
    std::optional<Vec2> naturalSize(const std::string& path);

    // A checkered magenta bitmap for missing images: impossible to miss on screen.
    const std::shared_ptr<const Bitmap>& placeholder();

    // Entries kept now (each size of each image counts once).
    std::size_t entryCount() const { return entries_.size(); }
    // Drops the entries that were not asked for during the last `frames` calls of this.
    void endFrame(int frames = 300);

  private:
    struct Entry {
        std::shared_ptr<const Bitmap> bitmap;
        std::uint64_t lastUsed = 0;
    };
    struct Source {
        std::string bytes;
        bool svg = false;
        Vec2 natural{0};
    };

    const Source* source(const std::string& path);
    std::shared_ptr<const Bitmap> rasterise(const Source& source, PixelSize size);

    std::filesystem::path folder_;
    std::map<std::string, Source> sources_;
    std::set<std::string> missing_;
    std::map<std::pair<std::string, PixelSize>, Entry> entries_;
    std::shared_ptr<const Bitmap> placeholder_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
