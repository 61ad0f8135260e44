// The way from the equation the user sees to the text the parser takes: quoted names become
// column tokens, constants constant tokens, and some functions get their omitted arguments.

#include <cwctype>
#include <initializer_list>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GFormulaDocument.h"
#include "objects/EStdObjectType.h"
#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
// The functions whose omitted arguments are filled in, by the stems of their name keys.
constexpr std::initializer_list<const wchar_t*> kSecondColumnFunctions = {
    L"smoothSG",         L"derivative",         L"derivativeSG",  L"derivativeTimeShift",
    L"secondDerivative", L"secondDerivativeSG", L"secondDerivativeTimeShift",
    L"interpolate",      L"StraightLineDistance", L"TTest",       L"integral"};
constexpr std::initializer_list<const wchar_t*> kPhotogateFunctions = {
    L"BlockedToBlocked", L"BlockedToUnblocked", L"UnblockedToBlocked", L"UnblockedToUnblocked",
    L"BlockedMidTimes",  L"BlockedToUnblockedMidTimes", L"UnblockedToBlockedMidTimes", L"UnblockedMidTimes"};
constexpr std::initializer_list<const wchar_t*> kRateFunctions = {L"rate", L"beatsPerMinute"};
constexpr std::initializer_list<const wchar_t*> kStepFunctions = {L"step", L"stepColumnBased"};

// The localized name of the function followed by "(", as a call is written.
cppstring CallText(const wchar_t* stem)
{
    return QLBResourceStrings::StringValueForKey((cppstring(L"IDSX_") + stem).c_str()) + L"(";
}

cppstring ColumnToken(StdIDT id)
{
    return GCalcColumnSource::ksPrependToColumnID + GTextUtils::Size_tToCPPString(id) +
           GCalcColumnSource::ksAppendToColumnID;
}

// One call of a function as the scan meets it.
struct SCall
{
    std::size_t open = 0;   // just after "("
    std::size_t close = 0;  // the closing parenthesis
    int numArguments = 0;
    std::vector<std::size_t> argumentStarts;
};

// Calls the change for each call of the function whose closing parenthesis is there. The change
// inserts at or after the call's "(", so the scan goes on behind it and meets nested calls too.
template <typename Change>
void ForEachCall(cppstring* text, const cppstring& call, Change change)
{
    std::size_t start = 0;
    while (GCalcColumnSource::FindFunctionName(*text, start, call))
    {
        start = text->find(call, start) + call.size();
        SCall found;
        found.open = start;
        const long close = GCalcColumnSource::ScanForNumArguments(*text, start, &found.numArguments,
                                                                  &found.argumentStarts);
        if (close < 0)
            continue;
        found.close = static_cast<std::size_t>(close);
        change(text, found);
    }
}

// The quoted names in order of appearance, repeats kept; an unterminated name is dropped.
std::vector<cppstring> QuotedNames(const cppstring& text)
{
    std::vector<cppstring> names;
    cppstring name;
    bool inside = false;
    for (wchar_t c : text)
    {
        if (c != L'"')
        {
            if (inside)
                name.push_back(c);
            continue;
        }
        inside = !inside;
        if (!inside)
        {
            if (!name.empty())
                names.push_back(name);
            name.clear();
        }
    }
    return names;
}

