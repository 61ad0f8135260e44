// The resource-string files (QLBResourceStrings): the input is a string file of a string folder,
// read from a file as the program reads it at start-up, with the fix-ups and the expansion of
// embedded keys; then a few look-ups run on what was read.
//
// The input is the user's settings file, the last one read, so each of its entries overrides the
// others. The main file holds every key that the load and the look-ups below ask for: a missing key
// costs a report each time, and reports made the harness slow.
//
// Nothing read may be lost: every key line of the input that a plain reading of its bytes finds
// (an ASCII key holding IDSX or LINUXSX_) must be found, and an entry whose line is plain ASCII
// without anything the load rewrites must have the text between its quotes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
// The keys the load and the look-ups below ask for, with the program's texts.
const char kMainFile[] =
    "IDSX_OK \"OK\"\n"
    "IDSX_CANCEL \"Cancel\"\n"
    "IDSX_FUZZ_NUMBER \"2.5\"\n"
    "IDSX_AMPERSAND_SUB \"[&]\"\n"
    "IDSX_OK_DONE_SUB \"%OKDONE%\"\n"
    "IDSX_DONE_REPLACEMENT \"OK\"\n"
    "IDSX_APPNAME_SUB \"%APPNAME%\"\n"
    "IDSX_AMBL_TARGET_FILTER \";;Vistamere files (*.ambl)\"\n"
    "IDSX_AMBL_TARGET_FILTER_TIGHT \" *.ambl\"\n"
    "IDSX_ALL_AMBL_TYPES_TIGHT \" *.ambl *.vmbl\"\n"
    "IDSX_NATIVE_FILE_OPEN_FILTER_GN \"Graphoni files (*.gmbl *.cmbl<IDSX_AMBL_TARGET_FILTER_TIGHT>)<IDSX_AMBL_TARGET_FILTER>\"\n"
    "IDSX_NATIVE_FILE_OPEN_FILTER_TZ \"Graphoni files (*.cmbl *.gmbl<IDSX_AMBL_TARGET_FILTER_TIGHT>)<IDSX_AMBL_TARGET_FILTER>\"\n"
    "IDSX_NATIVE_FILE_OPEN_FILTER_VM \"Graphoni files (*.gmbl *.cmbl<IDSX_AMBL_TARGET_FILTER_TIGHT>)<IDSX_AMBL_TARGET_FILTER>\"\n"
    "IDSX_NATIVE_FILE_SAVE_FILTER_GN \"Graphoni files (*.gmbl)\"\n"
    "IDSX_NATIVE_FILE_SAVE_FILTER_TZ \"Graphoni files (*.cmbl)\"\n"
    "IDSX_NATIVE_FILE_SAVE_FILTER_VM \"Graphoni files (*.gmbl<IDSX_AMBL_TARGET_FILTER_TIGHT>)\"\n"
    "IDSX_NATIVE_FILE_IMPORT_FILTER_TZ \"Graphoni files (*.cmbl *.gmbl<IDSX_AMBL_TARGET_FILTER_TIGHT>)<IDSX_AMBL_TARGET_FILTER>\"\n"
    "IDSX_NATIVE_FILE_IMPORT_FILTER_GN \"Graphoni files (*.gmbl *.cmbl<IDSX_AMBL_TARGET_FILTER_TIGHT>)<IDSX_AMBL_TARGET_FILTER>\"\n"
    "IDSX_NATIVE_FILE_IMPORT_FILTER_VM \"Graphoni files (*.gmbl *.cmbl<IDSX_AMBL_TARGET_FILTER_TIGHT>)<IDSX_AMBL_TARGET_FILTER>\"\n";

