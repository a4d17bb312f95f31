// Tests of the injectable time and random sources, the 48-bit generator against libc's.
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>

using engine::Clock;
using engine::Random;

namespace {

// Checks that the process-wide time and random sources can be fixed, scripted or seeded and then
// put back. The state is static, so the fixtures reset it after a test; the random fixture also
// resets before, because several tests start from the unseeded sequence. Time is compared with
// fixed numbers, the 48-bit generator with libc draw by draw, and the 32-bit source with its own
// replay under the same seed.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::reset(); }
};

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::reset(); }
    void TearDown() override { Random::reset(); }
};

}  // namespace

TEST_F(ClockTest, SystemTimeIsSecondsSince1970) {
    double before = Clock::systemNow();
    double now = Clock::now();
    EXPECT_GT(now, 1.6e9);  // after 2020
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 5.0);
}

TEST_F(ClockTest, FixedTimeMovesOnlyWhenAdvancedAndMayGoBackwards) {
    Clock::setFixed(1000.5);
    EXPECT_DOUBLE_EQ(Clock::now(), 1000.5);
    EXPECT_DOUBLE_EQ(Clock::now(), 1000.5);
    Clock::advance(86400);
    EXPECT_DOUBLE_EQ(Clock::now(), 87400.5);
    Clock::advance(-90000);
    EXPECT_DOUBLE_EQ(Clock::now(), -2599.5);
    Clock::reset();
    EXPECT_GT(Clock::now(), 1.6e9);
}

TEST_F(ClockTest, InstalledSourceIsAskedEveryTime) {
    double t = 10;
    // The source counts down from 10 at each call, so 9 and then 8 show that no reading is cached.
    // It refers to the local t, so it is removed before the test ends.
    Clock::setSource([&t] { return t -= 1; });
    EXPECT_DOUBLE_EQ(Clock::now(), 9);
    EXPECT_DOUBLE_EQ(Clock::now(), 8);
    Clock::setSource(nullptr);
    EXPECT_GT(Clock::now(), 1.6e9);
}

TEST_F(RandomTest, Lrand48MatchesTheC_LibraryForEverySeed) {
    // The C function uses the low 32 bits of the seed, so with a 64-bit long the last seed behaves
    // like 7, LONG_MAX like -1 and LONG_MIN like 0.
    const long seeds[] = {0, 1, 42, -1, 0x1234ABCD, 123456789, -987654321, LONG_MAX, LONG_MIN,
                          (1L << 40) + 7};
    for (long seed : seeds) {
        ::srand48(seed);
        Random::srand48(seed);
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(Random::lrand48(), ::lrand48()) << "seed " << seed << " draw " << i;
        }
    }
}

TEST_F(RandomTest, DefaultStateIsTheUnseededGenerator) {
    // The unseeded state 0x1234ABCD330E is what srand48(0x1234ABCD) sets.
    ::srand48(0x1234ABCD);
    long first = ::lrand48();
    EXPECT_EQ(first, 851401618L);
    EXPECT_EQ(Random::lrand48(), first);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::lrand48(), ::lrand48());
    // reset goes back to the unseeded state.
    Random::reset();
    EXPECT_EQ(Random::lrand48(), 851401618L);
}

TEST_F(RandomTest, Uniform01IsA31BitDrawOver2To31) {
    Random::scriptLrand48({0, 1L << 30, 0x7FFFFFFF});
    EXPECT_EQ(Random::uniform01(), 0.0);
    EXPECT_EQ(Random::uniform01(), 0.5);
    // 0x7FFFFFFF / 2^31 is just under 1, so the result stays in [0, 1).
    double top = Random::uniform01();
    EXPECT_LT(top, 1.0);
    EXPECT_GT(top, 0.9999999);
    // Scripted draws leave the generator where it was.
    EXPECT_EQ(Random::lrand48(), 851401618L);
    Random::srand48(7);
    ::srand48(7);
    EXPECT_EQ(Random::uniform01(), static_cast<double>(::lrand48()) / 2147483648.0);
}

TEST_F(RandomTest, Arc4randomScriptThenSeededGenerator) {
    Random::seedArc4random(99);
    Random::scriptArc4random({5, 0xFFFFFFFFu, 0});
    EXPECT_EQ(Random::arc4random(), 5u);
    EXPECT_EQ(Random::arc4random(), 0xFFFFFFFFu);
    EXPECT_EQ(Random::arc4random(), 0u);
    // The script is used up by now, so these eight draws come from the generator seeded before it.
    std::vector<uint32_t> first;
    for (int i = 0; i < 8; ++i) first.push_back(Random::arc4random());
    Random::seedArc4random(99);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::arc4random(), first[i]);
    Random::seedArc4random(100);
    EXPECT_NE(Random::arc4random(), first[0]);
}

TEST_F(RandomTest, Arc4randomFromTheSystemCoversAll32Bits) {
    std::set<uint32_t> seen;
    // orBits collects the bits seen set and andBits keeps those set in all draws; a fair bit stays
    // the same through 256 draws with a chance of 2^-255.
    uint32_t orBits = 0, andBits = 0xFFFFFFFFu;
    for (int i = 0; i < 256; ++i) {
        uint32_t v = Random::arc4random();
        seen.insert(v);
        orBits |= v;
        andBits &= v;
    }
    EXPECT_GT(seen.size(), 250u);
    EXPECT_EQ(orBits, 0xFFFFFFFFu);
    EXPECT_EQ(andBits, 0u);
}

TEST_F(RandomTest, ResetClearsScriptsAndSeeds) {
    Random::scriptArc4random({1, 2, 3});
    Random::scriptLrand48({4});
    Random::srand48(5);
    Random::reset();
    EXPECT_EQ(Random::lrand48(), 851401618L);
    // Back on OS randomness: three draws equal to the old script would be a broken reset.
    uint32_t a = Random::arc4random(), b = Random::arc4random(), c = Random::arc4random();
    EXPECT_FALSE(a == 1 && b == 2 && c == 3);
}
