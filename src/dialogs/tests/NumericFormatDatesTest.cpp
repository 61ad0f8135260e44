// The numeric format validator on dates, times of day and dates with times: whole entries with
// their field ranges, partly typed entries with the part kept, month names (in any case, then as
// written), the expression texts that document the languages, the kind a column takes, and very
// long pasted texts.
#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

#include "CommaLocale.h"
#include "LogCapture.h"
#include "StringFilesScope.h"
#include "BasePreferences.h"
#include "dialogs/GNumericFormatValidator.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InNumericFormatDatesTest
{
namespace
{
using GUTF8Text::Narrow;

EMatchResult Check(const cppstring& text, EValidateNumericType kind, bool partial, cppstring* out = nullptr,
                   bool exponent = false, bool negatives = false)
{
    return GNumericFormatValidator::GetNumericValidator()->ValidatePartialOrComplete(text, kind, out, partial,
                                                                                     exponent, negatives);
}

cppstring ExpressionFor(EValidateNumericType kind, bool partial, bool exponent = false, bool negatives = false)
{
    GNumericFormatValidator* validator = GNumericFormatValidator::GetNumericValidator();
    validator->SetValidationParameters(kind, partial, exponent, negatives);
    return validator->GetExpressionToMatch();
}

class NumericFormatDates : public ::testing::Test
{
protected:
    GraphoniTest::BasePreferencesScope m_locale{std::locale::classic()};
};

struct WholeCase
{
    EValidateNumericType kind;
    const wchar_t* text;
    bool passes;
};

void ExpectWhole(const std::vector<WholeCase>& cases)
{
    for (const WholeCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " '" << Narrow(c.text) << "'");
        cppstring out = L"stale";
        const EMatchResult result = Check(c.text, c.kind, false, &out);
        EXPECT_EQ(result, c.passes ? kMatchComplete : kMatchNone);
        EXPECT_EQ(out, c.passes ? cppstring(c.text) : cppstring());
    }
}

TEST_F(NumericFormatDates, WholeDatesCheckTheFormAndEachFieldsRange)
{
    ExpectWhole({
        // Month/day/year: one or two digits each, no calendar check, two-digit years only.
        {kValidateDate0, L"1/5/07", true},     {kValidateDate0, L"01/05/07", true},
        {kValidateDate0, L"12/31/99", true},   {kValidateDate0, L"10/10/10", true},
        {kValidateDate0, L"09/9/9", true},     {kValidateDate0, L"1/5/7", true},
        {kValidateDate0, L"2/30/07", true},    {kValidateDate0, L"2/31/99", true},
        {kValidateDate0, L"1/2/0", true},      {kValidateDate0, L"01/02/03", true},
        {kValidateDate0, L"13/01/99", false},  {kValidateDate0, L"0/5/07", false},
        {kValidateDate0, L"00/05/07", false},  {kValidateDate0, L"1/32/07", false},
        {kValidateDate0, L"1/0/99", false},    {kValidateDate0, L"1/5/2007", false},
        {kValidateDate0, L"12/31/1999", false}, {kValidateDate0, L"1/05/007", false},
        {kValidateDate0, L"001/2/03", false},  {kValidateDate0, L"1/5/", false},
        {kValidateDate0, L"1/2", false},       {kValidateDate0, L"12//99", false},
        {kValidateDate0, L"1-5-07", false},    {kValidateDate0, L"31/12/99", false},
        {kValidateDate0, L" 1/2/03", false},   {kValidateDate0, L"1/2/03 ", false},
        {kValidateDate0, L"1/2/03\n", false},
        {kValidateDate0, L"\u0661/\u0662/\u0663", false},  // only the ASCII digits count
        // Day/month/year and year/month/day.
        {kValidateDate2, L"31/12/99", true},   {kValidateDate2, L"1/1/0", true},
        {kValidateDate2, L"31/1/99", true},    {kValidateDate2, L"12/31/99", false},
        {kValidateDate2, L"00/1/1", false},    {kValidateDate2, L"32/1/99", false},
        {kValidateDate2, L"1/13/99", false},   {kValidateDate2, L"0/1/99", false},
        {kValidateDate4, L"99/12/31", true},   {kValidateDate4, L"07/1/5", true},
        {kValidateDate4, L"3/1/2", true},      {kValidateDate4, L"2007/1/5", false},
        {kValidateDate4, L"123/1/2", false},   {kValidateDate4, L"7/13/1", false},
        {kValidateDate4, L"99/1/32", false},
    });
}

TEST_F(NumericFormatDates, WholeTimesGoToHour24AndMinute60)
{
    ExpectWhole({
        {kValidateTime0, L"0:0:0", true},      {kValidateTime0, L"00:00:00", true},
        {kValidateTime0, L"9:05:5", true},     {kValidateTime0, L"12:3:4", true},
        {kValidateTime0, L"24:00:00", true},   {kValidateTime0, L"24:60:60", true},
        {kValidateTime0, L"00:60:00", true},   {kValidateTime0, L"25:00:00", false},
        {kValidateTime0, L"12:61:00", false},  {kValidateTime0, L"24:61:00", false},
        {kValidateTime0, L"12:30", false},     {kValidateTime0, L"009:00:00", false},
        {kValidateTime0, L"012:00:00", false}, {kValidateTime0, L"12:30:45:10", false},
        {kValidateTime0, L"12.34.56", false},  {kValidateTime0, L"-1:00:00", false},
        {kValidateTime1, L"12:30", true},      {kValidateTime1, L"7:5", true},
        {kValidateTime1, L"24:60", true},      {kValidateTime1, L"9:59", true},
        {kValidateTime1, L"0:0", true},        {kValidateTime1, L"12:30:00", false},
        {kValidateTime1, L"007:5", false},     {kValidateTime1, L"1:61", false},
        {kValidateTime1, L"25:00", false},     {kValidateTime1, L"12:", false},
        {kValidateTime1, L"12:345", false},    {kValidateTime1, L"\u0661\u0662:\u0663\u0664", false},
        {kValidateTime2, L"59:59", true},      {kValidateTime2, L"60:60", true},
        {kValidateTime2, L"5:07", true},       {kValidateTime2, L"61:00", false},
        {kValidateTime2, L"123:00", false},    {kValidateTime2, L"00:00:00", false},
    });
}

TEST_F(NumericFormatDates, WholeDatesWithTimesTakeOneBlankAndNoSeconds)
{
    ExpectWhole({
        {kValidateDateTime0, L"12/31/99 23:59", true},   {kValidateDateTime0, L"1/2/3 4:5", true},
        {kValidateDateTime0, L"12/31/99 24:60", true},   {kValidateDateTime0, L"12/31/99\t23:59", true},
        {kValidateDateTime0, L"12/31/99\n23:59", true},  {kValidateDateTime0, L"12/31/99\r23:59", true},
        {kValidateDateTime0, L"12/31/99  23:59", false}, {kValidateDateTime0, L"12/31/9923:59", false},
        {kValidateDateTime0, L"12/31/99 23:59:59", false}, {kValidateDateTime0, L"12/31/99 25:00", false},
        {kValidateDateTime0, L"12/31/99", false},        {kValidateDateTime0, L"12/31/99\u00a023:59", false},
        {kValidateDateTime0, L"31/12/99 23:59", false},  {kValidateDateTime2, L"31/12/99 23:59", true},
        {kValidateDateTime4, L"99/12/31 23:59", true},   {kValidateDateTime0, L"99/12/31 23:59", false},
        {kValidateDateTime2, L"99/12/31 23:59", false},
    });
}

TEST_F(NumericFormatDates, MonthNamesMatchInAnyCaseWhenTheEntryIsFinished)
{
    const cppstring january = QLBResourceStrings::StringValueForKey(L"IDSX_SHORT_MONTH_NAME");
    ASSERT_EQ(january, L"Jan");  // the cases below are written for the program's English names
    ExpectWhole({
        {kValidateDate1, L"Jan-31-99", true},  {kValidateDate1, L"Jan-1-0", true},
        {kValidateDate1, L"jAn-5-07", true},   {kValidateDate1, L"DEC-31-99", true},
        {kValidateDate1, L"Jan/31/99", false}, {kValidateDate1, L"Jan-32-99", false},
        {kValidateDate1, L"Jan-0-99", false},  {kValidateDate1, L"Jan-1-2007", false},
        {kValidateDate1, L"Janu-1-07", false}, {kValidateDate1, L"Ja-1-07", false},
        {kValidateDate1, L"1-1-07", false},    {kValidateDate1, L"-1-07", false},
        {kValidateDate3, L"31-Mar-99", true},  {kValidateDate3, L"31-mar-99", true},
        {kValidateDate3, L"Mar-31-99", false}, {kValidateDate5, L"99-Apr-31", true},
        {kValidateDate5, L"1999-Apr-31", false},
        {kValidateDateTime1, L"Feb-5-07 12:30", true},  {kValidateDateTime1, L"Feb-5-07\t24:60", true},
        {kValidateDateTime1, L"Feb-5-07  12:30", false}, {kValidateDateTime1, L"Feb-5-0712:30", false},
        {kValidateDateTime1, L"Feb-5-07 12:30:00", false},
        {kValidateDateTime3, L"31-Mar-99 1:05", true},   {kValidateDateTime5, L"99-apr-31 0:0", true},
        {kValidateDateTime5, L"99-Apr-31", false},
    });
    // While typing, a month-name entry is never judged.
    for (EValidateNumericType kind : {kValidateDate1, kValidateDate3, kValidateDate5, kValidateDateTime1,
                                      kValidateDateTime3, kValidateDateTime5})
    {
        cppstring out;
        EXPECT_EQ(Check(L"xyz", kind, true, &out), kMatchComplete) << kind;
        EXPECT_EQ(out, L"xyz");
        EXPECT_EQ(Check(L"anything at all", kind, false), kMatchNone) << kind;
        EXPECT_EQ(Check(L"", kind, true, &out), kMatchEmpty) << kind;
    }
}

struct PartialCase
{
    std::vector<EValidateNumericType> kinds;
    const wchar_t* text;
    EMatchResult result;
    const wchar_t* kept;  // the output: the accepted part, the entry, or nothing
};

TEST_F(NumericFormatDates, TypedDatesAndTimesKeepTheirAcceptablePart)
{
    const std::vector<EValidateNumericType> dates{kValidateDate0, kValidateDate2, kValidateDate4};
    const std::vector<EValidateNumericType> dateTimes{kValidateDateTime0, kValidateDateTime2, kValidateDateTime4};
    const std::vector<EValidateNumericType> time0{kValidateTime0};
    const std::vector<EValidateNumericType> time12{kValidateTime1, kValidateTime2};
    std::vector<PartialCase> cases;
    // Dates: the shape only, values are judged when the entry is finished.
    for (const wchar_t* text : {L"1", L"12", L"1/", L"12/", L"1/2", L"12/3", L"1/23", L"1/2/", L"1/23/", L"12/31/",
                                L"1/2/3", L"1/2/34", L"12/31/99", L"99/99/99", L"0/0/0", L"00/00/00"})
        cases.push_back({dates, text, kMatchComplete, text});
    const std::pair<const wchar_t*, const wchar_t*> dateParts[] = {
        {L"123", L"12"},          {L"1/234", L"1/23"},        {L"12/31/999", L"12/31/99"},
        {L"12/31/1999", L"12/31/19"}, {L"1//", L"1/"},        {L"1/2//", L"1/2/"},
        {L"1/2/3/", L"1/2/3"},    {L"1-2", L"1"},             {L"1a", L"1"},
        {L"a1", L"1"},            {L"/1", L"1"},              {L"1 /2", L"1"},
        {L" 1", L"1"},            {L"1/2/3 ", L"1/2/3"},      {L"200", L"20"}};
    for (const auto& [text, kept] : dateParts)
        cases.push_back({dates, text, kMatchPartial, kept});
    for (const wchar_t* text : {L"/", L"a", L"\u0661"})
        cases.push_back({dates, text, kMatchNone, L""});
    // Hours, minutes and seconds.
    for (const wchar_t* text : {L"1", L"12", L"12:", L"12:3", L"12:34", L"12:34:", L"12:34:5", L"12:34:56", L"1:2:3",
                                L"00:00:00", L"25:00", L"99:99:99"})
        cases.push_back({time0, text, kMatchComplete, text});
    const std::pair<const wchar_t*, const wchar_t*> timeParts[] = {
        {L"123", L"12"},     {L"12:345", L"12:34"}, {L"12:34:567", L"12:34:56"}, {L"12:34:56:", L"12:34:56"},
        {L"1:2:3:4", L"1:2:3"}, {L"12::", L"12:"},  {L"12:3a", L"12:3"},         {L"12.5", L"12"},
        {L"1a", L"1"},       {L"+12", L"12"},       {L"-1", L"1"},               {L"a1", L"1"},
        {L":12", L"12"},     {L" 12", L"12"},       {L"12 ", L"12"}};
    for (const auto& [text, kept] : timeParts)
        cases.push_back({time0, text, kMatchPartial, kept});
    for (const wchar_t* text : {L"a", L":", L"\u0661\u0662"})
        cases.push_back({time0, text, kMatchNone, L""});
    // Two fields.
    for (const wchar_t* text : {L"1", L"12", L"12:", L"12:3", L"12:34", L"99:99"})
        cases.push_back({time12, text, kMatchComplete, text});
    const std::pair<const wchar_t*, const wchar_t*> twoParts[] = {
        {L"12:34:", L"12:34"}, {L"12:34:56", L"12:34"}, {L"12:345", L"12:34"}, {L"1:2:", L"1:2"},
        {L"123", L"12"},       {L":1", L"1"},           {L"1 ", L"1"}};
    for (const auto& [text, kept] : twoParts)
        cases.push_back({time12, text, kMatchPartial, kept});
    // Dates with hours and minutes.
    for (const wchar_t* text : {L"12/", L"12/31/", L"12/31/9", L"12/31/99", L"12/31/99 ", L"12/31/99 1",
                                L"12/31/99 12:", L"12/31/99 12:34", L"1/2/3 4:5", L"12/31/99\t1", L"31/31/99 99:99"})
        cases.push_back({dateTimes, text, kMatchComplete, text});
    const std::pair<const wchar_t*, const wchar_t*> dateTimeParts[] = {
        {L"12/31/99  ", L"12/31/99 "},           {L"12/31/99 12:34:", L"12/31/99 12:34"},
        {L"12/31/99 1:2:3", L"12/31/99 1:2"},    {L"12/31/99 123", L"12/31/99 12"},
        {L"12/31/999", L"12/31/99"},             {L"12/31/1999 1", L"12/31/19"},
        {L"12/31 ", L"12/31"},                   {L"12-31-99", L"12"},
        {L"12//", L"12/"},                       {L"/12", L"12"}};
    for (const auto& [text, kept] : dateTimeParts)
        cases.push_back({dateTimes, text, kMatchPartial, kept});

    for (const PartialCase& c : cases)
        for (EValidateNumericType kind : c.kinds)
        {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " '" << Narrow(c.text) << "'");
            cppstring out = L"stale";
            EXPECT_EQ(Check(c.text, kind, true, &out), c.result);
            EXPECT_EQ(out, cppstring(c.kept));
        }
}

