// Numeric entry validation: the checks numeric fields run as the user types, and the readers.
#include <cmath>

#include "text/GBasePreferences.h"
#include "core/GUtils.h"
#include "dialogs/GDialogs.h"
#include "dialogs/GNumericFormatValidator.h"
#include "text/GTextUtils.h"

namespace
{
constexpr std::size_t npos = cppstring::npos;

wchar_t DecimalPoint() { return GBasePreferences::DecimalPoint(); }

bool IsExponentLetter(wchar_t c) { return c == L'e' || c == L'E'; }
bool IsSignOrExponent(wchar_t c) { return IsExponentLetter(c) || c == L'+' || c == L'-'; }

// The checks of both variants; they differ in the rule for '-' (and in which characters a field
// without exponent takes).
std::size_t CheckNumericText(const cppstring& text, bool exponentAllowed, bool negatives)
{
    const wchar_t point = DecimalPoint();

    // The characters a number can hold. Without the exponent a '-' can only lead, so it belongs
    // to the negatives variant alone; '+' stays but can never stand (it needs an exponent letter).
    cppstring allowed = exponentAllowed ? L"0123456789Ee-+" : (negatives ? L"0123456789-+" : L"0123456789+");
    allowed.push_back(point);
    std::size_t position = text.find_first_not_of(allowed);
    if (position != npos)
        return position;

    // At most one exponent letter, of either case, after a digit: first the rule for 'E', then the
    // rule for 'e'. The rules run in this order and the first one that finds a fault decides, so
    // with both letters present the 'e' is the offending one, wherever it stands.
    std::size_t exponent = npos;
    for (wchar_t letter : {L'E', L'e'})
    {
        const std::size_t p = text.find(letter);
        if (p == npos)
            continue;
        if (exponent != npos)
            return p;
        if (p == 0)
            return p;
        const wchar_t before = text[p - 1];
        if (before == point || IsSignOrExponent(before))
            return p;
        const std::size_t last = text.rfind(letter);
        if (last != p)
            return last;
        exponent = p;
    }

    // One decimal point, in the mantissa, not directly after a sign.
    std::size_t p = text.find(point);
    if (p != npos)
    {
        if (exponent != npos && p > exponent)
            return p;
        if (p != 0 && IsSignOrExponent(text[p - 1]))
            return p;
        const std::size_t last = text.rfind(point);
        if (last != p)
            return last;
    }

    // A minus sign directly after the exponent letter, or leading with negatives.
    bool minusSeen = false;
    p = text.find(L'-');
    if (p != npos)
    {
        if (!negatives)
        {
            if (p == 0 || !IsExponentLetter(text[p - 1]))
                return p;
            const std::size_t last = text.rfind(L'-');
            if (last != p)
                return last;
        }
        else
        {
            if (p != 0 && !IsExponentLetter(text[p - 1]))
                return p;
            const std::size_t last = text.rfind(L'-');
            if (last != p && !IsExponentLetter(text[last - 1]))
                return last;
        }
        minusSeen = true;
    }

    // A plus sign only directly after the exponent letter, and never with a minus sign.
    p = text.find(L'+');
    if (p != npos)
    {
        if (minusSeen || p == 0 || !IsExponentLetter(text[p - 1]))
            return p;
        const std::size_t last = text.rfind(L'+');
        if (last != p)
            return last;
    }
    return npos;
}
}  // namespace

std::size_t GDialogs::ValidateNumericText(const cppstring& text, bool exponentAllowed)
{
    return CheckNumericText(text, exponentAllowed, false);
}

std::size_t GDialogs::ValidateNumericTextWithNegatives(const cppstring& text, bool exponentAllowed)
{
    return CheckNumericText(text, exponentAllowed, true);
}

bool GDialogs::ValidateControlNumericText(DlgHost* dlg, ControlKey key, const cppstring& text, cppstring* corrected,
                                          bool exponentAllowed, bool negativesAllowed)
{
    cppstring local;
    if (!GSTD_ASSERT(corrected != nullptr))
        corrected = &local;
    const std::size_t position = negativesAllowed ? ValidateNumericTextWithNegatives(text, exponentAllowed)
                                                  : ValidateNumericText(text, exponentAllowed);
    *corrected = text;
    if (position == npos)
        return false;
    corrected->erase(position, 1);
    OSSetControlText(dlg, key, *corrected);
    OSEditSetSelectionIndex(dlg, key, position, position);
    return true;
}

bool GDialogs::ValidateNumericFormatOnTheFly(DlgHost* dlg, ControlKey key, EValidateNumericType kind,
                                             cppstring* corrected, bool exponentAllowed, bool negativesAllowed)
{
    cppstring text;
    OSGetControlText(dlg, key, &text);
    cppstring accepted;
    const EMatchResult result = GNumericFormatValidator::GetNumericValidator()->ValidatePartialOrComplete(
        text, kind, &accepted, true, exponentAllowed, negativesAllowed);
    if (corrected)
        *corrected = accepted;
    if (result != kMatchPartial && result != kMatchNone)
        return false;
    OSSetControlText(dlg, key, accepted);
    if (!accepted.empty())
        OSEditSetSelectionIndex(dlg, key, accepted.size(), accepted.size());
    return true;
}

double GDialogs::GetInterpretedRealNumber(cppstring text, bool exponentAllowed, bool negativesAllowed)
{
    cppstring number;
    GNumericFormatValidator::InterpretValidatedText(kValidateReal, std::move(text), number, exponentAllowed,
                                                    negativesAllowed);
    const double value = GTextUtils::CPPStringToReal(number);
    return GUtils::OSIsValidNumber(value) ? value : std::nan("");
}

double GDialogs::GetInterpretedRealNumber(DlgHost* dlg, ControlKey key, bool exponentAllowed, bool negativesAllowed)
{
    cppstring text;
    OSGetControlText(dlg, key, &text);
    return GetInterpretedRealNumber(text, exponentAllowed, negativesAllowed);
}

long GDialogs::GetDigitsNumber(DlgHost* dlg, ControlKey key)
{
    cppstring text;
    OSGetControlText(dlg, key, &text);
    // The whole text must be an integer: "12.5" is no count of 12.
    const std::size_t first = text.find_first_not_of(L" \t");
    if (first == npos)
        return 0;
    const std::size_t last = text.find_last_not_of(L" \t");
    std::size_t digits = first;
    if (text[digits] == L'+' || text[digits] == L'-')
        ++digits;
    if (digits > last || text.find_first_not_of(L"0123456789", digits) <= last)
        return 0;
    return GTextUtils::CPPStringToLong(text);
}
