/*
 * Paints one frame in a fixed order. It walks the active hierarchy once to gather cameras,
 * drawables and overlays, sorts each list, then draws the drawables once per camera and the
 * overlays last. The view rectangle serves as clip, as camera background area and as the basis of
 * each camera's view. The probe pass takes the same path but leaves out onPostRender().
 */
#include "engine/render/ScenePainter.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Drawable.h"
#include "engine/render/LineDrawing.h"
#include "engine/render/ScreenOverlay.h"

namespace engine {
namespace {

struct FrameContents {
    std::vector<Camera*> cameras;
    std::vector<Drawable*> drawables;
    std::vector<ScreenOverlay*> overlays;
};

// Walks depth first, parents before children, and an inactive object hides its whole subtree. This
// order decides ties in the stable sorts.
void collect(GameObject& object, FrameContents& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.component(i);
        if (!c.enabled() || object.destroyPending()) {
            continue;
        }
        if (auto* camera = dynamic_cast<Camera*>(&c)) {
            out.cameras.push_back(camera);
        } else if (auto* drawable = dynamic_cast<Drawable*>(&c)) {
            out.drawables.push_back(drawable);
        } else if (auto* overlay = dynamic_cast<ScreenOverlay*>(&c)) {
            out.overlays.push_back(overlay);
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        collect(object.child(i), out);
    }
}

void postRender(Camera& camera) {
    GameObject& object = camera.gameObject();
    // The count and the enabled state are read afresh on each turn, so a component disabled by an
    // earlier onPostRender() is passed over.
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.component(i);
        if (c.isActiveAndEnabled()) {
            c.onPostRender();
        }
    }
}

}  // namespace

void ScenePainter::paint(World& world, RenderBackend& backend, ImageCache& images, float aspect,
                         Pass pass) const {
    if (!backend.drawsPixels()) {
        return;
    }
    FrameContents contents;
    for (std::size_t i = 0; i < world.rootCount(); ++i) {
        collect(world.root(i), contents);
    }
    // Cameras of equal depth keep hierarchy order; the higher depth is painted later and so lies
    // on top.
    std::stable_sort(contents.cameras.begin(), contents.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // The serial breaks ties, so the order does not depend on the hierarchy and std::sort needs no
    // stability.
    std::sort(contents.drawables.begin(), contents.drawables.end(),
              [](const Drawable* a, const Drawable* b) {
                  return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                            : a->serial() < b->serial();
              });
    std::stable_sort(contents.overlays.begin(), contents.overlays.end(),
                     [](const ScreenOverlay* a, const ScreenOverlay* b) {
                         return a->overlayOrder() < b->overlayOrder();
                     });

    backend.beginFrame();
    const PixelRect view = letterbox(backend.outputSize(), aspect);
    const DrawContext context(backend, images, view);
    backend.setClip(&view);
    for (Camera* camera : contents.cameras) {
        const CameraView cameraView(*camera, view);
        backend.fill(view, camera->background);
        for (const Drawable* drawable : contents.drawables) {
            if (cameraView.sees(drawable->transform().position().z)) {
                drawable->draw(context, cameraView);
            }
        }
        if (pass == Pass::Full) {
            // The target must live exactly as long as the callbacks: its destructor closes line
            // drawing before the next camera or any overlay is painted.
            const LineDrawing::Target lines(context, cameraView);
            postRender(*camera);
        }
    }
    for (ScreenOverlay* overlay : contents.overlays) {
        overlay->drawOverlay(context);
    }
    backend.setClip(nullptr);
    backend.endFrame();
    images.endFrame();
}

}  // namespace engine
