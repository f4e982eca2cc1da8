/*
 * Wraps SDL surfaces so that each is freed once, with its Bitmap, and is in RGBA32. The
 * constructor is reached only through adopt(), which turns null away, so the other methods use the
 * surface unchecked.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>

namespace engine {
namespace {

std::uint64_t nextBitmapId() {
    static std::uint64_t next = 1;
    return next++;
}

}  // namespace

Bitmap::Bitmap(SDL_Surface* surface) : surface_(surface), id_(nextBitmapId()) {}

Bitmap::~Bitmap() {
    SDL_FreeSurface(surface_);
}

// The caller must not touch `surface` afterwards: a conversion frees it, even when the conversion
// fails and nullptr is returned.
std::shared_ptr<Bitmap> Bitmap::adopt(SDL_Surface* surface) {
    if (!surface) {
        return nullptr;
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted) {
            return nullptr;
        }
        surface = converted;
    }
    return std::shared_ptr<Bitmap>(new Bitmap(surface));
}

std::shared_ptr<Bitmap> Bitmap::filled(int width, int height, std::uint32_t rgba) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return nullptr;
    }
    // Red is the top byte: 0xff00ffff is opaque magenta.
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff,
                             rgba & 0xff));
    return adopt(surface);
}

int Bitmap::width() const {
    return surface_->w;
}

int Bitmap::height() const {
    return surface_->h;
}

}  // namespace engine
