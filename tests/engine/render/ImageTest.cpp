// Decoding every PNG colour type and JPEG, refusing bad or oversized files, and saving.
#include "PictureFixtures.h"

#include "engine/platform/LogCapture.h"
#include "engine/render/Image.h"
#include "engine/render/Surface.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

using engine::Color4B;
using engine::Image;
using engine::RefPtr;
using namespace render_test;

namespace {

// Runs small pictures through Image and compares the pixels, source format and log lines that come
// out with values worked out by hand. Two tables drive the parameterised tests: PNGs that must
// decode, from memory and from a file alike, and byte strings that must give null and a log line.
// The other tests save a premultiplied picture to a temporary folder and load it back, since what
// a save wrote is judged mainly by decoding it again. The last one follows pixels from a Surface
// to an Image and on into a texture, where the row order turns over.
struct DecodeCase {
    const char* name;
    PngPicture picture;
    // Premultiplied values. The test compares as many pixels as are listed here, so a short list
    // checks less of the row.
    std::vector<Color4B> expected;  // row 0, left to right
};

// RenderTest is already a fixture, so the parameter comes in through WithParamInterface as a
// second base.
class PngDecodeTest : public RenderTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(PngDecodeTest, GivesPremultipliedRgbaFromMemoryAndFile) {
    const DecodeCase& c = GetParam();
    std::vector<uint8_t> bytes = encodePngFixture(c.picture);
    TempFolder dir;
    writeFile(dir.file("picture.png"), bytes);
    RefPtr<Image> fromMemory = Image::createWithData(bytes.data(), bytes.size());
    RefPtr<Image> fromFile = Image::createWithFile(dir.file("picture.png"));
    // The raw pointers are borrowed from the two RefPtrs, which outlive the loop.
    for (Image* image : {fromMemory.get(), fromFile.get()}) {
        ASSERT_TRUE(image);
        EXPECT_EQ(image->getWidth(), c.picture.width);
        EXPECT_EQ(image->getHeight(), c.picture.height);
        EXPECT_EQ(image->getSourceFormat(), engine::ImageFormat::Png);
        for (std::size_t x = 0; x < c.expected.size(); ++x)
            EXPECT_EQ(image->pixelAt(static_cast<int>(x), 0), c.expected[x]) << "pixel " << x;
    }
}

// Worked values: in rgba8, 200 at alpha 128 becomes 200 * 128 / 255 = 100. In grayAlpha8, alpha 0
// wipes grey 200 to zero and alpha 51 turns 255 into 51. In gray1, the byte 0x80 has its top bit
// set, so the first pixel is white and the second black. The palette has one transparency entry,
// so index 0 gets alpha 128 and index 1 stays opaque. In rgba16, the sample 0x8080 becomes 128.
INSTANTIATE_TEST_SUITE_P(
    ColourTypes, PngDecodeTest,
    ::testing::Values(
        DecodeCase{"rgba8", pngPicture(2, 1, PNG_COLOR_TYPE_RGBA, 8, {200, 100, 50, 128, 10, 20, 30, 255}),
                   {{100, 50, 25, 128}, {10, 20, 30, 255}}},
        DecodeCase{"rgb8", pngPicture(2, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 250, 251, 252}),
                   {{1, 2, 3, 255}, {250, 251, 252, 255}}},
        DecodeCase{"gray8", pngPicture(2, 1, PNG_COLOR_TYPE_GRAY, 8, {77, 0}),
                   {{77, 77, 77, 255}, {0, 0, 0, 255}}},
        DecodeCase{"grayAlpha8", pngPicture(2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {200, 0, 255, 51}),
                   {{0, 0, 0, 0}, {51, 51, 51, 51}}},
        DecodeCase{"gray1", pngPicture(2, 1, PNG_COLOR_TYPE_GRAY, 1, {0x80}),
                   {{255, 255, 255, 255}, {0, 0, 0, 255}}},
        DecodeCase{"paletteWithTransparency",
                   pngPicture(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, {255, 0, 0, 0, 0, 255}, {128}),
                   {{128, 0, 0, 128}, {0, 0, 255, 255}}},
        DecodeCase{"rgba16",
                   pngPicture(1, 1, PNG_COLOR_TYPE_RGBA, 16, {0xFF, 0xFF, 0x00, 0x00, 0x80, 0x80, 0xFF, 0xFF}),
                   {{255, 0, 128, 255}}}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST_F(RenderTest, JpegDecodesOpaque) {
    std::vector<uint8_t> bytes = encodeJpegFixture(8, 8, {200, 30, 60});
    RefPtr<Image> image = Image::createWithData(bytes.data(), bytes.size());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getSourceFormat(), engine::ImageFormat::Jpeg);
    EXPECT_EQ(image->getWidth(), 8);
    EXPECT_TRUE(image->isOpaque());
    Color4B c = image->pixelAt(3, 4);
    // JPEG is lossy, so even a solid colour may come back a few levels off.
    EXPECT_NEAR(c.r, 200, 4);
    EXPECT_NEAR(c.g, 30, 4);
    EXPECT_NEAR(c.b, 60, 4);
}

// A real PNG whose header claims another size, with a valid checksum.
std::vector<uint8_t> pngClaiming(uint32_t width, uint32_t height) {
    // Just the header fields and their checksum are altered; the picture data still describes one
    // pixel.
    std::vector<uint8_t> bytes = encodePngFixture(pngPicture(1, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}));
    // PNG integers are big-endian: 5000 is written as 00 00 13 88.
    auto put32 = [&](std::size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    put32(16, width);  // IHDR data starts after signature, length and type
    put32(20, height);
    // A chunk's checksum covers its type and data, here 4 + 13 = 17 bytes from offset 12, and
    // follows the data at 16 + 13 = 29. It has to be computed after both sizes are written, or the
    // decoder would reject the checksum before it looked at the size.
    put32(29, static_cast<uint32_t>(crc32(0, bytes.data() + 12, 17)));
    return bytes;
}

// A real JPEG whose frame header claims another size.
std::vector<uint8_t> jpegClaiming(uint16_t width, uint16_t height) {
    std::vector<uint8_t> bytes = encodeJpegFixture(8, 8, {1, 2, 3});
    // The bound keeps i + 8, the last byte written, inside the buffer.
    for (std::size_t i = 0; i + 9 < bytes.size(); ++i) {
        // FF C0 opens a baseline frame header. Two length bytes and one precision byte follow,
        // then the height and the width, high byte first: 60000 is stored as EA 60. JPEG headers
        // carry no checksum to renew.
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 5] = height >> 8;
            bytes[i + 6] = height & 0xFF;
            bytes[i + 7] = width >> 8;
            bytes[i + 8] = width & 0xFF;
            break;
        }
    }
    return bytes;
}

