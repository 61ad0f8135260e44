// Saving the document: compression, the template mark and the cells, replacing the old file
// only once the new one is whole, failures that keep the old file, the dirty mark and the
// autosave file. The document stands under DocumentOpenScene in place of the brain; what the
// brain adds to a save (its controller's block, the user's locale, the autosave) is tested with
// the app tests (src/app/tests/DocumentSaveBrainTest.cpp).

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include "ClockHooks.h"
#include "DocumentHooks.h"
#include "DocumentSaveScene.h"
#include "DocumentTestKit.h"
#include "Hooks.h"
#include "OutsideTools.h"
#include "ResourceStringScope.h"
#include "TestEnvironment.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "objects/GMsg.h"
#include "objects/GStdObject.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDocumentSaveTest
{
namespace fs = std::filesystem;

namespace
{
using namespace DocumentSaveTest;
using GUTF8Text::Wide;

// The brain's part in a save: once the user's file is in place, the document asks the brain to
// delete the autosave file and its dump.
class AutosaveFileKeeper : public GStdObject
{
public:
    AutosaveFileKeeper() : GStdObject(kNoObjectType, nullptr) {}
    long Message(GMsg::EMessage message, void*) override
    {
        if (message == GMsg::kRetryDeleteAutoSaveFile)
        {
            std::error_code ignored;
            fs::remove(path, ignored);
            fs::remove(path + ".bin", ignored);
        }
        return 0;
    }
    std::string path = GraphoniTest::TemporaryHome() + "/AutoRecover.gmbl";
};

class DocumentSave : public ::testing::Test
{
protected:
    DocumentSave() { m_scene.AddCoreObject(&m_autosave); }
    ~DocumentSave() override { m_scene.RemoveCoreObject(&m_autosave); }

    void SetUp() override
    {
        static int counter = 0;
        m_folder = GraphoniTest::TemporaryHome() + "/save-" + std::to_string(++counter);
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove(m_autosave.path, ignored);
        fs::remove(m_autosave.path + ".bin", ignored);
    }

    GDocument* Document() const { return m_scene.Document(); }
    std::string Path(const std::string& name) const { return m_folder + "/" + name; }
    void AddData(std::size_t rows) { DocumentSaveTest::AddData(m_scene.World(), rows); }
    bool SaveCopy(const std::string& path) { return DocumentSaveTest::SaveCopy(Document(), path); }
    void UseFile(const std::string& path) { DocumentSaveTest::UseFile(Document(), path); }

    // An autosave file as a collection leaves it.
    std::string MakeAutosaveFile()
    {
        WriteBytes(m_autosave.path, "autosaved");
        WriteBytes(m_autosave.path + ".bin", "dump");
        return m_autosave.path;
    }

    DocumentTest::DocumentOpenScene m_scene;
    AutosaveFileKeeper m_autosave;
    GraphoniTest::WallClockScope m_clock{&FixedClock};
    GraphoniTest::AlertCapture m_alerts;
    std::string m_folder;
};

TEST_F(DocumentSave, CompressedFileUnpacksToThePlainFile)
{
    AddData(500);
    {
        GraphoniTest::ResourceStringScope plain(L"IDSX_FILE_USE_COMPRESSION", L"0");
        ASSERT_TRUE(SaveCopy(Path("plain.gmbl")));
    }
    {
        GraphoniTest::ResourceStringScope packed(L"IDSX_FILE_USE_COMPRESSION", L"1");
        ASSERT_TRUE(SaveCopy(Path("packed.gmbl")));
    }
    const std::string plain = ReadBytes(Path("plain.gmbl"));
    const std::string packed = ReadBytes(Path("packed.gmbl"));
    ASSERT_FALSE(IsGzip(plain));
    ASSERT_TRUE(IsGzip(packed));
    EXPECT_EQ(plain.rfind("<Document>\n", 0), 0u);
    EXPECT_NE(plain.find("\n21.5\n"), std::string::npos) << "the cells are in the file";

    EXPECT_EQ(GraphoniTest::RunCommand({"gzip", "-dc", Path("packed.gmbl")}), plain);
    const std::string script =
        "import gzip, sys\n"
        "sys.stdout.write('same' if gzip.open(sys.argv[2], 'rb').read() == open(sys.argv[3], 'rb').read() "
        "else 'different')\n";
    EXPECT_EQ(GraphoniTest::RunTool({"/usr/bin/python3", "-c", script, "-", Path("packed.gmbl"), Path("plain.gmbl")})
                  .output,
              "same");
    EXPECT_TRUE(m_alerts.Alerts().empty());
}

TEST_F(DocumentSave, CompressionFollowsTheSettingAndTheCellCount)
{
    struct Case
    {
        const wchar_t* use;
        std::size_t rows;  // two columns each
        bool compressed;
    };
    const Case cases[] = {
        {L"0", 100, false}, {L"1", 0, true}, {L"2", 49, false}, {L"2", 50, true},
    };
    GraphoniTest::ResourceStringScope threshold(L"IDSX_FILE_USE_COMPRESSION_THRESHHOLD", L"100");
    int index = 0;
    for (const Case& c : cases)
    {
        m_scene.World()->DestroyDataWorld();
        if (c.rows > 0)
            AddData(c.rows);
        GraphoniTest::ResourceStringScope use(L"IDSX_FILE_USE_COMPRESSION", c.use);
        const std::string path = Path("case" + std::to_string(++index) + ".gmbl");
        ASSERT_TRUE(SaveCopy(path));
        EXPECT_EQ(IsGzip(ReadBytes(path)), c.compressed) << "use " << c.use << ", rows " << c.rows;
    }
}

TEST_F(DocumentSave, TemplateMarkAndCellsFollowTheCall)
{
    struct Case
    {
        bool asTemplate;
        bool includeData;
    };
    const Case cases[] = {{true, true}, {false, true}, {false, false}};
    AddData(20);
    int index = 0;
    for (const Case& c : cases)
    {
        const std::string path = Path("call" + std::to_string(++index) + ".gmbl");
        GFileRef target(Wide(path).c_str());
        ASSERT_TRUE(Document()->DoSaveCurrentFile(kFileSaveUser, c.asTemplate, &target, cppstring(), c.includeData, false));
        const std::string text = GraphoniTest::RunCommand({"gzip", "-dc", path});
        EXPECT_NE(text.find(c.asTemplate ? "<Stationery>1</Stationery>" : "<Stationery>0</Stationery>"),
                  std::string::npos)
            << index;
        EXPECT_EQ(Document()->IsStationery(), c.asTemplate) << "an ordinary save clears the template mark";
        EXPECT_EQ(text.find("<ColumnCells>") != std::string::npos, c.includeData) << index;
        EXPECT_EQ(Document()->GetFileSaveContext(), kFileSaveUser);
        EXPECT_EQ(Document()->GetFileSaveProgressMonitor(), nullptr);
    }
    // The columns write their cells again after a save without them.
    ASSERT_TRUE(SaveCopy(Path("after.gmbl")));
    EXPECT_NE(GraphoniTest::RunCommand({"gzip", "-dc", Path("after.gmbl")}).find("<ColumnCells>"), std::string::npos);
}

TEST_F(DocumentSave, SaveReplacesTheFileKeepsItsModeAndLeavesNothingBeside)
{
    const std::string path = Path("run.gmbl");
    WriteBytes(path, "old");
    ::chmod(path.c_str(), 0640);
    UseFile(path);
    const std::string autosave = MakeAutosaveFile();

    Document()->Message(GMsg::kSaveDocument, nullptr);

    EXPECT_TRUE(IsGzip(ReadBytes(path)));
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderNames(m_folder), std::vector<std::string>{"run.gmbl"});
    EXPECT_FALSE(Document()->IsDirty());
    EXPECT_FALSE(fs::exists(autosave)) << "the saved file now holds the work";
    EXPECT_FALSE(fs::exists(autosave + ".bin"));
    EXPECT_TRUE(m_alerts.Alerts().empty());
}

TEST_F(DocumentSave, SaveThroughASymbolicLinkReplacesTheFileItLeadsTo)
{
    fs::create_directories(Path("real"));
    const std::string real = Path("real/run.gmbl");
    WriteBytes(real, "old");
    const std::string link = Path("link.gmbl");
    fs::create_symlink("real/run.gmbl", link);
    UseFile(link);

    Document()->Message(GMsg::kSaveDocument, nullptr);

    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    EXPECT_TRUE(IsGzip(ReadBytes(real)));
    EXPECT_EQ(FolderNames(Path("real")), std::vector<std::string>{"run.gmbl"});
    EXPECT_FALSE(Document()->IsDirty());
}

// Failures: the old file, the dirty mark and the autosave file stay, and the user hears of it.
TEST_F(DocumentSave, FileThatCannotBeCreatedIsReportedAndChangesNothing)
{
    struct Case
    {
        const char* path;
        const char* why;
    };
    const Case cases[] = {
        {"/dev/full/run.gmbl", "a path through something that is no folder"},
        {"/proc/run.gmbl", "a folder that refuses new files"},
        {"/nonexistent-folder/run.gmbl", "a folder that is not there"},
    };
    const std::string autosave = MakeAutosaveFile();
    for (const Case& c : cases)
    {
        m_alerts.Alerts().clear();
        GFileRef target(Wide(c.path).c_str());
        Document()->SetDirty(true);
        EXPECT_FALSE(Document()->DoSaveCurrentFile(kFileSaveUser, false, &target, cppstring(), true, true)) << c.why;
        EXPECT_TRUE(Document()->IsDirty()) << c.why;
        EXPECT_TRUE(fs::exists(autosave)) << c.why;
        ASSERT_EQ(m_alerts.Alerts().size(), 1u) << c.why << ": an export target reports, it offers no other file";
        EXPECT_NE(m_alerts.Texts()[0].find(L"run.gmbl"), cppstring::npos) << c.why;
        EXPECT_EQ(Document()->GetFileSaveContext(), kFileSaveUser);
    }
}

// The user hears that the file is read-only, and it stays as its mode asks: not replaced, and no
// other file is offered in its place.
TEST_F(DocumentSave, ReadOnlyFileIsReportedAsReadOnlyAndLeftAsItIs)
{
    const std::string path = Path("run.gmbl");
    const std::string autosave = MakeAutosaveFile();
    for (const bool ownFile : {true, false})
    {
        ::chmod(path.c_str(), 0644);
        WriteBytes(path, "old");
        ::chmod(path.c_str(), 0444);
        m_alerts.Alerts().clear();
        if (ownFile)
        {
            UseFile(path);
            Document()->Message(GMsg::kSaveDocument, nullptr);
        }
        else
        {
            Document()->SetDirty(true);
            EXPECT_FALSE(SaveCopy(path));
        }
        EXPECT_EQ(ReadBytes(path), "old") << "own file " << ownFile;
        struct stat info;
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0444u);
        EXPECT_EQ(FolderNames(m_folder), std::vector<std::string>{"run.gmbl"});
        EXPECT_TRUE(Document()->IsDirty());
        EXPECT_TRUE(fs::exists(autosave));
        ASSERT_EQ(m_alerts.Alerts().size(), 1u) << "own file " << ownFile;
        EXPECT_NE(m_alerts.Texts()[0].find(L"\"run.gmbl\" is read-only"), cppstring::npos);
        EXPECT_EQ(m_alerts.Texts()[0].find(L"folder"), cppstring::npos) << "the folder is not to blame";
    }
}

