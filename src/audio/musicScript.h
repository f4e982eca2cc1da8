#pragma once
// musicScript: the audio source pool on the persistent "music" object. It plays every clip the
// sound manager hands it on a source of its own object, reusing the source that already holds a
// looping clip of the same name, and destroys the oldest finished one-shot sources in batches.
// The first pool to start keeps its object across scene loads, sends the game to the main menu
// and sizes the camera by the display's shape. Every pool answers the back key.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class musicScript : public engine::Behaviour<musicScript> {
  public:
    static constexpr const char* kClassName = "musicScript";
    // More listed one-shots than this start a recycling batch of kRecycleBatch.
    static constexpr std::size_t kMaxListed = 30;
    static constexpr std::size_t kRecycleBatch = 15;
    static constexpr double kRecyclePeriod = 0.1;
    // Displays narrower than this (1030 x 768, as a float) get a taller camera view. The display
    // is the window's (a phone's screen), as Input reports it.
    static constexpr float kWideAspect = 1030.0f / 768.0f;

    static inline bool loaded = false;                       // a pool has started in this run
    std::vector<engine::Ref<engine::AudioSource>> asgroups;  // one-shot sources, oldest first

    void start() override;
    void update() override;

    // Starts `clip` (looping when `isloop`) on a source of this object and returns that source;
    // nullptr without a clip.
    engine::AudioSource* PlayAudioClip(const std::shared_ptr<const engine::AudioClip>& clip,
                                       bool isloop);

  private:
    engine::Routine recycle();
    void fitCamera();
    engine::AudioSource& addSource(const std::shared_ptr<const engine::AudioClip>& clip,
                                   bool isloop);

    bool listing_ = false;  // this pool made the list and recycles it
};
