#pragma once

#include "formula/SNBCalcColumnDefinition.h"
#include "text/cppstring.h"

// The identifiers of the handheld's calculation definitions.
inline constexpr const wchar_t* kNBCalcColumnFunction_XaddA = L"XaddA()";
inline constexpr const wchar_t* kNBCalcColumnFunction_XsubA = L"XsubA()";
inline constexpr const wchar_t* kNBCalcColumnFunction_XdotA = L"XdotA()";
inline constexpr const wchar_t* kNBCalcColumnFunction_XdivA = L"XdivA()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AdivX = L"AdivX()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AdotXaddB = L"AdotXaddB()";
inline constexpr const wchar_t* kNBCalcColumnFunction_Quadratic = L"QUADRATIC()";
inline constexpr const wchar_t* kNBCalcColumnFunction_Cubic = L"CUBIC()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AdotBdotX = L"AdotBdotX()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AdotXpowB = L"AdotXpowB()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AdotBdotXpowC = L"AdotBdotXpowC()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AdivXpowB = L"AdivXpowB()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AdivBaddX = L"AdivBaddX()";
inline constexpr const wchar_t* kNBCalcColumnFunction_XaddY = L"XaddY()";
inline constexpr const wchar_t* kNBCalcColumnFunction_XsubY = L"XsubY()";
inline constexpr const wchar_t* kNBCalcColumnFunction_XdotY = L"XdotY()";
inline constexpr const wchar_t* kNBCalcColumnFunction_XdivY = L"XdivY()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AabsX = L"AabsX()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AlnX = L"AlnX()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AlogX = L"AlogX()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AeX = L"AeX()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AsinX = L"AsinX()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AcosX = L"AcosX()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AtanX = L"AtanX()";
inline constexpr const wchar_t* kNBCalcColumnFunction_log100divX = L"log100divX()";
inline constexpr const wchar_t* kNBCalcColumnFunction_AeCdotXaddB = L"AeCdotXaddB()";
inline constexpr const wchar_t* kNBCalcColumnFunction_Adot10powX = L"Adot10powX()";
inline constexpr const wchar_t* kNBCalcColumnFunction_DaddAsinBdotXaddC = L"DaddAsinBdotXaddC()";
inline constexpr const wchar_t* kNBCalcColumnFunction_DaddAcosBdotXaddC = L"DaddAcosBdotXaddC()";
inline constexpr const wchar_t* kNBCalcColumnFunction_BaddAcosXpow2 = L"BaddAcosXpow2()";
inline constexpr const wchar_t* kNBCalcColumnFunction_ScalarAccel = L"sqrtXXaddYYaddZZ()";
inline constexpr const wchar_t* kNBCalcColumnFunction_firstDerivative = L"derivative()";
inline constexpr const wchar_t* kNBCalcColumnFunction_secondDerivative = L"secondDerivative()";
inline constexpr const wchar_t* kNBCalcColumnFunction_firstDerivativeTimeShift = L"derivativeTimeShift()";
inline constexpr const wchar_t* kNBCalcColumnFunction_secondDerivativeTimeShift = L"secondDerivativeTimeShift()";
inline constexpr const wchar_t* kNBCalcColumnFunction_integral = L"integral()";
inline constexpr const wchar_t* kNBCalcColumnFunction_BlockedToBlocked = L"BlockedToBlocked()";
inline constexpr const wchar_t* kNBCalcColumnFunction_BlockedToUnblocked = L"BlockedToUnblocked()";
inline constexpr const wchar_t* kNBCalcColumnFunction_UnblockedToBlocked = L"UnblockedToBlocked()";
inline constexpr const wchar_t* kNBCalcColumnFunction_UnblockedToUnblocked = L"UnblockedToUnblocked()";
inline constexpr const wchar_t* kNBCalcColumnFunction_BlockedMidTimes = L"BlockedMidTimes()";
inline constexpr const wchar_t* kNBCalcColumnFunction_BlockedToUnblockedMidTimes = L"BlockedToUnblockedMidTimes()";
inline constexpr const wchar_t* kNBCalcColumnFunction_UnblockedToBlockedMidTimes = L"UnblockedToBlockedMidTimes()";
inline constexpr const wchar_t* kNBCalcColumnFunction_UnblockedMidTimes = L"UnblockedMidTimes()";
inline constexpr const wchar_t* kNBCalcColumnFunction_PendulumPeriod = L"PendulumPeriod()";
inline constexpr const wchar_t* kNBCalcColumnFunction_stepColumnBased = L"stepColumnBased()";
inline constexpr const wchar_t* kNBCalcColumnFunction_systolic = L"systolic()";
inline constexpr const wchar_t* kNBCalcColumnFunction_diastolic = L"diastolic()";
inline constexpr const wchar_t* kNBCalcColumnFunction_pulse = L"pulse()";
inline constexpr const wchar_t* kNBCalcColumnFunction_meanArterialPressure = L"meanArterialPressure()";
inline constexpr const wchar_t* kNBCalcColumnFunction_beatsPerMinute = L"beatsPerMinute()";

// Recognises an equation as one of the handheld's calculation definitions, by a table of
// templates of the equation's text.
class GCalcColumnNBFunctionDefinitions
{
public:
    GCalcColumnNBFunctionDefinitions() = delete;

    // True when a template matches the whole equation: the record's identifier is set and each
    // argument, in equation order, is appended to the column names (quotes trimmed), the
    // coefficients (numbers) or the user parameters (other words). The input IDs are left alone.
    // Without a match the record is untouched and the answer false.
    static bool MatchNBDefinition(const cppstring& equation, SNBCalcColumnDefinition* definition);
};
