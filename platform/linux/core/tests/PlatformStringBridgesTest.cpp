#include <QLocale>
#include <QStandardItemModel>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

#include "core/MCarbonUtils.h"
#include "core/MCoreFoundationUtils.h"
#include "core/NSIndexSet+Vector.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPlatformStringBridgesTest
{
namespace
{
class ScopedDefaultLocale
{
public:
    explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};
}  // namespace

TEST(PlatformStringBridges, TextCrossesToQStringAndBackUnchanged)
{
    const cppstring texts[] = {
        cppstring(),
        cppstring(L"plain ASCII"),
        cppstring(L"\u00B5s \u00B0C \u2126 \u4E2D"),
        cppstring(L"emoji \U0001F600 and \U00010348 beyond U+FFFF"),
    };
    for (const cppstring& text : texts)
    {
        const QString platform = MCoreFoundationUtils::CPPStringToCFString(text);
        // Qt's own reading of the UTF-16 must give the same code points.
        const QList<uint> ucs4 = platform.toUcs4();
        ASSERT_EQ(static_cast<size_t>(ucs4.size()), text.size());
        for (size_t i = 0; i < text.size(); ++i)
            EXPECT_EQ(ucs4[static_cast<qsizetype>(i)], static_cast<uint>(text[i]));
        EXPECT_EQ(MCoreFoundationUtils::CFStringToCPPString(platform), text);
    }
    EXPECT_EQ(MCoreFoundationUtils::CPPStringToCFString(cppstring(L"\U0001F600")).size(), 2);
}

TEST(PlatformStringBridges, IncomingTextEndsAtTheFirstNul)
{
    const QString withNul = QString::fromUtf16(u"ab\0cd", 5);
    EXPECT_EQ(MCoreFoundationUtils::CFStringToCPPString(withNul), cppstring(L"ab"));

    const char16_t units[] = {u'x', u'y', u'z', 0xD83D, 0xDE00, 0xD83D, u'!'};
    EXPECT_EQ(MCarbonUtils::UniCharArrayToString(units, 2), cppstring(L"xy"));
    EXPECT_EQ(MCarbonUtils::UniCharArrayToString(units, 5), cppstring(L"xyz\U0001F600"));
    // A lone surrogate becomes U+FFFD, and a pair cut by the count is not joined.
    EXPECT_EQ(MCarbonUtils::UniCharArrayToString(units, 7), cppstring(L"xyz\U0001F600\uFFFD!"));
    EXPECT_EQ(MCarbonUtils::UniCharArrayToString(units, 4), cppstring(L"xyz\uFFFD"));
    EXPECT_EQ(MCarbonUtils::UniCharArrayToString(nullptr, 3), cppstring());
}

TEST(PlatformStringBridges, FourCharacterCodes)
{
    struct Case
    {
        const wchar_t* code;
        int value;
    };
    const Case cases[] = {
        {L"FNew", 0x464E6577},
        {L"Coll", 0x436F6C6C},
        {L"1234", 1234},   // four digits: a number, not a code
        {L"12", 12},
        {L"-7", -7},
        {L"", 0},
        {L"abc", 0},       // neither four characters nor a number
        {L"12a4", 0x31326134},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MCarbonUtils::ConvertCharCodeToInt(c.code), c.value) << cppstring(c.code).size();

    for (const wchar_t* code : {L"FNew", L"Coll", L"12a4", L"EdCp"})
        EXPECT_EQ(MCarbonUtils::ConvertIntToCharCode(MCarbonUtils::ConvertCharCodeToInt(code)), cppstring(code));

    // A byte above 0x7F comes back as a negative character, which still converts back.
    const cppstring odd = MCarbonUtils::ConvertIntToCharCode(static_cast<int>(0xE9414243u));
    ASSERT_EQ(odd.size(), 4u);
    EXPECT_EQ(odd[0], static_cast<wchar_t>(-23));
    EXPECT_EQ(static_cast<unsigned>(MCarbonUtils::ConvertCharCodeToInt(odd)), 0xE9414243u);
}

TEST(PlatformStringBridges, NumberSeparatorsOfTheCurrentLocale)
{
    struct Case
    {
        QLocale locale;
        char decimal, grouping;
    };
    const Case cases[] = {
        {QLocale::c(), '.', ','},
        {QLocale(QLocale::English, QLocale::UnitedStates), '.', ','},
        {QLocale(QLocale::German, QLocale::Germany), ',', '.'},
        {QLocale(QLocale::French, QLocale::France), ',', ' '},  // a narrow no-break space
    };
    for (const auto& c : cases)
    {
        ScopedDefaultLocale scoped(c.locale);
        char decimal = 0, grouping = 0;
        MCoreFoundationUtils::GetNumberParts(&decimal, &grouping);
        EXPECT_EQ(decimal, c.decimal) << c.locale.name().toStdString();
        EXPECT_EQ(grouping, c.grouping) << c.locale.name().toStdString();
    }
}

TEST(PlatformStringBridges, SelectionsAsRowVectors)
{
    QStandardItemModel model(5, 2);
    const QItemSelection selection = NSIndexSetVector::indexSetWithVector({3, 1, 3, -1, 7}, &model);
    EXPECT_EQ(NSIndexSetVector::intVector(selection), (std::vector<int>{1, 3}));
    EXPECT_EQ(selection.indexes().size(), 4);  // both columns of rows 1 and 3

    EXPECT_TRUE(NSIndexSetVector::indexSetWithVector({}, &model).isEmpty());
    EXPECT_TRUE(NSIndexSetVector::intVector(QItemSelection()).empty());

    const QModelIndexList cells = {model.index(4, 1), model.index(0, 0), model.index(4, 0)};
    EXPECT_EQ(NSIndexSetVector::intVector(cells), (std::vector<int>{0, 4}));
}
}  // namespace InPlatformStringBridgesTest
