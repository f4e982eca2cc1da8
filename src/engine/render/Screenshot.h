#pragma once
// Screenshots: the world's current frame drawn offscreen by the software renderer and saved as
// a PNG. The world is not stepped; components see one more render (onPostRender) of the frame.

#include <filesystem>
#include <string>

namespace engine {

class World;

// Draws `world` at `width` x `height` pixels and writes the PNG to `file`. Returns "" on
// success, otherwise a message naming the file and what went wrong (nothing is thrown).
std::string saveScreenshot(World& world, const std::filesystem::path& file, int width, int height);

}  // namespace engine
