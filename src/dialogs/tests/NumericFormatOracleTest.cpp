// The numeric format validator against Python's backtracking regular-expression engine: for every
// kind, mode and real-number option, thousands of random short texts (random characters of a
// small alphabet, and random runs of fields, delimiters and month names) are checked by the
// validator and by the expressions, which Python builds from the same pieces: whole entries by a
// full match, partly typed ones by a search whose first match is the accepted part. Month names
// and the decimal point go into Python's expressions escaped, so they are literal there too.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CommaLocale.h"
#include "StringFilesScope.h"
#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "BasePreferences.h"
#include "dialogs/GNumericFormatValidator.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InNumericFormatOracleTest
{
namespace
{
using GUTF8Text::Narrow;

// The oracle: reads the job (JSON), answers one line per text: for each check the span of the
// first match ("start,end"), "-" for none or "C" for a text no expression judges (partial mode),
// then "1" or "0" for the full match. Before them, one line per expression text that differs
// from the validator's.
const char* const kOracle = R"PY(
import json, re, sys
job = json.load(open(sys.argv[1], encoding='utf-8'))
names, point = job['names'], job['point']

ECMA_SPECIAL = set('\\^$.|?*+()[]{}')
def ecma_escape(t):
    return ''.join('\\' + c if c in ECMA_SPECIAL else c for c in t)

# The month alternation: each letter as a class of its two cases, until the first character
# without case (under the classic locale: anything but A-Z, a-z); from that name on, names as
# literal text.
def month_group(escape):
    if not names:
        return '(?!)'
    caseless, pieces = False, []
    for name in names:
        piece = ''
        if not caseless:
            for c in name:
                if c.isascii() and c.isalpha():
                    piece += '[' + c.upper() + c.lower() + ']'
                else:
                    caseless = True
                    break
        pieces.append(escape(name) if caseless else piece)
    return '(?:' + '|'.join(pieces) + ')'

TD, SP, DL, DL1, B, E = r'\:', r'\s', '/', '-', '^', '$'
MM = '(?:0?[1-9]|1[0-2])'
DD = '(?:0?[1-9]|[1-2][0-9]|3[0-1])'
YY = '(?:[0-9]?[0-9])'
HH = '(?:0?[0-9]|1[0-9]|2[0-4])'
MS = '(?:0?[0-9]|[1-5][0-9]|60)'
DATES = {0: MM + DL + DD + DL + YY, 2: DD + DL + MM + DL + YY, 4: YY + DL + MM + DL + DD}
def month_dates(G):
    return {1: G + DL1 + DD + DL1 + YY, 3: DD + DL1 + G + DL1 + YY, 5: YY + DL1 + G + DL1 + DD}
T0 = HH + '(?:' + TD + MS + '){2}'
T1 = HH + TD + MS
T2 = MS + TD + MS
A2 = r'[\d]{1,2}'
PDATE = A2 + '(?:' + '(?:' + DL + A2 + '){2}|' + DL + A2 + DL + '?|' + DL + '?)'
PHMS = A2 + '(?:' + '(?:' + TD + A2 + '){2}|' + TD + A2 + TD + '?|' + TD + '?)'
PHM = A2 + TD + A2 + '|' + A2 + TD + '?'
PDT = (A2 + '(?:' + '(?:' + DL + A2 + '){2}' + SP + '(?:' + PHM + ')|' + '(?:' + DL + A2 + '){2}' + SP + '?|' +
       DL + A2 + DL + '?|' + DL + '?)')

def real(partial, exponent, negatives, escape):
    p = escape(point)
    whole_m = r'(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)'.replace(r'\.', p)
    part_m = r'(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]*)'.replace(r'\.', p)
    whole_e, part_e = '(?:[eE][-+]?[0-9]+)?', '(?:[eE][-+]?[0-9]*)?'
    opt, one = ('[-+]?', '[-+]') if negatives else ('[+]?', '[+]')
    if not partial:
        return '(' + opt + whole_m + (whole_e if exponent else '') + ')'
    if exponent:
        return '(' + opt + whole_m + part_e + '|' + opt + part_m + '|' + one + ')'
    return '(' + opt + part_m + '|' + one + ')'

def expression(kind, partial, exponent, negatives, escape):
    if kind == 0:
        return real(partial, exponent, negatives, escape)
    if kind == 1:
        return r'([+]?(?:[0-9]+))'
    if 2 <= kind <= 13:
        layout, timed = (kind - 2) % 6, kind >= 8
        if layout % 2 == 1:
            if partial:
                return ''
            form = month_dates(month_group(escape))[layout]
        else:
            if partial:
                return PDT if timed else PDATE
            form = DATES[layout]
        return B + form + (SP + T1 if timed else '') + E
    if 14 <= kind <= 16:
        if partial:
            return PHMS if kind == 14 else PHM
        return B + (T0, T1, T2)[kind - 14] + E
    return r'([\d\D]+)'

checks = job['checks']
compiled = []
for number, (kind, exponent, negatives, cpp_partial, cpp_whole) in enumerate(checks):
    for partial, cpp in ((True, cpp_partial), (False, cpp_whole)):
        ours = expression(kind, partial, exponent, negatives, ecma_escape)
        if ours != cpp:
            print('TEXT check %d kind %d partial %d: %r, the validator has %r' % (number, kind, partial, ours, cpp))
    part = expression(kind, True, exponent, negatives, re.escape)
    whole = expression(kind, False, exponent, negatives, re.escape)
    compiled.append((re.compile(part, re.ASCII) if part else None, re.compile(whole, re.ASCII)))
for text in job['texts']:
    out = []
    for part, whole in compiled:
        if part is None:
            out.append('C')
        else:
            m = part.search(text)
            out.append('%d,%d' % m.span() if m else '-')
        out.append('1' if whole.fullmatch(text) else '0')
    print(' '.join(out))
)PY";

std::string JsonText(const cppstring& text)
{
    std::string json = "\"";
    for (wchar_t c : text)
    {
        if (c == L'"' || c == L'\\')
            json += '\\', json += static_cast<char>(c);
        else if (c >= 0x20 && c < 0x7F)
            json += static_cast<char>(c);
        else
        {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            json += escape;
        }
    }
    return json + "\"";
}

struct OracleCheck
{
    EValidateNumericType kind;
    bool exponent, negatives;
};

std::vector<OracleCheck> AllChecks()
{
    std::vector<OracleCheck> checks;
    for (bool exponent : {true, false})
        for (bool negatives : {true, false})
            checks.push_back({kValidateReal, exponent, negatives});
    // The other kinds ignore the options: they are given set.
    for (int kind = kValidateInteger; kind <= kValidateAnyText + 1; ++kind)
        checks.push_back({static_cast<EValidateNumericType>(kind), true, true});
    return checks;
}

// Random short texts: most follow a layout of some kind (fields of one to three digits around
// and outside their ranges, its delimiters, month names in random case, numbers with signs,
// points and exponents), some of them cut short and some with one character changed, inserted or
// dropped; the others are random characters of the alphabet.
std::vector<cppstring> RandomTexts(const std::vector<cppstring>& names, wchar_t point, std::size_t count)
{
    std::mt19937 random(20240611);
    auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    cppstring alphabet = cppstring(L"0123456789012/-:.,+ \t\neEaAmMjJnNpP\u00a0\u0661") + point;
    for (const cppstring& name : names)
        alphabet += name;
    static const wchar_t* const fields[] = {L"0", L"1", L"7", L"9", L"00", L"01", L"09", L"10", L"12", L"13",
                                            L"19", L"20", L"24", L"25", L"29", L"30", L"31", L"32", L"59", L"60",
                                            L"61", L"99", L"007", L"123"};
    // F a field, N a month name, S one white-space character, R a real number; others as written.
    static const wchar_t* const layouts[] = {L"F/F/F",       L"N-F-F",     L"F-N-F",       L"F-F-N",
                                             L"F:F:F",       L"F:F",       L"F/F/FSF:F",   L"N-F-FSF:F",
                                             L"F-N-FSF:F",   L"F-F-NSF:F", L"F/F/FSF:F:F", L"R",
                                             L"RR",          L"F/F/F F:F", L"SF:FS",       L"F/F/FS"};
    const cppstring spaces = L"  \t\n\r\v\f\u00a0";
    std::vector<cppstring> texts;
    while (texts.size() < count)
    {
        cppstring text;
        if (pick(4) == 0)
        {
            const std::size_t length = pick(10);
            for (std::size_t i = 0; i < length; ++i)
                text += alphabet[pick(alphabet.size())];
            texts.push_back(text);
            continue;
        }
        for (const wchar_t* c = layouts[pick(std::size(layouts))]; *c; ++c)
        {
            switch (*c)
            {
            case L'F': text += fields[pick(std::size(fields))]; break;
            case L'S': text += spaces[pick(spaces.size())]; break;
            case L'N':
            {
                cppstring name = names[pick(names.size())];
                for (wchar_t& letter : name)
                    if (pick(3) == 0 && letter < 0x80 && std::isalpha(static_cast<int>(letter)))
                        letter = static_cast<wchar_t>(letter ^ 0x20);  // the other case
                text += name;
                break;
            }
            case L'R':
            {
                static const wchar_t* const signs[] = {L"", L"", L"+", L"-"};
                text += signs[pick(4)];
                text += cppstring(pick(4), L'5');
                if (pick(2))
                    text += point;
                text += cppstring(pick(3), L'3');
                if (pick(2))
                {
                    text += pick(2) ? L'e' : L'E';
                    text += signs[pick(4)];
                    text += cppstring(pick(3), L'7');
                }
                break;
            }
            default: text += *c; break;
            }
        }
        if (pick(3) == 0 && !text.empty())
            text.resize(pick(text.size() + 1));  // typed so far
        if (pick(3) == 0)
        {
            const std::size_t at = pick(text.size() + 1);
            const wchar_t c = alphabet[pick(alphabet.size())];
            switch (pick(3))
            {
            case 0: text.insert(at, 1, c); break;
            case 1:
                if (at < text.size())
                    text[at] = c;
                break;
            default:
                if (at < text.size())
                    text.erase(at, 1);
                break;
            }
        }
        texts.push_back(text);
    }
    return texts;
}

// Runs the validator and the oracle over the texts for every check and reports each disagreement
// with the text and the kind.
void CompareWithOracle(const std::string& label)
{
    GNumericFormatValidator* validator = GNumericFormatValidator::GetNumericValidator();
    const wchar_t point = GBasePreferences::DecimalPoint();
    std::vector<cppstring> names;
    const std::uint64_t january = QLBResourceStrings::GetStringIndexByKey(L"IDSX_SHORT_MONTH_NAME");
    for (std::uint64_t i = 0; i < 12; ++i)
        names.push_back(QLBResourceStrings::GetStringByIndex(january + i));
    const std::vector<OracleCheck> checks = AllChecks();
    const std::vector<cppstring> texts = RandomTexts(names, point, 4000);

    std::ostringstream job;
    job << "{\"point\": " << JsonText(cppstring(point)) << ", \"names\": [";
    for (std::size_t i = 0; i < names.size(); ++i)
        job << (i ? ", " : "") << JsonText(names[i]);
    job << "], \"checks\": [";
    for (std::size_t i = 0; i < checks.size(); ++i)
    {
        const OracleCheck& c = checks[i];
        validator->SetValidationParameters(c.kind, true, c.exponent, c.negatives);
        const cppstring partial = validator->GetExpressionToMatch();
        validator->SetValidationParameters(c.kind, false, c.exponent, c.negatives);
        const cppstring whole = validator->GetExpressionToMatch();
        // The validator ignores the options of other kinds; so does the oracle.
        const bool real = c.kind == kValidateReal;
        job << (i ? ", " : "") << "[" << c.kind << ", " << (real && c.exponent ? "true" : "false") << ", "
            << (real && c.negatives ? "true" : "false") << ", " << JsonText(partial) << ", " << JsonText(whole) << "]";
    }
    job << "], \"texts\": [";
    for (std::size_t i = 0; i < texts.size(); ++i)
        job << (i ? ", " : "") << JsonText(texts[i]);
    job << "]}";

    const std::string output = GraphoniTest::RunPython(kOracle, job.str());
    std::istringstream lines(output);
    std::string line;
    int failures = 0;
    auto fail = [&](const std::string& what) {
        if (++failures <= 25)
            ADD_FAILURE() << label << ": " << what;
    };
    std::size_t compared = 0;
    for (const cppstring& text : texts)
    {
        while (std::getline(lines, line) && line.rfind("TEXT ", 0) == 0)
            fail(line);
        ASSERT_FALSE(lines.fail()) << label << ": the oracle answered too few lines";
        std::istringstream fields(line);
        for (const OracleCheck& c : checks)
        {
            std::string span, full;
            ASSERT_TRUE(fields >> span >> full) << label << ": " << line;
            const std::string where = "'" + Narrow(text) + "' kind " + std::to_string(c.kind) +
                                      (c.kind == kValidateReal ? " exponent " + std::to_string(c.exponent) +
                                                                     " negatives " + std::to_string(c.negatives)
                                                               : std::string());
            cppstring out;
            const EMatchResult partial = validator->ValidatePartialOrComplete(text, c.kind, &out, true, c.exponent,
                                                                              c.negatives);
            EMatchResult expected = kMatchNone;
            cppstring expectedOut;
            if (text.empty())
                expected = kMatchEmpty;
            else if (span == "C")
                expected = kMatchComplete, expectedOut = text;
            else if (span != "-")
            {
                const std::size_t comma = span.find(',');
                const std::size_t start = std::stoul(span.substr(0, comma)), end = std::stoul(span.substr(comma + 1));
                expectedOut = text.substr(start, end - start);
                expected = expectedOut.size() == text.size() ? kMatchComplete : kMatchPartial;
            }
            if (partial != expected || out != expectedOut)
                fail(where + " partly typed: python " + std::to_string(expected) + " '" + Narrow(expectedOut) +
                     "', validator " + std::to_string(partial) + " '" + Narrow(out) + "'");
            const EMatchResult whole =
                validator->ValidatePartialOrComplete(text, c.kind, nullptr, false, c.exponent, c.negatives);
            const EMatchResult expectedWhole = text.empty() ? kMatchEmpty : full == "1" ? kMatchComplete : kMatchNone;
            if (whole != expectedWhole)
                fail(where + " whole: python " + std::to_string(expectedWhole) + ", validator " + std::to_string(whole));
            ++compared;
        }
    }
    while (std::getline(lines, line))
        fail("unexpected oracle line: " + line);
    EXPECT_EQ(compared, texts.size() * checks.size());
    EXPECT_EQ(failures, 0) << label;
}

class NumericFormatOracle : public ::testing::Test
{
protected:
    GraphoniTest::BasePreferencesScope m_locale{std::locale::classic()};
};

TEST_F(NumericFormatOracle, AgreesWithTheExpressionsWithADecimalPoint)
{
    GNumericFormatValidator::DestroyNumericValidator();  // made afresh, under this locale
    CompareWithOracle("decimal point");
}

TEST_F(NumericFormatOracle, AgreesWithTheExpressionsWithADecimalComma)
{
    m_locale.SetLocale(GraphoniTest::CommaLocale());
    CompareWithOracle("decimal comma");
}

TEST_F(NumericFormatOracle, AgreesWithTheExpressionsWithMonthNamesOfEveryKind)
{
    MonthNamesScope names({"Jan", "Fe", "Feb", "A(r", "M.y", "Ju|", "J*l", "Au[", "S+p", "Oct", "N0v", "D-c"});
    CompareWithOracle("month names with expression characters");
}
}  // namespace
}  // namespace InNumericFormatOracleTest
