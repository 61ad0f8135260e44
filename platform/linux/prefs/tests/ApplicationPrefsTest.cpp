#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "collection/GMBLBrain.h"
#include "core/GUtils.h"
#include "dataserver/QLBDataServer.h"
#include "gx/GFontSpec.h"
#include "page/GAccessibility.h"
#include "text/GTextUtils.h"
#include <functional>
#include <tuple>
#include "collection/ETemperature.h"
#include "prefs/EApplicationMode.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InApplicationPrefsTest
{
namespace fs = std::filesystem;
using PrefsTest::Narrow;

namespace
{
class ApplicationPrefs : public ::testing::Test
{
protected:
    // Each text goes to a file of its own: the settings layer caches files by name and would not
    // notice a rewrite of the same size within one clock tick.
    std::unique_ptr<GPreferences> ReadFrom(const std::string& iniText)
    {
        m_path = m_basePath + "." + std::to_string(++m_files);
        PrefsTest::WriteFile(m_path, iniText);
        auto prefs = PrefsTest::PrefsOn(m_path);
        prefs->ReadApplicationPrefs();
        return prefs;
    }

    // A file of this test that exists.
    std::string MakeFile(const std::string& name)
    {
        const fs::path folder = fs::path(GraphoniTest::TemporaryHome()) / "prefs-files";
        fs::create_directories(folder);
        const std::string path = (folder / name).string();
        PrefsTest::WriteFile(path, "x");
        return path;
    }

    PrefsTest::BrainScope m_brain;
    std::string m_basePath = PrefsTest::FreshIniPath();
    std::string m_path = m_basePath;
    int m_files = 0;
};

TEST_F(ApplicationPrefs, DefaultsSurviveAnEmptyStoreAndEveryValueIsLocal)
{
    auto prefs = ReadFrom("");
    EXPECT_FALSE(prefs->IsLargeText());
    EXPECT_TRUE(prefs->IsLargeToolbars());
    EXPECT_TRUE(prefs->IsColorFamilySame());
    EXPECT_EQ(prefs->GetDefaultFitPrecision(), 4);
    EXPECT_EQ(prefs->GetUndoLevels(), 4u);
    EXPECT_TRUE(prefs->IsStartupFileReadOnly());
    EXPECT_TRUE(prefs->IsAutomaticNewFileEnabled());
    EXPECT_EQ(prefs->GetMainWindowState(), 2);
    EXPECT_EQ(prefs->GetCoraboxLinkType(), static_cast<EGraphLinkType>(3));
    EXPECT_EQ(prefs->GetTemperature(), 20.0);
    EXPECT_EQ(prefs->GetFooterName(), GUtils::OSGetUserName());
    EXPECT_TRUE(prefs->IsAlwaysShowDialog());
    EXPECT_TRUE(prefs->IsPrintGridLinesBlack());
    EXPECT_FALSE(prefs->IsShowFooterFileName());
    SVideoCaptureDlgOptions video;
    prefs->GetVideoCapturePreferences(&video);
    EXPECT_EQ(video.m_resWidth, 320);
    EXPECT_EQ(video.m_duration, 10.0);
    EXPECT_EQ(video.m_takePhotoAnalysisType, 0);  // the record's -1 is corrected at reading
    EXPECT_EQ(prefs->GetThisOSType(), GPreferences::kThisOSType);
    EXPECT_TRUE(prefs->IsQuickTimeAvailable());
    EXPECT_TRUE(prefs->IsGelAnalysisAvailable());
    for (bool local : {prefs->IsLargeTextLocal(), prefs->IsThickGraphLinesLocal(), prefs->IsLargeToolbarsLocal(),
                       prefs->IsShowToolbarItemLabelsLocal(), prefs->IsGraphRainbowAsStripLocal(),
                       prefs->IsColorFamilySameLocal(), prefs->IsEnableMDLiveReadoutsLocal(),
                       prefs->IsAllowAutomaticCurveFitLocal(), prefs->IsDefaultFitPrecisionLocal(),
                       prefs->IsDefaultFitPrecisionDecimalLocal(), prefs->IsShowMostRecentFilesLocal(),
                       prefs->IsUndoLevelsLocal(), prefs->IsNewDataSetXYLocal(), prefs->IsAutomaticallyStoreRunsLocal(),
                       prefs->IsStartupFileLocal(), prefs->IsStartupFileReadOnlyLocal(),
                       prefs->IsStartupFileForFileNewLocal(), prefs->IsAutoSaveEnabledLocal(),
                       prefs->IsStartupFileRefLocal(), prefs->IsDefaultOpenFolderRefLocal(),
                       prefs->IsAutomaticNewFileEnabledLocal(), prefs->IsAutomaticOpenedFileEnabledLocal(),
                       prefs->IsMoveTableSelectionDownLocal()})
        EXPECT_TRUE(local);
}

TEST_F(ApplicationPrefs, RealsReadWithinTheProgramsRangeWhateverFollowsThem)
{
    // What is written reads back as itself: a real beyond the range must not pass unrestricted
    // when something follows it, or it would read back as another value.
    const struct
    {
        const char* line;
        double expected;
    } cases[] = {
        {"Temperature=21.5", 21.5},    {"Temperature=1e308", 1e99},   {"Temperature=1e308x", 1e99},
        {"Temperature=1e999", 1e99},   {"Temperature=-1e999 C", -1e99}, {"Temperature=01e308.5", 1e99},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadFrom(std::string("[Application]\n") + c.line + "\n")->GetTemperature(), c.expected) << c.line;
}

TEST_F(ApplicationPrefs, OutOfRangeValuesAreCorrectedAtReading)
{
    struct SCase
    {
        const char* line;
        std::function<long(GPreferences&)> get;
        long expected;
    };
    auto precision = [](GPreferences& p) { return static_cast<long>(p.GetDefaultFitPrecision()); };
    auto undo = [](GPreferences& p) { return static_cast<long>(p.GetUndoLevels()); };
    auto video = [](int field) {
        return [field](GPreferences& p) {
            SVideoCaptureDlgOptions o;
            p.GetVideoCapturePreferences(&o);
            return static_cast<long>(field == 0 ? o.m_durationUnits : field == 1 ? o.m_captureIntervalUnits : o.m_takePhotoAnalysisType);
        };
    };
    const std::vector<SCase> cases = {
        {"DefaultFitPrecision=11", precision, 4}, {"DefaultFitPrecision=-1", precision, 4},
        {"DefaultFitPrecision=0", precision, 0},  {"DefaultFitPrecision=10", precision, 10},
        {"UndoLevels=9", undo, 4},                {"UndoLevels=-3", undo, 4},
        {"UndoLevels=2", undo, 2},                {"VideoCaptureUnits=7", video(0), 1},
        {"VideoCaptureUnits=3", video(0), 3},     {"VideoCaptureCaptureIntervalUnits=-1", video(1), 1},
        {"VideoCaptureTakePhotoAnalysisType=2", video(2), 0}, {"VideoCaptureTakePhotoAnalysisType=1", video(2), 1},
    };
    for (const SCase& c : cases)
    {
        auto prefs = ReadFrom(std::string("[Application]\n") + c.line + "\n");
        EXPECT_EQ(c.get(*prefs), c.expected) << c.line;
    }
}

TEST_F(ApplicationPrefs, ValuesWrittenAreReadBackAndPythonSeesTheirTexts)
{
    {
        auto prefs = ReadFrom("");
        prefs->SetLargeText(true);
        prefs->SetDefaultFitPrecision(7);
        prefs->SetTemperature(68.5);
        prefs->SetTemperatureUnits(kTemperatureFahrenheit);
        prefs->SetMainWindowPosition(GDeviceRect(10, 20, 30, 40));
        prefs->SetTIModel('T');
        prefs->SetCoraboxPortName(L"/dev/ttyACM0");
        SPrintOptions print = prefs->GetPrintOptions();
        print.m_sFooterComment = L"Lab 3";
        prefs->SetPrintOptions(print);
        prefs->SetVideoCaptureSync(0.25);
        prefs->WriteApplicationPrefs();
    }
    const auto stored = PrefsTest::ReadWithConfigParser(m_path);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"LargeText", "1"},           {"DefaultFitPrecision", "7"},     {"Temperature", "68.5"},
        {"TemperatureUnits", "1"},    {"MainWindowPosition", "10 20 30 40"}, {"TIModel", "T"},
        {"CoraboxPortName", "/dev/ttyACM0"}, {"FooterComment", "Lab 3"}, {"VideoCaptureSync", "0.25"},
        {"VideoCaptureGetlPhotoAutoArrange", "1"}, {"UndoLevels", "4"}, {"LastGoodRIRSerialPortNames", ""},
        {"DataServicesManualPortNumber", Narrow(GTextUtils::Size_tToCPPString(QLBDataServer::GetSharedServer()->GetManualPortNumber()))},
    };
    for (const auto& [key, text] : expected)
    {
        ASSERT_EQ(stored.count(key), 1u) << key;
        EXPECT_EQ(stored.at(key), text) << key;
    }
    // Keys of the table that nothing reads or writes stay out of the file.
    for (const char* unused : {"AxisFontSize", "AxisFontColor", "AxisTickCount", "GPSDisplayTypeDefault",
                               "OceanOpticsSerialNumbers", "VideoCaptureDurationFromCollection"})
        EXPECT_EQ(stored.count(unused), 0u) << unused;

    auto again = PrefsTest::PrefsOn(m_path);
    again->ReadApplicationPrefs();
    EXPECT_TRUE(again->IsLargeText());
    EXPECT_EQ(again->GetDefaultFitPrecision(), 7);
    EXPECT_DOUBLE_EQ(again->GetTemperatureInCelsius(), (68.5 - 32) * 5 / 9);
    EXPECT_EQ(again->GetMainWindowPosition().right_, 30);
    EXPECT_EQ(again->GetTIModel(), 'T');
    EXPECT_EQ(again->GetFooterComment(), L"Lab 3");
    EXPECT_EQ(again->GetVideoCaptureSync(), 0.25);
}

