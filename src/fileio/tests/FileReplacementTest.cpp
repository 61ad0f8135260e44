#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <set>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // The names in the folder, hidden ones included.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.insert(entry.path().filename().string());
        return names;
    }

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
    EXPECT_EQ(ModeOf(temporary) & 0600, 0600u) << "open to its writer until the commit";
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

// A process killed before its commit never reaches the destructor: its temporary file stays until
// the next replacement of the same target clears it.
TEST_F(FileReplacement, TemporaryOfAProcessKilledBeforeItsCommitGoesWithTheNextReplacement)
{
    const std::string target = Path("run.gmbl");
    for (const bool written : {false, true})
    {
        std::ofstream(target) << "old";
        // A child of its own (not a death test, which would run this loop again from the start).
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            GFileReplacement replacement(Wide(target));
            if (!replacement.Begin())
                ::_exit(1);
            if (written)
                std::ofstream(Narrow(replacement.GetTemporaryPath())) << "half";
            ::_exit(0);
        }
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "written " << written;
        EXPECT_EQ(ReadBytes(target), "old");
        ASSERT_EQ(Entries(), 2u) << "the killed save's temporary file";

        GFileReplacement next(Wide(target));
        ASSERT_TRUE(next.Begin());
        std::ofstream(Narrow(next.GetTemporaryPath())) << "new";
        ASSERT_TRUE(next.Commit());
        EXPECT_EQ(ReadBytes(target), "new");
        EXPECT_EQ(Names(), std::set<std::string>{"run.gmbl"}) << "written " << written;
    }
}

// Only what a replacement of this target left unheld is cleared: a replacement still in progress
// keeps its file, and nothing else in the folder is touched, however alike its name.
TEST_F(FileReplacement, ANewReplacementRemovesOnlyLeftTemporariesOfItsTarget)
{
    const std::string target = Path("run.gmbl");
    std::ofstream(target) << "old";
    std::string left;
    {
        // A temporary file exactly as a killed save leaves it: one that nothing holds.
        GFileReplacement killed(Wide(target));
        ASSERT_TRUE(killed.Begin());
        left = fs::path(Narrow(killed.GetTemporaryPath())).filename().string();
        fs::create_hard_link(Narrow(killed.GetTemporaryPath()), Path("kept-link"));
    }
    fs::rename(Path("kept-link"), Path(left));
    ASSERT_EQ(left.substr(0, 10), ".run.gmbl.");
    // Whatever follows the six random characters.
    const std::string ending = left.substr(16);

    GFileReplacement inProgress(Wide(target));
    ASSERT_TRUE(inProgress.Begin());
    std::ofstream(Narrow(inProgress.GetTemporaryPath())) << "another save";

    std::set<std::string> kept = Names();
    kept.erase(left);
    for (const std::string& name : {std::string(".run.gmbl.Ab12Cd"), std::string(".run.gmbl.backup"), "run.gmbl.Ab12Cd" + ending,
                                    ".other.gmbl.Ab12Cd" + ending, ".run.gmbl.Ab-2Cd" + ending,
                                    ".run.gmbl.Ab12Cde" + ending, ".run.gmbl" + ending})
    {
        std::ofstream(Path(name)) << "not ours";
        kept.insert(name);
    }
    std::ofstream(Path("elsewhere")) << "led to";
    fs::create_symlink("elsewhere", Path(".run.gmbl.LINK01" + ending));
    fs::create_directory(Path(".run.gmbl.DIR001" + ending));
    kept.insert({"elsewhere", ".run.gmbl.LINK01" + ending, ".run.gmbl.DIR001" + ending});
    if (::geteuid() == 0)
    {
        // Another user's file, where this process can make one.
        std::ofstream(Path(".run.gmbl.Other1" + ending)) << "theirs";
        ASSERT_EQ(::chown(Path(".run.gmbl.Other1" + ending).c_str(), 65534, 65534), 0);
        kept.insert(".run.gmbl.Other1" + ending);
    }

    GFileReplacement next(Wide(target));
    ASSERT_TRUE(next.Begin());
    kept.insert(fs::path(Narrow(next.GetTemporaryPath())).filename().string());
    EXPECT_EQ(Names(), kept);
    EXPECT_EQ(ReadBytes(Narrow(inProgress.GetTemporaryPath())), "another save");
    EXPECT_EQ(ReadBytes(Path("elsewhere")), "led to");
    ASSERT_TRUE(inProgress.Commit()) << "the other save still ends well";
    EXPECT_EQ(ReadBytes(target), "another save");
}

