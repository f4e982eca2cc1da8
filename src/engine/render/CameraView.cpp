/*
 * Builds one matrix from the camera's position, z rotation and size, then uses it forwards for
 * drawing and inverted for picking world points. The values are copied, so later camera changes
 * need a new view. A 600 pixel high viewport with size 5 gives 60 pixels per unit; the lower bound
 * on size prevents division by zero.
 */
#include "engine/render/CameraView.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace engine {

CameraView::CameraView(const Camera& camera, const PixelRect& viewport)
    : viewport_(viewport),
      pixelsPerUnit_(viewport.h / (2 * std::max(camera.orthographicSize, 1e-4f))),
      cameraZ_(camera.transform().position().z),
      nearClip_(camera.nearClip),
      farClip_(camera.farClip) {
    const Vec3 eye = camera.transform().position();
    const float turn = glm::radians(camera.transform().eulerAngles().z);
    const Vec2 center = viewport.center();
    // Screen = centre + scale(ppu, -ppu) * rotate(-turn) * (world - eye).
    const float c = std::cos(-turn), s = std::sin(-turn);
    const float k = pixelsPerUnit_;
    worldToScreen_ =
        Affine2(glm::vec3(k * c, -k * s, 0), glm::vec3(-k * s, -k * c, 0), glm::vec3(center, 1));
    // The right-hand factor applies first, so the view turns about the camera.
    worldToScreen_ = worldToScreen_ *
                     Affine2(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(-eye.x, -eye.y, 1));
}

Vec3 CameraView::toWorld(Vec2 screen) const {
    const Vec2 world = apply(glm::inverse(worldToScreen_), screen);
    return {world.x, world.y, cameraZ_};
}

bool CameraView::sees(float z) const {
    const float depth = z - cameraZ_;
    return depth >= nearClip_ && depth <= farClip_;
}

}  // namespace engine
