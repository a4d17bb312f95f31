// Fixture writers use the codec libraries directly, independent of the engine's encoders.
#include "PictureFixtures.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <jpeglib.h>
#include <ostream>

namespace render_test {

namespace {

// Turns raw samples or a plain colour into encoded PNG and JPEG bytes in memory, and pixel
// functions into textures. The PNG path takes a filled picture description, sets header, palette
// and transparency, and writes the rows through libpng, which hands each piece of output to this
// callback; the vector to grow travels as libpng's io pointer. The JPEG path lets libjpeg allocate
// its buffer and copies it out. File helpers, a placement transform and a pixel printer serve the
// tests beside them.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

}  // namespace

// Nothing is checked here: the samples must already fit the size, colour type and bit depth.
PngPicture pngPicture(int width, int height, int colorType, int bitDepth, std::vector<uint8_t> samples,
                std::vector<uint8_t> paletteRgb, std::vector<uint8_t> trns) {
    PngPicture s;
    s.width = width;
    s.height = height;
    s.colorType = colorType;
    s.bitDepth = bitDepth;
    s.samples = std::move(samples);
    s.paletteRgb = std::move(paletteRgb);
    s.trns = std::move(trns);
    return s;
}

std::vector<uint8_t> encodePngFixture(const PngPicture& picture) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, picture.width, picture.height, picture.bitDepth, picture.colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Whole triples only: 7 bytes give two entries and the last byte is dropped.
    for (std::size_t i = 0; i + 2 < picture.paletteRgb.size(); i += 3)
        palette.push_back({picture.paletteRgb[i], picture.paletteRgb[i + 1], picture.paletteRgb[i + 2]});
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    // These are alpha values for the palette entries in order; entries beyond the end of the list
    // stay opaque. The null last argument means no transparent colour is set for the other types.
    if (!picture.trns.empty())
        png_set_tRNS(png, info, picture.trns.data(), static_cast<int>(picture.trns.size()), nullptr);
    // Header, palette and transparency are written here, so they must all be set before this call,
    // and the rows can only follow it.
    png_write_info(png, info);
    // Dividing the total covers packed and 16-bit samples alike: 3 x 2 pixels of 8-bit RGB are 18
    // bytes, so 9 a row. The height must not be zero.
    std::size_t rowBytes = picture.samples.size() / picture.height;
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, picture.samples.data() + rowBytes * y);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<uint8_t> encodeJpegFixture(int width, int height, engine::Color3B colour) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // With a null buffer libjpeg allocates one with malloc and grows it as needed, hence the free
    // below.
    jpeg_mem_dest(&cinfo, &buffer, &length);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; they also reset the
    // quality, so that comes after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(static_cast<std::size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[x * 3] = colour.r;
        row[x * 3 + 1] = colour.g;
        row[x * 3 + 2] = colour.b;
    }
    // Writing a scanline advances next_scanline; the same row serves for the whole height.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Pointer and length are final only once compression has finished.
    std::vector<uint8_t> out(buffer, buffer + length);
    std::free(buffer);
    return out;
}

// A file that cannot be opened gives an empty vector, just like an empty file.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

engine::Texture2D* makeTexture(int width, int height,
                               const std::function<engine::Color4B(int, int)>& fn) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            engine::Color4B c = fn(x, y);
            // Rows run from the top without padding: in a texture 4 wide, texel (1, 2) starts at
            // byte (2 * 4 + 1) * 4 = 36.
            uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    return engine::Texture2D::createWithPixels(width, height, rgba.data());
}

engine::Texture2D* makeSolidTexture(int width, int height, engine::Color4B colour) {
    return makeTexture(width, height, [colour](int, int) { return colour; });
}

// The scale applies to both axes alike, so c and d follow from b and a. Turned 90 degrees at scale
// 2 and moved to (5, 0), the point (1, 0) lands on (5, 2).
engine::AffineTransform placed(float degrees, float scale, float x, float y) {
    const double r = degrees * M_PI / 180.0;
    engine::AffineTransform t;
    t.a = static_cast<float>(std::cos(r)) * scale;
    t.b = static_cast<float>(std::sin(r)) * scale;
    t.c = -t.b;
    t.d = t.a;
    t.tx = x;
    t.ty = y;
    return t;
}

}  // namespace render_test

namespace engine {
// The casts print numbers where a uint8_t would come out as a character. GoogleTest finds the
// function because it shares the colour's namespace.
void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine
