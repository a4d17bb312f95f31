// Screenshots at design resolution without alpha, and the album and mail requests.
#include "GameTest.h"

#include "engine/base/Array.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "foundation/QBUtilities.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

class ScreenshotTest : public testing_support::GameTest {
protected:
    // A sprite of one premultiplied colour.
    static engine::Sprite* solidSprite(int w, int h, engine::Color4B c) {
        std::vector<uint8_t> rgba;
        // Four bytes for each pixel, so a 40 x 40 sprite takes 6400. With a single colour the
        // order of the rows does not matter.
        for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        return engine::Sprite::createWithTexture(engine::Texture2D::createWithPixels(w, h, rgba.data()));
    }

    std::vector<unsigned char> fileBytes(const std::string& name) const {
        // Binary mode keeps the bytes unchanged on platforms that translate line endings. A file
        // that cannot be opened yields an empty vector, so callers check the size before indexing.
        std::ifstream in(writablePath() + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(ScreenshotTest, SavesTheNodesAtDesignResolutionWithoutAlpha) {
    setFrameSize(480, 800);  // design resolution 320 x 533.33
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* opaque = solidSprite(40, 40, {200, 100, 50, 255});
    engine::Sprite* halfSeen = solidSprite(20, 20, {100, 50, 24, 128});  // premultiplied
    opaque->setPosition(100, 100);                                         // covers 80..120
    halfSeen->setPosition(250, 400);                                       // covers 240..260
    scene->addChild(opaque);
    scene->addChild(halfSeen);
    director().runWithScene(scene);
    step();

    engine::Array* nodes = engine::Array::create();
    nodes->addObject(opaque);
    nodes->addObject(halfSeen);
    ASSERT_TRUE(QBUtilities::saveScreenToFile("shot.png", nodes));

    // The nodes stay where they were.
    EXPECT_EQ(opaque->getParent(), scene);
    EXPECT_EQ(opaque->getPosition(), engine::Point(100, 100));

    const std::vector<unsigned char> bytes = fileBytes("shot.png");
    // Guards the index 25 used next. In a PNG the colour type follows 8 signature bytes, 8 bytes
    // of chunk length and type, 8 of width and height and 1 of bit depth.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[25], 2) << "PNG colour type: RGB, no alpha channel";

    engine::Image* image = engine::Image::createWithFile(writablePath() + "shot.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 320);
    // The design height of 533.33 is cut to whole pixels.
    EXPECT_EQ(image->getHeight(), 533);
    EXPECT_TRUE(image->isOpaque());
    // The image is in file order: row 0 is the top of the window.
    auto atGL = [&](int x, int y) { return image->pixelAt(x, image->getHeight() - 1 - y); };
    // World y counts from the bottom, so y = 100 is read from row 533 - 1 - 100 = 432.
    EXPECT_EQ(atGL(100, 100), (engine::Color4B{200, 100, 50, 255}));
    // Premultiplied colour is added as it is to what remains of the black behind it, so 100, 50,
    // 24 come through unchanged and only the alpha becomes 255. Multiplying by alpha again would
    // halve them.
    EXPECT_EQ(atGL(250, 400), (engine::Color4B{100, 50, 24, 255}));  // over black
    EXPECT_EQ(atGL(10, 10), (engine::Color4B{0, 0, 0, 255}));
    // The column runs through the opaque sprite, but 130 is above its top edge at 120, so a
    // shifted or stretched capture would show colour here.
    EXPECT_EQ(atGL(100, 130), (engine::Color4B{0, 0, 0, 255}));
}

TEST_F(ScreenshotTest, WithoutNodesThePictureIsBlack) {
    // A null list is accepted and still writes a full picture, here at the default window size of
    // 320 x 480.
    ASSERT_TRUE(QBUtilities::saveScreenToFile("screen.png", nullptr));
    engine::Image* image = engine::Image::createWithFile(writablePath() + "screen.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 320);
    EXPECT_EQ(image->getHeight(), 480);
    EXPECT_EQ(image->pixelAt(160, 240), (engine::Color4B{0, 0, 0, 255}));
    // A null file name is refused with false.
    EXPECT_FALSE(QBUtilities::saveScreenToFile(nullptr, nullptr));
}

TEST_F(ScreenshotTest, SaveAndMailAskTheJavaSideForTheWritableFiles) {
    // The stored number names the album file, so 3 leads to 3.png; the mail request uses
    // screen.png whatever the number is.
    store().setIntegerForKey("picture", 3);
    QBUtilities::save(nullptr);
    // Mailing drops textures nothing holds.
    engine::TextureCache::instance().addImage("Uicommon/suo.png");
    // Shows that the texture was cached before mailing, so that the null afterwards can be put
    // down to the mail call.
    ASSERT_NE(engine::TextureCache::instance().textureForKey("Uicommon/suo.png"), nullptr);
    QBUtilities::mail(nullptr);
    EXPECT_EQ(engine::TextureCache::instance().textureForKey("Uicommon/suo.png"), nullptr);

    EXPECT_EQ(jni().described(),
              (std::vector<std::string>{"saveToAlbumWithFile(\"" + writablePath() + "3.png\")",
                                        "shareByEmailWithFile(\"" + writablePath() + "screen.png\")"}));
    EXPECT_EQ(store().getIntegerForKey("picture", 0), 3);  // only the album's answer advances it
}

}  // namespace
