// The texture cache: one load per full path, keys, dropping unused textures, reloading.
#include "PictureFixtures.h"

#include "engine/data/FileUtils.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>

using engine::Color4B;
using engine::Image;
using engine::RefPtr;
using engine::Texture2D;
using engine::TextureCache;
using namespace render_test;

namespace {

// Gives each test its own temporary asset folder, so relative names resolve there and files from
// one test are not seen by another.
class TextureCacheTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // FileUtils is shared by the whole process, so it is reset before the new root is set and
        // again in TearDown. Without the second reset it would keep pointing at this test's folder
        // after dir is gone.
        engine::FileUtils::resetForTests();
        engine::FileUtils::instance().setAssetRoot(dir.path());
    }
    void TearDown() override {
        engine::FileUtils::resetForTests();
        RenderTest::TearDown();
    }
    // A solid opaque PNG in the asset folder.
    void writePicture(const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
        // Three samples per pixel and no alpha: a 3 x 2 picture needs 18 bytes.
        std::vector<uint8_t> samples;
        for (int i = 0; i < w * h; ++i) samples.insert(samples.end(), {r, g, b});
        writeFile(dir.file(name), encodePngFixture(pngPicture(w, h, PNG_COLOR_TYPE_RGB, 8, samples)));
    }
    TextureCache& cache() { return TextureCache::instance(); }

    TempFolder dir;
};

