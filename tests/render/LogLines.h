#pragma once
// How many log lines written so far contain a piece of text.

#include <string>

#include "engine/core/Log.h"

namespace test {

inline std::size_t logLinesMentioning(const std::string& text) {
    std::size_t n = 0;
    for (const auto& entry : engine::log().entries()) {
        n += entry.text.find(text) != std::string::npos;
    }
    return n;
}

}  // namespace test
