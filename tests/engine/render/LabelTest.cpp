// Text labels: content sizes, boxes, alignment and wrapping, font names, any text, and a
// picture of only the inked part that draws as the whole box did.
#include "EngineTest.h"
#include "RenderNodeFixtures.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Utf8.h"
#include "engine/scene/Scene.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstring>

using namespace engine;
using namespace render_fixtures;
using testing_support::EngineTest;

namespace {

// Checks Label by the sizes, line counts and font files it reports and by the pixels it draws.
// Most drawing checks go through inkOf, which renders a label into a RenderTexture and reduces it
// to the rectangle of its non-transparent pixels. The largest test compares whole frames instead:
// wholeBoxSprite builds the same text as a picture of the full box, and label and sprite are drawn
// in turn over the same ground. The font tests first ask fontconfig whether Liberation Sans is
// there, because the expected files and widths depend on it.
struct Ink {
    // Starts inside out, so the first inked pixel replaces all four values through min and max.
    // While x1 is still -1 there is no ink, and x0 and y0 hold a huge number, so any() has to be
    // asked before the edges are used.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive, rows from the top
    bool any() const { return x1 >= 0; }
};

// Expects tightly packed RGBA rows and looks at the fourth byte alone. An alpha of 1, the faintest
// edge of a glyph, already counts as ink.
Ink inkOfPixels(const std::vector<uint8_t>& px, int w, int h) {
    Ink ink;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[(static_cast<std::size_t>(y) * w + x) * 4 + 3] > 0) {
                ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
                ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
            }
    return ink;
}

// The label's ink as it draws in its box (box pixels, rows from the top).
Ink inkOf(Label* label) {
    const Size box = label->getContentSize();
    // A box may end between pixels; 12.5 is rounded up to 13 so that its last partial row has
    // somewhere to go.
    const int w = static_cast<int>(std::ceil(box.width)), h = static_cast<int>(std::ceil(box.height));
    // An empty label without a box has size 0 x 0, and no target is made for it.
    if (w <= 0 || h <= 0) return Ink();
    const Point anchor = label->getAnchorPoint(), position = label->getPosition();
    // Puts the box's bottom-left corner on the target's origin; with the usual centred anchor
    // three quarters of the box would fall outside. Scale and rotation are left as they are, so
    // the result is in box pixels just for a label that is neither scaled nor turned.
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(0, 0);
    RenderTexture* rt = RenderTexture::create(w, h);
    rt->begin();
    RenderTexture::visitNode(label);
    rt->end();
    // The caller's label gets its anchor and position back, so measuring it leaves its placement
    // unchanged.
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    // Alpha is the one channel filled in, since inkOfPixels reads no other.
    std::vector<uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    // The target counts rows from the bottom and Ink from the top, hence h - 1 - y: with h = 60,
    // row 0 is read from row 59.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[(static_cast<std::size_t>(y) * w + x) * 4 + 3] = rt->pixelAt(x, h - 1 - y).a;
    return inkOfPixels(px, w, h);
}

