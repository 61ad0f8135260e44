#include <gtest/gtest.h>

#include <fstream>
#include <ios>
#include <sstream>
#include <string>

#include "BasePreferences.h"
#include "DocumentTestKit.h"
#include "Hooks.h"
#include "TestEnvironment.h"
#include "document/GDocument.h"
#include "fileio/EFileType.h"
#include "fileio/GFileRef.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InVersionPreCheckTest
{
using DocumentTest::DocumentScope;

namespace
{
SDocumentFileHead Head(const cppstring& text)
{
    std::wistringstream stream(text);
    return GDocument::ReadFileHead(&stream);
}

cppstring Key(const SVersionDecision& decision) { return decision.noticeKey ? decision.noticeKey : L""; }

// The head of a document of this edition.
cppstring Document(const cppstring& version, const cppstring& required, const cppstring& creator)
{
    cppstring text = L"<Document>\n  <ID>5</ID>\n";
    if (!version.empty())
        text += L"  <Version>" + version + L"</Version>\n";
    if (!required.empty())
        text += L"  <RequiredVersion>" + required + L"</RequiredVersion>\n";
    if (!creator.empty())
        text += L"  <CreatorApp>" + creator + L"</CreatorApp>\n";
    return text + L"  <Page>\n  </Page>\n</Document>\n";
}
}  // namespace

TEST(VersionPreCheck, TheHeadGivesVersionsCutAtTheirBlankAndTheWriter)
{
    GFileIO::InitTagTypes();
    const struct
    {
        cppstring text;
        cppstring version, required;
        EAppType type;
    } cases[] = {
        {Document(L"1.9.2", L"1.5", L"2"), L"1.9.2", L"1.5", kAppTypeThisEdition},
        {Document(L"2.0.1 beta", L"2.0 x", L"2"), L"2.0.1", L"2.0", kAppTypeThisEdition},
        {Document(L"3.1", L"", L""), L"3.1", L"", kAppTypePro},  // no writer: the Pro edition
        {Document(L"3.1", L"", L"abc"), L"3.1", L"", kAppTypeVistamere},
        {Document(L"", L"", L"3"), L"", L"", kAppTypeNexbench},
        {L"<Document>\n<CreatorApp></CreatorApp>\n</Document>\n", L"", L"", kAppTypePro},
        // The pre-read ends at the first page: a writer after it is not met.
        {L"<Document>\n<Version>1.0</Version>\n<Page>\n<CreatorApp>2</CreatorApp>\n</Page>\n</Document>\n", L"1.0", L"",
         kAppTypePro},
        // and at the first end tag outside an element passed over.
        {L"<Document>\n<Version>1.0</Version>\n</Document>\n<CreatorApp>2</CreatorApp>\n", L"1.0", L"", kAppTypePro},
        // Elements passed over may hold the tags of interest; they are not looked into.
        {L"<Document>\n<DataSet>\n<Version>9</Version>\n</DataSet>\n<CreatorApp>2</CreatorApp>\n</Document>\n", L"", L"",
         kAppTypeThisEdition},
        {L"plain text, no document", L"", L"", kAppTypePro},
        {L"", L"", L"", kAppTypePro},
    };
    for (const auto& c : cases)
    {
        const SDocumentFileHead head = Head(c.text);
        const std::string shown = GTextUtils::ConvertUTF16WideStringToUTF8String(c.text);
        EXPECT_EQ(head.version, c.version) << shown;
        EXPECT_EQ(head.requiredVersion, c.required) << shown;
        EXPECT_EQ(head.appType, c.type) << shown;
    }
}

TEST(VersionPreCheck, TheDecisionByWriterAndVersions)
{
    const struct
    {
        EAppType type;
        cppstring version, required, mine;
        bool warn;
        cppstring notice;
        bool open;
    } cases[] = {
        {kAppTypeNexbench, L"9.0", L"9.0", L"1.0", true, L"IDSX_FILE_FROM_NEXBENCH_APP", true},
        // Another writer: no version is compared, even a requirement above this version.
        {kAppTypePro, L"9.0", L"9.0", L"1.0", true, L"IDSX_FILE_FROM_DIFFERENT_APP", true},
        {kAppTypeVistamere, L"", L"", L"1.0", true, L"IDSX_FILE_FROM_DIFFERENT_APP", true},
        {kAppTypeVistamere4, L"", L"", L"1.0", true, L"IDSX_FILE_FROM_DIFFERENT_APP", true},
        {static_cast<EAppType>(77), L"", L"", L"1.0", true, L"IDSX_FILE_FROM_DIFFERENT_APP", true},
        {kAppTypeThisEdition, L"1.9.2", L"1.9.2", L"1.9.2", true, L"", true},  // equal is not below
        {kAppTypeThisEdition, L"2.0", L"1.9.3", L"1.9.2", true, L"IDSX_NEW_FILE_WONT_WORK", false},
        {kAppTypeThisEdition, L"2.0", L"1.9.3", L"1.9.2", false, L"IDSX_NEW_FILE_WONT_WORK", false},
        {kAppTypeThisEdition, L"1.10", L"", L"1.9.2.0", true, L"IDSX_NEWER_FILE_WARNING", true},  // 10 > 9
        {kAppTypeThisEdition, L"1.10", L"", L"1.9.2.0", false, L"", true},
        {kAppTypeThisEdition, L"1.8", L"", L"1.9.2", true, L"", true},
        {kAppTypeThisEdition, L"", L"", L"1.9.2", true, L"", true},  // no version, no warning
        {kAppTypeThisEdition, L"2.0", L"", L"", true, L"IDSX_NEWER_FILE_WARNING", true},  // unknown own version
    };
    for (const auto& c : cases)
    {
        SDocumentFileHead head;
        head.appType = c.type;
        head.version = c.version;
        head.requiredVersion = c.required;
        const SVersionDecision decision = GDocument::DecideFileVersion(head, c.mine, c.warn);
        const std::string shown = std::to_string(c.type) + " " + GTextUtils::ConvertUTF16WideStringToUTF8String(c.version);
        EXPECT_EQ(Key(decision), c.notice) << shown;
        EXPECT_EQ(decision.bOpen, c.open) << shown;
    }
}

TEST(VersionPreCheck, AFileOnDiskIsRefusedOrWarnedAboutWithTheNoticeFilled)
{
    DocumentScope scope;
    GraphoniTest::BasePreferencesScope preferences;
    preferences.SetVersion(L"1.9.2.0");
    const std::string path = GraphoniTest::TemporaryHome() + "/head check.gl";
    const struct
    {
        cppstring text;
        bool open;
        cppstring shown;  // a part of the notice, empty for none
    } cases[] = {
        {Document(L"2.0.1 beta", L"2.0", L"2"), false, L"version 2.0.1."},
        {Document(L"1.10", L"", L"2"), true, L"version 1.10 of Graphoni Lite"},
        {Document(L"1.9.2", L"1.9.2", L"2"), true, L""},
        {Document(L"5.0", L"5.0", L""), true, QLBResourceStrings::StringValueForKey(L"IDSX_FILE_FROM_DIFFERENT_APP")},
    };
    ASSERT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_WARN_WHEN_LOADING_NEWER_FILE"), L"on");
    for (const auto& c : cases)
    {
        std::ofstream(path, std::ios::binary) << GTextUtils::ConvertUTF16WideStringToUTF8String(c.text);
        GFileRef file(GTextUtils::ConvertUTF8StringToUTF16WideString(path).c_str());
        ASSERT_TRUE(file.OSOpenFStream(std::ios_base::in | std::ios_base::binary, false, kFileTypeDocument));
        GraphoniTest::AlertCapture alerts;
        EXPECT_EQ(scope.Document()->PreCheckVersion(&file), c.open);
        file.OSCloseFStream();
        if (c.shown.empty())
        {
            EXPECT_TRUE(GraphoniTest::AlertCapture::Alerts().empty());
            continue;
        }
        ASSERT_EQ(GraphoniTest::AlertCapture::Alerts().size(), 1u);
        const cppstring text = GraphoniTest::AlertCapture::Texts()[0];
        EXPECT_NE(text.find(c.shown), cppstring::npos) << GTextUtils::ConvertUTF16WideStringToUTF8String(text);
        EXPECT_EQ(text.find(L"beta"), cppstring::npos);
    }
    // A file whose stream is not open passes without a word.
    GFileRef closed(GTextUtils::ConvertUTF8StringToUTF16WideString(path).c_str());
    GraphoniTest::AlertCapture alerts;
    EXPECT_TRUE(scope.Document()->PreCheckVersion(&closed));
    EXPECT_TRUE(GraphoniTest::AlertCapture::Alerts().empty());
}

TEST(VersionPreCheck, OlderThanTakesTheLimitOfTheWritersApplication)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    const struct
    {
        EAppType type;
        cppstring version, edition, pro, other;
        bool older;
    } cases[] = {
        {kAppTypeThisEdition, L"1.3.2", L"1.4", L"3.4", L"3.4", true},
        {kAppTypeThisEdition, L"1.4", L"1.4", L"3.4", L"3.4", false},
        {kAppTypeThisEdition, L"0.9", L"", L"3.4", L"3.4", false},  // no limit for this edition
        {kAppTypePro, L"3.3.9", L"1.4", L"3.4", L"3.4", true},
        {kAppTypePro, L"1.0", L"1.4", L"", L"3.4", false},
        {kAppTypeVistamere, L"3.1", L"1.0", L"3.1", L"3.2", true},
        {kAppTypeNexbench, L"0.1", L"1.4", L"3.4", L"3.4", false},
        {kAppTypeVistamere4, L"0.1", L"1.4", L"3.4", L"3.4", false},
        {kAppTypeNone, L"0.1", L"1.4", L"3.4", L"3.4", false},
        {kAppTypeThisEdition, L"", L"1.4", L"3.4", L"3.4", false},  // a file without a version
        {kAppTypeThisEdition, L"x1", L"1.4", L"3.4", L"3.4", false},
    };
    for (const auto& c : cases)
    {
        document->SetFileAppType(c.type);
        document->SetFileVersion(c.version);
        const std::string shown = std::to_string(c.type) + " " + GTextUtils::ConvertUTF16WideStringToUTF8String(c.version);
        EXPECT_EQ(document->FileVersionOlderThan(c.edition, c.pro, c.other), c.older) << shown;
        EXPECT_EQ(document->FileVersionAtLeast(c.edition, c.pro, c.other), !c.older) << shown;
    }
}
}  // namespace InVersionPreCheckTest
