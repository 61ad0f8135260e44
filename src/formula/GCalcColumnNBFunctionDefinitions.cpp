// The handheld's calculation definitions recognised in an equation's text.

#include "formula/GCalcColumnNBFunctionDefinitions.h"

#include <cstddef>
#include <regex>
#include <vector>

#include "core/GUtils.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
// A definition's equation is a short one; a longer text is no definition, and the regular
// expression engine recurses per character, so it never sees one.
constexpr std::size_t kMaxDefinitionLength = 512;

const cppstring kBlank = LR"(\s*)";
// A column: its name in double quotes.
const cppstring kColumn = kBlank + LR"(("[^"]*"))" + kBlank;
// A value: a number, or a word naming a document constant.
const cppstring kValue = kBlank + LR"(([-+]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][-+]?[0-9]+)?|[^\s"(),+*/^0-9.\-][^\s"(),+*/^\-]*))" + kBlank;

cppstring Op(const wchar_t* symbol) { return kBlank + symbol + kBlank; }

// A function's name as the user's equations write it.
cppstring Name(const wchar_t* function)
{
    const cppstring key = cppstring(L"IDSX_") + function;
    return QLBResourceStrings::StringValueForKeyOrDefault(key.c_str(), function);
}

cppstring Call(const wchar_t* function, const cppstring& argument)
{
    return kBlank + Name(function) + Op(LR"(\()") + argument + Op(LR"(\))");
}

struct STemplate
{
    const wchar_t* identifier;
    cppstring pattern;   // a whole-equation pattern; its groups are the arguments
    const wchar_t* call; // or: a call of this function with any arguments
};

std::vector<STemplate> Templates()
{
    const cppstring X = kColumn;
    const cppstring A = kValue;
    const cppstring add = Op(LR"(\+)");
    const cppstring sub = Op(L"-");
    const cppstring dot = Op(LR"(\*)");
    const cppstring div = Op(L"/");
    const cppstring pow = Op(LR"(\^)");
    auto lit = [](const wchar_t* text) { return kBlank + text + kBlank; };
    auto AfX = [&](const wchar_t* function) { return A + dot + Call(function, X); };
    return {
        {kNBCalcColumnFunction_XaddA, X + add + A, nullptr},
        {kNBCalcColumnFunction_XsubA, X + sub + A, nullptr},
        {kNBCalcColumnFunction_XdotA, X + dot + A, nullptr},
        {kNBCalcColumnFunction_XdivA, X + div + A, nullptr},
        {kNBCalcColumnFunction_AdivX, A + div + X, nullptr},
        {kNBCalcColumnFunction_AdotXaddB, A + dot + X + add + A, nullptr},
        {kNBCalcColumnFunction_Quadratic, A + dot + X + pow + lit(L"2") + add + A + dot + X + add + A, nullptr},
        {kNBCalcColumnFunction_Cubic,
         A + dot + X + pow + lit(L"3") + add + A + dot + X + pow + lit(L"2") + add + A + dot + X + add + A, nullptr},
        {kNBCalcColumnFunction_AdotBdotX, A + dot + A + dot + X, nullptr},
        {kNBCalcColumnFunction_AdotXpowB, A + dot + X + pow + A, nullptr},
        {kNBCalcColumnFunction_AdotBdotXpowC, A + dot + A + dot + X + pow + A, nullptr},
        {kNBCalcColumnFunction_AdivXpowB, A + div + X + pow + A, nullptr},
        {kNBCalcColumnFunction_AdivBaddX, A + div + Op(LR"(\()") + A + add + X + Op(LR"(\))"), nullptr},
        {kNBCalcColumnFunction_XaddY, X + add + X, nullptr},
        {kNBCalcColumnFunction_XsubY, X + sub + X, nullptr},
        {kNBCalcColumnFunction_XdotY, X + dot + X, nullptr},
        {kNBCalcColumnFunction_XdivY, X + div + X, nullptr},
        {kNBCalcColumnFunction_AabsX, AfX(L"abs"), nullptr},
        {kNBCalcColumnFunction_AlnX, AfX(L"ln"), nullptr},
        {kNBCalcColumnFunction_AlogX, AfX(L"log"), nullptr},
        {kNBCalcColumnFunction_AeX, AfX(L"exp"), nullptr},
        {kNBCalcColumnFunction_AsinX, AfX(L"sin"), nullptr},
        {kNBCalcColumnFunction_AcosX, AfX(L"cos"), nullptr},
        {kNBCalcColumnFunction_AtanX, AfX(L"tan"), nullptr},
        {kNBCalcColumnFunction_log100divX, Call(L"log", lit(L"100") + div + X), nullptr},
        {kNBCalcColumnFunction_AeCdotXaddB, A + dot + Call(L"exp", A + dot + X) + add + A, nullptr},
        {kNBCalcColumnFunction_Adot10powX, A + dot + lit(L"10") + pow + X, nullptr},
        {kNBCalcColumnFunction_DaddAsinBdotXaddC, A + add + A + dot + Call(L"sin", A + dot + X + add + A), nullptr},
        {kNBCalcColumnFunction_DaddAcosBdotXaddC, A + add + A + dot + Call(L"cos", A + dot + X + add + A), nullptr},
        {kNBCalcColumnFunction_BaddAcosXpow2, A + add + A + dot + Call(L"cos", X) + pow + lit(L"2"), nullptr},
        {kNBCalcColumnFunction_ScalarAccel, Call(L"sqrt", X + dot + X + add + X + dot + X + add + X + dot + X), nullptr},
        {kNBCalcColumnFunction_firstDerivative, {}, L"derivative"},
        {kNBCalcColumnFunction_secondDerivative, {}, L"secondDerivative"},
        {kNBCalcColumnFunction_firstDerivativeTimeShift, {}, L"derivativeTimeShift"},
        {kNBCalcColumnFunction_secondDerivativeTimeShift, {}, L"secondDerivativeTimeShift"},
        {kNBCalcColumnFunction_integral, {}, L"integral"},
        {kNBCalcColumnFunction_BlockedToBlocked, {}, L"BlockedToBlocked"},
        {kNBCalcColumnFunction_BlockedToUnblocked, {}, L"BlockedToUnblocked"},
        {kNBCalcColumnFunction_UnblockedToBlocked, {}, L"UnblockedToBlocked"},
        {kNBCalcColumnFunction_UnblockedToUnblocked, {}, L"UnblockedToUnblocked"},
        {kNBCalcColumnFunction_BlockedMidTimes, {}, L"BlockedMidTimes"},
        {kNBCalcColumnFunction_BlockedToUnblockedMidTimes, {}, L"BlockedToUnblockedMidTimes"},
        {kNBCalcColumnFunction_UnblockedToBlockedMidTimes, {}, L"UnblockedToBlockedMidTimes"},
        {kNBCalcColumnFunction_UnblockedMidTimes, {}, L"UnblockedMidTimes"},
        {kNBCalcColumnFunction_PendulumPeriod, {}, L"PendulumPeriod"},
        {kNBCalcColumnFunction_stepColumnBased, {}, L"stepColumnBased"},
        {kNBCalcColumnFunction_systolic, {}, L"systolic"},
        {kNBCalcColumnFunction_diastolic, {}, L"diastolic"},
        {kNBCalcColumnFunction_pulse, {}, L"pulse"},
        {kNBCalcColumnFunction_meanArterialPressure, {}, L"meanArterialPressure"},
        {kNBCalcColumnFunction_beatsPerMinute, {}, L"beatsPerMinute"},
    };
}

// The arguments of a call of the function that makes up the whole equation, each a column or a
// value; false when the equation is no such call.
bool MatchCall(const cppstring& equation, const wchar_t* function, std::vector<cppstring>* arguments)
{
    static const std::wregex kWhole(LR"(^\s*([^\s(]+)\s*\((.*)\)\s*$)");
    std::wsmatch whole;
    if (!std::regex_match(equation, whole, kWhole) || whole[1].str() != Name(function))
        return false;
    const cppstring inside = whole[2].str();
    std::vector<cppstring> parts;
    cppstring part;
    bool quoted = false;
    for (wchar_t c : inside)
    {
        if (c == L'"')
            quoted = !quoted;
        if (c == L',' && !quoted)
        {
            parts.push_back(part);
            part.clear();
            continue;
        }
        part += c;
    }
    parts.push_back(part);
    const std::wregex column(kColumn);
    const std::wregex value(kValue);
    for (const cppstring& text : parts)
    {
        std::wsmatch found;
        if (!std::regex_match(text, found, column) && !std::regex_match(text, found, value))
            return false;
        arguments->push_back(found[1].str());
    }
    return true;
}

void FileArgument(const cppstring& argument, SNBCalcColumnDefinition* definition)
{
    double number = 0.0;
    if (argument.size() >= 2 && argument.front() == L'"' && argument.back() == L'"')
        definition->m_ColumnNames.push_back(argument.substr(1, argument.size() - 2));
    else if (GTextUtils::IsStringRealNumber(argument, &number))
        definition->m_Coefficients.push_back(number);
    else
        definition->m_UserParameters.push_back(argument);
}
}  // namespace

bool GCalcColumnNBFunctionDefinitions::MatchNBDefinition(const cppstring& equation, SNBCalcColumnDefinition* definition)
{
    if (definition == nullptr || equation.size() > kMaxDefinitionLength)
        return false;
    for (const STemplate& entry : Templates())
    {
        std::vector<cppstring> arguments;
        if (entry.call != nullptr)
        {
            if (!MatchCall(equation, entry.call, &arguments))
                continue;
        }
        else
        {
            std::wsmatch found;
            if (!std::regex_match(equation, found, std::wregex(entry.pattern)))
                continue;
            for (std::size_t i = 1; i < found.size(); ++i)
                arguments.push_back(found[i].str());
        }
        definition->m_Function = entry.identifier;
        for (const cppstring& argument : arguments)
            FileArgument(argument, definition);
        GUtils::Trace(L"Handheld definition " + definition->m_Function + L" matches " + equation, __FILE__, __func__,
                      __LINE__);
        return true;
    }
    return false;
}
