// Fixture of the download tests: a fresh game engine, a loopback HTTP server of the
// test's own, the cache in the test's writable folder, and at the end every worker thread
// gone and no download left under way.
#pragma once

#include "GameTest.h"
#include "LoopbackHttpServer.h"

#include <functional>
#include <string>
#include <vector>

namespace download_test {

class DownloadTest : public testing_support::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames (and with them the GL-thread queue) until `done`, at most `seconds`.
    bool stepUntil(const std::function<bool()>& done, double seconds = 10);
    // Waits without running frames.
    static bool waitUntil(const std::function<bool()>& done, double seconds = 10);

    // Names of the files in the cache folder.
    std::vector<std::string> cacheFiles() const;
    // The bytes of a PNG picture of one colour.
    static std::string pngBytes(int width, int height, unsigned char r, unsigned char g, unsigned char b);

    LoopbackHttpServer server;
};

// The bytes of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

}  // namespace download_test
