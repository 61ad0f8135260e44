// The numeric format validator: reals, integers, dates, times of day and dates with times, read by
// linear scanners that accept exactly the languages the expression texts below describe.
#include "dialogs/GNumericFormatValidator.h"

#include <array>
#include <initializer_list>
#include <locale>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "text/GBasePreferences.h"
#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// ---- The accepted languages, as expression texts (ECMAScript grammar, classic character classes,
// case-sensitive). Whole entries are anchored or taken as a whole; partly typed ones are searched
// for, and the first match (leftmost, alternatives in the order written) is the accepted part. ----

cppstring ldk_Date1_Format_Str;
cppstring ldk_Date3_Format_Str;
cppstring ldk_Date5_Format_Str;
cppstring ldk_DATE1_WHOLE_MATCH_EXPR;
cppstring ldk_DATE3_WHOLE_MATCH_EXPR;
cppstring ldk_DATE5_WHOLE_MATCH_EXPR;
cppstring ldk_DATE_TIME1_WHOLE_MATCH_EXPR;
cppstring ldk_DATE_TIME3_WHOLE_MATCH_EXPR;
cppstring ldk_DATE_TIME5_WHOLE_MATCH_EXPR;
cppstring ldkREAL_NUM_POS_ONLY_EXPONENT_ALLOWED;
cppstring ldkREAL_NUM_NEG_ALLOWED_EXPONENT_ALLOWED;
cppstring ldkREAL_NUM_POS_ONLY_NO_EXPONENT;
cppstring ldkREAL_NUM_NEG_ALLOWED_NO_EXPONENT;
cppstring ldkPARTIAL_REAL_NUM_POS_ONLY_EXPONENT_ALLOWED;
cppstring ldkPARTIAL_REAL_NUM_NEG_ALLOWED_EXPONENT_ALLOWED;
cppstring ldkPARTIAL_REAL_NUM_POS_ONLY_NO_EXPONENT;
cppstring ldkPARTIAL_REAL_NUM_NEG_ALLOWED_NO_EXPONENT;

