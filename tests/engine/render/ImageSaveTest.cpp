// Saving a picture over an earlier one: either the new file is complete or the old one
// is left exactly as it was.
#include "PictureFixtures.h"

#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>

#include <sys/resource.h>

using engine::Image;
using namespace render_test;

namespace {

Image* noise(int side) {
    std::mt19937 rng(7);
    std::vector<uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
    for (auto& b : rgba) b = static_cast<uint8_t>(rng());
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return Image::createWithPixels(side, side, std::move(rgba));
}

// Writes beyond `bytes` fail (EFBIG) while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(RenderTest, AnUnfinishedSaveLeavesTheEarlierFileIntact) {
    TempFolder dir;
    const std::string path = dir.file("shot.png");
    for (bool withAlpha : {true, false}) {
        ASSERT_TRUE(noise(4)->saveToFile(path, withAlpha));
        const std::vector<uint8_t> before = readFile(path);
        ASSERT_LT(before.size(), 4096u);
        {
            FileSizeLimit limit(4096);
            EXPECT_FALSE(noise(128)->saveToFile(path, withAlpha));
        }
        EXPECT_EQ(readFile(path), before);
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
        // A save that can finish replaces the file.
        ASSERT_TRUE(noise(128)->saveToFile(path, withAlpha));
        Image* after = Image::createWithFile(path);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->getWidth(), 128);
    }
}

}  // namespace
