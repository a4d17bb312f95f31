// How long a sound file plays, read from its header (PCM WAV) or by walking its frames
// (MPEG audio), so a backend that plays nothing can still end effects on time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

// Seconds of sound in the file's bytes; nothing when the format is not understood.
std::optional<double> soundSeconds(const uint8_t* bytes, std::size_t size);

}  // namespace engine