namespace
{
// Any text; digits with an optional plus sign (the same for whole and partly typed integers, so a
// lone plus sign is never accepted).
const cppstring kAnyMatchExpression = L"([\\d\\D]+)";
const cppstring kPositiveDigitsOnlyNoBoundaryExpression = L"([+]?(?:[0-9]+))";

// Delimiters, anchors and the fields of dates and times. Each field is bounded on its own: day 31
// passes with every month; hours go to 24 and minutes and seconds to 60.
const cppstring kTimeDLM_Str = L"\\:";
const cppstring kOneSpace = L"\\s";
const cppstring kDateDLMStr = L"/";
const cppstring kDateDLM_1Str = L"-";
const cppstring kBeginLineMarker = L"^";
const cppstring kEndLineMarker = L"$";
const cppstring kMM_GrpStr = L"(?:0?[1-9]|1[0-2])";
const cppstring kDD_GrpStr = L"(?:0?[1-9]|[1-2][0-9]|3[0-1])";
const cppstring kYY_GrpStr = L"(?:[0-9]?[0-9])";
const cppstring khh_GrpStr = L"(?:0?[0-9]|1[0-9]|2[0-4])";
const cppstring kmm_OR_ss_GrpStr = L"(?:0?[0-9]|[1-5][0-9]|60)";

const cppstring kDate0_Format_Str = kMM_GrpStr + kDateDLMStr + kDD_GrpStr + kDateDLMStr + kYY_GrpStr;
const cppstring kDate2_Format_Str = kDD_GrpStr + kDateDLMStr + kMM_GrpStr + kDateDLMStr + kYY_GrpStr;
const cppstring kDate4_Format_Str = kYY_GrpStr + kDateDLMStr + kMM_GrpStr + kDateDLMStr + kDD_GrpStr;
const cppstring kTime0_Format_Str = khh_GrpStr + L"(?:" + kTimeDLM_Str + kmm_OR_ss_GrpStr + L"){2}";
const cppstring kTime1_Format_Str = khh_GrpStr + kTimeDLM_Str + kmm_OR_ss_GrpStr;
const cppstring kTime2_Format_Str = kmm_OR_ss_GrpStr + kTimeDLM_Str + kmm_OR_ss_GrpStr;

// Whole entries: dates, times of day, dates with hours and minutes (never seconds).
const cppstring kDATE0_WHOLE_MATCH_EXPR = kBeginLineMarker + kDate0_Format_Str + kEndLineMarker;
const cppstring kDATE2_WHOLE_MATCH_EXPR = kBeginLineMarker + kDate2_Format_Str + kEndLineMarker;
const cppstring kDATE4_WHOLE_MATCH_EXPR = kBeginLineMarker + kDate4_Format_Str + kEndLineMarker;
const cppstring kTIME0_WHOLE_MATCH_EXPR = kBeginLineMarker + kTime0_Format_Str + kEndLineMarker;
const cppstring kTIME1_WHOLE_MATCH_EXPR = kBeginLineMarker + kTime1_Format_Str + kEndLineMarker;
const cppstring kTIME2_WHOLE_MATCH_EXPR = kBeginLineMarker + kTime2_Format_Str + kEndLineMarker;
const cppstring kDATE_TIME0_WHOLE_MATCH_EXPR =
    kBeginLineMarker + kDate0_Format_Str + kOneSpace + kTime1_Format_Str + kEndLineMarker;
const cppstring kDATE_TIME2_WHOLE_MATCH_EXPR =
    kBeginLineMarker + kDate2_Format_Str + kOneSpace + kTime1_Format_Str + kEndLineMarker;
const cppstring kDATE_TIME4_WHOLE_MATCH_EXPR =
    kBeginLineMarker + kDate4_Format_Str + kOneSpace + kTime1_Format_Str + kEndLineMarker;

// Partly typed dates, times and dates with times: the shape only, each field one or two digits of
// any value. The longest way on stands first, since the first alternative that fits ends a match.
const cppstring kAbstractTwo = L"[\\d]{1,2}";
const cppstring kPartialAbstractDate_Str = kAbstractTwo + L"(?:" + L"(?:" + kDateDLMStr + kAbstractTwo + L"){2}|" +
                                           kDateDLMStr + kAbstractTwo + kDateDLMStr + L"?|" + kDateDLMStr + L"?)";
const cppstring kDATE0_PARTIAL_MATCH_EXPR = kPartialAbstractDate_Str;
const cppstring kDATE2_PARTIAL_MATCH_EXPR = kPartialAbstractDate_Str;
const cppstring kDATE4_PARTIAL_MATCH_EXPR = kPartialAbstractDate_Str;
const cppstring kPartialAbstract_hhmmss = kAbstractTwo + L"(?:" + L"(?:" + kTimeDLM_Str + kAbstractTwo + L"){2}|" +
                                          kTimeDLM_Str + kAbstractTwo + kTimeDLM_Str + L"?|" + kTimeDLM_Str + L"?)";
const cppstring kPartialAbstract_hhmm_OR_mmss =
    kAbstractTwo + kTimeDLM_Str + kAbstractTwo + L"|" + kAbstractTwo + kTimeDLM_Str + L"?";
const cppstring kTIME0_PARTIAL_MATCH_EXPR = kPartialAbstract_hhmmss;
const cppstring kTIME1_PARTIAL_MATCH_EXPR = kPartialAbstract_hhmm_OR_mmss;
const cppstring kTIME2_PARTIAL_MATCH_EXPR = kPartialAbstract_hhmm_OR_mmss;
const cppstring kPartialAbstractDateTime_Str =
    kAbstractTwo + L"(?:" + L"(?:" + kDateDLMStr + kAbstractTwo + L"){2}" + kOneSpace + L"(?:" +
    kPartialAbstract_hhmm_OR_mmss + L")|" + L"(?:" + kDateDLMStr + kAbstractTwo + L"){2}" + kOneSpace + L"?|" +
    kDateDLMStr + kAbstractTwo + kDateDLMStr + L"?|" + kDateDLMStr + L"?)";
const cppstring kDATE_TIME0_PARTIAL_MATCH_EXPR = kPartialAbstractDateTime_Str;
const cppstring k_DATE_TIME2_PARTIAL_MATCH_EXPR = kPartialAbstractDateTime_Str;
const cppstring k_DATE_TIME4_PARTIAL_MATCH_EXPR = kPartialAbstractDateTime_Str;

// The month field when the string files lack the month names: it accepts nothing.
const cppstring kNoMonthGroup = L"(?!)";

// A literal text inside an expression: characters with a meaning in the grammar are escaped.
cppstring Escaped(const cppstring& text)
{
    static const cppstring special = L"\\^$.|?*+()[]{}";
    cppstring escaped;
    for (wchar_t c : text)
    {
        if (special.find(c) != cppstring::npos)
            escaped += L'\\';
        escaped += c;
    }
    return escaped;
}

// ---- The scanners ----

constexpr std::size_t kNoMatch = cppstring::npos;

std::unique_ptr<GNumericFormatValidator> s_NumericValidator;

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsExponentMark(wchar_t c) { return c == L'e' || c == L'E'; }
// White space as the classic locale classifies it.
bool IsSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

bool IsMonthNameKind(EValidateNumericType kind)
{
    switch (kind)
    {
    case kValidateDate1:
    case kValidateDate3:
    case kValidateDate5:
    case kValidateDateTime1:
    case kValidateDateTime3:
    case kValidateDateTime5:
        return true;
    default:
        return false;
    }
}

// Each reader below looks at the text from a position and answers where what it reads ends, or
// kNoMatch. They take the first way through that succeeds, as a leftmost-first search over the
// grammar would; no reader looks back, so a whole search is linear in the text.
class RealScanner
{
public:
    RealScanner(const cppstring& text, wchar_t point, bool exponent, bool negatives, bool partial)
        : m_text(text), m_point(point), m_exponent(exponent), m_negatives(negatives), m_partial(partial)
    {
    }

