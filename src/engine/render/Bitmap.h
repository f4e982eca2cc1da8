#pragma once
// Bitmap: pixels in memory (an SDL surface in 32-bit RGBA), owned by this object. Backends turn
// bitmaps into textures of their own and recognise them by id, which no other bitmap ever gets.

#include <cstdint>
#include <memory>

struct SDL_Surface;

namespace engine {

class Bitmap {
  public:
    // Takes ownership of `surface`, converting it to RGBA32 when it is in another format.
    // Returns nullptr for a null surface.
    static std::shared_ptr<Bitmap> adopt(SDL_Surface* surface);
    // A bitmap of one colour, RGBA bytes.
    static std::shared_ptr<Bitmap> filled(int width, int height, std::uint32_t rgba);

    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    ~Bitmap();

    std::uint64_t id() const { return id_; }
    int width() const;
    int height() const;
    SDL_Surface* surface() const { return surface_; }

  private:
    explicit Bitmap(SDL_Surface* surface);

    SDL_Surface* surface_;
    std::uint64_t id_;
};

}  // namespace engine
