#include <ios>
#include <locale>

#include "text/GBasePreferences.h"
#include "core/GUtils.h"
#include "fileio/GFileIO.h"
#include "fileio/GFileRef.h"
#include "text/GStreamTokenizer.h"
#include "text/GTextUtils.h"
#include "text/GWildcard.h"
#include "text/QLBResourceStrings.h"

cppstring GFileRef::GetDefaultFileName(EFileType kind)
{
    cppstring name = QLBResourceStrings::StringValueForKey(L"IDSX_FILE_DEFAULT_NAME") + L".";
    switch (kind)
    {
    case kFileTypeDocument:
        name += GUtils::GetNativeFileExtension();
        break;
    case kFileTypeText:
        name += QLBResourceStrings::StringValueForKey(L"IDSX_EXPORT_TEXT_FILE_EXTENSION");
        break;
    case kFileTypeNexbenchDocument:
        name += QLBResourceStrings::StringValueForKey(L"IDSX_NEXBENCH_FILE_FILTER");
        break;
    case kFileTypeCSV:
        name += QLBResourceStrings::StringValueForKey(L"IDSX_EXPORT_CSV_FILE_EXTENSION");
        break;
    default:
        break;
    }
    return name;
}

cppstring GFileRef::GetRelativePath(cppstring basePath, cppstring targetPath)
{
    const std::locale locale = GBasePreferences::NumberLocale();
    const auto& ctype = std::use_facet<std::ctype<wchar_t>>(locale);

    // The common beginning counts only up to its last separator: /d/labs2 and /d/labs share "/d/".
    std::size_t cut = 0;
    for (std::size_t i = 0; i < basePath.size() && i < targetPath.size(); ++i)
    {
        if (ctype.toupper(basePath[i]) != ctype.toupper(targetPath[i]))
            break;
        if (basePath[i] == L'/')
            cut = i + 1;
    }
    basePath.erase(0, cut);
    targetPath.erase(0, cut);

    cppstring result;
    for (const wchar_t c : basePath)
        if (c == L'/')
            result += L"../";
    return result + targetPath;
}

cppstring GFileRef::GetAbsolutePath(cppstring basePath, cppstring relativePath)
{
    const std::size_t lastSeparator = basePath.rfind(L'/');
    if (lastSeparator == cppstring::npos)
        return relativePath;
    cppstring folder = basePath.substr(0, lastSeparator + 1);

    while (relativePath.compare(0, 3, L"../") == 0)
    {
        relativePath.erase(0, 3);
        if (folder.empty() || folder == L"/")
            continue;  // never above the root
        folder.pop_back();
        const std::size_t parent = folder.rfind(L'/');
        folder = parent == cppstring::npos ? cppstring() : cppstring(folder.substr(0, parent + 1));
    }
    return folder + relativePath;
}

GFileRef GFileRef::GetUniqueFileRef(const cppstring& path)
{
    const cppstring folder = GTextUtils::GetFileFolder(path);
    cppstring base = GTextUtils::GetFileNameWithoutExtension(path);
    // The extension of the name only: a dot in a folder name starts none.
    const cppstring extension = GTextUtils::GetFileExtension(GTextUtils::GetFileNameAndExtension(path));
    GSTD_ASSERT(!folder.empty() && !base.empty());

    // Trailing digits are the counter to go on from; a name of digits only stays whole.
    long counter = 1;
    std::size_t digitsStart = base.size();
    while (digitsStart > 0 && GTextUtils::Gisdigit(base[digitsStart - 1]))
        --digitsStart;
    if (digitsStart > 0 && digitsStart < base.size())
    {
        counter = GTextUtils::CPPStringToLong(base.substr(digitsStart));
        base.erase(digitsStart);
    }

    GFileRef result;
    cppstring suffix;
    do
    {
        result.Assign((folder + base + suffix + extension).c_str());
        suffix = GTextUtils::LongToCPPString(counter);
        ++counter;
    } while (result.OSIsFileExists());
    return result;
}

void GFileRef::RecursiveDeleteAll(cppstring folderPath)
{
    if (folderPath.empty())
        return;
    if (folderPath.back() != L'/')
        folderPath += L'/';
    if (!OSIsInsideOwnFolders(folderPath))
    {
        GUtils::OSTrace(L"*** RecursiveDeleteAll refused to empty " + folderPath +
                        L": it is not inside the application's own folders");
        return;
    }

    const GFileRef folder(folderPath.c_str());
    for (const cppstring& name : folder.OSGetFilesInFolder())
    {
        GFileRef entry((folderPath + name).c_str());
        // A link is removed as a link: whatever it leads to is not ours to empty.
        if (entry.IsDirectory() && !entry.OSIsSymbolicLink())
            RecursiveDeleteAll(entry.GetFilePath());
        entry.OSDeleteFile();
    }
}

std::vector<cppstring> GFileRef::GetMatchingFiles(const cppstring& pattern, bool fullPaths)
{
    std::vector<cppstring> matches;
    if (!OSIsFileDirectory())
        return matches;
    for (const cppstring& name : OSGetFilesInFolder())
        if (GWildcard::Match(pattern, name))
            matches.push_back(fullPaths ? cppstring(m_FilePath + name) : name);
    return matches;
}

std::vector<cppstring> GFileRef::GetAllEmbeddedFileRefs(const cppstring& documentPath)
{
    std::vector<cppstring> paths;
    GFileRef document(documentPath.c_str());
    document.SetEncodingType(kEncodingUTF8);
    document.OSOpenFStream(static_cast<unsigned int>(std::ios_base::in | std::ios_base::binary), false,
                           kFileTypeText);
    if (document.GetFStream() == nullptr || !document.IsOpen())
        return paths;

    const SStartAndEndTag tags = GFileIO::MakeStartAndEndTag(kTagQTAbsolutePath);
    GStreamTokenizer lines(document.GetFStream(), L"\n\r");
    // Blank lines, a leading one included, give no tokens; only the end of the file stops this.
    while (!lines.IsFinished())
    {
        const cppstring line = lines.NextToken(true);
        const std::size_t start = line.find(tags.startTag);
        if (start == cppstring::npos)
            continue;
        const std::size_t valueStart = start + tags.startTag.size();
        const std::size_t end = line.find(tags.endTag, valueStart);
        paths.push_back(line.substr(valueStart, end == cppstring::npos ? cppstring::npos : end - valueStart));
    }
    return paths;
}
