#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "text/base64.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InBase64Test
{
namespace
{
std::string Encode(const std::string& bytes)
{
    return base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()));
}

// RFC 4648, section 10.
TEST(Base64, MeetsTheRfc4648Vectors)
{
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors)
    {
        EXPECT_EQ(Encode(plain), encoded);
        EXPECT_EQ(base64_decode(encoded), plain);
    }
    // Both characters beyond the letters and digits.
    EXPECT_EQ(Encode(std::string("\xfb\xff\xbf", 3)), "+/+/");
    EXPECT_EQ(base64_decode("+/+/"), std::string("\xfb\xff\xbf", 3));
}

TEST(Base64, RoundTripsEveryByteSequence)
{
    std::mt19937 random(4648u);
    for (int length = 0; length < 200; ++length)
    {
        std::string bytes;
        for (int i = 0; i < length; ++i)
            bytes += static_cast<char>(random());
        const std::string encoded = Encode(bytes);
        EXPECT_EQ(encoded.size() % 4, 0u);
        EXPECT_EQ(base64_decode(encoded), bytes) << length;
    }
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(base64_decode(Encode(all)), all);
}

TEST(Base64, EncodesAsPythonDoes)
{
    std::mt19937 random(1u);
    std::string bytes;
    for (int i = 0; i < 3001; ++i)
        bytes += static_cast<char>(random());
    const std::string path = GraphoniTest::TemporaryHome() + "/base64.bin";
    std::ofstream(path, std::ios::binary) << bytes;

    const std::string expected = GraphoniTest::RunCommand(
        {"/usr/bin/python3", "-c",
         "import base64, sys; sys.stdout.write(base64.b64encode(open(sys.argv[1], 'rb').read()).decode())", path});
    ASSERT_EQ(expected.size(), 4004u);
    EXPECT_EQ(Encode(bytes), expected);
}

TEST(Base64, DecodingStopsAtTheFirstForeignCharacter)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Zm9v\nYmFy", "foo"},  // a line break ends the decoding
        {"Z m9v", ""},          // so does a space in the first group
        {"Zg", "f"},            // two characters without padding: one byte
        {"Zm8", "fo"},          // three: two bytes
        {"Z", ""},              // one: nothing
        {"Zm9v=Zm9v", "foo"},   // padding ends it too
        {"Zm\xc3\xa9v", "f"},   // as does a byte outside the alphabet
        {"", ""},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(base64_decode(text), bytes) << ::testing::PrintToString(text);
}

TEST(Base64, AcceptsOnlyTheAlphabet)
{
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(is_base64(static_cast<unsigned char>(c)), alphabet.find(static_cast<char>(c)) != std::string::npos)
            << c;
}
}  // namespace
}  // namespace InBase64Test
