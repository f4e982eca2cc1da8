/*
 * Plays clips on SDL_mixer channels and gives each sound an id made of a running serial number and
 * its channel. Starting a sound decodes its file if need be, picks an idle channel and records the
 * new id against it. Later calls turn the id back into a channel and do nothing if that channel
 * has fallen silent or been given to another sound. No callback tells the backend that a sound has
 * ended; the mixer is asked each time.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kDeviceChannels = 2;  // stereo
constexpr int kChunkSamples = 1024;
constexpr int kFirstChannels = 32;
// A voice id carries its channel in the low bits, so that finding it costs nothing.
constexpr int kChannelBits = 16;
constexpr VoiceId kChannelMask = (VoiceId{1} << kChannelBits) - 1;

bool g_open = false;

int mixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and 0.3 becomes 38.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlMixerBackend::SdlMixerBackend(std::filesystem::path assetsFolder)
    : AudioBackend(std::move(assetsFolder)) {
    if (g_open) {
        throw std::logic_error("the sound device is already open in another SdlMixerBackend");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(std::string("SDL audio does not start: ") + SDL_GetError());
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kDeviceChannels, kChunkSamples) != 0) {
        // The reason is copied before the shutdown calls, which could change SDL's error text. The
        // destructor does not run when a constructor throws, so what was started is undone here by
        // hand.
        const std::string reason = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("the sound device does not open: " + reason);
    }
    channelVoices_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), kNoVoice);
    // Set last, so a failed attempt leaves the way open for another.
    g_open = true;
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    // The chunks must be freed while the mixer is still open, after playback has halted. Left to
    // the member's own destruction, this would happen after Mix_CloseAudio.
    decoded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

std::unique_ptr<AudioBackend> SdlMixerBackend::openOrSilent(const Time& clock,
                                                            std::filesystem::path assetsFolder) {
    try {
        // The folder is passed as a copy because the fallback below still needs it. The
        // std::logic_error for a second open backend is not caught and reaches the caller.
        return std::make_unique<SdlMixerBackend>(assetsFolder);
    } catch (const std::runtime_error& e) {
        log().warning(std::string("no sound: ") + e.what() + "; the game runs silent");
        return std::make_unique<NullAudioBackend>(clock, std::move(assetsFolder));
    }
}

VoiceId SdlMixerBackend::play(const std::shared_ptr<const AudioClip>& clip, bool loop,
                              float volume) {
    Mix_Chunk* chunk = clip ? decoded(*clip) : nullptr;
    if (!chunk) {
        return kNoVoice;
    }
    const int channel = freeChannel();
    if (channel < 0) {
        log().warning("the sound '" + clip->name() + "' does not start: no mixer channel is free");
        return kNoVoice;
    }
    // Set before the sound starts, or its first moments could be heard at the volume left by the
    // channel's previous sound.
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
        log().warning("the sound '" + clip->name() + "' does not start: " + Mix_GetError());
        return kNoVoice;
    }
    // The third sound started, on channel 2, gets (3 << 16) | 2 = 196610. Serials begin at 1, so
    // even on channel 0 the id differs from kNoVoice.
    const VoiceId voice = (++lastSerial_ << kChannelBits) | static_cast<VoiceId>(channel);
    channelVoices_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

void SdlMixerBackend::stop(VoiceId voice) {
    if (const int channel = channelOf(voice); channel >= 0) {
        // The recorded id can stay, since channelOf also requires the channel to be playing.
        Mix_HaltChannel(channel);
    }
}

bool SdlMixerBackend::isPlaying(VoiceId voice) const {
    return channelOf(voice) >= 0;
}

void SdlMixerBackend::setVolume(VoiceId voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0) {
        Mix_Volume(channel, mixerVolume(volume));
    }
}

Mix_Chunk* SdlMixerBackend::decoded(const AudioClip& clip) {
    const std::string file = clip.file().string();
    if (file.empty()) {
        return nullptr;
    }
    auto found = decoded_.find(file);
    if (found == decoded_.end()) {
        ChunkPtr chunk(Mix_LoadWAV(file.c_str()));
        if (!chunk) {
            log().warning("the sound file " + file + " does not decode: " + Mix_GetError());
        }
        // A failed decode is stored as a null chunk, so the file is neither tried nor reported
        // again. Stored chunks stay until the backend goes, which keeps the returned pointer valid
        // while a channel plays it.
        found = decoded_.emplace(file, std::move(chunk)).first;
    }
    return found->second.get();
}

int SdlMixerBackend::freeChannel() {
    for (int channel = 0; channel < channelCount(); ++channel) {
        if (!Mix_Playing(channel)) {
            return channel;
        }
    }
    // All channels are busy, so their number is doubled: 32 become 64 and channel 32, the first
    // new one, is returned. The voice list grows with them because its size is the channel count.
    const int first = channelCount();
    const int grown = Mix_AllocateChannels(2 * first);
    channelVoices_.resize(static_cast<std::size_t>(grown), kNoVoice);
    return grown > first ? first : -1;
}

int SdlMixerBackend::channelOf(VoiceId voice) const {
    if (voice == kNoVoice) {
        return -1;
    }
    const int channel = static_cast<int>(voice & kChannelMask);
    // The bound is checked before indexing. Comparing the whole id tells sounds on one channel
    // apart: once serial 7 starts on channel 2, the id with serial 3 no longer matches.
    const bool current =
        channel < channelCount() && channelVoices_[static_cast<std::size_t>(channel)] == voice;
    return current && Mix_Playing(channel) ? channel : -1;
}

}  // namespace engine
