// Saving the document where the brain takes part: the controller's block in the file's text, the
// user's number locale, and the autosave, which the brain writes and deletes. The rest of saving
// is tested with the document's tests (src/document/tests/DocumentSaveTest.cpp).

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ClockHooks.h"
#include "CommaLocale.h"
#include "DocumentHooks.h"
#include "Hooks.h"
#include "OutsideTools.h"
#include "ResourceStringScope.h"
#include "TestEnvironment.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "collection/GMBLBrain.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "document/tests/DocumentSaveScene.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "prefs/GPreferences.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDocumentSaveBrainTest
{
namespace fs = std::filesystem;

namespace
{
using namespace DocumentSaveTest;
using GUTF8Text::Wide;

class DocumentSaveBrain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int counter = 0;
        m_folder = GraphoniTest::TemporaryHome() + "/save-" + std::to_string(++counter);
        fs::create_directories(m_folder);
        Document()->ClearFileRef();
        Document()->SetFileName(cppstring());
        Document()->SetDirty(false);
    }
    void TearDown() override
    {
        GraphoniTest::BrainScope brain;
        brain->DeleteAutoSaveFile();
        brain.World()->DestroyDataWorld();
        Document()->ClearFileRef();
        Document()->SetFileName(cppstring());
        Document()->SetDirty(false);
    }

    GDocument* Document() const { return m_brain->GetDocument(); }
    std::string Path(const std::string& name) const { return m_folder + "/" + name; }
    void AddData(std::size_t rows) { DocumentSaveTest::AddData(m_brain.World(), rows); }
    bool SaveCopy(const std::string& path) { return DocumentSaveTest::SaveCopy(Document(), path); }
    void UseFile(const std::string& path) { DocumentSaveTest::UseFile(Document(), path); }

    // An autosave file as a collection leaves it.
    std::string MakeAutosaveFile()
    {
        const std::string path =
            GTextUtils::ConvertUTF16WideStringToUTF8String(m_brain->GetAutoSaveFileRef()->GetFilePath());
        WriteBytes(path, "autosaved");
        WriteBytes(path + ".bin", "dump");
        return path;
    }

    GraphoniTest::BrainScope m_brain;
    GraphoniTest::WallClockScope m_clock{&FixedClock};
    GraphoniTest::AlertCapture m_alerts;
    std::string m_folder;
};

TEST_F(DocumentSaveBrain, BlockHoldsTheHeaderTagsInOrderAndEscapesFreeText)
{
    GMBLBrain controller(m_brain.get());
    Document()->AppendCustomCurveFit(L"A*x</Document>", L"fit &#60; one");
    Document()->SetFileName(L"lab</FileName>.gmbl");
    std::wostringstream out;
    Document()->WriteToXMBLStream(&out);
    const std::wstring text = out.str();

    const std::vector<std::wstring> order = {
        L"<Document>\n  <FileCoherence>1</FileCoherence>\n", L"<Version>", L"<charset>UTF-8</charset>",
        L"<ApplicationBuildDateTime>", L"<FileName>", L"<FileIDString>", L"<CreatorOS>1</CreatorOS>",
        L"<CreatorApp>2</CreatorApp>", L"<AbsoluteVersion>", L"<Radians>", L"<NumDerivativePoints>",
        L"<NumSmoothingPoints>", L"<Stationery>0</Stationery>", L"<CreationDateTime>", L"<ModifiedDateTime>",
        L"<PageBounds>", L"<ScreenResolution>", L"<MathType>", L"<AllowOptionsDialogs>", L"<AllowAutoCurveFit>",
        L"<CustomCurveFit>", L"<CustomCurveFitDescription>", L"<SensorConflictEnabled>", L"<MathConstantValue>",
        L"<Page>", L"</Page>", L"<CurrentPageIndex>0</CurrentPageIndex>", L"<RIRBrain>", L"</RIRBrain>",
        L"  <FileCoherence>1</FileCoherence>\n</Document>\n"};
    std::size_t at = 0;
    for (const std::wstring& piece : order)
    {
        const std::size_t found = text.find(piece, at);
        ASSERT_NE(found, std::wstring::npos) << "missing or out of order: " << GTextUtils::ConvertUTF16WideStringToUTF8String(piece);
        at = found + piece.size();
    }
    EXPECT_EQ(text.find(L"<RequiredVersion>"), std::wstring::npos) << "only when a file carried one";
    // Free text never ends its element early.
    EXPECT_EQ(text.find(L"x</Document>"), std::wstring::npos);
    EXPECT_EQ(text.find(L"lab</FileName>"), std::wstring::npos);
    EXPECT_EQ(Document()->UnescapeStoredText(Document()->EscapeStoredText(L"fit &#60; one")), L"fit &#60; one");

    Document()->ClearCustomCurveFits();
    Document()->SetFileRequiredVersion(L"3.1");
    std::wostringstream again;
    Document()->WriteToXMBLStream(&again);
    EXPECT_EQ(again.str().find(L"<CustomCurveFit>"), std::wstring::npos);
    EXPECT_NE(again.str().find(L"<RequiredVersion>3.1</RequiredVersion>"), std::wstring::npos);
    Document()->SetFileRequiredVersion(cppstring());
}

