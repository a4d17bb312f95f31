// QBCacheManager: plain file operations on the cache path of a URL. A missing file is
// checked for first, so that a cache miss raises none of the file utilities' messages.
#include "foundation/QBCacheManager.h"

#include "engine/base/RefPtr.h"
#include "engine/data/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ImageLimits.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "foundation/QBMd5.h"

#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cstring>
#include <vector>

namespace QBSupports {

QBCacheManager* QBCacheManager::m_pInstance = nullptr;

QBCacheManager* QBCacheManager::shareManager() {
    if (!m_pInstance) m_pInstance = new QBCacheManager();
    return m_pInstance;
}

// The path is set directly here, not through setCachePath, so the sweep has to be started here as
// well.
QBCacheManager::QBCacheManager() : cachePath(engine::FileUtils::instance().getWritablePath()) {
    removeStalePartFiles();
}

void QBCacheManager::setCachePath(const std::string& path) {
    cachePath = path;
    removeStalePartFiles();
}

namespace {

// "<32 hex digits>.part-XXXXXX": the temporary file of a download into the cache.
bool isCachePartFileName(const std::string& name) {
    // The 32-digit key, the 6 characters of the infix and a 6-character ending make 44. The ending
    // is not examined, since mkstemp fills it with characters of its own choice.
    constexpr std::size_t kKeyLength = 32;
    const std::string infix = ".part-";
    if (name.size() != kKeyLength + infix.size() + 6) return false;
    // The cast matters because isxdigit is undefined for negative values, which a plain char can
    // hold for a non-ASCII name.
    for (std::size_t i = 0; i < kKeyLength; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
    return name.compare(kKeyLength, infix.size(), infix) == 0;
}

}  // namespace

// A transfer removes its part file when it ends; one that is still there was left by a
// process that was killed. Files written to within the last minute may belong to a
// transfer of this process and are kept.
void QBCacheManager::removeStalePartFiles() const {
    namespace fs = std::filesystem;
    if (cachePath.empty()) return;
    std::error_code error;
    // With the error code, a missing or unreadable folder ends the sweep here instead of throwing
    // out of the constructor.
    fs::directory_iterator entries(cachePath, error);
    if (error) return;
    // Taken from the file system's own clock, so that it compares directly with last_write_time.
    // At 12:00:00 the cutoff is 11:59:00: a part file written at 11:59:30 stays, one written at
    // 11:58:00 goes.
    const auto cutoff = fs::file_time_type::clock::now() - std::chrono::seconds(kStalePartSeconds);
    for (const fs::directory_entry& entry : entries) {
        if (!isCachePartFileName(entry.path().filename().string())) continue;
        if (!entry.is_regular_file(error) || error) continue;
        const auto written = entry.last_write_time(error);
        if (error || written > cutoff) continue;
        if (fs::remove(entry.path(), error))
            engine::log("Cache: removed %s, left by an unfinished download", entry.path().c_str());
    }
}

std::string QBCacheManager::keyForURL(const char* url) {
    return QBMd5::digestOfString(url);
}

std::string QBCacheManager::fullFilePathForURL(const char* url) const {
    const std::string key = keyForURL(url);
    // Without this test an empty key would give the path of the cache folder itself, and the
    // callers' checks for an empty path would not catch it.
    if (key.empty()) return std::string();
    return cachePath + key;
}

bool QBCacheManager::writeDataForKey(const char* url, const char* data, unsigned int length) {
    const std::string path = fullFilePathForURL(url);
    // Null data is accepted together with a length of 0, which leaves an empty file.
    if (path.empty() || (!data && length > 0)) return false;
    // Opening truncates the file, so the earlier contents are gone even when a later step returns
    // false.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const std::size_t written = length > 0 ? std::fwrite(data, 1, length, file) : 0;
    // Closing flushes the buffered bytes, so a full disk may show only here. It is done before the
    // lengths are compared, so a short write closes the file too.
    const bool closed = std::fclose(file) == 0;
    return written == length && closed;
}

bool QBCacheManager::writeDataForKey(const char* url, const std::string& data) {
    // The other overload takes a 32-bit length; without this check a string of 4294967301 bytes
    // would be cut to 5 and reported as written.
    if (data.size() > 0xffffffffu) return false;
    return writeDataForKey(url, data.data(), static_cast<unsigned int>(data.size()));
}

std::unique_ptr<unsigned char[]> QBCacheManager::getDataForKey(const char* url,
                                                              unsigned long& length) const {
    // Set before the first return, so a null result comes with a length of 0.
    length = 0;
    const std::string path = fullFilePathForURL(url);
    engine::FileUtils& files = engine::FileUtils::instance();
    if (path.empty() || !files.isFileExist(path)) return nullptr;
    std::size_t size = 0;
    std::vector<unsigned char> bytes = files.getFileData(path, &size);
    // An empty cache file counts as a miss, just like an absent one.
    if (size == 0) return nullptr;
    auto buffer = std::make_unique<unsigned char[]>(size);
    std::memcpy(buffer.get(), bytes.data(), size);
    length = static_cast<unsigned long>(size);
    return buffer;
}

bool QBCacheManager::getDataForKey(const char* url, std::string& data) const {
    unsigned long length = 0;
    std::unique_ptr<unsigned char[]> buffer = getDataForKey(url, length);
    // On a miss `data` keeps what it held before the call.
    if (!buffer || length == 0) return false;
    data.append(reinterpret_cast<const char*>(buffer.get()), length);
    return true;
}

// Removes the file only. A texture already registered under the URL's key stays in the texture
// cache, and texture2DForURL goes on returning it. A file that was not there gives false.
bool QBCacheManager::deleteDataForKey(const char* url) {
    const std::string path = fullFilePathForURL(url);
    return !path.empty() && std::remove(path.c_str()) == 0;
}

bool QBCacheManager::saveImageByUrl(engine::Image* image, const char* url) {
    const std::string path = fullFilePathForURL(url);
    if (path.empty() || !image) return false;
    return image->saveToFile(path, false);
}

engine::Image* QBCacheManager::imageForUrl(const char* url) const {
    const std::string path = fullFilePathForURL(url);
    if (path.empty()) return nullptr;
    // Sized before it is read: a body the decoder would refuse anyway is not brought into
    // memory on the frame's thread.
    struct stat info {};
    // A directory or other special file at the path is treated like a missing picture.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    // A file of exactly the limit still passes.
    if (static_cast<unsigned long long>(info.st_size) > engine::kMaxImageFileBytes) {
        engine::log("Cache: %s is too large for a picture (%lld bytes)", path.c_str(),
                    static_cast<long long>(info.st_size));
        return nullptr;
    }
    std::size_t size = 0;
    const std::vector<unsigned char> bytes = engine::FileUtils::instance().getFileData(path, &size);
    if (size == 0) return nullptr;
    return engine::Image::createWithData(bytes.data(), size);
}

// Looks in memory first and on disk second. The key is the bare MD5 name without the folder, so a
// texture is still found after setCachePath, and it wins over a cache file rewritten since.
engine::Texture2D* QBCacheManager::texture2DForURL(const char* url) const {
    const std::string key = keyForURL(url);
    if (key.empty()) return nullptr;
    engine::TextureCache& textures = engine::TextureCache::instance();
    if (engine::Texture2D* cached = textures.textureForKey(key)) return cached;
    engine::Image* image = imageForUrl(url);
    if (!image) return nullptr;
    // Registered under the same key that was looked up above, so the next call for this URL
    // returns without reading the file.
    return textures.addImage(image, key);
}

}  // namespace QBSupports
