/*
 * Stores each log line with its level and, while echo is on, also prints it to standard error
 * behind the level's prefix.
 */
#include "engine/core/Log.h"

#include <iostream>

namespace engine {

bool Log::contains(std::string_view text) const {
    for (const Entry& entry : entries_) {
        // The whole text must match, not a part of it, and the prefix is not stored with it.
        if (entry.text == text) {
            return true;
        }
    }
    return false;
}

std::string_view Log::prefix(Level level) {
    switch (level) {
        case Level::Warning:
            return "warning: ";
        case Level::Error:
            return "error: ";
        case Level::Line:
            break;
    }
    return "";
}

void Log::write(Level level, std::string_view text) {
    entries_.push_back({level, std::string(text)});
    if (echo_) {
        std::cerr << prefix(level) << text << '\n';
    }
}

Log& log() {
    static Log instance;
    return instance;
}

}  // namespace engine
