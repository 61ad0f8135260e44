#include "text/QLBResourceStrings.h"
#include "text/QLBResourceStringsGeneration.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <mutex>
#include <set>
#include <thread>

#include "text/GDiagnostics.h"
#include "text/GRealNumbers.h"
#include "text/GEdition.h"
#include "text/GTextFile.h"
#include "text/GTextUtils.h"
#include "text/QLBLocalizableSensorStrings.h"

// Tables, file reading, the load and the lookups. The formula-name translation lives in
// QLBResourceStrings_Translation.cpp.

std::vector<cppstring> QLBResourceStrings::stringData;
std::map<cppstring, uint64_t> QLBResourceStrings::stringIndices;
std::map<cppstring, double> QLBResourceStrings::stringToReal;

const wchar_t* const QLBResourceStrings::kLocalizableStringsFileName = L"LocalizableStrings.txt";
const wchar_t* const QLBResourceStrings::kEnglishStringsFileName = L"EnglishStrings.txt";
const wchar_t* const QLBResourceStrings::kUserSettingsFileName = L"UserSettings.txt";
const wchar_t* const QLBResourceStrings::kSensorStringsFileName = L"LocalizableSensorStrings.txt";

namespace
{
// The load runs once; a thread that asks while another loads waits for it. The loading thread's own
// nested lookups must not wait (they would deadlock) nor start the load again.
std::mutex s_loadMutex;
std::atomic<bool> s_loaded{false};
// Counts the changes of the tables, for those who keep what they read from them.
std::atomic<uint64_t> s_generation{0};
std::atomic<std::thread::id> s_loadingThread{};

// Marks the calling thread as the loader for the duration of a load. The tables count as loaded
// afterwards also when the load yielded nothing: later lookups then report their keys instead of
// reading the files again on every call.
struct LoadingMark
{
    LoadingMark() { s_loadingThread.store(std::this_thread::get_id()); }
    ~LoadingMark()
    {
        s_loadingThread.store(std::thread::id());
        s_loaded.store(true, std::memory_order_release);
    }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;
};

// The numeric settings are cached from worker threads too.
std::mutex s_realCacheMutex;

// While a missing-key report (or the load's own error message) is on screen, further missing keys
// of the same thread are traced only: the box's button title is itself a lookup, and a missing
// "IDSX_OK" would otherwise report itself without end.
thread_local int t_messageSuppression = 0;

struct MessageSuppression
{
    MessageSuppression() { ++t_messageSuppression; }
    ~MessageSuppression() { --t_messageSuppression; }
    MessageSuppression(const MessageSuppression&) = delete;
    MessageSuppression& operator=(const MessageSuppression&) = delete;
};

// Messages of a load wait until the load has finished and released its lock: a box asked for on a
// worker thread is answered on the main thread, which may itself be waiting for the load.
std::vector<cppstring> s_deferredMessages;
// The main string file was missing: the program ends once the load's messages have been shown.
bool s_exitAfterLoad = false;

bool IsLoadingThread() { return s_loadingThread.load() == std::this_thread::get_id(); }

void ShowMessage(const cppstring& text)
{
    if (IsLoadingThread())
    {
        s_deferredMessages.push_back(text);
        return;
    }
    MessageSuppression quiet;
    GDiagnostics::MessageBox(text);
}

[[noreturn]] void ExitForMissingMainFile()
{
    GSTD_TRACE(cppstring(L"The main string file is missing; the program ends."));
    std::fflush(nullptr);
    std::exit(1);
}

// Runs on the thread that loaded, after the load has released its lock.
void FinishLoad()
{
    std::vector<cppstring> messages;
    bool exitNow = false;
    {
        std::lock_guard<std::mutex> lock(s_loadMutex);
        messages.swap(s_deferredMessages);
        exitNow = s_exitAfterLoad;
        s_exitAfterLoad = false;
    }
    for (const cppstring& message : messages)
        ShowMessage(message);
    if (exitNow)
        ExitForMissingMainFile();
}

// ---- Reading a resource-string file ----

// "//" starts a comment unless it stands inside a quoted text; a quote right after a backslash
// never opens or closes one.
cppstring CutComment(const cppstring& line)
{
    bool inQuote = false;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
    {
        if (line[i + 1] == L'"' && line[i] != L'\\')
            inQuote = !inQuote;
        if (!inQuote && line[i] == L'/' && line[i + 1] == L'/')
            return cppstring(line.substr(0, i));
    }
    return line;
}

cppstring ResolveReaderEscapes(cppstring text)
{
    GTextUtils::StringReplace(&text, L"\\\"", L"\"");
    GTextUtils::StringReplace(&text, L"\\n", L"\n");
    GTextUtils::StringReplace(&text, L"\\t", L"\t");
    GTextUtils::StringReplace(&text, L"\\\\", L"\\");
    return text;
}

// ---- Embedded keys ----

// Texts embedding other texts several times over grow geometrically with the depth of the
// embedding; an expansion stops at this length (or at the text's own length, when that is more).
constexpr std::size_t kMaxExpandedLength = 64 * 1024;

// How far back a text's self-references reach: the chain depth of the outermost key they name, or
// this when they name none.
constexpr std::size_t kReachesNothing = static_cast<std::size_t>(-1);

// What one expansion of a key costs beyond the characters it reads and writes, in characters.
constexpr std::size_t kExpansionCost = 64;
// The work that one load (or one text expanded on its own) may spend on expansions that cannot be
// kept for the whole load, in characters read and written.
constexpr std::size_t kMaxLoadWork = 64 * kMaxExpandedLength;

// Expands the embedded keys of the texts of one load (or of one text).
//
// A key met again inside its own expansion stands for itself by name, so what a key expands to
// can depend on the keys being expanded around it. The expansion of a key that lies on no cycle of
// references to other keys does not: it is kept and reused. Those that met no self-reference at
// all hold for the whole load; the others only until a text they read is rewritten. Keys on a
// cycle are expanded anew wherever they stand. That work is bounded: per text, what is spent on
// keys on a cycle (as much as reading and writing kMaxExpandedLength characters, or the text's
// own length when that is more), and per load, everything not kept for the whole load
// (kMaxLoadWork); beyond either the expansion stops, as at the length limit. So a load costs time
// in proportion to its texts and to what they expand to, whatever the references.
struct EmbeddedKeyExpansion
{
    std::map<cppstring, cppstring> lookedUp;     // one lookup per distinct key
    std::map<cppstring, cppstring> expandedFree;  // expansions that met no self-reference: the same wherever they stand
    // Of those, the ones cut at the standard limit: their first kMaxExpandedLength characters. Kept
    // so that a load whose texts share a deep embedding pays for it once, not once per text.
    std::map<cppstring, cppstring> expandedCut;
    // Expansions of keys on no cycle that met self-references below them: the same wherever they
    // stand, as long as the texts they read stand.
    std::map<cppstring, cppstring> expandedClosed;
    std::map<cppstring, cppstring> expandedClosedCut;  // of those, the ones cut at the standard limit
    // The keys whose texts the expansions in expandedClosed (or those to come) read.
    std::set<cppstring> readSinceRewrite;
    std::vector<cppstring> chain;                 // keys being expanded, outermost first
    std::map<cppstring, std::size_t> depthInChain;  // the same keys: their place in the chain
    std::set<cppstring> reportedSelfReferences;   // of the current text: each traced once
    cppstring owner;                              // the key of the text being expanded, when known
    std::size_t limit = kMaxExpandedLength;
    std::size_t ringWork = 0;                     // spent on keys on a cycle for the current text
    std::size_t loadWork = 0;                     // spent on expansions not kept for the whole load
    bool cut = false;                             // the length or work limit was reached: nothing more is expanded

