// The language table (file format, device language, missing keys) and the tip bubble.
#include "GameTest.h"

#include "engine/data/FileUtils.h"
#include "engine/platform/Device.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/QBLanguages.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

using QBSupports::QBLanguages;
using Table = std::map<std::string, std::string>;

// Every test works on the one table behind curLanguages(), plus the asset root and device language
// it is loaded from. All three outlive a test, so TearDown puts them back, and a test that changes
// a file or the language calls reload() before it looks anything up.
class LanguageTableTest : public testing_support::GameTest {
protected:
    void TearDown() override {
        // Later tests find the table of the real assets again.
        engine::FileUtils::instance().setAssetRoot(CAKE_ASSET_DIR);
        engine::Device::reset();
        // Reset only after the asset root and language are back, so the shared table cannot be
        // refilled from the finished test's folder.
        QBLanguages::curLanguages()->resetCurrentLanguage();
        GameTest::TearDown();
    }

    // Fills a table of its own, so neither the device language nor the shared table plays a part.
    static Table parsed(const std::string& file) {
        Table table;
        QBLanguages::parse(file, table);
        return table;
    }

    // Returns the same shared object after a reset. Write the files and set the language code
    // first.
    QBLanguages* reload() {
        QBLanguages* table = QBLanguages::curLanguages();
        table->resetCurrentLanguage();
        return table;
    }
};

TEST_F(LanguageTableTest, ParsesEntriesAsTheFileFormatSays) {
    struct Case {
        const char* what;
        std::string file;
        Table expected;
    };
    // The rows carry C++ escapes on top of the file's own text: `\\\"` is a backslash and a quote
    // in the file. That quote still ends the text, so the row expects `say \` and drops the rest
    // up to the semicolon.
    const Case cases[] = {
        {"plain entry and line break", "\"click_to_eat\" = \"Tap to eat!\";\n", {{"click_to_eat", "Tap to eat!"}}},
        {"empty text stores nothing", "\"empty\" = \"\";\n\"next\" = \"n\";", {{"next", "n"}}},
        {"no semicolon at the end", "\"a\" = \"1\";\n\"last\" = \"no end\"", {{"a", "1"}, {"last", "no end"}}},
        {"the second of two wins", "\"twice\" = \"one\";\"twice\" = \"two\";", {{"twice", "two"}}},
        {"line breaks are kept verbatim", "\"k\"\n=\n\"line one\nline two\";", {{"k", "line one\nline two"}}},
        {"a backslash escapes nothing", "\"q\" = \"say \\\"hi\\\"\";", {{"q", "say \\"}}},
        {"blanks inside quotes stay", "\"PopCake \" = \" Cake pop\";", {{"PopCake ", " Cake pop"}}},
        {"text outside entries is skipped", "/* note; more */\n\n\"x\" = \"y\"; trailing words", {{"x", "y"}}},
        {"no separator stores nothing", "\"a\"\"b\";\"c\" = \"d\";", {{"c", "d"}}},
        {"an unclosed key is skipped", "\"nokey = \"x\";\"ok\" = \"fine\";", {{"ok", "fine"}}},
        {"a lone quote before a semicolon", "\";\"ok\" = \"fine\";", {{"ok", "fine"}}},
        {"a quote at the very end", "\"ok\" = \"fine\";\"", {{"ok", "fine"}}},
        {"UTF-8 texts", "\"click_to_eat\" = \"タップして食べよう！\";", {{"click_to_eat", "タップして食べよう！"}}},
        {"empty file", "", {}},
    };
    // Each row gets a fresh table, so an entry left over from an earlier row cannot hide a missing
    // one.
    for (const Case& c : cases) EXPECT_EQ(parsed(c.file), c.expected) << c.what;
}

