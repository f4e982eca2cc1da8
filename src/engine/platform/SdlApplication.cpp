/*
 * Passes addresses to SDL and logs SDL's reason as a warning when opening fails.
 */
#include "engine/platform/SdlApplication.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

void SdlApplication::launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        log().warning("could not open " + url + ": " + SDL_GetError());
    }
}

}  // namespace engine