// What a label drew before it kept only its ink: the laid-out text in a picture of the
// whole box, shown through the box's rect, placed, tinted and blended like the label.
Sprite* wholeBoxSprite(const Label& label) {
    const Size box = label.getContentSize();
    const int w = static_cast<int>(std::ceil(box.width)), h = static_cast<int>(std::ceil(box.height));
    // For an empty string this plain sprite without a texture is what gets placed and returned.
    Sprite* sprite = Sprite::create();
    if (!label.getString().empty() && w > 0 && h > 0) {
        TextLayout layout;
        // Wraps at the width of the label's own box, with the same face and size, so that both
        // pictures hold the same lines.
        layout.layout(decodeUtf8(label.getString()), FontLibrary::instance().faceForName(label.getFontName()),
                      label.getFontSize(), label.getDimensions().width);
        // Zero-filled, so whatever the layout leaves untouched is transparent.
        std::vector<uint8_t> px(static_cast<std::size_t>(w) * h * 4, 0);
        layout.draw(px.data(), w, h, label.getHorizontalAlignment(), label.getVerticalAlignment());
        // The texture has whole pixels but the rect keeps the exact box, for example 25 x 12.5 out
        // of a 25 x 13 texture. With the rounded size the anchor would fall on a different point
        // and the sprite would be shifted against the label.
        sprite = Sprite::createWithTexture(Texture2D::createWithPixels(w, h, px.data()), Rect(Point(), box));
    }
    // Each property that a row of the comparison table can set must be copied here, or the frames
    // would differ for a reason that has nothing to do with the label's texture.
    sprite->setAnchorPoint(label.getAnchorPoint());
    sprite->setPosition(label.getPosition());
    sprite->setScaleX(label.getScaleX());
    sprite->setScaleY(label.getScaleY());
    sprite->setRotation(label.getRotation());
    sprite->setColor(label.getColor());
    sprite->setOpacity(label.getOpacity());
    sprite->setBlendFunc(label.getBlendFunc());
    sprite->setFlipX(label.isFlipX());
    sprite->setFlipY(label.isFlipY());
    return sprite;
}

class LabelTest : public EngineTest {};

TEST_F(LabelTest, ABoxIsTheContentSizeAndAFontSizeChangeLaysOutAgain) {
    Label* label = Label::create("Make a cake for the party tonight", "Aria", 20, Size(120, 70),
                                 TextHAlignment::Center, TextVAlignment::Center);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(120, 70));
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    // Taken before the font size changes, because the same label object is laid out again below.
    std::size_t linesAt20 = label->getLineCount();
    float heightAt20 = label->getTextSize().height;
    EXPECT_GE(linesAt20, 2u);
    EXPECT_LE(label->getTextSize().width, 120);

    label->setFontSize(10);
    EXPECT_EQ(label->getContentSize(), Size(120, 70));
    EXPECT_EQ(label->boundingBox().size, Size(120, 70));
    // At half the size more words fit into the 120 points, so there are fewer lines, while the box
    // keeps its size.
    EXPECT_LT(label->getLineCount(), linesAt20);
    EXPECT_LT(label->getTextSize().height, heightAt20);

    // The texture holds the inked rectangle and a transparent texel round it, no more.
    Texture2D* texture = label->getTexture();
    ASSERT_NE(texture, nullptr);
    // The 2 is one transparent texel on either side.
    EXPECT_LE(texture->getPixelsWide(), label->getTextSize().width + 2);
    EXPECT_LE(texture->getPixelsHigh(), label->getTextSize().height + 2);
    Ink held = inkOfPixels(texture->readPixels(), texture->getPixelsWide(), texture->getPixelsHigh());
    ASSERT_TRUE(held.any());
    // With that border, a texture 40 texels wide has its ink in columns 1 to 38. Ink starting at 0
    // would mean a missing border, and ink starting at 2 a wasted column.
    EXPECT_EQ(held.x0, 1);
    EXPECT_EQ(held.y0, 1);
    EXPECT_EQ(held.x1, texture->getPixelsWide() - 2);
    EXPECT_EQ(held.y1, texture->getPixelsHigh() - 2);
    Ink drawn = inkOf(label);
    // Same extent on screen as in the texture, so nothing was cut off or stretched on the way.
    EXPECT_EQ(drawn.x1 - drawn.x0, held.x1 - held.x0);
    EXPECT_EQ(drawn.y1 - drawn.y0, held.y1 - held.y0);
}

