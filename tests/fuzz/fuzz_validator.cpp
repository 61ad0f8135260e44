// The numeric format validator on pasted and typed entries: the first byte chooses the kind, the
// mode's options and the decimal point, the rest is the entry. Any text is checked without a
// fault, and the answer keeps its promises: the output is the entry, a part of it or nothing as
// the result says; an accepted part is itself accepted in full while typing; a finished entry that
// passes passes while typing too; and the text to convert never ends in an unfinished exponent.

#include <cstddef>
#include <cstdint>
#include <locale>

#include "FuzzSupport.h"
#include "dialogs/GNumericFormatValidator.h"
#include "prefs/GPreferences.h"

namespace
{
struct CommaPunct : std::numpunct<wchar_t>
{
    wchar_t do_decimal_point() const override { return L','; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::MakeBrain();
    if (size == 0)
        return 0;
    const unsigned choice = data[0];
    const int kind = static_cast<int>(choice % 19);  // 17 and 18: any text
    const bool exponent = (choice & 0x20) != 0;
    const bool negatives = (choice & 0x40) != 0;
    static const std::locale point = std::locale::classic();
    static const std::locale comma(std::locale::classic(), new CommaPunct);
    GetAppPrefs()->SetLocale((choice & 0x80) != 0 ? comma : point);
    const cppstring text = FuzzSupport::Wide(data + 1, size - 1);
    const auto type = static_cast<EValidateNumericType>(kind);

    GNumericFormatValidator* validator = GNumericFormatValidator::GetNumericValidator();
    for (bool partial : {true, false})
    {
        cppstring out = L"stale";
        const EMatchResult result = validator->ValidatePartialOrComplete(text, type, &out, partial, exponent, negatives);
        if ((result == kMatchEmpty) != text.empty())
            __builtin_trap();
        switch (result)
        {
        case kMatchEmpty:
        case kMatchNone:
            if (!out.empty())
                __builtin_trap();
            break;
        case kMatchComplete:
            if (out != text)
                __builtin_trap();
            break;
        case kMatchPartial:
        {
            if (!partial || out.empty() || out.size() >= text.size() || text.find(out) == cppstring::npos)
                __builtin_trap();
            // What the field is given back is accepted as it stands.
            if (validator->ValidatePartialOrComplete(out, type, nullptr, true, exponent, negatives) != kMatchComplete)
                __builtin_trap();
            break;
        }
        default:
            __builtin_trap();
        }
        // Every finished entry could be typed.
        if (!partial && result == kMatchComplete &&
            validator->ValidatePartialOrComplete(text, type, nullptr, true, exponent, negatives) != kMatchComplete)
            __builtin_trap();
    }

    // A real typed so far converts as a finished number, unless no digit has been typed yet.
    cppstring number;
    GNumericFormatValidator::InterpretValidatedText(type, text, number, exponent, negatives);
    if (type != kValidateReal || !exponent)
    {
        if (number != text)
            __builtin_trap();
    }
    else if (validator->ValidatePartialOrComplete(text, type, nullptr, true, exponent, negatives) == kMatchComplete &&
             number.find_first_of(L"0123456789") != cppstring::npos &&
             validator->ValidatePartialOrComplete(number, type, nullptr, false, exponent, negatives) != kMatchComplete)
        __builtin_trap();
    return 0;
}