    // Starts the expansion of another text of the load.
    void StartText(const cppstring& textOwner, std::size_t textLength)
    {
        lookedUp.clear();  // earlier texts of the load are expanded by now
        chain.clear();
        depthInChain.clear();
        reportedSelfReferences.clear();
        owner = textOwner;
        limit = std::max(kMaxExpandedLength, textLength);
        ringWork = 0;
        cut = false;
    }

    // The load rewrote the key's text. Kept expansions that may have read the old text go, unless
    // what they would read from now on makes no difference: the key's own kept expansion.
    void Rewritten(const cppstring& key, const cppstring& text)
    {
        if (readSinceRewrite.count(key) == 0 || expandedFree.count(key) != 0)
            return;
        if (const auto kept = expandedClosed.find(key); kept != expandedClosed.end() && kept->second == text)
            return;
        if (const auto kept = expandedClosedCut.find(key); kept != expandedClosedCut.end() && kept->second == text)
            return;
        expandedClosed.clear();
        expandedClosedCut.clear();
        readSinceRewrite.clear();
    }

    const cppstring& TextOf(const cppstring& key)
    {
        auto found = lookedUp.find(key);
        if (found == lookedUp.end())
            found = lookedUp.emplace(key, QLBResourceStrings::StringValueForKey(key.c_str())).first;
        readSinceRewrite.insert(key);
        return found->second;
    }