    // A real number starting at the position: an optional sign ('+', or '-' too with negatives),
    // a mantissa and, with the exponent allowed, an exponent. Whole entries need a digit in the
    // mantissa and in a present exponent; partly typed ones may stop after the point, the exponent
    // letter or its sign, and may be a lone sign.
    std::size_t MatchAt(std::size_t i) const
    {
        std::size_t j = i;
        if (i < m_text.size() && (m_text[i] == L'+' || (m_negatives && m_text[i] == L'-')))
            j = i + 1;
        std::size_t end = WholeMantissa(j);
        if (!m_partial)
            return end != kNoMatch && m_exponent ? Exponent(end) : end;
        if (end != kNoMatch)
            return m_exponent ? Exponent(end) : end;
        // No digit yet: a lone point, else a lone sign.
        if (j < m_text.size() && m_text[j] == m_point)
            return j + 1;
        return j > i ? j : kNoMatch;
    }

private:
    std::size_t Digits(std::size_t k) const
    {
        while (k < m_text.size() && IsDigit(m_text[k]))
            ++k;
        return k;
    }
    // Digits with an optional point and fraction, or a point and at least one digit.
    std::size_t WholeMantissa(std::size_t j) const
    {
        const std::size_t n = m_text.size();
        if (j < n && IsDigit(m_text[j]))
        {
            const std::size_t k = Digits(j);
            return k < n && m_text[k] == m_point ? Digits(k + 1) : k;
        }
        if (j + 1 < n && m_text[j] == m_point && IsDigit(m_text[j + 1]))
            return Digits(j + 1);
        return kNoMatch;
    }
    // An optional exponent after the mantissa ending at k.
    std::size_t Exponent(std::size_t k) const
    {
        const std::size_t n = m_text.size();
        if (k >= n || !IsExponentMark(m_text[k]))
            return k;
        std::size_t m = k + 1;
        if (m < n && (m_text[m] == L'-' || m_text[m] == L'+'))
            ++m;
        const std::size_t end = Digits(m);
        return m_partial || end > m ? end : k;
    }

