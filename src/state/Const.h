#pragma once
// The app's own store identifiers, used by the rate button to open its store page.

#include <string>

struct Const {
    // The store bundle identifier, appended to the store's details path on Android.
    static inline const std::string AndroidBuddleId = "com.turnabout.game";
    // The numeric store id, placed in the iOS review link.
    static constexpr int appid = 1000000001;
};
