// The download cache's file operations: names made from the digest alone, bytes written,
// read and removed, pictures saved and decoded, textures registered under the key.
#include "support/DownloadTest.h"

#include "engine/render/Image.h"
#include "engine/render/ImageLimits.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "foundation/QBCacheManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace download_test {
namespace {

using QBSupports::QBCacheManager;

class CacheManagerTest : public DownloadTest {
protected:
    // One shared instance serves the whole process, so a test that changes its folder has to set
    // it back.
    QBCacheManager& cache() { return *QBCacheManager::shareManager(); }
};

// The URLs hold slashes, parent steps, a newline and 5000 characters. None of that may reach the
// file name, or a download could be written outside the cache folder.
TEST_F(CacheManagerTest, EveryUrlNamesAFileDirectlyInTheCacheFolder) {
    const std::string cases[] = {
        "http://example.invalid/pic.png",
        "http://host/../../../etc/passwd",
        "../../outside",
        "/absolute/path",
        "a/b/c.png",
        std::string("with\nnewline"),
        std::string(5000, 'u'),
        "",
    };
    for (const std::string& url : cases) {
        SCOPED_TRACE(url.substr(0, 60));
        const std::string path = cache().fullFilePathForURL(url.c_str());
        // The name has a fixed length of 32 characters whatever the URL's length, so the
        // 5000-character one stays within the limits of file systems.
        ASSERT_EQ(path.size(), writablePath().size() + 32);
        EXPECT_EQ(path.compare(0, writablePath().size(), writablePath()), 0);
        const std::string name = path.substr(writablePath().size());
        EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(name, QBCacheManager::keyForURL(url.c_str()));
        // The write shows that the name works on the real file system as well as looking right.
        EXPECT_TRUE(cache().writeDataForKey(url.c_str(), "x"));
    }
    // One file per URL: no two share a name, and nothing else was left in the folder.
    EXPECT_EQ(cacheFiles().size(), std::size(cases));
}

TEST_F(CacheManagerTest, BytesAreWrittenReadAndRemoved) {
    const char* url = "http://example.invalid/data";
    // The length is given because the second byte is zero. A write or read that stopped there
    // would keep only "a".
    const std::string bytes("a\0b\xff", 4);
    ASSERT_TRUE(cache().writeDataForKey(url, bytes));
    // The same bytes go through the other overload. The length of 4 below shows that a write
    // replaces the file and does not append.
    ASSERT_TRUE(cache().writeDataForKey(url, bytes.data(), static_cast<unsigned int>(bytes.size())));

    unsigned long length = 99;
    std::unique_ptr<unsigned char[]> buffer = cache().getDataForKey(url, length);
    ASSERT_TRUE(buffer);
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.get()), length), bytes);
    // This overload appends to the string it is given, so a caller who reuses a string must clear
    // it first.
    std::string appended = "old:";
    EXPECT_TRUE(cache().getDataForKey(url, appended));
    EXPECT_EQ(appended, "old:" + bytes);

    // Replaced whole by a shorter write.
    ASSERT_TRUE(cache().writeDataForKey(url, "z"));
    std::string again;
    EXPECT_TRUE(cache().getDataForKey(url, again));
    EXPECT_EQ(again, "z");

    EXPECT_TRUE(cache().deleteDataForKey(url));
    // Deleting a file that is already gone returns false and is otherwise harmless.
    EXPECT_FALSE(cache().deleteDataForKey(url));
    EXPECT_FALSE(cache().getDataForKey(url, length));
    EXPECT_EQ(length, 0u);
}

TEST_F(CacheManagerTest, MissingEmptyOrUnwritableFilesReportFailure) {
    const char* url = "http://example.invalid/nothing";
    unsigned long length = 5;
    EXPECT_FALSE(cache().getDataForKey(url, length));
    EXPECT_EQ(length, 0u);
    // A failed read leaves the string as it was, while the buffer overload sets the length to 0.
    std::string data = "kept";
    EXPECT_FALSE(cache().getDataForKey(url, data));
    EXPECT_EQ(data, "kept");

    // Writing no bytes succeeds, yet reading that file reports failure: readers treat an empty
    // file like a missing one.
    ASSERT_TRUE(cache().writeDataForKey(url, ""));
    EXPECT_FALSE(cache().getDataForKey(url, data));
    EXPECT_EQ(cache().imageForUrl(url), nullptr);

    EXPECT_FALSE(cache().writeDataForKey(nullptr, "x"));
    EXPECT_FALSE(cache().getDataForKey(nullptr, length));
    EXPECT_FALSE(cache().deleteDataForKey(nullptr));
    EXPECT_EQ(cache().texture2DForURL(nullptr), nullptr);

    const std::string saved = cache().getCachePath();
    // The folder does not exist and is not created by the write, which therefore fails. The old
    // path is put back below for the tests that follow.
    cache().setCachePath(writablePath() + "no-such-folder/");
    EXPECT_FALSE(cache().writeDataForKey(url, "x"));
    cache().setCachePath(saved);
}

