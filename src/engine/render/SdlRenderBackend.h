#pragma once
// A backend over SDL_Renderer: a window's renderer (hardware or software), or an offscreen
// software renderer drawing into a surface of its own (screenshots, tests, benchmarks).
// Textures are made from bitmaps on first use and dropped when a bitmap has not been drawn for
// a few seconds of frames.

#include <memory>
#include <unordered_map>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlRenderBackend : public RenderBackend {
  public:
    // Draws with `renderer`, which stays the caller's (a window's renderer).
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    // An offscreen software target of `width` x `height` pixels. Throws std::runtime_error
    // when SDL cannot make it.
    static std::unique_ptr<SdlRenderBackend> offscreen(int width, int height);
    ~SdlRenderBackend() override;

    bool drawsPixels() const override { return true; }
    Vec2 outputSize() const override;
    void beginFrame() override;
    void setClip(const PixelRect* rect) override;
    void fill(const PixelRect& rect, Color color) override;
    void draw(const Bitmap* bitmap, const PixelRect& source, const DrawQuad& quad,
              Color tint) override;
    void line(Vec2 from, Vec2 to, Color color) override;
    void endFrame() override;

    // The offscreen target's pixels (nullptr for a window's renderer).
    SDL_Surface* surface() const { return surface_; }
    // The colour of one pixel of the offscreen target, as 0xRRGGBBAA (0 outside it).
    std::uint32_t pixel(int x, int y) const;
    std::size_t textureCount() const { return textures_.size(); }

  private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };

    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface);
    SDL_Texture* textureOf(const Bitmap& bitmap);
    SDL_Texture* white();
    void dropUnusedTextures();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr;  // owned, with the renderer, when offscreen
    std::unordered_map<std::uint64_t, CachedTexture> textures_;
    std::shared_ptr<Bitmap> white_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
