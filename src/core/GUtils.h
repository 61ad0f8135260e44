#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "text/GDiagnostics.h"
#include "text/GRealNumbers.h"
#include "text/cppstring.h"

struct SRealPoint;
struct SStdIDPair;
enum EAppType : std::int32_t;  // core/EAppType.h
enum EDataType : int;          // the kind of dragged or pasted data

// Static utilities of the core: diagnostics, message boxes, ID and value collections as text,
// numeric helpers and platform services. Never instantiated; each group lives in its own
// GUtils_*.cpp, and the platform halves (OS… functions) in platform/linux/core/.
class GUtils
{
public:
    GUtils() = delete;

    // ---- Trace and log file ----
    // One trace: to the system log (or, during an assertion report, to the alternative trace
    // destination) and, while the log file is open, into it. A null file or function, or a line
    // below 1, sends the message without a location.
    static void Trace(const cppstring& message, const char* file, const char* function, int line);
    // The system log: syslog, echoed to standard error as a terminal shows it.
    static void OSTrace(const cppstring& text);

    // The log file: closed at start; each opening makes a new file named by its date and time.
    static bool IsLogOpen();
    // Returns the new file's path, or an empty text when it cannot be made.
    static cppstring OpenLog();
    static void CloseLog();
    // One time-stamped entry, when the log is open; dropped when the log is busy for 100 ms.
    static void WriteToLog(cppstring message, const char* file, const char* function, int line);
    static void WriteAddressToLog(void* address, const char* file, const char* function, int line);
    // Creates the log folder and an empty log file; returns the file's path or an empty text.
    static cppstring OSCreateLogFilePath();
    // Where log files go, ending in "/": "Talwick/logs/" in the XDG state folder
    // ($XDG_STATE_HOME, or ~/.local/state when that is not set).
    static cppstring OSGetLogFolder();

    static std::uint64_t TraceClock();
    static void TraceDeviceRect(class GDeviceRect& rect);
    static void TraceRealRect(class GRealRect rect);

    // Reads a whole UTF-8 file; false, with text unchanged, when it cannot be opened.
    static bool ReadFileIntoString(const cppstring& path, cppstring* text);

    // Opens a file or folder of ours with the system's handler: the log folder when a log opens,
    // the report from the error alert. The application installs its opener at start-up (with
    // reportFailure a failure shows a message), as GHook<GUtils::SFileOpener>; until then nothing
    // opens.
    using FileOpener = bool (*)(const cppstring& path, bool reportFailure);
    struct SFileOpener
    {
        FileOpener open = nullptr;
    };
    static bool OpenFile(const cppstring& path, bool reportFailure);

    // The alternative trace destination: once installed (by a failing assertion), every trace
    // of every thread is collected there instead of going to the system log, until the end.
    static void InstallAltTraceDest();
    static bool HasAltTraceDest();
    static cppstring GetAltTraceText();

    // Test seam: while a sink is installed, as GHook<GUtils::SSystemLogSink>, system-log lines go
    // to it instead of syslog; null is syslog.
    using SystemLogSink = void (*)(const cppstring& line);
    struct SSystemLogSink
    {
        SystemLogSink sink = nullptr;
    };

    // ---- Assertions ----
    // The one assertion of the program. A failed one is fatal: it writes a report, shows the
    // application error alert and ends the program with status 1. Returns the condition; false
    // comes back only while another failure is already being reported.
    static bool AssertPreamble(bool condition, const char* file, const char* function, int line,
                               cppstring testingInfo);
    static bool OSAssert(bool condition, const char* file, const char* function, int line,
                         const cppstring& testingInfo);
    // Logs the failure, writes the report and shows the alert; returns when the alert closes.
    static void AssertDialog(const cppstring& file, const cppstring& function, int line,
                             const cppstring& testingInfo, const cppstring& debugTrace,
                             const cppstring& stackTrace);
    // The application error alert: the error's message and details, OK, and a second button that
    // opens the report. Always answers true.
    static bool ShowAppErrorAlert(struct SAppError* error);
    // Fills the report template and writes the report into the private temporary folder.
    // Returns the report's path, or the template's path when the template cannot be read.
    static cppstring SetUpAssertReport(const cppstring& file, const cppstring& function, int line,
                                       const cppstring& testingInfo, const cppstring& stackTrace,
                                       const cppstring& debugTrace);