TEST_F(ApplicationPrefs, MissingRecentFilesAreDroppedAndTheirSlotsCleared)
{
    const std::string a = MakeFile("A.gmbl"), b = MakeFile("B.gmbl"), c = MakeFile("C.gmbl");
    fs::remove(b);
    auto prefs = ReadFrom("[Application]\nRecentFileNames0=" + a + "\nRecentFileNames1=" + b +
                          "\nRecentFileNames2=" + c + "\n");
    const std::vector<cppstring> expected = {QString::fromStdString(a).toStdWString(),
                                             QString::fromStdString(c).toStdWString()};
    EXPECT_EQ(prefs->GetRecentFileNames(), expected);

    prefs->WriteApplicationPrefs();
    const auto stored = PrefsTest::ReadWithConfigParser(m_path);
    EXPECT_EQ(stored.at("RecentFileNames0"), a);
    EXPECT_EQ(stored.at("RecentFileNames1"), c);
    // The third slot would otherwise still name C, the file the list moved up.
    for (int slot = 2; slot < 10; ++slot)
        EXPECT_EQ(stored.count("RecentFileNames" + std::to_string(slot)), 0u) << slot;
}

TEST_F(ApplicationPrefs, AppendingRecentFilesKeepsOneEntryPerPathNewestFirst)
{
    auto prefs = ReadFrom("");
    const std::string upper = MakeFile("Run.gmbl"), lower = MakeFile("run.gmbl");
    std::vector<std::string> others;
    for (int i = 0; i < 10; ++i)
        others.push_back(MakeFile("other" + std::to_string(i) + ".gmbl"));

    prefs->AppendRecentFileName(QString::fromStdString(upper).toStdWString());
    prefs->AppendRecentFileName(QString::fromStdString(others[0]).toStdWString());
    prefs->AppendRecentFileName(QString::fromStdString(lower).toStdWString());
    std::vector<cppstring> names = prefs->GetRecentFileNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(Narrow(names[0]), lower);
    EXPECT_EQ(Narrow(names[1]), others[0]);

    prefs->AppendRecentFileName(L"/no/such/file.gmbl");
    EXPECT_EQ(prefs->GetRecentFileNames().size(), 2u);

    for (const std::string& other : others)
        prefs->AppendRecentFileName(QString::fromStdString(other).toStdWString());
    names = prefs->GetRecentFileNames();
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(Narrow(names.front()), others[9]);
    EXPECT_EQ(Narrow(names.back()), others[0]);
    // The full list dropped its oldest entry.
    EXPECT_EQ(std::count(names.begin(), names.end(), QString::fromStdString(lower).toStdWString()), 0);

    std::vector<cppstring> many(12, L"/x");
    prefs->SetRecentFileNames(many);
    EXPECT_EQ(prefs->GetRecentFileNames().size(), 10u);
}

