// TextureCache: entries keyed by full path or caller key; the cache holds one reference.
#include "engine/render/TextureCache.h"

#include "engine/base/RefPtr.h"
#include "engine/data/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/FootprintCache.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

std::string resolveWithFileUtils(const std::string& name) {
    return FileUtils::instance().fullPathForFilename(name);
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

// Starts with the FileUtils resolver, so resolver_ can be called without a check for an empty
// function.
TextureCache::TextureCache() : resolver_(resolveWithFileUtils) {}

void TextureCache::resetForTests() {
    TextureCache& c = instance();
    c.textures_.clear();
    c.testPictures_.clear();
    c.resolver_ = resolveWithFileUtils;
    FootprintCache::instance().clear();
}

// An empty function brings back the default. Entries already stored keep the paths they were
// resolved to; only later look-ups use the new resolver.
void TextureCache::setPathResolver(PathResolver resolver) {
    resolver_ = resolver ? std::move(resolver) : PathResolver(resolveWithFileUtils);
}

std::string TextureCache::fullPath(const std::string& name) const { return resolver_(name); }

// Expects an already resolved path. A test picture wins over the file, both on first load and on
// reload.
RefPtr<Image> TextureCache::loadPicture(const std::string& path) const {
    auto it = testPictures_.find(path);
    if (it != testPictures_.end()) return it->second;
    auto image = adoptRef(new Image());
    if (!image->initWithFile(path)) return nullptr;
    return image;
}

// Keyed by the resolved path, so two names for one file share a texture. The cache keeps the
// reference, so a caller that stores the pointer must retain it. Failures are not remembered, and
// the next call tries the file again.
Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string full = fullPath(path);
    auto it = textures_.find(full);
    if (it != textures_.end()) return it->second.texture.get();
    RefPtr<Image> image = loadPicture(full);
    if (!image) {
        log("TextureCache: no texture for \"%s\"", path.c_str());
        return nullptr;
    }
    auto texture = adoptRef(new Texture2D());
    if (!texture->initWithImage(image.get())) return nullptr;
    // The flag marks the key as a path that reloadAllTextures can load from.
    textures_[full] = Entry{texture, true};
    return texture.get();
}

// The key is used as given, without resolving, and the entry is skipped on reload because no file
// stands behind it.
Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image) return nullptr;
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second.texture.get();
    auto texture = adoptRef(new Texture2D());
    if (!texture->initWithImage(image)) return nullptr;
    textures_[key] = Entry{texture, false};
    return texture.get();
}

// The literal key goes first, for images added under a caller's key; only then is it taken as a
// file name and resolved.
Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    if (it == textures_.end() && !key.empty()) it = textures_.find(fullPath(key));
    return it == textures_.end() ? nullptr : it->second.texture.get();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference, so nobody else holds the texture. Erasing
        // returns the next entry, which keeps the loop valid.
        if (it->second.texture->retainCount() == 1) it = textures_.erase(it);
        else ++it;
    }
    // Scenes purge on the way in: the drawn quads of the scene going out go with them.
    FootprintCache::instance().clear();
}

void TextureCache::removeAllTextures() { textures_.clear(); }

// Compares addresses only. Erasing may destroy the texture if the cache was its last holder, so
// the pointer must not be dereferenced in this loop.
void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.texture.get() == texture) it = textures_.erase(it);
        else ++it;
    }
}

// The resolved path is tried only if the literal key removed nothing, so one call drops at most
// one entry.
void TextureCache::removeTextureForKey(const std::string& key) {
    if (textures_.erase(key) == 0 && !key.empty()) textures_.erase(fullPath(key));
}

// Keys of file entries are full paths already and go straight to loadPicture. The texture object
// is updated rather than replaced, so pointers held elsewhere stay valid.
void TextureCache::reloadAllTextures() {
    for (auto& [path, entry] : textures_) {
        if (!entry.fromFile) continue;
        RefPtr<Image> image = loadPicture(path);
        if (!image || !entry.texture->replaceWithImage(image.get()))
            log("TextureCache: cannot reload \"%s\"; keeping the old texture", path.c_str());
    }
}

// Stored under the resolved path, where loadPicture looks; a null image removes the entry. A
// texture already cached changes only on the next reload.
void TextureCache::putPictureForTests(const std::string& path, Image* image) {
    std::string full = fullPath(path);
    if (image) testPictures_[full] = image;
    else testPictures_.erase(full);
}

}  // namespace engine