TEST_F(LabelTest, ShortTextInALargeBoxHoldsOnlyItsInk) {
    Label* label = Label::create("OK", "Helvetica-Bold", 15, Size(260, 460), TextHAlignment::Center,
                                 TextVAlignment::Center);
    ASSERT_NE(label, nullptr);
    label->setPosition(160, 240);
    EXPECT_EQ(label->getContentSize(), Size(260, 460));
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    // The box is centred on (160, 240): 160 - 130 = 30 and 240 - 230 = 10.
    EXPECT_EQ(label->boundingBox(), Rect(30, 10, 260, 460));
    ASSERT_NE(label->getTexture(), nullptr);
    const int held = label->getTexture()->getPixelsWide() * label->getTexture()->getPixelsHigh();
    // Less than a hundredth of the box, 1196 texels, where a picture of the whole box would take
    // 119600.
    EXPECT_LT(held, 260 * 460 / 100);
    EXPECT_EQ(label->getTextureRect().size,
              Size(label->getTexture()->getPixelsWide(), label->getTexture()->getPixelsHigh()));

    // Blanks have no ink: a single transparent texel, and the box stays.
    label->setString("   ");
    EXPECT_EQ(label->getContentSize(), Size(260, 460));
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getTexture()->getPixelsWide() * label->getTexture()->getPixelsHigh(), 1);
    EXPECT_FALSE(inkOf(label).any());
}

