#include <utility>
#include <string>
#include <vector>

#include "text/GBasePreferences.h"
#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
bool ThisSystemIsWindows() { return GBasePreferences::WindowsPathStyle(); }

// Each disallowed character in turn, in the order of the list, so a replacement that holds a
// later character of the list is replaced again.
cppstring ReplaceDisallowed(cppstring text, const cppstring& disallowed, const cppstring& replacement)
{
    for (const wchar_t c : disallowed)
        text = GTextUtils::StringReplace(text, cppstring(c), replacement);
    return text;
}

struct DisallowedCharacters
{
    cppstring characters;
    cppstring replacement;
};
}  // namespace

cppstring GTextUtils::TranslatePathToFile(cppstring path)
{
    return (ThisSystemIsWindows() ? cppstring(L"W") : cppstring(L"M")) + path;
}

cppstring GTextUtils::TranslatePathFromFile(cppstring storedPath)
{
    if (storedPath.size() <= 1)
        return storedPath;
    const bool windows = ThisSystemIsWindows();
    if (windows && storedPath[0] == L'M')
    {
        for (wchar_t& c : storedPath)
            if (c == L':')
                c = L'\\';
    }
    else if (!windows && storedPath[0] == L'W')
    {
        for (wchar_t& c : storedPath)
            if (c == L'\\')
                c = L'/';
    }
    storedPath.erase(0, 1);
    return storedPath;
}

std::string GTextUtils::RemoveSameRoot(std::vector<std::string>* paths)
{
    if (!paths)
        return std::string();
    std::string root;
    bool shared = true;
    for (const std::string& path : *paths)
    {
        const std::size_t slash = path.rfind('\\');
        const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        if (root.empty())
            root = folder;
        if (folder != root)
        {
            root.clear();
            shared = false;
            break;
        }
    }
    if (shared && !root.empty())
    {
        for (std::string& path : *paths)
        {
            const std::size_t slash = path.rfind('\\');
            if (slash != std::string::npos)
                path.erase(0, slash + 1);
        }
    }
    return root;
}

cppstring GTextUtils::CleanUpStringForFilename(cppstring text)
{
    // Looked up once; the texts stay the same for the whole run.
    static const DisallowedCharacters disallowed{
        QLBResourceStrings::StringValueForKey(L"IDSX_DISALLOWED_FILENAME_CHARACTERS"),
        QLBResourceStrings::StringValueForKey(L"IDSX_DISALLOWED_FILENAME_REPLACEMENT")};
    return ReplaceDisallowed(std::move(text), disallowed.characters, disallowed.replacement);
}

cppstring GTextUtils::CleanUpStringForRemoteSavingFilename(cppstring text)
{
    static const DisallowedCharacters disallowed{
        QLBResourceStrings::StringValueForKey(L"IDSX_DISALLOWED_REMOTE_SAVE_FILENAME_CHARS"),
        QLBResourceStrings::StringValueForKey(L"IDSX_DISALLOWED_REMOTE_SAVE_FILENAME_REPLACEMENT_CHAR")};
    return ReplaceDisallowed(std::move(text), disallowed.characters, disallowed.replacement);
}
