// MD5 names of the download cache: the RFC 1321 test suite, digests built in pieces, and
// the cache paths made from them.
#include "foundation/QBCacheManager.h"
#include "foundation/QBMd5.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using QBSupports::QBMd5;

// Checks the MD5 code against known digests and the cache names built on it. One table of texts
// and expected digests feeds both the one-call form and the form that takes a text in pieces,
// whose 16 raw bytes are turned into hex text for comparison. A state has to go through init,
// append and finish in that order, and needs init again before another use.
struct DigestCase {
    const char* text;
    const char* digest;
};

// RFC 1321, appendix A.5.
constexpr DigestCase kRfc1321Suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

// Writes the high half of each byte first and keeps leading zeros, so 0x0c becomes "0c" and the
// result is always 32 characters.
std::string hex(const unsigned char digest[16]) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0f];
    }
    return out;
}

TEST(Md5Test, DigestOfStringGivesTheRfc1321SuiteDigests) {
    for (const DigestCase& c : kRfc1321Suite) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QBMd5::digestOfString(c.text), c.digest);
        // The key is the plain digest of the URL's text, with nothing added or normalised.
        // Changing that would orphan files already in the cache.
        EXPECT_EQ(QBSupports::QBCacheManager::keyForURL(c.text), c.digest);
    }
}

TEST(Md5Test, PiecesOfAnyLengthGiveTheDigestOfTheWhole) {
    // Piece lengths, cycled; 0 and negative lengths add nothing.
    struct PieceCase {
        const char* name;
        std::vector<int> lengths;
    };
    const PieceCase cases[] = {
        {"one byte at a time", {1}},
        {"pieces across the 64-byte blocks", {63, 2, 64, 7}},
        {"empty and negative pieces between", {0, 5, -3, 11, 0}},
    };
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const DigestCase& d : kRfc1321Suite) {
            SCOPED_TRACE(d.text);
            const auto* bytes = reinterpret_cast<const unsigned char*>(d.text);
            const int total = static_cast<int>(std::strlen(d.text));
            QBSupports::md5_state_t state;
            QBSupports::md5_init(&state);
            int at = 0;
            // Each list needs at least one positive length, or the position would never advance.
            // For the empty text the loop is skipped and finish follows init directly.
            for (std::size_t k = 0; at < total; ++k) {
                const int want = c.lengths[k % c.lengths.size()];
                // A positive length is cut to what is left of the text. Zero and negative ones are
                // passed on unchanged, to show that they add nothing.
                QBSupports::md5_append(&state, bytes + at, want > 0 ? std::min(want, total - at) : want);
                if (want > 0) at += std::min(want, total - at);
            }
            unsigned char digest[16];
            QBSupports::md5_finish(&state, digest);
            EXPECT_EQ(hex(digest), d.digest);
        }
    }
}

TEST(Md5Test, AStateCanBeUsedAgainAfterInit) {
    QBSupports::md5_state_t state;
    unsigned char digest[16];
    QBSupports::md5_init(&state);
    QBSupports::md5_append(&state, reinterpret_cast<const unsigned char*>("abc"), 3);
    QBSupports::md5_finish(&state, digest);
    // Without this the second digest would still depend on the state left by "abc".
    QBSupports::md5_init(&state);
    QBSupports::md5_append(&state, reinterpret_cast<const unsigned char*>("a"), 1);
    QBSupports::md5_finish(&state, digest);
    EXPECT_EQ(hex(digest), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Md5Test, CachePathIsTheCacheFolderAndTheKeyWithoutExtension) {
    QBSupports::QBCacheManager* cache = QBSupports::QBCacheManager::shareManager();
    // The manager is shared by the whole program, so the path is saved here and put back at the
    // end.
    const std::string saved = cache->getCachePath();
    cache->setCachePath("/cache/");
    EXPECT_EQ(cache->fullFilePathForURL("abc"), "/cache/900150983cd24fb0d6963f7d28e17f72");
    // A null URL gives an empty path and not the bare folder, so a caller can tell that there is
    // no file.
    EXPECT_EQ(cache->fullFilePathForURL(nullptr), "");
    EXPECT_EQ(QBSupports::QBCacheManager::keyForURL(nullptr), "");
    EXPECT_EQ(QBMd5::digestOfString(nullptr), "");
    cache->setCachePath(saved);
}

}  // namespace
