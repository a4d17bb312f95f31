// SoundLength: the WAV chunk walk and the MPEG frame walk. Only headers are read; a
// truncated last frame still counts, as a player would play what is there.
#include "engine/audio/SoundLength.h"

#include <cstring>

namespace engine {

namespace {

// The top byte is widened to uint32_t before its shift, because a byte of 0x80 or more shifted by
// 24 would not fit a signed int.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }

// Walks the chunks from offset 12, just past the RIFF/WAVE header whose presence the caller has
// checked. The byte rate comes from "fmt ", so a "data" chunk met before it gives nothing.
std::optional<double> wavSeconds(const uint8_t* b, std::size_t size) {
    uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= size) {
        const uint32_t length = le32(b + at + 4);
        if (std::memcmp(b + at, "fmt ", 4) == 0 && length >= 16 && at + 8 + 16 <= size)
            byteRate = le32(b + at + 8 + 8);
        if (std::memcmp(b + at, "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            const std::size_t available = size - (at + 8);
            // The declared length is clipped to the bytes present, so a cut file counts what it
            // holds. With a byte rate of 176400, 352800 bytes of data give 2 seconds.
            return static_cast<double>(length < available ? length : available) / byteRate;
        }
        // Chunks are padded to an even size: a length of 5 advances by 8 + 5 + 1 = 14.
        at += 8 + static_cast<std::size_t>(length) + (length & 1u);
    }
    return std::nullopt;
}

// Bit rates in kbit/s by [MPEG-1 ? 0 : 1][layer 1..3 - 1][index].
constexpr int kBitRates[2][3][16] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
};
constexpr int kSampleRates[3] = {44100, 48000, 32000};

std::optional<double> mpegSeconds(const uint8_t* b, std::size_t size) {
    std::size_t at = 0;
    // An ID3v2 tag first: ten header bytes and a size in 7-bit groups.
    if (size >= 10 && std::memcmp(b, "ID3", 3) == 0)
        at = 10 + ((b[6] & 0x7Fu) << 21 | (b[7] & 0x7Fu) << 14 | (b[8] & 0x7Fu) << 7 | (b[9] & 0x7Fu));
    double seconds = 0;
    int frames = 0;
    while (at + 4 <= size) {
        const uint8_t* h = b + at;
        // A frame starts with eleven set bits. Anything else, such as a trailing tag, ends the
        // walk and keeps the time added so far.
        if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) break;
        const int version = (h[1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        // The layer bits count down: 3 is layer 1, 1 is layer 3, and the reserved 0 becomes 4,
        // rejected below before it can index the table.
        const int layer = 4 - ((h[1] >> 1) & 3);
        const int rateIndex = (h[2] >> 2) & 3;
        const int bitRateIndex = h[2] >> 4;
        if (version == 1 || layer == 4 || rateIndex == 3) break;
        const bool mpeg1 = version == 3;
        const int bitRate = kBitRates[mpeg1 ? 0 : 1][layer - 1][bitRateIndex] * 1000;
        if (bitRate == 0) break;
        // MPEG-2 halves the base rate and MPEG-2.5 quarters it: 44100 becomes 22050 or 11025.
        const int sampleRate = kSampleRates[rateIndex] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
        const int padding = (h[2] >> 1) & 1;
        const int samples = layer == 1 ? 384 : (layer == 3 && !mpeg1 ? 576 : 1152);
        // Integer division drops the fraction, which the padding bit makes up for. MPEG-1 layer 3
        // at 128000 bit/s and 44100 Hz gives 144 * 128000 / 44100 = 417 bytes, or 418 with
        // padding.
        const std::size_t bytes =
            layer == 1 ? static_cast<std::size_t>((12 * bitRate / sampleRate + padding) * 4)
                       : static_cast<std::size_t>(samples / 8 * bitRate / sampleRate + padding);
        if (bytes < 4) break;
        seconds += static_cast<double>(samples) / sampleRate;
        ++frames;
        at += bytes;
    }
    if (frames == 0) return std::nullopt;
    return seconds;
}

}  // namespace

std::optional<double> soundSeconds(const uint8_t* bytes, std::size_t size) {
    if (!bytes) return std::nullopt;
    if (size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WAVE", 4) == 0)
        return wavSeconds(bytes, size);
    return mpegSeconds(bytes, size);
}

}  // namespace engine
