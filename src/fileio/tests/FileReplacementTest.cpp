#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

#include "TestEnvironment.h"
#include "fileio/GFileReplacement.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InFileReplacementTest
{
namespace fs = std::filesystem;

namespace
{
using GUTF8Text::Wide;
using GUTF8Text::Narrow;

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

unsigned ModeOf(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class FileReplacement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int counter = 0;
        m_folder = GraphoniTest::TemporaryHome() + "/replace-" + std::to_string(++counter);
        fs::create_directories(m_folder);
    }
    std::string Path(const std::string& name) const { return m_folder + "/" + name; }
    std::size_t Entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_folder), {})); }

    std::string m_folder;
};

TEST_F(FileReplacement, TheNewFileTakesTheOldOnesPlaceAndMode)
{
    const std::string target = Path("run.gmbl");
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0604);

    GFileReplacement replacement(Wide(target));
    ASSERT_TRUE(replacement.Begin());
    const std::string temporary = Narrow(replacement.GetTemporaryPath());
    EXPECT_EQ(fs::path(temporary).parent_path(), fs::path(m_folder)) << "beside the target: one rename";
    EXPECT_EQ(fs::path(temporary).filename().string().front(), '.');
    EXPECT_EQ(ModeOf(temporary), 0604u);
    std::ofstream(temporary) << "new";
    EXPECT_EQ(ReadBytes(target), "old") << "untouched until the commit";

    ASSERT_TRUE(replacement.Commit());
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(ModeOf(target), 0604u);
    EXPECT_EQ(Entries(), 1u);
    EXPECT_TRUE(replacement.GetTemporaryPath().empty());
}

TEST_F(FileReplacement, WithoutACommitTheTemporaryFileGoesAndTheTargetStays)
{
    const std::string target = Path("run.gmbl");
    std::ofstream(target) << "old";
    {
        GFileReplacement replacement(Wide(target));
        ASSERT_TRUE(replacement.Begin());
        std::ofstream(Narrow(replacement.GetTemporaryPath())) << "half";
    }
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(FileReplacement, SymbolicLinksAreFollowedToTheFileTheyLeadTo)
{
    fs::create_directories(Path("real"));
    std::ofstream(Path("real/run.gmbl")) << "old";
    fs::create_symlink("real/run.gmbl", Path("first.gmbl"));
    fs::create_symlink("first.gmbl", Path("second.gmbl"));
    // A link to a file not made yet names where it will be.
    fs::create_symlink("real/new.gmbl", Path("dangling.gmbl"));

    GFileReplacement chained(Wide(Path("second.gmbl")));
    EXPECT_EQ(fs::weakly_canonical(Narrow(chained.GetRealTargetPath())), fs::weakly_canonical(Path("real/run.gmbl")));
    ASSERT_TRUE(chained.Begin());
    std::ofstream(Narrow(chained.GetTemporaryPath())) << "new";
    ASSERT_TRUE(chained.Commit());
    EXPECT_EQ(ReadBytes(Path("real/run.gmbl")), "new");
    EXPECT_TRUE(fs::is_symlink(Path("first.gmbl")));
    EXPECT_TRUE(fs::is_symlink(Path("second.gmbl")));

    GFileReplacement dangling(Wide(Path("dangling.gmbl")));
    ASSERT_TRUE(dangling.Begin());
    ASSERT_TRUE(dangling.Commit());
    EXPECT_TRUE(fs::exists(Path("real/new.gmbl")));
    EXPECT_TRUE(fs::is_symlink(Path("dangling.gmbl")));
}

TEST_F(FileReplacement, FoldersThatRefuseTheFileFailWithTheirError)
{
    struct Case
    {
        std::string path;
        int error;
    };
    const Case cases[] = {
        {Path("missing/run.gmbl"), ENOENT},
        {"/dev/full/run.gmbl", ENOTDIR},
        {m_folder + "/", EISDIR},
    };
    for (const Case& c : cases)
    {
        GFileReplacement replacement(Wide(c.path));
        EXPECT_FALSE(replacement.Begin()) << c.path;
        EXPECT_EQ(replacement.GetError(), c.error) << c.path;
        EXPECT_TRUE(replacement.GetTemporaryPath().empty()) << c.path;
        EXPECT_FALSE(replacement.Commit()) << c.path;
    }
    EXPECT_EQ(Entries(), 0u);
}
}  // namespace
}  // namespace InFileReplacementTest
