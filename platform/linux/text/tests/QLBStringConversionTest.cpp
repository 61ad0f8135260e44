#include <gtest/gtest.h>

#include <QString>

#include "text/QLBStringConversion.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InQLBStringConversionTest
{
namespace
{
cppstring Chars(std::initializer_list<std::uint32_t> values)
{
    cppstring s;
    for (std::uint32_t v : values)
        s.push_back(static_cast<wchar_t>(v));
    return s;
}
}  // namespace

TEST(QLBStringConversion, RoundTripIsLossless)
{
    const cppstring texts[] = {
        L"plain",
        Chars({0x1F600, 0x41, 0x10FFFF, 0x10000}),
        Chars({0x61, 0x0000, 0x62}),  // U+0000 inside the text
        Chars({0xB0, 0x43, 0x2206, 0xFFFD, 0xFEFF}),
    };
    for (const cppstring& text : texts)
        EXPECT_EQ(QLBStringConversion::cppString(QLBStringConversion::stringWithCppString(text)), text);
}

TEST(QLBStringConversion, CodePointsAboveTheBMPArePairsInQt)
{
    const QString s = QStringFromCppString(Chars({0x1F600}));
    ASSERT_EQ(s.size(), 2);
    EXPECT_TRUE(s.at(0).isHighSurrogate());
    EXPECT_EQ(s, QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(CppStringFromQString(QString::fromUtf8("a\xF0\x9F\x98\x80z")), Chars({0x61, 0x1F600, 0x7A}));
}

TEST(QLBStringConversion, EmptyAndInvalidTexts)
{
    const QString empty = QLBStringConversion::stringWithCppString(cppstring());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(QLBStringConversion::cppString(QString()).empty());

    // Not valid UTF-32: each bad element is one U+FFFD, and the rest of the text stays.
    const QString replacement(QChar(char16_t(0xFFFD)));
    EXPECT_EQ(QLBStringConversion::stringWithCppString(Chars({0x41, 0xD800})), QStringLiteral("A") + replacement);
    EXPECT_EQ(QLBStringConversion::stringWithCppString(Chars({0x110000, 0x42})), replacement + QStringLiteral("B"));
    EXPECT_EQ(QLBStringConversion::stringWithCppString(Chars({0xFFFFFFFFu})), replacement);

    // An unpaired surrogate cannot be encoded: it becomes U+FFFD.
    const QChar lone[] = {QChar(u'a'), QChar(char16_t(0xD83D))};
    EXPECT_EQ(QLBStringConversion::cppString(QString(lone, 2)), Chars({0x61, 0xFFFD}));
    const QChar lowFirst[] = {QChar(char16_t(0xDE00)), QChar(u'a')};
    EXPECT_EQ(QLBStringConversion::cppString(QString(lowFirst, 2)), Chars({0xFFFD, 0x61}));
}

// Positions in a Qt string and in the text it came from agree, character for character, valid
// text or not.
TEST(QLBStringConversion, PositionsMatchTheConvertedText)
{
    const cppstring texts[] = {Chars({0x61, 0x1D400, 0x62, 0xD800, 0x1F600, 0x110000, 0x63}), cppstring()};
    for (const cppstring& text : texts)
    {
        const QString string = QStringFromCppString(text);
        for (std::size_t character = 0; character <= text.size() + 2; ++character)
        {
            const qsizetype unit = QLBStringConversion::utf16Index(text, character);
            EXPECT_EQ(QLBStringConversion::utf16Index(string, character), unit) << character;
            EXPECT_EQ(QLBStringConversion::characterIndex(string, unit), character) << character;
        }
    }
    EXPECT_EQ(QLBStringConversion::characterIndex(QStringLiteral("ab"), -3), 0u);
}
}  // namespace InQLBStringConversionTest