    // What the report needs of the layers above the core. The application installs them at
    // start-up, as GHook<GUtils::SAssertionHooks>; an empty member keeps its fallback.
    struct SAssertionHooks
    {
        // Writes the object tree into the trace; fallback: nothing.
        std::function<void()> traceObjectTree;
        // The application's exit for fatal states (it cleans up and ends the program with status
        // 1); fallback: the program ends with status 1 at once.
        std::function<void()> emergencyExit;
    };

    // Routes the program's traces, assertions, log entries and the lowest layers' message boxes
    // (GDiagnostics) here. Called once at start-up, before anything traces.
    static void InstallDiagnostics();

    // The failed assertion being reported.
    static cppstring m_sFile;
    static cppstring m_sFunction;
    static cppstring m_sTestingInfo;
    static cppstring m_sDebugTrace;
    static int m_nLine;

    // ---- Message boxes ----
    // Modal boxes on the main thread; a call from another thread waits for the main thread's
    // answer. The text is split into a bold message and an informative text.
    static void MessageBox(const cppstring& text);
    // A dismissal (Escape, closing the window) answers No / Cancel.
    static bool YesNo(const cppstring& text);
    static bool OKCancel(const cppstring& text);
    static int YesNoCancel(const cppstring& text);  // 0 Yes, 1 No, 2 Cancel
    // Returns the index of the chosen title; the last argument has no effect.
    static int CustomMessageBox(const cppstring& title, const cppstring& text,
                                const std::vector<cppstring>* buttonTitles, int unused);

    // One modal alert as the boxes hand it to the platform (and to a responder).
    enum EAlertStyle
    {
        kAlertWarning,
        kAlertInformational,
        kAlertCritical
    };
    struct SAlertRequest
    {
        cppstring title;                 // window title; empty for the application's name
        cppstring message;               // bold first line
        cppstring info;                  // smaller text below it
        std::vector<cppstring> buttons;  // in the order shown; the first is the default button
        int escapeButton = -1;           // what Escape or closing the window chooses; -1: neither works
        EAlertStyle style = kAlertWarning;
    };
    // Shows the alert on the main thread (handing it there from other threads) and returns the
    // index of the chosen button; a dismissal counts as escapeButton. The application
    // controller counts one more modal dialog while it shows.
    static int OSRunAlert(const SAlertRequest& request);

    // Test seam: a responder, installed as GHook<GUtils::SAlertResponder>, answers alerts instead
    // of the user, on the main thread. It returns the index of the button to choose, or
    // kAlertDismissed for Escape / closing the window; null shows real alerts.
    static constexpr int kAlertDismissed = -1;
    using AlertResponder = int (*)(const SAlertRequest& request);
    struct SAlertResponder
    {
        AlertResponder respond = nullptr;
    };

    // ---- ID lists and vectors ----
    // Object IDs as held in memory: an ID vector (ordered, duplicates allowed) or an ID list.
    // The text form is decimal numbers each followed by one blank; the counted form starts with
    // the number of entries ("0 " when empty).
    static cppstring ConvertIDVectorToString(std::vector<std::uint64_t> ids, bool includeCount, bool sort);
    static cppstring ConvertSize_tVectorToString(const std::vector<std::uint64_t>& values);
    static cppstring ConvertIDListToString(const std::list<std::uint64_t>& ids);
    static cppstring ConvertIDPairsToString(const std::vector<SStdIDPair>& pairs);
    // Readers of the counted form: never more entries than the count, never beyond the text.
    static std::vector<std::uint64_t> ConvertStringToIDVector(const cppstring& text);
    static std::vector<std::uint64_t> ConvertStringToSize_tVector(const cppstring& text);
    static std::list<std::uint64_t> ConvertStringToIDList(const cppstring& text);
    static std::vector<SStdIDPair> ConvertStringToIDPairs(const cppstring& text);

    static std::vector<std::uint64_t> ConvertIDListToVector(const std::list<std::uint64_t>* ids);
    static std::list<std::uint64_t> ConvertIDVectorToList(const std::vector<std::uint64_t>* ids);

    static std::vector<std::uint64_t> GetUniqueIDs(const std::vector<std::uint64_t>& ids);
    static std::vector<std::uint64_t> GetIDVectorIntersection(const std::vector<std::uint64_t>& a,
                                                              const std::vector<std::uint64_t>& b);