// The texts that document each language, character for character.
TEST_F(NumericFormatDates, ExpressionTextsDescribeTheLanguages)
{
    const cppstring day = L"(?:0?[1-9]|[1-2][0-9]|3[0-1])", year = L"(?:[0-9]?[0-9])";
    const cppstring time1 = L"\\s(?:0?[0-9]|1[0-9]|2[0-4])\\:(?:0?[0-9]|[1-5][0-9]|60)$";
    const struct
    {
        EValidateNumericType kind;
        bool partial;
        const wchar_t* text;
        std::size_t length;
    } cases[] = {
        {kValidateDate0, false, L"^(?:0?[1-9]|1[0-2])/(?:0?[1-9]|[1-2][0-9]|3[0-1])/(?:[0-9]?[0-9])$", 66},
        {kValidateDate2, false, L"^(?:0?[1-9]|[1-2][0-9]|3[0-1])/(?:0?[1-9]|1[0-2])/(?:[0-9]?[0-9])$", 66},
        {kValidateDate4, false, L"^(?:[0-9]?[0-9])/(?:0?[1-9]|1[0-2])/(?:0?[1-9]|[1-2][0-9]|3[0-1])$", 66},
        {kValidateTime0, false, L"^(?:0?[0-9]|1[0-9]|2[0-4])(?:\\:(?:0?[0-9]|[1-5][0-9]|60)){2}$", 61},
        {kValidateTime1, false, L"^(?:0?[0-9]|1[0-9]|2[0-4])\\:(?:0?[0-9]|[1-5][0-9]|60)$", 54},
        {kValidateTime2, false, L"^(?:0?[0-9]|[1-5][0-9]|60)\\:(?:0?[0-9]|[1-5][0-9]|60)$", 54},
        {kValidateDateTime0, false,
         L"^(?:0?[1-9]|1[0-2])/(?:0?[1-9]|[1-2][0-9]|3[0-1])/(?:[0-9]?[0-9])\\s(?:0?[0-9]|1[0-9]|2[0-4])\\:(?:0?[0-9]|"
         L"[1-5][0-9]|60)$",
         120},
        {kValidateDateTime2, false,
         L"^(?:0?[1-9]|[1-2][0-9]|3[0-1])/(?:0?[1-9]|1[0-2])/(?:[0-9]?[0-9])\\s(?:0?[0-9]|1[0-9]|2[0-4])\\:(?:0?[0-9]|"
         L"[1-5][0-9]|60)$",
         120},
        {kValidateDateTime4, false,
         L"^(?:[0-9]?[0-9])/(?:0?[1-9]|1[0-2])/(?:0?[1-9]|[1-2][0-9]|3[0-1])\\s(?:0?[0-9]|1[0-9]|2[0-4])\\:(?:0?[0-9]|"
         L"[1-5][0-9]|60)$",
         120},
        {kValidateDate0, true, L"[\\d]{1,2}(?:(?:/[\\d]{1,2}){2}|/[\\d]{1,2}/?|/?)", 46},
        {kValidateDate4, true, L"[\\d]{1,2}(?:(?:/[\\d]{1,2}){2}|/[\\d]{1,2}/?|/?)", 46},
        {kValidateTime0, true, L"[\\d]{1,2}(?:(?:\\:[\\d]{1,2}){2}|\\:[\\d]{1,2}\\:?|\\:?)", 50},
        {kValidateTime1, true, L"[\\d]{1,2}\\:[\\d]{1,2}|[\\d]{1,2}\\:?", 33},
        {kValidateTime2, true, L"[\\d]{1,2}\\:[\\d]{1,2}|[\\d]{1,2}\\:?", 33},
        {kValidateDateTime2, true,
         L"[\\d]{1,2}(?:(?:/[\\d]{1,2}){2}\\s(?:[\\d]{1,2}\\:[\\d]{1,2}|[\\d]{1,2}\\:?)|(?:/[\\d]{1,2}){2}\\s?|/"
         L"[\\d]{1,2}/?|/?)",
         106},
        {kValidateDate1, true, L"", 0},
        {kValidateInteger, true, L"([+]?(?:[0-9]+))", 16},
        {kValidateInteger, false, L"([+]?(?:[0-9]+))", 16},
        {kValidateAnyText, true, L"([\\d\\D]+)", 9},
        {static_cast<EValidateNumericType>(30), false, L"([\\d\\D]+)", 9},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " partial " << c.partial);
        const cppstring text = ExpressionFor(c.kind, c.partial);
        EXPECT_EQ(Narrow(text), Narrow(c.text));
        EXPECT_EQ(text.size(), c.length);
    }

    // The month names of the string files, every letter in both cases.
    const cppstring group = L"(?:[Jj][Aa][Nn]|[Ff][Ee][Bb]|[Mm][Aa][Rr]|[Aa][Pp][Rr]|[Mm][Aa][Yy]|[Jj][Uu][Nn]|"
                            L"[Jj][Uu][Ll]|[Aa][Uu][Gg]|[Ss][Ee][Pp]|[Oo][Cc][Tt]|[Nn][Oo][Vv]|[Dd][Ee][Cc])";
    EXPECT_EQ(Narrow(GNumericFormatValidator::GetNumericValidator()->GetMonthGroup()), Narrow(group));
    EXPECT_EQ(ExpressionFor(kValidateDate1, false), L"^" + group + L"-" + day + L"-" + year + L"$");
    EXPECT_EQ(ExpressionFor(kValidateDate3, false), L"^" + day + L"-" + group + L"-" + year + L"$");
    EXPECT_EQ(ExpressionFor(kValidateDate5, false), L"^" + year + L"-" + group + L"-" + day + L"$");
    EXPECT_EQ(ExpressionFor(kValidateDateTime1, false), L"^" + group + L"-" + day + L"-" + year + time1);
    EXPECT_EQ(ExpressionFor(kValidateDateTime5, false), L"^" + year + L"-" + group + L"-" + day + time1);
    EXPECT_EQ(ldk_Date3_Format_Str, day + L"-" + group + L"-" + year);
}

