// Tests of property-list reading: every kind of value, text of numbers, and bad input.
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PlistReader.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/MessageBox.h"

#include "MalformedInputs.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>
#include <cstring>

using namespace engine;

namespace {

// Feeds property lists to PlistReader, from memory and from files in a temporary asset folder, and
// checks the objects that come back. This helper wraps a body in the XML header and root element,
// so a test spells out only the part it is about. The tests never release what they read; TearDown
// drains the autorelease pool, and pointers are used only before that. Refused input must give
// null and also leave a log line, which LogCapture lets the tests look for.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" + body + "</plist>\n";
}

// Passes the length of the string instead of relying on a terminator, so input with NUL bytes
// reaches the reader whole.
Ref* read(const std::string& text) {
    return PlistReader::readMemory(text.data(), text.size());
}

class PlistReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::resetForTests();
        FileUtils::instance().setAssetRoot(assets_.path());
        // Missing files are part of these tests, and their reports are looked for in the log, so
        // popups are off.
        FileUtils::instance().setPopupNotify(false);
    }
    void TearDown() override {
        AutoreleasePool::instance().drain();
        FileUtils::resetForTests();
        MessageBox::clear();
    }
    TempFolder assets_;
};

}  // namespace

TEST_F(PlistReaderTest, EveryKindBecomesDictionaryArrayOrString) {
    auto* root = dynamic_cast<Dictionary*>(read(plist(
        "<dict>"
        "<key>cakes</key><array>"
        "  <dict><key>name</key><string>Cheese &amp; cream</string>"
        "        <key>level</key><integer>3</integer>"
        "        <key>price</key><string>12</string></dict>"
        "  <string></string>"
        "  <array/>"
        "</array>"
        "<key>scale</key><real>0.5</real>"
        "<key>on</key><true/>"
        "<key>off</key><false/>"
        "<key>debt</key><integer>-250</integer>"
        "</dict>")));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->count(), 5u);
    Array* cakes = root->arrayForKey("cakes");
    ASSERT_NE(cakes, nullptr);
    // A dictionary, an empty string and an empty array; the white space between the elements does
    // not count as an item.
    ASSERT_EQ(cakes->count(), 3u);
    auto* cake = dynamic_cast<Dictionary*>(cakes->objectAtIndex(0));
    ASSERT_NE(cake, nullptr);
    EXPECT_STREQ(cake->stringForKey("name")->getCString(), "Cheese & cream");
    // Numbers are kept as text, so an integer element and a string holding digits are read in the
    // same way: 3 becomes "3", and intValue turns "12" back into 12.
    EXPECT_STREQ(cake->stringForKey("level")->getCString(), "3");
    EXPECT_EQ(cake->valueForKey("price")->intValue(), 12);
    EXPECT_STREQ(dynamic_cast<String*>(cakes->objectAtIndex(1))->getCString(), "");
    EXPECT_EQ(dynamic_cast<Array*>(cakes->objectAtIndex(2))->count(), 0u);
    EXPECT_STREQ(root->stringForKey("scale")->getCString(), "0.5");
    // Booleans also become text, "1" for true and "0" for false.
    EXPECT_STREQ(root->stringForKey("on")->getCString(), "1");
    EXPECT_STREQ(root->stringForKey("off")->getCString(), "0");
    EXPECT_EQ(root->valueForKey("debt")->intValue(), -250);
    EXPECT_EQ(root->objectForKey("absent"), nullptr);
}

TEST_F(PlistReaderTest, RealsAreTextThatReadsBackExactly) {
    for (const char* text : {"0.1", "-2.5", "3", "1e-300", "123456789.125", "6.02e23", "-0"}) {
        auto* s = dynamic_cast<String*>(read(plist(std::string("<real>") + text + "</real>")));
        ASSERT_NE(s, nullptr) << text;
        // Compares values and not spelling, since a number such as 6.02e23 may be written in
        // another form. Too few digits would show: 123456789.125 cut to six significant digits
        // reads back as 123457000.
        EXPECT_EQ(std::atof(s->getCString()), std::strtod(text, nullptr)) << text << " -> " << s->getCString();
    }
    auto* whole = dynamic_cast<String*>(read(plist("<real>2.0</real>")));
    ASSERT_NE(whole, nullptr);
    // A whole real loses its fraction, so it looks the same as an integer.
    EXPECT_STREQ(whole->getCString(), "2");
}

TEST_F(PlistReaderTest, MalformedInputGivesNullWithALogLine) {
    // Covers empty input, plain text, XML cut inside a tag and inside a text, bare NUL bytes, and
    // a binary header followed by junk. The NUL case gives its length, because the literal alone
    // would make an empty string and repeat the first case.
    const std::string cases[] = {
        "",
        "not a plist at all",
        plist("<dict><key>a</key><string>x</stri"),
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><string>x",
        std::string("\0\0\0\0", 4),
        "bplist00garbage",
    };
    for (const auto& text : cases) {
        // A new capture for each case, so a line logged by an earlier one cannot satisfy the
        // check.
        LogCapture capture;
        EXPECT_EQ(read(text), nullptr) << text;
        EXPECT_TRUE(capture.contains("PlistReader")) << text;
    }
}

