// libpng and libjpeg output; neither writes timestamps, so output is byte-for-byte stable.
#include "ImageWriter.h"

#include <png.h>

#include <cstdio>
#include <csetjmp>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace picture_gen {

namespace {

// Owns the handle, so each return from a writer closes it. Copying is barred because two owners
// would close it twice. `f` is null when opening failed, and both writers test that first.
struct File {
    std::FILE* f;
    explicit File(const std::string& path) : f(std::fopen(path.c_str(), "wb")) {}
    ~File() { if (f) std::fclose(f); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
};

struct JpegError {
    // This must stay the first member: jpegErrorExit receives a pointer to it and casts that to
    // the whole struct.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// The default libjpeg handler ends the process; this one jumps back to the setjmp in writeJpeg,
// which must have run before an error can occur.
void jpegErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

}  // namespace

namespace {

// Holds only trivially destructible locals, so nothing is clobbered by libpng's longjmp.
bool encodePng(std::FILE* out, int width, int height, png_bytepp rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // libpng reports a failure in the calls below by jumping back here, where setjmp returns
    // non-zero.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    // Placeholders are flat colour; fast compression is plenty.
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_rows(png, rows, static_cast<png_uint_32>(height));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(const Canvas& canvas, const std::string& path, std::string& error) {
    File file(path);
    if (!file.f) { error = "cannot open " + path; return false; }
    // The rows point straight into the canvas, so no pixels are copied. The vector lives here and
    // not in encodePng because a longjmp does not run destructors.
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(canvas.height()));
    for (int y = 0; y < canvas.height(); ++y)
        rows[y] = canvas.pixels().data() + static_cast<std::size_t>(y) * canvas.width() * 4;
    if (!encodePng(file.f, canvas.width(), canvas.height(), const_cast<png_bytepp>(rows.data()))) {
        error = "libpng failed writing " + path;
        return false;
    }
    return true;
}

bool writeJpeg(const Canvas& canvas, const std::string& path, std::string& error) {
    File file(path);
    if (!file.f) { error = "cannot open " + path; return false; }
    const int w = canvas.width(), h = canvas.height();
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
    const auto& px = canvas.pixels();
    for (std::size_t i = 0, n = static_cast<std::size_t>(w) * h; i < n; ++i) {
        unsigned a = px[i * 4 + 3];
        // Each channel is mixed with white by alpha: alpha 0 gives 255, alpha 255 keeps the
        // colour, and black at alpha 128 gives 255 * 127 / 255 = 127.
        for (int c = 0; c < 3; ++c)
            rgb[i * 3 + c] = static_cast<unsigned char>((px[i * 4 + c] * a + 255 * (255 - a)) / 255);
    }
    jpeg_compress_struct cinfo{};
    JpegError err{};
    // The error manager is set before the compressor is created, since creation itself can report
    // an error.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    // `file` and `rgb` were built before this point, so the return after a jump still releases
    // them. cinfo starts zeroed, which lets the destroy call cope with an error raised early in
    // creation.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        error = "libjpeg failed writing " + path;
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file.f);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; the quality comes after because
    // this call sets one of its own.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // libjpeg advances next_scanline as it accepts rows, so it serves as both the loop counter and
    // the row index.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = &rgb[static_cast<std::size_t>(cinfo.next_scanline) * w * 3];
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Finishing writes out what is still buffered and the end marker, so it must come before the
    // destroy.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace picture_gen