TEST_F(ApplicationPrefs, PortListsMergeAtReadingAndTheOlderKeyEmptiesAtWriting)
{
    auto prefs = ReadFrom("[Application]\nLastGoodAutoOpenPortNames=\"Corabox;/dev/ttyACM0;\"\n"
                          "LastGoodRIRSerialPortNames=\"Zip;/dev/ttyUSB1;\"\n");
    EXPECT_EQ(prefs->GetLastGoodRIRAutoOpenPortNames(), L"Corabox;/dev/ttyACM0;Zip;/dev/ttyUSB1;");
    // The application brain's data-collection controller runs: its own list is what is kept.
    GMBLBrain* controller = GetRIRBrain(true);
    prefs->WriteApplicationPrefs();
    const auto stored = PrefsTest::ReadWithConfigParser(m_path);
    EXPECT_EQ(stored.at("LastGoodRIRSerialPortNames"), "");
    EXPECT_EQ(QString::fromStdString(stored.at("LastGoodAutoOpenPortNames")).toStdWString(),
              controller->GetAllRIRPortsToAutoOpen());
    EXPECT_EQ(prefs->GetLastGoodRIRAutoOpenPortNames(), controller->GetAllRIRPortsToAutoOpen());
}

TEST_F(ApplicationPrefs, TemperatureInCelsius)
{
    auto prefs = ReadFrom("");
    const std::vector<std::tuple<double, ETemperature, double>> cases = {
        {68.0, kTemperatureFahrenheit, 20.0}, {293.15, kTemperatureKelvin, 20.0}, {20.0, kTemperatureCelsius, 20.0}};
    for (const auto& [value, units, celsius] : cases)
    {
        prefs->SetTemperature(value);
        prefs->SetTemperatureUnits(units);
        EXPECT_NEAR(prefs->GetTemperatureInCelsius(), celsius, 1e-9) << value;
    }
}

