/*
 * Draws frames with an SDL renderer, either one passed in or a software renderer over a surface it
 * owns. surface_ tells the two apart, deciding who frees the renderer, how a frame ends and
 * whether pixels can be read back. Each drawing call also feeds the frame digest, between
 * beginFrame() and endFrame(). Textures are made from bitmaps on first use, cached by bitmap id
 * and freed after a long time without use, measured by the frame counter.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

Uint8 channel(float v) {
    // Clamps before scaling, so values outside 0 to 1 cannot wrap in a byte; 0.5 becomes 127.5 and
    // rounds to 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Textures not drawn for this many frames are freed.
constexpr std::uint64_t kTextureFrames = 180;

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Takes ownership of both the renderer and the surface, which the destructor then frees.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : SdlRenderBackend(renderer) {
    surface_ = surface;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::offscreen(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        throw std::runtime_error("cannot make an offscreen image of " + std::to_string(width) +
                                 "x" + std::to_string(height) + " pixels: " + SDL_GetError());
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        // No backend owns the surface yet, so it has to be freed here before throwing.
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface));
}

SdlRenderBackend::~SdlRenderBackend() {
    // Textures go first, because destroying an SDL renderer also frees its textures. A renderer
    // without a surface is left to its owner, who must keep it alive until this has run.
    for (auto& [id, cached] : textures_) {
        SDL_DestroyTexture(cached.texture);
    }
    if (surface_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

Vec2 SdlRenderBackend::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderBackend::beginFrame() {
    startDigest();
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::setClip(const PixelRect* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect clip{static_cast<int>(rect->x), static_cast<int>(rect->y),
                        static_cast<int>(rect->w), static_cast<int>(rect->h)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderBackend::fill(const PixelRect& rect, Color color) {
    mix(rect.center().x);
    mix(rect.center().y);
    mix(color);
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b),
                           channel(color.a));
    const SDL_FRect area{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &area);
}

void SdlRenderBackend::draw(const Bitmap* bitmap, const PixelRect& source, const DrawQuad& quad,
                            Color tint) {
    // Returns before mixing, so an invisible quad leaves this backend's digest unchanged.
    if (quad.size.x <= 0 || quad.size.y <= 0 || tint.a <= 0) {
        return;
    }
    mix(bitmap ? bitmap->id() : 0);
    mix(quad);
    mix(tint);
    SDL_Texture* texture = bitmap ? textureOf(*bitmap) : white();
    if (!texture) {
        return;
    }
    // A texture is shared by all draws of its bitmap and keeps its modulation, so colour and alpha
    // are set every time.
    SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(texture, channel(tint.a));
    // At least one pixel is sampled each way, even where a narrow source rounds to 0.
    const SDL_Rect src{static_cast<int>(std::lround(source.x)),
                       static_cast<int>(std::lround(source.y)),
                       std::max(1, static_cast<int>(std::lround(source.w))),
                       std::max(1, static_cast<int>(std::lround(source.h)))};
    // SDL wants the top left corner: centre (100, 50) with size (20, 10) starts at (90, 45).
    const SDL_FRect dst{quad.center.x - quad.size.x / 2, quad.center.y - quad.size.y / 2,
                        quad.size.x, quad.size.y};
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    const SDL_Rect* from = bitmap ? &src : nullptr;
    if (quad.angle == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_, texture, from, &dst);
    } else {
        // The null pivot makes SDL turn the quad about its own centre, clockwise in degrees, as
        // DrawQuad defines the angle.
        SDL_RenderCopyExF(renderer_, texture, from, &dst, quad.angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderBackend::line(Vec2 from, Vec2 to, Color color) {
    mix(from.x);
    mix(from.y);
    mix(to.x);
    mix(to.y);
    mix(color);
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b),
                           channel(color.a));
    SDL_RenderDrawLineF(renderer_, from.x, from.y, to.x, to.y);
}

void SdlRenderBackend::endFrame() {
    finishDigest();
    if (surface_) {
        // SDL may batch commands; flushing runs them, so that the surface holds the finished
        // picture when it is read.
        SDL_RenderFlush(renderer_);
    } else {
        SDL_RenderPresent(renderer_);
    }
    dropUnusedTextures();
}

// Returns the pixel as 0xRRGGBBAA, so opaque red is 0xff0000ff. Without a surface, or outside it,
// the result is 0.
std::uint32_t SdlRenderBackend::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return 0;
    }
    // Rows are pitch bytes apart, which may be more than width times 4.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return static_cast<std::uint32_t>(r) << 24 | static_cast<std::uint32_t>(g) << 16 |
           static_cast<std::uint32_t>(b) << 8 | a;
}

// Returns null if SDL cannot make the texture; the empty entry stays and creation is tried again
// at the next draw.
SDL_Texture* SdlRenderBackend::textureOf(const Bitmap& bitmap) {
    CachedTexture& cached = textures_[bitmap.id()];
    if (!cached.texture) {
        cached.texture = SDL_CreateTextureFromSurface(renderer_, bitmap.surface());
        if (cached.texture) {
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
        }
    }
    // Marks the texture as used in this frame, which keeps dropUnusedTextures() from freeing it.
    cached.lastUsed = frame_;
    return cached.texture;
}

// A single white pixel, stretched over the quad and multiplied by the tint, gives the plain tint
// colour. The bitmap is kept, so its texture can be made again after being dropped.
SDL_Texture* SdlRenderBackend::white() {
    if (!white_) {
        white_ = Bitmap::filled(1, 1, 0xffffffff);
    }
    return textureOf(*white_);
}

void SdlRenderBackend::dropUnusedTextures() {
    // Sweeps only every 60th frame, so a texture can outlast the limit: last used in frame 10, it
    // survives frame 180 (170 frames old) and goes in frame 240 (230).
    if (frame_ % 60 != 0) {
        return;
    }
    std::erase_if(textures_, [&](auto& item) {
        if (frame_ - item.second.lastUsed <= kTextureFrames) {
            return false;
        }
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace engine
