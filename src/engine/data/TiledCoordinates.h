#pragma once
// From Tiled's map space to the game's world, in one place.
//
// Tiled measures in pixels with y pointing down from the map's top-left corner, and turns
// objects clockwise in degrees. The game measures in world units, one tile being one unit, with
// y up from the map's bottom-left corner, and turns anticlockwise. So
//
//     world x = x / tileWidth        world y = (mapHeight * tileHeight - y) / tileHeight
//     world angle = -(Tiled rotation)
//
// Tiled turns an object about its anchor point: the top-left corner of a rectangle or ellipse,
// the bottom-left corner of a tile object, the point itself for a point. A placed prefab's
// position is the centre of the object's box with that turn applied.

#include "engine/core/Types.h"

namespace engine {

class TiledCoordinates {
  public:
    TiledCoordinates(int tileWidth, int tileHeight, int mapHeightInTiles)
        : tileWidth_(tileWidth), tileHeight_(tileHeight), mapHeight_(mapHeightInTiles) {}

    // A point of the map (pixels, y down) in world units.
    Vec2 point(double x, double y) const;
    // A length along x and one along y (pixels) in world units, both positive.
    Vec2 size(double width, double height) const;
    // A pixel offset (a layer's offsetx, offsety) as a world displacement.
    Vec2 offset(double x, double y) const;
    // The world angle of a Tiled rotation.
    static float angle(double clockwiseDegrees) { return static_cast<float>(-clockwiseDegrees); }
    // The centre of the cell at (column, row), rows counted from the top.
    Vec2 cellCentre(int column, int row) const;

    enum class Anchor { TopLeft, BottomLeft };
    // The centre of an object's box: (x, y) is its anchor, (width, height) its size in pixels,
    // `clockwiseDegrees` Tiled's rotation about the anchor.
    Vec2 objectCentre(double x, double y, double width, double height, double clockwiseDegrees,
                      Anchor anchor) const;

  private:
    double tileWidth_, tileHeight_, mapHeight_;
};

}  // namespace engine