    // Cuts the result at the limit; true when it had to.
    bool CutAtLimit(cppstring& result, const cppstring& key)
    {
        if (result.size() <= limit)
            return false;
        result.resize(limit);
        if (!cut)
        {
            cut = true;
            GSTD_TRACE(cppstring(L"Embedded keys make the text ") + (owner.empty() ? cppstring() : owner + L" ") +
                       L"longer than " + GTextUtils::Size_tToCPPString(limit) + L" characters at " + key +
                       L"; the text is cut there");
        }
        return true;
    }

    // Counts work done on an expansion that is not kept for the whole load; once it is too much,
    // nothing more is expanded.
    void Spend(std::size_t characters, bool onCycle, const cppstring& key)
    {
        loadWork += characters;
        if (onCycle)
            ringWork += characters;
        if (cut || (ringWork <= limit && loadWork <= kMaxLoadWork))
            return;
        cut = true;
        GSTD_TRACE(cppstring(L"Embedded keys of the text ") + (owner.empty() ? cppstring() : owner + L" ") +
                   L"refer to each other too often; the expansion stops at " + key);
    }

    // One left-to-right pass; what an expansion inserts is expanded in full before it goes in.
    // reaches: the outermost chain depth that a self-reference within the text named, other than
    // the text's own key naming itself (kReachesNothing when none); metSelfReference: whether any
    // name stood in for a text that embeds itself.
    cppstring Expand(const cppstring& text, std::size_t& reaches, bool& metSelfReference)
    {
        static const cppstring kOpening = L"<IDSX_";
        const std::size_t ownDepth = chain.empty() ? kReachesNothing : chain.size() - 1;
        const cppstring where = chain.empty() ? owner : chain.back();
        cppstring result;
        std::map<cppstring, cppstring> expandedHere;
        std::size_t position = 0;
        while (!cut)
        {
            const std::size_t open = text.find(kOpening, position);
            if (open == cppstring::npos)
                break;
            const std::size_t close = text.find(L'>', open);
            if (close == cppstring::npos)
            {
                GSTD_TRACE(cppstring(L"Embedded key without a closing '>': ") + text.substr(open));
                break;
            }
            result.append(text, position, open - position);
            const cppstring key = text.substr(open + 1, close - open - 1);
            auto done = expandedHere.find(key);
            if (done == expandedHere.end())
            {
                cppstring expansion;
                if (const auto inChain = depthInChain.find(key); inChain != depthInChain.end())
                {
                    // A text that embeds itself would grow without end: its name stands in instead.
                    if (reportedSelfReferences.insert(key).second)
                        GSTD_TRACE(cppstring(L"Embedded key refers to itself: ") + key);
                    expansion = key;
                    metSelfReference = true;
                    if (inChain->second != ownDepth)
                        reaches = std::min(reaches, inChain->second);
                }
                else if (const auto free = expandedFree.find(key); free != expandedFree.end())
                    expansion = free->second;
                else if (const auto wasCut = expandedCut.find(key);
                         limit == kMaxExpandedLength && wasCut != expandedCut.end())
                    expansion = wasCut->second;
                else if (const auto closed = expandedClosed.find(key); closed != expandedClosed.end())
                {
                    expansion = closed->second;
                    metSelfReference = true;
                }
                else if (const auto closedCut = expandedClosedCut.find(key);
                         limit == kMaxExpandedLength && closedCut != expandedClosedCut.end())
                {
                    expansion = closedCut->second;
                    metSelfReference = true;
                }
                else
                {
                    const cppstring& keyText = TextOf(key);
                    const std::size_t depth = chain.size();
                    chain.push_back(key);
                    depthInChain.emplace(key, depth);
                    std::size_t innerReaches = kReachesNothing;
                    bool inner = false;
                    expansion = Expand(keyText, innerReaches, inner);
                    depthInChain.erase(key);
                    chain.pop_back();
                    if (!inner)
                    {
                        if (!cut)
                            expandedFree.emplace(key, expansion);
                        else if (limit == kMaxExpandedLength && expansion.size() == limit)
                            expandedCut.emplace(key, expansion);
                    }
                    else
                    {
                        metSelfReference = true;
                        // Self-references below this key only: none of the keys around it matter.
                        const bool onCycle = innerReaches <= depth;
                        if (!onCycle && !cut)
                            expandedClosed.emplace(key, expansion);
                        else if (!onCycle && limit == kMaxExpandedLength && expansion.size() == limit)
                            expandedClosedCut.emplace(key, expansion);
                        reaches = std::min(reaches, innerReaches);
                        Spend(keyText.size() + expansion.size() + kExpansionCost, onCycle, key);
                    }
                }
                done = expandedHere.emplace(key, std::move(expansion)).first;
            }
            result.append(done->second);
            if (CutAtLimit(result, key))
                return result;
            position = close + 1;
        }
        if (!cut)
            result.append(text, position, cppstring::npos);
        CutAtLimit(result, where);
        return result;
    }
};

// The expansions of one load share what they expanded.
cppstring ExpandEmbeddedKeys(const cppstring& text, const cppstring& owner, EmbeddedKeyExpansion& expansion)
{
    expansion.StartText(owner, text.size());
    std::size_t reaches = kReachesNothing;
    bool metSelfReference = false;
    return expansion.Expand(text, reaches, metSelfReference);
}

cppstring ExpandEmbeddedKeys(const cppstring& text, const cppstring& owner)
{
    EmbeddedKeyExpansion expansion;
    return ExpandEmbeddedKeys(text, owner, expansion);
}

// The file filters of the open and save dialogs (positions 0 to 5) and of the import dialog (6 to 8).
const wchar_t* const kFilterKeys[9] = {
    L"IDSX_NATIVE_FILE_OPEN_FILTER_GN",   L"IDSX_NATIVE_FILE_OPEN_FILTER_TZ",   L"IDSX_NATIVE_FILE_OPEN_FILTER_VM",
    L"IDSX_NATIVE_FILE_SAVE_FILTER_GN",   L"IDSX_NATIVE_FILE_SAVE_FILTER_TZ",   L"IDSX_NATIVE_FILE_SAVE_FILTER_VM",
    L"IDSX_NATIVE_FILE_IMPORT_FILTER_TZ", L"IDSX_NATIVE_FILE_IMPORT_FILTER_GN", L"IDSX_NATIVE_FILE_IMPORT_FILTER_VM",
};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------------------------

void QLBResourceStrings::EnsureLoaded()
{
    if (s_loaded.load(std::memory_order_acquire))
        return;
    if (IsLoadingThread())
        return;  // a lookup made by the load itself: read the tables as they stand

    {
        std::lock_guard<std::mutex> lock(s_loadMutex);
        if (s_loaded.load(std::memory_order_acquire))
            return;
        LoadingMark mark;
        OSInitResourceStrings();
    }
    FinishLoad();
}

void QLBResourceStrings::LoadResourceStrings() { EnsureLoaded(); }

void QLBResourceStrings::ReloadResourceStringsFromFolder(const cppstring& folder)
{
    {
        std::lock_guard<std::mutex> lock(s_loadMutex);
        s_loaded.store(false, std::memory_order_release);
        stringData.clear();
        stringIndices.clear();
        s_generation.fetch_add(1, std::memory_order_relaxed);
        {
            std::lock_guard<std::mutex> cacheLock(s_realCacheMutex);
            stringToReal.clear();
        }
        ForgetTranslationPairs();
        QLBLocalizableSensorStrings::Clear();
        LoadingMark mark;
        InitResourceStringsFromFolder(folder);
    }
    FinishLoad();
}

void QLBResourceStrings::FreeResourceStrings()
{
    std::lock_guard<std::mutex> lock(s_loadMutex);
    stringData.clear();
    stringIndices.clear();
    s_loaded.store(false, std::memory_order_release);
    s_generation.fetch_add(1, std::memory_order_relaxed);
}

void QLBResourceStrings::InitResourceStringsFromFolder(const cppstring& folder)
{
    const auto startTime = std::chrono::steady_clock::now();

    auto pathOf = [&folder](const wchar_t* fileName) {
        cppstring path = folder;
        if (!path.empty() && path.back() != L'/')
            path += L'/';
        path += fileName;
        return path;
    };
    const cppstring localizablePath = pathOf(kLocalizableStringsFileName);
    const cppstring englishPath = pathOf(kEnglishStringsFileName);
    const cppstring userSettingsPath = pathOf(kUserSettingsFileName);
    const cppstring sensorPath = pathOf(kSensorStringsFileName);

    const bool localizableRead = ReadStringsFromFile(localizablePath);
    const bool englishRead = ReadStringsFromFile(englishPath);
    const bool userSettingsRead = ReadStringsFromFile(userSettingsPath);
    const bool sensorRead = QLBLocalizableSensorStrings::ReadStringsFromFile(sensorPath);

    const std::pair<bool, const cppstring*> results[] = {
        {localizableRead, &localizablePath},
        {englishRead, &englishPath},
        {userSettingsRead, &userSettingsPath},
        {sensorRead, &sensorPath},
    };
    for (const auto& [read, path] : results)
        if (!read)
            GSTD_TRACE(cppstring(L"Could not open the string file ") + *path);

    if (!localizableRead || !userSettingsRead || !englishRead)
    {
        const cppstring& failedPath = !localizableRead ? localizablePath
                                      : !userSettingsRead ? userSettingsPath
                                                          : englishPath;
        ShowMessage(cppstring(L"Error opening support file: ") + failedPath + L"\n" +
                    L"Your installation may be corrupted. Please reinstall this software.");
    }
    if (!localizableRead)
    {
        // Without the main file nearly every text is missing: nothing useful can follow. A plain
        // exit after the message, not an assertion report, since nothing in the program failed.
        if (!IsLoadingThread())
            ExitForMissingMainFile();
        s_exitAfterLoad = true;
        return;
    }

    // The markers as the reader left them, before any entry is rewritten.
    const cppstring ampersandMarker = StringValueForKey(L"IDSX_AMPERSAND_SUB");
    const cppstring okDoneMarker = StringValueForKey(L"IDSX_OK_DONE_SUB");
    const cppstring doneReplacement = StringValueForKey(L"IDSX_DONE_REPLACEMENT");
    const cppstring appNameMarker = StringValueForKey(L"IDSX_APPNAME_SUB");
    const cppstring applicationName = cppstring(GEdition::kApplicationName);

    // The key of each entry, for the traces of its expansion.
    std::vector<const cppstring*> keyOfEntry(stringData.size(), nullptr);
    for (const auto& [key, index] : stringIndices)
        if (index < keyOfEntry.size())
            keyOfEntry[index] = &key;

    EmbeddedKeyExpansion expansion;
    for (std::size_t i = 0; i < stringData.size(); ++i)
    {
        cppstring text = stringData[i];
        // Before the escapes are resolved: afterwards "&#153;" is already a control character.
        GTextUtils::StringReplace(&text, L"&#153;", L"\u2122");
        GTextUtils::ReplaceCharacterEscapesWithCharacters(&text);
        GTextUtils::StringReplace(&text, ampersandMarker, L"");
        GTextUtils::StringReplace(&text, L"...", L"\u2026");
        GTextUtils::StringReplace(&text, appNameMarker, applicationName);
        GTextUtils::StringReplace(&text, L"&euro;", L"\u20AC");
        GTextUtils::StringReplace(&text, okDoneMarker, doneReplacement);
        stringData[i] = ExpandEmbeddedKeys(text, keyOfEntry[i] ? *keyOfEntry[i] : cppstring(), expansion);
        if (keyOfEntry[i])
            expansion.Rewritten(*keyOfEntry[i], stringData[i]);
    }

    PostReadStringFixUp();

    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startTime).count();
    GSTD_TRACE(cppstring(L"Init: Reading strings file: ") + GTextUtils::LongToCPPString(static_cast<long>(elapsed)) +
               L" ms\r");
}

