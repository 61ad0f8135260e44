#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "text/cppstring.h"

class GTreeValue;

// The calculation engine: the program-wide angle unit and the real-valued functions that the
// evaluators share.
class GMathEngine
{
public:
    // True while angles are in radians, false for degrees; radians when the program starts. The
    // document owns the setting (GDocument::SetRadians); the functions read it at each call, on
    // collection threads too. Read and written relaxed: the flag orders nothing else.
    static std::atomic<bool> kbRadians;

    // The point counts offered for derivatives and smoothing, ascending; a document keeps its
    // counts between the first and the last.
    static constexpr int kNumSmoothingPts = 13;
    static constexpr int gSmoothingPoints[kNumSmoothingPts] = {3, 5, 7, 9, 11, 15, 21, 29, 39, 51, 65, 81, 97};

    // The function of x, x taken in the angle unit above (degrees are turned into radians
    // first); an x that is not a finite number gives NaN.
    static double r_sin(double x);
    static double r_cos(double x);
    static double r_tan(double x);
    static double r_sinh(double x);
    static double r_cosh(double x);
    static double r_tanh(double x);
    // The inverse function of x, its angle given in the angle unit above; an x that is not a
    // finite number gives NaN.
    static double r_asin(double x);
    static double r_acos(double x);
    static double r_atan(double x);

    // ---- Equation texts ----
    // The stored English form of an equation: localized function and constant names become
    // English, and the user's decimal character directly before a digit becomes ".". Column
    // names in double quotes come back unchanged.
    static cppstring TranslateEquationToEnglish(const cppstring& equation);
    // The user's form: English names become localized and, with another decimal character than
    // ".", every "." becomes it. Column names in double quotes come back unchanged.
    static cppstring TranslateEquationFromEnglish(const cppstring& equation);
    // Tidies a typed equation before it is parsed: two quoted names written next to each other
    // get a comma between them, "..." goes, and (unless the decimal character is a comma) every
    // comma gets exactly one blank after it. Column names in double quotes are left alone.
    static void FixupEquationString(cppstring* equation, const cppstring& variable);

    // ---- Entries of columns ----
    // What the calculation function of a node type does to each entry of a column (and to a
    // real), for the functions that work entry by entry; null for the other types.
    using EntryFunction = double (*)(double);
    using PairedEntryFunction = double (*)(double, double);
    static EntryFunction GetEntryFunction(int nodeType);
    static PairedEntryFunction GetPairedEntryFunction(int nodeType);

    // ---- Calculation functions over tree values (element-wise over vectors) ----
    static GTreeValue tv_pow(const GTreeValue& base, const GTreeValue& exponent);
    static GTreeValue tv_sin(const GTreeValue& a);
    static GTreeValue tv_cos(const GTreeValue& a);
    static GTreeValue tv_tan(const GTreeValue& a);
    static GTreeValue tv_asin(const GTreeValue& a);
    static GTreeValue tv_acos(const GTreeValue& a);
    static GTreeValue tv_atan(const GTreeValue& a);
    static GTreeValue tv_sinh(const GTreeValue& a);
    static GTreeValue tv_cosh(const GTreeValue& a);
    static GTreeValue tv_tanh(const GTreeValue& a);
    static GTreeValue tv_atan2(const GTreeValue& y, const GTreeValue& x);
    static GTreeValue tv_exp(const GTreeValue& a);
    static GTreeValue tv_ln(const GTreeValue& a);
    static GTreeValue tv_log(const GTreeValue& a);
    static GTreeValue tv_sqrt(const GTreeValue& a);
    static GTreeValue tv_abs(const GTreeValue& a);
    static GTreeValue tv_ceiling(const GTreeValue& a);
    static GTreeValue tv_floor(const GTreeValue& a);
    static GTreeValue tv_round(const GTreeValue& a);
    static GTreeValue tv_integer(const GTreeValue& a);
    static GTreeValue tv_modulo(const GTreeValue& a, const GTreeValue& b);
    // A column first (else an argument error and NaN); the smaller or larger entry by entry.
    static GTreeValue tv_min2(const GTreeValue& a, const GTreeValue& b);
    static GTreeValue tv_max2(const GTreeValue& a, const GTreeValue& b);
    // Columns of 0 and 1 (a real is an argument error, and the result the real 0).
    static GTreeValue tv_AND(const GTreeValue& a, const GTreeValue& b);
    static GTreeValue tv_OR(const GTreeValue& a, const GTreeValue& b);
    static GTreeValue tv_XOR(const GTreeValue& a, const GTreeValue& b);
    static GTreeValue tv_NOT(const GTreeValue& a);
    static GTreeValue tv_TTest(const GTreeValue& a, const GTreeValue& b, const GTreeValue& c, const GTreeValue& d);

    // Reports an argument of the wrong form or range as the user's message: the template's markers
    // replaced by the argument's ordinal and the function's localized name.
    static void ReportArgumentError(const wchar_t* templateKey, const wchar_t* ordinalKey, const wchar_t* functionKey);

    // ---- Generated sequences (GMathEngine_Sequences.cpp) ----
    // The most rows one generating function makes, leading and empty rows included: ten times what
    // a column may hold, so no sensible equation meets it, while a typing slip cannot exhaust memory.
    static constexpr std::uint64_t kMostGeneratedRows = 10'000'000;
    // start, start + increment, ... count values (a column stands for its length), from the first
    // row on (1-based), each followed by the given number of empty rows.
    static GTreeValue tv_step(const GTreeValue& start, const GTreeValue& increment, const GTreeValue& count,
                              const GTreeValue& firstRow, const GTreeValue& emptyRows);
    // The same sequence laid over the guide's valid rows: the first value on the given valid row,
    // then one every rowsBetween + 1 valid rows.
    static GTreeValue tv_stepColumnBased(const GTreeValue& guide, const GTreeValue& start,
                                         const GTreeValue& increment, const GTreeValue& firstPosition,
                                         const GTreeValue& rowsBetween);
    // The value repeated count times.
    static GTreeValue tv_constant(const GTreeValue& value, const GTreeValue& count);
    // Random whole numbers from floor(a) to floor(b), both included, or reals from a to b.
    static GTreeValue tv_randInt(const GTreeValue& a, const GTreeValue& b, const GTreeValue& count);
    static GTreeValue tv_randReal(const GTreeValue& a, const GTreeValue& b, const GTreeValue& count);