// Takes its argument by value, so the shortened vector is a separate copy and the start of the
// file stays valid.
std::vector<uint8_t> firstHalf(std::vector<uint8_t> bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

struct RejectCase {
    const char* name;
    std::vector<uint8_t> bytes;
    // Text that must appear in the log besides the common "cannot decode" line; it tells which
    // check refused the file.
    const char* logged;
};

class RejectTest : public RenderTest, public ::testing::WithParamInterface<RejectCase> {};

TEST_P(RejectTest, GivesNullWithALogLine) {
    const RejectCase& c = GetParam();
    // Capturing starts before the decode, so that its messages are there to search.
    engine::LogCapture log;
    RefPtr<Image> image = Image::createWithData(c.bytes.data(), c.bytes.size());
    EXPECT_FALSE(image);
    EXPECT_TRUE(log.contains("Image: cannot decode")) << ::testing::PrintToString(log.lines());
    EXPECT_TRUE(log.contains(c.logged)) << ::testing::PrintToString(log.lines());
}

std::vector<uint8_t> noisePng() {
    std::vector<uint8_t> samples(64 * 64 * 4);
    // Values that change from sample to sample keep the compressed data long, so half of the file
    // ends inside the pixel data. The product is shifted before it is narrowed: i = 1 gives 7919
    // >> 3 = 989, stored as 221.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(i * 7919 >> 3);
    return encodePngFixture(pngPicture(64, 64, PNG_COLOR_TYPE_RGBA, 8, samples));
}

// The two TIFF rows differ in byte order mark. A JPEG stores each side in 16 bits, so its claim
// stays below 65536, while a PNG can claim 100000; for that row the log need only name the format.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, RejectTest,
    ::testing::Values(
        RejectCase{"tiffLittleEndian", {'I', 'I', 42, 0, 8, 0, 0, 0}, "TIFF"},
        RejectCase{"tiffBigEndian", {'M', 'M', 0, 42, 0, 0, 0, 8}, "TIFF"},
        RejectCase{"garbage", {'h', 'e', 'l', 'l', 'o', ' ', 'c', 'a', 'k', 'e'}, "not a PNG or JPEG"},
        RejectCase{"empty", {}, "not a PNG or JPEG"},
        RejectCase{"truncatedPng", firstHalf(noisePng()), "(PNG)"},
        RejectCase{"truncatedJpeg", firstHalf(encodeJpegFixture(64, 64, {9, 99, 199})), "(JPEG)"},
        RejectCase{"pngClaiming100000Square", pngClaiming(100000, 100000), "(PNG)"},
        RejectCase{"pngOverPixelBudget", pngClaiming(5000, 5000), "exceeds the limits"},
        RejectCase{"jpegClaiming60000Square", jpegClaiming(60000, 60000), "exceeds the limits"}),
    [](const ::testing::TestParamInfo<RejectCase>& info) { return std::string(info.param.name); });

