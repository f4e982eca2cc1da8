/*
 * Screens an address for a scheme, then records it and hands it to the platform's launch.
 */
#include "engine/platform/Application.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

// "scheme:" with a scheme of a letter followed by letters, digits, '+', '-' or '.'.
bool hasScheme(const std::string& url) {
    // Only the text before the first colon is judged: "https:" passes, "1a:b" fails on its first
    // character, and a bare host name has no colon at all.
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return false;
    }
    return std::all_of(url.begin(), url.begin() + static_cast<long>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

}  // namespace

void Application::openURL(const std::string& url) {
    if (!hasScheme(url)) {
        log().warning("not opening '" + url + "': an address starts with a scheme such as https:");
        return;
    }
    // Recorded before launching, so the list also holds addresses the system failed to open.
    opened_.push_back(url);
    launch(url);
}

}  // namespace engine