// The file size limit stands in for a full disk: writes past it fail as they would.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
};

TEST_F(DocumentSave, DiskFilledDuringTheWriteKeepsTheOldFileAndTheDirtyMark)
{
    AddData(20000);
    const std::string path = Path("run.gmbl");
    const std::string autosave = MakeAutosaveFile();
    for (const wchar_t* use : {L"0", L"1"})
    {
        // Plain files fail while written; compressed ones when zlib writes its buffer at the close.
        GraphoniTest::ResourceStringScope compression(L"IDSX_FILE_USE_COMPRESSION", use);
        WriteBytes(path, "old");
        UseFile(path);
        m_alerts.Alerts().clear();
        {
            FileSizeLimit full(4096);
            Document()->Message(GMsg::kSaveDocument, nullptr);
        }
        EXPECT_EQ(ReadBytes(path), "old");
        EXPECT_EQ(FolderNames(m_folder), std::vector<std::string>{"run.gmbl"}) << "the temporary file is gone";
        EXPECT_TRUE(Document()->IsDirty());
        EXPECT_TRUE(fs::exists(autosave));
        ASSERT_EQ(m_alerts.Alerts().size(), 1u);
        EXPECT_NE(m_alerts.Texts()[0].find(L"could not be saved completely"), cppstring::npos);
    }
}

