// MD5 digests (RFC 1321) of the download cache's names, as the three steps of the
// algorithm (init, append any number of times, finish) over the system's crypto library.
#pragma once

#include <string>

struct evp_md_ctx_st;

namespace QBSupports {

// One digest in progress. It owns the library's context, which md5_finish (or the
// destructor, for a digest given up half-way) frees.
struct md5_state_t {
    md5_state_t() = default;
    md5_state_t(const md5_state_t&) = delete;
    md5_state_t& operator=(const md5_state_t&) = delete;
    ~md5_state_t();

    evp_md_ctx_st* context = nullptr;
};

// Starts a new digest (dropping one in progress).
void md5_init(md5_state_t* state);
// Adds `length` bytes; a length of 0 or less does nothing.
void md5_append(md5_state_t* state, const unsigned char* bytes, int length);
// The 16 bytes of the digest; the state needs md5_init before it is used again.
void md5_finish(md5_state_t* state, unsigned char digest[16]);

class QBMd5 {
public:
    // The digest of a NUL-terminated string as 32 lower-case hexadecimal digits, two per
    // byte in digest order; empty for a null text.
    static std::string digestOfString(const char* text);
};

}  // namespace QBSupports
