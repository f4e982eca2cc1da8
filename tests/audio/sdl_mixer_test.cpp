/*
 * Runs the real SDL_mixer backend and checks its voices, its channels and what it does when
 * something cannot be played or opened. Each test creates its own mixer and lets it go at the end,
 * which matters because only one may have the device open at a time. Clips are loaded through the
 * mixer and played by voice id, and the number of warnings in the shared log tells whether a
 * problem was reported, and how often.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using engine::AudioBackend;
using engine::SdlMixerBackend;
using engine::VoiceId;

namespace {

// Opens SDL_mixer on SDL's "dummy" driver, which plays to nowhere in real time, so these tests
// need no sound card.
class Mixer : public testing::Test {
  protected:
    // This must be set before a mixer opens the device, and it replaces a value from the
    // environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override { engine::log().clear(); }

    int warnings() const {
        int count = 0;
        for (const auto& entry : engine::log().entries()) {
            count += entry.level == engine::Log::Level::Warning;
        }
        return count;
    }
};

}  // namespace

TEST_F(Mixer, PlaysAndStopsRealClipsFromTheAssets) {
    SdlMixerBackend mixer("assets");
    auto music = mixer.loadClip("sound\\bgmusic");
    auto click = mixer.loadClip("sound\\click");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(click, nullptr);

    const VoiceId looped = mixer.play(music, true, 0.8f);
    ASSERT_NE(looped, engine::kNoVoice);
    EXPECT_TRUE(mixer.isPlaying(looped));
    // Whether the click is still playing is not asked: time is real here, and a short clip may be
    // over. The music loops, so its checks do not depend on the machine's speed.
    const VoiceId once = mixer.play(click, false, 1.0f);
    EXPECT_NE(once, engine::kNoVoice);
    EXPECT_NE(once, looped);
    mixer.setVolume(looped, 0.2f);

    mixer.stop(looped);
    EXPECT_FALSE(mixer.isPlaying(looped));
    mixer.stop(looped);  // a second stop leaves everything alone
    mixer.stop(engine::kNoVoice);
    EXPECT_EQ(warnings(), 0);
}

TEST_F(Mixer, OggClipsDecodeAndPlay) {
    SdlMixerBackend mixer("tests/audio/data");
    auto kata = mixer.loadClip("kata");
    ASSERT_NE(kata, nullptr);
    EXPECT_EQ(kata->file().extension(), ".ogg");
    const VoiceId voice = mixer.play(kata, true, 1.0f);
    EXPECT_TRUE(mixer.isPlaying(voice));
    mixer.stop(voice);
    EXPECT_EQ(warnings(), 0);
}

TEST_F(Mixer, EveryVoiceHasAChannelOfItsOwn) {
    SdlMixerBackend mixer("assets");
    auto music = mixer.loadClip("sound\\seebad");
    ASSERT_NE(music, nullptr);
    const int firstChannels = mixer.channelCount();
    std::vector<VoiceId> voices;
    // Eight more voices than channels force the mixer to add some: with 8 channels at first, 16
    // voices would start.
    for (int i = 0; i < firstChannels + 8; ++i) {
        voices.push_back(mixer.play(music, true, 0.1f));
    }
    EXPECT_GT(mixer.channelCount(), firstChannels);
    for (VoiceId voice : voices) {
        EXPECT_TRUE(mixer.isPlaying(voice));
    }

    // A stopped voice's channel is used again; stopping the old voice once more must not cut
    // off the new one.
    mixer.stop(voices.front());
    const VoiceId reuse = mixer.play(music, true, 0.1f);
    mixer.stop(voices.front());
    EXPECT_TRUE(mixer.isPlaying(reuse));
    for (std::size_t i = 1; i < voices.size(); ++i) {
        EXPECT_TRUE(mixer.isPlaying(voices[i])) << i;
    }
}

TEST_F(Mixer, FilesThatDoNotDecodeAreReportedOnceAndPlayNothing) {
    SdlMixerBackend mixer("assets");
    auto named = std::make_shared<engine::AudioClip>("ghost", 1.0, "assets/sound/ghost.wav");
    auto inCode = std::make_shared<engine::AudioClip>("code", 1.0);
    EXPECT_EQ(mixer.play(named, false, 1.0f), engine::kNoVoice);
    EXPECT_EQ(mixer.play(named, false, 1.0f), engine::kNoVoice);
    EXPECT_EQ(mixer.play(inCode, false, 1.0f), engine::kNoVoice);
    EXPECT_EQ(mixer.play(nullptr, false, 1.0f), engine::kNoVoice);
    // Four plays failed, but there is a single warning: the repeated play of the same file adds
    // none.
    EXPECT_EQ(warnings(), 1);
}

TEST_F(Mixer, SourcesPlayThroughTheMixerInAWorld) {
    engine::World world;
    // The world takes over the backend, so this reference is good only as long as the world lives.
    auto& mixer = world.provide<AudioBackend>(std::make_unique<SdlMixerBackend>("assets"));
    engine::GameObject& object = world.create("music");
    auto& source = object.addComponent<engine::AudioSource>();
    source.clip = mixer.loadClip("sound\\bgmusic");
    source.loop = true;
    source.play();
    world.step(3);
    EXPECT_TRUE(source.isPlaying());
    object.destroy();
    // Destruction waits for the end of a frame, so without this step the source would still be
    // there when the warnings are counted.
    world.step();
    EXPECT_EQ(warnings(), 0);
}

TEST_F(Mixer, ADeviceThatCannotOpenFallsBackToSilenceWithOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::Time clock;
    std::unique_ptr<AudioBackend> audio = SdlMixerBackend::openOrSilent(clock, "assets");
    // The driver is put back before the first assertion, as a failed ASSERT returns at once and
    // would leave the wrong driver to later tests.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_NE(dynamic_cast<engine::NullAudioBackend*>(audio.get()), nullptr);
    EXPECT_EQ(warnings(), 1);
    EXPECT_TRUE(engine::log().entries().front().text.starts_with("no sound: "));

    // Silent, but clips load and time as usual.
    auto click = audio->loadClip("sound\\click");
    ASSERT_NE(click, nullptr);
    // The clock is not advanced, so the click cannot run out between the two calls.
    EXPECT_TRUE(audio->isPlaying(audio->play(click, false, 1.0f)));
    EXPECT_EQ(warnings(), 1);
}

TEST_F(Mixer, OnlyOneMixerOpensTheDeviceAtATime) {
    SdlMixerBackend first("assets");
    EXPECT_THROW(SdlMixerBackend("assets"), std::logic_error);
    engine::Time clock;
    // openOrSilent turns a device that will not open into silence, but lets this error through.
    EXPECT_THROW(SdlMixerBackend::openOrSilent(clock, "assets"), std::logic_error);
}
