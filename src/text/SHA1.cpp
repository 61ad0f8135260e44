#include "text/SHA1.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace
{
constexpr std::uint32_t RotateLeft(std::uint32_t value, unsigned bits)
{
    return (value << bits) | (value >> (32 - bits));
}

// Whole files are read in large chunks to keep the number of reads low.
constexpr std::size_t kFileChunkSize = 0x80200;
}  // namespace

CSHA1::CSHA1() { Reset(); }

CSHA1::~CSHA1() { Reset(); }

void CSHA1::Reset()
{
    m_state[0] = 0x67452301u;
    m_state[1] = 0xEFCDAB89u;
    m_state[2] = 0x98BADCFEu;
    m_state[3] = 0x10325476u;
    m_state[4] = 0xC3D2E1F0u;
    m_count[0] = 0;
    m_count[1] = 0;
}

void CSHA1::Transform(const unsigned char* block)
{
    std::uint32_t w[80];
    for (int i = 0; i < 16; ++i)
    {
        m_block[i] = (std::uint32_t(block[4 * i]) << 24) | (std::uint32_t(block[4 * i + 1]) << 16) |
                     (std::uint32_t(block[4 * i + 2]) << 8) | std::uint32_t(block[4 * i + 3]);
        w[i] = m_block[i];
    }
    for (int i = 16; i < 80; ++i)
        w[i] = RotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);

    std::uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3], e = m_state[4];
    for (int i = 0; i < 80; ++i)
    {
        std::uint32_t f, k;
        if (i < 20)
        {
            f = (b & c) | (~b & d);
            k = 0x5A827999u;
        }
        else if (i < 40)
        {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1u;
        }
        else if (i < 60)
        {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDCu;
        }
        else
        {
            f = b ^ c ^ d;
            k = 0xCA62C1D6u;
        }
        const std::uint32_t temp = RotateLeft(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = RotateLeft(b, 30);
        b = a;
        a = temp;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
    m_state[4] += e;
}

void CSHA1::Update(const unsigned char* data, std::uint32_t length)
{
    if (!data || length == 0)
        return;
    std::uint32_t used = (m_count[0] >> 3) & 63;

    const std::uint32_t bitsLow = length << 3;
    m_count[0] += bitsLow;
    if (m_count[0] < bitsLow)
        ++m_count[1];
    m_count[1] += length >> 29;

    std::uint32_t i = 0;
    if (used + length >= kBlockSize)
    {
        i = static_cast<std::uint32_t>(kBlockSize) - used;
        std::memcpy(m_buffer + used, data, i);
        Transform(m_buffer);
        // Whole blocks straight from the caller's data.
        for (; i + kBlockSize <= length; i += kBlockSize)
            Transform(data + i);
        used = 0;
    }
    if (i < length)
        std::memcpy(m_buffer + used, data + i, length - i);
}

void CSHA1::Final()
{
    unsigned char lengthBytes[8];
    for (int i = 0; i < 8; ++i)
    {
        const std::uint32_t word = m_count[i < 4 ? 1 : 0];
        lengthBytes[i] = static_cast<unsigned char>(word >> ((3 - (i & 3)) * 8));
    }

    const unsigned char marker = 0x80;
    const unsigned char zero = 0;
    Update(&marker, 1);
    while ((m_count[0] & 504) != 448)
        Update(&zero, 1);
    Update(lengthBytes, 8);

    for (std::size_t i = 0; i < kDigestSize; ++i)
        m_digest[i] = static_cast<unsigned char>(m_state[i >> 2] >> ((3 - (i & 3)) * 8));

    // Leave nothing of the message behind but the digest.
    std::memset(m_buffer, 0, sizeof(m_buffer));
    std::memset(m_state, 0, sizeof(m_state));
    std::memset(m_count, 0, sizeof(m_count));
    std::memset(m_block, 0, sizeof(m_block));
}

bool CSHA1::HashFile(const char* path)
{
    if (!path)
        return false;
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;

    auto buffer = std::make_unique<unsigned char[]>(kFileChunkSize);
    for (;;)
    {
        const std::size_t read = std::fread(buffer.get(), 1, kFileChunkSize, file);
        if (read > 0)
            Update(buffer.get(), static_cast<std::uint32_t>(read));
        if (read < kFileChunkSize)
            break;
    }
    const bool reachedEnd = std::feof(file) && !std::ferror(file);
    std::fclose(file);
    return reachedEnd;
}

bool CSHA1::ReportHash(char* report, REPORT_TYPE type) const
{
    if (!report)
        return false;
    const char* format = nullptr;
    const char* separator = "";
    switch (type)
    {
    case REPORT_HEX_SPACED:
        format = "%02X";
        separator = " ";
        break;
    case REPORT_DECIMAL:
        format = "%u";
        separator = " ";
        break;
    case REPORT_HEX_PLAIN:
        format = "%02X";
        break;
    default:
        return false;
    }

    std::string text;
    char piece[15];
    for (std::size_t i = 0; i < kDigestSize; ++i)
    {
        std::snprintf(piece, sizeof(piece), format, static_cast<unsigned>(m_digest[i]));
        if (i > 0)
            text += separator;
        text += piece;
    }
    std::memcpy(report, text.c_str(), text.size() + 1);
    return true;
}

bool CSHA1::ReportHashStl(std::string& report, REPORT_TYPE type) const
{
    char buffer[kReportBufferSize + 4];
    if (!ReportHash(buffer, type))
        return false;
    report = buffer;
    return true;
}

bool CSHA1::GetHash(unsigned char* hash) const
{
    if (!hash)
        return false;
    std::memcpy(hash, m_digest, kDigestSize);
    return true;
}
