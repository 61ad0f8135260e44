#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "text/cppstring.h"

// One formula name in its two forms: the English name that documents store and the localized name
// that the user reads and types.
struct TranslationPair
{
    TranslationPair() = default;
    TranslationPair(cppstring english, cppstring localized)
        : englishName(std::move(english)), localizedName(std::move(localized))
    {
    }
    TranslationPair(const TranslationPair&) = default;
    TranslationPair(TranslationPair&&) noexcept = default;
    TranslationPair& operator=(const TranslationPair&) = default;
    TranslationPair& operator=(TranslationPair&&) noexcept = default;
    ~TranslationPair() = default;

    cppstring englishName;
    cppstring localizedName;
};

// The process-wide tables of resource texts and numeric settings, read from the string files of
// the resources folder. Static members only.
//
// The tables are loaded once, by the first lookup or by LoadResourceStrings, on whichever thread
// comes first; other threads asking meanwhile wait for that load to finish. Lookups made by the
// loading thread itself while the load runs (marker texts, button titles of its messages) read the
// tables as they stand. After the load the tables are only read, until FreeResourceStrings.
class QLBResourceStrings
{
public:
    QLBResourceStrings() = delete;

    // The index that stands for "no such key".
    static constexpr uint64_t kNotFoundIndex = ~static_cast<uint64_t>(0);

    // The string files, in reading order.
    static const wchar_t* const kLocalizableStringsFileName;  // the main file: the program cannot run without it
    static const wchar_t* const kEnglishStringsFileName;
    static const wchar_t* const kUserSettingsFileName;
    static const wchar_t* const kSensorStringsFileName;

    // ---- Loading ----

    // Loads the tables unless they are loaded already. The program calls it early at start-up, on
    // the main thread. When the main string file is missing it shows a message and ends the process
    // with exit status 1 (std::exit), without an assertion report.
    static void LoadResourceStrings();
    // Starts over from the string files of another folder (tests, tools): frees the tables and
    // forgets what was derived from them (numeric settings, formula-name lists, sensor names),
    // then loads.
    static void ReloadResourceStringsFromFolder(const cppstring& folder);

    // Platform half: finds the resources folder and loads it (InitResourceStringsFromFolder).
    // Runs under the load guard; call LoadResourceStrings instead.
    static void OSInitResourceStrings();
    // Platform half: the resources folder, without a trailing "/": GRAPHONI_RESOURCES when set,
    // else the installed share folder beside the program, else the source tree's.
    static cppstring OSGetResourcesFolder();
    // The whole load from one folder: the four files, the fix-ups of every text, the file filters.
    // Runs under the load guard.
    static void InitResourceStringsFromFolder(const cppstring& folder);

    // Appends the entries of one resource-string file; false (tables unchanged) when it cannot be
    // opened.
    static bool ReadStringsFromFile(const cppstring& path);
    // The same for text already decoded; the reader of ReadStringsFromFile. The source name only
    // goes into the trace of a damaged line. A key read again gets the new text; a number
    // already read for it (GetRealFromStringsFile) stays.
    static void ReadStringsFromStream(std::wistream& in, const cppstring& sourceName = cppstring());
    // Rewrites the nine file-filter texts.
    static void PostReadStringFixUp();
    // Empties the texts and the key map (not the numeric cache nor the formula-name lists); the
    // next lookup loads again. Call it only when no other thread looks anything up (at quit).
    static void FreeResourceStrings();

    // ---- Lookups ----

    static cppstring StringValueForKey(const wchar_t* key);
    static uint64_t GetStringIndexByKey(const wchar_t* key);
    static cppstring GetStringByIndex(uint64_t index);
    static cppstring StringValueForKeyOrDefault(const wchar_t* key, cppstring defaultValue);
    static std::string GetNarrowStringByKey(const wchar_t* key);
    // A numeric setting, read once per key and cached for the rest of the run (the first caller's
    // default wins). Safe from any thread.
    static double GetRealFromStringsFile(const cppstring& key, double defaultValue);
    // Tests only: forgets the cached number of one key, so that a test giving the key another
    // text for a while (ResourceStringScope) reads its number anew. The program never calls it.
    static void ForgetCachedRealForTest(const cppstring& key);
    // Replaces every "<IDSX_...>" in the text by that key's text, also inside the texts brought in.
    // The result stops at 65536 characters (or at the text's own length, when that is more); the
    // cut is traced. Keys that refer to each other in a ring are expanded anew on every path round
    // it: that work is bounded alike, and the expansion stops (traced) where it runs out.
    static cppstring ReplaceEmbeddedKeys(const cppstring& text);

    // ---- Formula function and constant names ----

    static cppstring ReplaceEnglishFunctionWithLocalFunction(const cppstring& text);
    static cppstring ReplaceLocalFunctionWithEnglishFunction(const cppstring& text);
    static cppstring ReplaceEnglishConstantWithLocalConstant(const cppstring& text);
    static cppstring ReplaceLocalConstantWithEnglishConstant(const cppstring& text);

    static std::vector<TranslationPair> CreateTranslationPairsFromIndexedStrings(uint64_t firstIndex,
                                                                                 uint64_t endIndex,
                                                                                 uint64_t firstEnglishIndex,
                                                                                 bool sortByEnglish);
    static cppstring GetReplacementString(uint64_t position);

private:
    // Loads when needed; returns once the tables may be read by this thread.
    static void EnsureLoaded();
    // The not-found report of the lookups that show a message.
    static void ReportMissingKey(const cppstring& traceText, const cppstring& messageText);
    static void ForgetTranslationPairs();

    static std::vector<cppstring> stringData;
    static std::map<cppstring, uint64_t> stringIndices;
    static std::map<cppstring, double> stringToReal;
};

// The short form the messages of many files are written with. Written once: a file's own copy
// would clash with another's when the build compiles them together in one unity batch.
namespace GResourceText
{
inline cppstring Text(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }
}  // namespace GResourceText
