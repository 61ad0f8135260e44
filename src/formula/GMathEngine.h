#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/GHook.h"
#include "text/cppstring.h"

class GTreeNode;
class GTreeValue;
struct SRealPoint;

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
    // The slope at one point of a series: a mean of difference quotients over pairs placed
    // symmetrically about the index (pulled onto the ends near them), the nearest pair weighing
    // most. (numPoints - 1) / 2 pairs; fewer than 3 points, or a pair with no x step, give NaN.
    // The graph's tangent tool and fitted models' tangents use it too.
    static double FindSlopeAtPoint(const std::vector<double>& x, const std::vector<double>& y, std::uint64_t index,
                                   std::uint64_t numPoints);
    static double FindSlopeAtPoint(const std::vector<SRealPoint>& points, std::uint64_t index, std::uint64_t numPoints);
    // derivative (and derivativeSG): the windowed slope over the document's derivative points,
    // computed on the valid (x, y) rows and put back in their rows. Both arguments must be
    // columns (else an argument error and the real NaN); so for the four below.
    static GTreeValue tv_derivative(const GTreeValue& y, const GTreeValue& x);
    // The derivative of the derivative (secondDerivative, secondDerivativeSG).
    static GTreeValue tv_secondDerivative(const GTreeValue& y, const GTreeValue& x);
    // Three-point forms for unequal spacing; the first and last valid rows read NaN, and fewer
    // than four valid rows give an empty column.
    static GTreeValue tv_derivativeTimeShift(const GTreeValue& y, const GTreeValue& x);
    static GTreeValue tv_secondDerivativeTimeShift(const GTreeValue& y, const GTreeValue& x);
    // The running trapezoid sum, 0 at the first valid row; invalid rows read NaN and are bridged.
    static GTreeValue tv_integral(const GTreeValue& y, const GTreeValue& x);
    // A triangularly weighted moving average over the document's smoothing points (smoothAve,
    // smoothSG); a real comes back unchanged.
    static GTreeValue tv_smoothAve(const GTreeValue& values);

    // Cross-data-set functions. The evaluator hands over the IDs of the referenced columns.
    // The most rows analysis reaches: a last row beyond it is refused, since every requested row
    // past a column's end becomes an empty entry.
    static constexpr std::uint64_t kMostAnalysisRows = kMostGeneratedRows;
    // The rows first to last (1-based; a last row of 0 or less runs to each column's end) of every
    // column that bears the referenced column's name, data set after data set.
    static GTreeValue tv_analysis(std::uint64_t columnID, const GTreeValue& firstRow, const GTreeValue& lastRow);
    // The names of the data sets that hold a column of the referenced column's name.
    static GTreeValue tv_dataSets(std::uint64_t columnID);
    // The user's curve fit on the graph of the trace column against the base column, at each of
    // the values; an empty column when there is none.
    static GTreeValue tv_ElectrophoresisInterpolate(std::uint64_t baseColumnID, std::uint64_t traceColumnID,
                                                    const GTreeValue& values);
    // The curve fits belong to the graphs, above the calculations: the graphs install the answer,
    // as GHook<GMathEngine::SStandardCurveQuery>. It fills values with the fitted model at each
    // entry of at (NaN while the model holds a fit error) and answers true, or answers false when
    // no curve fit of that trace against that base exists. Without it no curve fit exists.
    using StandardCurveQuery = bool (*)(std::uint64_t baseColumnID, std::uint64_t traceColumnID,
                                        const std::vector<double>& at, std::vector<double>* values);
    struct SStandardCurveQuery
    {
        StandardCurveQuery query = nullptr;
    };
    // Whether the tree reads a curve fit, which a message still posted may change: its owner
    // delivers the posted messages before it evaluates the tree, never while it does.
    static bool TreeNeedsPostedMessagesFirst(const GTreeNode* root);
    // ==== end section derivatives ====

    // ==== section filters: signal filters (GMathEngine_Filters.cpp) ====
    // The recursive filters of the analysis library over the valid (x, y) rows of y: the sampling
    // rate is 1 / (x[1] - x[0]) of the first two valid rows, and dropped rows close up while the
    // filter runs and read NaN in the result. Frequencies are in cycles per unit of x, the ripple
    // in percent (0 for the maximally flat response). lowPassFilter and highPassFilter take
    // (y, x, ripple, cutoff); bandPassFilter and bandStopFilter (y, x, first edge, second edge)
    // with the ripple of the tuning key IDSX_FILTER_PASS_RIPPLE. An argument of the wrong form,
    // a ripple outside [0, 100), a sampling rate that is not positive and finite, a frequency not
    // strictly between 0 and half the sampling rate, or band edges out of order is an argument
    // error, and the result the real 0. Fewer than 2 valid rows give an empty column.
    static GTreeValue tv_lowhighPassFilter(const GTreeValue& y, const GTreeValue& x, const GTreeValue& ripple,
                                           const GTreeValue& cutoff, bool highPass);
    static GTreeValue tv_bandPassFilter(const GTreeValue& y, const GTreeValue& x, const GTreeValue& firstEdge,
                                        const GTreeValue& secondEdge, bool bandStop);
    // The upper envelope of y: the signal wherever it reaches above the last peak, elsewhere that
    // peak decaying as exp(-(x - x_peak) / timeConstant). Rows as for the filters above; only the
    // argument forms are checked.
    static GTreeValue tv_timeDecayFilter(const GTreeValue& y, const GTreeValue& x, const GTreeValue& timeConstant);
    // ==== end section filters ====

    // ==== section spectrum: spectrum and histogram computations (GMathEngine_Spectrum.cpp) ====
    // What a spectrum asks for besides the transform, as bits: the high-pass filter (the mean
    // removed) and the window that the setting IDSX_FFT_WINDOW_TYPE names ("Hann", "Bartlett" or
    // "Welch"; any other text, no window).
    enum EFFTFilterType : unsigned
    {
        kFFTNoFilter = 0,
        kFFTHighPass = 1,
        kFFTWindow = 2
    };
    // The amplitude spectrum of the first min(|x|, |y|) pairs (x the base values in seconds, y the
    // signal): frequencies and amplitudes (S2Vectors.h). Empty with fewer than two pairs, or when
    // the analysis library refuses them (the status then goes to the system log).
    static struct S2Vectors FFT(const std::vector<double>& x, const std::vector<double>& y, unsigned filter);

    // A histogram needing this many bins or more is not computed.
    static constexpr unsigned kTooManyBins = 100000;
    // Bin centres (ascending) and counts of the valid values, on the grid of edges binStart + k·w
    // for whole k, w = |binWidth|: each bin from its lower edge (inclusive) to its upper edge
    // (exclusive), a value short of an edge by less than w/10^9 counted above it; from the bin of
    // the smallest value to that of the largest. Empty for an invalid width or start, a width of
    // 0, no valid value, or kTooManyBins bins or more.
    static struct S2Vectors histogram(double binWidth, double binStart, const std::vector<double>& values);
    // ==== end section spectrum ====

    // ==== section timing: photogate and event timing (GMathEngine_Timing.cpp); blood pressure (GMathEngine_BloodPressure.cpp) ====
    // Photogate times from rows of state changes (1 blocked, 0 unblocked). The scan behind the
    // eight gate functions and the pendulum: an interval opens on a row whose opening-state entry
    // is fromState and closes on a row whose closing-state entry is toState, after passOver such
    // rows have been passed over; its difference (measure) or middle time stands at the closing
    // row, NaN elsewhere. A real where a column belongs is an argument error named after
    // functionKey (an IDSX_ key), and gives the real NaN.
    static GTreeValue tv_StateToState(int fromState, int toState, bool measure, int passOver, const GTreeValue& time,
                                      const GTreeValue& openingStates, const GTreeValue& closingStates,
                                      const wchar_t* functionKey);
    static GTreeValue tv_BlockedToBlocked(const GTreeValue& time, const GTreeValue& opening, const GTreeValue& closing);
    static GTreeValue tv_BlockedToUnblocked(const GTreeValue& time, const GTreeValue& opening,
                                            const GTreeValue& closing);
    static GTreeValue tv_UnblockedToBlocked(const GTreeValue& time, const GTreeValue& opening,
                                            const GTreeValue& closing);
    static GTreeValue tv_UnblockedToUnblocked(const GTreeValue& time, const GTreeValue& opening,
                                              const GTreeValue& closing);
    static GTreeValue tv_BlockedMidTimes(const GTreeValue& time, const GTreeValue& opening, const GTreeValue& closing);
    static GTreeValue tv_BlockedToUnblockedMidTimes(const GTreeValue& time, const GTreeValue& opening,
                                                    const GTreeValue& closing);
    static GTreeValue tv_UnblockedToBlockedMidTimes(const GTreeValue& time, const GTreeValue& opening,
                                                    const GTreeValue& closing);
    static GTreeValue tv_UnblockedMidTimes(const GTreeValue& time, const GTreeValue& opening,
                                           const GTreeValue& closing);
    // From each blocking to the second blocking after it, at that row.
    static GTreeValue tv_PendulumPeriod(const GTreeValue& time, const GTreeValue& states);
    // Events (state 1) counted in consecutive intervals of the given length: the intervals'
    // start times, and the counts. More intervals than kMostGeneratedRows, an interval that is not
    // a number, or (for the counts) an event more than an interval before the first event in row
    // order are argument errors, giving the real NaN.
    static GTreeValue tv_CountEventsOverTimeX(const GTreeValue& time, const GTreeValue& states,
                                              const GTreeValue& interval);
    static GTreeValue tv_CountEventsOverTimeY(const GTreeValue& time, const GTreeValue& states,
                                              const GTreeValue& interval);

    // Oscillometric blood pressure from a cuff's pressure and time columns. Every output given is
    // computed (absent ones are not): the reals become NaN first and get a value only when the
    // analysis reaches it; the vectors are replaced only when the analysis finds its peaks, and
    // are aligned to the input rows. Never reports an argument error.
    static void FindSystolicAndDiastolic(const GTreeValue& pressure, const GTreeValue& time, double* systolic,
                                         double* diastolic, double* pulse, double* meanArterialPressure,
                                         std::vector<double>* oscillations, std::vector<double>* peaks);
    static GTreeValue tv_systolic(const GTreeValue& pressure, const GTreeValue& time);
    static GTreeValue tv_diastolic(const GTreeValue& pressure, const GTreeValue& time);
    static GTreeValue tv_pulse(const GTreeValue& pressure, const GTreeValue& time);
    static GTreeValue tv_meanArterialPressure(const GTreeValue& pressure, const GTreeValue& time);
    // The oscillation signal and the accepted peaks, one entry per row up to the last one known;
    // a single NaN when the analysis finds nothing.
    static GTreeValue tv_Oscillations(const GTreeValue& pressure, const GTreeValue& time);
    static GTreeValue tv_OscillatoryPeaks(const GTreeValue& pressure, const GTreeValue& time);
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
    // Column names in double quotes are shielded from the conversions below by placeholders: the
    // protection list holds every quoted short and full column name of the data world, and the
    // placeholder of index n (a double quote, ";", n, a double quote) stands for entry n.
    // Quoted text that names no column is not shielded. Without a data world nothing is.
    static cppstring ReplaceColumnNames(const cppstring& equation, std::vector<cppstring>* protectionList, bool replace);
    static cppstring RestoreColumnNames(const cppstring& equation, const std::vector<cppstring>& protectionList);
    static cppstring GetColumnNameReplacementString(std::size_t index);
    // The localized function names, each followed by "(", longest first.
    static std::vector<cppstring> GetFunctionNames();
    // Every function name replaced by its placeholder (a double quote, "?", n, a double quote),
    // and back.
    static cppstring ReplaceFunctionNames(const cppstring& equation);
    static cppstring RestoreFunctionNames(const cppstring& equation);
    static cppstring GetFunctionReplacementString(std::size_t index);
    // The checks of a typed equation: the first failure's message, empty when it passes.
    static cppstring ParseCalcColumnEquationForErrors(const cppstring& equation);
    static cppstring TestForMatchingQuotes(const cppstring& equation);
    static cppstring TestColumnNames(const cppstring& equation);
    static cppstring TestForMatchingParens(const cppstring& equation);
    // Like TestColumnNames, knowing short names only.
    static cppstring TestForGoodColumnNames(const cppstring& equation);
    static bool IsCharOKBeforeX(wchar_t c);
    // ASCII letters and digits only.
    static bool IsAlphaNumeric(wchar_t c);

    // ---- Column names to offer for an equation (GMathEngine_ColumnNames.cpp) ----
    // The names the calculated column with those columns may read (full names, or the short
    // names every data set concerned has), without those that name nothing or would make it
    // depend on itself. The data sets count only when no column is given.
    static std::vector<cppstring> GetColumnNames(const std::vector<std::uint64_t>& columnIDs,
                                                 const std::vector<std::uint64_t>& dataSetIDs, bool fullNames);
    // The names that resolve for some column, without a circular reference, each once; all of
    // them, as given, when no column is given.
    static std::vector<cppstring> FilterColumnNames(const std::vector<std::uint64_t>& columnIDs,
                                                    const std::vector<cppstring>& names);
    // ==== end section equations ====
};
