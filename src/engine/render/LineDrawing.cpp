/*
 * Turns pairs of vertices into line calls on the backend, through one static state that Target
 * fills on construction and clears on destruction. begin() opens drawing only while a Target
 * lives, and end() closes it and drops an unpaired vertex.
 */
#include "engine/render/LineDrawing.h"

#include <optional>

#include "engine/render/CameraView.h"
#include "engine/render/DrawContext.h"

namespace engine {
namespace {

struct LineState {
    const DrawContext* context = nullptr;
    const CameraView* view = nullptr;
    bool open = false;
    Color color = kWhite;
    std::optional<Vec2> pending;  // the first vertex of a segment
};

LineState& state() {
    static LineState current;
    return current;
}

}  // namespace

LineDrawing::Target::Target(const DrawContext& context, const CameraView& view) {
    // Assigning a fresh LineState also closes drawing and resets the colour to white, whereas
    // begin() keeps the colour.
    state() = LineState{&context, &view};
}

LineDrawing::Target::~Target() {
    state() = LineState{};
}

bool LineDrawing::available() {
    return state().context != nullptr;
}

void LineDrawing::begin() {
    LineState& s = state();
    s.open = s.context != nullptr;
    s.pending.reset();
}

void LineDrawing::color(Color color) {
    state().color = color;
}

void LineDrawing::vertex(Vec3 position) {
    LineState& s = state();
    // open implies that view and context are set, so this check also guards the pointers used
    // below.
    if (!s.open) {
        return;
    }
    const Vec2 point = s.view->toScreen(position);
    if (!s.pending) {
        s.pending = point;
        return;
    }
    s.context->backend().line(*s.pending, point, s.color);
    s.pending.reset();
}

void LineDrawing::end() {
    state().open = false;
    state().pending.reset();
}

}  // namespace engine
