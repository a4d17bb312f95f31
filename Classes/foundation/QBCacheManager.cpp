// QBCacheManager: plain file operations on the cache path of a URL. A missing file is
// checked for first, so that a cache miss raises none of the file utilities' messages.
#include "foundation/QBCacheManager.h"

#include "engine/base/RefPtr.h"
#include "engine/data/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "foundation/QBMd5.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace QBSupports {

QBCacheManager* QBCacheManager::m_pInstance = nullptr;

QBCacheManager* QBCacheManager::shareManager() {
    if (!m_pInstance) m_pInstance = new QBCacheManager();
    return m_pInstance;
}

QBCacheManager::QBCacheManager() : cachePath(engine::FileUtils::instance().getWritablePath()) {}

std::string QBCacheManager::keyForURL(const char* url) {
    return QBMd5::digestOfString(url);
}

std::string QBCacheManager::fullFilePathForURL(const char* url) const {
    const std::string key = keyForURL(url);
    if (key.empty()) return std::string();
    return cachePath + key;
}

bool QBCacheManager::writeDataForKey(const char* url, const char* data, unsigned int length) {
    const std::string path = fullFilePathForURL(url);
    if (path.empty() || (!data && length > 0)) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const std::size_t written = length > 0 ? std::fwrite(data, 1, length, file) : 0;
    const bool closed = std::fclose(file) == 0;
    return written == length && closed;
}

bool QBCacheManager::writeDataForKey(const char* url, const std::string& data) {
    if (data.size() > 0xffffffffu) return false;
    return writeDataForKey(url, data.data(), static_cast<unsigned int>(data.size()));
}

std::unique_ptr<unsigned char[]> QBCacheManager::getDataForKey(const char* url,
                                                              unsigned long& length) const {
    length = 0;
    const std::string path = fullFilePathForURL(url);
    engine::FileUtils& files = engine::FileUtils::instance();
    if (path.empty() || !files.isFileExist(path)) return nullptr;
    std::size_t size = 0;
    std::vector<unsigned char> bytes = files.getFileData(path, &size);
    if (size == 0) return nullptr;
    auto buffer = std::make_unique<unsigned char[]>(size);
    std::memcpy(buffer.get(), bytes.data(), size);
    length = static_cast<unsigned long>(size);
    return buffer;
}

bool QBCacheManager::getDataForKey(const char* url, std::string& data) const {
    unsigned long length = 0;
    std::unique_ptr<unsigned char[]> buffer = getDataForKey(url, length);
    if (!buffer || length == 0) return false;
    data.append(reinterpret_cast<const char*>(buffer.get()), length);
    return true;
}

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
    unsigned long length = 0;
    std::unique_ptr<unsigned char[]> buffer = getDataForKey(url, length);
    if (!buffer) return nullptr;
    return engine::Image::createWithData(buffer.get(), length);
}

engine::Texture2D* QBCacheManager::texture2DForURL(const char* url) const {
    const std::string key = keyForURL(url);
    if (key.empty()) return nullptr;
    engine::TextureCache& textures = engine::TextureCache::instance();
    if (engine::Texture2D* cached = textures.textureForKey(key)) return cached;
    engine::Image* image = imageForUrl(url);
    if (!image) return nullptr;
    return textures.addImage(image, key);
}

}  // namespace QBSupports
