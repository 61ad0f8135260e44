#include "data/GCalculationSources.h"

namespace
{
const SCalculationSourceAccess& InstalledCalculationSourceAccess()
{
    return GHook<SCalculationSourceAccess>::Get();
}
}  // namespace

bool GCalculationSources::GetEquation(GStdObject* source, cppstring* equation, bool* userEditable)
{
    return InstalledCalculationSourceAccess().getEquation && source && equation && userEditable &&
           InstalledCalculationSourceAccess().getEquation(source, equation, userEditable);
}

bool GCalculationSources::SetEquation(GStdObject* source, const cppstring& equation)
{
    return InstalledCalculationSourceAccess().setEquation && source && InstalledCalculationSourceAccess().setEquation(source, equation);
}

// ---- New calculated columns ----

std::unique_ptr<GStdObject> GCalculationSources::NewCalcColumnSource(GStdObject* parent, StdIDT outputColumnID)
{
    const SCalculationSourceAccess& access = InstalledCalculationSourceAccess();
    return access.newCalcColumnSource ? access.newCalcColumnSource(parent, outputColumnID) : nullptr;
}

void GCalculationSources::StartCalcColumnSource(std::unique_ptr<GStdObject> source, const cppstring& equation)
{
    const SCalculationSourceAccess& access = InstalledCalculationSourceAccess();
    if (access.startCalcColumnSource && source)
        access.startCalcColumnSource(std::move(source), equation);
}

// ---- For the data-object markup ----

bool GCalculationSources::GetDependentColumnIDs(GStdObject* source, StdIDVector* columnIDs)
{
    return InstalledCalculationSourceAccess().getDependentColumnIDs && source && columnIDs &&
           InstalledCalculationSourceAccess().getDependentColumnIDs(source, columnIDs);
}

bool GCalculationSources::InitFilterSource(GStdObject* source, StdIDVector* outputIDs, StdIDVector* inputIDs)
{
    return InstalledCalculationSourceAccess().initFilterSource && source && outputIDs && inputIDs &&
           InstalledCalculationSourceAccess().initFilterSource(source, outputIDs, inputIDs);
}

// ---- For following columns row by row ----

bool GCalculationSources::GetNumDependentPoints(GStdObject* source, long* count)
{
    return InstalledCalculationSourceAccess().getNumDependentPoints && source && count && InstalledCalculationSourceAccess().getNumDependentPoints(source, count);
}