bool QLBResourceStrings::ReadStringsFromFile(const cppstring& path)
{
    cppstring text;
    if (!GTextFile::ReadUTF8(path, &text))
        return false;
    std::wistringstream in(text);
    ReadStringsFromStream(in, path);
    return true;
}

void QLBResourceStrings::ReadStringsFromStream(std::wistream& in, const cppstring& sourceName)
{
    uint64_t nextIndex = stringData.size();
    std::wstring rawLine;
    long lineNumber = 0;
    while (std::getline(in, rawLine, L'\n'))
    {
        ++lineNumber;
        const cppstring line = CutComment(rawLine);
        if (line.empty())
            continue;
        const cppstring key = line.substr(0, line.find_first_of(L" \t"));
        if (key.find(L"IDSX") == cppstring::npos && key.find(L"LINUXSX_") == cppstring::npos)
            continue;

        cppstring text;
        const std::size_t firstQuote = line.find(L'"');
        if (firstQuote != cppstring::npos)
        {
            const std::size_t lastQuote = line.rfind(L'"');
            if (lastQuote == firstQuote)
            {
                // A damaged line (the user's own settings file too) must not stop the program.
                GSTD_TRACE(cppstring(L"String file ") + sourceName + L", line " +
                           GTextUtils::LongToCPPString(lineNumber) + L", has only one double quote: " + line);
                text = line.substr(firstQuote + 1);
            }
            else
                text = line.substr(firstQuote + 1, lastQuote - firstQuote - 1);
            text = ResolveReaderEscapes(text);
        }
        stringIndices[key] = nextIndex++;
        stringData.push_back(std::move(text));
    }
    s_generation.fetch_add(1, std::memory_order_relaxed);
}

