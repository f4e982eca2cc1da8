/*
 * Checks how sources start, stop, restart and end, using a backend that makes no sound but records
 * each play and stop. Voices run in game time, so a test moves them on by stepping the world: a
 * clip of 0.5 s is over after 30 frames, however fast the test runs. The Sound fixture owns the
 * world and keeps a reference to the backend installed in it. Tests act on a source or on the
 * backend itself, then compare the journal of events, the voices still playing and their volumes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"

using engine::AudioClip;
using engine::AudioEvent;
using engine::AudioSource;
using engine::GameObject;
using engine::NullAudioBackend;
using engine::World;

namespace {

using Kind = AudioEvent::Kind;

// A world with the null backend installed as its Audio service, and clips of known lengths.
class Sound : public testing::Test {
  protected:
    // provide returns the service as its base type. The cast back is valid because the object made
    // here is a NullAudioBackend, and the tests need it to read events, volumes and the names
    // playing.
    Sound()
        : audio(static_cast<NullAudioBackend&>(world.provide<engine::AudioBackend>(
              std::make_unique<NullAudioBackend>(world.time(), "assets")))) {}

    // Steps whole frames of 1/60 s.
    void frames(int count) { world.step(count); }

    AudioSource& sourceOn(GameObject& object, std::shared_ptr<const AudioClip> clip,
                          bool loop = false) {
        AudioSource& source = object.addComponent<AudioSource>();
        source.clip = std::move(clip);
        source.loop = loop;
        return source;
    }

    // The kinds and clip names of the events recorded so far, as "play beep".
    std::vector<std::string> journal() const {
        std::vector<std::string> out;
        for (const AudioEvent& e : audio.events()) {
            // Stop events carry the loop mark as well, so stopping a looped tune reads 'stop tune
            // (loop)'.
            out.push_back(std::string(e.kind == Kind::Play ? "play " : "stop ") + e.clip +
                          (e.loop ? " (loop)" : ""));
        }
        return out;
    }

    // world must stay above audio: members are set up in the order declared, and audio refers to
    // an object the world owns.
    World world;
    NullAudioBackend& audio;
    // Half a second: 30 frames of 1/60 s.
    std::shared_ptr<const AudioClip> beep = std::make_shared<AudioClip>("beep", 0.5);
    std::shared_ptr<const AudioClip> tune = std::make_shared<AudioClip>("tune", 0.25);
};

}  // namespace

TEST_F(Sound, NullBackendTimesVoicesInGameTime) {
    const engine::VoiceId once = audio.play(beep, false, 1.0f);
    const engine::VoiceId looped = audio.play(tune, true, 0.5f);
    EXPECT_NE(once, looped);
    EXPECT_EQ(audio.playing(), (std::vector<std::string>{"beep", "tune"}));
    EXPECT_EQ(audio.volume(looped), 0.5f);

    frames(29);  // 0.483 s
    EXPECT_TRUE(audio.isPlaying(once));
    frames(1);  // 0.5 s: the clip has played through
    EXPECT_FALSE(audio.isPlaying(once));
    EXPECT_TRUE(audio.isPlaying(looped));

    frames(600);  // ten seconds: a loop goes on
    EXPECT_TRUE(audio.isPlaying(looped));
    EXPECT_EQ(audio.playing(), (std::vector<std::string>{"tune"}));

    audio.stop(once);  // already over: nothing to record
    audio.stop(looped);
    audio.stop(looped);
    EXPECT_FALSE(audio.isPlaying(looped));
    // Two plays and one stop. The beep's natural end is not recorded, and stopping a voice that is
    // already over adds nothing.
    ASSERT_EQ(audio.events().size(), 3u);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"play beep", "play tune (loop)", "stop tune (loop)"}));
    // 29 + 1 + 600 frames have passed by the stop, which is 10.5 s.
    EXPECT_NEAR(audio.events()[2].time, 630.0 / 60.0, 1e-9);
    EXPECT_EQ(audio.events()[2].voice, looped);
}

TEST_F(Sound, PausedGameTimeHoldsAVoice) {
    const engine::VoiceId voice = audio.play(beep, false, 1.0f);
    frames(15);
    world.time().setTimeScale(0);
    // These 120 frames add no game time, so the voice has used only 15 of its 30 frames, and the
    // 15 after the pause finish it.
    frames(120);
    EXPECT_TRUE(audio.isPlaying(voice));
    world.time().setTimeScale(1);
    frames(15);
    EXPECT_FALSE(audio.isPlaying(voice));
}

TEST_F(Sound, NothingPlaysWithoutAClip) {
    EXPECT_EQ(audio.play(nullptr, false, 1.0f), engine::kNoVoice);
    GameObject& object = world.create("music");
    AudioSource& source = sourceOn(object, nullptr);
    source.play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(audio.events().empty());
}

TEST_F(Sound, SourcePlaysStopsAndRestartsFromTheBeginning) {
    GameObject& object = world.create("music");
    AudioSource& source = sourceOn(object, beep);
    EXPECT_FALSE(source.isPlaying());

    source.play();
    EXPECT_TRUE(source.isPlaying());
    frames(20);
    source.play();  // restarts: a full half second from now
    // Without the restart only 10 frames would have been left, so sounding after 29 shows the new
    // start.
    frames(29);
    EXPECT_TRUE(source.isPlaying());
    frames(1);
    EXPECT_FALSE(source.isPlaying());
    // A restart stops the old voice before the new one begins, while a clip that plays through
    // adds no stop.
    EXPECT_EQ(journal(), (std::vector<std::string>{"play beep", "stop beep", "play beep"}));

    source.play();
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    source.stop();
    // The three events from before plus one play and one stop; the second stop finds nothing to
    // end.
    EXPECT_EQ(journal().size(), 5u);
    EXPECT_EQ(journal().back(), "stop beep");
}

TEST_F(Sound, LoopingSourceSoundsUntilStopped) {
    GameObject& object = world.create("music");
    AudioSource& source = sourceOn(object, tune, true);
    source.play();
    frames(300);
    EXPECT_TRUE(source.isPlaying());
    source.loop = false;  // takes effect at the next play
    EXPECT_TRUE(source.isPlaying());
    // Playing again ends the looped voice and starts one with loop off, which is over after the
    // tune's 15 frames.
    source.play();
    frames(15);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"play tune (loop)", "stop tune (loop)", "play tune"}));
}

TEST_F(Sound, DestroyingDisablingOrDeactivatingStopsTheSound) {
    struct Case {
        const char* how;
        void (*end)(AudioSource&);
    };
    const Case cases[] = {
        {"destroy the source", [](AudioSource& s) { s.destroy(); }},
        {"destroy its object", [](AudioSource& s) { s.gameObject().destroy(); }},
        {"destroy its parent", [](AudioSource& s) { s.gameObject().parent()->destroy(); }},
        {"disable it", [](AudioSource& s) { s.setEnabled(false); }},
        {"deactivate its parent",
         [](AudioSource& s) { s.gameObject().parent()->setActive(false); }},
    };
    for (const Case& c : cases) {
        GameObject& parent = world.create("parent");
        // The source sits on a child so that the cases can also act on its parent.
        GameObject& child = world.create("child", &parent);
        AudioSource& source = sourceOn(child, tune, true);
        source.play();
        // The voice is noted before the end, as some cases destroy the source. From then on only
        // the backend is asked.
        const engine::VoiceId voice = audio.events().back().voice;
        c.end(source);
        frames(1);  // destruction happens at the end of the frame
        EXPECT_FALSE(audio.isPlaying(voice)) << c.how;
        EXPECT_EQ(audio.events().back().kind, Kind::Stop) << c.how;
        EXPECT_EQ(audio.events().back().voice, voice) << c.how;
        parent.destroy();
        frames(1);
    }
    EXPECT_TRUE(audio.playing().empty());
}

TEST_F(Sound, DisabledOrInactiveSourceDoesNotStart) {
    GameObject& object = world.create("music");
    AudioSource& source = sourceOn(object, beep);
    source.setEnabled(false);
    source.play();
    EXPECT_FALSE(source.isPlaying());
    source.setEnabled(true);
    object.setActive(false);
    source.play();
    EXPECT_FALSE(source.isPlaying());
    // Enabling the source again does not make up for the play it refused: a new play() is needed.
    EXPECT_TRUE(audio.events().empty());
}

TEST_F(Sound, WithoutAnAudioServiceNothingSounds) {
    // The fixture's world has a backend, so this test needs a second world without one. There
    // play() and stop() must do nothing, not fail.
    World silent;
    GameObject& object = silent.create("music");
    AudioSource& source = object.addComponent<AudioSource>();
    source.clip = beep;
    source.play();
    EXPECT_FALSE(source.isPlaying());
    source.stop();
    silent.step();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sound, VolumeIsClampedAndFollowedLive) {
    GameObject& object = world.create("music");
    AudioSource& source = sourceOn(object, tune, true);
    source.setVolume(0.25f);
    source.play();
    const engine::VoiceId voice = audio.events().back().voice;
    // A volume set before play() is handed to the voice as it starts; the later changes reach the
    // running voice at once.
    EXPECT_EQ(audio.volume(voice), 0.25f);
    source.setVolume(3.0f);
    EXPECT_EQ(source.volume(), 1.0f);
    EXPECT_EQ(audio.volume(voice), 1.0f);
    source.setVolume(-1.0f);
    EXPECT_EQ(audio.volume(voice), 0.0f);
    // NaN is neither above nor below the range from 0 to 1, so it cannot be clamped. It is refused
    // with an exception, and the last volume, 0, stays.
    EXPECT_THROW(source.setVolume(std::nanf("")), std::invalid_argument);
    EXPECT_EQ(source.volume(), 0.0f);
}

TEST_F(Sound, SettingsAreReadAndWrittenByName) {
    GameObject& object = world.create("music");
    AudioSource& source = object.addComponent<AudioSource>();
    const engine::ClassInfo& info = source.classInfo();
    EXPECT_EQ(info.name(), "AudioSource");
    EXPECT_EQ(info.setting("rolloff")->get(source).asString(), "logarithmic");
    EXPECT_EQ(info.setting("minDistance")->get(source).asFloat(), 1.0f);
    EXPECT_EQ(info.setting("maxDistance")->get(source).asFloat(), 500.0f);
    EXPECT_EQ(info.setting("volume")->get(source).asFloat(), 1.0f);

    info.setting("loop")->set(source, engine::Value(true));
    info.setting("minDistance")->set(source, engine::Value(1.0f));
    info.setting("maxDistance")->set(source, engine::Value(50.0f));
    info.setting("rolloff")->set(source, engine::Value("linear"));
    info.setting("volume")->set(source, engine::Value(0.5f));
    // The values went in by name and are read from the source itself here, so both ways must reach
    // the same data.
    EXPECT_TRUE(source.loop);
    EXPECT_EQ(source.maxDistance, 50.0f);
    EXPECT_EQ(source.rolloff, AudioSource::Rolloff::Linear);
    EXPECT_EQ(source.volume(), 0.5f);

    try {
        // Names are matched with their case: 'linear' is known, 'Linear' is not.
        info.setting("rolloff")->set(source, engine::Value("Linear"));
        ADD_FAILURE() << "a wrong rolloff was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"linear\" or \"logarithmic\", not \"Linear\""),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(source.rolloff, AudioSource::Rolloff::Linear);
}

TEST_F(Sound, ACloneHasTheSameClipAndSettingsAndStartsSilent) {
    GameObject& object = world.create("music");
    AudioSource& source = sourceOn(object, tune, true);
    source.rolloff = AudioSource::Rolloff::Linear;
    source.setVolume(0.75f);
    // The original plays while it is copied, so the test can show that the voice stays with it and
    // is not copied along.
    source.play();
    GameObject& copy = world.instantiate(object, {0, 0, 0}, engine::Quat(1, 0, 0, 0));
    AudioSource* cloned = copy.getComponent<AudioSource>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->clip, tune);
    EXPECT_TRUE(cloned->loop);
    EXPECT_EQ(cloned->rolloff, AudioSource::Rolloff::Linear);
    EXPECT_EQ(cloned->volume(), 0.75f);
    EXPECT_FALSE(cloned->isPlaying());
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(Sound, SourcesAreListedOwnFirstInTheOrderAddedThenChildren) {
    GameObject& music = world.create("music");
    GameObject& first = world.create("first", &music);
    GameObject& grandchild = world.create("grandchild", &first);
    GameObject& second = world.create("second", &music);
    second.setActive(false);  // listed all the same

    // The letters give the expected order, not the order added: c is added before b, and e before
    // d, so a list in order of creation would fail.
    AudioSource& a = sourceOn(music, beep);
    AudioSource& c = sourceOn(first, beep);
    AudioSource& b = sourceOn(music, tune);
    AudioSource& e = sourceOn(second, beep);
    AudioSource& d = sourceOn(grandchild, tune);
    AudioSource& doomed = sourceOn(music, beep);
    AudioSource& f = sourceOn(music, beep);
    doomed.destroy();  // pending destruction: no longer listed

    // music's own sources come first, then each child's followed by its descendants', so
    // grandchild's d is ahead of second's e.
    EXPECT_EQ(music.getComponentsInChildren<AudioSource>(true),
              (std::vector<AudioSource*>{&a, &b, &f, &c, &d, &e}));
    frames(1);
    EXPECT_EQ(music.getComponentsInChildren<AudioSource>(true),
              (std::vector<AudioSource*>{&a, &b, &f, &c, &d, &e}));
}