TEST_F(ApplicationPrefs, DataSharingPortIsTakenOnlyWhenStored)
{
    QLBDataServer* server = QLBDataServer::GetSharedServer();
    server->SetManualPortNumber(8080);
    server->SetUsesDynamicPort(false);
    ReadFrom("");
    EXPECT_EQ(server->GetManualPortNumber(), 8080u);
    EXPECT_FALSE(server->UsesDynamicPort());
    ReadFrom("[Application]\nDataServicesManualPortNumber=8081\n");
    EXPECT_EQ(server->GetManualPortNumber(), 8081u);
    EXPECT_FALSE(server->UsesDynamicPort());
    ReadFrom("[Application]\nDataServicesManualPortNumber=0\n");
    EXPECT_EQ(server->GetManualPortNumber(), 0u);
    EXPECT_TRUE(server->UsesDynamicPort());
    server->SetManualPortNumber(8080);
    server->SetUsesDynamicPort(false);
}

TEST_F(ApplicationPrefs, AFolderInsideTheApplicationFolderMovesOnceToTheDefault)
{
    // The executable's folder stands for the application's folder.
    const fs::path inside = fs::path(Narrow(GUtils::OSGetExecutableFolder())) / "prefs-test-old-experiments";
    fs::create_directories(inside);
    const std::string stored = inside.string() + "/";
    GFileRef platformDefault;
    GPreferences::OSGetDefaultOpenFolder(&platformDefault);

    auto prefs = ReadFrom("[Application]\nDefaultFolderRef=" + stored + "\n");
    EXPECT_EQ(prefs->GetDefaultOpenFolderRef().GetFilePath(), platformDefault.GetFilePath());
    cppstring marker;
    EXPECT_TRUE(prefs->OSReadPreference(&marker, kPrefsSectionApplication, L"DefaultFolderMigrationDone"));
    EXPECT_EQ(marker, L"1");

    auto marked = ReadFrom("[Application]\nDefaultFolderRef=" + stored + "\nDefaultFolderMigrationDone=1\n");
    EXPECT_EQ(Narrow(marked->GetDefaultOpenFolderRef().GetFilePath()), stored);

    // A folder that is gone is replaced whatever the marker says.
    fs::remove_all(inside);
    auto gone = ReadFrom("[Application]\nDefaultFolderRef=" + stored + "\nDefaultFolderMigrationDone=1\n");
    EXPECT_EQ(gone->GetDefaultOpenFolderRef().GetFilePath(), platformDefault.GetFilePath());

    // A start-up file elsewhere that exists stays.
    const std::string startup = MakeFile("MyStart.gmbl");
    auto kept = ReadFrom("[Application]\nStartupFileRef=" + startup + "\n");
    EXPECT_EQ(Narrow(kept->GetStartupFileRef().GetFilePath()), startup);
}

