#include <gtest/gtest.h>

#include <sstream>

#include "ResourceStringsTestSupport.h"
#include "text/QLBLocalizableSensorStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InLocalizedNamesSensorTest
{
using namespace ResourceStringsTest;

namespace
{
class LocalizedSensorNames : public ResourceStringsFixture
{
protected:
    void SetUp() override { LoadFolder(FixtureFolder("strings_names")); }
};

TEST_F(LocalizedSensorNames, OnlyLinesOfTwoQuotedNamesThatBeginWithAQuoteCount)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Temperature", L"Temperatur"},
        {L"Force", L"Force"},             // the line begins with a blank
        {L"Pressure", L"Druck"},          // words between and after the names are ignored
        {L"Speed", L"Speed"},             // six quotes
        {L"\u00B0C", L"Grad C"},          // escapes are resolved
        {L"Empty", L"Empty"},             // an empty shown name is no translation
        {L"Not listed", L"Not listed"},
    };
    for (const auto& [english, shown] : cases)
        EXPECT_EQ(QLBLocalizableSensorStrings::GetLocalizedSensorString(english), shown);
    EXPECT_EQ(QLBLocalizableSensorStrings::GetEnglishSensorStringFromLocalized(L"Druck"), L"Pressure");
}

TEST_F(LocalizedSensorNames, TheLaterLineWinsTheReverseDirection)
{
    EXPECT_EQ(QLBLocalizableSensorStrings::GetLocalizedSensorString(L"Mass"), L"Masse");
    EXPECT_EQ(QLBLocalizableSensorStrings::GetLocalizedSensorString(L"Weight"), L"Masse");
    EXPECT_EQ(QLBLocalizableSensorStrings::GetEnglishSensorStringFromLocalized(L"Masse"), L"Weight");
}

TEST_F(LocalizedSensorNames, AnUnlistedNameIsWrittenAsALogEntry)
{
    // Whether the entry reaches a file is the core's affair (it writes only while its log is open).
    GraphoniTest::DiagnosticLogCapture log;
    EXPECT_EQ(QLBLocalizableSensorStrings::GetEnglishSensorStringFromLocalized(L"Unbekannt"), L"Unbekannt");
    EXPECT_TRUE(log.Contains("no English value for Unbekannt"));
    EXPECT_EQ(QLBLocalizableSensorStrings::GetEnglishSensorStringFromLocalized(L"Druck"), L"Pressure");
    EXPECT_EQ(log.Count(), 1u);
}

TEST_F(LocalizedSensorNames, AnEnglishInstallationShowsNamesAsStored)
{
    LoadFolder(FixtureFolder("strings_basic"));  // its language switch is "_ENGLISH"
    EXPECT_EQ(QLBLocalizableSensorStrings::GetLocalizedSensorString(L"Temperature"), L"Temperature");
    EXPECT_EQ(QLBLocalizableSensorStrings::GetEnglishSensorStringFromLocalized(L"Temperatur"), L"Temperatur");
}

TEST_F(LocalizedSensorNames, AnEmptyNameNeedsNoLanguageSwitch)
{
    // Without the switch every lookup of it would be reported.
    const auto folder = CopyOfFixture("strings_names", {"EnglishStrings.txt", "UserSettings.txt",
                                                         "LocalizableSensorStrings.txt"});
    WriteFile(folder / "LocalizableStrings.txt", "IDSX_OK \"Okay\"\n");
    LoadFolder(folder);
    AlertRecorder alerts;  // from here on
    EXPECT_EQ(QLBLocalizableSensorStrings::GetLocalizedSensorString(L""), L"");
    EXPECT_TRUE(alerts.Alerts().empty());
    // A missing switch is not "_ENGLISH": the names are translated.
    EXPECT_EQ(QLBLocalizableSensorStrings::GetLocalizedSensorString(L"Temperature"), L"Temperatur");
    EXPECT_EQ(alerts.Alerts().size(), 1u);
}

TEST_F(LocalizedSensorNames, TheReaderTakesATextStream)
{
    std::wistringstream in(L"\"Light\"\t\"Licht\"\n\"Sound\" \"Schall\"");
    QLBLocalizableSensorStrings::ReadStringsFromStream(in);
    EXPECT_EQ(QLBLocalizableSensorStrings::GetLocalizedSensorString(L"Light"), L"Licht");
    EXPECT_EQ(QLBLocalizableSensorStrings::GetLocalizedSensorString(L"Sound"), L"Schall");
}
}  // namespace
}  // namespace InLocalizedNamesSensorTest
