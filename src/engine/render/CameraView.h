#pragma once
// CameraView: a camera's projection onto a viewport of the render target for one frame, from
// world units (y up) to pixels (y down).

#include "engine/render/RenderTypes.h"

namespace engine {

class Camera;

class CameraView {
  public:
    CameraView(const Camera& camera, const PixelRect& viewport);

    const PixelRect& viewport() const { return viewport_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // World x/y to screen pixels.
    const Affine2& worldToScreen() const { return worldToScreen_; }
    Vec2 toScreen(Vec3 world) const { return apply(worldToScreen_, Vec2(world)); }
    Vec3 toWorld(Vec2 screen) const;
    // Whether a point at depth z (world) lies between the clip planes.
    bool sees(float z) const;

  private:
    PixelRect viewport_;
    float pixelsPerUnit_;
    float cameraZ_, nearClip_, farClip_;
    Affine2 worldToScreen_;
};

}  // namespace engine