TEST_F(DocumentSave, SaveKilledBeforeItsFileIsInPlaceLeavesTheOldFile)
{
    AddData(1000);
    // A folder of a fixed name: the death test's child runs this test again from the start, maybe
    // as the first test of its run, and must save where this process looks.
    const std::string folder = GraphoniTest::TemporaryHome() + "/killed-save";
    fs::create_directories(folder);
    const std::string path = folder + "/run.gmbl";
    WriteBytes(path, "old");
    UseFile(path);
    EXPECT_EXIT(
        {
            const GraphoniTest::SaveWrittenObserverScope observer([](const cppstring& temporary) {
                // The new file is whole beside the old one: the worst moment to die.
                if (fs::file_size(GTextUtils::ConvertUTF16WideStringToUTF8String(temporary)) > 0)
                    std::raise(SIGKILL);
            });
            Document()->Message(GMsg::kSaveDocument, nullptr);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadBytes(path), "old");
    ASSERT_EQ(FolderNames(folder).size(), 2u) << "the killed save's temporary file";

    // The next save clears what the killed one left.
    Document()->Message(GMsg::kSaveDocument, nullptr);
    EXPECT_TRUE(IsGzip(ReadBytes(path)));
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"run.gmbl"});
    EXPECT_FALSE(Document()->IsDirty());
}
}  // namespace
}  // namespace InDocumentSaveTest
