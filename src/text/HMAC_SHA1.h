#pragma once

#include "text/SHA1.h"

// HMAC-SHA1 (RFC 2104, block size 64, digest size 20). The message is hashed as a stream, so
// its length is not limited.
class CHMAC_SHA1
{
public:
    CHMAC_SHA1() = default;
    ~CHMAC_SHA1();

    CHMAC_SHA1(const CHMAC_SHA1&) = delete;
    CHMAC_SHA1& operator=(const CHMAC_SHA1&) = delete;

    // Writes the 20-byte HMAC of the message under the key into digest. Negative lengths count
    // as empty.
    void HMAC_SHA1(const unsigned char* text, int textLength, const unsigned char* key, int keyLength,
                   unsigned char* digest);

private:
    CSHA1 m_sha1;
    unsigned char m_ipad[CSHA1::kBlockSize] = {};
    unsigned char m_opad[CSHA1::kBlockSize] = {};
    unsigned char m_key[CSHA1::kBlockSize] = {};
    unsigned char m_innerDigest[CSHA1::kDigestSize] = {};
};
