// The picture comparer as the screenshot comparison runs it: exit status by tolerance, size
// and missing pictures, and runs of one side that disagree.
#include "TempFolder.h"

#include "engine/render/PngCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <sys/wait.h>

namespace {

// An opaque grey W x H picture with one pixel's green channel raised by `delta`.
void writePicture(const std::string& path, int delta, int width = 2, int height = 2) {
    engine::RawImage image;
    image.width = width;
    image.height = height;
    // Every byte starts at 100, then every fourth one, the alpha, becomes 255.
    image.rgba.assign(static_cast<std::size_t>(width * height * 4), 100);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    // Index 5 is the green channel of the second pixel, so the picture needs at least two pixels,
    // and delta may be at most 155 to fit a byte.
    image.rgba[4 + 1] = static_cast<uint8_t>(100 + delta);
    std::vector<uint8_t> bytes;
    std::string error;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(engine::encodePng(image, false, bytes, error)) << error;
    // Lets callers name a picture such as "a/same.png" without making the folder "a" first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // comparer is started.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

struct Outcome {
    int status = -1;
    std::string output;
};

// Runs the real program through the shell and collects what it prints, errors included. The output
// file lies directly in the test's folder and is overwritten by each run.
Outcome shotDiff(const TempFolder& dir, const std::string& args) {
    const std::string command = std::string(SHOT_DIFF_PROGRAM) + " " + args + " >" + dir.file("out.txt") + " 2>&1";
    Outcome run;
    const int raw = std::system(command.c_str());
    // system() returns a wait status, not the exit code. A program ended by a signal yields -1,
    // which matches none of the expected statuses.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.output = dir.read("out.txt");
    return run;
}

struct ToleranceCase {
    int delta;
    int tolerance;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ToleranceCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ToleranceCase& c, std::ostream* os) {
    *os << "off by " << c.delta << ", tolerance " << c.tolerance;
}

class ShotDiffToleranceTest : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(ShotDiffToleranceTest, FailsOnlyBeyondTheTolerance) {
    const ToleranceCase c = GetParam();
    TempFolder dir;
    writePicture(dir.file("a.png"), 0);
    writePicture(dir.file("b.png"), c.delta);
    const Outcome run = shotDiff(dir, "--tolerance " + std::to_string(c.tolerance) + " " + dir.file("a.png") + " " +
                                      dir.file("b.png"));
    EXPECT_EQ(run.status, c.expected) << run.output;
    // Any difference is counted, but only one above the tolerance fails. Off by 1 with tolerance 2
    // expects "1 pixels differ, 0 beyond 2, largest difference 1" and status 0; off by 3 expects
    // "1 beyond 2" and status 1.
    const std::string counts = std::to_string(c.delta ? 1 : 0) + " pixels differ, " +
                               std::to_string(c.delta > c.tolerance ? 1 : 0) + " beyond " +
                               std::to_string(c.tolerance) + ", largest difference " + std::to_string(c.delta);
    EXPECT_NE(run.output.find(counts), std::string::npos) << run.output;
}

// The pair 2 and 2 pins down the limit: a difference equal to the tolerance still passes.
INSTANTIATE_TEST_SUITE_P(Levels, ShotDiffToleranceTest,
                         ::testing::Values(ToleranceCase{0, 0, 0}, ToleranceCase{1, 0, 1}, ToleranceCase{1, 2, 0},
                                           ToleranceCase{2, 2, 0}, ToleranceCase{3, 2, 1}));

TEST(ShotDiffTest, AnotherSizeOrAMissingPictureFails) {
    TempFolder dir;
    writePicture(dir.file("a/same.png"), 0);
    writePicture(dir.file("b/same.png"), 1);
    writePicture(dir.file("a/size.png"), 0);
    writePicture(dir.file("b/size.png"), 0, 2, 3);
    writePicture(dir.file("a/gone.png"), 0);
    // Of the three names only same.png matches, being off by 1 within 2. The other two fail for
    // their size and for having no partner, hence "1 of 3" and status 1.
    const Outcome run = shotDiff(dir, "--tolerance 2 " + dir.file("a") + " " + dir.file("b"));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("same.png: 1 pixels differ, 0 beyond 2"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("size.png: 2x2 against 2x3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ONLY IN A   gone.png"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("1 of 3 pictures match within 2"), std::string::npos) << run.output;
}

TEST(ShotDiffTest, APictureThatDiffersBetweenRunsOfOneSideIsNotCompared) {
    TempFolder dir;
    for (const char* side : {"a", "a2", "b", "b2"}) writePicture(dir.file(std::string(side) + "/steady.png"), 0);
    // The two runs of side a disagree, 0 against 9, which is enough to make the picture unstable
    // although both runs of side b agree.
    writePicture(dir.file("a/random.png"), 0);
    writePicture(dir.file("a2/random.png"), 9);
    writePicture(dir.file("b/random.png"), 5);
    writePicture(dir.file("b2/random.png"), 5);
    const std::string folders = dir.file("a") + " " + dir.file("b");
    const Outcome run = shotDiff(dir, "--again " + dir.file("a2") + " " + dir.file("b2") + " " + folders);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("unstable    random.png"), std::string::npos) << run.output;
    // The unstable picture is left out of the total as well, so only steady.png is counted.
    EXPECT_NE(run.output.find("1 of 1 pictures match within 0, 1 unstable"), std::string::npos) << run.output;
    // Without the second runs the same difference fails.
    EXPECT_EQ(shotDiff(dir, folders).status, 1);
}

// Status 2 is kept for comparisons that could not be made, as distinct from 1 for pictures that
// differ.
TEST(ShotDiffTest, UnreadablePicturesAndBadArgumentsAreErrors) {
    TempFolder dir;
    writePicture(dir.file("a.png"), 0);
    dir.write("broken.png", "\x89PNG\r\n\x1a\n not really");
    // Both folders exist, so the case tests having nothing to compare and not a missing path.
    std::filesystem::create_directories(dir.file("empty-a"));
    std::filesystem::create_directories(dir.file("empty-b"));
    const struct {
        std::string args;
        const char* what;
    } cases[] = {
        {dir.file("a.png") + " " + dir.file("broken.png"), "a truncated PNG"},
        {dir.file("a.png") + " " + dir.file("missing.png"), "a missing file"},
        {dir.file("a.png") + " " + dir.file("empty-a"), "a file against a folder"},
        {dir.file("empty-a") + " " + dir.file("empty-b"), "two empty folders"},
        {"--tolerance x " + dir.file("a.png") + " " + dir.file("a.png"), "a tolerance that is no number"},
        {dir.file("a.png"), "one picture"},
    };
    // The bad tolerance is given with one picture against itself, so no difference between
    // pictures can be behind the failure.
    for (const auto& c : cases) EXPECT_EQ(shotDiff(dir, c.args).status, 2) << c.what;
}

}  // namespace
