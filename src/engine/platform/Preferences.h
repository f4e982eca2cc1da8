#pragma once
// Saved preferences: int and float values by string key. A key never written reads as 0. This
// class keeps them in memory (tests); FilePreferences also writes every change to disk.

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Service.h"

namespace engine {

class Preferences : public Service {
  public:
    using Stored = std::variant<int, float>;

    // The stored value, or 0 when the key is missing or holds the other type.
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    bool hasKey(std::string_view key) const;

    void setInt(const std::string& key, int value);
    // Non-finite values are refused (logged, nothing stored); returns whether it was stored.
    bool setFloat(const std::string& key, float value);

    const std::map<std::string, Stored, std::less<>>& values() const { return values_; }

  protected:
    // Called after every change; FilePreferences writes the file here.
    virtual void changed() {}
    void replaceAll(std::map<std::string, Stored, std::less<>> values) {
        values_ = std::move(values);
    }

  private:
    std::map<std::string, Stored, std::less<>> values_;
};

}  // namespace engine