TEST_F(TextureCacheTest, LoadsEachFullPathOnce) {
    writePicture("cake.png", 3, 2, 255, 0, 0);
    Texture2D* first = cache().addImage("cake.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPixelsWide(), 3);
    EXPECT_EQ(first->getContentSize(), engine::Size(3, 2));
    // With the file gone a second read would have to fail, so getting the same pointer below
    // proves that the cache answered.
    std::remove(dir.file("cake.png").c_str());
    EXPECT_EQ(cache().addImage("cake.png"), first);            // not read again
    EXPECT_EQ(cache().addImage(dir.file("cake.png")), first);  // same full path
    EXPECT_EQ(cache().textureForKey("cake.png"), first);
    EXPECT_EQ(first->retainCount(), 1u);  // only the cache holds it, nothing pooled
    EXPECT_EQ(cache().count(), 1u);

    // The capture has to exist before the failing loads, whose messages it checks.
    engine::LogCapture log;
    // This file exists but does not begin with a PNG signature, so it fails in decoding, whereas
    // missing.png fails in finding the file.
    writeFile(dir.file("broken.png"), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    EXPECT_FALSE(cache().addImage("missing.png"));
    EXPECT_FALSE(cache().addImage("broken.png"));
    EXPECT_FALSE(cache().addImage(""));
    EXPECT_TRUE(log.contains("missing.png"));
    EXPECT_TRUE(log.contains("broken.png"));
    // Failed loads leave no entry behind.
    EXPECT_EQ(cache().count(), 1u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesHeldElsewhere) {
    writePicture("held.png", 2, 2, 0, 255, 0);
    writePicture("loose.png", 2, 2, 0, 0, 255);
    // The RefPtr adds a second reference beside the cache's own. That reference is what makes
    // removeUnusedTextures spare this texture.
    RefPtr<Texture2D> held = cache().addImage("held.png");
    ASSERT_TRUE(held);
    ASSERT_TRUE(cache().addImage("loose.png"));
    // A texture added from an image under a key is swept by the same rule as one loaded from a
    // file.
    RefPtr<Image> picture = Image::createWithPixels(1, 1, {9, 9, 9, 255});
    ASSERT_TRUE(cache().addImage(picture, "0123456789abcdef0123456789abcdef"));

    cache().removeUnusedTextures();
    EXPECT_EQ(cache().textureForKey("held.png"), held.get());
    EXPECT_FALSE(cache().textureForKey("loose.png"));
    EXPECT_FALSE(cache().textureForKey("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(held->getSurface().pixel(0, 0), (Color4B{0, 255, 0, 255}));

    // Once the last outside reference is dropped, the next sweep takes this texture as well.
    held = nullptr;
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().count(), 0u);
}

TEST_F(TextureCacheTest, ImagesAddedUnderAKeyAreFoundByIt) {
    const std::string key = "9e107d9d372bb6826bd81d3542a419d6";
    RefPtr<Image> picture = Image::createWithPixels(2, 1, {255, 0, 0, 255, 0, 0, 0, 0});
    Texture2D* texture = cache().addImage(picture, key);
    ASSERT_TRUE(texture);
    EXPECT_EQ(cache().textureForKey(key), texture);
    // Adding under a key already in use returns the existing texture and ignores the new image.
    // The next check confirms it: the pixels are still those of the 2 x 1 picture.
    EXPECT_EQ(cache().addImage(Image::createWithPixels(1, 1, {1, 1, 1, 255}), key), texture);
    EXPECT_EQ(texture->readPixels(), picture->getPixels());
    EXPECT_FALSE(cache().addImage(nullptr, "other"));
    cache().removeTextureForKey(key);
    EXPECT_FALSE(cache().textureForKey(key));
}

TEST_F(TextureCacheTest, ReloadReadsTheFilesIntoTheSameTextures) {
    // The file is rewritten under one name three times, while the test holds a single texture
    // throughout.
    writePicture("swap.png", 2, 2, 255, 0, 0);
    RefPtr<Texture2D> texture = cache().addImage("swap.png");
    ASSERT_TRUE(texture);
    writePicture("swap.png", 2, 2, 0, 0, 255);
    // Reloading replaces the contents of the existing object, so pointers held elsewhere stay
    // valid and show the new picture.
    cache().reloadAllTextures();
    EXPECT_EQ(cache().addImage("swap.png"), texture.get());
    EXPECT_EQ(texture->getSurface().pixel(1, 1), (Color4B{0, 0, 255, 255}));

    // The size may change as well: pixel (3, 2) exists only after growing from 2 x 2 to 4 x 3.
    writePicture("swap.png", 4, 3, 0, 255, 0);
    cache().reloadAllTextures();
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(texture->getSurface().pixel(3, 2), (Color4B{0, 255, 0, 255}));

    engine::LogCapture log;
    // Only the first four of the eight signature bytes. The reload fails, logs a message and
    // leaves the texture with its last good pixels.
    writeFile(dir.file("swap.png"), {0x89, 'P', 'N', 'G'});
    cache().reloadAllTextures();
    EXPECT_TRUE(log.contains("cannot reload"));
    EXPECT_EQ(texture->getSurface().pixel(3, 2), (Color4B{0, 255, 0, 255}));
}

TEST_F(TextureCacheTest, TestPicturesStandInForFiles) {
    // Pixels are given top row first, so the opaque one is the lower of the two, and a surface
    // counts y from the bottom.
    cache().putPictureForTests("virtual/icon.png", Image::createWithPixels(1, 2, {0, 0, 0, 0, 7, 8, 9, 255}));
    Texture2D* texture = cache().addImage("virtual/icon.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getSurface().pixel(0, 0), (Color4B{7, 8, 9, 255}));  // bottom row
    // The test picture is filed under its full path, so the short name and the path in the asset
    // folder lead to one texture.
    EXPECT_EQ(cache().addImage(dir.file("virtual/icon.png")), texture);

    engine::LogCapture log;
    // Lookups go by the resolved path. With a new resolver the same name leads to a different
    // path, where neither the cached texture nor the test picture is found.
    cache().setPathResolver([](const std::string& name) { return "/elsewhere/" + name; });
    EXPECT_FALSE(cache().addImage("virtual/icon.png"));
    EXPECT_TRUE(log.contains("/elsewhere/virtual/icon.png"));
}

}  // namespace
