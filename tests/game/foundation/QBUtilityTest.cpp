// The support kit's static helpers: colours, scale fitting, versions, localisation,
// merged sprites and file extensions.
#include "GameTest.h"

#include "engine/render/Sprite.h"
#include "foundation/QBUtility.h"

#include <string>

namespace {

using QBSupports::QBUtility;

class QBUtilityTest : public testing_support::GameTest {};

TEST_F(QBUtilityTest, ColoursPackAndUnpack) {
    // Red sits in the highest of the three bytes: 0xFF, 0x80, 0x00 become 255, 128, 0.
    const engine::Color3B orange = QBUtility::intToccc3(0xFF8000);
    EXPECT_EQ(orange, (engine::Color3B{255, 128, 0}));
    EXPECT_EQ(QBUtility::ccc3ToInt(orange), 0xFF8000u);
    // Bits above 23 are not part of the colour.
    EXPECT_EQ(QBUtility::intToccc3(0xAB123456), (engine::Color3B{0x12, 0x34, 0x56}));
}

TEST_F(QBUtilityTest, ScaleFitTakesTheLargerOnlyWhenBothShrink) {
    const engine::Size source(200, 100);
    // The ratios are 100 / 200 = 0.5 and 80 / 100 = 0.8. Both are below 1, so the larger one wins
    // and the width overflows the target.
    EXPECT_FLOAT_EQ(QBUtility::scaleFit(source, {100, 80}), 0.8f);
    // Here the ratios are 2.0 and 1.5; neither shrinks, so the smaller is taken and the whole
    // source fits.
    EXPECT_FLOAT_EQ(QBUtility::scaleFit(source, {400, 150}), 1.5f);
    // With 0.5 and 3.0 just one side shrinks, which still selects the smaller.
    EXPECT_FLOAT_EQ(QBUtility::scaleFit(source, {100, 300}), 0.5f);
}

TEST_F(QBUtilityTest, VersionsCompareByTheirFirstThreeParts) {
    // 150 nines exceed both the range of an int and the 99 characters that are read, so this one
    // string exercises the clamp and the cut together.
    const std::string longDigits(150, '9');
    // 99 characters end just before the "3".
    const std::string longVersion = std::string(96, '0') + "1.23";
    // The expected value is the signed difference of the first parts that differ, not just a sign.
    // "1.10" against "1.9" gives 10 - 9 = 1, and a clamped part against 0 gives the full
    // 1000000000.
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"1.2.3", "1.2.4", -1},
        {"1.a", "1.0", 0},
        {"1.2", "1.2.0", 0},
        {"1.10", "1.9", 1},
        {"2", "1.9.9", 1},
        {"1.2.3.9", "1.2.3.1", 0},  // a fourth part is not read
        {"", "", 0},
        {"", "0.0.1", -1},
        {"abc", "x.y.z", 0},  // no digits: every part is 0
        {"3beta.1", "3.1", 0},
        {"1..2", "1.0.2", 0},
        {nullptr, "1", -1},
        {"1", nullptr, 1},
        {longDigits.c_str(), "0", 1000000000},  // huge parts are clamped, never overflow
        {"0", longDigits.c_str(), -1000000000},
        // Only the first 99 characters count: the third part is cut, not read whole.
        {longVersion.c_str(), "1.2", 0},
    };
    for (const Case& c : cases) {
        // Building a std::string from a null pointer is undefined, so null is replaced by a label
        // first; the cut to 20 characters keeps the long inputs out of the failure text.
        SCOPED_TRACE(std::string(c.a ? c.a : "(null)").substr(0, 20) + " vs " +
                     std::string(c.b ? c.b : "(null)").substr(0, 20));
        EXPECT_EQ(QBUtility::compareVerstionString(c.a, c.b), c.expected);
    }
}

TEST_F(QBUtilityTest, FileExtensions) {
    // The extension runs from the last dot to the end, in lower case and with the dot kept. A dot
    // in a directory name does not count, so "my.dir/readme" has none, while "name." yields the
    // bare dot.
    struct Case {
        std::string path;
        const char* expected;
    } cases[] = {
        {"Images/Cake.PNG", ".png"},
        {"archive.tar.GZ", ".gz"},
        {"my.dir/readme", ""},
        {"", ""},
        {"/", ""},
        {"name.", "."},
        {".hidden", ".hidden"},
        {"a/b/c.JpEg", ".jpeg"},
        {std::string(5000, 'x') + ".TXT", ".txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.substr(0, 30));
        EXPECT_EQ(QBUtility::fileExtention(c.path), c.expected);
    }
}

TEST_F(QBUtilityTest, LocalizedStringFallsBackToTheKey) {
    // Key and text differ in the case of one letter, so this passes on a real table entry and not
    // through the fallback checked next.
    EXPECT_STREQ(QBUtility::localizedString("CheeseCake"), "Cheesecake");
    EXPECT_STREQ(QBUtility::localizedString("no such key"), "no such key");
}

TEST_F(QBUtilityTest, MergeSpritesCentresEachPictureOnTheBase) {
    allowMissingPictures();
    // The first name is the base and the later ones become its children. The list has no count, so
    // the closing nullptr is what ends it.
    engine::Sprite* merged =
        QBUtility::mergeSprites("Uicommon/ui_start_1.png", "ui_gift.png", "missing.png", "ui_gift_1.png", nullptr);
    ASSERT_NE(merged, nullptr);
    const engine::Size size = merged->getContentSize();
    ASSERT_EQ(merged->getChildren().size(), 2u);  // the missing picture is left out
    const char* expected[] = {"ui_gift.png", "ui_gift_1.png"};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i]);
        auto* child = dynamic_cast<engine::Sprite*>(merged->getChildren()[i].get());
        ASSERT_NE(child, nullptr);
        // A child's position is measured in its parent's space, so half the base's size is the
        // centre wherever the base itself stands.
        EXPECT_EQ(child->getPosition(), engine::Point(size.width / 2, size.height / 2));
    }
    // A missing overlay is skipped, but without a base there is nothing to attach to and the
    // result is null, even though the gift picture exists.
    EXPECT_EQ(QBUtility::mergeSprites("missing.png", "ui_gift.png", nullptr), nullptr);
    EXPECT_EQ(QBUtility::mergeSprites(nullptr), nullptr);
}

}  // namespace
