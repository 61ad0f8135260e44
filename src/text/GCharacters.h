#pragma once

#include <cstdint>

#include "text/cppstring.h"

// Shared special-character texts. Inline variables are initialised before any later definition
// of every file that includes this header, so other start-up objects may use them.
//
// Eleven of the symbols carry their code in the Mac OS Roman character set rather than their
// Unicode code point: documents and tables of older versions hold those codes, and
// GTextUtils::GetNonUnicodeSpecialCharacterForUTF16Code maps Unicode to them.
inline const cppstring kTrademarkChar(L'\u2122');
inline const cppstring kRegisteredChar(L'\u00AE');
inline const cppstring kCopyrightChar(L'\u00A9');
inline const cppstring kDeltaChar(L'\u00C6');
inline const cppstring kBulletChar(L'\u00A5');
inline const cppstring kDegreeChar(L'\u00A1');
inline const cppstring kMuChar(L'\u00B5');
inline const cppstring kPiChar(L'\u00B9');
inline const cppstring kSumChar(L'\u00B7');
inline const cppstring kOmegaChar(L'\u00BD');
inline const cppstring kMathrootChar(L'\u00C3');
inline const cppstring kNotEqualChar(L'\u00AD');
inline const cppstring kPlusOrMinusChar(L'\u00B1');
inline const cppstring kIntegralChar(L'\u00BA');
inline const cppstring kOSNewlineChar(L'\r');
inline const cppstring kAmpersandChar(L'&');
inline const cppstring kGreaterThanChar(L'>');
inline const cppstring kLessThanChar(L'<');
inline const cppstring kDoubleLeftChar(L'\u00C7');
inline const cppstring kDoubleRightChar(L'\u00C8');
inline const cppstring kOneQuarter(L"1/4");
inline const cppstring kOneHalf(L"1/2");
inline const cppstring kThreeQuarters(L"3/4");
inline const cppstring kCapYAcute(L"Y^");
inline const cppstring kLwYAcute(L"y^");
inline const cppstring kCapSCaron(L"S^");
inline const cppstring kLwSCaron(L"s^");
inline const cppstring kSuperScriptTwo(L"^2");
inline const cppstring kOSEditControlNewLine(L'\n');
inline const cppstring kOSPathSeparatorChar(L'/');

// The Unicode codes of the special characters above.
namespace GUTF16CharCode
{
inline constexpr std::uint16_t kDegree = 0x00B0;
inline constexpr std::uint16_t kMu = 0x00B5;
inline constexpr std::uint16_t kPlusOrMinus = 0x00B1;
inline constexpr std::uint16_t kOneFourth = 0x00BC;
inline constexpr std::uint16_t kOneHalf = 0x00BD;
inline constexpr std::uint16_t kThreeFourths = 0x00BE;
inline constexpr std::uint16_t kUpperCaseYwithAcute = 0x00DD;
inline constexpr std::uint16_t kLowerCaseYwithAcute = 0x00FD;
inline constexpr std::uint16_t kUpperCaseSwithCaron = 0x0160;
inline constexpr std::uint16_t kLowerCaseSwithCaron = 0x0161;
inline constexpr std::uint16_t kSuperScriptTwo = 0x00B2;
inline constexpr std::uint16_t kGreaterThan = 0x003E;
inline constexpr std::uint16_t kLessThan = 0x003C;
inline constexpr std::uint16_t kDoubleLeftAngleBracket = 0x00AB;
inline constexpr std::uint16_t kDoubleRightAngleBracket = 0x00BB;
inline constexpr std::uint16_t kBullet = 0x00B7;  // middle dot, as older files wrote it
inline constexpr std::uint16_t kLowerCasePi = 0x03C0;
inline constexpr std::uint16_t kCopyright = 0x00A9;
inline constexpr std::uint16_t kRegistered = 0x00AE;
}  // namespace GUTF16CharCode