// Each label is drawn through the frame renderer over a coloured ground, then the
// whole-box picture in its place, and the two frames are compared. Where the frame draws
// design points as whole pixels or twice that, unturned, the cut picture is sampled at
// the very same texel positions: the same bytes. At other scales and turned, the sampler
// steps its fixed-point texel position from the first pixel of each quad, and a quad that
// starts elsewhere arrives a hundred-thousandth of a texel apart: one step of its 7-bit
// filter weights at most, so within 2 levels.
TEST_F(LabelTest, DrawsThePixelsOfItsWholeBoxPicture) {
    auto owned = std::make_unique<FrameRenderer>();
    // The director takes over the renderer below; this plain pointer is kept to read its frames.
    FrameRenderer* frames = owned.get();
    director().setSceneRenderer(std::move(owned));
    Scene* scene = Scene::create();
    // The second frame size shows 800 / 1.5 = 533.3 points of height, so the ground is made 540
    // tall to lie under all of it.
    Sprite* ground = solidSprite(320, 540, Color4B{40, 90, 160, 255});
    ground->setPosition(160, 266);
    scene->addChild(ground);
    director().runWithScene(scene);

    // The result is the ground times the source alpha, so transparent parts of the box wipe the
    // ground to zero. A label that keeps a picture of its ink alone must still do this over its
    // whole box, and the cut-out rows would show it if it did not.
    const BlendFunc cutOut{kBlendZero, kBlendSrcAlpha};  // keeps the ground only under ink
    const BlendFunc added{kBlendSrcAlpha, kBlendOne};
    struct Case {
        const char* name;
        const char* text;
        const char* before;  // laid out with this first, then given `text`
        float fontSize;
        Size box;
        TextHAlignment h;
        TextVAlignment v;
        Point position;
        // The fields from here on have defaults, so a row lists them just as far as it needs. Rows
        // are filled by position, so a new field belongs at the end.
        float scale = 1;
        float rotation = 0;
        Color3B colour = kWhite;
        uint8_t opacity = 255;
        BlendFunc blend = kBlendPremultipliedOver;
        bool flipX = false;
    };
    // Besides plain alignment, the rows cover places where a cut picture could go wrong: text
    // larger than its box, boxes and positions off whole pixels, mirroring about the box rather
    // than the ink, and blends that act on transparent texels. The re-laid out row starts with a
    // longer text, so that leftovers of it would show.
    const Case cases[] = {
        {"left top", "Buy more", nullptr, 14, Size(200, 120), TextHAlignment::Left, TextVAlignment::Top, {120, 300}},
        {"centre", "Buy more", nullptr, 14, Size(200, 120), TextHAlignment::Center, TextVAlignment::Center, {120, 300}},
        {"right bottom", "Buy more", nullptr, 14, Size(200, 120), TextHAlignment::Right, TextVAlignment::Bottom,
         {120, 300}},
        {"multi-line", "Make a cake\nfor the party\ntonight", nullptr, 16, Size(150, 100), TextHAlignment::Center,
         TextVAlignment::Top, {160, 260}},
        {"wrapped", "Make a cake for the party tonight", nullptr, 20, Size(120, 70), TextHAlignment::Center,
         TextVAlignment::Center, {160, 260}},
        {"empty", "", nullptr, 14, Size(100, 40), TextHAlignment::Center, TextVAlignment::Center, {160, 260}},
        {"re-laid out", "7", "12345 coins", 18, Size(140, 30), TextHAlignment::Right, TextVAlignment::Center,
         {160, 260}},
        {"no box", "01:00:00", nullptr, 12.5f, Size(), TextHAlignment::Left, TextVAlignment::Top, {60, 400}},
        {"text cut by the box", "Wonderful", nullptr, 30, Size(60, 16), TextHAlignment::Center,
         TextVAlignment::Center, {160, 260}},
        {"box off whole pixels", "12", nullptr, 12.5f, Size(25, 12.5f), TextHAlignment::Left, TextVAlignment::Bottom,
         {80, 90}},
        {"between pixels, tinted, faded", "Level Up", nullptr, 20, Size(150, 60), TextHAlignment::Center,
         TextVAlignment::Center, {100.3f, 200.7f}, 1, 0, Color3B{104, 81, 51}, 128},
        {"scaled", "Level Up", nullptr, 20, Size(150, 60), TextHAlignment::Left, TextVAlignment::Top, {150, 250},
         0.5f},
        {"scaled up", "Go!", nullptr, 14, Size(80, 40), TextHAlignment::Right, TextVAlignment::Bottom, {150, 250},
         2.0f},
        {"turned", "Level Up", nullptr, 20, Size(150, 60), TextHAlignment::Center, TextVAlignment::Top, {160, 260},
         1, 30},
        {"turned, box off whole pixels", "12", nullptr, 12.5f, Size(25, 12.5f), TextHAlignment::Left,
         TextVAlignment::Top, {160, 260}, 1.5f, -20},
        {"cut-out blend", "Stamp", nullptr, 24, Size(180, 70), TextHAlignment::Center, TextVAlignment::Center,
         {160, 260}, 1, 0, kWhite, 255, cutOut},
        {"cut-out blend, turned", "Stamp", nullptr, 24, Size(180, 70), TextHAlignment::Left, TextVAlignment::Top,
         {160, 260}, 1, 15, kWhite, 255, cutOut},
        {"cut-out blend, blanks", "   ", nullptr, 24, Size(180, 70), TextHAlignment::Left, TextVAlignment::Top,
         {160, 260}, 1, 0, kWhite, 255, cutOut},
        {"added", "Stamp", nullptr, 24, Size(180, 70), TextHAlignment::Center, TextVAlignment::Bottom, {160, 260}, 1,
         0, Color3B{255, 200, 0}, 200, added},
        {"mirrored", "Stamp", nullptr, 24, Size(180, 70), TextHAlignment::Left, TextVAlignment::Top, {160, 260}, 1, 0,
         kWhite, 255, kBlendPremultipliedOver, true},
    };
    // Draws one node over the ground and returns the frame. The node is taken out again
    // afterwards, so that the next frame holds the ground and its own node alone.
    auto frame = [&](Node* node) {
        scene->addChild(node);
        step(1, true);
        const Surface& f = frames->getFrame();
        // A copy is needed, because the second picture of each pair is drawn by the same renderer
        // before the two are compared.
        std::vector<uint32_t> px(static_cast<std::size_t>(f.width()) * f.height());
        // Copied row by row through row(), so nothing is assumed about how the surface lays its
        // rows out in memory.
        for (int y = 0; y < f.height(); ++y)
            std::memcpy(&px[static_cast<std::size_t>(y) * f.width()], f.row(y), 4u * f.width());
        scene->removeChild(node, true);
        return px;
    };
    // Largest difference in any one of the four bytes: 0x10203040 against 0x10223041 gives 2. It
    // works bytewise, so the channel order does not matter.
    auto channelGap = [](uint32_t p, uint32_t q) {
        int gap = 0;
        for (int shift = 0; shift < 32; shift += 8)
            gap = std::max(gap, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
        return gap;
    };
    // The scale is frame pixels per design point, 480 / 320 = 1.5 for the second size. It feeds
    // the choice of tolerance and has to match the width beside it.
    const struct {
        int width, height;
        float scale;
    } sizes[] = {{320, 480, 1}, {480, 800, 1.5f}};
    for (const auto& size : sizes) {
        setFrameSize(static_cast<float>(size.width), static_cast<float>(size.height));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(size.width));
            Label* label = Label::create(c.before ? c.before : c.text, "Helvetica-Bold", c.fontSize, c.box, c.h, c.v);
            ASSERT_NE(label, nullptr);
            // Changes the text for the row that has a `before`; for the others it sets the same
            // string again.
            label->setString(c.text);
            label->setPosition(c.position);
            label->setScale(c.scale);
            label->setRotation(c.rotation);
            label->setColor(c.colour);
            label->setOpacity(c.opacity);
            label->setBlendFunc(c.blend);
            label->setFlipX(c.flipX);
            // Built while the label is certain to exist, as frame() removes the label from the
            // scene. The RefPtr keeps the sprite alive while the label is drawn first and the
            // sprite is in no scene.
            RefPtr<Sprite> whole = wholeBoxSprite(*label);
            const std::vector<uint32_t> drawn = frame(label);
            const std::vector<uint32_t> expected = frame(whole.get());
            // The loop below indexes both frames by one counter, so a difference in size has to
            // stop the test here.
            ASSERT_EQ(drawn.size(), expected.size());
            const float pixelsPerTexel = size.scale * c.scale;
            // Unturned at scale 1 in the first frame size gives 1 and must match exactly, as must
            // 1 * 2.0 = 2. The half-scale row gives 0.5 and is allowed 2 levels, and so is each
            // row in the second size, where the products are 0.75, 1.5, 2.25 and 3. These factors
            // are exact in a float, so comparing with == holds.
            const int tolerance = c.rotation == 0 && (pixelsPerTexel == 1 || pixelsPerTexel == 2) ? 0 : 2;
            std::size_t differing = 0, first = 0;
            int widest = 0;
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                if (drawn[i] == expected[i]) continue;
                // Remembers the first differing index, which the message turns into a column and a
                // row of the frame.
                if (differing++ == 0) first = i;
                widest = std::max(widest, channelGap(drawn[i], expected[i]));
            }
            if (tolerance == 0)
                EXPECT_EQ(differing, 0u) << "first at (" << first % size.width << ", " << first / size.width
                                         << "): " << std::hex << drawn[first] << " instead of " << expected[first];
            EXPECT_LE(widest, tolerance);
        }
    }
}