TEST_F(CacheManagerTest, PicturesAreSavedDecodedAndKeptAsTexturesUnderTheKey) {
    const char* url = "http://example.invalid/picture";
    // Two pixels, the first half transparent, so a lost alpha channel shows when the picture is
    // read back.
    std::vector<uint8_t> rgba = {10, 20, 30, 128, 40, 50, 60, 255};
    engine::Image* image = engine::Image::createWithPixels(2, 1, rgba);
    ASSERT_TRUE(cache().saveImageByUrl(image, url));
    EXPECT_FALSE(cache().saveImageByUrl(nullptr, url));

    engine::Image* loaded = cache().imageForUrl(url);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getWidth(), 2);
    EXPECT_EQ(loaded->getHeight(), 1);
    // Saved as colour only.
    EXPECT_EQ(loaded->pixelAt(0, 0).a, 255);
    EXPECT_EQ(loaded->pixelAt(1, 0).g, 50);

    engine::Texture2D* texture = cache().texture2DForURL(url);
    ASSERT_NE(texture, nullptr);
    // The texture is registered under the digest and not under the URL, so a lookup by URL in the
    // texture cache would miss it.
    EXPECT_EQ(engine::TextureCache::instance().textureForKey(QBCacheManager::keyForURL(url)), texture);
    // Served from the texture cache once registered, even without the file.
    ASSERT_TRUE(cache().deleteDataForKey(url));
    EXPECT_EQ(cache().texture2DForURL(url), texture);

    // The bytes are stored without question. Only decoding finds that they are no picture, and
    // then no texture is made either.
    ASSERT_TRUE(cache().writeDataForKey("http://example.invalid/text", "plain words"));
    EXPECT_EQ(cache().imageForUrl("http://example.invalid/text"), nullptr);
    EXPECT_EQ(cache().texture2DForURL("http://example.invalid/text"), nullptr);
    EXPECT_EQ(cache().texture2DForURL("http://example.invalid/absent"), nullptr);
}

TEST_F(CacheManagerTest, ACachedBodyTooLargeForAPictureIsRefusedBeforeItIsRead) {
    const char* url = "http://example.invalid/huge.png";
    const std::string path = cache().fullFilePathForURL(url);
    {
        // The block closes the stream, so the bytes are on disk before the file is resized.
        std::ofstream file(path, std::ios::binary);
        file << pngBytes(2, 2, 10, 20, 30);
    }
    // Sparse: one byte past the decoder's limit costs no disk.
    std::filesystem::resize_file(path, engine::kMaxImageFileBytes + 1);
    // The file still starts with a real PNG, so the refusal has to come from its size. The log
    // line checked below confirms which rule applied.
    EXPECT_EQ(cache().imageForUrl(url), nullptr);
    EXPECT_EQ(cache().texture2DForURL(url), nullptr);
    EXPECT_TRUE(logs().contains("too large for a picture"));
}

TEST_F(CacheManagerTest, OpeningTheCacheRemovesPartFilesThatKilledDownloadsLeft) {
    namespace fs = std::filesystem;
    const std::string key = QBCacheManager::keyForURL("http://example.invalid/a.png");
    struct File {
        std::string name;
        // `old` backdates the file, and `kept` says whether it must survive the cache being
        // opened.
        bool old;
        bool kept;
    };
    const File files[] = {
        {key + ".part-Ab12Cd", true, false},         // left by a killed download
        {key + ".part-Zz99Yy", false, true},         // may be a transfer under way
        {key, true, true},                           // a finished download
        {"notes.part-Ab12Cd", true, true},           // not a cache file's name
        {key + ".part-Ab12Cd.keep", true, true},
    };
    // A separate folder, filled before the cache is pointed at it, so that files are already
    // waiting when it opens.
    const fs::path folder = writablePath() + "cache2/";
    fs::create_directories(folder);
    for (const File& f : files) {
        std::ofstream(folder / f.name) << "bytes";
        // Five minutes counts as old and a file just written does not. The cleaning limit lies
        // between the two, so raising it past five minutes would break this test.
        if (f.old)
            fs::last_write_time(folder / f.name,
                                fs::file_time_type::clock::now() - std::chrono::minutes(5));
    }
    // Setting the path is what starts the cleaning. A file goes only if it is old and its whole
    // name is a key, ".part-" and the random tail, so the row with ".keep" at the end stays.
    cache().setCachePath(folder.string());
    for (const File& f : files) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(fs::exists(folder / f.name), f.kept);
    }
    cache().setCachePath(writablePath());
}

}  // namespace
}  // namespace download_test
