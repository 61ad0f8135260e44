#include "text/HMAC_SHA1.h"

#include <cstring>

namespace
{
constexpr unsigned char kInnerPadByte = 0x36;
constexpr unsigned char kOuterPadByte = 0x5C;
}  // namespace

CHMAC_SHA1::~CHMAC_SHA1()
{
    // The key must not linger in memory.
    std::memset(m_key, 0, sizeof(m_key));
    std::memset(m_ipad, 0, sizeof(m_ipad));
    std::memset(m_opad, 0, sizeof(m_opad));
}

void CHMAC_SHA1::HMAC_SHA1(const unsigned char* text, int textLength, const unsigned char* key, int keyLength,
                           unsigned char* digest)
{
    if (textLength < 0 || !text)
        textLength = 0;
    if (keyLength < 0 || !key)
        keyLength = 0;

    std::memset(m_key, 0, sizeof(m_key));
    std::memset(m_ipad, kInnerPadByte, sizeof(m_ipad));
    std::memset(m_opad, kOuterPadByte, sizeof(m_opad));

    if (static_cast<std::size_t>(keyLength) <= CSHA1::kBlockSize)
    {
        if (keyLength > 0)
            std::memcpy(m_key, key, static_cast<std::size_t>(keyLength));
    }
    else
    {
        m_sha1.Reset();
        m_sha1.Update(key, static_cast<std::uint32_t>(keyLength));
        m_sha1.Final();
        m_sha1.GetHash(m_key);
    }

    for (std::size_t i = 0; i < CSHA1::kBlockSize; ++i)
    {
        m_ipad[i] ^= m_key[i];
        m_opad[i] ^= m_key[i];
    }

    // Inner hash: pad, then the message fed as it is, however long.
    m_sha1.Reset();
    m_sha1.Update(m_ipad, static_cast<std::uint32_t>(CSHA1::kBlockSize));
    if (textLength > 0)
        m_sha1.Update(text, static_cast<std::uint32_t>(textLength));
    m_sha1.Final();
    m_sha1.GetHash(m_innerDigest);

    // Outer hash: pad, then the inner digest.
    m_sha1.Reset();
    m_sha1.Update(m_opad, static_cast<std::uint32_t>(CSHA1::kBlockSize));
    m_sha1.Update(m_innerDigest, static_cast<std::uint32_t>(CSHA1::kDigestSize));
    m_sha1.Final();
    m_sha1.GetHash(digest);
}
