#include <gtest/gtest.h>

#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPathPartsTest
{
TEST(PathParts, FolderNameAndExtension)
{
    struct Case
    {
        const wchar_t* path;
        const wchar_t* folder;
        const wchar_t* nameAndExtension;
        const wchar_t* nameWithoutExtension;
        const wchar_t* extension;
    } const cases[] = {
        {L"/Users/a/b.cmbl", L"/Users/a/", L"b.cmbl", L"b", L".cmbl"},
        {L"b.cmbl", L"", L"b.cmbl", L"b", L".cmbl"},
        {L"a/b\\c", L"a/b\\", L"c", L"c", L""},
        {L"b", L"", L"b", L"b", L""},
        {L"/Users/a/b.c.cmbl", L"/Users/a/", L"b.c.cmbl", L"b.c", L".cmbl"},
        {L"/Users/a.b/c", L"/Users/a.b/", L"c", L"c", L".b/c"},  // the extension looks at the whole text
        {L"/x/.hidden", L"/x/", L".hidden", L"", L".hidden"},
        {L"C:\\data\\run.txt", L"C:\\data\\", L"run.txt", L"run", L".txt"},
        {L"/", L"/", L"", L"", L""},
        {L"", L"", L"", L"", L""},
    };
    for (const Case& c : cases)
    {
        const cppstring path(c.path);
        EXPECT_EQ(GTextUtils::GetFileFolder(path), c.folder) << "folder of a " << path.size() << "-character path";
        EXPECT_EQ(GTextUtils::GetFileNameAndExtension(path), c.nameAndExtension);
        EXPECT_EQ(GTextUtils::GetFileNameWithoutExtension(path), c.nameWithoutExtension);
        EXPECT_EQ(GTextUtils::GetFileExtension(path), c.extension);
    }
}
}  // namespace InPathPartsTest
