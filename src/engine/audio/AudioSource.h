#pragma once
// AudioSource: a component that plays one clip at a time through the World's AudioBackend
// service. Without that service nothing sounds and isPlaying() stays false.
//
// Settings in scene data: loop (bool), minDistance (float, 1), maxDistance (float, 500),
// rolloff ("linear" | "logarithmic", default "logarithmic"), volume (float, 1). The clip is set
// by code. The distance settings are kept for the scenes that carry them; the game is 2D and
// every source is heard at its full volume wherever it is.
//
// Disabling the source, deactivating its object or destroying it stops its sound. An object's
// sources, and those of its children, are listed by getComponentsInChildren<AudioSource>(true):
// the object's own in the order they were added, then each child's in turn, depth first.

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
  public:
    static constexpr const char* kClassName = "AudioSource";

    enum class Rolloff { Logarithmic, Linear };

    // What play() starts; changing it leaves a sound already playing as it is.
    std::shared_ptr<const AudioClip> clip;
    // Whether play() loops the clip for ever; takes effect at the next play().
    bool loop = false;
    float minDistance = 1;
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Logarithmic;

    float volume() const { return volume_; }
    // Values outside 0 to 1 are clamped; a sound already playing follows at once. A value that
    // is not a number is refused with std::invalid_argument.
    void setVolume(float volume);

    // Starts the clip from its beginning, first stopping what this source was playing. Does
    // nothing more without a clip, or while the source is disabled or its object inactive.
    void play();
    void stop();
    bool isPlaying() const;

    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

    // The rolloff as data writes it, and back; throws std::invalid_argument naming the
    // accepted words for any other text.
    static Rolloff rolloffFromName(const std::string& name);
    static const char* rolloffName(Rolloff rolloff);

    static void describe(ClassTable<AudioSource>& t);

    // Cloning: the copy gets the same clip; it starts silent.
    void copyStateFrom(const Component& other) override;

  private:
    AudioBackend* backend() const;

    float volume_ = 1;
    VoiceId voice_ = kNoVoice;
};

}  // namespace engine