TEST_F(RenderTest, MissingFileGivesNullWithALogLine) {
    TempFolder dir;
    engine::LogCapture log;
    EXPECT_FALSE(Image::createWithFile(dir.file("nothing-here.png")));
    EXPECT_TRUE(log.contains("nothing-here.png"));
}

RefPtr<Image> threePixels() {
    // Premultiplied: half-transparent orange, transparent, opaque blue-grey.
    return Image::createWithPixels(3, 1, {100, 50, 25, 128, 0, 0, 0, 0, 10, 20, 30, 255});
}

TEST_F(RenderTest, PngWithoutAlphaReadsBackWithTheSameRgb) {
    TempFolder dir;
    RefPtr<Image> image = threePixels();
    ASSERT_TRUE(image->saveToFile(dir.file("flat.png"), false));
    std::vector<uint8_t> bytes = readFile(dir.file("flat.png"));
    // Guards the read of byte 25, the colour type: the header data starts at 16, and two 4-byte
    // sizes and the bit depth come before it.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[25], PNG_COLOR_TYPE_RGB);
    RefPtr<Image> back = Image::createWithFile(dir.file("flat.png"));
    ASSERT_TRUE(back);
    for (int x = 0; x < 3; ++x) {
        Color4B was = image->pixelAt(x, 0);
        // Dropping alpha keeps the stored premultiplied colour: (100, 50, 25, 128) comes back as
        // (100, 50, 25, 255), not as the brighter 200, 100, 50.
        EXPECT_EQ(back->pixelAt(x, 0), (Color4B{was.r, was.g, was.b, 255})) << "pixel " << x;
    }
}

TEST_F(RenderTest, PngWithAlphaRoundTripsExactly) {
    TempFolder dir;
    RefPtr<Image> image = threePixels();
    ASSERT_TRUE(image->saveToFile(dir.file("alpha.png"), true));
    RefPtr<Image> back = Image::createWithFile(dir.file("alpha.png"));
    ASSERT_TRUE(back);
    // PNG stores colour that is not premultiplied, so 100 at alpha 128 goes out as about 199.
    // Loading gives 199 * 128 / 255 = 99.9, which must round to 100 and not be cut to 99.
    EXPECT_EQ(back->getPixels(), image->getPixels());
}

TEST_F(RenderTest, SavePathChoosesTheFormat) {
    TempFolder dir;
    RefPtr<Image> image = threePixels();
    struct Case {
        const char* file;
        engine::ImageFormat format;
    };
    // No extension and an unknown one both give PNG, and the capitals in JPG still select JPEG.
    for (Case c : {Case{"cachefile", engine::ImageFormat::Png}, Case{"shot.data", engine::ImageFormat::Png},
                   Case{"photo.JPG", engine::ImageFormat::Jpeg}}) {
        ASSERT_TRUE(image->saveToFile(dir.file(c.file), false)) << c.file;
        RefPtr<Image> back = Image::createWithFile(dir.file(c.file));
        ASSERT_TRUE(back) << c.file;
        EXPECT_EQ(back->getSourceFormat(), c.format) << c.file;
        EXPECT_TRUE(back->isOpaque()) << c.file;
    }
    engine::LogCapture log;
    EXPECT_FALSE(image->saveToFile(dir.file("no/such/folder/x.png")));
    EXPECT_TRUE(log.contains("cannot write"));
}

TEST_F(RenderTest, SurfaceRowsCountFromTheBottomAndExportInFileOrder) {
    engine::Surface surface(3, 2);
    surface.setPixel(0, 0, {255, 0, 0, 255});  // bottom-left
    surface.setPixel(2, 1, {0, 0, 80, 80});    // top-right
    EXPECT_EQ(surface.pixel(0, 0), (Color4B{255, 0, 0, 255}));
    // Reading outside the 3 x 2 surface gives a transparent pixel.
    EXPECT_EQ(surface.pixel(5, 5), Color4B{});
    RefPtr<Image> image = surface.toImage();
    ASSERT_TRUE(image);
    // Image rows count from the top, so with height 2 surface row 0 is image row 1, and surface
    // row 1 is image row 0.
    EXPECT_EQ(image->pixelAt(0, 1), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(image->pixelAt(2, 0), (Color4B{0, 0, 80, 80}));
    EXPECT_EQ(image->pixelAt(1, 0), Color4B{});

    RefPtr<engine::Texture2D> texture = engine::Texture2D::createWithImage(image);
    ASSERT_TRUE(texture);
    // The texture's surface counts from the bottom again, while readPixels returns the image's
    // order.
    EXPECT_EQ(texture->getSurface().pixel(0, 0), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(texture->readPixels(), image->getPixels());
    EXPECT_FALSE(texture->isOpaque());
}

}  // namespace
