// The other analysis application's calculated-column functions and curve fits, and their
// equivalents in this program's formula language.

#include "formula/UDMUtility.h"

#include <array>
#include <cstddef>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataLookups.h"
#include "data/GDataWorld.h"
#include "formula/GCalcColumnSource.h"
#include "objects/EStdObjectType.h"
#include "text/GTextUtils.h"

namespace
{
// An empty name stands for no function, an empty template for one this program cannot compute.
const cppstring ksNULL;
const cppstring ksNoCalc;

// One stored function name with the equation that computes it. In a template, "#k#" stands for
// the k-th coefficient and "@k@" for the k-th input column, both counted from 1.
struct SFormulaPair
{
    const wchar_t* name;
    const wchar_t* calcTemplate;
};

// Indexed by the stored function's type. Some names occur twice; a stored name matches the earlier
// type. The last pair closes the table and is never compared.
constexpr std::size_t kNumFormulaTypes = 75;
constexpr std::size_t kClosingFormulaType = kNumFormulaTypes - 1;
const std::array<SFormulaPair, kNumFormulaTypes> kVM4_Formula_Data = {{
    {L"", L""},
    {L"XaddA()", L"@1@+#1#"},
    {L"XsubA()", L"@1@-#1#"},
    {L"AsubX()", L"#1#-@1@"},
    {L"XdotA()", L"@1@*#1#"},
    {L"XdivA()", L"@1@/#1#"},
    {L"AdivX()", L"#1#/@1@"},
    {L"AdotXaddB()", L"#1#*@1@+#2#"},
    {L"QUADRATIC()", L"#1#*@1@^2+#2#*@1@+#3#"},
    {L"CUBIC()", L"#1#*@1@^3+#2#*@1@^2+#3#*@1@+#4#"},
    {L"AdotBdotX()", L"#1#*#2#*@1@"},  // 10
    {L"AdotXpowB()", L"#1#*@1@^#2#"},
    {L"AdotBdotXpowC()", L"#1#*#2#*@1@^#3#"},
    {L"AdivXpowB()", L"#1#/@1@^#2#"},
    {L"AdivBaddX()", L"#1#/(#2#+@1@)"},
    {L"XaddY()", L"@1@+@2@"},
    {L"XsubY()", L"@1@-@2@"},
    {L"XdotY()", L"@1@*@2@"},
    {L"XdivY()", L"@1@/@2@"},
    {L"sqrtXXaddYYaddZZ()", L"sqrt(@1@^2+@2@^2+@3@^2)"},
    {L"AabsX()", L"#1#*abs(@1@)"},  // 20
    {L"AlnX()", L"#1#*ln(@1@)"},
    {L"AlogX()", L"#1#*log(@1@)"},
    {L"AsublogX()", L"#1#-log(@1@)"},
    {L"log100divX()", L"log(100/@1@)"},
    {L"AeX()", L"#1#*exp(@1@)"},
    {L"AeCdotXaddB()", L"#1#*exp(-#3#*@1@)+#2#"},
    {L"Adot10powX()", L"#1#*10^#1#"},
    {L"AsinX()", L"#1#*sin(@1@)"},
    {L"AcosX()", L"#1#*cos(@1@)"},
    {L"AtanX()", L"#1#*tan(@1@)"},  // 30
    {L"AarcsinX()", L"#1#*arcsin(@1@)"},
    {L"AarccosX()", L"#1#*arccos(@1@)"},
    {L"AarctanX()", L"#1#*arctan(@1@)"},
    {L"DaddAsinBdotXaddC()", L"#1#*sin(#2#*@1@+#3#)+#4#"},
    {L"DaddAcosBdotXaddC()", L"#1#*cos(#2#*@1@+#3#)+#4#"},
    {L"BaddAcosXpow2()", L"#1#*cos(@1@^2)+#2#"},
    {L"derivative()", L"derivative(@1@,@2@)"},
    {L"secondDerivative()", L"secondDerivative(@1@,@2@)"},
    {L"derivativeTimeShift()", L"derivativeTimeShift(@1@,@2@)"},
    {L"secondDerivativeTimeShift()", L"secondDerivativeTimeShift(@1@,@2@)"},  // 40
    {L"integralStandard()", L""},
    {L"lowPassFilter()", L""},
    {L"highPassFilter()", L""},
    {L"bandPassFilter()", L""},
    {L"bandStopFilter()", L""},
    {L"timeDecayFilter()", L""},
    {L"", L""},
    {L"log100divX()", L"log(100/@1@)"},
    {L"derivative()", L"derivative(@1@,@2@)"},
    {L"secondDerivative()", L"secondDerivative(@1@,@2@)"},  // 50
    {L"beatsPerMinute()", L""},
    {L"integral()", L""},
    {L"systolic()", L""},
    {L"diastolic()", L""},
    {L"pulse()", L""},
    {L"meanArterialPressure()", L""},
    {L"resistance()", L""},
    {L"power()", L""},
    {L"energy()", L""},
    {L"lowPassFilter()", L""},  // 60
    {L"highPassFilter()", L""},
    {L"", L""},
    {L"BlockedToBlocked()", L""},
    {L"BlockedToUnblocked()", L""},
    {L"PendulumPeriod()", L""},
    {L"AdivX()", L"#1#/@1@"},
    {L"stepColumnBased()", L""},
    {L"derivativeTimeShift()", L"derivativeTimeShift(@1@,@2@)"},
    {L"secondDerivativeTimeShift()", L"secondDerivativeTimeShift(@1@,@2@)"},
    {L"BlockedToUnblockedMidTimes()", L""},  // 70
    {L"XsubY()", L"@1@-@2@"},
    {L"XdivYsubZ()", L"@1@/@2@-@3@"},
    {L"", L""},
    {L"LastName", L"LastCalc"},
}};

cppstring UDMFunctionName(std::size_t type) { return kVM4_Formula_Data[type].name; }

cppstring FunctionTypeToTZCalcTemplate(std::size_t type) { return kVM4_Formula_Data[type].calcTemplate; }

// One stored fit text with this program's fit formula. Two of the known fits differ from what the
// letter conversion would make of them; the table wins. An empty stored text closes the table.
struct SFitRow
{
    const wchar_t* storedFit;
    const wchar_t* formula;
};

const std::array<SFitRow, 9> kVM4_Fit_Data = {{
    {L"%A*%X", L"A*x"},
    {L"%A*%X+%B", L"A*x+B"},
    {L"%A*%X^2+%B*%X+%C", L"A*x^2+B*x+C"},
    {L"%A*%X^%B", L"A*x^B"},
    {L"%A/%X", L"A/x"},
    {L"%A/%X^%B", L"A/x^2"},
    {L"%A*exp(-%C*%X)+%B", L"A*exp(-C*x)+B"},
    {L"%A*ln(%X)", L"A*ln(B*x)"},
    {L"", L""},
}};

cppstring VM4FitNameFromIndex(std::size_t row) { return kVM4_Fit_Data[row].storedFit; }

cppstring VM4FitFormulaFromIndex(std::size_t row) { return kVM4_Fit_Data[row].formula; }

// "#k#" for a coefficient, "@k@" for an input column.
cppstring Placeholder(wchar_t mark, std::size_t number)
{
    return mark + GTextUtils::Size_tToCPPString(number) + mark;
}

using GDataLookups::DataWorld;
}  // namespace