    const cppstring& m_text;
    wchar_t m_point;
    bool m_exponent;
    bool m_negatives;
    bool m_partial;
};

std::size_t IntegerAt(const cppstring& text, std::size_t i)
{
    std::size_t j = i < text.size() && text[i] == L'+' ? i + 1 : i;
    if (j >= text.size() || !IsDigit(text[j]))
        return kNoMatch;
    while (j < text.size() && IsDigit(text[j]))
        ++j;
    return j;
}

// -- Partly typed dates and times: every field one or two digits, greedy. --

// One or two digits.
std::size_t AbstractField(const cppstring& text, std::size_t p)
{
    if (p >= text.size() || !IsDigit(text[p]))
        return kNoMatch;
    return p + 1 < text.size() && IsDigit(text[p + 1]) ? p + 2 : p + 1;
}

bool IsAt(const cppstring& text, std::size_t p, wchar_t c) { return p < text.size() && text[p] == c; }

// Two more fields, each after the delimiter: "(?:<d>N){2}".
std::size_t TwoMoreFields(const cppstring& text, std::size_t p, wchar_t delimiter)
{
    for (int i = 0; i < 2; ++i)
    {
        if (!IsAt(text, p, delimiter) || (p = AbstractField(text, p + 1)) == kNoMatch)
            return kNoMatch;
    }
    return p;
}

// After the first field ending at p, the shorter ways on of a date or a time with three fields:
// "<d>N<d>?" or "<d>?".
std::size_t ShortTail(const cppstring& text, std::size_t p, wchar_t delimiter)
{
    if (IsAt(text, p, delimiter))
    {
        const std::size_t q = AbstractField(text, p + 1);
        if (q != kNoMatch)
            return IsAt(text, q, delimiter) ? q + 1 : q;
        return p + 1;
    }
    return p;
}

// "N(?:(?:<d>N){2}|<d>N<d>?|<d>?)": dates with "/", hours:minutes:seconds with ":".
std::size_t PartialThreeFieldsAt(const cppstring& text, std::size_t p, wchar_t delimiter)
{
    const std::size_t q = AbstractField(text, p);
    if (q == kNoMatch)
        return kNoMatch;
    const std::size_t all = TwoMoreFields(text, q, delimiter);
    return all != kNoMatch ? all : ShortTail(text, q, delimiter);
}

// "N:N|N:?": hours:minutes and minutes:seconds.
std::size_t PartialTwoFieldsAt(const cppstring& text, std::size_t p)
{
    const std::size_t q = AbstractField(text, p);
    if (q == kNoMatch)
        return kNoMatch;
    if (IsAt(text, q, L':'))
    {
        const std::size_t r = AbstractField(text, q + 1);
        return r != kNoMatch ? r : q + 1;
    }
    return q;
}

// "N(?:(?:/N){2}\s(?:N:N|N:?)|(?:/N){2}\s?|/N/?|/?)": a numeric date, one blank, hours:minutes.
std::size_t PartialDateTimeAt(const cppstring& text, std::size_t p)
{
    const std::size_t q = AbstractField(text, p);
    if (q == kNoMatch)
        return kNoMatch;
    const std::size_t date = TwoMoreFields(text, q, L'/');
    if (date == kNoMatch)
        return ShortTail(text, q, L'/');
    if (date < text.size() && IsSpace(text[date]))
    {
        const std::size_t time = PartialTwoFieldsAt(text, date + 1);
        return time != kNoMatch ? time : date + 1;
    }
    return date;
}

// -- Whole dates and times: a fixed sequence of fields and delimiters. --

enum class EPiece : std::uint8_t
{
    kMonth,
    kDay,
    kYear,
    kHour,
    kMinuteOrSecond,
    kMonthName,
    kSlash,
    kDash,
    kColon,
    kSpace
};

struct PieceSequence
{
    std::array<EPiece, 9> pieces{};
    std::size_t count = 0;
};

PieceSequence WholeSequence(EValidateNumericType kind)
{
    using P = EPiece;
    PieceSequence s;
    auto add = [&s](std::initializer_list<EPiece> pieces) {
        for (EPiece piece : pieces)
            s.pieces[s.count++] = piece;
    };
    if (kind >= kValidateDate0 && kind <= kValidateDateTime5)
    {
        switch ((kind - kValidateDate0) % 6)
        {
        case 0: add({P::kMonth, P::kSlash, P::kDay, P::kSlash, P::kYear}); break;
        case 1: add({P::kMonthName, P::kDash, P::kDay, P::kDash, P::kYear}); break;
        case 2: add({P::kDay, P::kSlash, P::kMonth, P::kSlash, P::kYear}); break;
        case 3: add({P::kDay, P::kDash, P::kMonthName, P::kDash, P::kYear}); break;
        case 4: add({P::kYear, P::kSlash, P::kMonth, P::kSlash, P::kDay}); break;
        default: add({P::kYear, P::kDash, P::kMonthName, P::kDash, P::kDay}); break;
        }
        if (kind >= kValidateDateTime0)
            add({P::kSpace, P::kHour, P::kColon, P::kMinuteOrSecond});
    }
    else if (kind == kValidateTime0)
        add({P::kHour, P::kColon, P::kMinuteOrSecond, P::kColon, P::kMinuteOrSecond});
    else if (kind == kValidateTime1)
        add({P::kHour, P::kColon, P::kMinuteOrSecond});
    else if (kind == kValidateTime2)
        add({P::kMinuteOrSecond, P::kColon, P::kMinuteOrSecond});
    return s;
}

// Where a numeric field starting at p ends, or kNoMatch. Fields stand between delimiters that are
// no digits, so a field is the whole run of digits there: one digit, or two with a leading zero,
// within the field's range.
std::size_t NumericField(const cppstring& text, std::size_t p, EPiece field)
{
    std::size_t q = p;
    while (q < text.size() && q - p < 3 && IsDigit(text[q]))
        ++q;
    const std::size_t length = q - p;
    if (length == 0 || length == 3)
        return kNoMatch;
    const int value = length == 1 ? text[p] - L'0' : (text[p] - L'0') * 10 + (text[p + 1] - L'0');
    int low = 0, high = 99;
    switch (field)
    {
    case EPiece::kMonth: low = 1, high = 12; break;
    case EPiece::kDay: low = 1, high = 31; break;
    case EPiece::kHour: high = 24; break;
    case EPiece::kMinuteOrSecond: high = 60; break;
    default: break;
    }
    return value >= low && value <= high ? q : kNoMatch;
}

using MonthName = std::vector<std::pair<wchar_t, wchar_t>>;

bool MonthNameAt(const cppstring& text, std::size_t position, const MonthName& forms)
{
    if (forms.size() > text.size() - position)
        return false;
    for (std::size_t k = 0; k < forms.size(); ++k)
    {
        const wchar_t c = text[position + k];
        if (c != forms[k].first && c != forms[k].second)
            return false;
    }
    return true;
}

// Whether the pieces from the given one on match the text from the position to its end. Without
// month names (null) a month-name field matches nothing.
bool MatchesToTheEnd(const cppstring& text, std::size_t position, const PieceSequence& sequence, std::size_t from,
                     const std::vector<MonthName>* monthNames)
{
    for (std::size_t i = from; i < sequence.count; ++i)
    {
        const EPiece piece = sequence.pieces[i];
        switch (piece)
        {
        case EPiece::kSlash:
        case EPiece::kDash:
        case EPiece::kColon:
            if (!IsAt(text, position, piece == EPiece::kSlash ? L'/' : piece == EPiece::kDash ? L'-' : L':'))
                return false;
            ++position;
            break;
        case EPiece::kSpace:
            if (position >= text.size() || !IsSpace(text[position]))
                return false;
            ++position;
            break;
        case EPiece::kMonthName:
            // Names may share beginnings or hold digits and delimiters: each is tried with the
            // rest. A layout has one month field, so this goes one level deep.
            if (monthNames == nullptr)
                return false;
            for (const MonthName& name : *monthNames)
                if (MonthNameAt(text, position, name) &&
                    MatchesToTheEnd(text, position + name.size(), sequence, i + 1, nullptr))
                    return true;
            return false;
        default:
            if ((position = NumericField(text, position, piece)) == kNoMatch)
                return false;
            break;
        }
    }
    return position == text.size();
}
}  // namespace

