// The sensor-name translations (QLBLocalizableSensorStrings): the input is the translation file,
// read as the resource-string load reads it, in an installation that is not English, so that the
// look-ups go through what was read.
//
// Nothing read may be lost: every entry line whose names a plain reading of the bytes knows (ASCII
// without character escapes) must translate, in both directions, as the last line that names them
// says (up to the first escape, which may spell any name).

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
#include "text/QLBLocalizableSensorStrings.h"
#include "text/QLBResourceStrings.h"

namespace
{
// A name of an entry as a plain reading sees it: its text when it is plain ASCII without escapes.
std::optional<std::string> PlainName(const std::string& text)
{
    for (unsigned char c : text)
        if (c >= 0x80 || c == '&' || c == 0)
            return std::nullopt;
    return text;
}

void Fail(const std::string& what)
{
    std::fprintf(stderr, "sensor strings: %s\n", what.c_str());
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    static const bool installed = [] {
        // A string folder of a translated installation; its own translation file is empty.
        const std::string folder = FuzzSupport::PrivateHome() + "/sensor-strings";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/LocalizableStrings.txt", std::ios::binary) << "IDSX_LOCALIZED_LANGUAGE \"Deutsch\"\n";
        for (const char* name : {"EnglishStrings.txt", "UserSettings.txt", "LocalizableSensorStrings.txt"})
            std::ofstream(folder + "/" + name, std::ios::binary);
        QLBResourceStrings::ReloadResourceStringsFromFolder(GTextUtils::ConvertUTF8StringToUTF16WideString(folder));
        return true;
    }();
    (void)installed;

    const FuzzSupport::ScratchFile file(data, size);
    QLBLocalizableSensorStrings::Clear();
    if (!QLBLocalizableSensorStrings::ReadStringsFromFile(GTextUtils::ConvertUTF8StringToUTF16WideString(file.Path())))
        Fail("a readable file did not read");

    // The plain reading: each map from a known name to the known other name (nothing when that
    // is not plain); a later line replaces an earlier one.
    std::map<std::string, std::optional<std::string>> toLocalized, toEnglish;
    bool escapedEnglish = false, escapedLocalized = false;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    std::size_t start = 0;
    while (start < bytes.size())
    {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        start = end + 1;
        std::size_t quotes = 0;
        for (char c : line)
            quotes += c == '"';
        if (line.empty() || line[0] != '"' || quotes != 4)
            continue;
        const std::size_t second = line.find('"', 1);
        const std::size_t third = line.find('"', second + 1);
        const std::size_t fourth = line.find('"', third + 1);
        const std::optional<std::string> english = PlainName(line.substr(1, second - 1));
        const std::optional<std::string> localized = PlainName(line.substr(third + 1, fourth - third - 1));
        // A character escape may spell any name, which then replaces that name's entry unseen.
        const bool englishEscaped = line.substr(1, second - 1).find('&') != std::string::npos;
        const bool localizedEscaped = line.substr(third + 1, fourth - third - 1).find('&') != std::string::npos;
        if (englishEscaped)
        {
            toLocalized.clear();
            escapedEnglish = true;
        }
        if (localizedEscaped)
        {
            toEnglish.clear();
            escapedLocalized = true;
        }
        if (english && !escapedEnglish)
            toLocalized[*english] = localized;
        if (localized && !escapedLocalized)
            toEnglish[*localized] = english;
    }

    for (const auto& [english, localized] : toLocalized)
        if (!english.empty() && localized && !localized->empty() &&
            QLBLocalizableSensorStrings::GetLocalizedSensorString(GTextUtils::ConvertUTF8StringToUTF16WideString(english)) !=
                GTextUtils::ConvertUTF8StringToUTF16WideString(*localized))
            Fail("the translation of \"" + english + "\" is not \"" + *localized + "\"");
    for (const auto& [localized, english] : toEnglish)
        if (english && !english->empty() &&
            QLBLocalizableSensorStrings::GetEnglishSensorStringFromLocalized(
                GTextUtils::ConvertUTF8StringToUTF16WideString(localized)) != GTextUtils::ConvertUTF8StringToUTF16WideString(*english))
            Fail("the English name of \"" + localized + "\" is not \"" + *english + "\"");
    return 0;
}
