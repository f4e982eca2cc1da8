/*
 * Drives the sound manager through its public calls and checks both its own records and what the
 * audio system really plays. Requests go from the manager to the pool on the "music" object, so
 * the fixture starts that pool before it fetches the manager. The records and the actual sound can
 * differ: an effect may be marked as playing after its clip has ended, and stopped music may still
 * count as current. Several tests pin down exactly those differences.
 */
#include "audio/GameManager.h"

#include <gtest/gtest.h>

#include "audio/musicScript.h"
#include "engine/audio/AudioSource.h"
#include "state/GameData.h"
#include "support/GameWorld.h"

using engine::AudioSource;

namespace {

// A game world with the "music" pool started and the sound manager made.
class SoundManager : public testing::Test {
  protected:
    void SetUp() override {
        g.enter("level2");
        g.world.create("music").addComponent<musicScript>();
        g.world.step();  // the pool starts (and asks for the main menu)
        g.world.step();
        manager = &GameManager::getInstance();
    }

    // Counts how many sources are playing the clip at this moment, by adding 1 for each matching
    // name. The played list, by contrast, also keeps sounds that have since stopped.
    std::size_t sounding(const std::string& clip) const {
        std::size_t n = 0;
        for (const std::string& name : g.audio.playing()) {
            n += name == clip;
        }
        return n;
    }

    test::GameWorld g;
    GameManager* manager = nullptr;
};

}  // namespace

TEST_F(SoundManager, MutedEffectsPlayAndRecordNothing) {
    // The setting works in reverse of its name: 1 mutes and 0 lets sound through. isSoundOn does
    // the same for music.
    GameData::getInstance().isSfxOn = 1;
    EXPECT_EQ(manager->playSfx("click"), nullptr);
    EXPECT_TRUE(manager->currentSFX.empty());
    EXPECT_TRUE(manager->sfxdic.empty());
    EXPECT_TRUE(g.played().empty());
}

TEST_F(SoundManager, OnlyTheFirstSourceOfAnEffectIsRecorded) {
    AudioSource* first = manager->playSfx("click");
    AudioSource* second = manager->playSfx("click");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(sounding("click"), 2u);
    ASSERT_EQ(manager->currentSFX.size(), 1u);
    // Two sources are sounding but the list holds just the first, so a later stop can reach only
    // that one.
    EXPECT_EQ(manager->currentSFX[0].get(), first);

    manager->stopAllSFX();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());  // never recorded, so not stopped
    EXPECT_TRUE(manager->sfxdic.empty());
    // Stopping everything also emptied sfxdic, so the next click counts as a first one again and
    // is recorded.
    AudioSource* third = manager->playSfx("click");
    ASSERT_EQ(manager->currentSFX.size(), 1u);
    EXPECT_EQ(manager->currentSFX[0].get(), third);
}

TEST_F(SoundManager, AnEffectStaysMarkedPlayingUntilStopped) {
    manager->playSfx("open");
    // At 60 steps to the second this is 2 s. The mark is not tied to the clip's length, so code
    // that asks isPlayingSfx must stop the effect itself.
    g.world.step(120);  // long after the clip has ended
    EXPECT_TRUE(manager->isPlayingSfx("open"));
    manager->stopMusic("open");
    EXPECT_FALSE(manager->isPlayingSfx("open"));
    // The entry is kept with the value 0 and not erased, which is why at() does not throw here.
    EXPECT_EQ(manager->sfxdic.at("open"), 0);
}

TEST_F(SoundManager, BackgroundMusicIsNotRestartedUnlessForced) {
    manager->playMusic("bgmusic", false);
    AudioSource* source = manager->bgMusic.get();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(manager->musicName, "bgmusic");
    // The same name without force is ignored, so the played list still has one entry.
    manager->playMusic("bgmusic", false);
    EXPECT_EQ(g.played(), std::vector<std::string>{"bgmusic"});

    manager->playMusic("bgmusic", true);  // the pool reuses the source holding "bgmusic"
    EXPECT_EQ(g.played(), (std::vector<std::string>{"bgmusic", "bgmusic"}));
    EXPECT_EQ(manager->bgMusic.get(), source);
    // A forced restart must not grow the pool: one source serves both plays.
    EXPECT_EQ(g.world.find("music")->getComponentsInChildren<AudioSource>(true).size(), 1u);
}

TEST_F(SoundManager, MutedMusicStartsWhenUnmuted) {
    GameData::getInstance().isSoundOn = 1;
    manager->playMusic("bgmusic", false);
    EXPECT_TRUE(g.played().empty());
    // A muted request leaves no current source behind. If it did, the same call after unmuting
    // could be taken for a repeat and stay silent.
    EXPECT_FALSE(manager->bgMusic);
    GameData::getInstance().isSoundOn = 0;
    manager->playMusic("bgmusic", false);
    EXPECT_EQ(sounding("bgmusic"), 1u);
}

TEST_F(SoundManager, StoppingThePoolsFirstSourceLeavesTheMusicCurrent) {
    manager->playMusic("bgmusic", false);
    manager->playSfx("click");
    // An empty name selects the pool's first source, which here is the music because it was
    // started before the click.
    manager->stopMusic("");
    EXPECT_EQ(sounding("bgmusic"), 0u);
    EXPECT_EQ(sounding("click"), 1u);  // only the first source stops
    manager->playMusic("bgmusic", false);
    EXPECT_EQ(sounding("bgmusic"), 0u);  // still the current music, so not restarted
}

TEST_F(SoundManager, OtherLoopingMusicReplacesButDoesNotBecomeTheBackground) {
    manager->playMusic("bgmusic", false);
    // The new loop silences the old one, yet musicName keeps its value. Whoever reads that name
    // does not learn what is sounding.
    manager->playMusic("seebad", false);
    EXPECT_EQ(sounding("bgmusic"), 0u);
    EXPECT_EQ(sounding("seebad"), 1u);
    EXPECT_EQ(manager->musicName, "bgmusic");
}

TEST_F(SoundManager, MusicWithoutAClipStillStopsTheBackground) {
    manager->playMusic("bgmusic", false);
    // No clip is found for this name, but the switch still goes through: the old music stops, the
    // name is taken over and bgMusic is left empty.
    manager->playMusic("bgnothing", false);
    EXPECT_EQ(sounding("bgmusic"), 0u);
    EXPECT_FALSE(manager->bgMusic);
    EXPECT_EQ(manager->musicName, "bgnothing");
}

TEST_F(SoundManager, StoppingAnEffectNobodyPlaysChangesNothing) {
    manager->playSfx("click");
    manager->stopMusic("walk");
    EXPECT_EQ(sounding("click"), 1u);
    // The click's mark stays at 1, so stopping one effect leaves the records of others alone.
    EXPECT_EQ(manager->sfxdic.at("click"), 1);
}

TEST_F(SoundManager, WithoutTheMusicObjectNothingSounds) {
    g.world.find("music")->destroy();
    g.world.step();
    // Without a pool an effect request gives null, and the two calls after it must return without
    // sounding or failing.
    EXPECT_EQ(manager->playSfx("click"), nullptr);
    manager->playMusic("bgmusic", false);
    manager->stopMusic("");
    EXPECT_TRUE(g.played().empty());
}

TEST_F(SoundManager, TheToggleStateFollowsTheScene) {
    manager->setToggleState();
    EXPECT_TRUE(manager->noToggleSound);
    // The flag is worked out on each call from whether an object of this name exists, so it has to
    // be refreshed after the scene changes.
    g.world.create("toggleMusic");
    manager->setToggleState();
    EXPECT_FALSE(manager->noToggleSound);
}
