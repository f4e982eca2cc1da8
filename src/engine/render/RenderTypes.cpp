#include "engine/render/RenderTypes.h"

#include <cmath>

namespace engine {

Affine2 affineFromMatrix(const Mat4& m) {
    return Affine2(glm::vec3(m[0][0], m[0][1], 0), glm::vec3(m[1][0], m[1][1], 0),
                   glm::vec3(m[3][0], m[3][1], 1));
}

DrawQuad quadOf(const Affine2& toScreen, Vec2 origin, Vec2 size) {
    const Vec2 axisX = Vec2(toScreen[0]) * size.x;
    // Local y points up; on screen "down" is the image's downward edge.
    const Vec2 axisDown = -Vec2(toScreen[1]) * size.y;
    DrawQuad quad;
    quad.center = apply(toScreen, origin + size * 0.5f);
    quad.size = {glm::length(axisX), glm::length(axisDown)};
    quad.angle = glm::degrees(std::atan2(axisX.y, axisX.x));
    // A mirrored placement (negative scale) shows the image flipped about its own x axis.
    quad.flipY = axisX.x * axisDown.y - axisX.y * axisDown.x < 0;
    return quad;
}

PixelRect letterbox(Vec2 size, float aspect) {
    if (aspect <= 0 || size.x <= 0 || size.y <= 0) {
        return {0, 0, size.x, size.y};
    }
    float w = size.x;
    float h = size.x / aspect;
    if (h > size.y) {
        h = size.y;
        w = size.y * aspect;
    }
    // Whole pixels, so that the bars and the view do not blur into each other.
    w = std::round(w);
    h = std::round(h);
    return {std::floor((size.x - w) / 2), std::floor((size.y - h) / 2), w, h};
}

}  // namespace engine
