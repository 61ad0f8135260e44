#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Hooks.h"
#include "TestEnvironment.h"
#include "core/GUtils.h"
#include "fileio/GFileRef.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InFileSystemTest
{
namespace fs = std::filesystem;

namespace
{
using GUTF8Text::Wide;

// Collects the system log while it lives.
class LogCollector : public GraphoniTest::TraceCapture
{
public:
    static bool Has(const cppstring& start)
    {
        const std::vector<cppstring>& lines = Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const cppstring& line) { return line.rfind(start, 0) == 0; });
    }
};

// A fresh folder outside the application's own folders.
std::string OutsideFolder(const std::string& name)
{
    const std::string folder = GraphoniTest::TemporaryHome() + "/outside/" + name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A fresh folder inside the application's own temporary folder.
std::string OwnFolder(const std::string& name)
{
    const std::string folder = GTextUtils::ConvertUTF16WideStringToUTF8String(GUtils::OSGetApplicationTemporaryFolder()) + name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void Write(const std::string& path, const std::string& text = "x") { std::ofstream(path, std::ios::binary) << text; }

std::size_t CountEntries(const std::string& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}
}  // namespace

TEST(FileSystem, QueriesOfFilesFoldersAndMissingPaths)
{
    const std::string folder = OutsideFolder("queries");
    Write(folder + "/file.txt", "12345");
    fs::create_directory_symlink(folder, folder + "/link-to-folder");
    struct SCase
    {
        std::string path;
        bool exists;
        bool directory;
        bool link;
    };
    const SCase cases[] = {
        {folder + "/missing", false, false, false},
        {folder + "/file.txt", true, false, false},
        {folder, true, true, false},
        {folder + "/", true, true, false},
        {folder + "/link-to-folder", true, true, true},
        {folder + "/link-to-folder/", true, true, true},
        {"", false, false, false},
    };
    for (const SCase& c : cases)
    {
        const GFileRef ref(Wide(c.path).c_str());
        EXPECT_EQ(ref.OSIsFileExists(), c.exists) << c.path;
        EXPECT_EQ(ref.OSIsFileDirectory(), c.directory) << c.path;
        EXPECT_EQ(ref.IsDirectory(), c.directory) << c.path;
        EXPECT_EQ(ref.OSIsSymbolicLink(), c.link) << c.path;
    }
    EXPECT_EQ(GFileRef(Wide(folder + "/file.txt").c_str()).OSGetFileSize(), 5);

    // Hidden entries are listed; "." and ".." are not.
    Write(folder + "/.hidden");
    std::vector<cppstring> names = GFileRef(Wide(folder).c_str()).OSGetFilesInFolder();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<cppstring>{L".hidden", L"file.txt", L"link-to-folder"}));
    EXPECT_TRUE(GFileRef(Wide(folder + "/missing").c_str()).OSGetFilesInFolder().empty());
}

TEST(FileSystem, SizesAbove4GiBKeepAll64Bits)
{
    const std::string path = OutsideFolder("sizes") + "/sparse.bin";
    const long size = 5L * 1024 * 1024 * 1024 + 3;  // its low 32 bits alone would read as 1 GiB + 3
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);  // sparse: takes no disk space
    ::close(fd);
    EXPECT_EQ(GFileRef(Wide(path).c_str()).OSGetFileSize(), size);
    fs::remove(path);

    LogCollector log;
    const cppstring missing = Wide(path + ".missing");
    EXPECT_EQ(GFileRef(missing.c_str()).OSGetFileSize(), 0);
    EXPECT_TRUE(LogCollector::Has(L"*** Could not get size of file at " + missing + L", err="));
}

TEST(FileSystem, DeletingNeverFollowsSymbolicLinks)
{
    const std::string outside = OutsideFolder("delete-target");
    Write(outside + "/keep.txt");
    const std::string folder = OutsideFolder("delete-me");
    fs::create_directories(folder + "/sub/deeper");
    Write(folder + "/sub/deeper/a.txt");
    Write(folder + "/b.txt");
    fs::create_directory_symlink(outside, folder + "/sub/link-to-folder");
    fs::create_symlink(outside + "/keep.txt", folder + "/link-to-file");

    // A link itself goes; what it leads to stays.
    GFileRef fileLink(Wide(folder + "/link-to-file").c_str());
    EXPECT_TRUE(fileLink.OSDeleteFile());
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "/link-to-file")));
    EXPECT_TRUE(fs::exists(outside + "/keep.txt"));

    GFileRef ref(Wide(folder + "/").c_str());
    EXPECT_TRUE(ref.OSDeleteFile());
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(outside + "/keep.txt"));

    LogCollector log;
    EXPECT_FALSE(ref.OSDeleteFile());
    EXPECT_TRUE(LogCollector::Has(L"*** Could not delete " + Wide(folder + "/") + L" because: "));
}

