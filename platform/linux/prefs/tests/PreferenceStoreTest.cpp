#include <gtest/gtest.h>

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <list>
#include <vector>

#include "DialogHooks.h"
#include "Hooks.h"
#include "PrefsTestSupport.h"
#include "core/GUtils.h"
#include "dialogs/GDialogs.h"
#include "text/GDeviceRect.h"
#include "text/QLBResourceStrings.h"
#include "collection/ETemperature.h"
#include "devices/calculator/EGraphLinkType.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPreferenceStoreTest
{
using PrefsTest::Narrow;

namespace
{
// One kind of value: how to write it, the text the file must hold, and a check of the value a
// fresh preferences object reads back.
struct SKindCase
{
    const char* key;
    std::function<void(GPreferences&)> write;
    std::string storedText;
    std::function<void(GPreferences&)> expectReadBack;
};

TEST(PreferenceStore, EveryKindIsStoredAsTheTextPythonReadsAndReadsBack)
{
    PrefsTest::BrainScope brain;
    const std::string path = PrefsTest::FreshIniPath();
    const std::vector<SKindCase> cases = {
        {"BoolOn", [](GPreferences& p) { bool v = true; p.WritePreference(L"BoolOn", &v, kArgBool); }, "1",
         [](GPreferences& p) { bool v = false; p.ReadPreference(L"BoolOn", &v, kArgBool); EXPECT_TRUE(v); }},
        {"BoolOff", [](GPreferences& p) { bool v = false; p.WritePreference(L"BoolOff", &v, kArgBool); }, "0",
         [](GPreferences& p) { bool v = true; p.ReadPreference(L"BoolOff", &v, kArgBool); EXPECT_FALSE(v); }},
        {"Int", [](GPreferences& p) { std::int32_t v = -42; p.WritePreference(L"Int", &v, kArgInt); }, "-42",
         [](GPreferences& p) { std::int32_t v = 0; p.ReadPreference(L"Int", &v, kArgInt); EXPECT_EQ(v, -42); }},
        {"Unsigned",
         [](GPreferences& p) { std::uint32_t v = 4000000000u; p.WritePreference(L"Unsigned", &v, kArgUnsigned); },
         "4000000000",
         [](GPreferences& p) { std::uint32_t v = 0; p.ReadPreference(L"Unsigned", &v, kArgUnsigned); EXPECT_EQ(v, 4000000000u); }},
        {"Long", [](GPreferences& p) { long v = -1; p.WritePreference(L"Long", &v, kArgLong); }, "-1",
         [](GPreferences& p) { long v = 0; p.ReadPreference(L"Long", &v, kArgLong); EXPECT_EQ(v, -1L); }},
        {"Real20", [](GPreferences& p) { double v = 20.0; p.WritePreference(L"Real20", &v, kArgReal); }, "20",
         [](GPreferences& p) { double v = 0; p.ReadPreference(L"Real20", &v, kArgReal); EXPECT_EQ(v, 20.0); }},
        {"RealTenth", [](GPreferences& p) { double v = 0.1; p.WritePreference(L"RealTenth", &v, kArgReal); }, "0.1",
         [](GPreferences& p) { double v = 0; p.ReadPreference(L"RealTenth", &v, kArgReal); EXPECT_EQ(v, 0.1); }},
        {"RealSmall", [](GPreferences& p) { double v = 1e-05; p.WritePreference(L"RealSmall", &v, kArgReal); }, "1E-05",
         [](GPreferences& p) { double v = 0; p.ReadPreference(L"RealSmall", &v, kArgReal); EXPECT_EQ(v, 1e-05); }},
        {"RealLarge", [](GPreferences& p) { double v = 1e+20; p.WritePreference(L"RealLarge", &v, kArgReal); }, "1E+20",
         [](GPreferences& p) { double v = 0; p.ReadPreference(L"RealLarge", &v, kArgReal); EXPECT_EQ(v, 1e+20); }},
        {"RealLong",
         [](GPreferences& p) { double v = 123456.7890124; p.WritePreference(L"RealLong", &v, kArgReal); },
         "123456.789012",
         [](GPreferences& p) { double v = 0; p.ReadPreference(L"RealLong", &v, kArgReal); EXPECT_EQ(v, 123456.789012); }},
        {"RealNaN", [](GPreferences& p) { double v = std::nan(""); p.WritePreference(L"RealNaN", &v, kArgReal); },
         Narrow(QLBResourceStrings::StringValueForKey(L"IDSX_NOT_A_NUMBER")),
         [](GPreferences& p) { double v = 0; p.ReadPreference(L"RealNaN", &v, kArgReal); EXPECT_TRUE(std::isnan(v)); }},
        {"Text",
         [](GPreferences& p) { cppstring v = L"Prüfung; a, b = c"; p.WritePreference(L"Text", &v, kArgString); },
         "Prüfung; a, b = c",
         [](GPreferences& p) { cppstring v; p.ReadPreference(L"Text", &v, kArgString); EXPECT_EQ(v, L"Prüfung; a, b = c"); }},
        {"Char", [](GPreferences& p) { char v = 'T'; p.WritePreference(L"Char", &v, kArgChar); }, "T",
         [](GPreferences& p) { char v = 0; p.ReadPreference(L"Char", &v, kArgChar); EXPECT_EQ(v, 'T'); }},
        {"Rect",
         [](GPreferences& p) { GDeviceRect v(10, 20, 30, 40); p.WritePreference(L"Rect", &v, kArgDeviceRect); },
         "10 20 30 40",
         [](GPreferences& p) {
             GDeviceRect v;
             p.ReadPreference(L"Rect", &v, kArgDeviceRect);
             EXPECT_EQ(std::vector<int>({v.left_, v.top_, v.right_, v.bottom_}), std::vector<int>({10, 20, 30, 40}));
         }},
        {"IDs",
         [](GPreferences& p) { std::vector<std::uint64_t> v{5, 9}; p.WritePreference(L"IDs", &v, kArgIDVector); },
         "2 5 9 ",
         [](GPreferences& p) {
             std::vector<std::uint64_t> v;
             p.ReadPreference(L"IDs", &v, kArgIDVector);
             EXPECT_EQ(v, std::vector<std::uint64_t>({5, 9}));
         }},
        {"NoIDs", [](GPreferences& p) { std::list<std::uint64_t> v; p.WritePreference(L"NoIDs", &v, kArgIDList); }, "0 ",
         [](GPreferences& p) {
             std::list<std::uint64_t> v{1};
             p.ReadPreference(L"NoIDs", &v, kArgIDList);
             EXPECT_TRUE(v.empty());
         }},
        {"Path",
         [](GPreferences& p) { GFileRef v(L"/home/ann/My Files/run 1.gmbl"); p.WritePreference(L"Path", &v, kArgFileRef); },
         "/home/ann/My Files/run 1.gmbl",
         [](GPreferences& p) {
             GFileRef v;
             p.ReadPreference(L"Path", &v, kArgFileRef);
             EXPECT_EQ(v.GetFilePath(), L"/home/ann/My Files/run 1.gmbl");
         }},
        {"EmptyPath", [](GPreferences& p) { GFileRef v; p.WritePreference(L"EmptyPath", &v, kArgFileRef); }, "",
         [](GPreferences& p) {
             GFileRef v(L"/somewhere");
             p.ReadPreference(L"EmptyPath", &v, kArgFileRef);
             EXPECT_EQ(v.GetFilePath(), L"");
         }},
        {"Link", [](GPreferences& p) { EGraphLinkType v = kGraphLinkDirectUSB; p.WritePreference(L"Link", &v, kArgGraphLinkType); },
         "5",
         [](GPreferences& p) { EGraphLinkType v{}; p.ReadPreference(L"Link", &v, kArgGraphLinkType); EXPECT_EQ(v, kGraphLinkDirectUSB); }},
        {"Units",
         [](GPreferences& p) { ETemperature v = kTemperatureKelvin; p.WritePreference(L"Units", &v, kArgTemperatureUnits); },
         "2",
         [](GPreferences& p) { ETemperature v{}; p.ReadPreference(L"Units", &v, kArgTemperatureUnits); EXPECT_EQ(v, kTemperatureKelvin); }},
    };

    {
        auto prefs = PrefsTest::PrefsOn(path);
        for (const SKindCase& c : cases)
            c.write(*prefs);
        prefs->OSFlushPreferences();
    }
    const auto stored = PrefsTest::ReadWithConfigParser(path);
    auto reader = PrefsTest::PrefsOn(path);
    for (const SKindCase& c : cases)
    {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(stored.count(c.key), 1u);
        EXPECT_EQ(stored.at(c.key), c.storedText);
        c.expectReadBack(*reader);
    }
}

TEST(PreferenceStore, KeysAreTheApplicationSectionAndTheName)
{
    const std::string path = PrefsTest::FreshIniPath();
    {
        auto prefs = PrefsTest::PrefsOn(path);
        EXPECT_EQ(GPreferences::GetPrefString(kPrefLargeText), L"LargeText");
        EXPECT_EQ(GPreferences::GetRecentFileKey(3), L"RecentFileNames3");
        EXPECT_EQ(GPreferences::GetPrefString(kPrefVideoCaptureGelPhotoAutoArrange), L"VideoCaptureGetlPhotoAutoArrange");
        EXPECT_EQ(GPreferences::GetPrefString(kPrefDataServicesAllowRemoteControl), L"DataServicesAllowRemoteControl");
        EXPECT_EQ(prefs->GetPrefsSectionString(kPrefsSectionApplication), L"Application");
        bool on = true;
        prefs->WritePreference(GPreferences::GetPrefString(kPrefLargeText), &on, kArgBool);
        GFileRef file(L"/data/a.gmbl");
        prefs->WritePreference(GPreferences::GetRecentFileKey(3), &file, kArgFileRef);
        prefs->OSFlushPreferences();
    }
    QSettings raw(QString::fromStdString(path), QSettings::IniFormat);
    EXPECT_EQ(raw.childGroups(), QStringList{QStringLiteral("Application")});
    EXPECT_EQ(raw.value(QStringLiteral("Application/LargeText")).toString(), QStringLiteral("1"));
    EXPECT_EQ(raw.value(QStringLiteral("Application/RecentFileNames3")).toString(), QStringLiteral("/data/a.gmbl"));
}

TEST(PreferenceStore, FlagsReadTrueOnlyForTheTextOne)
{
    const std::string path = PrefsTest::FreshIniPath();
    PrefsTest::WriteFile(path, "[Application]\nA=1\nB=0\nC=true\nD=\nE=01\n");
    auto prefs = PrefsTest::PrefsOn(path);
    ASSERT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_ONE"), L"1");
    const std::vector<std::pair<const wchar_t*, bool>> cases = {{L"A", true}, {L"B", false}, {L"C", false}, {L"D", false}, {L"E", false}};
    for (const auto& [key, expected] : cases)
    {
        bool value = !expected;
        prefs->ReadPreference(key, &value, kArgBool);
        EXPECT_EQ(value, expected) << Narrow(key);
    }
}

TEST(PreferenceStore, AbsentOrNonTextValuesLeaveTheTargetAndStillMarkItLocal)
{
    const std::string path = PrefsTest::FreshIniPath();
    // A list, a rectangle and a byte array are values of other types.
    PrefsTest::WriteFile(path, "[Application]\nList=a, b\nRect=@Rect(1 2 3 4)\nBytes=@ByteArray(xyz)\nNumberText=12\nChar=\n");
    auto store = std::make_unique<GSettingsPreferenceStore>(QString::fromStdString(path));
    store->Settings()->setValue(QStringLiteral("Application/Number"), 7);  // a number, not a text
    GPreferences prefs(std::move(store));

    for (const wchar_t* key : {L"Missing", L"List", L"Rect", L"Bytes", L"Number"})
    {
        std::int32_t value = 99;
        bool local = false;
        prefs.ReadPreference(key, &value, kArgInt, &local);
        EXPECT_EQ(value, 99) << Narrow(key);
        EXPECT_TRUE(local) << Narrow(key);
        GFileRef file(L"/kept");
        prefs.ReadPreference(key, &file, kArgFileRef, &local);
        EXPECT_EQ(file.GetFilePath(), L"/kept") << Narrow(key);
    }
    std::int32_t number = 0;
    prefs.ReadPreference(L"NumberText", &number, kArgInt);
    EXPECT_EQ(number, 12);
    char character = 'x';
    prefs.ReadPreference(L"Char", &character, kArgChar);
    EXPECT_EQ(character, 0);
    // Text that is no number reads as 0, or as not-a-number for reals.
    PrefsTest::BrainScope brain;
    PrefsTest::WriteFile(path + ".word", "[Application]\nWord=abc\n");
    auto again = PrefsTest::PrefsOn(path + ".word");
    std::int32_t integer = 5;
    double real = 5;
    again->ReadPreference(L"Word", &integer, kArgInt);
    again->ReadPreference(L"Word", &real, kArgReal);
    EXPECT_EQ(integer, 0);
    EXPECT_TRUE(std::isnan(real));
}

int AnswerNothing(const GUtils::SAlertRequest&) { return 0; }
bool OpenNothing(const cppstring&, bool) { return true; }

TEST(PreferenceStoreDeathTest, AKindThatIsNoKindEndsTheProgram)
{
    const std::string path = PrefsTest::FreshIniPath();
    PrefsTest::WriteFile(path, "[Application]\nKey=1\n");
    for (const bool reading : {true, false})
    {
        EXPECT_EXIT(
            {
                GraphoniTest::AlertResponderScope responder(&AnswerNothing);
                GraphoniTest::URLOpenerScope opener(&OpenNothing);
                auto prefs = PrefsTest::PrefsOn(path);
                std::int32_t value = 0;
                if (reading)
                    prefs->ReadPreference(L"Key", &value, kArgRefused10);
                else
                    prefs->WritePreference(L"Key", &value, static_cast<EArgumentType>(24));
            },
            ::testing::ExitedWithCode(1), reading ? "ReadPreference" : "WritePreference");
    }
}
}  // namespace

namespace
{
TEST(PreferenceStore, TheUsersStoreIsTheGraphoniFileInTheConfigFolder)
{
    // $XDG_CONFIG_HOME, or ~/.config; the tests' private folder while they run.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    ASSERT_EQ(config.toStdString().rfind(GraphoniTest::TemporaryHome(), 0), 0u) << config.toStdString();
    const auto store = GSettingsPreferenceStore::MakeUserStore();
    EXPECT_EQ(store->FileName(), config + QStringLiteral("/Graphoni/Graphoni Lite.conf"));
}
}  // namespace
}  // namespace InPreferenceStoreTest
