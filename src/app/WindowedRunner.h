#pragma once
// The game in a window: opens an SDL window, draws the world into it every frame and runs the
// world's frames on real elapsed time until the window is closed or the game quits
// (Application::quit()).
//
// The window is resizable and high-DPI aware; F11 or Alt+Enter switches between a window and
// the full screen. The game view keeps its aspect inside the window (black bars fill the rest)
// and canvases scale from their reference resolution. Frames wait for the display (vertical
// sync) and never run faster than maxFramesPerSecond. Once the picture has stayed the same for
// a few frames the loop sleeps until an event comes or a tenth of a second passes, and a frame
// is drawn only when its picture differs from the one on screen (Renderer::setDrawOnlyChanges),
// so an idle menu costs almost no CPU. The world still runs every frame on the real time that
// passed, so timers and tweens keep time. Losing focus pauses nothing. A long stall counts as
// at most Time::kMaxFrameTime.

#include <functional>
#include <string>

union SDL_Event;

namespace engine {
class World;
}

namespace app {

struct WindowOptions {
    std::string title = "Turnabout";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    double maxFramesPerSecond = 60;
    // Every SDL event, after the window has handled its own (resizing, full screen, quitting).
    // The live input source hangs here: it feeds keys, the pointer, touches and gamepads to
    // the world's Input service.
    std::function<void(const SDL_Event&)> onEvent;
};

// Runs `world` in a window from the scene `firstScene`. The caller installs the services and
// registers the scenes first; the window gives the world's Renderer (made if there is none) a
// backend drawing into it, keeps Input's screen size and the Renderer's pixel density up to
// date, and leaves the Renderer with the null backend when it closes. Returns 0 when the game
// ends normally, 1 when the window or the first scene cannot be made (the reason is logged).
int runWindowed(engine::World& world, const std::string& firstScene,
                const WindowOptions& options = {});

}  // namespace app
