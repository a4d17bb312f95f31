// Tests of paths, whole-file reads, the writable folder and missing-file reports.
#include "engine/data/FileUtils.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/MessageBox.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace engine;

namespace {

// Checks FileUtils against real files in a temporary asset folder. The FileUtils instance and the
// recorded message boxes outlive a single test, so the fixture resets both before and after each
// test and points the asset root at its own folder. Tests write files there and read them back
// through files(), by bare name or by full path.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::resetForTests();
        MessageBox::clear();
        files().setAssetRoot(assets_.path());
    }
    void TearDown() override {
        FileUtils::resetForTests();
        MessageBox::clear();
    }
    FileUtils& files() { return FileUtils::instance(); }

    TempFolder assets_;
};

}  // namespace

TEST_F(FileUtilsTest, FullPathIsTheRootPlusTheNameAndAbsolutePathsPassThrough) {
    files().setAssetRoot("/data/assets");  // the separator is added
    struct Case {
        const char* name;
        const char* full;
    } cases[] = {{"cake.plist", "/data/assets/cake.plist"},
                 {"Uicommon/a.png", "/data/assets/Uicommon/a.png"},
                 {"/tmp/x.png", "/tmp/x.png"},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(files().fullPathForFilename(c.name), c.full) << c.name;
    EXPECT_EQ(files().assetRoot(), "/data/assets/");
}

TEST_F(FileUtilsTest, ReadsWholeBinaryFilesByNameOrFullPath) {
    // The length is given because the bytes hold a NUL: "PNG" is 3, the escapes are 3 and " end"
    // is 4, which makes 10. Without it the string would stop after "PNG".
    const std::string bytes("PNG\0\x01\xff end", 10);
    assets_.write("pic.bin", bytes);
    EXPECT_TRUE(files().isFileExist("pic.bin"));
    EXPECT_TRUE(files().isFileExist(assets_.path() + "pic.bin"));
    // Starts at a wrong value, so a size left unset would show.
    size_t size = 99;
    auto data = files().getFileData("pic.bin", &size);
    EXPECT_EQ(size, bytes.size());
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    auto again = files().getFileData(assets_.path() + "pic.bin", &size);
    EXPECT_EQ(again, data);

    assets_.write("empty.txt", "");
    EXPECT_TRUE(files().getFileData("empty.txt", &size).empty());
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(MessageBox::shown().empty());  // an empty file is not a missing one
}

TEST_F(FileUtilsTest, MissingFilesGiveNothingAndAreReportedAsTheSwitchSays) {
    std::filesystem::create_directory(assets_.path() + "folder");
    for (bool popup : {true, false}) {
        files().setPopupNotify(popup);
        MessageBox::clear();
        LogCapture capture;
        // "folder" exists but is a directory, and the empty name must not turn into the asset root
        // itself.
        for (const char* name : {"missing.png", "folder", ""}) {
            EXPECT_FALSE(files().isFileExist(name)) << name;
            size_t size = 7;
            EXPECT_TRUE(files().getFileData(name, &size).empty()) << name;
            EXPECT_EQ(size, 0u) << name;
        }
        // One popup for each of the three getFileData calls; isFileExist must add none, or the
        // count would be 6.
        EXPECT_EQ(MessageBox::shown().size(), popup ? 3u : 0u);
        EXPECT_TRUE(capture.contains("missing.png"));
    }
}

TEST_F(FileUtilsTest, WritablePathEndsWithASeparatorAndIsCreated) {
    TempFolder base;
    // Two levels are missing here, so creating only the last one would not do.
    const std::string wanted = base.path() + "nested/deeper";
    files().setWritablePath(wanted);
    EXPECT_EQ(files().getWritablePath(), wanted + "/");
    struct stat st {};
    ASSERT_EQ(::stat(wanted.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // This path already ends with a separator, and a second one must not be added.
    files().setWritablePath(base.path());
    EXPECT_EQ(files().getWritablePath(), base.path());
}
