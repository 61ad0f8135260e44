#pragma once

#include "text/cppstring.h"

class GCalcColumnSource;

// Turns what documents of the other analysis application (version 4) store for calculated
// columns and curve fits into this program's forms, while such a document is read. A calculated
// column is stored there as one of a fixed set of functions with coefficient texts and input
// column IDs; a fit as a formula whose coefficients and variable are marked with "%".
class UDMUtility
{
public:
    UDMUtility() = delete;

    // Gives a calculated-column source read from such a document the equation its stored
    // function stands for, with its coefficients and input columns filled in. Whatever the
    // function, the output column is linked back to the source. An unknown function, or one this
    // program cannot compute, leaves the equation empty.
    static void FunctionStringToTZCalcColumnEquation(GCalcColumnSource* source);
    // The fit formula of this program for a stored fit text: the table's when it knows the text,
    // else the letter conversion below.
    static cppstring CurveFitStringToTZCustomCurveFitString(cppstring text);
    // "%X" and "%x" become the variable x, every other "%" and letter the capital letter.
    static cppstring CustomCurveFitStringToTZCurveFitString(cppstring text);
};
