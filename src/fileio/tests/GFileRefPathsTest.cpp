#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BasePreferences.h"
#include "TestEnvironment.h"
#include "fileio/GFileIO.h"
#include "fileio/GFileRef.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "text/tests/CodecOracle.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGFileRefPathsTest
{
namespace
{
using GUTF8Text::Wide;
using GUTF8Text::Narrow;

std::string FreshFolder(const std::string& name)
{
    const std::string folder = GraphoniTest::TemporaryHome() + "/paths-tests/" + name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

class GFileRefPaths : public ::testing::Test
{
protected:
    // Stored paths are marked with this system's path style.
    GraphoniTest::BasePreferencesScope m_prefs;
};
}  // namespace

TEST_F(GFileRefPaths, RelativePath)
{
    struct SCase
    {
        const wchar_t* base;
        const wchar_t* target;
        const wchar_t* relative;
    };
    const SCase cases[] = {
        {L"/d/labs/run.gmbl", L"/d/labs/movies/a.mov", L"movies/a.mov"},
        {L"/d/labs/run.gmbl", L"/d/clip.mov", L"../clip.mov"},
        {L"/D/Labs/doc.gmbl", L"/d/labs/pic.png", L"pic.png"},  // case ignored in the common part
        {L"/d/labs/doc.gmbl", L"/d/labs/doc.gmbl", L"doc.gmbl"},
        {L"/d/labs2/x.gmbl", L"/d/labs/y.png", L"../labs/y.png"},  // common part ends at a "/"
        {L"/a/b/c/doc.gmbl", L"/x/m.mov", L"../../../x/m.mov"},
        {L"a/b.gmbl", L"c/d.mov", L"../c/d.mov"},                  // nothing common: every "/" climbs
    };
    for (const SCase& c : cases)
        EXPECT_EQ(GFileRef::GetRelativePath(c.base, c.target), c.relative) << Narrow(c.base) << " " << Narrow(c.target);
}

TEST_F(GFileRefPaths, AbsolutePath)
{
    struct SCase
    {
        const wchar_t* base;
        const wchar_t* relative;
        const wchar_t* absolute;
    };
    const SCase cases[] = {
        {L"/a/b/doc.gmbl", L"../../c/m.mov", L"/c/m.mov"},
        {L"/a/doc.gmbl", L"../../../m.mov", L"/m.mov"},  // never above the root
        {L"doc.gmbl", L"../m.mov", L"../m.mov"},         // no folder: unchanged
        {L"/a/b/doc.gmbl", L"c/../m.mov", L"/a/b/c/../m.mov"},
        {L"/a/b/doc.gmbl", L"movies/a.mov", L"/a/b/movies/a.mov"},
        {L"b/doc.gmbl", L"../../m.mov", L"m.mov"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(GFileRef::GetAbsolutePath(c.base, c.relative), c.absolute) << Narrow(c.base) << " " << Narrow(c.relative);

    // The two are inverses for paths below a shared root.
    const cppstring base = L"/d/labs/2024/run.gmbl";
    for (const cppstring target : {L"/d/labs/2024/m/a.mov", L"/d/pics/p.png", L"/e/x.mov"})
        EXPECT_EQ(GFileRef::GetAbsolutePath(base, GFileRef::GetRelativePath(base, target)), target);
}

TEST_F(GFileRefPaths, UniqueFileRefSkipsNamesInUse)
{
    const std::string folder = FreshFolder("unique");
    std::filesystem::create_directories(folder + "/v1.2");
    struct SCase
    {
        const char* request;
        std::vector<const char*> present;
        const char* expected;
    };
    const SCase cases[] = {
        {"clip.mov", {}, "clip.mov"},
        {"clip.mov", {"clip.mov", "clip1.mov"}, "clip2.mov"},
        {"clip7.mov", {}, "clip.mov"},
        {"clip7.mov", {"clip.mov", "clip7.mov"}, "clip8.mov"},
        {"2024.mov", {"2024.mov"}, "20241.mov"},
        {"2024.mov", {"2024.mov", "20241.mov"}, "20242.mov"},
        {"notes", {"notes"}, "notes1"},
        {"v1.2/notes", {}, "v1.2/notes"},  // a dot in a folder name is no extension
    };
    for (const SCase& c : cases)
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file())
                std::filesystem::remove(entry.path());
        for (const char* name : c.present)
            std::ofstream(folder + "/" + name) << "x";
        const GFileRef unique = GFileRef::GetUniqueFileRef(Wide(folder + "/" + c.request));
        EXPECT_EQ(Narrow(unique.GetFilePath()), folder + "/" + c.expected) << c.request;
        EXPECT_FALSE(unique.OSIsFileExists());
    }
}

TEST_F(GFileRefPaths, DefaultFileNames)
{
    const cppstring stem = QLBResourceStrings::StringValueForKey(L"IDSX_FILE_DEFAULT_NAME") + L".";
    EXPECT_EQ(GFileRef::GetDefaultFileName(kFileTypeText),
              stem + QLBResourceStrings::StringValueForKey(L"IDSX_EXPORT_TEXT_FILE_EXTENSION"));
    EXPECT_EQ(GFileRef::GetDefaultFileName(kFileTypeCSV),
              stem + QLBResourceStrings::StringValueForKey(L"IDSX_EXPORT_CSV_FILE_EXTENSION"));
    EXPECT_EQ(GFileRef::GetDefaultFileName(kFileTypeNexbenchDocument),
              stem + QLBResourceStrings::StringValueForKey(L"IDSX_NEXBENCH_FILE_FILTER"));
    EXPECT_EQ(GFileRef::GetDefaultFileName(kFileTypeMovie), stem);
    EXPECT_EQ(GFileRef::GetDefaultFileName(kFileTypePicture), stem);
    EXPECT_EQ(GFileRef::GetDefaultFileName(kFileTypeText), L"Untitled.txt");
}

TEST_F(GFileRefPaths, MatchingFiles)
{
    const std::string folder = FreshFolder("matching");
    for (const char* name : {"a.txt", "b.txt", "c.csv", ".hidden.txt", "B.TXT"})
        std::ofstream(folder + "/" + name) << "x";
    std::filesystem::create_directories(folder + "/sub.txt/inner.txt");

    GFileRef ref(Wide(folder + "/").c_str());
    std::vector<cppstring> names = ref.GetMatchingFiles(L"*.txt", false);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<cppstring>{L".hidden.txt", L"a.txt", L"b.txt", L"sub.txt"}));

    std::vector<cppstring> paths = ref.GetMatchingFiles(L"?.txt", true);
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<cppstring>{Wide(folder + "/a.txt"), Wide(folder + "/b.txt")}));

    GFileRef file(Wide(folder + "/a.txt").c_str());
    EXPECT_TRUE(file.GetMatchingFiles(L"*", true).empty());
    GFileRef missing(Wide(folder + "/none/").c_str());
    EXPECT_TRUE(missing.GetMatchingFiles(L"*", true).empty());
}