TEST_F(NumericFormatDates, RealNumberTextsFollowTheDecimalPoint)
{
    struct Texts
    {
        bool partial, exponent, negatives;
        const wchar_t* point;
        const wchar_t* comma;
    };
    const Texts cases[] = {
        {false, true, false, L"([+]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][-+]?[0-9]+)?)",
         L"([+]?(?:[0-9]+(?:,[0-9]*)?|,[0-9]+)(?:[eE][-+]?[0-9]+)?)"},
        {false, true, true, L"([-+]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][-+]?[0-9]+)?)",
         L"([-+]?(?:[0-9]+(?:,[0-9]*)?|,[0-9]+)(?:[eE][-+]?[0-9]+)?)"},
        {false, false, false, L"([+]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+))", L"([+]?(?:[0-9]+(?:,[0-9]*)?|,[0-9]+))"},
        {false, false, true, L"([-+]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+))", L"([-+]?(?:[0-9]+(?:,[0-9]*)?|,[0-9]+))"},
        {true, true, false,
         L"([+]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][-+]?[0-9]*)?|[+]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]*)|[+])",
         L"([+]?(?:[0-9]+(?:,[0-9]*)?|,[0-9]+)(?:[eE][-+]?[0-9]*)?|[+]?(?:[0-9]+(?:,[0-9]*)?|,[0-9]*)|[+])"},
        {true, true, true,
         L"([-+]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][-+]?[0-9]*)?|[-+]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]*)|[-+])",
         L"([-+]?(?:[0-9]+(?:,[0-9]*)?|,[0-9]+)(?:[eE][-+]?[0-9]*)?|[-+]?(?:[0-9]+(?:,[0-9]*)?|,[0-9]*)|[-+])"},
        {true, false, false, L"([+]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]*)|[+])", L"([+]?(?:[0-9]+(?:,[0-9]*)?|,[0-9]*)|[+])"},
        {true, false, true, L"([-+]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]*)|[-+])",
         L"([-+]?(?:[0-9]+(?:,[0-9]*)?|,[0-9]*)|[-+])"},
    };
    const std::size_t pointLengths[] = {58, 59, 38, 39, 99, 102, 42, 44};
    const std::size_t commaLengths[] = {56, 57, 36, 37, 95, 98, 40, 42};
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const Texts& c = cases[i];
        EXPECT_EQ(Narrow(ExpressionFor(kValidateReal, c.partial, c.exponent, c.negatives)), Narrow(c.point)) << i;
        EXPECT_EQ(ExpressionFor(kValidateReal, c.partial, c.exponent, c.negatives).size(), pointLengths[i]) << i;
    }
    // A change of the number locale reaches the texts with the next check, as it reaches the scan.
    m_locale.SetLocale(GraphoniTest::CommaLocale());
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const Texts& c = cases[i];
        EXPECT_EQ(Narrow(ExpressionFor(kValidateReal, c.partial, c.exponent, c.negatives)), Narrow(c.comma)) << i;
        EXPECT_EQ(ExpressionFor(kValidateReal, c.partial, c.exponent, c.negatives).size(), commaLengths[i]) << i;
    }
    EXPECT_EQ(ldkREAL_NUM_NEG_ALLOWED_EXPONENT_ALLOWED, cases[1].comma);
}

TEST_F(NumericFormatDates, AColumnTakesTheKindOfItsLayout)
{
    auto text = [](const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); };
    const struct
    {
        bool isText;
        int dataType;
        cppstring format;
        EValidateNumericType kind;
    } cases[] = {
        {true, 3, text(L"IDSX_TIME_OF_DAY_FORMAT_TIME"), kValidateAnyText},
        {true, 0, L"", kValidateAnyText},
        {false, 0, text(L"IDSX_TIME_OF_DAY_FORMAT_TIME"), kValidateReal},
        {false, 4, L"", kValidateReal},
        {false, 1, text(L"IDSX_TIME_OF_DAY_FORMAT_DATE"), kValidateDate0},
        {false, 1, text(L"IDSX_TIME_OF_DAY_FORMAT_DATE1"), kValidateDate1},
        {false, 1, text(L"IDSX_TIME_OF_DAY_FORMAT_DATE2"), kValidateDate2},
        {false, 1, text(L"IDSX_TIME_OF_DAY_FORMAT_DATE3"), kValidateDate3},
        {false, 1, text(L"IDSX_TIME_OF_DAY_FORMAT_DATE4"), kValidateDate4},
        {false, 1, text(L"IDSX_TIME_OF_DAY_FORMAT_DATE5"), kValidateDate5},
        {false, 2, text(L"IDSX_TIME_OF_DAY_FORMAT_DATE_AND_TIME"), kValidateDateTime0},
        {false, 2, text(L"IDSX_TIME_OF_DAY_FORMAT_DATE_AND_TIME3"), kValidateDateTime3},
        {false, 2, text(L"IDSX_TIME_OF_DAY_FORMAT_DATE_AND_TIME5"), kValidateDateTime5},
        {false, 3, text(L"IDSX_TIME_OF_DAY_FORMAT_TIME"), kValidateTime0},
        {false, 3, text(L"IDSX_TIME_OF_DAY_FORMAT_TIME1"), kValidateTime1},
        {false, 3, text(L"IDSX_TIME_OF_DAY_FORMAT_TIME2"), kValidateTime2},
        // A layout of another range, of no range, or in another case.
        {false, 3, text(L"IDSX_TIME_OF_DAY_FORMAT_DATE"), kValidateAnyText},
        {false, 1, text(L"IDSX_TIME_OF_DAY_FORMAT_DATE_AND_TIME"), kValidateAnyText},
        {false, 1, L"", kValidateAnyText},
        {false, 3, GTextUtils::ConvertUTF8StringToUTF16WideString("hh:min:ss"), kValidateAnyText},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GNumericFormatValidator::GetNumericFormatTypeForValidation(c.isText, c.dataType, c.format), c.kind)
            << c.isText << " " << c.dataType << " '" << Narrow(c.format) << "'";
    // The layouts of a run differ, so each picks its own kind.
    EXPECT_NE(text(L"IDSX_TIME_OF_DAY_FORMAT_TIME"), text(L"IDSX_TIME_OF_DAY_FORMAT_TIME1"));
}

// Names that hold characters with a meaning in an expression are taken literally; names are
// matched in either case up to the first one holding a character without case, and exactly as
// written from there on.
TEST_F(NumericFormatDates, MonthNamesAreLiteralTexts)
{
    MonthNamesScope names({"Jan", "Feb", "Mar", "A(r", "M.y", "Ju|", "J*l", "Au[", "S+p", "Oct", "N0v", "D-c"});
    GNumericFormatValidator* validator = GNumericFormatValidator::GetNumericValidator();
    EXPECT_EQ(Narrow(validator->GetMonthGroup()),
              "(?:[Jj][Aa][Nn]|[Ff][Ee][Bb]|[Mm][Aa][Rr]|A\\(r|M\\.y|Ju\\||J\\*l|Au\\[|S\\+p|Oct|N0v|D-c)");
    ExpectWhole({
        {kValidateDate1, L"jAN-5-07", true},   {kValidateDate1, L"mar-5-07", true},
        {kValidateDate1, L"A(r-5-07", true},   {kValidateDate1, L"a(r-5-07", false},
        {kValidateDate1, L"M.y-5-07", true},   {kValidateDate1, L"Mxy-5-07", false},
        {kValidateDate1, L"Ju|-5-07", true},   {kValidateDate1, L"Ju-5-07", false},
        {kValidateDate1, L"J*l-5-07", true},   {kValidateDate1, L"Jl-5-07", false},
        {kValidateDate1, L"S+p-5-07", true},   {kValidateDate1, L"Sp-5-07", false},
        {kValidateDate1, L"Oct-5-07", true},   {kValidateDate1, L"oct-5-07", false},
        {kValidateDate1, L"N0v-5-07", true},   {kValidateDate1, L"D-c-5-07", true},
        {kValidateDate3, L"5-D-c-07", true},   {kValidateDate3, L"5-Au[-07", true},
        {kValidateDate5, L"07-N0v-5", true},   {kValidateDate5, L"07-D-c-5", true},
        {kValidateDate5, L"07-D-5", false},    {kValidateDateTime3, L"5-M.y-07 1:2", true},
    });
}

// When the month names cannot be read (a key missing, or December's standing before January's),
// no entry with a month name passes, and the log says why.
TEST_F(NumericFormatDates, WithoutMonthNamesNoMonthNameDatePasses)
{
    const struct
    {
        std::vector<std::string> dropped;
        std::string appended;
    } setups[] = {
        {{}, "IDSX_SHORT_MONTH_NAME \"Jan\"\n"},
        {{"IDSX_SHORT_MONTH_NAME11"}, ""},
        {{"IDSX_SHORT_MONTH_NAME"}, ""},
    };
    for (const auto& setup : setups)
    {
        SCOPED_TRACE(setup.appended + (setup.dropped.empty() ? std::string() : setup.dropped[0]));
        LogCapture log;
        StringFilesScope strings(setup.dropped, setup.appended);
        GNumericFormatValidator* validator = GNumericFormatValidator::GetNumericValidator();
        EXPECT_TRUE(LogCapture::Contains("month names are missing"));
        EXPECT_EQ(validator->GetMonthGroup(), L"(?!)");
        for (EValidateNumericType kind : {kValidateDate1, kValidateDate3, kValidateDate5, kValidateDateTime1})
            for (const wchar_t* text : {L"Jan-5-07", L"5-Jan-07", L"07-Jan-5", L"-5-07", L"5--07", L"Jan-5-07 1:2"})
                EXPECT_EQ(Check(text, kind, false), kMatchNone) << kind << " " << Narrow(text);
        EXPECT_EQ(Check(L"12/31/99", kValidateDate0, false), kMatchComplete);
    }
}

// When a run of layouts has lost its end or its beginning, or they stand the wrong way round, the
// column takes any text, and nothing is read past the string table.
TEST_F(NumericFormatDates, AColumnWithoutItsLayoutsTakesAnyText)
{
    const cppstring time = QLBResourceStrings::StringValueForKey(L"IDSX_TIME_OF_DAY_FORMAT_TIME");
    const cppstring date = QLBResourceStrings::StringValueForKey(L"IDSX_TIME_OF_DAY_FORMAT_DATE");
    {
        StringFilesScope strings({"IDSX_TIME_OF_DAY_FORMAT_TIME_LAST", "IDSX_TIME_OF_DAY_FORMAT_DATE"}, "");
        EXPECT_EQ(GNumericFormatValidator::GetNumericFormatTypeForValidation(false, 3, time), kValidateAnyText);
        EXPECT_EQ(GNumericFormatValidator::GetNumericFormatTypeForValidation(false, 1, date), kValidateAnyText);
    }
    {
        StringFilesScope strings({}, "IDSX_TIME_OF_DAY_FORMAT_TIME \"" + Narrow(time) + "\"\n");
        EXPECT_EQ(GNumericFormatValidator::GetNumericFormatTypeForValidation(false, 3, time), kValidateAnyText);
    }
    EXPECT_EQ(GNumericFormatValidator::GetNumericFormatTypeForValidation(false, 3, time), kValidateTime0);
}