TEST_F(ApplicationPrefs, ManualSensorModeTurnsAutomaticSetUpOffForNewFiles)
{
    GApplicationBrain* brain = GetAppBrain();
    ASSERT_NE(brain, nullptr);
    brain->SetApplicationMode(kApplicationModeManualSensorConfig);
    auto prefs = ReadFrom("[Application]\nAutomaticNewFileEnabled=1\n");
    brain->SetApplicationMode(kApplicationModeNormal);
    EXPECT_FALSE(prefs->IsAutomaticNewFileEnabled());
    EXPECT_TRUE(ReadFrom("[Application]\nAutomaticNewFileEnabled=1\n")->IsAutomaticNewFileEnabled());
}

TEST_F(ApplicationPrefs, AccessibilityValuesGoThroughTheAccessibilityObject)
{
    GAccessibility accessibility(GetAppBrain());
    ASSERT_EQ(GetAppBrain()->GetAccessibility(), &accessibility);
    EXPECT_EQ(accessibility.GetPlaybackLength(), 10);
    auto prefs = ReadFrom("[Application]\nAccessibilityPlaybackLength=40\nAccessibilityPopOnGridLines=1\n"
                          "AccessibilityEmbossingFontName=Braille Sans\nAccessibilityEmbossingScaleFactor=2.5\n"
                          "AccessibilityAlwaysShowEmbossingOptsDlg=0\n");
    prefs->ReadAccessibilityPreferences(&accessibility);
    EXPECT_EQ(accessibility.GetPlaybackLength(), 40);
    EXPECT_TRUE(accessibility.IsPopOnGridLines());
    EXPECT_EQ(prefs->GetEmbossingFontName(), L"Braille Sans");
    EXPECT_EQ(prefs->GetFontSizeScaleFactor(true), 2.5);
    EXPECT_FALSE(prefs->IsAlwaysShowEmbossingOptions());

    prefs->WriteApplicationPrefs();
    const auto stored = PrefsTest::ReadWithConfigParser(m_path);
    EXPECT_EQ(stored.at("AccessibilityPlaybackLength"), "40");
    EXPECT_EQ(stored.at("AccessibilityEmbossingScaleFactor"), "2.5");

    // A length that is not in the list leaves the selection.
    ReadFrom("[Application]\nAccessibilityPlaybackLength=7\n")->ReadAccessibilityPreferences(&accessibility);
    EXPECT_EQ(accessibility.GetPlaybackLength(), 40);
}

