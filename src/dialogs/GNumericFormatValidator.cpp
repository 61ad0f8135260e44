// The numeric format validator: reals and integers by a linear scanner.
#include "dialogs/GNumericFormatValidator.h"

#include <memory>
#include <string>

#include "text/GBasePreferences.h"
#include "core/GUtils.h"

namespace
{
constexpr std::size_t kNoMatch = cppstring::npos;

std::unique_ptr<GNumericFormatValidator> s_NumericValidator;

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsExponentLetter(wchar_t c) { return c == L'e' || c == L'E'; }

wchar_t DecimalPoint() { return GBasePreferences::DecimalPoint(); }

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
        if (k >= n || !IsExponentLetter(m_text[k]))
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

// ASCII digits with an optional leading plus sign; the same for whole and partly typed entries,
// so a lone plus sign is never accepted.
std::size_t IntegerAt(const cppstring& text, std::size_t i)
{
    std::size_t j = i < text.size() && text[i] == L'+' ? i + 1 : i;
    if (j >= text.size() || !IsDigit(text[j]))
        return kNoMatch;
    while (j < text.size() && IsDigit(text[j]))
        ++j;
    return j;
}
}  // namespace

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

void GNumericFormatValidator::InterpretValidatedText(EValidateNumericType kind, cppstring text, cppstring& out,
                                                     bool exponentAllowed, bool /*negativesAllowed*/)
{
    if (kind == kValidateReal && exponentAllowed && !text.empty())
    {
        // The first character is never examined: a lone "e" is no number typed up to its exponent.
        for (std::size_t p = text.size() - 1; p >= 1; --p)
        {
            if (!IsExponentLetter(text[p]))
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
}

bool GNumericFormatValidator::DoSpecialNumberCheckPriorToRegularExpressionSearch(const cppstring& text,
                                                                                 EMatchResult* result) const
{
    if (!text.empty())
        return false;
    if (result)
        *result = kMatchEmpty;
    return true;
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
        std::size_t start = 0;
        std::size_t end = kNoMatch;
        if (mNumericType == kValidateReal || mNumericType == kValidateInteger)
        {
            const RealScanner real(text, DecimalPoint(), mExponentAllowed, mNegativeAllowed, mPartialMatch);
            auto matchAt = [&](std::size_t i) {
                return mNumericType == kValidateReal ? real.MatchAt(i) : IntegerAt(text, i);
            };
            if (mPartialMatch)
            {
                for (; start < text.size(); ++start)
                    if ((end = matchAt(start)) != kNoMatch)
                        break;
            }
            else
            {
                end = matchAt(0);
                if (end != text.size())
                    end = kNoMatch;
            }
        }
        else if (mNumericType >= kValidateDate0 && mNumericType <= kValidateTime2)
        {
            GSTD_TRACE(L"GNumericFormatValidator: dates and times of day are not checked yet; kind " +
                       cppstring(std::to_wstring(static_cast<int>(mNumericType))) + L" matches nothing.");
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
