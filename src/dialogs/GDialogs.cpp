#include "dialogs/GDialogs.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "core/GUtils.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
namespace fs = std::filesystem;

fs::path Canonical(const cppstring& path)
{
    std::error_code ignored;
    const fs::path result = fs::weakly_canonical(fs::path(GTextUtils::ConvertUTF16WideStringToUTF8String(path)), ignored);
    return ignored ? fs::path() : result;
}

bool IsInside(const fs::path& path, const fs::path& folder)
{
    if (folder.empty() || !folder.is_absolute())
        return false;
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
    {
        if (f->empty())
            continue;  // the trailing separator of a folder
        if (p == path.end() || *p != *f)
            return false;
    }
    return true;
}

bool StartsWithNoCase(const cppstring& text, const cppstring& prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (GUtils::tolower(static_cast<int>(text[i])) != prefix[i])
            return false;
    return true;
}
}  // namespace

// ---- Running dialogs ----

int GDialogs::RunModalDialog(const DlgLayout* layout, const DlgSetup& setup)
{
    cppstring problem = L"no layout";
    if (!layout || !layout->Validate(&problem) || !setup)
    {
        if (layout && !setup)
            problem = L"nothing sets it up";
        const cppstring title = layout && layout->titleKey ? cppstring(layout->titleKey) : cppstring(L"?");
        GSTD_TRACE(L"*** Failed to load dialog layout " + title + L": " + problem);
        return 0;
    }
    if (const auto& runner = GHook<GDialogs::SModalRunner>::Get().run)
        return runner(*layout, setup);
    return OSRunModalDialog(*layout, setup);
}

// ---- Alerts ----

int GDialogs::OSSaveDontCancelDialog(cppstring, bool)
{
    GUtils::SAlertRequest request;
    request.message = QLBResourceStrings::StringValueForKey(L"IDSX_SAVE_FILE");
    request.info = QLBResourceStrings::StringValueForKey(L"IDSX_SAVE_FILE_INFORMATION");
    request.buttons = {QLBResourceStrings::StringValueForKey(L"IDSX_SAVE"),
                       QLBResourceStrings::StringValueForKey(L"IDSX_CANCEL"),
                       QLBResourceStrings::StringValueForKey(L"IDSX_DONT_SAVE")};
    // Escape cancels: a dismissed alert must not save, nor throw the changes away.
    request.escapeButton = 1;
    switch (GUtils::OSRunAlert(request))
    {
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return 0;
    }
}

// ---- Opening web addresses and files ----

bool GDialogs::IsOpenableTarget(const cppstring& url, bool isFile)
{
    if (url.empty())
        return false;
    for (wchar_t c : url)
        if (c < 0x20 || c == 0x7F)
            return false;
    if (!isFile)
    {
        // The web only: other schemes (file:, javascript:, custom handlers) could start programs.
        for (const wchar_t* scheme : {L"http://", L"https://"})
        {
            const cppstring prefix(scheme);
            if (StartsWithNoCase(url, prefix))
                return url.size() > prefix.size() && url.find(L' ') == cppstring::npos;
        }
        return false;
    }
    if (url[0] != L'/')
        return false;
    // Symbolic links and ".." are resolved first, so a path cannot climb out of our folders.
    const fs::path target = Canonical(url);
    if (target.empty())
        return false;
    for (const cppstring& folder :
         {GUtils::OSGetSupportFolder(), GUtils::OSGetLogFolder(), GUtils::OSGetSystemTemporaryFolder()})
        if (!folder.empty() && IsInside(target, Canonical(folder)))
            return true;
    return false;
}

bool GDialogs::OSLaunchURL(const cppstring& url, bool isFile)
{
    if (!IsOpenableTarget(url, isFile))
    {
        GSTD_TRACE(L"*** OSOpenURL refused to open \"" + url + L"\".");
        return false;
    }
    if (URLOpener opener = GHook<GDialogs::SURLOpener>::Get().open)
        return opener(url, isFile);
    return OSLaunchAllowedURL(url, isFile);
}

bool GDialogs::OSOpenURL(const cppstring& url, bool isFile)
{
    if (OSLaunchURL(url, isFile))
        return true;
    GUtils::MessageBox(GTextUtils::StringReplace(QLBResourceStrings::StringValueForKey(L"IDSX_OPEN_URL_ERROR"),
                                                 QLBResourceStrings::StringValueForKey(L"IDSX_OPEN_URL_ERROR_SUB"),
                                                 url));
    return false;
}