// ---- The validator ----

GNumericFormatValidator* GNumericFormatValidator::GetNumericValidator()
{
    if (!s_NumericValidator)
        s_NumericValidator.reset(new GNumericFormatValidator());  // its constructor is private
    return s_NumericValidator.get();
}

void GNumericFormatValidator::DestroyNumericValidator()
{
    s_NumericValidator.reset();
}

GNumericFormatValidator::GNumericFormatValidator()
{
    InitializeMONStringsAndAssignMonRegularExpression();
    InitializeDecimalPointAndAssignRealNumberRegularExpression();
}

void GNumericFormatValidator::InitializeMONStringsAndAssignMonRegularExpression()
{
    m_monthNames.clear();
    // Twelve consecutive entries, January to December, whatever the keys between the two ends.
    const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_SHORT_MONTH_NAME");
    const std::uint64_t last = QLBResourceStrings::GetStringIndexByKey(L"IDSX_SHORT_MONTH_NAME11");
    m_haveMonthNames = first != QLBResourceStrings::kNotFoundIndex && last != QLBResourceStrings::kNotFoundIndex &&
                       first <= last;
    if (!m_haveMonthNames)
    {
        GSTD_TRACE(L"GNumericFormatValidator: the short month names are missing; no date with a month name is "
                   L"accepted.");
        mMON_GrpStr = kNoMonthGroup;
    }
    else
    {
        // A name is matched letter by letter in either case, until the first character without
        // case: from that name on, every name is matched exactly as written.
        const auto& ctype = std::use_facet<std::ctype<wchar_t>>(GBasePreferences::NumberLocale());
        bool caseless = false;
        mMON_GrpStr = L"(?:";
        for (std::uint64_t position = first; position <= last; ++position)
        {
            const cppstring name = QLBResourceStrings::GetStringByIndex(position);
            MonthName scanned;
            cppstring piece;
            for (std::size_t i = 0; i < name.size() && !caseless; ++i)
            {
                const wchar_t upper = ctype.toupper(name[i]);
                const wchar_t lower = ctype.tolower(name[i]);
                if (upper == lower)
                    caseless = true;
                piece += L'[';
                piece += upper;
                piece += lower;
                piece += L']';
                scanned.emplace_back(upper, lower);
            }
            if (caseless)
            {
                piece = Escaped(name);
                scanned.clear();
                for (wchar_t c : name)
                    scanned.emplace_back(c, c);
            }
            mMON_GrpStr += piece;
            if (position != last)
                mMON_GrpStr += L'|';
            m_monthNames.push_back(std::move(scanned));
        }
        mMON_GrpStr += L')';
    }

    ldk_Date1_Format_Str = mMON_GrpStr + kDateDLM_1Str + kDD_GrpStr + kDateDLM_1Str + kYY_GrpStr;
    ldk_Date3_Format_Str = kDD_GrpStr + kDateDLM_1Str + mMON_GrpStr + kDateDLM_1Str + kYY_GrpStr;
    ldk_Date5_Format_Str = kYY_GrpStr + kDateDLM_1Str + mMON_GrpStr + kDateDLM_1Str + kDD_GrpStr;
    ldk_DATE1_WHOLE_MATCH_EXPR = kBeginLineMarker + ldk_Date1_Format_Str + kEndLineMarker;
    ldk_DATE3_WHOLE_MATCH_EXPR = kBeginLineMarker + ldk_Date3_Format_Str + kEndLineMarker;
    ldk_DATE5_WHOLE_MATCH_EXPR = kBeginLineMarker + ldk_Date5_Format_Str + kEndLineMarker;
    ldk_DATE_TIME1_WHOLE_MATCH_EXPR =
        kBeginLineMarker + ldk_Date1_Format_Str + kOneSpace + kTime1_Format_Str + kEndLineMarker;
    ldk_DATE_TIME3_WHOLE_MATCH_EXPR =
        kBeginLineMarker + ldk_Date3_Format_Str + kOneSpace + kTime1_Format_Str + kEndLineMarker;
    ldk_DATE_TIME5_WHOLE_MATCH_EXPR =
        kBeginLineMarker + ldk_Date5_Format_Str + kOneSpace + kTime1_Format_Str + kEndLineMarker;
}