TEST_F(GFileRefPaths, EmbeddedFileRefsOfPlainAndCompressedDocuments)
{
    const std::string folder = FreshFolder("embedded");
    const SStartAndEndTag tags = GFileIO::MakeStartAndEndTag(kTagQTAbsolutePath);
    const std::string start = Narrow(tags.startTag);
    const std::string end = Narrow(tags.endTag);
    const std::string text = "\r\n<Document>\r\n  <Movie>\r\n    " + start + "/x/a.mov" + end + "\r\n\r\n    " + start +
                             "/x/b \xC3\xA9t\xC3\xA9.png" + end + "\n" + start + "/x/no end.jpg\n  </Movie>\n</Document>\n";
    const std::string plain = folder + "/doc.gmbl";
    std::ofstream(plain, std::ios::binary) << text;

    // The compressed copy is made by python's gzip, not by our own writer.
    const std::string compressed = folder + "/doc-gz.gmbl";
    CodecOracle::RunPython("import gzip, shutil, sys\n"
                           "with open(sys.argv[1], 'rb') as s, gzip.open('" + compressed + "', 'wb') as d:\n"
                           "    shutil.copyfileobj(s, d)\n",
                           text);

    const std::vector<cppstring> expected{L"/x/a.mov", L"/x/b \u00e9t\u00e9.png", L"/x/no end.jpg"};
    EXPECT_EQ(GFileRef::GetAllEmbeddedFileRefs(Wide(plain)), expected);
    EXPECT_EQ(GFileRef::GetAllEmbeddedFileRefs(Wide(compressed)), expected);

    std::ofstream(folder + "/none.gmbl") << "<Document>\n</Document>\n";
    EXPECT_TRUE(GFileRef::GetAllEmbeddedFileRefs(Wide(folder + "/none.gmbl")).empty());
    EXPECT_TRUE(GFileRef::GetAllEmbeddedFileRefs(Wide(folder + "/missing.gmbl")).empty());
}
}  // namespace InGFileRefPathsTest
