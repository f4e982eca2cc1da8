#pragma once
// NullAudioBackend: plays nothing and writes down what would be heard, for tests and headless
// runs. A voice sounds until its clip's duration has passed in game time (a time scale of 0
// holds it), or for ever while it loops, or until it is stopped.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Time.h"

namespace engine {

// One thing the backend was asked to do, in the order asked.
struct AudioEvent {
    enum class Kind { Play, Stop };
    Kind kind = Kind::Play;
    VoiceId voice = kNoVoice;
    std::string clip;  // the clip's name
    bool loop = false;
    double time = 0;  // game time when it happened
};

class NullAudioBackend : public AudioBackend {
  public:
    // Voices are timed on `clock`, which must outlive the backend (the World's time).
    NullAudioBackend(const Time& clock, std::filesystem::path assetsFolder)
        : AudioBackend(std::move(assetsFolder)), clock_(clock) {}

    VoiceId play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    // Records a Stop only for a voice that was still sounding.
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;
    // Forgets the voices that have ended, so that a long run keeps only the sounding ones.
    void endFrame() override;

    // Every play and every stop of a sounding voice, oldest first.
    const std::vector<AudioEvent>& events() const { return events_; }
    // The names of the clips sounding now, in the order their voices started.
    std::vector<std::string> playing() const;
    // The volume of a sounding voice; 0 for any other.
    float volume(VoiceId voice) const;

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        float volume = 1;
        double start = 0;
    };

    bool sounding(const Voice& voice) const;
    const Voice* find(VoiceId voice) const;

    const Time& clock_;
    VoiceId lastVoice_ = kNoVoice;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<AudioEvent> events_;
};

}  // namespace engine
