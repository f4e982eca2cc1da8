#pragma once
// ClipLoader: finds sound clips by resource path under the assets folder. Resource paths use a
// backslash (or a slash) between folders and leave out the extension: "sound\\click" is
// assets/sound/click.ogg, else assets/sound/click.wav.
//
// Every load reads the file's headers again and makes a new clip, so a replaced file is picked
// up; nothing that changes behaviour is cached. A path that finds nothing usable is reported in
// the log once per loader, and loading it gives nullptr.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class ClipLoader {
  public:
    explicit ClipLoader(std::filesystem::path assetsFolder) : assets_(std::move(assetsFolder)) {}

    const std::filesystem::path& assetsFolder() const { return assets_; }

    // The clip at `resourcePath`, or nullptr when there is no such clip or its file is unusable.
    std::shared_ptr<const AudioClip> load(std::string_view resourcePath);

  private:
    std::shared_ptr<const AudioClip> loadFile(const std::filesystem::path& file);
    // Writes `text` to the log unless it was written for `key` before.
    void reportOnce(const std::string& key, const std::string& text);

    std::filesystem::path assets_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
