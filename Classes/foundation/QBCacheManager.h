// The download cache: files kept in the writable folder under the MD5 name of their URL
// (32 lower-case hexadecimal digits, no extension), and cached pictures as textures
// registered under the same name. GL thread, except fullFilePathForURL, which the
// download manager also asks under its own lock.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

namespace QBSupports {

class QBCacheManager {
public:
    // The one cache, created on first use and never destroyed.
    static QBCacheManager* shareManager();
    virtual ~QBCacheManager() = default;

    // Ends with a path separator; set at construction to the engine's writable folder.
    virtual const std::string& getCachePath() const { return cachePath; }
    // Opening a cache folder removes the part files that killed downloads left in it.
    virtual void setCachePath(const std::string& path);

    // The MD5 name of a URL; empty for a null URL.
    static std::string keyForURL(const char* url);
    // cachePath + key; empty when the key is.
    std::string fullFilePathForURL(const char* url) const;

    // Replaces the cache file; true when every byte was written.
    bool writeDataForKey(const char* url, const char* data, unsigned int length);
    bool writeDataForKey(const char* url, const std::string& data);
    // The cache file's contents with `length` set; null when there is no readable file.
    std::unique_ptr<unsigned char[]> getDataForKey(const char* url, unsigned long& length) const;
    // Appends the contents to `data`; true when at least one byte was read.
    bool getDataForKey(const char* url, std::string& data) const;
    // True when the file was removed.
    bool deleteDataForKey(const char* url);

    // Saves the picture (colour only) as the URL's cache file.
    bool saveImageByUrl(engine::Image* image, const char* url);
    // The cache file decoded (PNG, JPEG), auto-released; null when missing, empty or
    // undecodable.
    engine::Image* imageForUrl(const char* url) const;
    // The texture under the URL's key in the engine's texture cache, made from the cache
    // file on first use; null when there is no decodable file.
    engine::Texture2D* texture2DForURL(const char* url) const;

    // How old a download's part file must be to count as left over.
    static constexpr int kStalePartSeconds = 60;

private:
    QBCacheManager();
    void removeStalePartFiles() const;

    static QBCacheManager* m_pInstance;
    std::string cachePath;
};

}  // namespace QBSupports