    // Exact, case-sensitive comparison of texts.
    static std::vector<cppstring> GetUniqueStrings(const std::vector<cppstring>& texts);
    // The texts of b missing from a, in b's order (repeats kept).
    static std::vector<cppstring> GetNewStrings(const std::vector<cppstring>& a, const std::vector<cppstring>& b);
    // The texts of a missing from b, in a's order.
    static std::vector<cppstring> GetOldStrings(const std::vector<cppstring>& a, const std::vector<cppstring>& b);
    // The texts of a that also occur in b, in a's order (repeats within a kept).
    static std::vector<cppstring> GetCommonStrings(const std::vector<cppstring>& a,
                                                   const std::vector<cppstring>& b);

    // ---- Value vectors as text ----
    // Decimal numbers each followed by one blank, usually preceded by their count. Reals are
    // written so that they read back to the same double; a value that is not finite is "NAN".
    static cppstring ConvertRealVectorToString(const std::vector<double>& values, bool includeCount);
    // Items split at blanks (runs of blanks and semicolons skipped); the first item, the count,
    // is passed over and every later item is one value.
    static std::vector<double> ConvertStringToRealVector(const cppstring& text);
    static cppstring ConvertIntVectorToString(const std::vector<int>& values);
    static std::vector<int> ConvertStringToIntVector(const cppstring& text);
    static cppstring ConvertBoolVectorToString(const std::vector<bool>& values);
    static std::vector<bool> ConvertStringToBoolVector(const cppstring& text);
    // Two upper-case hexadecimal digits per byte, no separator.
    static cppstring ConvertBytesToString(const unsigned char* bytes, int length);

    // ---- Numeric helpers ----
    // The decimals a value shows, by its stored binary value (0.07 gives 17); 0 for NaN.
    static int GetDecimalPlacesUsed(double x);
    // The most cells a column may hold (GColumn::kTooManyCells).
    static constexpr double kTooManyCells = 1.0e6;
    // How many values start, start + increment, ... lie from start up to end; at most
    // kTooManyCells.
    static std::uint64_t CalculateNumberOfDivisions(double start, double end, double increment);
    // Least-squares line. Slope and intercept must be given; the other outputs may be null.
    // Every given output is 0 when the fit fails.
    static void CalculateLinearFit(const std::vector<SRealPoint>& points, double* slope, double* intercept,
                                   double* correlation, double* standardDeviation, double* slopeUncertainty,
                                   double* interceptUncertainty);
    static void CalculateLinearFit(const std::vector<double>& x, const std::vector<double>& y, double* slope,
                                   double* intercept, double* correlation, double* standardDeviation,
                                   double* slopeUncertainty, double* interceptUncertainty);
    // Whether the values (the x of the points) never both rise and fall.
    static bool IsMonotonic(const std::vector<SRealPoint>& points);
    static bool IsMonotonic(const std::vector<double>& values);
    // The 16-bit sum of the bytes.
    static std::int16_t MakeDataChecksum(const unsigned char* data, unsigned short length);
    // Date and time, user name and two random numbers, without separators.
    static cppstring GetUniqueIDString();
    static bool IsIgnoreStatisticsOptions();
    static SRealPoint RotatePoint(double x, double y, double angle, bool inDegrees);
    // Lower case by the C library's mapping of the current C locale; the length never changes.
    static cppstring ToLower(const cppstring& text);
    static std::string ToNarrowLower(const std::string& text);
    // An invalid number below is a NaN or an infinity; NaN is the "no result" of several helpers.
    // Base-10 logarithm for x > 0; NaN otherwise.
    static double GetLogValue(double x);
    // The greatest valid value at positions first to last (clamped to the end), the first of
    // equal ones; its position goes to index (-1 when none), and NaN is returned when none.
    static double Max(const std::vector<double>& values, size_t* index, size_t first = 0,
                      size_t last = static_cast<size_t>(-1));
    // The least valid value of the whole vector, likewise.
    static double Min(const std::vector<double>& values, size_t* index);
    static double ComputeDistanceBetween(SRealPoint a, SRealPoint b);
    static size_t GetNumBitsOn(unsigned char byte);
    // Truncation toward zero, saturating at 0 and at the largest size_t; 0 for an invalid number.
    static size_t ConvertRealToSizeT(double x);
    // Equal within kRealSmallValueMultiplier of the greater, or within kFloatErrorAmount when
    // either is exactly 0. Any NaN, and equal infinities, are not equal.
    static bool IsRealNumbersEqual(double a, double b);
    // Rounds x to digits + 1 significant digits, halves toward positive infinity. An invalid x
    // comes back unchanged.
    static double FixRealRoundingError(double x, size_t digits);
    // atan2 of the step from a to b, in radians, -pi to pi.
    static double GetAngleFromPointAToB(SRealPoint a, SRealPoint b);
    // The private pasteboard name of a drag data type; empty for a type without one.
    static cppstring StringRepresentationOfEDataType(EDataType type);
    // Over the valid values only; NaN when none is valid.
    static double ComputeMean(const std::vector<double>& values);
    // Sample variance about the given mean over the valid values; NaN when fewer than two.
    static double ComputeStdDeviationSquared(double mean, const std::vector<double>& values);
    // Whether the character must be drawn in the substitute font (IDSX_FORCE_DOULOUS_SIL is "yes").
    static bool IsForceDoulousFont(wchar_t character, const cppstring& fontName);
    // The tone of a value within low ... high: IDSX_AUDIO_GRAPH_NUM_OCTAVES octaves upward from
    // IDSX_AUDIO_GRAPH_LOW_FREQ Hz; 0 when low equals high.
    static double FindFrequencyHz(double value, double low, double high);
    // "sounds/" in the support folder.
    static cppstring GetSoundsFolder();
    // Nearest integer, halves away from zero.
    static int NearbyInt(double x);
    static double ConvertMetersToFeet(double x);
    static double ConvertFeetToMeters(double x);