TEST_F(LanguageTableTest, MalformedEntriesAreSkippedWithALogLine) {
    // Two broken entries stand before a good one: the first lacks the separator, the second has an
    // unclosed key. Only "good" may survive, which shows that parsing picks up again after each.
    Table table = parsed("\"a\"\"b\";\"nokey = \"x\";\"good\" = \"yes\";");
    EXPECT_EQ(table, (Table{{"good", "yes"}}));
    EXPECT_TRUE(logs().contains("QBLanguages: skipped a malformed entry"));
}

TEST_F(LanguageTableTest, AnOverlongEntryIsCutToItsBuffer) {
    // Has to stay longer than kMaxEntryBytes, or nothing is cut and the test proves nothing.
    const std::string text(20000, 'x');
    Table table = parsed("\"long\" = \"" + text + "\";\"after\" = \"ok\";");
    // The entry is counted from after its opening quote: `long" = "` takes 9 bytes.
    ASSERT_EQ(table.count("long"), 1u);
    // The 9 depends on the key: 4 bytes for `long` and 5 for `" = "`. A key of 6 bytes would leave
    // kMaxEntryBytes - 11 for the text.
    EXPECT_EQ(table.at("long").size(), QBLanguages::kMaxEntryBytes - 9);
    // The rest of the cut entry is dropped up to its end, so the next entry is read whole.
    EXPECT_EQ(table.at("after"), "ok");
}

TEST_F(LanguageTableTest, AJapaneseDeviceReadsJpTxtAndAnyOtherEnTxt) {
    // Both files hold the same key with different texts, so the text that comes back tells which
    // file was read.
    writeAsset("en.txt", "\"hello\" = \"Hello\";");
    writeAsset("jp.txt", "\"hello\" = \"こんにちは\";");
    const std::pair<const char*, const char*> cases[] = {
        {"ja", "こんにちは"}, {"en", "Hello"}, {"fr", "Hello"}};
    for (auto [code, text] : cases) {
        // The code must be set before reload(), which loads for the language the device has at
        // that time.
        engine::Device::setLanguageCode(code);
        QBLanguages* table = reload();
        EXPECT_STREQ(table->valueForString("hello"), text) << code;
        EXPECT_EQ(table->getLanguageCode(), static_cast<int>(engine::Device::currentLanguage()));
    }
}

TEST_F(LanguageTableTest, AMissingKeyOrFileShowsTheKeyItself) {
    engine::Device::setLanguageCode("ja");
    // Only checks that some translation exists, so the Japanese wording can change without
    // touching this test.
    EXPECT_STRNE(reload()->valueForString("click_to_eat"), "click_to_eat");
    engine::Device::setLanguageCode("en");
    QBLanguages* table = reload();  // the game's own files, which parse cleanly
    EXPECT_FALSE(logs().contains("malformed"));
    EXPECT_STREQ(table->valueForString("click_to_eat"), "Tap to eat!");
    EXPECT_STREQ(table->valueForString("no_such_key"), "no_such_key");
    // STREQ fails on a null result, so this demands a real empty string that callers can use
    // unchecked.
    EXPECT_STREQ(table->valueForString(nullptr), "");

    useOwnAssetFolder();  // without language files
    table = reload();
    // The entries loaded a moment ago are gone: a reset without a file leaves an empty table, not
    // the old one.
    EXPECT_EQ(table->count(), 0u);
    EXPECT_STREQ(table->valueForString("click_to_eat"), "click_to_eat");
    EXPECT_TRUE(logs().contains("QBLanguages: no language file en.txt"));
}

// Exit code of the check below: the table still answered while the process was ending.
constexpr int kTableAliveAtExit = 7;

// Runs as an exit handler. _Exit ends the process on the spot with this status, replacing the 0
// passed to std::exit, so the result of the lookup reaches the parent test.
void lookUpDuringExit() {
    const char* text = QBLanguages::curLanguages()->valueForString("click_to_eat");
    std::_Exit(std::strcmp(text, "Tap to eat!") == 0 ? kTableAliveAtExit : 1);
}