void GNumericFormatValidator::InitializeDecimalPointAndAssignRealNumberRegularExpression()
{
    m_realPoint = GBasePreferences::DecimalPoint();
    const cppstring point = Escaped(cppstring(m_realPoint));
    auto withPoint = [&point](const wchar_t* text) {
        return GTextUtils::StringReplace(cppstring(text), L"\\.", point, cppstring(), cppstring());
    };
    const cppstring wholeMantissa = withPoint(L"(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)");
    const cppstring partialMantissa = withPoint(L"(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]*)");
    const cppstring wholeExponent = L"(?:[eE][-+]?[0-9]+)?";
    const cppstring partialExponent = L"(?:[eE][-+]?[0-9]*)?";
    const cppstring optionalSign = L"[-+]?", optionalPlus = L"[+]?", sign = L"[-+]", plus = L"[+]";

    ldkREAL_NUM_POS_ONLY_EXPONENT_ALLOWED = L"(" + optionalPlus + wholeMantissa + wholeExponent + L")";
    ldkREAL_NUM_NEG_ALLOWED_EXPONENT_ALLOWED = L"(" + optionalSign + wholeMantissa + wholeExponent + L")";
    ldkREAL_NUM_POS_ONLY_NO_EXPONENT = L"(" + optionalPlus + wholeMantissa + L")";
    ldkREAL_NUM_NEG_ALLOWED_NO_EXPONENT = L"(" + optionalSign + wholeMantissa + L")";
    ldkPARTIAL_REAL_NUM_POS_ONLY_EXPONENT_ALLOWED = L"(" + optionalPlus + wholeMantissa + partialExponent + L"|" +
                                                    optionalPlus + partialMantissa + L"|" + plus + L")";
    ldkPARTIAL_REAL_NUM_NEG_ALLOWED_EXPONENT_ALLOWED = L"(" + optionalSign + wholeMantissa + partialExponent + L"|" +
                                                       optionalSign + partialMantissa + L"|" + sign + L")";
    ldkPARTIAL_REAL_NUM_POS_ONLY_NO_EXPONENT = L"(" + optionalPlus + partialMantissa + L"|" + plus + L")";
    ldkPARTIAL_REAL_NUM_NEG_ALLOWED_NO_EXPONENT = L"(" + optionalSign + partialMantissa + L"|" + sign + L")";
}