    // ---- Application identity ----
    // This edition's two-letter acronym, "GN"; resource keys of edition texts are built with it.
    static cppstring GetApplicationAcronym();
    // The catalogue number shown in the About box (IDSX_GN_APPLICATION_ISBN).
    static cppstring GetApplicationISBN();
    // The document file extension, without dot (IDSX_NATIVE_FILE_EXTENSION_GN).
    static cppstring GetNativeFileExtension();
    // The display name of the application that wrote a document; "Application" for an unknown type.
    static cppstring GetAppNameFromAppType(EAppType type);

    // The version queries of the two device libraries, as their C interfaces have them: status 0
    // on success. They are installed by whoever loads the libraries (GHook<GUtils::
    // SDeviceLibraryVersionQueries>); until then (or while null is installed) a library counts as
    // absent.
    using HVIOGetDLLVersionProc = std::int32_t (*)(void* library, std::uint16_t* major, std::uint16_t* minor);
    using ZipIOGetDLLVersionProc = std::int32_t (*)(std::uint16_t* major, std::uint16_t* minor);
    struct SDeviceLibraryVersionQueries
    {
        HVIOGetDLLVersionProc hvio = nullptr;
        ZipIOGetDLLVersionProc zipIO = nullptr;
    };
    // The opened HVIO library and its diagnostic-threshold function, installed by the device
    // layer while it holds the library open (GHook<GUtils::SHVIOLibrary>): the log file sets the
    // library's diagnostic level through them, and the version query is asked about that library.
    using HVIOSetTraceThresholdProc = void (*)(void* library, int threshold);
    struct SHVIOLibrary
    {
        void* library = nullptr;
        HVIOSetTraceThresholdProc setThreshold = nullptr;
    };
    static void* GetHVIOLibrary();
    static HVIOSetTraceThresholdProc GetHVIOTraceThresholdProc();
    // Sets the threshold of the opened library; nothing when none is open.
    static void SetHVIOTraceThreshold(int threshold);
    // The two queries installed now (so a test can put them back).
    static std::pair<HVIOGetDLLVersionProc, ZipIOGetDLLVersionProc> GetDeviceLibraryVersionQueries();
    // "major.minor" of the library; empty when it is absent or its query fails.
    static cppstring GetHVIOLibVersion();
    static cppstring GetZipIOLibVersion();

    // ---- Platform services ----
    // Byte order of device and file protocols: the first byte is always the least significant.
    // Each returns false, writing nothing, when a pointer is null.
    static bool OSConvertShortToBytes(short value, unsigned char* first, unsigned char* second);
    static bool OSConvertBytesToShort(char first, char second, short* value);
    static bool OSConvertIntToBytes(int value, unsigned char* first, unsigned char* second, unsigned char* third,
                                    unsigned char* fourth);
    static bool OSConvertBytesToInt(unsigned char first, unsigned char second, unsigned char third,
                                    unsigned char fourth, int* value);
    static bool OSConvertFloatToBytes(float value, unsigned char* first, unsigned char* second,
                                      unsigned char* third, unsigned char* fourth);
    static bool OSConvertBytesToFloat(unsigned char first, unsigned char second, unsigned char third,
                                      unsigned char fourth, float* value);
    // Values read in a fixed byte order, brought to host (little-endian) order.
    static int OSConvertIntelIntToPlatformInt(int value);
    static short OSConvertIntelShortToPlatformShort(short value);
    static float OSConvertIntelFloatToPlatformFloat(float value);
    static double OSConvertIntelRealToPlatformReal(double value);
    static int OSConvertMacIntToPlatformInt(int value);

