// A decoded picture: premultiplied RGBA8, rows top first (file order), decoded from PNG or
// JPEG and savable as PNG (with or without alpha) or JPEG.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/render/ImageFormat.h"
#include "engine/render/RawImage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image : public Ref {
public:
    // Null (with a log line) for a missing, unreadable, truncated, corrupt, undecodable
    // (TIFF) or oversized picture. The format comes from the first bytes.
    static Image* createWithFile(const std::string& path);
    static Image* createWithData(const unsigned char* data, std::size_t size);
    // Premultiplied RGBA8, top row first; null when the size or buffer length is wrong.
    static Image* createWithPixels(int width, int height, std::vector<uint8_t> rgba);

    Image() = default;
    bool initWithFile(const std::string& path);
    bool initWithData(const unsigned char* data, std::size_t size, const char* what = "data");
    bool initWithPixels(int width, int height, std::vector<uint8_t> rgba);

    int getWidth() const { return raw_.width; }
    int getHeight() const { return raw_.height; }
    // Premultiplied RGBA8, width * height * 4 bytes, top row first.
    const std::vector<uint8_t>& getPixels() const { return raw_.rgba; }
    // (x, y) counted from the top-left; transparent black outside the picture.
    Color4B pixelAt(int x, int y) const;
    // The format the picture was decoded from (Unknown for pixels handed in).
    ImageFormat getSourceFormat() const { return sourceFormat_; }
    // All alpha values 255.
    bool isOpaque() const;

    // ".jpg"/".jpeg" write JPEG (colour only); every other path writes PNG. Without alpha,
    // the premultiplied colour is written, which is the picture composited over black.
    bool saveToFile(const std::string& path, bool withAlpha = true) const;

private:
    RawImage raw_;
    ImageFormat sourceFormat_ = ImageFormat::Unknown;
};

}  // namespace engine