EValidateNumericType GNumericFormatValidator::GetNumericFormatTypeForValidation(bool isTextColumn, int dataType,
                                                                                const cppstring& timeOfDayFormat)
{
    if (isTextColumn)
        return kValidateAnyText;
    struct Range
    {
        const wchar_t* opening;
        const wchar_t* closing;
        EValidateNumericType firstKind;
        std::uint64_t positions;
    };
    static const Range ranges[] = {
        {L"IDSX_TIME_OF_DAY_FORMAT_DATE", L"IDSX_TIME_OF_DAY_FORMAT_DATE_LAST", kValidateDate0, 6},
        {L"IDSX_TIME_OF_DAY_FORMAT_DATE_AND_TIME", L"IDSX_TIME_OF_DAY_FORMAT_DATE_AND_TIME_LAST", kValidateDateTime0, 6},
        {L"IDSX_TIME_OF_DAY_FORMAT_TIME", L"IDSX_TIME_OF_DAY_FORMAT_TIME_LAST", kValidateTime0, 3},
    };
    if (dataType < 1 || dataType > 3)
        return kValidateReal;
    const Range& range = ranges[dataType - 1];
    // The layouts from the opening key up to, not including, the closing key, in the order of the
    // kinds. A missing key leaves the range empty rather than walking off the table; past the
    // kinds' count every layout would give any text, so the walk stops there.
    const std::uint64_t opening = QLBResourceStrings::GetStringIndexByKey(range.opening);
    const std::uint64_t closing = QLBResourceStrings::GetStringIndexByKey(range.closing);
    if (opening == QLBResourceStrings::kNotFoundIndex || closing == QLBResourceStrings::kNotFoundIndex)
        return kValidateAnyText;
    for (std::uint64_t position = opening, counter = 0; position < closing && counter < range.positions;
         ++position, ++counter)
    {
        if (static_cast<const std::wstring&>(QLBResourceStrings::GetStringByIndex(position)) == timeOfDayFormat)
            return static_cast<EValidateNumericType>(range.firstKind + static_cast<std::int32_t>(counter));
    }
    return kValidateAnyText;
}

void GNumericFormatValidator::InterpretValidatedText(EValidateNumericType kind, cppstring text, cppstring& out,
                                                     bool exponentAllowed, bool /*negativesAllowed*/)
{
    if (kind == kValidateReal && exponentAllowed && !text.empty())
    {
        // The first character is never examined: a lone "e" is no number typed up to its exponent.
        for (std::size_t p = text.size() - 1; p >= 1; --p)
        {
            if (!IsExponentMark(text[p]))
                continue;
            if (p == text.size() - 1 || !IsDigit(text.back()))
                text.erase(p);
            break;
        }
    }
    out = std::move(text);
}

void GNumericFormatValidator::SetValidationParameters(EValidateNumericType kind, bool partial, bool exponentAllowed,
                                                      bool negativesAllowed)
{
    mNumericType = kind;
    mPartialMatch = partial;
    mExponentAllowed = kind == kValidateReal && exponentAllowed;
    mNegativeAllowed = kind == kValidateReal && negativesAllowed;
    // The entry is converted with the decimal point in force, so the real numbers follow it too.
    if (GBasePreferences::DecimalPoint() != m_realPoint)
        InitializeDecimalPointAndAssignRealNumberRegularExpression();
}

bool GNumericFormatValidator::DoSpecialNumberCheckPriorToRegularExpressionSearch(const cppstring& text,
                                                                                 EMatchResult* result) const
{
    EMatchResult decided;
    if (text.empty())
        decided = kMatchEmpty;
    else if (mPartialMatch && IsMonthNameKind(mNumericType))
        decided = kMatchComplete;  // a month name is judged only once the entry is finished
    else
        return false;
    if (result)
        *result = decided;
    return true;
}

