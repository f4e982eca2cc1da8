/*
 * Keeps int and float values in one map and reports each stored value through changed.
 */
#include "engine/platform/Preferences.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

int Preferences::getInt(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return 0;
    }
    // get_if yields null for the other type, so a stored float 2.5 reads as the int 0, not 2.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : 0;
}

float Preferences::getFloat(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return 0.0f;
    }
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : 0.0f;
}

bool Preferences::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void Preferences::setInt(const std::string& key, int value) {
    // Stored before changed is called, because FilePreferences writes out the map there. A float
    // under the same key is replaced.
    values_[key] = value;
    changed();
}

bool Preferences::setFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity: the library would write null, and the file loader would then
    // refuse the whole file.
    if (!std::isfinite(value)) {
        log().warning("the preference '" + key + "' was not saved: " + std::to_string(value) +
                      " is not a finite number");
        return false;
    }
    values_[key] = value;
    changed();
    return true;
}

}  // namespace engine
