/*
 * Checks how clip files are found, measured and refused. The ClipFolder tests fill a scratch
 * folder with copies of real recordings or with made-up bytes, load from it by game path, and then
 * count log entries to see what was reported. The SoundFile tests go one layer down and measure
 * files without a loader. The last test loads the game's own sounds from the real assets folder
 * and holds their lengths to set limits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/ClipLoader.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;
using engine::ClipLoader;

namespace {

// tests/audio/data/kata.ogg is assets/sound/kata.wav encoded with `oggenc -q 0`: the same
// samples, so both must read as the same length.
const fs::path kOggKata = "tests/audio/data/kata.ogg";
// Both paths are relative, so the tests have to be started in the folder that holds 'tests' and
// 'assets'.
const fs::path kWavKata = "assets/sound/kata.wav";

// The length of a 22050 Hz mono 16-bit WAV as the file's size says, without parsing chunks.
double plainWavSeconds(const fs::path& file) {
    // 44 bytes is the plain header: 12 for RIFF, 24 for the 'fmt ' chunk and 8 before the samples.
    // Each sample takes 2 bytes, so a file of 44144 bytes gives 44100 / 2 / 22050 = 1 s. An extra
    // chunk would make the result too long.
    return static_cast<double>(fs::file_size(file) - 44) / 2 / 22050;
}

// A scratch assets folder for one test, removed afterwards.
class ClipFolder : public testing::Test {
  protected:
    // The folder is cleared first because a run that was cut short leaves its files behind. The
    // log outlives a single test, so it must be emptied for the counts to hold.
    void SetUp() override {
        assets = fs::temp_directory_path() /
                 ("turnabout-clips-" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(assets);
        fs::create_directories(assets / "sound");
        engine::log().clear();
    }
    void TearDown() override { fs::remove_all(assets); }

    void put(const fs::path& source, const std::string& target) {
        fs::copy_file(source, assets / "sound" / target);
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are written
    // out before the loader looks. Binary mode keeps them as given.
    void write(const std::string& target, const std::string& bytes) {
        std::ofstream(assets / "sound" / target, std::ios::binary) << bytes;
    }
    // How many log lines mention `text`.
    static int logged(const std::string& text) {
        int count = 0;
        for (const auto& entry : engine::log().entries()) {
            count += entry.text.find(text) != std::string::npos;
        }
        return count;
    }

    fs::path assets;
};

}  // namespace

TEST_F(ClipFolder, BackslashPathFindsTheOggBeforeTheWav) {
    put(kOggKata, "both.ogg");
    put(kWavKata, "both.wav");
    put(kWavKata, "wavonly.wav");
    ClipLoader loader(assets);

    auto both = loader.load("sound\\both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->name(), "both");
    EXPECT_EQ(both->file(), assets / "sound" / "both.ogg");

    auto wavOnly = loader.load("sound\\wavonly");
    ASSERT_NE(wavOnly, nullptr);
    EXPECT_EQ(wavOnly->name(), "wavonly");
    EXPECT_EQ(wavOnly->file(), assets / "sound" / "wavonly.wav");

    // A slash separates folders too; each load is a clip of its own, read afresh.
    auto again = loader.load("sound/both");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, both);
    EXPECT_EQ(again->file(), both->file());
    // Not even the missing wavonly.ogg is reported, since the WAV made up for it.
    EXPECT_TRUE(engine::log().entries().empty());
}

TEST_F(ClipFolder, MissingClipIsNullAndItsPathIsLoggedOnce) {
    ClipLoader loader(assets);
    EXPECT_EQ(loader.load("sound\\nothing"), nullptr);
    EXPECT_EQ(loader.load("sound\\nothing"), nullptr);
    const std::string looked = (assets / "sound" / "nothing.wav").string();
    EXPECT_EQ(logged(looked), 1);
    EXPECT_EQ(logged((assets / "sound" / "nothing.ogg").string()), 1);

    // The clip appears later: it is found, since nothing was remembered but the report.
    put(kWavKata, "nothing.wav");
    EXPECT_NE(loader.load("sound\\nothing"), nullptr);
}

TEST_F(ClipFolder, PathsThatLeaveTheAssetsFolderAreRefused) {
    put(kWavKata, "kata.wav");
    ClipLoader loader(assets);
    // kata.wav exists, and the first path would lead to it if '..' were followed, so the null
    // there comes from the refusal and not from a missing file.
    for (const char* path :
         {"sound\\..\\sound\\kata", "", "sound\\", "\\sound\\kata", "sound\\.\\kata"}) {
        EXPECT_EQ(loader.load(path), nullptr) << path;
        // The quotes matter for the empty path: a search for an empty text would match every
        // entry.
        EXPECT_EQ(logged("'" + std::string(path) + "'"), 1) << path;
    }
}

TEST_F(ClipFolder, BrokenFilesAreNamedAndTheWavStandsIn) {
    // It begins like an Ogg file but cannot be read as one, so it is reported before the WAV is
    // taken.
    write("broken.ogg", "OggS but nothing more");
    put(kWavKata, "broken.wav");
    write("junk.wav", "plain text, not a sound");
    ClipLoader loader(assets);

    auto fallback = loader.load("sound\\broken");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->file().extension(), ".wav");
    EXPECT_EQ(logged((assets / "sound" / "broken.ogg").string()), 1);

    EXPECT_EQ(loader.load("sound\\junk"), nullptr);
    EXPECT_EQ(loader.load("sound\\junk"), nullptr);
    EXPECT_EQ(logged((assets / "sound" / "junk.wav").string() +
                     " cannot be used: it is neither a RIFF WAVE nor an Ogg file"),
              1);
}

TEST(SoundFile, WavAndOggOfTheSameSamplesReadAsTheSameLength) {
    const double wav = engine::soundFileDuration(kWavKata);
    EXPECT_NEAR(wav, plainWavSeconds(kWavKata), 1e-9);
    // The tolerance is the length of one sample.
    EXPECT_NEAR(engine::soundFileDuration(kOggKata), wav, 1.0 / 22050);
}

TEST(SoundFile, DamagedFilesSayWhatIsWrong) {
    const fs::path folder = fs::temp_directory_path() / "turnabout-soundfile";
    fs::create_directories(folder);
    std::string ogg;
    {
        std::ifstream in(kOggKata, std::ios::binary);
        ogg.assign(std::istreambuf_iterator<char>(in), {});
    }
    using namespace std::string_literals;  // the headers hold zero bytes
    // The s suffix keeps the bytes after the first zero; taken as a plain C string, this would end
    // after five.
    const std::string riff = "RIFF\x24\x00\x00\x00WAVE"s;
    // Format 2 (ADPCM), mono, 22050 Hz, 44100 bytes a second, 2-byte blocks, 16 bits.
    const std::string fmtAdpcm =
        "fmt \x10\x00\x00\x00\x02\x00\x01\x00\x22\x56\x00\x00\x44\xac\x00\x00\x02\x00\x10\x00"s;
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // The last row uses a real recording. An Ogg stream's length is read from the position in its
    // last page, so losing the final 100 bytes makes it unusable although its start is intact.
    const std::vector<Case> cases = {
        {"empty", "", "neither a RIFF WAVE nor an Ogg file"},
        {"nodata", riff, "no 'data' chunk"},
        {"adpcm", riff + fmtAdpcm, "WAVE encoding 2"},
        {"dataFirst", riff + "data\x02\x00\x00\x00\x00\x00"s, "before a usable 'fmt '"},
        {"opus",
         "OggS" + std::string(22, '\0') + '\x01' + '\x13' + "OpusHead" + std::string(11, '\0'),
         "not Vorbis"},
        {"cutOgg", ogg.substr(0, ogg.size() - 100), "last Ogg page is missing or damaged"},
    };
    for (const Case& c : cases) {
        // The names have no extension, so the kind of file must be told from its bytes.
        const fs::path file = folder / c.name;
        std::ofstream(file, std::ios::binary) << c.bytes;
        try {
            engine::soundFileDuration(file);
            ADD_FAILURE() << c.name << " was read as a sound";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
    EXPECT_THROW(engine::soundFileDuration(folder / "absent.wav"), std::runtime_error);
    fs::remove_all(folder);
}

TEST(GameSounds, EveryNameTheGameAsksForIsAClipOfTheRightLength) {
    engine::log().clear();
    ClipLoader loader("assets");
    const std::vector<std::string> effects = {"click",    "push",  "digitaldie", "getKey",  "open",
                                              "doorshut", "kata",  "gameover",   "applaud", "star0",
                                              "star1",    "star2", "walk"};
    for (const std::string& name : effects) {
        auto clip = loader.load("sound\\" + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        // This holds while the clips are WAV files: an Ogg file beside one would be taken first,
        // and its size says nothing exact about its length.
        EXPECT_NEAR(clip->duration(), plainWavSeconds(clip->file()), 1e-9) << name;
        const bool longEffect = name == "applaud" || name == "gameover";
        EXPECT_GT(clip->duration(), 0.03) << name;
        EXPECT_LT(clip->duration(), longEffect ? 3.0 : 1.5) << name;
    }
    for (const std::string name : {"bgmusic", "seebad"}) {
        auto clip = loader.load("sound\\" + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GE(clip->duration(), 15.0) << name;
        EXPECT_LE(clip->duration(), 30.0) << name;
    }
    // A clip that loaded only after a broken Ogg was passed over would leave an entry here.
    EXPECT_TRUE(engine::log().entries().empty());
}