void QLBResourceStrings::PostReadStringFixUp()
{
    const cppstring targetFilter = StringValueForKey(L"IDSX_AMBL_TARGET_FILTER");
    const cppstring tightTargetFilter = StringValueForKey(L"IDSX_AMBL_TARGET_FILTER_TIGHT");

    cppstring openSaveTarget, openSaveTight, importTarget, importTight;
    if (GEdition::kSupportVM4InFilters)
    {
        openSaveTarget = targetFilter;
        importTarget = targetFilter;
        openSaveTight = GEdition::kSupportALLVM4TypesInOpenSaveFilters
                            ? StringValueForKey(L"IDSX_ALL_AMBL_TYPES_TIGHT")
                            : tightTargetFilter;
        importTight = GEdition::kSupportALLVM4TypesInImportFilters
                          ? StringValueForKey(L"IDSX_ALL_AMBL_TYPES_TIGHT")
                          : tightTargetFilter;
    }

    for (int position = 0; position < 9; ++position)
    {
        cppstring filter = StringValueForKey(kFilterKeys[position]);
        const uint64_t index = GetStringIndexByKey(kFilterKeys[position]);
        GTextUtils::StringReplace(&filter, targetFilter, L"####");
        GTextUtils::StringReplace(&filter, tightTargetFilter, L"@@@@");
        const bool openSave = position < 6;
        GTextUtils::StringReplace(&filter, L"####", openSave ? openSaveTarget : importTarget);
        GTextUtils::StringReplace(&filter, L"@@@@", openSave ? openSaveTight : importTight);
        // A filter key missing from the files has been reported and has nowhere to go.
        if (index < stringData.size())
            stringData[index] = filter;
    }
    s_generation.fetch_add(1, std::memory_order_relaxed);
}

