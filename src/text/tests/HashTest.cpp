#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "text/HMAC_SHA1.h"
#include "text/SHA1.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InHashTest
{
namespace
{
using Bytes = std::vector<unsigned char>;

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Repeat(unsigned char byte, std::size_t count) { return Bytes(count, byte); }

Bytes RandomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes bytes(count);
    for (auto& b : bytes)
        b = static_cast<unsigned char>(random());
    return bytes;
}

std::string Hex(const unsigned char* bytes, std::size_t count)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
    {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

std::string Sha1Hex(const Bytes& message)
{
    CSHA1 sha;
    sha.Reset();
    sha.Update(message.data(), static_cast<std::uint32_t>(message.size()));
    sha.Final();
    std::string report;
    EXPECT_TRUE(sha.ReportHashStl(report, CSHA1::REPORT_HEX_PLAIN));
    return report;
}

std::string HmacHex(const Bytes& message, const Bytes& key)
{
    CHMAC_SHA1 hmac;
    unsigned char digest[CSHA1::kDigestSize] = {};
    hmac.HMAC_SHA1(message.data(), static_cast<int>(message.size()), key.data(), static_cast<int>(key.size()), digest);
    return Hex(digest, sizeof(digest));
}

std::string Lower(std::string text)
{
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string WriteTemporaryFile(const std::string& name, const Bytes& bytes)
{
    const std::string path = GraphoniTest::TemporaryHome() + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// The first word an outside tool prints; the tool must exist and succeed.
std::string FirstWord(const std::vector<std::string>& arguments)
{
    const std::string output = GraphoniTest::RunCommand(arguments);
    return output.substr(0, output.find_first_of(" \n"));
}

// FIPS 180 test messages.
TEST(Sha1, MeetsTheStandardVectors)
{
    const struct
    {
        Bytes message;
        const char* digest;
    } cases[] = {
        {ToBytes("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {ToBytes(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {ToBytes("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
         "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
        {Repeat('a', 1000000), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sha1Hex(c.message), c.digest);
}

TEST(Sha1, ReportsInEveryLayout)
{
    CSHA1 sha;
    const Bytes abc = ToBytes("abc");
    sha.Update(abc.data(), 3);
    sha.Final();

    char buffer[CSHA1::kReportBufferSize];
    ASSERT_TRUE(sha.ReportHash(buffer, CSHA1::REPORT_HEX_SPACED));
    EXPECT_STREQ(buffer, "A9 99 3E 36 47 06 81 6A BA 3E 25 71 78 50 C2 6C 9C D0 D8 9D");
    ASSERT_TRUE(sha.ReportHash(buffer, CSHA1::REPORT_DECIMAL));
    EXPECT_STREQ(buffer, "169 153 62 54 71 6 129 106 186 62 37 113 120 80 194 108 156 208 216 157");
    ASSERT_TRUE(sha.ReportHash(buffer, CSHA1::REPORT_HEX_PLAIN));
    EXPECT_STREQ(buffer, "A9993E364706816ABA3E25717850C26C9CD0D89D");

    // The longest report fits the documented buffer with its terminating zero.
    CSHA1 big;
    const Bytes message = ToBytes("find a digest with large bytes");
    big.Update(message.data(), static_cast<std::uint32_t>(message.size()));
    big.Final();
    std::string decimal;
    ASSERT_TRUE(big.ReportHashStl(decimal, CSHA1::REPORT_DECIMAL));
    EXPECT_LT(decimal.size(), CSHA1::kReportBufferSize);

    std::string unchanged = "kept";
    EXPECT_FALSE(sha.ReportHash(buffer, static_cast<CSHA1::REPORT_TYPE>(3)));
    EXPECT_FALSE(sha.ReportHash(nullptr, CSHA1::REPORT_HEX_PLAIN));
    EXPECT_FALSE(sha.ReportHashStl(unchanged, static_cast<CSHA1::REPORT_TYPE>(3)));
    EXPECT_EQ(unchanged, "kept");

    unsigned char digest[CSHA1::kDigestSize];
    ASSERT_TRUE(sha.GetHash(digest));
    EXPECT_EQ(Hex(digest, sizeof(digest)), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_FALSE(sha.GetHash(nullptr));
}

TEST(Sha1, PiecesOfAnySizeGiveTheDigestOfTheWhole)
{
    const Bytes message = RandomBytes(5000, 7);
    const std::string whole = Sha1Hex(message);
    for (const std::size_t piece : {1u, 3u, 63u, 64u, 65u, 127u, 1000u})
    {
        CSHA1 sha;
        for (std::size_t at = 0; at < message.size(); at += piece)
        {
            const std::size_t length = std::min(piece, message.size() - at);
            sha.Update(message.data() + at, static_cast<std::uint32_t>(length));
        }
        sha.Final();
        std::string report;
        sha.ReportHashStl(report, CSHA1::REPORT_HEX_PLAIN);
        EXPECT_EQ(report, whole) << "pieces of " << piece;
    }
}

TEST(Sha1, HashesFilesAsOpensslDoes)
{
    // Sizes around the padding boundaries and beyond one read chunk (0x80200 bytes).
    for (const std::size_t size : {std::size_t(0), std::size_t(55), std::size_t(56), std::size_t(64),
                                   std::size_t(0x80200), std::size_t(0x80200 * 2 + 17)})
    {
        const Bytes content = RandomBytes(size, static_cast<unsigned>(size) + 1);
        const std::string path = WriteTemporaryFile("sha1-" + std::to_string(size) + ".bin", content);
        CSHA1 sha;
        sha.Reset();
        ASSERT_TRUE(sha.HashFile(path.c_str()));
        sha.Final();
        std::string report;
        sha.ReportHashStl(report, CSHA1::REPORT_HEX_PLAIN);
        EXPECT_EQ(Lower(report), FirstWord({"/usr/bin/openssl", "dgst", "-sha1", "-r", path})) << size << " bytes";
        EXPECT_EQ(Lower(report), Lower(Sha1Hex(content)));
    }

    CSHA1 sha;
    EXPECT_FALSE(sha.HashFile(nullptr));
    EXPECT_FALSE(sha.HashFile((GraphoniTest::TemporaryHome() + "/no-such-file").c_str()));
}

// RFC 2202, the test cases for HMAC-SHA1.
TEST(HmacSha1, MeetsTheRfc2202Cases)
{
    const std::string longKeyText = "Test Using Larger Than Block-Size Key - Hash Key First";
    const struct
    {
        Bytes key;
        Bytes data;
        const char* digest;
    } cases[] = {
        {Repeat(0x0b, 20), ToBytes("Hi There"), "b617318655057264e28bc0b6fb378c8ef146be00"},
        {ToBytes("Jefe"), ToBytes("what do ya want for nothing?"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {Repeat(0xaa, 20), Repeat(0xdd, 50), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
         Repeat(0xcd, 50), "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
        {Repeat(0x0c, 20), ToBytes("Test With Truncation"), "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
        {Repeat(0xaa, 80), ToBytes(longKeyText), "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {Repeat(0xaa, 80), ToBytes("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data"),
         "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HmacHex(c.data, c.key), c.digest);
}

TEST(HmacSha1, ALongKeyActsAsItsDigest)
{
    const Bytes message = ToBytes("sign this request");
    for (const std::size_t keyLength : {65u, 100u, 4096u})
    {
        const Bytes key = RandomBytes(keyLength, static_cast<unsigned>(keyLength));
        CSHA1 sha;
        sha.Update(key.data(), static_cast<std::uint32_t>(key.size()));
        sha.Final();
        Bytes keyDigest(CSHA1::kDigestSize);
        sha.GetHash(keyDigest.data());
        EXPECT_EQ(HmacHex(message, key), HmacHex(message, keyDigest)) << keyLength;
    }
}

// Messages far beyond one page are hashed whole, as python's hmac module does.
TEST(HmacSha1, HashesLongMessagesAsPythonDoes)
{
    const char* script =
        "import hmac, hashlib, sys; "
        "print(hmac.new(bytes.fromhex(sys.argv[1]), open(sys.argv[2], 'rb').read(), hashlib.sha1).hexdigest())";
    const std::size_t sizes[] = {0, 4031, 4032, 4033, 4097, 70000, 1 << 20};
    const std::size_t keyLengths[] = {0, 20, 64, 65, 131};
    int run = 0;
    for (const std::size_t size : sizes)
    {
        const Bytes message = RandomBytes(size, static_cast<unsigned>(size) * 3 + 1);
        const std::string path = WriteTemporaryFile("hmac-" + std::to_string(size) + ".bin", message);
        for (const std::size_t keyLength : keyLengths)
        {
            const Bytes key = RandomBytes(keyLength, static_cast<unsigned>(++run));
            const std::string expected = FirstWord({"/usr/bin/python3", "-c", script, Hex(key.data(), key.size()), path});
            ASSERT_EQ(expected.size(), 40u) << "python3 gave no digest";
            EXPECT_EQ(HmacHex(message, key), expected) << size << " bytes, key of " << keyLength;
        }
    }

    // openssl agrees on one long message with a text key.
    const Bytes message = RandomBytes(10000, 99);
    const std::string path = WriteTemporaryFile("hmac-openssl.bin", message);
    const std::string expected = FirstWord({"/usr/bin/openssl", "dgst", "-sha1", "-hmac", "service key", "-r", path});
    EXPECT_EQ(HmacHex(message, ToBytes("service key")), expected);
}
}  // namespace
}  // namespace InHashTest
