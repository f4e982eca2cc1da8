/*
 * Imitates a sound device with a table of voices and a clock: whether a voice sounds is worked out
 * from its start time whenever it is asked, and nothing runs in between. Ended voices may
 * therefore linger in the table until they are stopped or the frame ends, and every query checks
 * for that.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace engine {

VoiceId NullAudioBackend::play(const std::shared_ptr<const AudioClip>& clip, bool loop,
                               float volume) {
    if (!clip) {
        return kNoVoice;
    }
    const VoiceId voice = ++lastVoice_;
    // Holding the clip keeps its name and duration available after the caller lets go of it.
    voices_[voice] = Voice{clip, loop, volume, clock_.time()};
    events_.push_back({AudioEvent::Kind::Play, voice, clip->name(), loop, clock_.time()});
    return voice;
}

void NullAudioBackend::stop(VoiceId voice) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) {
        return;
    }
    // The event is written before the erase, since it reads the clip and loop flag from the entry.
    if (sounding(found->second)) {
        events_.push_back({AudioEvent::Kind::Stop, voice, found->second.clip->name(),
                           found->second.loop, clock_.time()});
    }
    voices_.erase(found);
}

bool NullAudioBackend::isPlaying(VoiceId voice) const {
    const Voice* found = find(voice);
    return found && sounding(*found);
}

void NullAudioBackend::setVolume(VoiceId voice, float volume) {
    if (const auto found = voices_.find(voice); found != voices_.end()) {
        found->second.volume = volume;
    }
}

void NullAudioBackend::endFrame() {
    // Dropping these changes no answer, as an ended voice already counts as silent with volume 0.
    std::erase_if(voices_, [this](const auto& entry) { return !sounding(entry.second); });
}

std::vector<std::string> NullAudioBackend::playing() const {
    std::vector<VoiceId> ids;
    for (const auto& [id, voice] : voices_) {
        if (sounding(voice)) {
            ids.push_back(id);
        }
    }
    // The map has no order of its own; ids only grow, so sorting them gives the order of starting.
    std::sort(ids.begin(), ids.end());
    std::vector<std::string> names;
    for (VoiceId id : ids) {
        names.push_back(voices_.at(id).clip->name());
    }
    return names;
}

float NullAudioBackend::volume(VoiceId voice) const {
    const Voice* found = find(voice);
    return found && sounding(*found) ? found->volume : 0.0f;
}

bool NullAudioBackend::sounding(const Voice& voice) const {
    // A clip of 0.5 seconds started at time 2 sounds until the clock reaches 2.5.
    return voice.loop || !clock_.reached(voice.start + voice.clip->duration());
}

const NullAudioBackend::Voice* NullAudioBackend::find(VoiceId voice) const {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

}  // namespace engine
