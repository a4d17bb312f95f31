// Small picture fixtures for the render tests: a temporary folder, PNG and JPEG files
// written straight through libpng/libjpeg, and textures from a pixel function.
#pragma once

#include "TempFolder.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace render_test {

using ::TempFolder;

// A PNG of any colour type and bit depth; `samples` holds the rows top first, packed as
// libpng expects for that type (16-bit samples big-endian). `palette`/`trns` for type 3.
struct PngPicture {
    int width = 1;
    int height = 1;
    int colorType = 6;  // PNG_COLOR_TYPE_RGBA
    int bitDepth = 8;
    std::vector<uint8_t> samples;
    std::vector<uint8_t> paletteRgb;
    std::vector<uint8_t> trns;
};
PngPicture pngPicture(int width, int height, int colorType, int bitDepth, std::vector<uint8_t> samples,
                std::vector<uint8_t> paletteRgb = {}, std::vector<uint8_t> trns = {});
std::vector<uint8_t> encodePngFixture(const PngPicture& picture);
// Baseline JPEG of a solid colour.
std::vector<uint8_t> encodeJpegFixture(int width, int height, engine::Color3B colour);

std::vector<uint8_t> readFile(const std::string& path);
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

// A texture whose texel (x, yFromTop) is `fn(x, yFromTop)` (premultiplied).
engine::Texture2D* makeTexture(int width, int height,
                               const std::function<engine::Color4B(int, int)>& fn);
engine::Texture2D* makeSolidTexture(int width, int height, engine::Color4B colour);
// Node to target: turned `degrees` counter-clockwise and scaled about the origin, then
// moved to (x, y).
engine::AffineTransform placed(float degrees, float scale, float x, float y);

// Every render test starts with an empty texture cache and drains the pool afterwards.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TextureCache::resetForTests(); }
    void TearDown() override {
        engine::TextureCache::resetForTests();
        engine::AutoreleasePool::instance().drain();
    }
};

}  // namespace render_test

namespace engine {
// Readable pixel values in assertion messages.
void PrintTo(const Color4B& c, std::ostream* os);
}  // namespace engine
