// Damaged PNG files that once made the decoder allocate what their chunk headers claimed:
// each must fail on the size limits before anything that large is asked for.
#include "MalformedInputs.h"

#include "engine/render/PngCodec.h"
#include "engine/render/RawImage.h"

#include <gtest/gtest.h>

namespace {

struct MalformedPng {
    const char* file;
    const char* reason;  // part of the decoder's message
};

TEST(MalformedPngTest, ChunksBeyondTheLimitsFailTheFileBeforeAllocating) {
    const MalformedPng cases[] = {
        // A 41-byte file whose ancillary chunk declares 2 GiB.
        {"png/huge-tEXt-chunk.png", "too large"},
        {"png/huge-zTXt-chunk.png", "too large"},
        {"png/huge-iTXt-chunk.png", "too large"},
        {"png/huge-sPLT-chunk.png", "too large"},
        {"png/huge-eXIf-chunk.png", "too large"},
        // Thousands of small text chunks: more than the chunk cache keeps.
        {"png/many-text-chunks.png", "chunk cache"},
    };
    for (const MalformedPng& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = malformedInput(c.file);
        ASSERT_FALSE(bytes.empty());
        engine::RawImage image;
        std::string error;
        EXPECT_FALSE(engine::decodePng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                       image, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(image.rgba.empty());
    }
}

TEST(MalformedPngTest, FlawsInColourChunksTheDecoderDoesNotApplyDoNotFailThePicture) {
    // gAMA after the palette, sRGB and cHRM of the wrong length: libpng's benign errors,
    // which strict reading would turn into failures; the decoder applies none of them.
    const std::string bytes = malformedInput("png/misplaced-colour-chunks.png");
    ASSERT_FALSE(bytes.empty());
    engine::RawImage image;
    std::string error;
    ASSERT_TRUE(engine::decodePng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), image,
                                  error))
        << error;
    const std::vector<uint8_t> expected = {255, 0, 0, 255, 0, 255, 0, 255};
    EXPECT_EQ(image.rgba, expected);
}

TEST(MalformedPngTest, OrdinaryAncillaryChunksStillDecode) {
    // Gamma, colour space, text and pixel size within the limits: strict reading keeps
    // such pictures as they are.
    const std::string bytes = malformedInput("png/ancillary-chunks.png");
    ASSERT_FALSE(bytes.empty());
    engine::RawImage image;
    std::string error;
    ASSERT_TRUE(engine::decodePng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), image,
                                  error))
        << error;
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 1);
    const std::vector<uint8_t> expected = {255, 0, 0, 255, 0, 0, 128, 128};  // premultiplied
    EXPECT_EQ(image.rgba, expected);
}

}  // namespace