TEST_F(LanguageTableTest, TheTableLivesUntilTheProcessHasEnded) {
    // A fresh process, so the table is made only after the exit handler is registered and
    // anything that ends with the process is torn down before the handler runs.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit handlers and static destructors run in reverse order of registration, so the handler
    // has to be registered before the first curLanguages() call. A wrong text gives 1, a handler
    // that never ran gives 0, and only 7 passes.
    EXPECT_EXIT(
        {
            std::atexit(&lookUpDuringExit);
            QBLanguages::curLanguages();
            std::exit(0);
        },
        testing::ExitedWithCode(kTableAliveAtExit), "");
}

TEST_F(LanguageTableTest, TheTipBubbleShowsTheTextCentredInItsBox) {
    writeAsset("en.txt", "\"tilt_milk\" = \"Tilt it!\";\"shake\" = \"Shake it!\";");
    reload();
    // 200 x 80 pixels of 4 bytes each, all 255: a plain white picture whose size is known to the
    // position check below.
    std::vector<uint8_t> rgba(200 * 80 * 4, 255);
    engine::TextureCache::instance().putPictureForTests(
        "bubble.png", engine::Image::createWithPixels(200, 80, std::move(rgba)));

    // The second argument is a key for the language table, not the text to show.
    KRMessageSprite* bubble = KRMessageSprite::spriteWithImageAndText("bubble.png", "tilt_milk");
    ASSERT_NE(bubble, nullptr);
    engine::Label* label = bubble->getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), bubble);
    EXPECT_EQ(label->getString(), "Tilt it!");
    EXPECT_EQ(label->getFontName(), "Aria");
    EXPECT_EQ(label->getFontSize(), 15);
    EXPECT_EQ(label->getDimensions(), engine::Size(125, 70));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Center);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::Center);
    EXPECT_EQ(label->getColor(), (engine::Color3B{104, 81, 51}));
    // Half of the 200 x 80 picture, so the label sits in the middle of the bubble.
    EXPECT_EQ(label->getPosition(), engine::Point(100, 40));

    // The label pointer fetched earlier is still used: setText changes the existing label and does
    // not replace it.
    bubble->setText("shake");
    EXPECT_EQ(label->getString(), "Shake it!");
    bubble->setText("not_in_the_file");
    EXPECT_EQ(label->getString(), "not_in_the_file");

    EXPECT_EQ(KRMessageSprite::spriteWithImageAndText("no_such_bubble.png", "tilt_milk"), nullptr);
}

TEST_F(LanguageTableTest, TheTipBubbleFadesWithItsLabelAndStaysInItsParent) {
    std::vector<uint8_t> rgba(120 * 60 * 4, 255);
    engine::TextureCache::instance().putPictureForTests(
        "bubble.png", engine::Image::createWithPixels(120, 60, std::move(rgba)));
    engine::Scene* scene = engine::Scene::create();
    KRMessageSprite* bubble = KRMessageSprite::spriteWithImageAndText("bubble.png", "click_to_eat");
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->getLabel(), nullptr);
    scene->addChild(bubble);
    director().runWithScene(scene);
    step();
    EXPECT_EQ(bubble->getOpacity(), 255);  // starts fully visible

    bubble->fadeOut();
    // The fade must still be running after 0.15 s and be over after 0.3 s, so its duration has to
    // lie between the two.
    stepSeconds(0.15);
    EXPECT_GT(bubble->getOpacity(), 0);
    EXPECT_LT(bubble->getOpacity(), 255);
    stepSeconds(0.15);
    EXPECT_EQ(bubble->getOpacity(), 0);
    EXPECT_EQ(bubble->getLabel()->getOpacity(), 0);
    // Fading out does not remove the bubble, which is why the same object can fade in again below.
    EXPECT_EQ(bubble->getParent(), scene);

    bubble->fadeIn();
    stepSeconds(0.3);
    EXPECT_EQ(bubble->getOpacity(), 255);
    EXPECT_EQ(bubble->getLabel()->getOpacity(), 255);
}

}  // namespace
