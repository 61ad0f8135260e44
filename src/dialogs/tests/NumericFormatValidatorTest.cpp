// The numeric format validator: reals and integers, partly typed and whole, judged against a
// backtracking regular-expression engine on every short text; empty texts, dates and times in
// passing, the decimal point of the preferences, very long texts, and the completion of numbers.
#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "BasePreferences.h"
#include "CommaLocale.h"
#include "dialogs/tests/LogCapture.h"
#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "dialogs/GNumericFormatValidator.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InNumericFormatValidatorTest
{
namespace
{
using GraphoniTest::CommaLocale;

class NumericFormat : public ::testing::Test
{
protected:
    // The strings load first, as the application loads them at its start: their loading traces.
    NumericFormat() { QLBResourceStrings::LoadResourceStrings(); }

    static EMatchResult Check(const cppstring& text, EValidateNumericType kind, bool partial, bool exponent,
                              bool negatives, cppstring* out)
    {
        return GNumericFormatValidator::GetNumericValidator()->ValidatePartialOrComplete(text, kind, out, partial,
                                                                                         exponent, negatives);
    }

    GraphoniTest::BasePreferencesScope m_preferences{std::locale::classic()};
};

struct MatchCase
{
    const wchar_t* text;
    EValidateNumericType kind;
    bool partial, exponent, negatives;
    EMatchResult result;
    const wchar_t* output;
};

TEST_F(NumericFormat, TypedEntriesKeepTheirAcceptablePart)
{
    const MatchCase cases[] = {
        // Reals while typing, both options.
        {L"-", kValidateReal, true, true, true, kMatchComplete, L"-"},
        {L"12a", kValidateReal, true, true, true, kMatchPartial, L"12"},
        {L"abc12", kValidateReal, true, true, true, kMatchPartial, L"12"},
        {L"a", kValidateReal, true, true, true, kMatchNone, L""},
        {L"1.2.3", kValidateReal, true, true, true, kMatchPartial, L"1.2"},
        {L"+-1", kValidateReal, true, true, true, kMatchPartial, L"+"},
        {L"-.5", kValidateReal, true, true, true, kMatchComplete, L"-.5"},
        // Positive only, with exponent.
        {L"1e+", kValidateReal, true, true, false, kMatchComplete, L"1e+"},
        {L"-12", kValidateReal, true, true, false, kMatchPartial, L"12"},
        {L"-", kValidateReal, true, true, false, kMatchNone, L""},
        {L"e5", kValidateReal, true, true, false, kMatchPartial, L"5"},
        {L".e1", kValidateReal, true, true, false, kMatchPartial, L"."},
        {L"1e5e", kValidateReal, true, true, false, kMatchPartial, L"1e5"},
        // Without exponent the letter ends the number.
        {L"1.5e-3", kValidateReal, true, false, false, kMatchPartial, L"1.5"},
        {L"1e", kValidateReal, true, false, true, kMatchPartial, L"1"},
        // Whole entries.
        {L"1e", kValidateReal, false, true, true, kMatchNone, L""},
        {L".", kValidateReal, false, true, true, kMatchNone, L""},
        {L"1.", kValidateReal, false, true, true, kMatchComplete, L"1."},
        {L"-1.5E-3", kValidateReal, false, true, true, kMatchComplete, L"-1.5E-3"},
        {L"-12", kValidateReal, false, true, false, kMatchNone, L""},
        {L"1e5", kValidateReal, false, false, true, kMatchNone, L""},
        {L" 1", kValidateReal, false, true, true, kMatchNone, L""},
        // Integers ignore the real options.
        {L"-12", kValidateInteger, true, true, true, kMatchPartial, L"12"},
        {L"+", kValidateInteger, true, true, true, kMatchNone, L""},
        {L"+12", kValidateInteger, false, true, true, kMatchComplete, L"+12"},
        {L"1.0", kValidateInteger, false, true, true, kMatchNone, L""},
        {L"1.5", kValidateInteger, true, false, false, kMatchPartial, L"1"},
        // Any text, and unknown kinds.
        {L"anything at all", kValidateAnyText, false, false, false, kMatchComplete, L"anything at all"},
        {L"x", static_cast<EValidateNumericType>(40), true, false, false, kMatchComplete, L"x"},
    };
    for (const MatchCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "'" << std::string(c.text, c.text + wcslen(c.text)) << "' kind "
                                        << c.kind << " partial " << c.partial << " exponent " << c.exponent
                                        << " negatives " << c.negatives);
        cppstring out = L"stale";
        EXPECT_EQ(Check(c.text, c.kind, c.partial, c.exponent, c.negatives, &out), c.result);
        EXPECT_EQ(out, cppstring(c.output));
        EXPECT_EQ(Check(c.text, c.kind, c.partial, c.exponent, c.negatives, nullptr), c.result);
    }
}

TEST_F(NumericFormat, EmptyEntriesAreDecidedForEveryKind)
{
    LogCapture log;
    for (int kind = 0; kind <= 18; ++kind)
        for (bool partial : {true, false})
        {
            cppstring out = L"stale";
            EXPECT_EQ(Check(L"", static_cast<EValidateNumericType>(kind), partial, true, true, &out), kMatchEmpty);
            EXPECT_EQ(out, L"");
        }
    EXPECT_EQ(LogCapture::Count(), 0u);
}

// Dates and times of day are checked too, quietly: a four-digit year is cut at its third digit
// while typing, a month-name entry waits for the finished entry, and a time keeps its first field.
TEST_F(NumericFormat, DatesAndTimesAreChecked)
{
    const MatchCase cases[] = {
        {L"12/05/2024", kValidateDate0, true, false, false, kMatchPartial, L"12/05/20"},
        {L"12/05/2024", kValidateDateTime3, true, false, false, kMatchComplete, L"12/05/2024"},
        {L"12/05/2024", kValidateTime2, true, false, false, kMatchPartial, L"12"},
        {L"12/05/2024", kValidateDate0, false, false, false, kMatchNone, L""},
        {L"12/05/24", kValidateDate0, false, false, false, kMatchComplete, L"12/05/24"},
    };
    LogCapture log;
    for (const MatchCase& c : cases)
    {
        cppstring out = L"stale";
        EXPECT_EQ(Check(c.text, c.kind, c.partial, c.exponent, c.negatives, &out), c.result) << c.kind;
        EXPECT_EQ(out, cppstring(c.output));
    }
    EXPECT_EQ(LogCapture::Count(), 0u);
}

// The decimal point is the preferences' at every check.
TEST_F(NumericFormat, DecimalPointFollowsThePreferences)
{
    m_preferences.SetLocale(CommaLocale());
    const MatchCase cases[] = {
        {L"1,5", kValidateReal, false, true, true, kMatchComplete, L"1,5"},
        {L",5", kValidateReal, false, true, true, kMatchComplete, L",5"},
        {L"-1,5e3", kValidateReal, false, true, true, kMatchComplete, L"-1,5e3"},
        {L"1.5", kValidateReal, false, true, true, kMatchNone, L""},
        {L"-,", kValidateReal, true, true, true, kMatchComplete, L"-,"},
        {L"1.5", kValidateReal, true, true, true, kMatchPartial, L"1"},
    };
    for (const MatchCase& c : cases)
    {
        cppstring out;
        EXPECT_EQ(Check(c.text, c.kind, c.partial, c.exponent, c.negatives, &out), c.result);
        EXPECT_EQ(out, cppstring(c.output));
    }
    m_preferences.SetLocale(std::locale::classic());
    EXPECT_EQ(Check(L"1.5", kValidateReal, false, true, true, nullptr), kMatchComplete);
}

// A pasted text of a million characters is scanned without deep recursion.
TEST_F(NumericFormat, VeryLongEntriesAreScanned)
{
    const std::size_t n = 1000000;
    cppstring digits(n, L'7');
    cppstring out;
    EXPECT_EQ(Check(digits + L"x", kValidateReal, true, true, true, &out), kMatchPartial);
    EXPECT_EQ(out, digits);
    EXPECT_EQ(Check(cppstring(n, L'x') + L"5", kValidateInteger, true, false, false, &out), kMatchPartial);
    EXPECT_EQ(out, L"5");
    EXPECT_EQ(Check(L"1." + digits + L"e-" + digits, kValidateReal, false, true, true, nullptr), kMatchComplete);
    EXPECT_EQ(Check(cppstring(n, L'.'), kValidateReal, true, true, true, &out), kMatchPartial);
    EXPECT_EQ(out, L".");
}

TEST_F(NumericFormat, InterpretedTextDropsAnUnfinishedExponent)
{
    const struct
    {
        const wchar_t* text;
        EValidateNumericType kind;
        bool exponent;
        const wchar_t* out;
    } cases[] = {
        {L"1e", kValidateReal, true, L"1"},        {L"1e+", kValidateReal, true, L"1"},
        {L"2.5E-", kValidateReal, true, L"2.5"},   {L"1e5", kValidateReal, true, L"1e5"},
        {L"2.5e-3", kValidateReal, true, L"2.5e-3"}, {L"e5", kValidateReal, true, L"e5"},
        {L"e", kValidateReal, true, L"e"},         {L"", kValidateReal, true, L""},
        {L"1e", kValidateReal, false, L"1e"},      {L"1e", kValidateInteger, true, L"1e"},
    };
    for (const auto& c : cases)
    {
        cppstring out = L"stale";
        GNumericFormatValidator::InterpretValidatedText(c.kind, c.text, out, c.exponent, true);
        EXPECT_EQ(out, cppstring(c.out)) << std::string(c.text, c.text + wcslen(c.text));
    }
}

// Every text of up to five characters over digits, points, exponent letters, signs and other
// characters, in every mode and option, against Python's backtracking engine running the
// grammar as regular expressions (leftmost match, first alternative that succeeds).
TEST_F(NumericFormat, AgreesWithARegularExpressionEngine)
{
    const std::wstring alphabet = L"05.eE-+,x";
    std::vector<cppstring> texts{cppstring()};
    for (std::size_t begin = 0, length = 1; length <= 5; ++length)
    {
        const std::size_t end = texts.size();
        for (std::size_t i = begin; i < end; ++i)
            for (wchar_t c : alphabet)
                texts.push_back(cppstring(texts[i] + c));
        begin = end;
    }
    texts.erase(texts.begin());

    const std::filesystem::path folder = GraphoniTest::TemporaryHome();
    const std::filesystem::path scriptPath = folder / "numeric_format_oracle.py";
    const std::filesystem::path inputPath = folder / "numeric_format_texts.txt";
    {
        std::ofstream input(inputPath);
        for (const cppstring& text : texts)
            input << std::string(text.begin(), text.end()) << '\n';
    }
    std::ofstream(scriptPath) << R"PY(
import re, sys
P = r'(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)'
Q = r'(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]*)'
WE = r'(?:[eE][-+]?[0-9]+)?'
PE = r'(?:[eE][-+]?[0-9]*)?'
def sign(neg): return '[-+]' if neg else '[+]'
patterns = []
for exp in (True, False):
    for neg in (True, False):
        s = sign(neg)
        whole = '(' + s + '?' + P + (WE if exp else '') + ')'
        if exp:
            part = '(' + s + '?' + P + PE + '|' + s + '?' + Q + '|' + s + ')'
        else:
            part = '(' + s + '?' + Q + '|' + s + ')'
        patterns.append((re.compile(part), re.compile(whole)))
integer = re.compile(r'([+]?(?:[0-9]+))')
patterns.append((integer, integer))
for line in open(sys.argv[1]):
    text = line.rstrip('\n')
    out = []
    for part, whole in patterns:
        m = part.search(text)
        out.append(m.group(0) if m else '#')
        m = whole.match(text)
        out.append('1' if m and m.end() == len(text) else '0')
    print(' '.join(out))
)PY";
    const GraphoniTest::ToolRun run = GraphoniTest::RunTool({"/usr/bin/python3", scriptPath.string(), inputPath.string()});
    ASSERT_EQ(run.status, 0) << run.errors.substr(0, 2000);
    const std::string& output = run.output;

    std::istringstream lines(output);
    std::size_t compared = 0;
    int failures = 0;
    for (const cppstring& text : texts)
    {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        std::istringstream fields(line);
        // In the order the script prints them.
        const struct
        {
            EValidateNumericType kind;
            bool exponent, negatives;
        } checks[] = {{kValidateReal, true, true},
                      {kValidateReal, true, false},
                      {kValidateReal, false, true},
                      {kValidateReal, false, false},
                      {kValidateInteger, false, false}};
        for (const auto& [kind, exponent, negatives] : checks)
        {
            std::string partText, wholeFlag;
            ASSERT_TRUE(fields >> partText >> wholeFlag);
            cppstring out;
            const EMatchResult partial = Check(text, kind, true, exponent, negatives, &out);
            const std::string expected = partText == "#" ? std::string() : partText;
            const EMatchResult expectedPartial = partText == "#" ? kMatchNone
                                                 : expected.size() == text.size() ? kMatchComplete
                                                                                  : kMatchPartial;
            const EMatchResult whole = Check(text, kind, false, exponent, negatives, nullptr);
            const bool ok = partial == expectedPartial && std::string(out.begin(), out.end()) == expected &&
                            (whole == kMatchComplete) == (wholeFlag == "1");
            if (!ok && ++failures <= 20)
                ADD_FAILURE() << "'" << std::string(text.begin(), text.end()) << "' kind " << kind
                              << " exponent " << exponent << " negatives " << negatives << ": python '"
                              << expected << "' " << wholeFlag << ", scanner '"
                              << std::string(out.begin(), out.end()) << "' " << partial << " " << whole;
            ++compared;
        }
    }
    EXPECT_EQ(compared, texts.size() * 5);
    EXPECT_EQ(failures, 0);
}
}  // namespace
}  // namespace InNumericFormatValidatorTest
