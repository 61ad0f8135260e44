#include "data/GCalculationSources.h"

namespace
{
SCalculationSourceAccess& Installed()
{
    static SCalculationSourceAccess access;
    return access;
}
}  // namespace

SCalculationSourceAccess GCalculationSources::Install(const SCalculationSourceAccess& access)
{
    const SCalculationSourceAccess previous = Installed();
    Installed() = access;
    return previous;
}

SCalculationSourceAccess GCalculationSources::Get()
{
    return Installed();
}

bool GCalculationSources::GetEquation(GStdObject* source, cppstring* equation, bool* userEditable)
{
    return Installed().getEquation && source && equation && userEditable &&
           Installed().getEquation(source, equation, userEditable);
}

bool GCalculationSources::SetEquation(GStdObject* source, const cppstring& equation)
{
    return Installed().setEquation && source && Installed().setEquation(source, equation);
}

// ---- New calculated columns ----

std::unique_ptr<GStdObject> GCalculationSources::NewCalcColumnSource(GStdObject* parent, StdIDT outputColumnID)
{
    return Get().newCalcColumnSource ? Get().newCalcColumnSource(parent, outputColumnID) : nullptr;
}

void GCalculationSources::StartCalcColumnSource(std::unique_ptr<GStdObject> source, const cppstring& equation)
{
    if (Get().startCalcColumnSource && source)
        Get().startCalcColumnSource(std::move(source), equation);
}

// ---- For the data-object markup ----

bool GCalculationSources::GetDependentColumnIDs(GStdObject* source, StdIDVector* columnIDs)
{
    return Installed().getDependentColumnIDs && source && columnIDs &&
           Installed().getDependentColumnIDs(source, columnIDs);
}

bool GCalculationSources::InitFilterSource(GStdObject* source, StdIDVector* outputIDs, StdIDVector* inputIDs)
{
    return Installed().initFilterSource && source && outputIDs && inputIDs &&
           Installed().initFilterSource(source, outputIDs, inputIDs);
}

// ---- For following columns row by row ----

bool GCalculationSources::GetNumDependentPoints(GStdObject* source, long* count)
{
    return Installed().getNumDependentPoints && source && count && Installed().getNumDependentPoints(source, count);
}