// A pasted text of a million characters is scanned in one pass, without deep recursion.
TEST_F(NumericFormatDates, VeryLongEntriesAreScanned)
{
    const std::size_t n = 1000000;
    cppstring slashes;
    for (std::size_t i = 0; i < n / 2; ++i)
        slashes += L"1/";
    cppstring out;
    EXPECT_EQ(Check(slashes, kValidateDate0, true, &out), kMatchPartial);
    EXPECT_EQ(out, L"1/1/1");
    EXPECT_EQ(Check(slashes, kValidateDate0, false), kMatchNone);
    EXPECT_EQ(Check(cppstring(n, L':') + L"7", kValidateTime0, true, &out), kMatchPartial);
    EXPECT_EQ(out, L"7");
    EXPECT_EQ(Check(cppstring(n, L'1'), kValidateDateTime2, true, &out), kMatchPartial);
    EXPECT_EQ(out, L"11");
    EXPECT_EQ(Check(L"Jan-" + cppstring(n, L'1'), kValidateDate1, false), kMatchNone);
    EXPECT_EQ(Check(cppstring(n, L'J'), kValidateDateTime5, false), kMatchNone);
    EXPECT_EQ(Check(cppstring(n, L' '), kValidateTime1, true, &out), kMatchNone);
    EXPECT_EQ(Check(cppstring(n, L'x'), kValidateAnyText, true, &out), kMatchComplete);
    EXPECT_EQ(out.size(), n);
}
}  // namespace
}  // namespace InNumericFormatDatesTest
