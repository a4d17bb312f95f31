// The game's random numbers, behind sources that tests can script or seed.
// lrand48/srand48 reproduce the standard 48-bit generator bit for bit.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Random {
public:
    // A uniform 32-bit value: OS randomness unless a test scripted or seeded it.
    static std::uint32_t arc4random();
    // The 48-bit linear congruential generator: a 31-bit value per draw.
    static long lrand48();
    // State = (seed << 16) + 0x330E, modulo 2^48.
    static void srand48(long seed);
    // lrand48() / 2^31, in [0, 1).
    static double uniform01();

    // --- test hooks -------------------------------------------------------------------
    // The next arc4random calls return these values in order, then the generator resumes.
    static void scriptArc4random(const std::vector<std::uint32_t>& values);
    // From now on arc4random comes from a deterministic generator with this seed.
    static void seedArc4random(std::uint64_t seed);
    // The next lrand48 calls (and so uniform01) return these values (masked to 31 bits)
    // without advancing the 48-bit state.
    static void scriptLrand48(const std::vector<long>& values);
    // Default 48-bit state, OS randomness for arc4random, scripts cleared.
    static void reset();
};

}  // namespace engine