    // The running system, as "Linux <kernel release> (<distribution>)".
    static cppstring OSGetVersionString();
    // The version gates of the menu model name releases of another system; every feature they
    // stand for exists here, so they all answer true.
    static bool OSIsVersionNOrGreater(int minor);
    static bool OSIsVersionMacLionOrGreater();
    static bool OSIsVersionMacYosemiteOrGreater();
    // The account (login) name of the user running the program.
    static cppstring OSGetUserName();
    // True on the process's main thread.
    static bool OSIsMainThread();

    // Suspends the calling thread for ms milliseconds.
    static void Sleep(unsigned long ms);
    static void OSSleep(unsigned long ms);

    // The user's text for a caught exception; the exceptions need no freeing here.
    static cppstring OSGetExceptionErrorString(const std::bad_alloc& exception);
    static cppstring OSGetExceptionErrorString(const std::bad_exception& exception);
    static void OSDeleteExceptionPtr(const std::bad_alloc& exception);
    static void OSDeleteExceptionPtr(const std::bad_exception& exception);

    // Folders; each ends in "/" except the web root.
    // The folder of the program's executable.
    static cppstring OSGetExecutableFolder();
    // The resources folder.
    static cppstring OSGetSupportFolder();
    // "Temporary Items" in the application's own folder, created when missing (mode 0700).
    // Without an own folder it lies in the private temporary folder below, and when it cannot be
    // made the private temporary folder itself is the answer: never a shared folder such as /tmp.
    // Called on the main thread: those failures show a message box.
    static cppstring OSGetApplicationTemporaryFolder();
    // The user's private temporary folder: "graphoni-<uid>" in $TMPDIR (or /tmp), created with
    // mode 0700 and used only when it is a real folder owned by the user and closed to others;
    // otherwise a fresh private folder for this run. Safe from any thread.
    static cppstring OSGetSystemTemporaryFolder();
    // The folder "Talwick/<name>.wpkg" in the first system-wide data folder ($XDG_DATA_DIRS, then
    // the resources folder) that holds it, without a trailing "/"; empty when there is none.
    static cppstring OSGetWebRootForPackage(const cppstring& name);

    // Answers of other platforms' needs.
    static void OSFloatingPointExceptionReset();
    static bool OSIsQuickTimeAvailable();
    static bool OSIsVersion98OrME();
    static cppstring OSGetWinUSBDriverString();
    static void OSSetCurrentDirectory(const class GFileRef& folder);
    static cppstring OSGetLangIsoCode();

    // The C library's lower-case mapping in the current C locale; a code without a lower-case
    // form comes back unchanged. One name, not an overload set, so it can be passed to algorithms.
    static int tolower(int c);

    // ---- Platform string bridges ----

    // ---- Geometry helpers ----
    // The point rotated about the origin by angle (radians, or degrees when inDegrees).
    static SRealPoint RotatePoint(const SRealPoint& point, double angle, bool inDegrees);

    // ---- Number validity and range ----
    // The smallest magnitude treated as different from zero, and the largest a value may have.
    static constexpr double kRealMin = GRealNumbers::kRealMin;
    static constexpr double kRealMax = GRealNumbers::kRealMax;
    static constexpr double kFloatErrorAmount = 1e-8;
    static constexpr double kRealSmallValueMultiplier = 1e-14;
    static constexpr double kfTimeThreshold = 1e-7;
    static constexpr double kfMetersPerFoot = 0.3048;

    // Finite: neither NaN nor an infinity.
    static bool OSIsValidNumber(double x);
    // Inclusive, bounds in either order; true when any argument is not a valid number.
    static bool IsBetween(double bound1, double value, double bound2);
    // Clamped to +-kRealMax; a non-zero magnitude below kRealMin becomes +kRealMin. Zero and NaN
    // pass unchanged.
    static double RestrictReal(double x);
    // reference - tolerance < value < reference + tolerance.
    static bool RealEquivalence(double tolerance, double reference, double value);
};

// Replaces the contents of to with the texts of from, in order.
void TempConvertVectorWStringToStringVector(const std::vector<std::wstring>& from, std::vector<cppstring>* to);