uint64_t GetResourceStringsGeneration() { return s_generation.load(std::memory_order_relaxed); }

// ---------------------------------------------------------------------------------------------
// Lookups
// ---------------------------------------------------------------------------------------------

void QLBResourceStrings::ReportMissingKey(const cppstring& traceText, const cppstring& messageText)
{
    GSTD_TRACE(traceText);
    if (t_messageSuppression == 0)
        ShowMessage(messageText);
}

cppstring QLBResourceStrings::StringValueForKey(const wchar_t* key)
{
    EnsureLoaded();
    const cppstring keyText(key);
    const auto found = stringIndices.find(keyText);
    if (found == stringIndices.end())
    {
        ReportMissingKey(cppstring(L"Bad Key: ") + keyText,
                         cppstring(L"Error finding text string for key: ") + keyText + L"\n" +
                             L"Support Folder: " + OSGetResourcesFolder() + L"/\n" +
                             L"Your installation support files may need to be updated.");
        return keyText;
    }
    return found->second < stringData.size() ? stringData[found->second] : cppstring();
}

uint64_t QLBResourceStrings::GetStringIndexByKey(const wchar_t* key)
{
    EnsureLoaded();
    const cppstring keyText(key);
    const auto found = stringIndices.find(keyText);
    if (found == stringIndices.end())
    {
        GSTD_TRACE(cppstring(L"Key: {") + keyText + L"} not found in resource strings)");
        return kNotFoundIndex;
    }
    return found->second;
}

