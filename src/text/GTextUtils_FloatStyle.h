#pragma once

// How a real number is shown; callers keep and pass styles by these numbers.
enum EFloatStyle : int
{
    // 12 significant digits; the digit count is not used.
    kFloatStyleGeneral = 0,
    // The count as decimal places; a long fixed text gives way to a shorter scientific one.
    kFloatStyleDecimalPlaces = 1,
    // The count as significant figures, filled up with zeros.
    kFloatStyleSignificantFigures = 2,
    // Decimal places for a count of 7 or less, otherwise general.
    kFloatStyleDecimalPlacesOrGeneral = 3,
    // Scientific form with the count as the digits after the point.
    kFloatStyleScientific = 4,
};
