// The language files hold a text for every key the game looks up, in both languages.
#include "AssetReading.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace asset_checks {
namespace {

// Keys of assets/language_keys.txt: one per line between double quotes (some end in a blank).
std::vector<std::string> languageKeys() {
    std::vector<std::string> keys;
    const auto text = readFile(std::string(CAKE_SOURCE_DIR) + "/assets/language_keys.txt");
    // An unreadable key list looks like an empty one; the test that uses it catches this by
    // demanding at least 60 keys.
    if (!text) return keys;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        const auto open = line.find('"');
        if (line.empty() || line[0] == '#' || open == std::string::npos) continue;
        const auto close = line.find('"', open + 1);
        // The text between the quotes is taken untrimmed, since a trailing blank is part of the
        // key, as in "PopCake ".
        if (close != std::string::npos) keys.push_back(line.substr(open + 1, close - open - 1));
    }
    return keys;
}

bool isValidUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow: 0xE3 shifted right by 4 is 0xE,
        // so two follow. A stray continuation byte such as 0x80 matches no pattern and gives -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the string is refused before its bytes are read. For a
        // single-byte character the added 1 keeps the length test from failing.
        if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

bool hasNonAscii(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

TEST(LanguageParsing, ReadsEntriesAsTheTableDoes) {
    // The sample covers a leading note without quotes, an empty text, a key ending in a blank, two
    // entries on one line, a repeated key and a last entry with no semicolon.
    const auto table = parseLanguageFile(
        "/* note */\n\"click_to_eat\" = \"Tap to eat!\";\n\"empty\" = \"\";\n"
        "\"PopCake \" = \"Cake pop\";\"twice\" = \"one\";\"twice\" = \"two\";\"last\" = \"no end\"");
    EXPECT_EQ(table.at("click_to_eat"), "Tap to eat!");
    EXPECT_EQ(table.count("empty"), 0u);
    EXPECT_EQ(table.at("PopCake "), "Cake pop");
    EXPECT_EQ(table.at("twice"), "two");
    EXPECT_EQ(table.at("last"), "no end");
}

class LanguageFile : public ::testing::TestWithParam<const char*> {};

TEST_P(LanguageFile, HoldsATextForEveryKeyAndNothingElse) {
    const auto keys = languageKeys();
    ASSERT_GE(keys.size(), 60u);
    const auto bytes = readFile(assetRoot() + "/" + GetParam());
    ASSERT_TRUE(bytes) << GetParam();
    ASSERT_TRUE(isValidUtf8(*bytes));
    const auto table = parseLanguageFile(*bytes);
    for (const auto& key : keys) {
        const auto entry = table.find(key);
        ASSERT_NE(entry, table.end()) << "no text for \"" << key << "\"";
        EXPECT_LT(key.size() + entry->second.size() + 5, 10240u) << key;
    }
    // Every listed key was found above, so equal sizes mean there are no extra ones. This counts
    // on the key list having no repeats, as the table holds a key once.
    EXPECT_EQ(table.size(), keys.size()) << "the file has keys that the key list lacks";
}

// The suffix is the first two letters, "en" or "jp", because GoogleTest does not allow a dot in a
// test name.
INSTANTIATE_TEST_SUITE_P(BothLanguages, LanguageFile, ::testing::Values("en.txt", "jp.txt"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

TEST(LanguageFile, JapaneseTextsAreJapanese) {
    // A missing file turns into an empty table here, which the ASSERT below reports for jp.txt.
    const auto jp = parseLanguageFile(readFile(assetRoot() + "/jp.txt").value_or(""));
    const auto en = parseLanguageFile(readFile(assetRoot() + "/en.txt").value_or(""));
    ASSERT_FALSE(jp.empty());
    // Counts texts with at least one non-ASCII byte. Two may lack one: of 70 texts, 68 must have
    // it. The English text of the same key must be pure ASCII.
    int japanese = 0;
    for (const auto& [key, text] : jp) {
        if (hasNonAscii(text)) ++japanese;
        EXPECT_FALSE(hasNonAscii(en.at(key))) << key;
    }
    // Service names stay in Latin letters.
    EXPECT_GE(japanese, static_cast<int>(jp.size()) - 2);
}

}  // namespace
}  // namespace asset_checks