TEST_F(LabelTest, AlignsTheTextInsideItsBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
    };
    // One diagonal of the nine combinations: each horizontal and each vertical value occurs once.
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
        // Free pixels on each side of the ink. The box is 150 x 60, so its last column is 149 and
        // its last row 59; ink in columns 2 to 61 leaves 2 on the left and 88 on the right.
        int left = ink.x0, right = 149 - ink.x1, top = ink.y0, bottom = 59 - ink.y1;
        switch (c.h) {
            case TextHAlignment::Left: EXPECT_LT(left, 4); EXPECT_GT(right, 40); break;
            case TextHAlignment::Center: EXPECT_NEAR(left, right, 3); break;
            case TextHAlignment::Right: EXPECT_LT(right, 4); EXPECT_GT(left, 40); break;
        }
        switch (c.v) {
            case TextVAlignment::Top: EXPECT_LT(top, 8); EXPECT_GT(bottom, 30); break;
            // Looser than the horizontal check, because a line's height includes room above and
            // below the glyphs and the ink need not sit in its middle.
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
    // Both strings are one line, and the height comes from the lines and not from the digits in
    // them.
    EXPECT_EQ(label->getContentSize().height, two.height);
    label->setString("1\n2");
    EXPECT_EQ(label->getLineCount(), 2u);
    EXPECT_GT(label->getContentSize().height, two.height);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    // Unlike blanks in a box, which keep one transparent texel, an empty string has no texture at
    // all, so a caller must expect null here.
    EXPECT_EQ(label->getTexture(), nullptr);

    // Glyphs are white: the colour tints them and the opacity scales them.
    label->setString("88");
    label->setColor(Color3B{255, 0, 0});
    label->setOpacity(128);
    // Moves the text's corner to the target's origin, so that both digits land inside the 64 x 32
    // pixels.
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
            // Pixels are premultiplied, so white tinted pure red has red equal to alpha at each
            // degree of coverage, on soft glyph edges too.
            EXPECT_EQ(p.r, p.a);
            maxAlpha = std::max<int>(maxAlpha, p.a);
        }
    // A fully covered pixel has alpha 255, scaled by opacity 128 to 128. Applying the opacity
    // twice would give about 64.
    EXPECT_EQ(maxAlpha, 128);
}

