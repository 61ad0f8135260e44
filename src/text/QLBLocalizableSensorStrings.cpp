#include "text/QLBLocalizableSensorStrings.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "text/GDiagnostics.h"
#include "text/GTextFile.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

std::map<cppstring, cppstring> QLBLocalizableSensorStrings::englishToLocalized;
std::map<cppstring, cppstring> QLBLocalizableSensorStrings::localizedToEnglish;

namespace
{
// The text of IDSX_LOCALIZED_LANGUAGE in an English installation: names are shown as stored.
const wchar_t* const kEnglishLanguage = L"_ENGLISH";

bool IsEnglishInstallation()
{
    return QLBResourceStrings::StringValueForKey(L"IDSX_LOCALIZED_LANGUAGE") == kEnglishLanguage;
}


}  // namespace

bool QLBLocalizableSensorStrings::ReadStringsFromFile(const cppstring& path)
{
    cppstring text;
    if (!GTextFile::ReadUTF8(path, &text))
        return false;
    std::wistringstream in(text);
    ReadStringsFromStream(in);
    return true;
}

void QLBLocalizableSensorStrings::ReadStringsFromStream(std::wistream& in)
{
    std::wstring line;
    while (std::getline(in, line, L'\n'))
    {
        // An entry is exactly two quoted names and begins with a quote; anything else is a note.
        if (line.empty() || line[0] != L'"' || std::count(line.begin(), line.end(), L'"') != 4)
            continue;
        const std::size_t second = line.find(L'"', 1);
        const std::size_t third = line.find(L'"', second + 1);
        const std::size_t fourth = line.find(L'"', third + 1);
        const cppstring english = GTextUtils::ReplaceCharacterEscapesWithCharacters(line.substr(1, second - 1));
        const cppstring localized = GTextUtils::ReplaceCharacterEscapesWithCharacters(line.substr(third + 1, fourth - third - 1));
        englishToLocalized[english] = localized;
        localizedToEnglish[localized] = english;
    }
}

cppstring QLBLocalizableSensorStrings::GetLocalizedSensorString(const cppstring& englishName)
{
    if (englishName.empty())
        return englishName;
    if (IsEnglishInstallation())
        return englishName;
    const auto found = englishToLocalized.find(englishName);
    if (found != englishToLocalized.end() && !found->second.empty())
        return found->second;
    return englishName;
}

cppstring QLBLocalizableSensorStrings::GetEnglishSensorStringFromLocalized(const cppstring& localizedName)
{
    if (IsEnglishInstallation())
        return localizedName;
    const auto found = localizedToEnglish.find(localizedName);
    if (found != localizedToEnglish.end() && !found->second.empty())
        return found->second;
    GDiagnostics::Log(cppstring(L"no English value for ") + localizedName, __FILE__, __func__, __LINE__);
    return localizedName;
}

void QLBLocalizableSensorStrings::Clear()
{
    englishToLocalized.clear();
    localizedToEnglish.clear();
}
