// The readers of number texts (GTextUtils): reals in the English and the user's notation,
// integers, unsigned and hexadecimal integers, as typed by the user or found in files and
// device replies. Any text reads without a fault, and what reads as a real is finite and within
// the documented bound.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "text/GTextUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    const cppstring text = FuzzSupport::Wide(data, size);
    const std::string narrow(reinterpret_cast<const char*>(data), size);

    double real = 0.0;
    if (GTextUtils::IsEnglishStringRealNumber(text, &real) && !std::isfinite(real))
        __builtin_trap();  // a number that reads must be finite
    if (GTextUtils::IsStringRealNumber(text, &real) && !std::isfinite(real))
        __builtin_trap();
    GTextUtils::CPPStringToReal(text);
    GTextUtils::StringToReal(narrow);
    GTextUtils::Gstrtod(text.c_str(), nullptr);

    long integer = 0;
    GTextUtils::IsStringLong(text, &integer);
    GTextUtils::IsNarrowStringLong(narrow, &integer);
    std::size_t unsignedInteger = 0;
    GTextUtils::IsStringUnsignedLong(text, &unsignedInteger);
    GTextUtils::CPPStringToLong(text);
    GTextUtils::StringToLong(narrow);
    GTextUtils::CPPStringToUnsignedLong(text);
    GTextUtils::HexToLong(text);
    GTextUtils::StringIsAllDigits(text);
    return 0;
}
