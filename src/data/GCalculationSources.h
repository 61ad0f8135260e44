#pragma once

#include "objects/GStdObject.h"
#include "text/cppstring.h"

// What the data objects ask of a calculated column's source (the equation it computes), which
// lives above them: the calculations install the answers when they are built. Without them no
// source answers: a column then shows no equation and an equation is never changed.
struct SCalculationSourceAccess
{
    // The equation of a calculated-column source (its localised form) and whether the user may
    // edit it; false when the object is no such source.
    bool (*getEquation)(GStdObject* source, cppstring* equation, bool* userEditable) = nullptr;
    // Stores the equation (it is parsed again when next needed); false when the object is no such
    // source.
    bool (*setEquation)(GStdObject* source, const cppstring& equation) = nullptr;

    // ---- Linking edited calculated columns ----
    // Appends the IDs of the columns the source's equation refers to; false when the object is no
    // such source.
    bool (*getUsedColumnIDs)(GStdObject* source, StdIDVector* ids) = nullptr;
};

class GCalculationSources
{
public:
    GCalculationSources() = delete;

    // Answers the access it replaces.
    static SCalculationSourceAccess Install(const SCalculationSourceAccess& access);
    static SCalculationSourceAccess Get();

    static bool GetEquation(GStdObject* source, cppstring* equation, bool* userEditable);
    static bool SetEquation(GStdObject* source, const cppstring& equation);

    // ---- Linking edited calculated columns ----
    static bool GetUsedColumnIDs(GStdObject* source, StdIDVector* ids);
};
