// The print options dialog: its controls follow the record, the footer check box governs the
// footer controls, and OK stores everything in the preferences (through the print services).

#include <gtest/gtest.h>

#include <vector>

#include "FakeDlgHost.h"
#include "PageHooks.h"
#include "page/GPrintOptionsDlg.h"
#include "page/GPrintServices.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPrintOptionsDlgTest
{
namespace
{
SPrintOptions Sample()
{
    SPrintOptions options;
    options.m_bAlwaysShowDialog = true;
    options.m_bShowFooter = true;
    options.m_sFooterName = L"Ada Lovelace";
    options.m_sFooterComment = L"Lab 3";
    options.m_bFooterDate = true;
    options.m_bFooterPageTitle = false;
    options.m_bFooterPageNumber = true;
    options.m_bFooterFileName = false;
    options.m_bPrintGridLinesBlack = true;
    options.m_bPrintRainbow = false;
    return options;
}

// Records what the dialog stores, as the preferences would keep it.
class PrintOptionsDlgTest : public ::testing::Test
{
protected:
    PrintOptionsDlgTest()
    {
        SPrintServices services;
        services.setPrintOptions = [this](const SPrintOptions& options) { stored.push_back(options); };
        services.anyGraphDrawsRainbow = [this] { return rainbowGraph; };
        m_services.Install(services);
    }

    std::vector<SPrintOptions> stored;
    bool rainbowGraph = false;
    GraphoniTest::PrintServicesScope m_services;
};

const ControlKey kFooterFields[] = {IDC_FILE_PRINT_OPTIONS_NAME,       IDC_FILE_PRINT_OPTIONS_COMMENT,
                                    IDC_FILE_PRINT_OPTIONS_DATE,       IDC_FILE_PRINT_OPTIONS_PAGE_TITLE,
                                    IDC_FILE_PRINT_OPTIONS_PAGE_NUMBER, IDC_FILE_PRINT_OPTIONS_FILE_NAME};

TEST_F(PrintOptionsDlgTest, TheControlsShowTheRecordAndOkStoresItUnchanged)
{
    SPrintOptions options = Sample();
    FakeDlgHost host(PrintOptionsDlgLayout());
    GPrintOptionsDlg& dlg = host.Start<GPrintOptionsDlg>(&options);

    EXPECT_TRUE(host.Control(IDC_PRINTOPTIONS_ALWAYS_SHOW)->IsOn());
    EXPECT_TRUE(host.Control(IDC_FILE_PRINT_OPTIONS_FOOTER)->IsOn());
    EXPECT_EQ(host.Control(IDC_FILE_PRINT_OPTIONS_NAME)->GetText(), L"Ada Lovelace");
    EXPECT_EQ(host.Control(IDC_FILE_PRINT_OPTIONS_COMMENT)->GetText(), L"Lab 3");
    EXPECT_TRUE(host.Control(IDC_FILE_PRINT_OPTIONS_DATE)->IsOn());
    EXPECT_FALSE(host.Control(IDC_FILE_PRINT_OPTIONS_PAGE_TITLE)->IsOn());
    EXPECT_TRUE(host.Control(IDC_FILE_PRINT_OPTIONS_PAGE_NUMBER)->IsOn());
    EXPECT_FALSE(host.Control(IDC_FILE_PRINT_OPTIONS_FILE_NAME)->IsOn());
    EXPECT_TRUE(host.Control(IDC_PRINTOPTIONS_GRIDLINES_BLACK_CB)->IsOn());
    for (ControlKey key : kFooterFields)
        EXPECT_TRUE(host.Control(key)->IsEnabled()) << key.GetName();

    EXPECT_TRUE(dlg.OnOK());
    ASSERT_EQ(stored.size(), 1U);
    const SPrintOptions& back = stored.front();
    const SPrintOptions expected = Sample();
    EXPECT_EQ(back.m_bAlwaysShowDialog, expected.m_bAlwaysShowDialog);
    EXPECT_EQ(back.m_bShowFooter, expected.m_bShowFooter);
    EXPECT_EQ(back.m_sFooterName, expected.m_sFooterName);
    EXPECT_EQ(back.m_sFooterComment, expected.m_sFooterComment);
    EXPECT_EQ(back.m_bFooterDate, expected.m_bFooterDate);
    EXPECT_EQ(back.m_bFooterPageTitle, expected.m_bFooterPageTitle);
    EXPECT_EQ(back.m_bFooterPageNumber, expected.m_bFooterPageNumber);
    EXPECT_EQ(back.m_bFooterFileName, expected.m_bFooterFileName);
    EXPECT_EQ(back.m_bPrintGridLinesBlack, expected.m_bPrintGridLinesBlack);
    EXPECT_EQ(back.m_bPrintRainbow, expected.m_bPrintRainbow);
}

TEST_F(PrintOptionsDlgTest, UncheckingTheFooterDisablesItsControlsKeepsTheirTextsAndStoresTheFooterOff)
{
    SPrintOptions options = Sample();
    FakeDlgHost host(PrintOptionsDlgLayout());
    GPrintOptionsDlg& dlg = host.Start<GPrintOptionsDlg>(&options);

    ASSERT_TRUE(host.Click(IDC_FILE_PRINT_OPTIONS_FOOTER));
    for (ControlKey key : kFooterFields)
        EXPECT_FALSE(host.Control(key)->IsEnabled()) << key.GetName();
    // The three other boxes are never disabled.
    EXPECT_TRUE(host.Control(IDC_PRINTOPTIONS_ALWAYS_SHOW)->IsEnabled());
    EXPECT_TRUE(host.Control(IDC_PRINTOPTIONS_GRIDLINES_BLACK_CB)->IsEnabled());
    EXPECT_EQ(host.Control(IDC_FILE_PRINT_OPTIONS_NAME)->GetText(), L"Ada Lovelace");

    EXPECT_TRUE(dlg.OnOK());
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_FALSE(stored.front().m_bShowFooter);
    EXPECT_EQ(stored.front().m_sFooterName, L"Ada Lovelace");
    EXPECT_EQ(stored.front().m_sFooterComment, L"Lab 3");

    ASSERT_TRUE(host.Click(IDC_FILE_PRINT_OPTIONS_FOOTER));
    for (ControlKey key : kFooterFields)
        EXPECT_TRUE(host.Control(key)->IsEnabled()) << key.GetName();
}

TEST_F(PrintOptionsDlgTest, TheStripOptionShowsOnlyWhenAGraphDrawsTheStrip)
{
    for (const bool drawn : {false, true})
    {
        rainbowGraph = drawn;
        SPrintOptions options = Sample();
        FakeDlgHost host(PrintOptionsDlgLayout());
        GPrintOptionsDlg& dlg = host.Start<GPrintOptionsDlg>(&options);
        EXPECT_EQ(host.Control(IDC_PRINTOPTIONS_PRINT_RAINBOW_CB)->IsVisible(), drawn);
        // Hidden, it is still read back as it stands.
        EXPECT_TRUE(dlg.OnOK());
        EXPECT_FALSE(stored.back().m_bPrintRainbow);
    }
}

TEST_F(PrintOptionsDlgTest, TheModalDialogStoresOnOkAcceptsEmptyTextsAndLeavesThePreferencesAloneOnCancel)
{
    struct Case
    {
        bool ok;
        bool expectStored;
    };
    for (const Case c : {Case{true, true}, Case{false, false}})
    {
        stored.clear();
        SPrintOptions options = Sample();
        ScopedFakeDialogs dialogs([&](FakeDlgHost& host) {
            host.Type(IDC_FILE_PRINT_OPTIONS_NAME, L"");
            host.Type(IDC_FILE_PRINT_OPTIONS_COMMENT, L"");
            host.Click(c.ok ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(GDialogs::OSPrintOptions(&options), c.ok);
        ASSERT_EQ(stored.size(), c.expectStored ? 1U : 0U);
        if (c.expectStored)
        {
            EXPECT_EQ(stored.front().m_sFooterName, L"");
            EXPECT_EQ(stored.front().m_sFooterComment, L"");
        }
    }
}

TEST(PrintServices, WithoutTheApplicationStoredOptionsReadBack)
{
    GraphoniTest::PrintServicesScope services{SPrintServices()};
    SPrintOptions options;
    options.m_sFooterName = L"Grace";
    GPrintServices::SetPrintOptions(options);
    EXPECT_EQ(GPrintServices::GetPrintOptions().m_sFooterName, L"Grace");
    EXPECT_EQ(GPrintServices::GetFooterString(nullptr), L"");
    EXPECT_FALSE(GPrintServices::AnyGraphDrawsRainbow());
}
}  // namespace
}  // namespace InPrintOptionsDlgTest