// The input's entries as a plain reading of its bytes sees them: key -> the text between the
// quotes when the line is plain (no text when it is not). A later line of a key replaces it.
std::map<std::string, std::optional<std::string>> PlainEntries(const std::uint8_t* data, std::size_t size)
{
    std::map<std::string, std::optional<std::string>> entries;
    std::size_t start = 0;
    while (start < size)
    {
        std::size_t end = start;
        while (end < size && data[end] != '\n')
            ++end;
        std::string line(reinterpret_cast<const char*>(data + start), end - start);
        start = end + 1;
        // "//" starts a comment outside quotes; a quote after a backslash does not count. Every
        // byte the reader looks at is ASCII, and it decodes no other byte into ASCII.
        bool inQuote = false;
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
        {
            if (line[i + 1] == '"' && line[i] != '\\')
                inQuote = !inQuote;
            if (!inQuote && line[i] == '/' && line[i + 1] == '/')
            {
                line.resize(i);
                break;
            }
        }
        const std::string key = line.substr(0, line.find_first_of(" \t"));
        if (key.find("IDSX") == std::string::npos && key.find("LINUXSX_") == std::string::npos)
            continue;
        bool plainKey = true;
        for (unsigned char c : key)
            plainKey = plainKey && c > 0x20 && c < 0x7F;
        if (!plainKey)
        {
            entries.erase(key);  // what the reader makes of it is its own; the key is not asked
            continue;
        }
        // The text is checked only where the load changes nothing: no escape, marker, embedded
        // key, ellipsis or entity, and a pair of quotes.
        bool plainText = true;
        for (unsigned char c : line)
            plainText = plainText && ((c >= 0x20 && c < 0x7F) || c == '\t') && c != '\\' && c != '<' && c != '&' &&
                        c != '[' && c != '%' && c != '.';
        const std::size_t first = line.find('"');
        const std::size_t last = line.rfind('"');
        std::optional<std::string> text;
        if (plainText && first != std::string::npos && last != first)
            text = line.substr(first + 1, last - first - 1);
        else if (plainText && first == std::string::npos)
            text = std::string();
        entries[key] = text;
    }
    return entries;
}

bool IsMarkerOrFilterKey(const std::string& key)
{
    return key == "IDSX_AMPERSAND_SUB" || key == "IDSX_OK_DONE_SUB" || key == "IDSX_DONE_REPLACEMENT" ||
           key == "IDSX_APPNAME_SUB" || key.rfind("IDSX_NATIVE_FILE_", 0) == 0 || key.rfind("IDSX_AMBL_", 0) == 0 ||
           key == "IDSX_ALL_AMBL_TYPES_TIGHT";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    static const std::string folder = [] {
        const std::string path = FuzzSupport::PrivateHome() + "/strings";
        std::filesystem::create_directories(path);
        std::ofstream(path + "/LocalizableStrings.txt", std::ios::binary | std::ios::trunc) << kMainFile;
        // The English file must be there; the sensor strings have a harness of their own.
        for (const char* name : {"EnglishStrings.txt", "LocalizableSensorStrings.txt"})
            std::ofstream(path + "/" + name, std::ios::binary | std::ios::trunc);
        return path;
    }();
    {
        std::ofstream settings(folder + "/UserSettings.txt", std::ios::binary | std::ios::trunc);
        settings.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    QLBResourceStrings::ReloadResourceStringsFromFolder(GTextUtils::ConvertUTF8StringToUTF16WideString(folder));

    // A marker the input rewrote changes every text: then only the keys are checked.
    const auto entries = PlainEntries(data, size);
    bool markersKept = true;
    for (const auto& [key, text] : entries)
        markersKept = markersKept && !IsMarkerOrFilterKey(key);
    for (const auto& [key, text] : entries)
    {
        const cppstring wideKey = GTextUtils::ConvertUTF8StringToUTF16WideString(key);
        const std::uint64_t index = QLBResourceStrings::GetStringIndexByKey(wideKey.c_str());
        if (index == QLBResourceStrings::kNotFoundIndex)
        {
            std::fprintf(stderr, "resource strings: the key %s of the input was lost\n", key.c_str());
            std::abort();
        }
        if (markersKept && text &&
            QLBResourceStrings::GetStringByIndex(index) != GTextUtils::ConvertUTF8StringToUTF16WideString(*text))
        {
            std::fprintf(stderr, "resource strings: the text of %s is not \"%s\"\n", key.c_str(), text->c_str());
            std::abort();
        }
    }

    const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_OK");
    if (first != QLBResourceStrings::kNotFoundIndex)
        QLBResourceStrings::GetStringByIndex(first);
    QLBResourceStrings::ReplaceEmbeddedKeys(L"<IDSX_OK> <IDSX_CANCEL");
    QLBResourceStrings::GetRealFromStringsFile(L"IDSX_FUZZ_NUMBER", 1.0);
    QLBResourceStrings::ReplaceLocalFunctionWithEnglishFunction(L"sin(x)+cos(x)");
    return 0;
}
