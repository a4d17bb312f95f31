// Preloaded into the host test's runs when two builds' screenshots are compared: every
// process gets the same "OS randomness" and a wall clock frozen at one second, so that two
// runs draw the same customers, prizes and rounds and show the same count-downs, and their
// screenshots can be compared picture for picture. Timers and sleeps run on the monotonic
// clock and the kernel's own timers, which are left alone. Nothing here is secret.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <sys/time.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// 2026-01-01 00:00:00 UTC unless CAKE_REPLAY_TIME gives the seconds.
constexpr std::time_t kDefaultTime = 1767225600;

std::mutex randomLock;
std::uint64_t randomState = 0;
bool randomSeeded = false;

std::uint64_t splitmix64() {
    std::uint64_t z = (randomState += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 0) : fallback;
}

std::time_t frozenTime() {
    static const std::time_t t = static_cast<std::time_t>(fromEnvironment("CAKE_REPLAY_TIME", kDefaultTime));
    return t;
}

bool isWallClock(clockid_t id) {
    return id == CLOCK_REALTIME || id == CLOCK_REALTIME_COARSE;
}

}  // namespace

extern "C" {

ssize_t getrandom(void* buffer, std::size_t length, unsigned int) {
    std::lock_guard<std::mutex> guard(randomLock);
    if (!randomSeeded) {
        randomState = fromEnvironment("CAKE_REPLAY_SEED", 1);
        randomSeeded = true;
    }
    auto* out = static_cast<unsigned char*>(buffer);
    for (std::size_t done = 0; done < length; done += sizeof(std::uint64_t)) {
        const std::uint64_t value = splitmix64();
        std::memcpy(out + done, &value, std::min(sizeof value, length - done));
    }
    return static_cast<ssize_t>(length);
}

// The other clocks go to the kernel directly: the C library's entry is the one replaced.
int clock_gettime(clockid_t id, struct timespec* ts) {
    if (isWallClock(id)) {
        ts->tv_sec = frozenTime();
        ts->tv_nsec = 0;
        return 0;
    }
    return static_cast<int>(syscall(SYS_clock_gettime, id, ts));
}

int gettimeofday(struct timeval* tv, void*) {
    tv->tv_sec = frozenTime();
    tv->tv_usec = 0;
    return 0;
}

std::time_t time(std::time_t* out) {
    if (out) *out = frozenTime();
    return frozenTime();
}

}  // extern "C"
