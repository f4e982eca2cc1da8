#pragma once
// Where the store pages live: the schemes and hosts the rate and "more games" buttons open.

#include <string>

struct StoreLinks {
    // The iOS store app: the review page path follows.
    static inline const std::string kAppStore = "itms-apps://itunes.apple.com";
    // The Android store: "/details?id=" and the app's bundle id follow.
    static inline const std::string kPlayStore = "https://play.google.com/store/apps";
};
