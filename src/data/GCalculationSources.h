#pragma once

#include <functional>
#include <memory>

#include "objects/GStdObject.h"
#include "text/GHook.h"
#include "text/cppstring.h"

// What the data objects ask of a calculated column's source (the equation it computes), which
// lives above them: the application installs the calculations' answers, as
// GHook<SCalculationSourceAccess>. Without them no source answers: a column then shows no
// equation and an equation is never changed.
struct SCalculationSourceAccess
{
    // The equation of a calculated-column source (its localised form) and whether the user may
    // edit it; false when the object is no such source.
    std::function<bool(GStdObject* source, cppstring* equation, bool* userEditable)> getEquation;
    // Stores the equation (it is parsed again when next needed); false when the object is no such
    // source.
    std::function<bool(GStdObject* source, const cppstring& equation)> setEquation;

    // ---- New calculated columns ----
    // A new calculated-column source with the parent that fills the column; the source server
    // does not hold it yet. Null when none can be made.
    std::function<std::unique_ptr<GStdObject>(GStdObject* parent, StdIDT outputColumnID)> newCalcColumnSource;
    // Gives the source its equation, lets it compute its column and hands it to the source
    // server, which owns it from then on.
    std::function<void(std::unique_ptr<GStdObject> source, const cppstring& equation)> startCalcColumnSource;

    // ---- For the data-object markup ----
    // Appends the IDs of the columns the source's equation reads; false when the object is no
    // calculated-column source.
    std::function<bool(GStdObject* source, StdIDVector* columnIDs)> getDependentColumnIDs;
    // For a data filter source (calculated, FFT, histogram ...): initialises it and fills the IDs
    // of the objects it fills and of those it reads; false when the object is no such source.
    std::function<bool(GStdObject* source, StdIDVector* outputIDs, StdIDVector* inputIDs)> initFilterSource;

    // ---- For following columns row by row ----
    // How many neighbouring input rows one output row of the calculated-column source depends on
    // (1 for an equation that works row by row, 0 when it reads whole columns); false when the
    // object is no calculated-column source.
    std::function<bool(GStdObject* source, long* count)> getNumDependentPoints;
};

class GCalculationSources
{
public:
    GCalculationSources() = delete;

    static bool GetEquation(GStdObject* source, cppstring* equation, bool* userEditable);
    static bool SetEquation(GStdObject* source, const cppstring& equation);

    // ---- New calculated columns ----
    // Null without the calculations.
    static std::unique_ptr<GStdObject> NewCalcColumnSource(GStdObject* parent, StdIDT outputColumnID);
    // Without the calculations the source is destroyed.
    static void StartCalcColumnSource(std::unique_ptr<GStdObject> source, const cppstring& equation);

    // ---- For the data-object markup ----
    static bool GetDependentColumnIDs(GStdObject* source, StdIDVector* columnIDs);
    static bool InitFilterSource(GStdObject* source, StdIDVector* outputIDs, StdIDVector* inputIDs);

    // ---- For following columns row by row ----
    static bool GetNumDependentPoints(GStdObject* source, long* count);
};
