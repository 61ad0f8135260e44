// Opening a document: what it decides from a file's name and size and from its folder before it
// reads a byte, and files it opens, under the document's scene in place of the brain.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ClockHooks.h"
#include "DataWorldScene.h"
#include "DocumentTestKit.h"
#include "MessageHooks.h"
#include "OpenStandIns.h"
#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "fileio/GFileRef.h"
#include "gx/GXColor.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDocumentOpenFileTest
{
TEST(DocumentOpen, ProgressEstimateAndWindowFollowSizeAndLowerCaseExtension)
{
    const struct
    {
        std::uint64_t size;
        const wchar_t* name;
        std::uint64_t estimate;
        bool window;
    } cases[] = {
        {10000, L"run.gmbl", 80000, true},    // compressed form: eight times
        {10000, L"run.GMBL", 10000, false},   // the same word in capitals is not that form
        {10000, L"run.cmbl", 80000, true},
        {6250, L"run.gmbl", 50000, false},    // the window needs more than the threshold
        {6251, L"run.gmbl", 50008, true},
        {50001, L"run.nmbl", 50001, true},
        {50000, L"notes.txt", 50000, false},
        {10000, L"gmbl", 10000, false},       // no extension at all
        {10000, L"archive.gmbl.bak", 10000, false},
    };
    for (const auto& c : cases)
    {
        const std::uint64_t estimate = GDocument::GetOpenProgressEstimate(c.size, c.name);
        EXPECT_EQ(estimate, c.estimate) << c.name << " " << c.size;
        EXPECT_EQ(estimate > GFileIO::kProgressThreshold, c.window) << c.name << " " << c.size;
    }
}

TEST(DocumentOpen, ChosenFolderIsRememberedByAPlainPrefixOfTheDefaultFolder)
{
    const struct
    {
        const wchar_t* folder;
        const wchar_t* defaultFolder;
        bool remembered;
    } cases[] = {
        {L"/home/ann/Labs/", L"/home/ann/Labs/", true},
        {L"/home/ann/Labs/Week 2/", L"/home/ann/Labs/", true},
        {L"/home/ann/Labs", L"/home/ann/Lab", true},  // a longer name counts too: a text prefix
        {L"/media/usb/", L"/home/ann/Labs/", false},
        {L"/home/ann/", L"/home/ann/Labs/", false},
        {L"/anywhere/", L"", true},                   // no default folder holds every folder
    };
    for (const auto& c : cases)
        EXPECT_EQ(GDocument::IsInDefaultOpenFolder(c.folder, c.defaultFolder), c.remembered) << c.folder;
}
namespace
{
using GUTF8Text::Wide;
using DocumentOpenTest::kSmallest;
using DocumentOpenTest::kWhole;
using DocumentOpenTest::StandInUser;
using DocumentOpenTest::WriteFile;

TEST(DocumentOpen, TheSmallestDocumentOpensClean)
{
    DocumentTest::DocumentOpenScene scene;
    GraphoniTest::MessageDeliveryScope delivering(true);
    StandInUser user;
    GDocument* document = scene.Document();
    document->SetDirty(true);
    StandInUser::Rule() = [](const GUtils::SAlertRequest& request) {
        return StandInUser::Shows(request, L"IDSX_SAVE_FILE") ? 2 : 0;  // Don't Save
    };
    const std::string path = WriteFile("smallest.gmbl", kSmallest);
    GFileRef file(Wide(path).c_str());
    EXPECT_TRUE(document->OpenFile(&file, false, cppstring(), false));
    EXPECT_EQ(document->GetNumPages(), 1u);
    EXPECT_EQ(document->GetCurrentPageIndex(), 0u);
    EXPECT_EQ(document->GetFileName(), L"smallest.gmbl");
    EXPECT_EQ(document->GetFilePath(), Wide(path));
    EXPECT_FALSE(document->IsDirty());
    EXPECT_FALSE(document->IsFileNew());
    EXPECT_TRUE(document->IsUserExperimentFile());
    EXPECT_FALSE(scene.IsDoingFileNewOrOpen());
    EXPECT_EQ(StandInUser::Count(L"IDSX_BAD_FILE_PARSING"), 0);
    EXPECT_EQ(StandInUser::Count(L"IDSX_FILE_ERROR"), 0);
    ASSERT_EQ(document->GetMathConstants().size(), 1u) << "pi comes when the file brings none";
}

TEST(DocumentOpen, ExtensionRirInLowerCaseAloneIsRefused)
{
    DocumentTest::DocumentOpenScene scene;
    GraphoniTest::MessageDeliveryScope delivering(true);
    StandInUser user;
    StandInUser::Rule() = [](const GUtils::SAlertRequest&) { return 1; };  // No to importing as text
    const std::string lower = WriteFile("collected.rir", "not a document\n");
    GFileRef refused(Wide(lower).c_str());
    EXPECT_FALSE(scene.Document()->OpenFile(&refused, false, cppstring(), false));
    EXPECT_EQ(StandInUser::Count(L"IDSX_ERROR_IMPORTING_RIR"), 1);
    EXPECT_EQ(StandInUser::Count(L"IDSX_FILE_OPEN_FAILED"), 1);

    StandInUser::Requests().clear();
    const std::string upper = WriteFile("COLLECTED.RIR", "not a document\n");
    GFileRef read(Wide(upper).c_str());
    EXPECT_TRUE(scene.Document()->OpenFile(&read, false, cppstring(), false));
    EXPECT_EQ(StandInUser::Count(L"IDSX_ERROR_IMPORTING_RIR"), 0);
    EXPECT_EQ(StandInUser::Count(L"IDSX_FILE_OPEN_FAILED"), 0);
}

TEST(DocumentOpen, GzipFilesOfOtherWritersOpen)
{
    DocumentTest::DocumentOpenScene scene;
    GraphoniTest::MessageDeliveryScope delivering(true);
    const std::string plain = WriteFile("plain.xml", kWhole);
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"by-gzip.gmbl", GraphoniTest::RunCommand({"gzip", "-9", "-c", plain})},
        {"by-python.gmbl",
         GraphoniTest::RunPython("import gzip, sys\n"
                                 "sys.stdout.buffer.write(gzip.compress(open(sys.argv[1], 'rb').read()))\n",
                                 kWhole)},
    };
    for (const auto& c : cases)
    {
        StandInUser user;
        ASSERT_GT(c.bytes.size(), 2u);
        EXPECT_EQ(static_cast<unsigned char>(c.bytes[0]), 0x1f) << c.name;
        const std::string path = WriteFile(c.name, c.bytes);
        GFileRef file(Wide(path).c_str());
        GDocument* document = scene.Document();
        document->SetMathType(0);
        EXPECT_TRUE(document->OpenFile(&file, false, cppstring(), false)) << c.name;
        EXPECT_EQ(document->GetNumPages(), 2u) << c.name;
        EXPECT_EQ(document->GetMathType(), 5) << c.name;
        EXPECT_EQ(document->GetFileName(), Wide(c.name));
        EXPECT_EQ(StandInUser::Count(L"IDSX_BAD_FILE_PARSING"), 0) << c.name;
    }
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text of a saved document, compressed or not.
std::string SavedText(const std::string& path)
{
    const std::string bytes = ReadBytes(path);
    if (bytes.size() > 2 && bytes[0] == '\x1f' && bytes[1] == '\x8b')
        return GraphoniTest::RunCommand({"gzip", "-dc", path});
    return bytes;
}

std::time_t FixedClock() { return 1'700'000'000; }

TEST(DocumentOpen, SavingWhatWasOpenedWritesTheSameText)
{
    DocumentTest::DocumentOpenScene scene;
    GraphoniTest::MessageDeliveryScope delivering(true);
    GraphoniTest::WallClockScope clock{&FixedClock};
    StandInUser user;
    GDocument* document = scene.Document();
    GDataSet* dataSet = GraphoniTest::AddDataSet(scene.World(), L"Run 1", {L"Time", L"Height"});
    const std::vector<double> time{0.0, 0.1, 0.2, 1.0 / 3.0};
    const std::vector<double> height{1.25, -2.5e-7, 6.02214076e23, 0.1 + 0.2};
    dataSet->GetColumnByIndex(0)->AddValueCells(time);
    dataSet->GetColumnByIndex(1)->AddValueCells(height);
    // A colour of the table carries no standard-colour number until a file is read, where the
    // number follows from red, green and blue: give the columns theirs now, so that only what
    // opening itself changes could show below.
    for (std::uint64_t index = 0; index < 2; ++index)
    {
        GColumn* column = dataSet->GetColumnByIndex(index);
        SColor color = column->GetColor();
        color.eColor = GXColor::GetEColorForColor(color);
        column->SetColor(color);
    }
    document->AddMathConstant(L"g", 9.80665, 0.01, L"m/s²");
    document->AppendCustomCurveFit(L"A*x^2+B", L"parabola with offset");
    document->CreateDummyFirstPage();
    // Opening shows the first page; the document saved first shows it too.
    document->SetCurrentPageIndex(0, true);

    // The same name in two folders: the file name is part of the text.
    std::filesystem::create_directories(GraphoniTest::TemporaryHome() + "/round-trip-2");
    const std::string first = GraphoniTest::TemporaryHome() + "/round-trip.gmbl";
    const std::string second = GraphoniTest::TemporaryHome() + "/round-trip-2/round-trip.gmbl";
    GFileRef firstRef(Wide(first).c_str());
    ASSERT_TRUE(document->SaveFileAs(kFileSaveUser, kFileTypeDocument, &firstRef, cppstring(), false));

    GFileRef opened(Wide(first).c_str());
    ASSERT_TRUE(document->OpenFile(&opened, false, cppstring(), false));
    EXPECT_TRUE(StandInUser::Requests().empty()) << "a document of this program opens without a word";
    GFileRef secondRef(Wide(second).c_str());
    ASSERT_TRUE(document->SaveFileAs(kFileSaveUser, kFileTypeDocument, &secondRef, cppstring(), false));

    const std::string before = SavedText(first);
    const std::string after = SavedText(second);
    ASSERT_NE(before.find("Run 1"), std::string::npos);
    EXPECT_EQ(after, before);
    scene.World()->DestroyDataWorld();
}
}  // namespace
}  // namespace InDocumentOpenFileTest