TEST_F(DocumentSaveBrain, NumbersUseAFullStopWhateverTheUsersLocale)
{
    GraphoniTest::NumberLocaleScope locale(GraphoniTest::CommaLocale());
    Document()->GetCurrentPage()->SetXBounds(GRealRect(0.5, 1.25, 640.75, 480.5));
    ASSERT_TRUE(SaveCopy(Path("comma.gmbl")));
    const std::string text = GraphoniTest::RunCommand({"gzip", "-dc", Path("comma.gmbl")});
    EXPECT_NE(text.find("<PageBounds>0.5 1.25 640.75 480.5</PageBounds>"), std::string::npos);
    EXPECT_EQ(GetAppPrefs()->GetDecimalPointChar(), L',') << "the user's locale is back after the save";
    EXPECT_FALSE(Document()->IsLocaleChangedForWrite());
}

TEST_F(DocumentSaveBrain, AutosaveWritesTheFileAndDumpAndTheDocumentKeepsItsOwn)
{
    AddData(300);
    const std::string path = Path("run.gmbl");
    UseFile(path);
    Document()->SetStationery(true);
    Document()->SetDirty(false);

    m_brain->DoAutoSaveToFile();

    const std::string autosave =
        GTextUtils::ConvertUTF16WideStringToUTF8String(m_brain->GetAutoSaveFileRef()->GetFilePath());
    const std::string text = GraphoniTest::RunCommand({"gzip", "-dc", autosave});
    EXPECT_NE(text.find("<Document>"), std::string::npos);
    EXPECT_EQ(text.find("\n21.5\n"), std::string::npos) << "the cells go to the dump";
    EXPECT_GT(fs::file_size(autosave + ".bin"), 300u * 2 * sizeof(double));
    for (const std::string& name : FolderNames(fs::path(autosave).parent_path().string()))
        EXPECT_NE(name.front(), '.') << "no temporary file left: " << name;
    EXPECT_EQ(Document()->GetFilePath(), Wide(path));
    EXPECT_EQ(Document()->GetFileName(), L"run.gmbl");
    EXPECT_TRUE(Document()->IsStationery());
    EXPECT_TRUE(Document()->IsDirty()) << "an autosave is no save of the user's file";
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(m_alerts.Alerts().empty());

    EXPECT_TRUE(m_brain->DeleteAutoSaveFile());
    EXPECT_FALSE(fs::exists(autosave));
    EXPECT_FALSE(fs::exists(autosave + ".bin"));
    EXPECT_TRUE(m_brain->DeleteAutoSaveFile()) << "nothing left to delete";
}

TEST_F(DocumentSaveBrain, AutosaveThatCannotWriteIsTracedNeverShown)
{
    // Its file name leads into a folder that is not there.
    GraphoniTest::ResourceStringScope name(L"IDSX_GN_AUTOSAVE_FILE_NAME", L"missing/AutoRecover.gmbl");
    GraphoniTest::TraceCapture traces;
    const std::string path = Path("run.gmbl");
    WriteBytes(path, "old");
    UseFile(path);

    GMessenger::AppMessage(GMsg::kAutoSave, nullptr);

    EXPECT_TRUE(m_alerts.Alerts().empty()) << "no message and no save panel during a collection";
    EXPECT_TRUE(traces.Contains(L"Autosave failed"));
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(Document()->GetFilePath(), Wide(path));
    EXPECT_TRUE(Document()->IsDirty());
}

TEST_F(DocumentSaveBrain, UserSaveDeletesTheAutosaveOnlyOnceTheFileIsInPlace)
{
    const std::string path = Path("run.gmbl");
    UseFile(path);
    const std::string autosave = MakeAutosaveFile();
    bool autosaveThereWhileWriting = false;
    GraphoniTest::SaveWrittenObserverScope observer(
        [&](const cppstring&) { autosaveThereWhileWriting = fs::exists(autosave); });

    GMessenger::AppMessage(GMsg::kSaveDocument, nullptr);

    EXPECT_TRUE(autosaveThereWhileWriting);
    EXPECT_FALSE(fs::exists(autosave));
    EXPECT_TRUE(fs::exists(path));
}
}  // namespace
}  // namespace InDocumentSaveBrainTest
