/*
 * Checks the preference store in memory and then its file-backed form, including what happens when
 * the file on disk is damaged. The file tests share a fixture that gives each one an empty folder
 * and an empty log. They write through one FilePreferences, or put raw text in place, and then
 * open another on the same path to see what it loads. Recovery is judged by the values read, the
 * files left in the folder and the warnings logged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/FilePreferences.h"

namespace fs = std::filesystem;
using engine::FilePreferences;
using engine::Preferences;

namespace {

class PreferencesFile : public testing::Test {
  protected:
    void SetUp() override {
        // Named after the running test, so tests running side by side don't touch each other's
        // files.
        folder = fs::temp_directory_path() /
                 ("turnabout-prefs-" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left; an old backup or kept-aside file would
        // change the results.
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "preferences.json";
        // The log is shared by the whole process, and the tests count its entries or read the
        // first one.
        engine::log().clear();
    }
    void TearDown() override { fs::remove_all(folder); }
    // The temporary stream closes at the end of the statement, so the text is on file before a
    // FilePreferences opens it.
    void writeRaw(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    fs::path folder;
    fs::path file;
};

}  // namespace

TEST(Preferences, MissingKeysReadZeroAndTypesStayApart) {
    Preferences prefs;
    EXPECT_EQ(prefs.getInt("levelPassed"), 0);
    EXPECT_EQ(prefs.getFloat("buttonTran"), 0.0f);
    prefs.setInt("sound", 1);
    prefs.setFloat("buttonTran", 0.2f);
    EXPECT_EQ(prefs.getInt("sound"), 1);
    // The same key read as the other type counts as missing, so the 1 is not converted.
    EXPECT_EQ(prefs.getFloat("sound"), 0.0f);
    EXPECT_EQ(prefs.getFloat("buttonTran"), 0.2f);
}

TEST(Preferences, NonFiniteFloatsAreRefused) {
    Preferences prefs;
    prefs.setFloat("buttonTran", 0.5f);
    EXPECT_FALSE(prefs.setFloat("buttonTran", std::nanf("")));
    EXPECT_FALSE(prefs.setFloat("buttonTran", INFINITY));
    // A refused value leaves the earlier one in place.
    EXPECT_EQ(prefs.getFloat("buttonTran"), 0.5f);
}

TEST_F(PreferencesFile, EveryChangeIsWrittenAndReadBackExactly) {
    {
        FilePreferences prefs(file);
        prefs.setInt("levelScore_0", 290);
        prefs.setInt("levelPassed", 1);
        prefs.setFloat("buttonTran", 0.2f);
    }
    // The first object is gone by now, so these values can come from the file alone. The float is
    // compared exactly, so its written form must keep every bit of 0.2f.
    FilePreferences again(file);
    EXPECT_EQ(again.getInt("levelScore_0"), 290);
    EXPECT_EQ(again.getInt("levelPassed"), 1);
    EXPECT_EQ(again.getFloat("buttonTran"), 0.2f);
    EXPECT_FALSE(fs::exists(folder / "preferences.json.tmp"));
    EXPECT_TRUE(fs::exists(again.backupFile()));  // the file before the last change
    EXPECT_TRUE(engine::log().entries().empty());
}

TEST_F(PreferencesFile, ACorruptFileIsKeptAsideAndTheBackupUsed) {
    {
        FilePreferences prefs(file);
        prefs.setInt("levelPassed", 5);
        prefs.setInt("sound", 1);  // the backup now holds levelPassed 5
    }
    writeRaw(file, "{\"version\": 1, \"ints\": {\"levelPassed\": 6,");  // torn write

    FilePreferences recovered(file);
    // The torn text says 6 and the backup 5, so a 5 shows that nothing was salvaged from the
    // damaged file.
    EXPECT_EQ(recovered.getInt("levelPassed"), 5);
    EXPECT_TRUE(fs::exists(folder / "preferences.json.unreadable-1"));
    // One warning must tell the whole story: which file, where it was put and what was used
    // instead.
    ASSERT_EQ(engine::log().entries().size(), 1u);
    const std::string& warning = engine::log().entries()[0].text;
    EXPECT_NE(warning.find(file.string()), std::string::npos);
    EXPECT_NE(warning.find("unreadable-1"), std::string::npos);
    EXPECT_NE(warning.find("backup"), std::string::npos);
}

TEST_F(PreferencesFile, WithNoSoundBackupTheDefaultsAreUsedAndNothingIsDeleted) {
    writeRaw(file, "not json at all");
    // Takes the first number, so the newly damaged file has to move on to 2 instead of overwriting
    // this one.
    writeRaw(folder / "preferences.json.unreadable-1", "an older casualty");
    FilePreferences prefs(file);
    EXPECT_EQ(prefs.getInt("levelPassed"), 0);
    EXPECT_TRUE(fs::exists(folder / "preferences.json.unreadable-1"));
    EXPECT_TRUE(fs::exists(folder / "preferences.json.unreadable-2"));
    EXPECT_NE(engine::log().entries().at(0).text.find("defaults"), std::string::npos);
}

TEST_F(PreferencesFile, WrongValueTypesMakeAFileUnreadable) {
    // Well-formed JSON, but with text where a whole number belongs. The file is turned down for
    // it, and the warning names the key at fault.
    writeRaw(file, R"({"version": 1, "ints": {"levelPassed": "three"}})");
    FilePreferences prefs(file);
    EXPECT_EQ(prefs.getInt("levelPassed"), 0);
    EXPECT_NE(engine::log().entries().at(0).text.find("levelPassed"), std::string::npos);
}