GColumn* ResolveQuotedName(const GDataWorld& world, const cppstring& name, unsigned long dataSetID, bool* full)
{
    *full = name.find(QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR")) != cppstring::npos;
    GQLBData* object = *full ? world.GetDataObject(name) : world.GetDataObject(static_cast<StdIDT>(dataSetID), name);
    return dynamic_cast<GColumn*>(object);
}

void AddDefaultArguments(cppstring* text, const GDataSet& dataSet)
{
    const StdIDT primaryID = dataSet.GetPrimaryColumnID();
    const cppstring primary = ColumnToken(primaryID);
    // The column a one-argument call gets when its argument is the primary column already: the
    // last other column. Interpolation keeps the primary column for every call.
    cppstring alternative = primary;
    if (!GCalcColumnSource::FindFunctionName(*text, 0, CallText(L"interpolate")))
    {
        for (StdIDT id : dataSet.GetColumnIDs(true))
        {
            GSTD_ASSERT(dataSet.GetColumn(id) != nullptr);
            if (id != primaryID)
                alternative = ColumnToken(id);
        }
    }

    if (primaryID != 0)
    {
        for (const wchar_t* stem : kSecondColumnFunctions)
        {
            ForEachCall(text, CallText(stem), [&](cppstring* e, const SCall& call) {
                if (call.numArguments != 1)
                    return;
                const cppstring argument = e->substr(call.open, call.close - call.open);
                e->insert(call.close, L", " + (argument != primary ? primary : alternative));
            });
        }
        for (const wchar_t* stem : kPhotogateFunctions)
        {
            ForEachCall(text, CallText(stem), [&](cppstring* e, const SCall& call) {
                if (call.numArguments == 1)
                {
                    const cppstring argument = e->substr(call.open, call.close - call.open);
                    e->insert(call.close, L", " + argument);
                    e->insert(call.open, primary + L", ");
                }
                else if (call.numArguments == 2)
                {
                    const std::size_t comma = call.argumentStarts[1];
                    e->insert(call.close, e->substr(comma, call.close - comma));
                }
            });
        }
        ForEachCall(text, CallText(L"PendulumPeriod"), [&](cppstring* e, const SCall& call) {
            if (call.numArguments == 1)
                e->insert(call.open, primary + L", ");
        });
        for (const wchar_t* stem : kRateFunctions)
        {
            ForEachCall(text, CallText(stem), [&](cppstring* e, const SCall& call) {
                // Each insert lands before the earlier ones: the defaults read P, 0, 40, 60, 0, 0.
                const int n = call.numArguments;
                if (n < 7)
                    e->insert(call.close, L", 0");
                if (n < 6)
                    e->insert(call.close, L", 0");
                if (n < 5)
                    e->insert(call.close, L", 60");
                if (n < 4)
                    e->insert(call.close, L", 40");
                if (n < 3)
                    e->insert(call.close, L", 0");
                if (n < 2)
                    e->insert(call.close, L", " + primary);
            });
        }
    }
    for (const wchar_t* stem : kStepFunctions)
    {
        ForEachCall(text, CallText(stem), [](cppstring* e, const SCall& call) {
            if (call.numArguments == 3)
                e->insert(call.close, L", 1, 0");
            else if (call.numArguments == 4)
                e->insert(call.close, L", 0");
        });
    }
    *text = GTextUtils::StringReplace(*text, L",,", L",");
}
// Each constant name that stands alone becomes its token, constant by constant in list order. A
// token put in is never searched again: a constant named like another's token ("z0") would
// otherwise turn the first constant into the second.
cppstring ReplaceConstantNames(const cppstring& equation, const std::vector<SMathConstant>& constants)
{
    static const cppstring before = L" +-*/^,();.<>!";
    static const cppstring after = L" +-*/^,);.<>!";  // not "(": a name before "(" is a call
    cppstring text = equation;
    std::vector<bool> token(text.size(), false);
    for (std::size_t i = 0; i < constants.size(); ++i)
    {
        const cppstring& name = constants[i].name;
        if (name.empty())
            continue;
        const cppstring replacement = GCalcColumnSource::ksPrependToConstant + GTextUtils::Size_tToCPPString(i);
        std::size_t at = text.find(name);
        while (at != cppstring::npos)
        {
            const std::size_t end = at + name.size();
            bool accepted = (at == 0 || before.find(text[at - 1]) != cppstring::npos) &&
                            (end == text.size() || after.find(text[end]) != cppstring::npos);
            for (std::size_t k = at; accepted && k < end; ++k)
                accepted = !token[k];
            if (!accepted)
            {
                at = text.find(name, end);
                continue;
            }
            text.replace(at, name.size(), replacement);
            token.erase(token.begin() + static_cast<std::ptrdiff_t>(at), token.begin() + static_cast<std::ptrdiff_t>(end));
            token.insert(token.begin() + static_cast<std::ptrdiff_t>(at), replacement.size(), true);
            at = text.find(name, at + replacement.size());
        }
    }
    return text;
}
}  // namespace

bool GCalcColumnSource::FindFunctionName(const cppstring& text, std::size_t start, const cppstring& call)
{
    if (start > text.size())
        return false;
    const std::size_t found = text.find(call, start);
    if (found == cppstring::npos)
        return false;
    return found == 0 || !std::iswalpha(static_cast<std::wint_t>(text[found - 1]));
}

long GCalcColumnSource::ScanForNumArguments(const cppstring& text, std::size_t position, int* numArguments,
                                            std::vector<std::size_t>* argumentStarts)
{
    int count = 1;
    // The caller's list is added to, as for every further argument.
    if (argumentStarts)
        argumentStarts->push_back(position);
    long closing = -1;
    std::size_t depth = 1;
    for (std::size_t i = position; i < text.size(); ++i)
    {
        const wchar_t c = text[i];
        if (c == L'(')
            ++depth;
        else if (c == L')' && --depth == 0)
        {
            closing = static_cast<long>(i);
            break;
        }
        else if (c == L',' && depth == 1)
        {
            ++count;
            if (argumentStarts)
                argumentStarts->push_back(i);
        }
    }
    if (numArguments)
        *numArguments = count;
    return closing;
}

cppstring GCalcColumnSource::PreprocessEquation(cppstring equation, unsigned long dataSetID)
{
    const auto* world = dynamic_cast<const GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType));
    if (world)
    {
        for (const cppstring& name : QuotedNames(equation))
        {
            bool full = false;
            if (const GColumn* column = ResolveQuotedName(*world, name, dataSetID, &full))
            {
                const cppstring token = (full ? ksPrependToFullColumnID : ksPrependToColumnID) +
                                        GTextUtils::Size_tToCPPString(column->GetID()) + ksAppendToColumnID;
                equation = GTextUtils::StringReplace(equation, L"\"" + name + L"\"", token);
            }
        }
    }

    const auto* dataSet = dataSetID != 0
                              ? dynamic_cast<const GDataSet*>(GStdObject::GetStdObjectPtr(static_cast<StdIDT>(dataSetID)))
                              : nullptr;
    if (dataSet && dataSet->GetNumChildren() > 0)
        AddDefaultArguments(&equation, *dataSet);

    equation = GTextUtils::StringReplace(equation, L", ", L";");

    // The parser rejects the name later; here it is only worth a trace line.
    if (equation.find(L'"') != cppstring::npos)
        GUtils::Trace(L"Bad equation string (" + equation + L") in PreprocessEquation", nullptr, nullptr, -1);

    return ReplaceConstantNames(equation, GFormulaDocument::MathConstants());
}
