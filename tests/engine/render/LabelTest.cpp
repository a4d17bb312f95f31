// Text labels: content sizes, boxes, alignment and wrapping, font names, any text.
#include "EngineTest.h"
#include "RenderNodeFixtures.h"

#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <fontconfig/fontconfig.h>

using namespace engine;
using namespace render_fixtures;
using testing_support::EngineTest;

namespace {

struct Ink {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive, rows from the top
    bool any() const { return x1 >= 0; }
};

Ink inkOf(const Label* label) {
    Ink ink;
    Texture2D* t = label->getTexture();
    if (!t) return ink;
    std::vector<uint8_t> px = t->readPixels();
    int w = t->getPixelsWide(), h = t->getPixelsHigh();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[(static_cast<std::size_t>(y) * w + x) * 4 + 3] > 0) {
                ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
                ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
            }
    return ink;
}

class LabelTest : public EngineTest {};

TEST_F(LabelTest, ABoxIsTheContentSizeAndAFontSizeChangeLaysOutAgain) {
    Label* label = Label::create("Make a cake for the party tonight", "Aria", 20, Size(120, 70),
                                 TextHAlignment::Center, TextVAlignment::Center);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(120, 70));
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    std::size_t linesAt20 = label->getLineCount();
    float heightAt20 = label->getTextSize().height;
    EXPECT_GE(linesAt20, 2u);
    EXPECT_LE(label->getTextSize().width, 120);

    label->setFontSize(10);
    EXPECT_EQ(label->getContentSize(), Size(120, 70));
    EXPECT_LT(label->getLineCount(), linesAt20);
    EXPECT_LT(label->getTextSize().height, heightAt20);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getTexture()->getPixelsWide(), 120);
    EXPECT_EQ(label->getTexture()->getPixelsHigh(), 70);
}

TEST_F(LabelTest, AlignsTheTextInsideItsBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
    };
    const Case cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top},
        {TextHAlignment::Center, TextVAlignment::Center},
        {TextHAlignment::Right, TextVAlignment::Bottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.h));
        Label* label = Label::create("Level Up", "Helvetica-Bold", 14, Size(150, 60), c.h, c.v);
        Ink ink = inkOf(label);
        ASSERT_TRUE(ink.any());
        int left = ink.x0, right = 149 - ink.x1, top = ink.y0, bottom = 59 - ink.y1;
        switch (c.h) {
            case TextHAlignment::Left: EXPECT_LT(left, 4); EXPECT_GT(right, 40); break;
            case TextHAlignment::Center: EXPECT_NEAR(left, right, 3); break;
            case TextHAlignment::Right: EXPECT_LT(right, 4); EXPECT_GT(left, 40); break;
        }
        switch (c.v) {
            case TextVAlignment::Top: EXPECT_LT(top, 8); EXPECT_GT(bottom, 30); break;
            case TextVAlignment::Center: EXPECT_NEAR(top, bottom, 6); break;
            case TextVAlignment::Bottom: EXPECT_LT(bottom, 8); EXPECT_GT(top, 30); break;
        }
    }
}

TEST_F(LabelTest, WithoutABoxTheContentIsTheTextAndChangesFollowIt) {
    Label* label = Label::create("12", "ArialMT", 14);
    Size two = label->getContentSize();
    EXPECT_GT(two.width, 0);
    EXPECT_GT(two.height, 0);
    EXPECT_EQ(label->getLineCount(), 1u);

    label->setString("12345");
    EXPECT_GT(label->getContentSize().width, two.width);
    EXPECT_EQ(label->getContentSize().height, two.height);
    label->setString("1\n2");
    EXPECT_EQ(label->getLineCount(), 2u);
    EXPECT_GT(label->getContentSize().height, two.height);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_EQ(label->getTexture(), nullptr);

    // Glyphs are white: the colour tints them and the opacity scales them.
    label->setString("88");
    label->setColor(Color3B{255, 0, 0});
    label->setOpacity(128);
    label->setAnchorPoint(Point(0, 0));
    RenderTexture* rt = RenderTexture::create(64, 32);
    rt->begin();
    RenderTexture::visitNode(label);
    rt->end();
    int maxAlpha = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            Color4B p = rt->pixelAt(x, y);
            EXPECT_EQ(p.g, 0);
            EXPECT_EQ(p.r, p.a);
            maxAlpha = std::max<int>(maxAlpha, p.a);
        }
    EXPECT_EQ(maxAlpha, 128);
}

// Asks fontconfig, as the library does, so that a face present on disk but not configured
// counts as missing.
bool liberationInstalled() {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Liberation Sans"));
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, fields);
    bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(pattern);
    return found;
}

TEST_F(LabelTest, FontNamesResolveToInstalledFonts) {
    // Helvetica and Arial names go to the face with their widths when it is installed,
    // everything else (and those without it) to DejaVu Sans.
    const char* metricFile = liberationInstalled() ? "LiberationSans" : "DejaVuSans";
    struct Case {
        const char* name;
        bool bold;
        bool metric;
    };
    const Case cases[] = {
        {"Aria", false, true},     {"ArialMT", false, true},          {"Arial", false, true},
        {"Helvetica", false, true}, {"Helvetica-Bold", true, true},   {"Arial-BoldMT", true, true},
        {"ChalkboardSE-Bold", true, false}, {"Marker Felt", false, false}, {"NoSuchFontAnywhere", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = Label::create("Aa", c.name, 16);
        ASSERT_NE(label, nullptr);
        std::string file = label->getFontFile();
        ASSERT_FALSE(file.empty());
        EXPECT_NE(file.find(c.metric ? metricFile : "DejaVuSans"), std::string::npos) << file;
        EXPECT_EQ(file.find("Bold") != std::string::npos, c.bold);
        EXPECT_GT(label->getContentSize().width, 0);
    }
}

TEST_F(LabelTest, HelveticaBoldHasItsOwnWidthsWhereLiberationIsInstalled) {
    if (!liberationInstalled()) GTEST_SKIP() << "fonts-liberation2 is not installed";
    Label* label = Label::create("01:00:00", "Helvetica-Bold", 12.5f);
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->getFontFile().find("LiberationSans-Bold"), std::string::npos) << label->getFontFile();
    EXPECT_LE(label->getContentSize().width, 53);
    EXPECT_LE(label->getTextSize().width, 53);
}

TEST_F(LabelTest, JapaneseAndMalformedTextNeverCrash) {
    const char* texts[] = {"ケーキを作ろう", "今日はパーティー！", "\xff\xfe\xc3 broken \xe3\x81", "日本語 and English"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Label* label = Label::create(text, "Helvetica-Bold", 18);
        ASSERT_NE(label, nullptr);
        EXPECT_GT(label->getContentSize().width, 0);  // drawn with some glyph, maybe a box
        EXPECT_TRUE(inkOf(label).any());
    }
    // Ideographs wrap between characters.
    Label* boxed = Label::create("ケーキを作ろうケーキを作ろう", "Aria", 16, Size(60, 100),
                                 TextHAlignment::Left, TextVAlignment::Top);
    EXPECT_GE(boxed->getLineCount(), 2u);
    EXPECT_LE(boxed->getTextSize().width, 60);
}

}  // namespace
