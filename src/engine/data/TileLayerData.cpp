/*
 * Decodes the cells of a tile layer into 32-bit tile numbers. A CSV layer is already a JSON array
 * and goes straight to fromArray; a base64 layer passes through decodeBase64, then inflateData if
 * it is compressed, and then fromBytes. Both routes end in a check that the number of cells is
 * exactly what the caller asked for. Flip flags stay in the numbers, and failures detected here
 * are DataErrors that begin with `where`.
 */
#include "engine/data/TileLayerData.h"

#include <zlib.h>

#include "engine/data/DataError.h"
#include "engine/data/JsonFile.h"

namespace engine {
namespace {

using nlohmann::json;

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    return c == '/' ? 63 : -1;
}

// Each digit adds 6 bits at the low end of `bits`, and a byte is taken as soon as 8 are waiting.
// For "AQAA" the digits are 0, 16, 0, 0: after the second, 12 bits are waiting, the upper 8 give
// byte 1 and 4 remain; the next two digits give 0 and 0.
std::string decodeBase64(const std::string& text, const std::string& where) {
    std::string out;
    out.reserve(text.size() * 3 / 4);
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        // Padding and line breaks carry no data. Bits left over at the end are dropped, so "AQ=="
        // gives the single byte 1.
        if (c == '=' || c == '\n' || c == '\r' || c == ' ') {
            continue;
        }
        const int digit = base64Digit(c);
        if (digit < 0) {
            throw DataError(where + "the layer data is not base64 text");
        }
        bits = (bits << 6) | static_cast<unsigned>(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            // `bits` is never cleared: bytes already taken remain above the waiting bits, and the
            // mask removes them.
            out.push_back(static_cast<char>((bits >> count) & 0xff));
        }
    }
    return out;
}

// zlib or gzip: inflate recognises either header.
std::string inflateData(const std::string& packed, std::size_t expected, const std::string& where) {
    std::string out(expected, '\0');
    z_stream stream{};
    // 15 is the largest window size, and adding 32 makes zlib detect a zlib or gzip header by
    // itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        throw DataError(where + "the layer data cannot be decompressed");
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // Z_FINISH asks for the whole stream in one call, so any result but Z_STREAM_END means that
    // the input was broken or cut short, or that the output did not fit.
    const int result = inflate(&stream, Z_FINISH);
    // Read before inflateEnd, while the stream state is still valid. The end call comes before the
    // check so that the throw does not leak zlib's memory.
    const std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw DataError(where + "the compressed layer data is damaged or longer than the layer");
    }
    out.resize(produced);
    return out;
}

std::vector<std::uint32_t> fromBytes(const std::string& bytes, std::size_t cells,
                                     const std::string& where) {
    if (bytes.size() != cells * 4) {
        throw DataError(where + "the layer data holds " + std::to_string(bytes.size() / 4) +
                        " cells, the layer has " + std::to_string(cells));
    }
    std::vector<std::uint32_t> out(cells);
    for (std::size_t i = 0; i < cells; ++i) {
        const auto byte = [&](std::size_t k) {
            // The step through unsigned char matters where char is signed: byte 0x80 would
            // otherwise widen to 0xffffff80 and overwrite the other bytes. Bytes 05 00 00 80 give
            // 0x80000005, tile 5 with the horizontal flag.
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i * 4 + k]));
        };
        out[i] = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;  // little-endian
    }
    return out;
}

std::vector<std::uint32_t> fromArray(const json& data, std::size_t cells,
                                     const std::string& where) {
    if (data.size() != cells) {
        throw DataError(where + "the layer data holds " + std::to_string(data.size()) +
                        " cells, the layer has " + std::to_string(cells));
    }
    std::vector<std::uint32_t> out;
    out.reserve(cells);
    for (const json& cell : data) {
        // Accepts a signed integer too if it is not negative; -1, 1.5 and text are refused.
        if (!cell.is_number_unsigned() &&
            !(cell.is_number_integer() && cell.get<long long>() >= 0)) {
            throw DataError(where + "a cell of the layer data is " + describeJson(cell) +
                            ", not a tile number");
        }
        out.push_back(cell.get<std::uint32_t>());
    }
    return out;
}

}  // namespace

std::vector<std::uint32_t> readTileLayerData(const json& layer, std::size_t cells,
                                             const std::string& where) {
    // Checked first so that an infinite map gets this advice rather than a complaint about its
    // data.
    if (layer.contains("chunks")) {
        throw DataError(where +
                        "the layer is stored in chunks (an infinite map), which is not "
                        "read; make the map finite");
    }
    const std::string encoding = layer.value("encoding", std::string("csv"));
    // Missing data becomes a JSON null, which then fails the type check of either encoding with a
    // proper message.
    const json& data = layer.contains("data") ? layer["data"] : json();
    if (encoding == "csv") {
        if (!data.is_array()) {
            throw DataError(where + "the layer data must be an array, found " + describeJson(data));
        }
        return fromArray(data, cells, where);
    }
    if (encoding != "base64") {
        throw DataError(where + "the layer encoding '" + encoding + "' is unknown");
    }
    if (!data.is_string()) {
        throw DataError(where + "base64 layer data must be text, found " + describeJson(data));
    }
    const std::string compression = layer.value("compression", std::string());
    const std::string bytes = decodeBase64(data.get<std::string>(), where);
    if (compression.empty()) {
        return fromBytes(bytes, cells, where);
    }
    if (compression == "zlib" || compression == "gzip") {
        // The spare byte exposes data that is too long: one extra byte still fits and fails the
        // size check in fromBytes, while more than that makes inflate stop before the stream ends.
        return fromBytes(inflateData(bytes, cells * 4 + 1, where), cells, where);
    }
    if (compression == "zstd") {
        throw DataError(where +
                        "zstd-compressed layer data is not read; in Tiled set the map's "
                        "Tile Layer Format to CSV, Base64 (zlib) or Base64 (gzip)");
    }
    throw DataError(where + "the layer compression '" + compression + "' is unknown");
}

}  // namespace engine
