// Sprite-frame lists: loaded through the cache from a file, as the game does, with the
// texture they name present; every frame that loads is drawn, then the list is unloaded.
#include "FuzzSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/data/PlistReader.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Registers a 16 x 16 picture under the texture name the list asks for, when it is a
// plain name beside the list (any other path is read from disk as it would be).
void provideTexture(const std::string& folder, engine::Dictionary* root) {
    std::string name = "frames.png";
    if (engine::Dictionary* meta = root ? root->dictionaryForKey("metadata") : nullptr) {
        const std::string named = meta->valueForKey("textureFileName")->str();
        if (!named.empty()) name = named;
    }
    if (name.find('/') != std::string::npos) return;
    std::vector<uint8_t> rgba(16 * 16 * 4, 200);
    engine::TextureCache::instance().putPictureForTests(
        folder + name, engine::Image::createWithPixels(16, 16, std::move(rgba)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz_support::quietLogs(), true);
    (void)quiet;
    const std::string& folder = fuzz_support::scratchFolder();
    const std::string list = folder + "frames.plist";
    fuzz_support::writeFile(list, data, size);

    auto* root = dynamic_cast<engine::Dictionary*>(
        engine::PlistReader::readMemory(reinterpret_cast<const char*>(data), size));
    provideTexture(folder, root);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    if (cache.addSpriteFramesWithFile(list)) {
        engine::Dictionary* frames = root ? root->dictionaryForKey("frames") : nullptr;
        for (const std::string& name : frames ? frames->allKeys() : std::vector<std::string>{}) {
            if (engine::SpriteFrame* frame = cache.spriteFrameByName(name)) {
                engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
                sprite->setPosition(24, 24);
                sprite->setRotation(30);
                fuzz_support::drawOnce(sprite);
            }
        }
        cache.removeSpriteFramesFromFile(list);
    }
    engine::TextureCache::resetForTests();
    fuzz_support::endOfInput();
    return 0;
}
