#include "engine/core/Log.h"

#include <iostream>

namespace engine {

bool Log::contains(std::string_view text) const {
    for (const Entry& entry : entries_) {
        if (entry.text == text) {
            return true;
        }
    }
    return false;
}

void Log::write(Level level, std::string_view text) {
    entries_.push_back({level, std::string(text)});
    if (echo_) {
        const char* prefix = level == Level::Warning ? "warning: "
                             : level == Level::Error ? "error: "
                                                     : "";
        std::cerr << prefix << text << '\n';
    }
}

Log& log() {
    static Log instance;
    return instance;
}

}  // namespace engine
