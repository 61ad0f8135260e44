#pragma once

#include <atomic>
#include <cstddef>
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
    // The rate of one window of a periodic signal, rows first to last inclusive: the number of peak
    // to peak intervals over the time they span, or 0 (a range not above minRange, fewer than two
    // peaks, no time between them). Peaks are found with hysteresis: a peak is the highest point
    // of an excursion to at least the upper threshold, the next one needs a fall to at most the
    // lower threshold first; the thresholds lie at the two percentages of the window's range. The
    // peaks' rows and the range go to the optional out-values when the range counts.
    static double FindRateOnInterval(const std::vector<double>& values, const std::vector<double>& times,
                                     double percentA, double percentB, double minRange, std::size_t first,
                                     std::size_t last, std::vector<std::size_t>* peaks = nullptr,
                                     double* range = nullptr);
    // Repetitions per unit of time, window by window over the valid (signal, time) pairs: each
    // window's rate stands at the pair that closes it, NaN before. Arguments: signal and time
    // columns, window width (0 or less: a tenth of the time span), the two threshold percentages,
    // the least range that counts, and the window step (0: consecutive windows).
    static GTreeValue tv_rate(const GTreeValue& signal, const GTreeValue& time, const GTreeValue& width,
                              const GTreeValue& percentA, const GTreeValue& percentB, const GTreeValue& minRange,
                              const GTreeValue& step);
    // The same per minute; the time column (found by its ID) is read in seconds whatever its unit.
    static GTreeValue tv_beatsPerMinute(const GTreeValue& signal, const GTreeValue& time, const GTreeValue& width,
                                        const GTreeValue& percentA, const GTreeValue& percentB,
                                        const GTreeValue& minRange, const GTreeValue& step);
    // The mean spacing of the peaks (or valleys) in a time window sliding one row at a time, at the
    // window's last row. Arguments: signal and time columns, low and high percentages, width.
    static GTreeValue tv_period(const GTreeValue& signal, const GTreeValue& time, const GTreeValue& lowPercent,
                                const GTreeValue& highPercent, const GTreeValue& width);
    // The signal's range in consecutive time windows, at the row that closes each window.
    static GTreeValue tv_amplitude(const GTreeValue& signal, const GTreeValue& time, const GTreeValue& lowPercent,
                                   const GTreeValue& highPercent, const GTreeValue& width);
    // ==== end section rate ====

    // ==== section equations: equation texts and checks, column name lists (GMathEngine_Equations.cpp) ====
    // ==== end section equations ====
};
