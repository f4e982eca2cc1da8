/*
 * Opens an SDL window, hands the world's Renderer a backend that draws into it, and runs the frame
 * loop until the window closes or the game quits. Each turn of the loop takes in events, runs one
 * world frame on the time since the previous one, and compares the digest of the drawn picture
 * with the last. A count of unchanged pictures ties the parts together: events and size changes
 * set it to zero, and once it is high enough the loop waits for events instead of running at full
 * speed.
 */
#include "app/WindowedRunner.h"

#include <SDL.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"

namespace app {
namespace {

// Frames that must show the same picture before the loop starts waiting for events.
constexpr int kStillFramesBeforeWaiting = 10;
// With no events, an idle window therefore runs at most about ten frames a second.
constexpr int kIdleWaitMilliseconds = 100;

// Holds the raw SDL handles of one run and frees them in its destructor, which is why it cannot be
// copied. The world and the options are kept by reference and must outlive it.
class Window {
  public:
    Window(engine::World& world, const WindowOptions& options) : world_(world), options_(options) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { close(); }

    bool open();
    int run(const std::string& firstScene);

  private:
    void close();
    void handle(const SDL_Event& event);
    void toggleFullScreen();
    void updateSizes();
    bool idle() const;
    void capFrameRate(Uint64 frameStart) const;

    engine::World& world_;
    const WindowOptions& options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    engine::Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool running_ = true;
    int stillFrames_ = 0;
};

// Each failure returns at once and leaves what was already made in the members, for the
// destructor's close() to free.
bool Window::open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        engine::log().error(std::string("cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options_.width, options_.height, flags);
    if (!window_) {
        engine::log().error(std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) {
        engine::log().warning(std::string("no accelerated renderer (") + SDL_GetError() +
                              "); drawing in software");
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer_) {
        engine::log().error(std::string("cannot draw into the window: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
        engine::log().line(std::string("drawing with SDL's ") + info.name + " renderer");
    }
    renderer_ = world_.service<engine::Renderer>();
    if (!renderer_) {
        renderer_ = &world_.emplace<engine::Renderer>(world_);
    }
    renderer_->setBackend(std::make_unique<engine::SdlRenderBackend>(sdlRenderer_));
    updateSizes();
    return true;
}

// Frees things in the reverse order of their making. Each member is tested and then cleared, so
// this works after an open() that stopped half-way, and a second call does nothing.
void Window::close() {
    if (renderer_) {
        renderer_->setBackend(nullptr);  // its textures go before the SDL renderer
        renderer_ = nullptr;
    }
    if (sdlRenderer_) {
        SDL_DestroyRenderer(sdlRenderer_);
        sdlRenderer_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        videoStarted_ = false;
    }
}

// The window's size is in screen units and the renderer's output in pixels, and the two differ on
// a high-DPI display: 1280 units over 2560 pixels give 2 pixels per point. Input gets the size in
// screen units.
void Window::updateSizes() {
    int windowW = 0, windowH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(sdlRenderer_, &pixelsW, &pixelsH);
    if (engine::Input* input = world_.service<engine::Input>()) {
        input->setScreenSize({static_cast<float>(windowW), static_cast<float>(windowH)});
    }
    // A width of zero would make the division below meaningless, so the old density stays.
    if (windowW > 0) {
        renderer_->setPixelsPerPoint(static_cast<float>(pixelsW) / static_cast<float>(windowW));
    }
    stillFrames_ = 0;
}

void Window::toggleFullScreen() {
    // SDL's desktop flag contains the plain full-screen bit, so this is true for either kind of
    // full screen.
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    updateSizes();
}

void Window::handle(const SDL_Event& event) {
    stillFrames_ = 0;
    switch (event.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                updateSizes();
            }
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            const bool alt = event.key.keysym.mod & KMOD_ALT;
            // Repeats are ignored, or holding the key down would flip the window back and forth.
            if (!event.key.repeat &&
                (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)))) {
                toggleFullScreen();
            }
            break;
        }
        default:
            break;
    }
    if (options_.onEvent) {
        options_.onEvent(event);
    }
}

// A minimized or hidden window counts as idle at once, whatever the count says, and stays so even
// after an event resets it.
bool Window::idle() const {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    return stillFrames_ >= kStillFramesBeforeWaiting ||
           (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

// Sleeps for what is left of the frame's share of a second. At 60 frames a second that share is
// about 16.7 ms, so a frame that took 10 ms sleeps for 6 ms. The fraction is cut off, and a
// remainder of a millisecond or less is not slept at all. A limit of zero or below turns the cap
// off.
void Window::capFrameRate(Uint64 frameStart) const {
    if (options_.maxFramesPerSecond <= 0) {
        return;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    const double left = 1.0 / options_.maxFramesPerSecond - spent;
    if (left > 0.001) {
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
}

int Window::run(const std::string& firstScene) {
    if (!world_.loadSceneNow(firstScene)) {
        return 1;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    std::uint64_t lastDigest = 0;
    while (running_) {
        SDL_Event event;
        // The wait takes at most one event out of the queue; the loop below drains the rest before
        // the frame runs.
        if (idle() && SDL_WaitEventTimeout(&event, kIdleWaitMilliseconds)) {
            handle(event);
        }
        while (SDL_PollEvent(&event)) {
            handle(event);
        }
        if (!running_) {
            break;
        }
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        // Asked again because the events just handled may have ended the idling, and this frame
        // should then be drawn in the normal way.
        const bool waiting = idle();
        renderer_->setDrawOnlyChanges(waiting);
        // Real elapsed time; the world's clock clamps a long stall.
        world_.frame(static_cast<double>(frameStart - last) / frequency);
        // Measured from start to start, so the time spent waiting and sleeping reaches the world's
        // clock too.
        last = frameStart;
        // A skipped frame leaves the count as it was, so idling goes on until an event comes or a
        // changed picture is drawn. The first frame of a new picture sets the count to 0, so
        // idling starts after the eleventh equal one in a row.
        if (renderer_->lastFrameDrawn()) {
            const std::uint64_t digest = renderer_->backend().frameDigest();
            stillFrames_ = digest == lastDigest ? stillFrames_ + 1 : 0;
            lastDigest = digest;
        }
        const engine::Application* application = world_.service<engine::Application>();
        if (application && application->quitRequested()) {
            break;
        }
        capFrameRate(frameStart);
    }
    return 0;
}

}  // namespace

int runWindowed(engine::World& world, const std::string& firstScene, const WindowOptions& options) {
    Window window(world, options);
    if (!window.open()) {
        return 1;
    }
    return window.run(firstScene);
}

}  // namespace app
