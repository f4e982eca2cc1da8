#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

// The longest an Ogg page can be: a 27-byte header, 255 lacing values, 255 segments of 255.
constexpr std::size_t kMaxOggPage = 27 + 255 + 255 * 255;

std::uint64_t littleEndian(const Bytes& bytes, std::size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

bool startsWith(const Bytes& bytes, std::size_t at, std::string_view text) {
    return bytes.size() >= at + text.size() &&
           std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char c, unsigned char b) { return static_cast<unsigned char>(c) == b; });
}

Bytes readAt(std::ifstream& in, std::uint64_t offset, std::size_t count) {
    Bytes bytes(count);
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// Walks the chunks of a RIFF WAVE file for its format and the size of its sample data.
double wavDuration(std::ifstream& in, std::uint64_t fileSize) {
    std::uint64_t offset = 12;
    std::uint64_t bytesPerSecond = 0;
    while (offset + 8 <= fileSize) {
        const Bytes header = readAt(in, offset, 8);
        const std::uint64_t size = littleEndian(header, 4, 4);
        const std::uint64_t body = offset + 8;
        if (startsWith(header, 0, "fmt ")) {
            const Bytes format = readAt(in, body, 16);
            if (size < 16 || format.size() < 16) {
                throw std::runtime_error("its 'fmt ' chunk is cut short");
            }
            const std::uint64_t encoding = littleEndian(format, 0, 2);
            if (encoding != 1 && encoding != 3 && encoding != 0xFFFE) {
                throw std::runtime_error("its samples use WAVE encoding " +
                                         std::to_string(encoding) +
                                         "; only PCM and float samples are read");
            }
            bytesPerSecond = littleEndian(format, 4, 4) * littleEndian(format, 12, 2);
        } else if (startsWith(header, 0, "data")) {
            if (bytesPerSecond == 0) {
                throw std::runtime_error("its sample data comes before a usable 'fmt ' chunk");
            }
            // Files written by streaming tools may leave the size unset (all ones).
            const std::uint64_t stored = std::min(size, fileSize - body);
            return static_cast<double>(stored) / static_cast<double>(bytesPerSecond);
        }
        offset = body + size + (size & 1);
    }
    throw std::runtime_error("it has no 'data' chunk");
}

// Whether the Ogg page at `at` ends exactly at the end of `tail`: only then is it the last page.
bool isFinalPage(const Bytes& tail, std::size_t at) {
    if (!startsWith(tail, at, "OggS") || tail.size() < at + 27) {
        return false;
    }
    const std::size_t segments = tail[at + 26];
    std::size_t length = 27 + segments;
    if (tail.size() < at + length) {
        return false;
    }
    for (std::size_t i = 0; i < segments; ++i) {
        length += tail[at + 27 + i];
    }
    return tail.size() == at + length;
}

// Ogg Vorbis: the sample rate from the identification header on the first page, the number of
// samples from the granule position of the last page.
double oggDuration(std::ifstream& in, std::uint64_t fileSize) {
    const Bytes first = readAt(in, 0, kMaxOggPage);
    if (first.size() < 28) {
        throw std::runtime_error("its first Ogg page is cut short");
    }
    const std::size_t packet = 27 + first[26];
    if (!startsWith(first, packet, "\x01vorbis") || first.size() < packet + 16) {
        throw std::runtime_error("its Ogg stream is not Vorbis; only Ogg Vorbis is read");
    }
    const std::uint64_t rate = littleEndian(first, packet + 12, 4);
    if (rate == 0) {
        throw std::runtime_error("its Vorbis header gives a sample rate of 0");
    }
    const std::uint64_t tailStart = fileSize > kMaxOggPage ? fileSize - kMaxOggPage : 0;
    const Bytes tail = readAt(in, tailStart, static_cast<std::size_t>(fileSize - tailStart));
    for (std::size_t at = tail.size(); at-- > 0;) {
        if (isFinalPage(tail, at)) {
            const std::uint64_t samples = littleEndian(tail, at + 6, 8);
            if (samples == UINT64_MAX) {
                break;  // no packet ends on the last page: the stream was cut off
            }
            return static_cast<double>(samples) / static_cast<double>(rate);
        }
    }
    throw std::runtime_error("its last Ogg page is missing or damaged");
}

}  // namespace

double soundFileDuration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("it cannot be opened");
    }
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::uint64_t>(std::max<std::streamoff>(in.tellg(), 0));
    const Bytes magic = readAt(in, 0, 12);
    if (startsWith(magic, 0, "RIFF") && startsWith(magic, 8, "WAVE")) {
        return wavDuration(in, fileSize);
    }
    if (startsWith(magic, 0, "OggS")) {
        return oggDuration(in, fileSize);
    }
    throw std::runtime_error("it is neither a RIFF WAVE nor an Ogg file");
}

}  // namespace engine
