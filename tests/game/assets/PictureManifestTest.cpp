// The generated pictures: every manifest row is there at its size and format, and the
// sizes that layouts rely on hold.
#include "AssetReading.h"
#include "PictureManifest.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <set>
#include <vector>

namespace asset_checks {
namespace {

// A path without a slash gives "", so pictures at the root form a group of their own. A deeper
// path keeps its whole folder: "a/b/c.png" gives "a/b", which is a different group from "a".
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Each entry starts with a newline, so the list stands below the assertion's own text, and an
// empty list adds nothing.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

TEST(PictureManifest, EveryRowIsGeneratedAtItsSizeAndFormat) {
    const auto rows = loadPictureManifest();
    // Without this floor a manifest that loaded empty or cut short would pass, since the loop
    // below would find nothing wrong.
    ASSERT_GT(rows.size(), 300u);
    // Problems are gathered and reported once at the end, so a single run names every bad picture
    // instead of stopping at the first.
    std::vector<std::string> problems;
    for (const auto& row : rows) {
        const auto bytes = readFile(assetRoot() + "/" + row.path);
        if (!bytes) { problems.push_back(row.path + ": missing"); continue; }
        const auto header = readPictureHeader(*bytes);
        if (!header) { problems.push_back(row.path + ": not a PNG or JPEG"); continue; }
        // The extension decides the expected format, and the comparison is exact. A row ending in
        // ".jpeg" or ".JPG" would be held to the PNG rule.
        const bool jpg = std::filesystem::path(row.path).extension() == ".jpg";
        if (jpg && header->format != PictureFormat::Jpeg) problems.push_back(row.path + ": not a JPEG");
        if (!jpg && (header->format != PictureFormat::Png || !header->hasAlpha))
            problems.push_back(row.path + ": not a PNG with alpha");
        // Size is checked whatever the format check said, so one row can add two problems.
        if (header->width != row.width || header->height != row.height)
            problems.push_back(row.path + ": " + std::to_string(header->width) + " x " +
                               std::to_string(header->height) + ", manifest says " +
                               std::to_string(row.width) + " x " + std::to_string(row.height));
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(PictureManifest, RowsAreUniqueAndGroupedByFolder) {
    std::set<std::string> paths, foldersLeft;
    // The start value must differ from every real folder. The empty string would not do: it names
    // the root, so a first row in another folder would mark the root as already left and root rows
    // further down would be reported.
    std::string current = "\x01";
    for (const auto& row : loadPictureManifest()) {
        EXPECT_TRUE(paths.insert(row.path).second) << "listed twice: " << row.path;
        const std::string folder = folderOf(row.path);
        if (folder != current) {
            // For rows in folders a, b, a, the change to b puts a into foldersLeft, and the third
            // row then finds it there and fails.
            EXPECT_EQ(foldersLeft.count(folder), 0u) << folder << "/ comes back at " << row.path;
            foldersLeft.insert(current);
            current = folder;
        }
    }
}

// Image digits are laid out at glyph index x its own width, so a set must be even.
TEST(PictureManifest, ImageDigitSetsShareOneSize) {
    std::map<std::string, std::pair<int, int>> setSize;
    int digits = 0;
    for (const auto& row : loadPictureManifest()) {
        if (row.shape != "digit") continue;
        ++digits;
        // Removing the extension and then the trailing digits turns "x/num_4.png" and
        // "x/num_10.png" both into "x/num_". The folder stays in the stem, so equal names in two
        // folders count as separate sets.
        std::string stem = row.path.substr(0, row.path.rfind('.'));
        while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
        // emplace leaves an existing entry alone, so the first digit met sets the size and the
        // later ones are compared with it.
        auto [it, fresh] = setSize.emplace(stem, std::make_pair(row.width, row.height));
        if (!fresh) {
            EXPECT_EQ(it->second, std::make_pair(row.width, row.height)) << row.path << " in set " << stem;
        }
    }
    // Keeps the test from passing idly if rows stop carrying the shape "digit" and the loop skips
    // them all.
    EXPECT_GE(digits, 60);
}

// `why` goes into the failure trace. The first path is the reference for the others, so the list
// must not be empty.
struct SameSizeGroup {
    const char* why;
    std::vector<std::string> paths;
};

// Only equality is checked here, not a particular size: a group may be resized as long as all of
// its pictures change together.
TEST(PictureManifest, PicturesThatStandInForEachOtherShareASize) {
    const std::vector<SameSizeGroup> groups = {
        {"gift button, at the root and in the shared folder",
         {"ui_gift.png", "ui_gift_1.png", "Uicommon/ui_gift.png", "Uicommon/ui_gift_1.png"}},
        {"promotion button of the start screen and of the display scenes",
         {"zolq/ui_start.png", "zolq/ui_start1.png", "Uicommon/ui_start.png", "Uicommon/ui_start1.png"}},
        {"music switch", {"Uicommon/ui_music_1.png", "Uicommon/ui_music_2.png", "Uicommon/ui_music_3.png",
                          "Uicommon/ui_music_4.png"}},
        {"start button", {"Uicommon/ui_start_1.png", "Uicommon/ui_start_2.png"}},
        {"first customer's blink", {"UiHall/eye11_11.png", "UiHall/eye12_11.png", "UiHall/eye13_11.png"}},
        {"first customer's mouth", {"UiHall/mouse1_14.png", "UiHall/mouse1_14_2.png", "UiHall/mouse1_14_3.png"}},
        {"last customer's mouth", {"UiHall/mouse8_14.png", "UiHall/mouse8_14_2.png", "UiHall/mouse8_14_3.png"}},
        {"level-up finger", {"UiHall/ts_shouzhi1.png", "UiHall/ts_shouzhi2.png"}},
        {"bonus button states", {"bonus/b1.png", "bonus/b2.png", "bonus/b3.png"}},
        {"opened treasure box frames", {"bonus/box1.png", "bonus/box2.png", "bonus/box3.png", "bonus/box4.png"}},
    };
    const auto byPath = pictureManifestByPath();
    for (const auto& group : groups) {
        SCOPED_TRACE(group.why);
        const auto first = byPath.find(group.paths.front());
        // Fatal because `first` is dereferenced below. It ends the whole test, so later groups go
        // unchecked until the row is back.
        ASSERT_NE(first, byPath.end()) << group.paths.front();
        for (const auto& path : group.paths) {
            const auto row = byPath.find(path);
            ASSERT_NE(row, byPath.end()) << path;
            EXPECT_EQ(row->second.width, first->second.width) << path;
            EXPECT_EQ(row->second.height, first->second.height) << path;
        }
    }
    // at() throws on a missing path, but the group loop above has already found both of these
    // rows.
    for (const char* square : {"zolq/ui_start.png", "Uicommon/ui_start.png"})
        EXPECT_EQ(byPath.at(square).width, byPath.at(square).height) << square;
    // These are lower bounds, so a larger background passes. Neither path is in a group, so a
    // missing row shows up as an exception from at().
    for (const char* background : {"Uicommon/ui_bg_kj.jpg", "UiHall/ui_bg_1.jpg"}) {
        EXPECT_GE(byPath.at(background).width, 320) << background;
        EXPECT_GE(byPath.at(background).height, 480) << background;
    }
}

TEST(SoundFiles, EverySoundNameIsAPlaceholderOfItsKind) {
    const auto list = readFile(std::string(CAKE_SOURCE_DIR) + "/assets/sounds.list");
    ASSERT_TRUE(list);
    std::istringstream in(*list);
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        // Everything from '#' on is cut. A line holding only a comment becomes empty and is
        // skipped when no name can be read from it.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream fields(line);
        std::string name;
        if (!(fields >> name)) continue;
        ++count;
        const auto bytes = readFile(assetRoot() + "/" + name);
        ASSERT_TRUE(bytes) << name;
        if (std::filesystem::path(name).extension() == ".wav") {
            // 44 bytes is the length of a plain WAV header. Bytes 4 to 7 hold a length that varies
            // with the file, so the checks cover 0 to 3 and 8 to 15 only.
            ASSERT_GE(bytes->size(), 44u) << name;
            EXPECT_EQ(bytes->substr(0, 4), "RIFF") << name;
            EXPECT_EQ(bytes->substr(8, 8), "WAVEfmt ") << name;
        } else {
            ASSERT_GE(bytes->size(), 4u) << name;
            // An MPEG audio frame starts with eleven set bits: 0xFF and the top three bits of the
            // next byte. A file that opens with a tag block instead of a frame fails here.
            EXPECT_EQ(std::uint8_t((*bytes)[0]), 0xFF) << name;
            EXPECT_EQ(std::uint8_t((*bytes)[1]) & 0xE0, 0xE0) << name;
        }
    }
    // An exact count of listed lines, so adding or dropping a sound means changing this number
    // too. A name listed twice counts twice.
    EXPECT_EQ(count, 38);
}

}  // namespace
}  // namespace asset_checks
