// URL escaping: reserved, blank and non-ASCII bytes are percent-encoded, unreserved ones
// stay, and decoding gives back every byte; POST fields are built from it.
#include "engine/base/RefPtr.h"
#include "foundation/QBHttpRequest.h"
#include "foundation/QBUrlEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using QBSupports::QBUrlEncoding;

TEST(UrlEncodingTest, EncodesEveryByteOutsideTheUnreservedSet) {
    struct Case {
        const char* name;
        std::string plain;
        std::string encoded;
    };
    // Strings with an explicit length keep their NUL byte: std::string("a\0b", 3) has three bytes,
    // while the bare literal would end after "a".
    const Case cases[] = {
        {"unreserved stay", "AZaz09-._~", "AZaz09-._~"},
        {"blank", "a b", "a%20b"},
        {"reserved", ":/?#[]@!$&'()*+,;=", "%3A%2F%3F%23%5B%5D%40%21%24%26%27%28%29%2A%2B%2C%3B%3D"},
        {"percent itself", "100%", "100%25"},
        {"non-ASCII (UTF-8)", "\xE3\x82\xB1\xE3\x83\xBC\xE3\x82\xAD", "%E3%82%B1%E3%83%BC%E3%82%AD"},
        {"high and control bytes", std::string("\xff\x01\n", 3), "%FF%01%0A"},
        {"NUL byte inside", std::string("a\0b", 3), "a%00b"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QBUrlEncoding::encoding(c.plain), c.encoded);
        EXPECT_EQ(QBUrlEncoding::decoding(c.encoded), c.plain);
        // The round trip is checked beside the two fixed results, so a failure shows whether
        // encoding, decoding or their agreement is at fault.
        EXPECT_EQ(QBUrlEncoding::decoding(QBUrlEncoding::encoding(c.plain)), c.plain);
    }
}

TEST(UrlEncodingTest, DecodingKeepsWhatIsNotAnEscape) {
    struct Case {
        const char* name;
        const char* encoded;
        const char* plain;
    };
    // Decoding accepts hex digits of either case and copies a percent sign without two hex digits
    // after it as it stands, so "%zz" and "a%" come back unchanged. A plus also stays, since
    // blanks are written as %20.
    const Case cases[] = {
        {"lower-case hex", "%e3%82%b1", "\xE3\x82\xB1"},
        {"percent without digits", "%zz", "%zz"},
        {"percent at the end", "a%", "a%"},
        {"plus is not a blank", "a+b", "a+b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QBUrlEncoding::decoding(c.encoded), c.plain);
    }
}

TEST(UrlEncodingTest, PostFieldsAreJoinedWithAmpersandsAndOnlyValuesAreEscaped) {
    auto request = engine::adoptRef(new QBSupports::QBHttpRequest());
    request->initWithURL("http://127.0.0.1/", nullptr);
    request->putPostField("name", "a b");
    EXPECT_EQ(request->getPostData(), "name=a%20b");
    request->putPostField("x&y", "1&2=3");
    // Each call appends to the fields already there. In the value "1&2=3" the ampersand becomes
    // %26 and the equals sign %3D, giving "1%262%3D3", where the 2 after %26 is the plain digit.
    EXPECT_EQ(request->getPostData(), "name=a%20b&x&y=1%262%3D3");
    request->putPostField("empty", "");
    // An empty value still adds its name and the equals sign.
    EXPECT_EQ(request->getPostData(), "name=a%20b&x&y=1%262%3D3&empty=");
}

}  // namespace
