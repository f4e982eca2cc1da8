/*
 * Plays a clip through whichever audio backend the World holds, remembering only the id of the
 * last voice it started. The backend is looked up on each call, so every path allows for there
 * being none. Starting a sound first stops the earlier voice. The remembered id can outlast its
 * sound, so whether it still plays is asked of the backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

void AudioSource::setVolume(float volume) {
    // NaN has to be caught here, because std::clamp compares with < and would hand it back
    // unchanged.
    if (std::isnan(volume)) {
        throw std::invalid_argument("an AudioSource's volume must be a number from 0 to 1");
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioBackend* audio = backend(); audio && voice_ != kNoVoice) {
        audio->setVolume(voice_, volume_);
    }
}

void AudioSource::play() {
    stop();
    AudioBackend* audio = backend();
    if (clip && audio && isActiveAndEnabled()) {
        voice_ = audio->play(clip, loop, volume_);
    }
}

void AudioSource::stop() {
    if (AudioBackend* audio = backend(); audio && voice_ != kNoVoice) {
        audio->stop(voice_);
    }
    // Cleared even when there is no backend, so that an old id is not passed on later.
    voice_ = kNoVoice;
}

bool AudioSource::isPlaying() const {
    const AudioBackend* audio = backend();
    return audio && voice_ != kNoVoice && audio->isPlaying(voice_);
}

AudioSource::Rolloff AudioSource::rolloffFromName(const std::string& name) {
    for (Rolloff rolloff : {Rolloff::Logarithmic, Rolloff::Linear}) {
        if (name == rolloffName(rolloff)) {
            return rolloff;
        }
    }
    throw std::invalid_argument(
        "an AudioSource's rolloff is \"linear\" or \"logarithmic\", not \"" + name + "\"");
}

const char* AudioSource::rolloffName(Rolloff rolloff) {
    return rolloff == Rolloff::Linear ? "linear" : "logarithmic";
}

void AudioSource::describe(ClassTable<AudioSource>& t) {
    t.setting("loop", &AudioSource::loop);
    t.setting("minDistance", &AudioSource::minDistance);
    t.setting("maxDistance", &AudioSource::maxDistance);
    // Rolloff and volume are set through functions, so scene data meets the same checks as code: a
    // volume of 1.5 is stored as 1.
    t.setting(
        "rolloff", ValueType::String,
        [](AudioSource& s, const Value& v) { s.rolloff = rolloffFromName(v.asString()); },
        [](const AudioSource& s) { return Value(rolloffName(s.rolloff)); });
    t.setting(
        "volume", ValueType::Float,
        [](AudioSource& s, const Value& v) { s.setVolume(v.asFloat()); },
        [](const AudioSource& s) { return Value(s.volume()); });
}

void AudioSource::copyStateFrom(const Component& other) {
    // The cast holds because cloneOnto passes a source of the same class. The voice id stays
    // behind, or stopping the copy would end the original's sound.
    clip = static_cast<const AudioSource&>(other).clip;
}

AudioBackend* AudioSource::backend() const {
    return world().service<AudioBackend>();
}

}  // namespace engine
