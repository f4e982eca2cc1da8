#pragma once
// Preferences kept in one JSON file, written through on every change:
//   1. the new content goes to "<file>.tmp" in the same folder and is flushed to disk;
//   2. the current file, which was good when it was written, is copied to "<file>.bak";
//   3. the temporary file is renamed over the file, and the folder is flushed.
// A crash at any point leaves either the old or the new file in place. When the file cannot be
// read at start, it is kept aside as "<file>.unreadable-N", the backup is used if it is sound,
// else the defaults, and a warning names the files.
//
// File format: {"version": 1, "ints": {"key": 1, ...}, "floats": {"key": 0.5, ...}}

#include <filesystem>

#include "engine/platform/Preferences.h"

namespace engine {

class FilePreferences : public Preferences {
  public:
    explicit FilePreferences(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path backupFile() const;

    // The usual place: the per-user data folder SDL gives for the game.
    static std::filesystem::path defaultFile();

  protected:
    void changed() override;

  private:
    void load();
    bool write();

    std::filesystem::path file_;
    bool writeFailureReported_ = false;
};

}  // namespace engine