TEST_F(PlistReaderTest, TooDeepATreeIsRefused) {
    std::string deep;
    // Each opened array is closed again, so the XML is well formed and depth is the only reason to
    // refuse it. The log line must say so, which tells this apart from a syntax error.
    for (int i = 0; i < 400; ++i) deep += "<array>";
    for (int i = 0; i < 400; ++i) deep += "</array>";
    LogCapture capture;
    EXPECT_EQ(read(plist(deep)), nullptr);
    EXPECT_TRUE(capture.contains("deep"));
}

TEST_F(PlistReaderTest, ReadsFilesByAssetNameOrFullPathAndChecksTheRootKind) {
    assets_.write("frames.plist", plist("<dict><key>frames</key><dict/></dict>"));
    assets_.write("list.plist", plist("<array><string>a</string></array>"));
    assets_.write("broken.plist", "<plist><dict><key>");

    Dictionary* byName = PlistReader::dictionaryWithContentsOfFile("frames.plist");
    ASSERT_NE(byName, nullptr);
    EXPECT_NE(byName->dictionaryForKey("frames"), nullptr);
    // The full path must lead to the same file as the bare name, without the asset root being
    // added twice.
    EXPECT_NE(PlistReader::dictionaryWithContentsOfFile(assets_.path() + "frames.plist"), nullptr);
    Array* list = PlistReader::arrayWithContentsOfFile("list.plist");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 1u);

    LogCapture capture;
    // Both files are well formed and only the root is of the other kind, so the typed loaders must
    // give null and not a wrongly cast pointer.
    EXPECT_EQ(PlistReader::arrayWithContentsOfFile("frames.plist"), nullptr);
    EXPECT_EQ(PlistReader::dictionaryWithContentsOfFile("list.plist"), nullptr);
    EXPECT_EQ(PlistReader::readFile("broken.plist"), nullptr);
    EXPECT_EQ(PlistReader::readFile("missing.plist"), nullptr);
    // The log has to name the file, or nobody could tell which asset failed.
    EXPECT_TRUE(capture.contains("missing.plist"));
    EXPECT_TRUE(capture.contains("broken.plist"));
}

// Text is handed out as C strings, where a NUL would silently cut "a\0b" down to "a". The reader
// therefore refuses the whole list, whether the NUL is in a value or a key, in XML or in binary
// form.
TEST_F(PlistReaderTest, ANulInsideATextOrKeyMakesTheListMalformed) {
    struct Case {
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {"raw NUL in an XML string", "plist/nul-in-string.plist"},
        {"raw NUL in an XML key", "plist/nul-in-key.plist"},
        {"U+0000 in a binary UTF-16 string", "plist/nul-in-string-binary.plist"},
        {"U+0000 in a binary UTF-16 key", "plist/nul-in-key-binary.plist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = malformedInput(c.file);
        // Empty input also reads as null, so an empty buffer must stop the test before it reaches
        // the checks below.
        ASSERT_FALSE(bytes.empty());
        {
            // This capture ends with the block, so the file loader below has to log its own line.
            LogCapture capture;
            EXPECT_EQ(PlistReader::readMemory(bytes.data(), bytes.size()), nullptr);
            EXPECT_TRUE(capture.contains("NUL"));
        }
        // The file loaders see the same refusal.
        assets_.write("damaged.plist", bytes);
        LogCapture capture;
        EXPECT_EQ(PlistReader::readFile("damaged.plist"), nullptr);
        EXPECT_TRUE(capture.contains("damaged.plist"));
    }
}

TEST_F(PlistReaderTest, NonAsciiTextWithoutNulStillReadsInBothFormats) {
    // Same shapes as the damaged files minus the NUL: the binary form stores them as UTF-16.
    const char* key = "\xc3\xa9t\xc3\xa9";
    // A hex escape takes in every hex digit that follows. Here it ends at "m"; a letter from a to
    // f in that place would need the literal split in two.
    const char* value = "cr\xc3\xa8me";
    plist_t tree = plist_new_dict();
    // The dictionary takes ownership of the new string, so freeing the tree frees both.
    plist_dict_set_item(tree, key, plist_new_string(value));
    char* bin = nullptr;
    uint32_t binLength = 0;
    plist_to_bin(tree, &bin, &binLength);
    plist_free(tree);
    ASSERT_NE(bin, nullptr);
    // Copied with its length, since binary data may hold NUL bytes, and before the library's
    // buffer is freed.
    const std::string binary(bin, binLength);
    plist_to_bin_free(bin);

    const std::string xml = plist(std::string("<dict><key>") + key + "</key><string>" + value + "</string></dict>");
    for (const std::string* bytes : {&xml, &binary}) {
        SCOPED_TRACE(bytes == &xml ? "XML" : "binary");
        auto* root = dynamic_cast<Dictionary*>(read(*bytes));
        ASSERT_NE(root, nullptr);
        // Finding the entry by the same UTF-8 key shows that keys are converted back from UTF-16
        // as well as values.
        ASSERT_NE(root->stringForKey(key), nullptr);
        EXPECT_STREQ(root->stringForKey(key)->getCString(), value);
    }
}
