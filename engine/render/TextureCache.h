// The shared texture cache: pictures loaded once per full path, images added under keys,
// dropping of textures only the cache holds, and reloading from the files.
#pragma once

#include "engine/base/RefPtr.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class Image;
class Texture2D;

class TextureCache {
public:
    // Full path of a file name; the default asks FileUtils.
    using PathResolver = std::function<std::string(const std::string& name)>;

    static TextureCache& instance();
    // Drops every texture and test picture and restores the default resolver.
    static void resetForTests();

    // The texture of a picture file (name or path), loaded on first use and kept; null
    // (with a log line) when the file is missing or cannot be decoded.
    Texture2D* addImage(const std::string& path);
    // A texture of `image` registered under `key`; an existing texture under the key is
    // returned as it is. Null for a null image.
    Texture2D* addImage(Image* image, const std::string& key);
    // By key, or by the full path of a file name; null when absent.
    Texture2D* textureForKey(const std::string& key) const;

    // Drops every texture whose only holder is the cache.
    void removeUnusedTextures();
    void removeAllTextures();
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Decodes the files of every file-backed texture again, updating the same texture
    // objects in place; a file that no longer decodes leaves its texture as it was.
    void reloadAllTextures();
    std::size_t count() const { return textures_.size(); }

    void setPathResolver(PathResolver resolver);
    // Test hook: the picture a path (name or full path) yields instead of its file.
    void putPictureForTests(const std::string& path, Image* image);

private:
    TextureCache();
    std::string fullPath(const std::string& name) const;
    // The picture of a full path: a test picture or the decoded file.
    RefPtr<Image> loadPicture(const std::string& fullPath) const;

    struct Entry {
        RefPtr<Texture2D> texture;
        bool fromFile = false;
    };
    std::map<std::string, Entry> textures_;
    std::map<std::string, RefPtr<Image>> testPictures_;
    PathResolver resolver_;
};

}  // namespace engine