TEST(FileSystem, RecursiveDeleteAllEmptiesOnlyOurOwnFolders)
{
    const std::string outside = OutsideFolder("recursive-target");
    Write(outside + "/keep.txt");
    fs::create_directories(outside + "/keep-folder");

    for (const bool trailingSlash : {true, false})
    {
        const std::string folder = OwnFolder(trailingSlash ? "empty-me-1" : "empty-me-2");
        fs::create_directories(folder + "/a/b/c");
        Write(folder + "/a/b/c/deep.txt");
        Write(folder + "/a/one.txt");
        Write(folder + "/.hidden");
        fs::create_directory_symlink(outside, folder + "/a/link-out");
        fs::create_symlink(outside + "/keep.txt", folder + "/file-link-out");

        GFileRef::RecursiveDeleteAll(Wide(folder + (trailingSlash ? "/" : "")));
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_EQ(CountEntries(folder), 0u);
        EXPECT_TRUE(fs::exists(outside + "/keep.txt"));
        EXPECT_TRUE(fs::is_directory(outside + "/keep-folder"));
        fs::remove(folder);
    }

    // A folder outside our own, or reached through a link out of them, is left alone.
    LogCollector log;
    GFileRef::RecursiveDeleteAll(Wide(outside));
    EXPECT_EQ(CountEntries(outside), 2u);
    EXPECT_TRUE(LogCollector::Has(L"*** RecursiveDeleteAll refused"));
    const std::string own = OwnFolder("with-link");
    fs::create_directory_symlink(outside, own + "/out");
    GFileRef::RecursiveDeleteAll(Wide(own + "/out/"));
    EXPECT_EQ(CountEntries(outside), 2u);
    fs::remove_all(own);

    // Nothing there, nothing done.
    GFileRef::RecursiveDeleteAll(Wide(own + "/missing"));
    GFileRef::RecursiveDeleteAll(L"");
}

TEST(FileSystem, CopyAndCreateFolder)
{
    const std::string folder = OutsideFolder("copy");
    Write(folder + "/source.txt", "content");
    GFileRef source(Wide(folder + "/source.txt").c_str());
    GFileRef destination(Wide(folder + "/copy.txt").c_str());
    EXPECT_TRUE(source.OSCopyFile(&destination));
    std::ifstream copied(folder + "/copy.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), std::istreambuf_iterator<char>()), "content");

    {
        LogCollector log;
        Write(folder + "/copy.txt", "newer");
        EXPECT_FALSE(source.OSCopyFile(&destination));  // never over an existing file
        EXPECT_TRUE(LogCollector::Has(L"*** OSCopyFile failed: src=" + source.GetFilePath() + L" ==> dest=" +
                                      destination.GetFilePath() + L", err="));
        std::ifstream kept(folder + "/copy.txt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), "newer");
    }

    fs::create_directories(folder + "/tree/sub");
    Write(folder + "/tree/sub/x.txt");
    GFileRef tree(Wide(folder + "/tree").c_str());
    GFileRef treeCopy(Wide(folder + "/tree-copy").c_str());
    EXPECT_TRUE(tree.OSCopyFile(&treeCopy));
    EXPECT_TRUE(fs::exists(folder + "/tree-copy/sub/x.txt"));

    GFileRef nested(Wide(folder + "/new/with/parents").c_str());
    EXPECT_TRUE(nested.OSCreateFolder());
    EXPECT_TRUE(fs::is_directory(folder + "/new/with/parents"));
    EXPECT_TRUE(nested.OSCreateFolder());  // already there

    LogCollector log;
    GFileRef onFile(Wide(folder + "/source.txt/sub").c_str());
    EXPECT_FALSE(onFile.OSCreateFolder());
    EXPECT_TRUE(LogCollector::Has(L"*** Error creating folder at " + onFile.GetFilePath() + L", err="));
}

TEST(FileSystem, BinaryFilesByTheirUTF8Names)
{
    const std::string path = OutsideFolder("binary") + "/Messung \xC3\xA4\xE2\x82\xAC.bin";
    FILE* out = GFileRef::OSfopenBinary(Wide(path), true);
    ASSERT_NE(out, nullptr);
    std::fputs("\x01\x02", out);
    std::fclose(out);
    EXPECT_TRUE(fs::exists(fs::path(path)));

    FILE* in = GFileRef::OSfopenBinary(Wide(path), false);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(std::fgetc(in), 1);
    std::fclose(in);
    EXPECT_EQ(GFileRef::OSfopenBinary(Wide(path + ".missing"), false), nullptr);
}

TEST(FileSystem, MediaFilesFollowTheirDocument)
{
    // The document and its movie were moved together from /old/labs to the test folder.
    const std::string folder = OutsideFolder("media");
    fs::create_directories(folder + "/labs/movies");
    Write(folder + "/labs/movies/a.mov");
    Write(folder + "/labs/b.mov");
    GFileRef document(Wide(folder + "/labs/run.gmbl").c_str());

    struct SCase
    {
        std::string relative;
        std::string absolute;
        std::string found;
    };
    const SCase cases[] = {
        {"movies/a.mov", folder + "/labs/movies/a.mov", folder + "/labs/movies/a.mov"},  // still in place
        {"movies/./x/../a.mov", "/old/labs/movies/a.mov", folder + "/labs/movies/a.mov"},
        {"../elsewhere/b.mov", "/old/elsewhere/b.mov", folder + "/labs/b.mov"},  // beside the document
    };
    for (const SCase& c : cases)
    {
        const GFileRef found = GFileRef::OSGetFileRef(&document, Wide(c.relative), Wide(c.absolute));
        EXPECT_EQ(found.GetFilePath(), Wide(c.found)) << c.relative;
        EXPECT_FALSE(found.IsDirectory());
        EXPECT_EQ(found.GetEncodingType(), kEncodingUTF8);
    }

    LogCollector log;
    const GFileRef lost = GFileRef::OSGetFileRef(&document, L"gone/c.mov", L"/old/gone/c.mov");
    EXPECT_EQ(lost.GetFilePath(), Wide(folder + "/labs/c.mov"));
    EXPECT_TRUE(LogCollector::Has(L"*** GFileRef::OSGetFileRef failed relative=gone/c.mov, absolute=/old/gone/c.mov, experiment=" +
                                  Wide(folder + "/labs/")));
}
}  // namespace InFileSystemTest
