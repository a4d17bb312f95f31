// libjpeg behind a custom error manager: errors longjmp back, a truncated stream (which the
// library would pad with grey) counts as corrupt, and a scan limit stops progressive bombs.
#include "engine/render/JpegCodec.h"

#include "engine/render/ImageLimits.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <jerror.h>

namespace engine {

namespace {

// More scans than any sane progressive file has; each one costs a full pass.
constexpr int kMaxJpegScans = 256;

// `mgr` must stay the first member: libjpeg holds only a pointer to it, and the callbacks cast
// that pointer back to JpegErrors.
struct JpegErrors {
    jpeg_error_mgr mgr;
    jmp_buf jump;
    bool truncated = false;
    char message[JMSG_LENGTH_MAX] = {0};
};

// libjpeg requires that error_exit does not return. The text is formatted before the jump, so
// decodeJpeg and encodeJpeg can report it afterwards.
[[noreturn]] void onJpegError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void onJpegMessage(j_common_ptr cinfo, int level) {
    auto* err = reinterpret_cast<JpegErrors*>(cinfo->err);
    // Negative levels are warnings. Only the premature end of data is recorded; other warnings and
    // trace messages are dropped. This handler returns normally, so readJpeg has to poll the flag
    // itself.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) {
        err->truncated = true;
        (*cinfo->err->format_message)(cinfo, err->message);
    }
}

void onJpegProgress(j_common_ptr cinfo) {
    if (cinfo->is_decompressor) {
        auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
        // Scan 256 still passes and scan 257 fails; ERREXIT goes through onJpegError and so ends
        // up at the setjmp in readJpeg.
        if (d->input_scan_number > kMaxJpegScans) ERREXIT(cinfo, JERR_NOTIMPL);
    }
}

void installErrors(JpegErrors& err) {
    // jpeg_std_error fills in every handler, so the two replacements must be assigned after it.
    jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onJpegError;
    err.mgr.emit_message = onJpegMessage;
}

// Only plain locals here: a longjmp out of libjpeg lands in this frame.
bool readJpeg(jpeg_decompress_struct& cinfo, JpegErrors& err, jpeg_progress_mgr& progress,
              const unsigned char* data, std::size_t size, RawImage& out) {
    // The jump target has to be set before the first libjpeg call, since any of them may raise an
    // error. A jump returns false here, and the caller destroys cinfo.
    if (setjmp(err.jump)) return false;
    // Creation clears the struct apart from a few fields such as err, so the memory limit and
    // progress monitor are set after it.
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = 256L * 1024 * 1024;
    progress.progress_monitor = onJpegProgress;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) ERREXIT(&cinfo, JERR_NO_IMAGE);
    // The header's size is checked before the pixel buffer is allocated. This path does not jump,
    // so it writes its own message for decodeJpeg to pass on.
    if (!imageSizeAllowed(cinfo.image_width, cinfo.image_height)) {
        std::snprintf(err.message, sizeof err.message, "image size %ux%u exceeds the limits",
                      cinfo.image_width, cinfo.image_height);
        return false;
    }
    // The output format must be chosen between reading the header and starting decompression. This
    // libjpeg-turbo colour space yields four bytes per pixel with alpha 255.
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 4) ERREXIT(&cinfo, JERR_CONVERSION_NOTIMPL);
    out.width = static_cast<int>(cinfo.output_width);
    out.height = static_cast<int>(cinfo.output_height);
    std::size_t rowBytes = static_cast<std::size_t>(out.width) * 4u;
    out.rgba.assign(rowBytes * static_cast<std::size_t>(out.height), 0);
    // Stops at the first sign of truncation instead of filling the remaining rows with the
    // library's padding.
    while (cinfo.output_scanline < cinfo.output_height && !err.truncated) {
        JSAMPROW row = out.rgba.data() + rowBytes * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    if (err.truncated) return false;
    jpeg_finish_decompress(&cinfo);
    // Finishing may read on to the end marker and meet the end of data only then, so the flag is
    // tested again.
    return !err.truncated;
}

bool writeJpeg(jpeg_compress_struct& cinfo, JpegErrors& err, const RawImage& image, int quality,
               std::vector<uint8_t>& rgb, unsigned char** buffer, unsigned long* length) {
    if (setjmp(err.jump)) return false;
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, buffer, length);
    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set before them; they also reset the
    // quality, so jpeg_set_quality comes after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3u;
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = rgb.data() + rowBytes * cinfo.next_scanline;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

}  // namespace

bool decodeJpeg(const unsigned char* data, std::size_t size, RawImage& out, std::string& error) {
    jpeg_decompress_struct cinfo{};
    JpegErrors err;
    jpeg_progress_mgr progress{};
    installErrors(err);
    cinfo.err = &err.mgr;
    // Null or empty input never reaches libjpeg. The destroy call below still works then, because
    // cinfo was zero-initialised and holds no memory manager.
    bool ok = data && size > 0 && readJpeg(cinfo, err, progress, data, size, out);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) {
        error = err.message[0] ? err.message : "corrupt JPEG data";
        // Rows decoded before the failure are discarded, so a caller never sees a partial picture.
        out = RawImage();
    }
    return ok;
}

bool encodeJpeg(const RawImage& image, int quality, std::vector<uint8_t>& out, std::string& error) {
    if (!imageSizeAllowed(image.width, image.height) ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4u) {
        error = "invalid image size";
        return false;
    }
    std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    std::vector<uint8_t> rgb(pixels * 3);
    // Copies colour and drops every fourth byte: pixel 2 is read from bytes 8 to 10 and written to
    // bytes 6 to 8.
    for (std::size_t i = 0; i < pixels; ++i) {
        rgb[i * 3] = image.rgba[i * 4];
        rgb[i * 3 + 1] = image.rgba[i * 4 + 1];
        rgb[i * 3 + 2] = image.rgba[i * 4 + 2];
    }
    jpeg_compress_struct cinfo{};
    JpegErrors err;
    installErrors(err);
    cinfo.err = &err.mgr;
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // Quality is clamped, not rejected: 0 becomes 1 and 150 becomes 100.
    bool ok = writeJpeg(cinfo, err, image, quality < 1 ? 1 : (quality > 100 ? 100 : quality), rgb,
                        &buffer, &length);
    jpeg_destroy_compress(&cinfo);
    if (ok) out.assign(buffer, buffer + length);
    else error = err.message[0] ? err.message : "JPEG encoding failed";
    std::free(buffer);
    return ok;
}

}  // namespace engine
