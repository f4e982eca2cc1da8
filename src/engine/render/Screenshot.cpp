/*
 * Paints the world into an offscreen SDL surface and writes that as a PNG. Size and folder are
 * checked first, so these mistakes get a plain message before any drawing; failures of SDL or of
 * the PNG writer are turned into returned text as well.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/SdlRenderBackend.h"

namespace engine {

std::string saveScreenshot(World& world, const std::filesystem::path& file, int width, int height) {
    const std::string where = "cannot save the screenshot " + file.string() + ": ";
    if (width <= 0 || height <= 0) {
        return where + "the size " + std::to_string(width) + "x" + std::to_string(height) +
               " has no pixels";
    }
    const std::filesystem::path folder = file.parent_path();
    std::error_code error;
    // A bare name such as "shot.png" has no parent folder and skips the check. The error_code
    // overload reports false instead of throwing.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        return where + "the folder " + folder.string() + " does not exist";
    }
    try {
        std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::offscreen(width, height);
        Renderer* renderer = world.service<Renderer>();
        ImageCache ownImages;
        // Uses the renderer's images and aspect where there is one, so the picture is framed like
        // the game view.
        ImageCache& images = renderer ? renderer->images() : ownImages;
        const float aspect = renderer ? renderer->viewAspect() : ScenePainter::kDefaultAspect;
        ScenePainter().paint(world, *backend, images, aspect);
        if (IMG_SavePNG(backend->surface(), file.string().c_str()) != 0) {
            return where + IMG_GetError();
        }
    } catch (const std::runtime_error& e) {
        return where + e.what();
    }
    return {};
}

}  // namespace engine
