// Random: the 48-bit generator, the OS random source and the test scripts, under one lock
// because particle systems and game code may draw from any frame callback.
#include "engine/platform/Random.h"

#include <cerrno>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/random.h>
#include <unistd.h>

namespace engine {

namespace {

// Serves two separate streams from one locked state. arc4random takes a scripted value first, then
// the seeded splitmix64 generator, then the OS; lrand48 takes a scripted value first, then steps
// the 48-bit state, and uniform01 scales its result. Scripted values are used up in order and
// leave the generators where they were.
constexpr std::uint64_t kMask48 = (std::uint64_t{1} << 48) - 1;
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xB;
// The state srand48(0x1234ABCD) gives: the seed in the upper 32 bits, 0x330E in the lower 16.
constexpr std::uint64_t kDefaultState = 0x1234ABCD330EULL;

struct RandomState {
    std::mutex mutex;
    std::uint64_t lcg = kDefaultState;
    std::deque<std::uint32_t> arcScript;
    std::deque<long> lrandScript;
    std::optional<std::uint64_t> arcSeeded;  // splitmix64 state when seeded
};

RandomState& state() {
    static RandomState s;
    return s;
}

// Advances the caller's state through the reference, so equal starting states give equal
// sequences.
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Loops because a read may return fewer bytes than asked; end of file or an error stops it, and a
// partly filled buffer counts as failure.
bool readUrandom(void* buffer, std::size_t size) {
    int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return done == size;
}

std::uint32_t osRandom32() {
    std::uint32_t value = 0;
    for (;;) {
        ssize_t n = ::getrandom(&value, sizeof value, 0);
        if (n == static_cast<ssize_t>(sizeof value)) return value;
        // An interrupted call is retried; any other failure falls through to /dev/urandom.
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    if (readUrandom(&value, sizeof value)) return value;
    // No OS randomness at all: better a varying value than a fixed one.
    static std::uint64_t fallback = 0x853C49E6748FEA9BULL ^ static_cast<std::uint64_t>(::getpid());
    return static_cast<std::uint32_t>(splitmix64(fallback) >> 32);
}

}  // namespace

std::uint32_t Random::arc4random() {
    RandomState& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.arcScript.empty()) {
            std::uint32_t v = s.arcScript.front();
            s.arcScript.pop_front();
            return v;
        }
        if (s.arcSeeded) return static_cast<std::uint32_t>(splitmix64(*s.arcSeeded) >> 32);
    }
    // Reached with the lock released, so a slow system call does not hold up other threads' draws.
    return osRandom32();
}

long Random::lrand48() {
    RandomState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.lrandScript.empty()) {
        // The mask keeps scripted values in the generator's own range: -1 becomes 0x7FFFFFFF, so
        // uniform01 stays below 1.
        long v = s.lrandScript.front() & 0x7FFFFFFFL;
        s.lrandScript.pop_front();
        return v;
    }
    // The 64-bit product may wrap, which is harmless: the low 48 bits kept by the mask are still
    // exact.
    s.lcg = (kMultiplier * s.lcg + kIncrement) & kMask48;
    // Dropping 17 of 48 bits leaves the top 31, so the result is 0 to 2147483647.
    return static_cast<long>(s.lcg >> 17);
}

// Leaves queued script values in place; they are still returned before the newly seeded sequence
// starts.
void Random::srand48(long seed) {
    RandomState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Unsigned arithmetic: only the low 32 bits of the seed survive the 48-bit mask.
    s.lcg = ((static_cast<std::uint64_t>(seed) << 16) + 0x330E) & kMask48;
}

double Random::uniform01() {
    return static_cast<double>(lrand48()) / 2147483648.0;
}

void Random::scriptArc4random(const std::vector<std::uint32_t>& values) {
    RandomState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Appends, so a second script continues the first instead of replacing it.
    s.arcScript.insert(s.arcScript.end(), values.begin(), values.end());
}

void Random::seedArc4random(std::uint64_t seed) {
    RandomState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.arcSeeded = seed;
}

void Random::scriptLrand48(const std::vector<long>& values) {
    RandomState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lrandScript.insert(s.lrandScript.end(), values.begin(), values.end());
}

void Random::reset() {
    RandomState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lcg = kDefaultState;
    s.arcScript.clear();
    s.lrandScript.clear();
    s.arcSeeded.reset();
}

}  // namespace engine
