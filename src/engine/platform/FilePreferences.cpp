/*
 * Loads the preferences from JSON at construction and saves the whole set again whenever the base
 * class reports a change. Reading goes through parse, which accepts a file completely or throws,
 * so the values in memory are replaced only by a full set. Saving goes through write, whose order
 * of flush, backup and rename keeps a complete file under the final name. Both sides share the
 * backup: load falls back on it, and write refreshes it from the current file.
 */
#include "engine/platform/FilePreferences.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Values = std::map<std::string, Preferences::Stored, std::less<>>;

// Parses a preferences file; throws std::runtime_error naming what is wrong.
Values parse(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("it cannot be opened");
    }
    // Bad syntax throws the JSON library's own exception, which load catches as std::exception.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, true);
    if (!doc.is_object() || doc.value("version", 0) != 1) {
        throw std::runtime_error("it is not a version 1 preferences file");
    }
    Values values;
    const nlohmann::json empty = nlohmann::json::object();
    // Either section may be absent. The test is needed because operator[] on a const document must
    // not be given a missing key.
    const nlohmann::json& ints = doc.contains("ints") ? doc["ints"] : empty;
    const nlohmann::json& floats = doc.contains("floats") ? doc["floats"] : empty;
    for (auto entry = ints.begin(); entry != ints.end(); ++entry) {
        if (!entry->is_number_integer()) {
            throw std::runtime_error("the int '" + entry.key() + "' holds " + entry->dump());
        }
        values[entry.key()] = entry->get<int>();
    }
    for (auto entry = floats.begin(); entry != floats.end(); ++entry) {
        // A whole number such as 1 is accepted as a float. A key found in both sections ends up as
        // the float, since this loop runs last.
        if (!entry->is_number() || !std::isfinite(entry->get<double>())) {
            throw std::runtime_error("the float '" + entry.key() + "' holds " + entry->dump());
        }
        values[entry.key()] = entry->get<float>();
    }
    return values;
}

std::string serialize(const Values& values) {
    nlohmann::json ints = nlohmann::json::object();
    nlohmann::json floats = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            ints[key] = *i;
        } else {
            floats[key] = std::get<float>(value);
        }
    }
    nlohmann::json doc = {{"version", 1}, {"ints", ints}, {"floats", floats}};
    return doc.dump(2) + "\n";
}

// Writes and flushes a whole file; false when any step fails.
bool writeDurably(const std::filesystem::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    bool ok = true;
    while (left > 0 && ok) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; 0 or
        // -1 counts as failure.
        const ssize_t written = ::write(fd, data, left);
        ok = written > 0;
        if (ok) {
            data += written;
            left -= static_cast<std::size_t>(written);
        }
    }
    // Without this flush, the later rename could reach the disk before the data does.
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failed write.
    return ::close(fd) == 0 && ok;
}

// Flushes the folder's entries so that the rename itself survives a power cut. A bare file name
// has an empty parent path, which stands for the working directory. Errors are ignored here.
void flushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::filesystem::path asideName(const std::filesystem::path& file) {
    // Takes the first free number, so files kept aside earlier are not overwritten.
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = file;
        candidate += ".unreadable-" + std::to_string(n);
        if (!std::filesystem::exists(candidate)) {
            return candidate;
        }
    }
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

std::filesystem::path FilePreferences::backupFile() const {
    std::filesystem::path backup = file_;
    backup += ".bak";
    return backup;
}

std::filesystem::path FilePreferences::defaultFile() {
    // SDL creates the folder if needed and returns an allocated string; on null the file goes to
    // the working directory.
    char* folder = SDL_GetPrefPath("Turnabout", "Turnabout");
    if (!folder) {
        return "turnabout-preferences.json";
    }
    std::filesystem::path path = std::filesystem::path(folder) / "preferences.json";
    SDL_free(folder);
    return path;
}

void FilePreferences::load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        return;  // a first run: every key reads 0
    }
    std::string problem;
    try {
        replaceAll(parse(file_));
        return;
    } catch (const std::exception& e) {
        problem = e.what();
    }
    const std::filesystem::path aside = asideName(file_);
    // Moving the bad file away also protects the backup: write copies whatever stands at file_
    // over it, and would otherwise replace the older copy with the unreadable one.
    std::filesystem::rename(file_, aside, ec);
    std::string message = "the preferences file " + file_.string() + " cannot be read (" + problem +
                          "); it was kept as " + aside.string();
    try {
        // replaceAll does not call changed, so restored values reach the main file only with the
        // next change.
        replaceAll(parse(backupFile()));
        log().warning(message + "; the backup " + backupFile().string() + " was used instead");
    } catch (const std::exception& e) {
        log().warning(message + "; the backup " + backupFile().string() + " could not be used (" +
                      e.what() + "), so the game starts from the defaults");
    }
}

bool FilePreferences::write() {
    std::error_code ec;
    const std::filesystem::path folder = file_.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
    }
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    if (!writeDurably(temporary, serialize(values()))) {
        return false;
    }
    if (std::filesystem::exists(file_, ec)) {
        std::filesystem::copy_file(file_, backupFile(),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    // This call sets ec anew, so a failed backup copy does not stop the save; only the rename's
    // own result counts below.
    std::filesystem::rename(temporary, file_, ec);
    if (ec) {
        return false;
    }
    flushFolder(folder);
    return true;
}

void FilePreferences::changed() {
    if (write()) {
        // Re-arms the warning: a run of failed saves logs once, and a failure after a later
        // success logs again.
        writeFailureReported_ = false;
    } else if (!writeFailureReported_) {
        writeFailureReported_ = true;
        log().warning("the preferences could not be saved to " + file_.string() +
                      "; changes are kept only until the game ends");
    }
}

}  // namespace engine
