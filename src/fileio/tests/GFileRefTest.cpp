#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <string>

#include "fileio/GFileRef.h"
#include "text/GTextUtils.h"
#include "text/tests/CodecOracle.h"
#include "TestEnvironment.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGFileRefTest
{
namespace
{
const unsigned kInBinary = static_cast<unsigned>(std::ios_base::in | std::ios_base::binary);
const unsigned kOut = static_cast<unsigned>(std::ios_base::out);

std::string TestPath(const std::string& name)
{
    const std::string folder = GraphoniTest::TemporaryHome() + "/fileref-tests";
    std::filesystem::create_directories(folder);
    return folder + "/" + name;
}

cppstring Wide(const std::string& path)
{
    return GTextUtils::ConvertUTF8StringToUTF16WideString(path);
}

std::wstring ReadWhole(GFileRef& ref)
{
    std::wiostream* stream = ref.GetFStream();
    return std::wstring(std::istreambuf_iterator<wchar_t>(*stream), std::istreambuf_iterator<wchar_t>());
}
}  // namespace

TEST(GFileRef, WritesThenReadsBackCompressedOrNot)
{
    for (bool compress : {false, true})
    {
        const std::string path = TestPath(compress ? "written.gz" : "written.txt");
        std::filesystem::remove(path);
        GFileRef ref(Wide(path).c_str(), nullptr);
        ASSERT_TRUE(ref.OSOpenFStream(kOut, compress, kFileTypeText));
        EXPECT_TRUE(std::filesystem::exists(path));
        *ref.GetFStream() << L"Temp \u00b0C\r\U0001f600";
        ref.OSCloseFStream();
        EXPECT_FALSE(ref.IsOpen());
        EXPECT_NE(ref.GetFStream(), nullptr);  // kept for the next open

        ASSERT_TRUE(ref.OSOpenFStream(kInBinary, false, kFileTypeText));
        EXPECT_EQ(ReadWhole(ref), L"Temp \u00b0C\r\U0001f600");
        ref.OSCloseFStream();

        // The reused stream reads the file again from its start.
        ASSERT_TRUE(ref.OSOpenFStream(kInBinary, false, kFileTypeText));
        EXPECT_EQ(ReadWhole(ref), L"Temp \u00b0C\r\U0001f600");
    }
}

TEST(GFileRef, ReadingDropsAByteOrderMark)
{
    const std::string path = TestPath("marked.txt");
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF" "IDSX_OK \"OK\"\n";
    GFileRef ref;
    ref.SetFilePath(Wide(path));
    ref.SetEncodingType(kEncodingUTF8);
    ASSERT_TRUE(ref.OSOpenFStream(kInBinary, false, kFileTypeText));
    std::wstring line;
    ASSERT_TRUE(std::getline(*ref.GetFStream(), line));
    EXPECT_EQ(line, L"IDSX_OK \"OK\"");
}

TEST(GFileRef, FailuresAndRefusedModes)
{
    GFileRef missing(Wide(TestPath("does-not-exist.txt")).c_str());
    EXPECT_FALSE(missing.OSIsFileExists());
    EXPECT_FALSE(missing.OSOpenFStream(kInBinary, false, kFileTypeText));
    EXPECT_FALSE(missing.IsOpen());

    // Compression with append or read-write is refused before a stream is made.
    const std::string path = TestPath("append.txt");
    std::ofstream(path) << "x";
    GFileRef ref(Wide(path).c_str());
    EXPECT_FALSE(ref.OSOpenFStream(static_cast<unsigned>(std::ios_base::out | std::ios_base::app), true, kFileTypeText));
    EXPECT_EQ(ref.GetFStream(), nullptr);
    EXPECT_FALSE(ref.OSOpenFStream(static_cast<unsigned>(std::ios_base::in | std::ios_base::out), true, kFileTypeText));
    EXPECT_EQ(ref.GetFStream(), nullptr);
    // Without compression the stream itself refuses appending.
    EXPECT_FALSE(ref.OSOpenFStream(static_cast<unsigned>(std::ios_base::out | std::ios_base::app), false, kFileTypeText));
    EXPECT_EQ(CodecOracle::ReadFileBytes(path), "x");
}

TEST(GFileRef, FilesFoldersAndCreation)
{
    const std::string folder = TestPath("folder");
    std::filesystem::create_directories(folder);
    const GFileRef folderRef(Wide(folder).c_str());
    EXPECT_TRUE(folderRef.OSIsFileExists());
    EXPECT_TRUE(folderRef.OSIsFileDirectory());
    EXPECT_TRUE(folderRef.IsDirectory());

    const std::string file = TestPath("created.txt");
    std::ofstream(file) << "old content";
    GFileRef fileRef(Wide(file).c_str());
    EXPECT_TRUE(fileRef.OSIsFileExists());
    EXPECT_FALSE(fileRef.OSIsFileDirectory());
    EXPECT_TRUE(fileRef.OSCreateFile(kFileTypeDocument));  // replaces what was there
    EXPECT_EQ(std::filesystem::file_size(file), 0u);

    GFileRef nowhere(Wide(TestPath("no-folder/x.txt")).c_str());
    EXPECT_FALSE(nowhere.OSCreateFile(kFileTypeText));
    EXPECT_EQ(fileRef.GetFileName(), L"created.txt");
    EXPECT_EQ(fileRef.GetFileFolder(), Wide(TestPath("")));
}

TEST(GFileRef, CopiesNeverShareTheStream)
{
    const std::string path = TestPath("shared.txt");
    std::ofstream(path) << "abc";
    GFileRef ref(Wide(path).c_str());
    ref.SetEncodingType(kEncodingISOLatin1);
    ref.SetStationery(true);
    ASSERT_TRUE(ref.OSOpenFStream(kInBinary, false, kFileTypeText));

    GFileRef copy(ref);
    EXPECT_EQ(copy.GetFStream(), nullptr);
    EXPECT_FALSE(copy.IsOpen());
    EXPECT_EQ(copy.GetFilePath(), ref.GetFilePath());
    EXPECT_EQ(copy.GetEncodingType(), kEncodingISOLatin1);
    EXPECT_TRUE(copy.IsStationery());
    EXPECT_TRUE(ref.IsOpen());

    ref = ref;  // self-assignment frees the stream, keeps the rest
    EXPECT_EQ(ref.GetFStream(), nullptr);
    EXPECT_EQ(ref.GetFilePath(), Wide(path));

    ASSERT_TRUE(ref.OSOpenFStream(kInBinary, false, kFileTypeText));
    ref.Assign(Wide(path).c_str());
    EXPECT_FALSE(ref.IsOpen());
    EXPECT_EQ(ref.GetFStream(), nullptr);
    EXPECT_FALSE(ref.IsStationery());

    ASSERT_TRUE(ref.OSOpenFStream(kInBinary, false, kFileTypeText));
    ref.Clear();
    EXPECT_EQ(ref.GetFStream(), nullptr);
    EXPECT_TRUE(ref.GetFilePath().empty());
    EXPECT_EQ(ref.GetEncodingType(), kEncodingISOLatin1);
}
}  // namespace InGFileRefTest