// Refused whoever saves it (root may write anything): the mode says the file is not to change.
TEST_F(FileReplacement, AReadOnlyTargetIsRefusedAndLeftAsItIs)
{
    const std::string target = Path("run.gmbl");
    for (const unsigned mode : {0444u, 0400u, 0555u})
    {
        ::chmod(target.c_str(), 0644);
        std::ofstream(target) << "old";
        ::chmod(target.c_str(), mode);
        GFileReplacement replacement(Wide(target));
        EXPECT_FALSE(replacement.Begin()) << std::oct << mode;
        EXPECT_TRUE(replacement.IsTargetReadOnly()) << std::oct << mode;
        EXPECT_EQ(replacement.GetError(), EACCES) << std::oct << mode;
        EXPECT_TRUE(replacement.GetTemporaryPath().empty());
        EXPECT_EQ(ReadBytes(target), "old");
        EXPECT_EQ(ModeOf(target), mode);
        EXPECT_EQ(Entries(), 1u);
    }
}

// Takes the calling thread's rights to pass over permission bits and to give files away, as an
// ordinary user has none of them.
bool DropFileRights()
{
    struct CapHeader
    {
        std::uint32_t version;
        int pid;
    } header{0x20080522u /* version 3 */, 0};
    struct CapData
    {
        std::uint32_t effective, permitted, inheritable;
    } data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    constexpr std::uint32_t kChown = 1u << 0, kDacOverride = 1u << 1, kDacReadSearch = 1u << 2, kFowner = 1u << 3;
    data[0].effective &= ~(kChown | kDacOverride | kDacReadSearch | kFowner);
    return ::syscall(SYS_capset, &header, data) == 0;
}

// A file of another owner that this user may write through its group: the user's own new file
// with that mode (owner may only read) could not be written, so it takes the mode once written.
TEST_F(FileReplacement, AWritableFileOfAnotherOwnerIsReplacedAndTheModeGivenAfterTheWrite)
{
    if (::geteuid() != 0 || ::getegid() != 0)
        GTEST_SKIP() << "needs a file of another owner, made by root";
    const std::string target = Path("shared.gmbl");
    std::ofstream(target) << "old";
    ASSERT_EQ(::chown(target.c_str(), 65534, 0), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0464), 0);

    // A child without root's rights over files saves it as a member of the file's group would.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        if (!DropFileRights())
            ::_exit(1);
        GFileReplacement replacement(Wide(target));
        if (!replacement.Begin())
            ::_exit(2);
        std::ofstream out(Narrow(replacement.GetTemporaryPath()));
        out << "new";
        out.close();
        if (!out)
            ::_exit(3);
        ::_exit(replacement.Commit() ? 0 : 4);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1 rights kept, 2 refused, 3 not writable, 4 not committed";
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(ModeOf(target), 0464u);
    EXPECT_EQ(Entries(), 1u);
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
        EXPECT_FALSE(replacement.IsTargetReadOnly()) << c.path;
        EXPECT_TRUE(replacement.GetTemporaryPath().empty()) << c.path;
        EXPECT_FALSE(replacement.Commit()) << c.path;
    }
    EXPECT_EQ(Entries(), 0u);
}
}  // namespace
}  // namespace InFileReplacementTest
