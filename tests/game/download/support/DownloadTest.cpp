/*
 * Prepares and clears up the surroundings of each download test and offers helpers for waiting and
 * for making test pictures. Set-up points the shared cache manager at the test's writable folder,
 * which cacheFiles() then lists. The two waits differ in what they drive: one steps frames so that
 * queued GL-thread work runs, the other only sleeps so that such work stays pending. Tear-down
 * waits for the workers while the server can still answer them, and only then stops it.
 */
#include "DownloadTest.h"

#include "engine/render/Image.h"
#include "foundation/QBCacheManager.h"
#include "foundation/QBDownloadManager.h"
#include "foundation/QBThread.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace download_test {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators copy every byte, while formatted reading would skip white space and
    // damage a PNG.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void DownloadTest::SetUp() {
    GameTest::SetUp();
    ASSERT_TRUE(server.isListening()) << "the loopback server could not listen";
    QBSupports::QBCacheManager::shareManager()->setCachePath(writablePath());
}

void DownloadTest::TearDown() {
    EXPECT_TRUE(QBSupports::QBThread::waitForAllThreads(15)) << "a worker thread is still running";
    server.stop();
    EXPECT_EQ(QBSupports::QBDownloadManager::shareManager()->downloadCount(), 0u)
        << "a download is still recorded";
    GameTest::TearDown();
}

bool DownloadTest::stepUntil(const std::function<bool()>& done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds succeeds without a
    // frame, even with a limit of zero.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool DownloadTest::waitUntil(const std::function<bool()>& done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<std::string> DownloadTest::cacheFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(writablePath()))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    return names;
}

std::string DownloadTest::pngBytes(int width, int height, unsigned char r, unsigned char g,
                                   unsigned char b) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) {
        rgba.push_back(r);
        rgba.push_back(g);
        rgba.push_back(b);
        rgba.push_back(255);
    }
    engine::Image* image = engine::Image::createWithPixels(width, height, std::move(rgba));
    TempFolder folder;
    const std::string path = folder.file("picture.png");
    // A failure gives an empty string, not a test failure, so it shows up later as a picture that
    // cannot be decoded.
    if (!image || !image->saveToFile(path)) return std::string();
    return readFile(path);
}

}  // namespace download_test