cppstring GNumericFormatValidator::GetExpressionToMatch() const
{
    if (mNumericType == kValidateReal)
    {
        if (mExponentAllowed)
        {
            if (mNegativeAllowed)
                return mPartialMatch ? ldkPARTIAL_REAL_NUM_NEG_ALLOWED_EXPONENT_ALLOWED
                                     : ldkREAL_NUM_NEG_ALLOWED_EXPONENT_ALLOWED;
            return mPartialMatch ? ldkPARTIAL_REAL_NUM_POS_ONLY_EXPONENT_ALLOWED : ldkREAL_NUM_POS_ONLY_EXPONENT_ALLOWED;
        }
        if (mNegativeAllowed)
            return mPartialMatch ? ldkPARTIAL_REAL_NUM_NEG_ALLOWED_NO_EXPONENT : ldkREAL_NUM_NEG_ALLOWED_NO_EXPONENT;
        return mPartialMatch ? ldkPARTIAL_REAL_NUM_POS_ONLY_NO_EXPONENT : ldkREAL_NUM_POS_ONLY_NO_EXPONENT;
    }
    if (mPartialMatch && IsMonthNameKind(mNumericType))
        return cppstring();
    const bool p = mPartialMatch;
    switch (mNumericType)
    {
    case kValidateInteger: return kPositiveDigitsOnlyNoBoundaryExpression;
    case kValidateDate0: return p ? kDATE0_PARTIAL_MATCH_EXPR : kDATE0_WHOLE_MATCH_EXPR;
    case kValidateDate1: return ldk_DATE1_WHOLE_MATCH_EXPR;
    case kValidateDate2: return p ? kDATE2_PARTIAL_MATCH_EXPR : kDATE2_WHOLE_MATCH_EXPR;
    case kValidateDate3: return ldk_DATE3_WHOLE_MATCH_EXPR;
    case kValidateDate4: return p ? kDATE4_PARTIAL_MATCH_EXPR : kDATE4_WHOLE_MATCH_EXPR;
    case kValidateDate5: return ldk_DATE5_WHOLE_MATCH_EXPR;
    case kValidateDateTime0: return p ? kDATE_TIME0_PARTIAL_MATCH_EXPR : kDATE_TIME0_WHOLE_MATCH_EXPR;
    case kValidateDateTime1: return ldk_DATE_TIME1_WHOLE_MATCH_EXPR;
    case kValidateDateTime2: return p ? k_DATE_TIME2_PARTIAL_MATCH_EXPR : kDATE_TIME2_WHOLE_MATCH_EXPR;
    case kValidateDateTime3: return ldk_DATE_TIME3_WHOLE_MATCH_EXPR;
    case kValidateDateTime4: return p ? k_DATE_TIME4_PARTIAL_MATCH_EXPR : kDATE_TIME4_WHOLE_MATCH_EXPR;
    case kValidateDateTime5: return ldk_DATE_TIME5_WHOLE_MATCH_EXPR;
    case kValidateTime0: return p ? kTIME0_PARTIAL_MATCH_EXPR : kTIME0_WHOLE_MATCH_EXPR;
    case kValidateTime1: return p ? kTIME1_PARTIAL_MATCH_EXPR : kTIME1_WHOLE_MATCH_EXPR;
    case kValidateTime2: return p ? kTIME2_PARTIAL_MATCH_EXPR : kTIME2_WHOLE_MATCH_EXPR;
    default: return kAnyMatchExpression;
    }
}


EMatchResult GNumericFormatValidator::ValidatePartialOrComplete(const cppstring& text, EValidateNumericType kind,
                                                                cppstring* corrected, bool partial,
                                                                bool exponentAllowed, bool negativesAllowed)
{
    EMatchResult result = kMatchNone;
    cppstring accepted;
    SetValidationParameters(kind, partial, exponentAllowed, negativesAllowed);
    if (!DoSpecialNumberCheckPriorToRegularExpressionSearch(text, &result))
    {
        const RealScanner real(text, m_realPoint, mExponentAllowed, mNegativeAllowed, mPartialMatch);
        // Where the first match starting at the position ends, or kNoMatch (partial mode).
        auto matchAt = [&](std::size_t i) -> std::size_t {
            switch (mNumericType)
            {
            case kValidateReal: return real.MatchAt(i);
            case kValidateInteger: return IntegerAt(text, i);
            case kValidateDate0:
            case kValidateDate2:
            case kValidateDate4: return PartialThreeFieldsAt(text, i, L'/');
            case kValidateTime0: return PartialThreeFieldsAt(text, i, L':');
            case kValidateTime1:
            case kValidateTime2: return PartialTwoFieldsAt(text, i);
            case kValidateDateTime0:
            case kValidateDateTime2:
            case kValidateDateTime4: return PartialDateTimeAt(text, i);
            default: return text.size();  // any text (the month-name kinds are decided already)
            }
        };
        std::size_t start = 0;
        std::size_t end = kNoMatch;
        if (mPartialMatch)
        {
            // A failed attempt looks at a few characters only, so the search stays linear.
            for (; start < text.size(); ++start)
                if ((end = matchAt(start)) != kNoMatch)
                    break;
        }
        else if (mNumericType == kValidateReal || mNumericType == kValidateInteger)
        {
            end = matchAt(0);
            if (end != text.size())
                end = kNoMatch;
        }
        else if (mNumericType >= kValidateDate0 && mNumericType <= kValidateTime2)
        {
            const std::vector<MonthName>* names = m_haveMonthNames ? &m_monthNames : nullptr;
            if (MatchesToTheEnd(text, 0, WholeSequence(mNumericType), 0, names))
                end = text.size();
        }
        else
        {
            end = text.size();  // any non-empty text, also for every unknown kind
        }
        if (end != kNoMatch)
        {
            accepted = text.substr(start, end - start);
            result = accepted.size() == text.size() ? kMatchComplete : kMatchPartial;
        }
    }
    if (corrected)
        *corrected = result == kMatchComplete ? text : result == kMatchPartial ? accepted : cppstring();
    return result;
}