void UDMUtility::FunctionStringToTZCalcColumnEquation(GCalcColumnSource* source)
{
    if (source == nullptr)
        return;

    // The output column must name its source whatever the function turns out to be.
    if (const StdIDT outputID = source->GetOutputColumnID(); outputID != 0)
    {
        if (auto* column = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(outputID));
            column != nullptr && column->GetDataSourceID() != source->GetID())
            column->SetDataSourceID(source->GetID());
    }

    const cppstring function = source->GetVM4Function();
    cppstring equation;
    for (std::size_t type = 0; type < kClosingFormulaType; ++type)
    {
        if (UDMFunctionName(type) == function)
        {
            equation = FunctionTypeToTZCalcTemplate(type);
            break;
        }
    }
    if (equation == ksNoCalc)
        return;

    // Coefficients go in as they were stored, up to the first that is no number.
    std::size_t number = 1;
    for (const cppstring& coefficient : source->GetVM4Coefficients())
    {
        if (!GUtils::OSIsValidNumber(GTextUtils::CPPStringToReal(coefficient)))
            break;
        equation = GTextUtils::StringReplace(equation, Placeholder(L'#', number), coefficient);
        ++number;
    }

    // A stored column the document lacks uses up no placeholder: the later ones move down.
    if (const GDataWorld* world = DataWorld())
    {
        std::size_t used = 0;
        for (StdIDT id : source->GetInputColumnIDsFromNMBL())
        {
            const GColumn* column = world->GetColumn(id);
            if (column == nullptr)
                continue;
            ++used;
            equation = GTextUtils::StringReplace(equation, Placeholder(L'@', used), L"\"" + column->GetName() + L"\"");
        }
    }

    if (!equation.empty())
        source->SetEquation(equation);
}

cppstring UDMUtility::CurveFitStringToTZCustomCurveFitString(cppstring text)
{
    for (std::size_t row = 0; row < kVM4_Fit_Data.size() && !VM4FitNameFromIndex(row).empty(); ++row)
    {
        if (VM4FitNameFromIndex(row) == text)
            return VM4FitFormulaFromIndex(row);
    }
    return CustomCurveFitStringToTZCurveFitString(text);
}

cppstring UDMUtility::CustomCurveFitStringToTZCurveFitString(cppstring text)
{
    text = GTextUtils::StringReplace(text, L"%X", L"x");
    text = GTextUtils::StringReplace(text, L"%x", L"x");
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter)
    {
        const cppstring capital(1, letter);
        const wchar_t small = static_cast<wchar_t>(letter - L'A' + L'a');
        text = GTextUtils::StringReplace(text, L"%" + capital, capital);
        text = GTextUtils::StringReplace(text, cppstring(L"%") + small, capital);
    }
    return text;
}