TEST_F(ApplicationPrefs, FontSizesFollowLargeText)
{
    auto prefs = ReadFrom("");
    GFontSpec font;
    font.SetFontSize(10);
    prefs->ResizeFontFromAppPrefs(&font, false);
    EXPECT_EQ(font.GetFontSize(), 10);
    EXPECT_EQ(prefs->GetFontSize(true), 12);
    EXPECT_EQ(prefs->GetLineThickness(), 1);
    prefs->SetLargeText(true);
    prefs->SetThickGraphLines(true);
    prefs->ResizeFontFromAppPrefs(&font, false);
    EXPECT_EQ(font.GetFontSize(), 12);  // 10 x 1.25, truncated
    EXPECT_EQ(prefs->GetFontSize(true), 16);
    EXPECT_EQ(prefs->GetFontSize(false), 12);
    EXPECT_EQ(prefs->GetLineThickness(), 3);
}

TEST_F(ApplicationPrefs, UndoLevelsAreLimitedWhenSet)
{
    auto prefs = ReadFrom("");
    prefs->SetUndoLevels(7);
    EXPECT_EQ(prefs->GetUndoLevels(), 4u);
    prefs->SetUndoLevels(2);
    EXPECT_EQ(prefs->GetUndoLevels(), 2u);
}

TEST_F(ApplicationPrefs, SpectrometerSettingsAreNotKept)
{
    auto prefs = ReadFrom("[Application]\nOceanOpticsSerialNumbers=SPEC-0001\nOceanOpticsParameters=x\n");
    prefs->SetSpectrometerPref(L"SPEC-0001", L"params");
    EXPECT_EQ(prefs->GetSpectrometerPref(L"SPEC-0001"), L"");
    EXPECT_TRUE(prefs->GetSpectrometerCalibrationMin(L"SPEC-0001").empty());
    EXPECT_TRUE(prefs->GetSpectrometerCalibrationMax(L"SPEC-0001").empty());
}
}  // namespace

namespace
{
TEST(DefaultFolders, StartupFileAndFoldersComeFromTheDataFolderAndTheUsersDocuments)
{
    const cppstring data = GPreferences::OSGetApplicationDataFolderPath();
    ASSERT_FALSE(data.empty());
    GFileRef open, startup, save;
    GPreferences::OSGetDefaultOpenFolder(&open);
    GPreferences::OSGetDefaultStartupFileRef(&startup);
    GPreferences::OSGetDefaultSaveFolder(&save);
    EXPECT_EQ(open.GetFilePath(), data + L"/Experiments/");
    EXPECT_TRUE(open.IsDirectory());
    EXPECT_EQ(startup.GetFilePath(), data + L"/Experiments/Startup.gmbl");
    EXPECT_EQ(Narrow(save.GetFilePath()),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
    EXPECT_FALSE(save.IsDirectory());
}
}  // namespace

namespace
{
TEST(Version, TheProgramsVersionUpTo62BytesIsTheVersionText)
{
    const QString saved = QCoreApplication::applicationVersion();
    const std::vector<std::pair<QString, cppstring>> cases = {
        {QStringLiteral("6.1.0"), L"6.1.0"},
        {QString(62, QLatin1Char('9')), cppstring(62, L'9')},
        {QString(63, QLatin1Char('9')), L""},
        {QString(), L""},
    };
    for (const auto& [version, expected] : cases)
    {
        QCoreApplication::setApplicationVersion(version);
        EXPECT_EQ(GPreferences::OSInitVersion(), expected) << version.toStdString();
    }
    QCoreApplication::setApplicationVersion(saved);
}
}  // namespace
}  // namespace InApplicationPrefsTest
