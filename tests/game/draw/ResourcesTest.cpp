// The drawing module's fixed tables and the random pen's colour draw.
#include "draw/ResourcesLoader.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

namespace {

using PimradDraw::ResourcesLoader;
using engine::Color3B;

// Checks the loader's tables entry by entry, then drives its random colour draw with scripted
// numbers. Both tests reach the same singleton through this helper, so the index remembered by the
// colour draw carries over from one call to the next. The second test therefore first brings that
// index to a known range, then runs cases whose order matters, and ends with a long unscripted
// run.
ResourcesLoader* loader() {
    return JXSingleton<ResourcesLoader>::instance();
}

TEST(DrawResourcesTest, TablesHoldTheFixedEntries) {
    const ResourcesLoader* r = loader();
    EXPECT_EQ(r, JXSingleton<ResourcesLoader>::instance());
    ASSERT_EQ(r->getUsedColors().size(), 24u);
    ASSERT_EQ(r->getDoubleColors().size(), 24u);
    ASSERT_EQ(r->getStampFiles().size(), 24u);
    EXPECT_EQ(r->getStampFiles()[0].fileName, "stamp_1.png");
    EXPECT_EQ(r->getStampFiles()[23].fileName, "stamp_24.png");
    EXPECT_EQ(r->getUsedColors()[3], (Color3B{196, 0, 0}));
    EXPECT_EQ(r->getUsedColors()[13], (Color3B{133, 236, 255}));
    EXPECT_EQ(r->getDoubleColors()[12].first, (Color3B{3, 33, 100}));
    EXPECT_EQ(r->getDoubleColors()[12].second, (Color3B{0, 198, 255}));
    // An index below the table gives black, while 24, one past the last valid index 23, still
    // gives a colour.
    EXPECT_EQ(r->getUsedColorAtIndex(-1), (Color3B{0, 0, 0}));
    EXPECT_EQ(r->getUsedColorAtIndex(24), (Color3B{228, 255, 0}));
    EXPECT_EQ(r->getUsedColorAtIndex(6), (Color3B{0, 120, 255}));
    EXPECT_EQ(r->getBooks().size(), 7u);

    // The inside colours follow the pen colours, except the first three pairs.
    for (int k = 3; k < 24; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(r->getDoubleColors()[k].second, r->getUsedColors()[k]);
    }
    // The first three pairs are rotated by one: pair 0 takes pen colour 1, pair 1 takes 2, and
    // pair 2 wraps round to 0.
    EXPECT_EQ(r->getDoubleColors()[0].second, r->getUsedColors()[1]);
    EXPECT_EQ(r->getDoubleColors()[1].second, r->getUsedColors()[2]);
    EXPECT_EQ(r->getDoubleColors()[2].second, r->getUsedColors()[0]);

    // The colour grids list every colour of their pen, in order.
    ASSERT_EQ(r->getNormalPenFiles().size(), 24u);
    ASSERT_EQ(r->getLightPenFiles().size(), 24u);
    ASSERT_EQ(r->getChalkPenFiles().size(), 24u);
    ASSERT_EQ(r->getDoubleColorPenFiles().size(), 24u);
    EXPECT_EQ(r->getChalkPenFiles()[18].color, (Color3B{255, 0, 0}));
    EXPECT_EQ(r->getDoubleColorPenFiles()[5].outsideColor, (Color3B{255, 250, 199}));
    EXPECT_EQ(r->getDoubleColorPenFiles()[5].insideColor, (Color3B{255, 99, 161}));
}

TEST(DrawResourcesTest, RandomColoursNeverRepeatAndStepPastARepeat) {
    ResourcesLoader* r = loader();
    const Color3B yellow{255, 218, 0};  // entry 0
    const Color3B orange{255, 145, 0};  // entry 20
    const Color3B green{72, 255, 0};    // entry 3
    const Color3B pureGreen{0, 255, 0}; // entry 4

    engine::Random::scriptLrand48({3});
    const Color3B c3 = *r->randomColor();
    EXPECT_TRUE(c3 == green || c3 == pureGreen);  // 4 only if the previous draw was 3

    struct Case {
        const char* name;
        long draw;
        Color3B expected;
    };
    // Each case starts from the index the one before it returned, not from the raw number drawn.
    // The second case draws 20 but returns 0, so 41, which is 20 modulo 21, counts as fresh and
    // stays orange. Reordering the rows would change the expected colours.
    const Case cases[] = {
        {"a fresh index is returned as drawn", 20, orange},
        {"the same index again steps on, past the end to 0", 20, yellow},
        {"the draw is taken modulo 21", 41, orange},
        {"0 after 20 is kept", 21, yellow},
        {"0 again steps to 1", 0, Color3B{218, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Random::scriptLrand48({c.draw});
        EXPECT_EQ(*r->randomColor(), c.expected);
    }

    // Unscripted: never the same entry twice in a row, always one of the 21.
    engine::Random::scriptLrand48({0});
    // The returned pointer addresses the table itself, so entry 0 serves as the start of the range
    // checked below.
    const Color3B* base = r->randomColor();  // entry 0 (the previous one was 1)
    ASSERT_EQ(*base, yellow);
    // Addresses are compared instead of colours, so two entries of equal colour would still count
    // as different.
    const Color3B* previous = nullptr;
    for (int i = 0; i < 2000; ++i) {
        const Color3B* c = r->randomColor();
        ASSERT_GE(c, base);
        ASSERT_LT(c, base + 21);
        ASSERT_NE(c, previous);
        previous = c;
    }
    // The random source is shared by the whole program, so it is reset before other tests draw
    // from it.
    engine::Random::reset();
}

}  // namespace
