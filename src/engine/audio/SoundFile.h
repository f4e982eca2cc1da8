#pragma once
// Reads how long a sound file plays from its headers, without decoding it: RIFF WAVE files
// (PCM or float samples) and Ogg Vorbis files.

#include <filesystem>

namespace engine {

// The length of the sound in `file`, in seconds. Throws std::runtime_error saying what is wrong
// (the caller names the file) when the file cannot be read or is not a sound this reads.
double soundFileDuration(const std::filesystem::path& file);

}  // namespace engine
