#pragma once
// AudioClip: a loaded sound. Clips are made by AudioBackend::loadClip and shared (through
// std::shared_ptr) by every source that plays them; a clip never changes once made.

#include <filesystem>
#include <string>

namespace engine {

class AudioClip {
  public:
    // `name` is the file name without its extension ("click"); `file` is where the sound data
    // lives (empty for a clip made in code, which has a length but nothing a device can play).
    AudioClip(std::string name, double duration, std::filesystem::path file = {})
        : name_(std::move(name)), duration_(duration), file_(std::move(file)) {}

    const std::string& name() const { return name_; }
    // The length of one pass through the sound, in seconds.
    double duration() const { return duration_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    std::string name_;
    double duration_;
    std::filesystem::path file_;
};

}  // namespace engine
