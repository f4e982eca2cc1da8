#pragma once
// AudioBackend: the Audio service, through which clips are loaded and played. The app installs
// one on the World as World::provide<AudioBackend>(...): SdlMixerBackend for a real device,
// NullAudioBackend for tests and headless runs. AudioSource components find it there; game code
// loads clips with world.service<AudioBackend>()->loadClip("sound\\click").
//
// A sound being played is a voice, named by a VoiceId that the backend hands out; ids are never
// reused. A voice ends when its clip has played through (unless it loops) or when it is stopped.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLoader.h"
#include "engine/core/Service.h"

namespace engine {

using VoiceId = std::uint64_t;
// The id of no voice: what play() returns when nothing sounds.
inline constexpr VoiceId kNoVoice = 0;

class AudioBackend : public Service {
  public:
    // Clips are looked up under `assetsFolder` (the repository's assets/).
    explicit AudioBackend(std::filesystem::path assetsFolder) : clips_(std::move(assetsFolder)) {}

    // The clip at a resource path such as "sound\\click", or nullptr (logged once per path) when
    // there is none. See ClipLoader.
    std::shared_ptr<const AudioClip> loadClip(std::string_view resourcePath) {
        return clips_.load(resourcePath);
    }

    // Starts `clip` from its beginning on a voice of its own, looping for ever when `loop`, at
    // `volume` (0 to 1). The backend keeps what it needs of the clip while the voice lasts. Returns
    // kNoVoice when the clip cannot be played.
    virtual VoiceId play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
    // Ends a voice at once. A voice that has ended already, or kNoVoice, is left alone.
    virtual void stop(VoiceId voice) = 0;
    // Whether the voice is still sounding.
    virtual bool isPlaying(VoiceId voice) const = 0;
    // Changes the volume (0 to 1) of a voice that is sounding.
    virtual void setVolume(VoiceId voice, float volume) = 0;

  private:
    ClipLoader clips_;
};

}  // namespace engine
