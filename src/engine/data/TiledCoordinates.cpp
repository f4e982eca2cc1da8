/*
 * Converts pixel measures of a Tiled map into world units by dividing by the tile size and turning
 * y upwards. Tile sizes must not be zero.
 */
#include "engine/data/TiledCoordinates.h"

#include <cmath>

namespace engine {

// With 16-pixel tiles and a map 10 tiles high, (32, 40) becomes (2, 7.5).
Vec2 TiledCoordinates::point(double x, double y) const {
    return Vec2(static_cast<float>(x / tileWidth_),
                static_cast<float>(mapHeight_ - y / tileHeight_));
}

Vec2 TiledCoordinates::size(double width, double height) const {
    return Vec2(static_cast<float>(width / tileWidth_), static_cast<float>(height / tileHeight_));
}

// A displacement has no origin, so y just changes sign and the map height stays out.
Vec2 TiledCoordinates::offset(double x, double y) const {
    return Vec2(static_cast<float>(x / tileWidth_), static_cast<float>(-y / tileHeight_));
}

Vec2 TiledCoordinates::cellCentre(int column, int row) const {
    return Vec2(static_cast<float>(column + 0.5), static_cast<float>(mapHeight_ - row - 0.5));
}

Vec2 TiledCoordinates::objectCentre(double x, double y, double width, double height,
                                    double clockwiseDegrees, Anchor anchor) const {
    const Vec2 anchorPoint = point(x, y);
    const Vec2 half = size(width, height) * 0.5f;
    // From the anchor to the centre before the turn: right and down from a top-left corner,
    // right and up from a bottom-left one.
    const double dx = half.x;
    const double dy = anchor == Anchor::TopLeft ? -half.y : half.y;
    // angle() has already made the turn anticlockwise, so the usual rotation formula applies. A
    // 2x1 tile box with its top-left corner at world (0, 10), turned 90 clockwise, has (dx, dy) =
    // (1, -0.5), which becomes (-0.5, -1): the centre is (-0.5, 9).
    const double radians = static_cast<double>(angle(clockwiseDegrees)) * M_PI / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    return anchorPoint +
           Vec2(static_cast<float>(c * dx - s * dy), static_cast<float>(s * dx + c * dy));
}

}  // namespace engine
