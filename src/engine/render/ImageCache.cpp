/*
 * Loads images in two stages: source() reads a file once and keeps its bytes and natural size, and
 * get() turns those bytes into a bitmap per requested size. Failed paths are remembered so that
 * they are neither read nor logged again. Bitmaps are shared pointers stamped with a frame
 * counter, which endFrame() advances and uses to drop stale ones; the file bytes stay, so a
 * dropped size can be made again without reading the disk.
 */
#include "engine/render/ImageCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"

namespace engine {
namespace {

bool isSvg(const std::string& path) {
    const std::string ext = std::filesystem::path(path).extension().string();
    return ext == ".svg" || ext == ".SVG";
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A size of 0 by 0 decodes an SVG at its own size, and other formats ignore `size`. The stream
// only borrows `bytes`, which must live until the call ends. Neither loader closes it, so it is
// closed here once for both.
SDL_Surface* decode(const std::string& bytes, bool svg, PixelSize size) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        return nullptr;
    }
    SDL_Surface* surface =
        svg ? IMG_LoadSizedSVG_RW(rw, size.w, size.h) : IMG_Load_RW(rw, /*freesrc=*/0);
    SDL_RWclose(rw);
    return surface;
}

}  // namespace

ImageCache::ImageCache(std::filesystem::path folder)
    : folder_(folder.empty() ? AssetFolder::current().root() : std::move(folder)) {}

// The returned pointer stays valid while other images load, because map nodes do not move and
// sources are not erased.
const ImageCache::Source* ImageCache::source(const std::string& path) {
    if (auto found = sources_.find(path); found != sources_.end()) {
        return &found->second;
    }
    if (missing_.contains(path)) {
        return nullptr;
    }
    const std::filesystem::path file = folder_ / path;
    std::optional<std::string> bytes = readFile(file);
    const char* problem = "the file cannot be read";
    if (bytes) {
        Source loaded{std::move(*bytes), isSvg(path), Vec2(0)};
        // Decoding at the image's own size checks the file and tells its size.
        if (SDL_Surface* probe = decode(loaded.bytes, loaded.svg, {0, 0})) {
            loaded.natural = {static_cast<float>(probe->w), static_cast<float>(probe->h)};
            SDL_FreeSurface(probe);
            return &sources_.emplace(path, std::move(loaded)).first->second;
        }
        // Reached when the file was read but not decoded, so the log gives the decoder's reason
        // instead of the default one.
        problem = IMG_GetError();
    }
    missing_.insert(path);
    log().error("cannot load the image '" + path + "' (" + file.string() + "): " + problem +
                "; a placeholder is drawn instead");
    return nullptr;
}

std::optional<Vec2> ImageCache::naturalSize(const std::string& path) {
    const Source* found = source(path);
    return found ? std::optional<Vec2>(found->natural) : std::nullopt;
}

std::shared_ptr<const Bitmap> ImageCache::get(const std::string& path, PixelSize size) {
    const Source* found = source(path);
    if (!found) {
        return nullptr;
    }
    // A PNG has one size whatever is asked; an SVG of no size is drawn at its own.
    if (!found->svg || size.w <= 0 || size.h <= 0) {
        // One shared key keeps a PNG from being stored again for each size it is shown at.
        size = {0, 0};
    }
    Entry& entry = entries_[{path, size}];
    if (!entry.bitmap) {
        entry.bitmap = rasterise(*found, size);
        if (!entry.bitmap) {
            log().error("cannot rasterise the image '" + path + "' at " + std::to_string(size.w) +
                        "x" + std::to_string(size.h) + ": " + IMG_GetError());
            // Storing the placeholder in the entry stops a failing size from being decoded and
            // logged on every draw; it is tried again only after the entry has been dropped.
            entry.bitmap = placeholder();
        }
    }
    entry.lastUsed = frame_;
    return entry.bitmap;
}

std::shared_ptr<const Bitmap> ImageCache::rasterise(const Source& source, PixelSize size) {
    return Bitmap::adopt(decode(source.bytes, source.svg, size));
}

const std::shared_ptr<const Bitmap>& ImageCache::placeholder() {
    if (!placeholder_) {
        std::shared_ptr<Bitmap> checker = Bitmap::filled(8, 8, 0xff00ffff);
        SDL_Surface* s = checker->surface();
        const Uint32 dark = SDL_MapRGBA(s->format, 40, 0, 40, 255);
        // Darkens two 4 by 4 cells, at (0,0) and (4,4), leaving the other two magenta.
        for (int y = 0; y < 8; y += 4) {
            for (int x = (y / 4) % 2 * 4; x < 8; x += 8) {
                SDL_Rect cell{x, y, 4, 4};
                SDL_FillRect(s, &cell, dark);
            }
        }
        placeholder_ = checker;
    }
    return placeholder_;
}

void ImageCache::endFrame(int frames) {
    ++frame_;
    // Sweeps on every 60th call only, so entries can outlive `frames` a little. With 300, one last
    // used at frame 0 survives the sweep at 300, as the age must exceed the limit, and goes at
    // 360.
    if (frame_ % 60 != 0) {
        return;
    }
    std::erase_if(entries_, [&](const auto& item) {
        return frame_ - item.second.lastUsed > static_cast<std::uint64_t>(frames);
    });
}

}  // namespace engine