cppstring QLBResourceStrings::GetStringByIndex(uint64_t index)
{
    EnsureLoaded();
    if (index < stringData.size())
        return stringData[index];
    GSTD_TRACE(cppstring(L"Bad Index: ") + GTextUtils::Size_tToCPPString(static_cast<std::size_t>(index)));
    GSTD_ASSERT(false);
    return cppstring();
}

cppstring QLBResourceStrings::StringValueForKeyOrDefault(const wchar_t* key, cppstring defaultValue)
{
    EnsureLoaded();
    const cppstring keyText(key);
    const auto found = stringIndices.find(keyText);
    if (found == stringIndices.end())
    {
        GSTD_TRACE(cppstring(L"Bad Key with default value: ") + keyText);
        return defaultValue;
    }
    return found->second < stringData.size() ? stringData[found->second] : cppstring();
}

std::string QLBResourceStrings::GetNarrowStringByKey(const wchar_t* key)
{
    EnsureLoaded();
    const cppstring keyText(key);
    const auto found = stringIndices.find(keyText);
    if (found == stringIndices.end() || found->second >= stringData.size())
    {
        const cppstring report =
            keyText + (found == stringIndices.end() ? L": Bad key (not found)" : L": Bad key (index too big)");
        ReportMissingKey(report, report);
        return GTextUtils::ConvertUTF16WideStringToUTF8String(keyText);
    }
    return GTextUtils::ConvertUTF16WideStringToUTF8String(stringData[found->second]);
}

double QLBResourceStrings::GetRealFromStringsFile(const cppstring& key, double defaultValue)
{
    {
        std::lock_guard<std::mutex> lock(s_realCacheMutex);
        const auto cached = stringToReal.find(key);
        if (cached != stringToReal.end())
            return cached->second;
    }
    // Outside the lock: a missing key shows a message, and the lookup may load the tables.
    double value = GTextUtils::CPPStringToReal(StringValueForKey(key.c_str()));
    if (!GRealNumbers::IsValid(value))
        value = defaultValue;
    std::lock_guard<std::mutex> lock(s_realCacheMutex);
    // Another thread may have got there first; its value stands for the rest of the run.
    return stringToReal.emplace(key, value).first->second;
}

void QLBResourceStrings::ForgetCachedRealForTest(const cppstring& key)
{
    std::lock_guard<std::mutex> lock(s_realCacheMutex);
    stringToReal.erase(key);
}

cppstring QLBResourceStrings::ReplaceEmbeddedKeys(const cppstring& text)
{
    return ExpandEmbeddedKeys(text, cppstring());
}