// Asks fontconfig, as the library does, so that a face present on disk but not configured
// counts as missing.
bool liberationInstalled() {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Liberation Sans"));
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, nullptr);
    // FcFontList returns just the fonts that match the family, where FcFontMatch would offer the
    // nearest one and make the family look installed. The null config means the current one.
    FcFontSet* fonts = FcFontList(nullptr, pattern, fields);
    bool found = fonts && fonts->nfont > 0;
    // The set, the field list and the pattern all belong to the caller. The set may be null, so it
    // is tested before it is freed.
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
    // "Aria", without its last letter, is expected to resolve like Arial. The last three names
    // expect DejaVu Sans on each machine, bold where the name says so.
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
        // A bold file such as LiberationSans-Bold contains the plain name too, so this check
        // settles the family and the next one the weight.
        EXPECT_NE(file.find(c.metric ? metricFile : "DejaVuSans"), std::string::npos) << file;
        // Compared both ways: a regular name that got a bold file fails as well.
        EXPECT_EQ(file.find("Bold") != std::string::npos, c.bold);
        EXPECT_GT(label->getContentSize().width, 0);
    }
}

TEST_F(LabelTest, HelveticaBoldHasItsOwnWidthsWhereLiberationIsInstalled) {
    if (!liberationInstalled()) GTEST_SKIP() << "fonts-liberation2 is not installed";
    Label* label = Label::create("01:00:00", "Helvetica-Bold", 12.5f);
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->getFontFile().find("LiberationSans-Bold"), std::string::npos) << label->getFontFile();
    // In Helvetica Bold a digit is 0.556 em wide and a colon 0.333, so the eight characters take
    // about 4 em, or 50 points at size 12.5. The limit of 53 leaves a little for rounding but
    // would not hold for a much wider face.
    EXPECT_LE(label->getContentSize().width, 53);
    EXPECT_LE(label->getTextSize().width, 53);
}

TEST_F(LabelTest, JapaneseAndMalformedTextNeverCrash) {
    // The third text is malformed UTF-8 on purpose: FF and FE can't occur in it, C3 lacks its
    // second byte, and the final E3 81 is a three-byte sequence cut short at the end of the
    // string.
    const char* texts[] = {"ケーキを作ろう", "今日はパーティー！", "\xff\xfe\xc3 broken \xe3\x81", "日本語 and English"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Label* label = Label::create(text, "Helvetica-Bold", 18);
        ASSERT_NE(label, nullptr);
        EXPECT_GT(label->getContentSize().width, 0);  // drawn with some glyph, maybe a box
        // The size alone could come from an empty picture, so the label is drawn as well and must
        // leave some ink.
        EXPECT_TRUE(inkOf(label).any());
    }
    // Ideographs wrap between characters.
    Label* boxed = Label::create("ケーキを作ろうケーキを作ろう", "Aria", 16, Size(60, 100),
                                 TextHAlignment::Left, TextVAlignment::Top);
    // The text has no spaces, so a second line proves a break between characters; the width check
    // then shows that the breaks came early enough for the box.
    EXPECT_GE(boxed->getLineCount(), 2u);
    EXPECT_LE(boxed->getTextSize().width, 60);
}

}  // namespace
