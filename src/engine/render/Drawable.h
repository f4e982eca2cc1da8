#pragma once
// Drawable: the base of components a camera draws in the scene (sprites, particles). Cameras
// draw them by sortingOrder (lower first, underneath), then in the order they were created.

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class CameraView;
class DrawContext;

class Drawable : public Component {
  public:
    Drawable() : serial_(nextSerial()) {}

    int sortingOrder = 0;

    // Creation order, process-wide: breaks ties between equal sorting orders.
    std::uint64_t serial() const { return serial_; }

    // Draws this component as `view` sees it. Called by the painter only.
    virtual void draw(const DrawContext& context, const CameraView& view) const = 0;

  private:
    static std::uint64_t nextSerial() {
        static std::uint64_t next = 1;
        return next++;
    }

    std::uint64_t serial_;
};

}  // namespace engine
