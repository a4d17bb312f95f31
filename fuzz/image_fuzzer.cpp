// Picture decoding from memory (PNG and JPEG, told apart by their signatures); a decoded
// picture is also made a texture and drawn.
#include "FuzzSupport.h"

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz_support::quietLogs(), true);
    (void)quiet;
    if (engine::Image* image = engine::Image::createWithData(data, size)) {
        if (engine::Texture2D* texture = engine::Texture2D::createWithImage(image)) {
            engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
            sprite->setPosition(24, 24);
            fuzz_support::drawOnce(sprite);
        }
    }
    fuzz_support::endOfInput();
    return 0;
}
