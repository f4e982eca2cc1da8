/*
 * Opens fonts on demand and owns them until the cache is destroyed, remembering failures so that a
 * bad path is neither retried nor logged again.
 */
#include "engine/ui/FontCache.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"

namespace engine {

FontCache& FontCache::shared() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
}

TTF_Font* FontCache::font(const std::string& path, int pixels) {
    if (auto found = fonts_.find({path, pixels}); found != fonts_.end()) {
        return found->second;
    }
    // Failures are kept by path alone: one at 12 pixels also turns away a later request for 24,
    // while sizes already open are still found above.
    if (missing_.contains(path)) {
        return nullptr;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log().error(std::string("cannot start the font library: ") + TTF_GetError());
        missing_.insert(path);
        return nullptr;
    }
    const std::string file = AssetFolder::current().file(path).string();
    TTF_Font* opened = TTF_OpenFont(file.c_str(), pixels);
    if (!opened) {
        log().error("cannot open the font '" + path + "' (" + file + "): " + TTF_GetError() +
                    "; texts in it are not drawn");
        missing_.insert(path);
        return nullptr;
    }
    fonts_[{path, pixels}] = opened;
    return opened;
}

}  // namespace engine
