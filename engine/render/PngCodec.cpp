// libpng behind setjmp: every libpng error longjmps back into the one frame that owns no
// C++ objects, so nothing is skipped and the caller frees the png structs on every path.
#include "engine/render/PngCodec.h"

#include "engine/render/ImageLimits.h"
#include "engine/render/PixelMath.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// Largest ancillary chunk read into memory (text, palettes, profiles).
constexpr png_alloc_size_t kMaxPngChunkBytes = 8u * 1024u * 1024u;
// Text and palette chunks kept per file; pictures of the game carry a handful at most.
constexpr png_uint_32 kMaxPngCachedChunks = 256;

// One object serves both directions and both libpng pointers, error and I/O: reading uses data,
// size and pos, writing uses out. The message is a fixed array, so recording an error allocates
// nothing before the jump.
struct PngIo {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;
    std::vector<uint8_t>* out = nullptr;
    char message[160] = {0};
};

// libpng requires that an error handler does not return. The text is copied, cut to 159 characters
// if longer, because the jump abandons the frames in between; decodePng or encodePng then reports
// it.
void onPngError(png_structp png, png_const_charp msg) {
    auto* io = static_cast<PngIo*>(png_get_error_ptr(png));
    if (io) std::snprintf(io->message, sizeof io->message, "%s", msg ? msg : "error");
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

void readFromMemory(png_structp png, png_bytep dst, png_size_t length) {
    auto* io = static_cast<PngIo*>(png_get_io_ptr(png));
    // pos never passes size, so the subtraction cannot wrap, whereas pos + length could overflow.
    // With 100 bytes and pos at 90, a request for 20 exceeds the 10 left and fails the file.
    if (length > io->size - io->pos) png_error(png, "file is truncated");
    std::memcpy(dst, io->data + io->pos, length);
    io->pos += length;
}

void writeToVector(png_structp png, png_bytep src, png_size_t length) {
    auto* io = static_cast<PngIo*>(png_get_io_ptr(png));
    io->out->insert(io->out->end(), src, src + length);
}

void flushNothing(png_structp) {}

// Only plain locals here: a longjmp out of libpng lands in this frame.
bool readPng(png_structp png, png_infop info, PngIo& io, RawImage& out,
             std::vector<png_bytep>& rows) {
    // setjmp gives 0 on the direct pass and 1 when onPngError jumps back. It must come before the
    // libpng calls below, since each of them may raise an error.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &io, readFromMemory);
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
    png_set_chunk_cache_max(png, kMaxPngCachedChunks);
    // On read libpng reports a chunk over these limits as a benign error, by default only
    // a warning, and then allocates what the header claims anyway: make it fail the file.
    png_set_benign_errors(png, 0);
    // Colour-space chunks are never applied here, so their flaws (misplaced, the wrong
    // length, a known-bad profile: benign errors too) must not fail a picture: skip them.
    static const png_byte kUnusedColourChunks[] = {'g', 'A', 'M', 'A', 0, 'c', 'H', 'R', 'M', 0,
                                                   's', 'R', 'G', 'B', 0, 'i', 'C', 'C', 'P', 0};
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kUnusedColourChunks, 4);
    png_read_info(png, info);

    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    // Checked before any pixel memory is allocated, since the header alone decides how much that
    // would be.
    if (!imageSizeAllowed(width, height)) png_error(png, "image size exceeds the limits");

    int colorType = png_get_color_type(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    // From here to the filler, the transforms bring every colour type to four 8-bit channels. An
    // 8-bit grey picture without transparency, for example, becomes RGB and then gets a filler
    // byte of 255 as alpha.
    if (bitDepth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    bool hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (hasTrns) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Transparency from a tRNS chunk has already become an alpha channel, so only pictures with
    // neither that nor their own alpha get the opaque filler.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !hasTrns) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Lets png_read_image run all the passes of an interlaced file by itself.
    png_set_interlace_handling(png);
    // Applies the transforms to the info, so that the row size asked for next describes the
    // converted rows and not those in the file.
    png_read_update_info(png, info);
    // The row pointers below are spaced width * 4 bytes apart; a longer row would be written over
    // its neighbour and past the end of the buffer.
    if (png_get_rowbytes(png, info) != width * 4u) png_error(png, "unexpected row layout");

    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rgba.assign(static_cast<std::size_t>(width) * height * 4u, 0);
    rows.resize(height);
    // The rows point into out.rgba, which must not be resized until reading ends.
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = out.rgba.data() + std::size_t{y} * width * 4u;
    png_read_image(png, rows.data());
    // Reading on to the end chunk makes a file cut off after its pixel data fail as well.
    png_read_end(png, nullptr);
    return true;
}

// The caller supplies `rows` with one entry per image row and `converted` with tightly packed
// 8-bit pixels, 4 bytes each with alpha and 3 without.
bool writePng(png_structp png, png_infop info, PngIo& io, const RawImage& image,
              std::vector<uint8_t>& converted, std::vector<png_bytep>& rows, bool withAlpha) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &io, writeToVector, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::size_t channels = withAlpha ? 4 : 3;
    std::size_t rowBytes = static_cast<std::size_t>(image.width) * channels;
    for (int y = 0; y < image.height; ++y)
        rows[static_cast<std::size_t>(y)] = converted.data() + static_cast<std::size_t>(y) * rowBytes;
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool decodePng(const unsigned char* data, std::size_t size, RawImage& out, std::string& error) {
    PngIo io;
    io.data = data;
    io.size = size;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &io, onPngError, onPngWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows;
    bool ok = info && readPng(png, info, io, out, rows);
    // Reached after success and failure alike, as readPng reports a jump by returning false. It
    // also covers a failed info creation, hence the null test.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!ok) {
        error = io.message[0] ? io.message : "corrupt PNG data";
        // Rows decoded before the error may already be in `out`; the caller gets an empty image
        // instead.
        out = RawImage();
        return false;
    }
    uint8_t* p = out.rgba.data();
    for (std::size_t i = 0, n = out.rgba.size(); i < n; i += 4) {
        uint8_t a = p[i + 3];
        // Multiplying by 255 / 255 changes nothing, so opaque pixels are skipped. Otherwise a red
        // of 200 at alpha 128 becomes 100, and alpha 0 clears the colour.
        if (a == 255) continue;
        p[i] = premultiply(p[i], a);
        p[i + 1] = premultiply(p[i + 1], a);
        p[i + 2] = premultiply(p[i + 2], a);
    }
    return true;
}

bool encodePng(const RawImage& image, bool withAlpha, std::vector<uint8_t>& out, std::string& error) {
    // The conversion loop below reads four bytes for each pixel, so the buffer must match the
    // stated size exactly. A rejected image leaves `out` as it was.
    if (!imageSizeAllowed(image.width, image.height) ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4u) {
        error = "invalid image size";
        return false;
    }
    std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    std::vector<uint8_t> converted(pixels * (withAlpha ? 4 : 3));
    const uint8_t* src = image.rgba.data();
    uint8_t* dst = converted.data();
    for (std::size_t i = 0; i < pixels; ++i, src += 4) {
        uint8_t a = src[3];
        // Going back to straight colour can lose a step: 100 at alpha 128 gives (25500 + 64) / 128
        // = 199, where 200 may have been the value before premultiplying. Alpha 0 gives black.
        if (withAlpha) {
            *dst++ = unpremultiply(src[0], a);
            *dst++ = unpremultiply(src[1], a);
            *dst++ = unpremultiply(src[2], a);
            *dst++ = a;
        } else {
            *dst++ = src[0];
            *dst++ = src[1];
            *dst++ = src[2];
        }
    }

    PngIo io;
    io.out = &out;
    // writeToVector only appends, so old contents would end up in front of the PNG signature.
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &io, onPngError, onPngWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    bool ok = info && writePng(png, info, io, image, converted, rows, withAlpha);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!ok) {
        error = io.message[0] ? io.message : "PNG encoding failed";
        // Bytes written before the error are an incomplete file and are dropped.
        out.clear();
    }
    return ok;
}

}  // namespace engine