    // ---- Geodesy ----
    // Distances in km from each row's position to the last earlier row with a usable one (NaN
    // for the first usable row and for unusable rows). Latitudes and longitudes in degrees
    // whatever the angle unit, altitudes in metres; every argument must be a column (else an
    // argument error and the real 0).
    static GTreeValue tv_GreatCircleDistance(const GTreeValue& latitudes, const GTreeValue& longitudes);
    static GTreeValue tv_StraightLineDistance(const GTreeValue& latitudes, const GTreeValue& longitudes,
                                              const GTreeValue& altitudes);

    // ==== section stats: column statistics and row functions (GMathEngine_Statistics.cpp) ====
    // f of x, x read in the angle unit (turned from degrees into radians first); NaN for an x
    // that is not a finite number. The hyperbolic functions go this way too.
    static double r_trig(double x, double (*f)(double));
    // f of x, its angle given in the angle unit; NaN for an x that is not a finite number.
    static double r_arc_trig(double x, double (*f)(double));
    // The function applied to the real, or to each entry of the column.
    static GTreeValue tv_trig(const GTreeValue& a, double (*f)(double));
    // The floored remainder a - floor(a / b) * b, with the sign of the divisor; NaN for an
    // invalid operand or a zero divisor.
    static double mod(double a, double b);
    // The rows where x and y are both valid, in row order, over the shorter of the two; for each
    // kept pair, the number of rows dropped just before it (rows dropped after the last kept pair
    // are counted nowhere). The outputs are appended to; each must be given.
    static void StripOutNANs(const std::vector<double>& x, const std::vector<double>& y, std::vector<double>* keptX,
                             std::vector<double>* keptY, std::vector<std::uint64_t>* gapCounts);
    // Puts results computed one per kept pair back in their rows: for each pair, its gap count of
    // NaN entries and then its result (NaN where results run short). The column ends at the last
    // kept row.
    static std::vector<double> ReinsertNANs(const std::vector<double>& results,
                                            const std::vector<std::uint64_t>& gapCounts);
    // Statistics over a column's valid entries. sum: the running sum (a real gives itself); mean
    // and median of a real give that real; stddev (sample, divisor n - 1), min and max need a
    // column (else an argument error and NaN); numRows: the rows, invalid ones included.
    static GTreeValue tv_sum(const GTreeValue& a);
    static GTreeValue tv_mean(const GTreeValue& a);
    static GTreeValue tv_median(const GTreeValue& a);
    static GTreeValue tv_stddev(const GTreeValue& a);
    static GTreeValue tv_min(const GTreeValue& a);
    static GTreeValue tv_max(const GTreeValue& a);
    static GTreeValue tv_numRows(const GTreeValue& a);
    // What sum, mean, median, stddev, min, max or collapse (by node type) give for a column of these
    // entries; the evaluator calls it on a referenced column where it lies, without a copy.
    static GTreeValue ColumnStatistic(int nodeType, const std::vector<double>& values);
    // Each valid entry less the nearest earlier valid one; NaN elsewhere.
    static GTreeValue tv_delta(const GTreeValue& a);
    // Row i of the result is row i + offset of the column (NaN outside it).
    static GTreeValue tv_Value(const GTreeValue& offset, const GTreeValue& column);
    // Every step-th valid entry from the first-th valid one on, in its own row; NaN elsewhere.
    static GTreeValue tv_subset(const GTreeValue& column, const GTreeValue& first, const GTreeValue& step);
    // The valid entries only (shorter), or those whose key entry is valid.
    static GTreeValue tv_collapse(const GTreeValue& a);
    static GTreeValue tv_collapseIndirect(const GTreeValue& data, const GTreeValue& key);
    // y's gaps filled: inner gaps linearly over x (over the row index when y and x are the same
    // column), the rows after the last valid one with it.
    static GTreeValue tv_interpolate(const GTreeValue& y, const GTreeValue& x);
    // The same over entries: over the row index when overRows, else over x. The evaluator
    // calls it on referenced columns where they lie.
    static GTreeValue Interpolate(const std::vector<double>& y, const std::vector<double>& x, bool overRows);
    // ==== end section stats ====

    // ==== section derivatives: derivatives, integral, smoothing (GMathEngine_Derivatives.cpp); cross-data-set functions (GMathEngine_DataSets.cpp) ====
    // ==== end section derivatives ====

    // ==== section filters: signal filters (GMathEngine_Filters.cpp) ====
    // ==== end section filters ====

    // ==== section spectrum: spectrum and histogram computations (GMathEngine_Spectrum.cpp) ====
    // ==== end section spectrum ====

    // ==== section timing: photogate and event timing (GMathEngine_Timing.cpp); blood pressure (GMathEngine_BloodPressure.cpp) ====
    // ==== end section timing ====

    // ==== section rate: rate, beats per minute, period and amplitude (GMathEngine_Rate.cpp, GDataWindow) ====
    // ==== end section rate ====

    // ==== section equations: equation texts and checks, column name lists (GMathEngine_Equations.cpp) ====
    // ==== end section equations ====
};
