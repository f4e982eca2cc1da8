#pragma once
// SdlMixerBackend: plays clips on the sound device through SDL_mixer. The device is opened once,
// when the backend is made, and closed when it goes. Each voice has a mixer channel of its own;
// when every channel is busy the backend adds more, so no sound cuts another off. Decoded clips
// are kept by file, so a clip that is played again is not decoded again.
//
// At most one SdlMixerBackend exists at a time. Sounds go on while the time scale is 0.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class Time;

class SdlMixerBackend : public AudioBackend {
  public:
    // Opens the device (the SDL_AUDIODRIVER environment variable chooses the driver). Throws
    // std::runtime_error with SDL's reason when it cannot be opened, std::logic_error when
    // another SdlMixerBackend is open.
    explicit SdlMixerBackend(std::filesystem::path assetsFolder);
    ~SdlMixerBackend() override;

    // An SdlMixerBackend or, when the device cannot be opened, a NullAudioBackend timed on
    // `clock`, after one warning in the log: the game then runs silent.
    static std::unique_ptr<AudioBackend> openOrSilent(const Time& clock,
                                                      std::filesystem::path assetsFolder);

    VoiceId play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;

    // The mixer channels allocated so far.
    int channelCount() const { return static_cast<int>(channelVoices_.size()); }

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    // The decoded sound of a clip's file, or nullptr (reported once) when it will not decode.
    Mix_Chunk* decoded(const AudioClip& clip);
    // A channel with nothing on it, adding channels when all are busy; -1 when none can be had.
    int freeChannel();
    // The channel that plays `voice`, or -1 when the voice has ended or never was.
    int channelOf(VoiceId voice) const;

    std::unordered_map<std::string, ChunkPtr> decoded_;  // by file path
    std::vector<VoiceId> channelVoices_;                 // the last voice started on each channel
    VoiceId lastSerial_ = 0;
};

}  // namespace engine
