// QBMd5: the three steps map onto one EVP digest context.
#include "foundation/QBMd5.h"

#include <openssl/evp.h>

#include <cstring>

namespace QBSupports {

md5_state_t::~md5_state_t() {
    // EVP_MD_CTX_free takes null, so a state that md5_finish has already emptied is destroyed
    // without effect.
    EVP_MD_CTX_free(context);
}

void md5_init(md5_state_t* state) {
    if (!state) return;
    // A context left by an unfinished digest is reused, and the init call below discards what it
    // had gathered.
    if (!state->context) state->context = EVP_MD_CTX_new();
    // After a failed start the context is null, which turns md5_append into a no-op and makes
    // md5_finish write zeros.
    if (state->context && EVP_DigestInit_ex(state->context, EVP_md5(), nullptr) != 1) {
        EVP_MD_CTX_free(state->context);
        state->context = nullptr;
    }
}

void md5_append(md5_state_t* state, const unsigned char* bytes, int length) {
    if (!state || !state->context || !bytes || length <= 0) return;
    EVP_DigestUpdate(state->context, bytes, static_cast<std::size_t>(length));
}

void md5_finish(md5_state_t* state, unsigned char digest[16]) {
    unsigned char out[EVP_MAX_MD_SIZE] = {};
    unsigned int size = 0;
    bool done = false;
    if (state && state->context) {
        done = EVP_DigestFinal_ex(state->context, out, &size) == 1 && size == 16;
        EVP_MD_CTX_free(state->context);
        state->context = nullptr;
    }
    for (int i = 0; i < 16; ++i) digest[i] = done ? out[i] : 0;
}

std::string QBMd5::digestOfString(const char* text) {
    if (!text) return std::string();
    md5_state_t state;
    md5_init(&state);
    // Appended in pieces that fit the int length of md5_append.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t left = std::strlen(text);
    // 2^30 fits a 32-bit int, so the cast below cannot overflow; a text of 2.5 * 2^30 bytes goes
    // in as two full pieces and one half piece.
    constexpr std::size_t kPiece = 1u << 30;
    while (left > 0) {
        const std::size_t piece = left < kPiece ? left : kPiece;
        md5_append(&state, bytes, static_cast<int>(piece));
        bytes += piece;
        left -= piece;
    }
    unsigned char digest[16];
    md5_finish(&state, digest);

    static constexpr char kHex[] = "0123456789abcdef";
    std::string key(32, '0');
    for (int i = 0; i < 16; ++i) {
        // The high four bits come first: byte 1 with the value 0x3a puts '3' at key[2] and 'a' at
        // key[3].
        key[static_cast<std::size_t>(2 * i)] = kHex[digest[i] >> 4];
        key[static_cast<std::size_t>(2 * i + 1)] = kHex[digest[i] & 0x0f];
    }
    return key;
}

}  // namespace QBSupports
