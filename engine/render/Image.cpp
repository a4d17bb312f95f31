// Image: reads whole files (bounded), dispatches on the sniffed format, and saves.
#include "engine/render/Image.h"

#include "engine/platform/Log.h"
#include "engine/render/ImageLimits.h"
#include "engine/render/JpegCodec.h"
#include "engine/render/PngCodec.h"

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace engine {

namespace {

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The whole file, refusing files beyond the decoding budget.
bool readWholeFile(const std::string& path, std::vector<unsigned char>& out, std::string& error) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        error = "cannot open the file";
        return false;
    }
    if (std::fseek(f.get(), 0, SEEK_END) != 0) {
        error = "cannot read the file";
        return false;
    }
    // ftell reports failure as -1, so the sign is tested before the cast to unsigned below, where
    // -1 would turn into a huge length.
    long length = std::ftell(f.get());
    if (length < 0 || std::fseek(f.get(), 0, SEEK_SET) != 0) {
        error = "cannot read the file";
        return false;
    }
    // The limit is tested before the buffer is sized, so an oversized file costs no memory;
    // exactly 67108864 bytes still passes, one more is refused.
    if (static_cast<unsigned long>(length) > kMaxImageFileBytes) {
        error = "file is too large";
        return false;
    }
    out.resize(static_cast<std::size_t>(length));
    // An empty file skips fread and succeeds with no bytes; initWithData then rejects it because
    // no signature matches. A short read counts as a failure, not as a smaller file.
    if (length > 0 && std::fread(out.data(), 1, out.size(), f.get()) != out.size()) {
        error = "cannot read the file";
        return false;
    }
    return true;
}

// Through a temporary file beside the target, renamed over it once complete, so a failed
// or interrupted save leaves the previous picture as it was.
bool writeWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temp = path + ".tmp";
    File f(std::fopen(temp.c_str(), "wb"));
    if (!f) return false;
    // An empty vector may hand out a null data pointer, so fwrite is skipped for it.
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
    // In these three steps the call stands left of `&& ok`, so it runs even after an earlier
    // failure. The flush has to precede fsync, which sees only what stdio has already passed to
    // the descriptor.
    ok = std::fflush(f.get()) == 0 && ok;
    ok = ::fsync(::fileno(f.get())) == 0 && ok;
    // release() gives up ownership first, otherwise the File destructor would close the stream a
    // second time. The result counts because closing can still report a write error.
    ok = std::fclose(f.release()) == 0 && ok;
    // Here `ok` comes first on purpose: the rename must not happen unless every byte was written,
    // synced and closed.
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

}  // namespace

Image* Image::createWithFile(const std::string& path) {
    return createWith<Image>([&](Image& i) { return i.initWithFile(path); });
}

Image* Image::createWithData(const unsigned char* data, std::size_t size) {
    return createWith<Image>([&](Image& i) { return i.initWithData(data, size); });
}

Image* Image::createWithPixels(int width, int height, std::vector<uint8_t> rgba) {
    return createWith<Image>([&](Image& i) { return i.initWithPixels(width, height, std::move(rgba)); });
}

bool Image::initWithFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    std::string error;
    if (!readWholeFile(path, bytes, error)) {
        log("Image: cannot load \"%s\": %s", path.c_str(), error.c_str());
        return false;
    }
    return initWithData(bytes.data(), bytes.size(), path.c_str());
}

// Decodes into a local and moves it into raw_ only on success, so a failed call leaves the
// object's pixels and source format unchanged. `what` serves only as the name in the log line.
bool Image::initWithData(const unsigned char* data, std::size_t size, const char* what) {
    ImageFormat format = detectImageFormat(data, size);
    std::string error;
    RawImage decoded;
    bool ok = false;
    switch (format) {
        case ImageFormat::Png: ok = decodePng(data, size, decoded, error); break;
        case ImageFormat::Jpeg: ok = decodeJpeg(data, size, decoded, error); break;
        case ImageFormat::Tiff: error = "TIFF pictures are not supported"; break;
        case ImageFormat::Unknown: error = "not a PNG or JPEG picture"; break;
    }
    if (!ok) {
        log("Image: cannot decode \"%s\" (%s): %s", what, imageFormatName(format), error.c_str());
        return false;
    }
    raw_ = std::move(decoded);
    sourceFormat_ = format;
    return true;
}

bool Image::initWithPixels(int width, int height, std::vector<uint8_t> rgba) {
    // The size test comes first, so the product is computed only for positive, bounded sides. A 2
    // x 3 picture needs exactly 2 * 3 * 4 = 24 bytes.
    if (!imageSizeAllowed(width, height) ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
        log("Image: invalid pixel buffer for %d x %d", width, height);
        return false;
    }
    raw_.width = width;
    raw_.height = height;
    raw_.rgba = std::move(rgba);
    sourceFormat_ = ImageFormat::Unknown;
    return true;
}

Color4B Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= raw_.width || y >= raw_.height) return {};
    // The cast makes the offset arithmetic size_t. With width 5, pixel (2, 1) starts at byte (1 *
    // 5 + 2) * 4 = 28.
    const uint8_t* p = raw_.rgba.data() + (static_cast<std::size_t>(y) * raw_.width + x) * 4u;
    return {p[0], p[1], p[2], p[3]};
}

// Steps through the alpha bytes at 3, 7, 11 and so on, stopping at the first that is not 255; an
// image without pixels counts as opaque.
bool Image::isOpaque() const {
    for (std::size_t i = 3; i < raw_.rgba.size(); i += 4)
        if (raw_.rgba[i] != 255) return false;
    return true;
}

bool Image::saveToFile(const std::string& path, bool withAlpha) const {
    std::vector<uint8_t> bytes;
    std::string error;
    // The picture is encoded fully in memory before any file is opened, so an encoding failure
    // never touches the disk. The JPEG branch ignores withAlpha and uses quality 90.
    bool encoded = imageFormatForSavePath(path) == ImageFormat::Jpeg
                       ? encodeJpeg(raw_, 90, bytes, error)
                       : encodePng(raw_, withAlpha, bytes, error);
    if (!encoded) {
        log("Image: cannot encode \"%s\": %s", path.c_str(), error.c_str());
        return false;
    }
    if (!writeWholeFile(path, bytes)) {
        log("Image: cannot write \"%s\"", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
