// Colour pop-ups and the pictures put on pop-up items.
#include <gtest/gtest.h>

#include <vector>

#include "FakeDlgHost.h"
#include "dialogs/GDialogs.h"
#include "dialogs/tests/LogCapture.h"
#include "gx/GXColor.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColorPopUpTest
{
GX_CONTROL_KEY(IDC_COLORTEST_POPUP);
GX_CONTROL_KEY(IDC_COLORTEST_LIST);

namespace
{
const DlgLayout& ColorTestLayout()
{
    static const DlgLayout layout{L"IDSX_BLANK_NAME",
                                  {Dlg::PopUp(IDC_COLORTEST_POPUP), Dlg::PopUp(IDC_NB_PAMP_WAVEFORM_POPUP),
                                   Dlg::StringList(IDC_COLORTEST_LIST)},
                                  kDlgOKCancel};
    return layout;
}

class ColorDlg : public GXPlatformDlg
{
public:
    void Initialize(DlgHost* host, int*) { SetOSDlg(host); }
};

struct ColorPopUp : ::testing::Test
{
    ColorPopUp()
    {
        GXColor::InitializeColors();  // the application does it at start
        host.Start<ColorDlg>(&unused);
    }
    int unused = 0;
    FakeDlgHost host{ColorTestLayout()};
    DlgControl* Control(ControlKey key) { return GDialogs::FindView(&host, key); }
};

using K = DlgItemPicture::EKind;

TEST_F(ColorPopUp, StandardColoursGetTheirNameAndSwatchAndTheSpecialEntriesTheirPictures)
{
    GDialogs::OSSetColors(&host, IDC_COLORTEST_POPUP, {2, 46, -1, -2});
    DlgControl* popUp = Control(IDC_COLORTEST_POPUP);
    EXPECT_EQ(popUp->GetItems(), (std::vector<cppstring>{L"Red", L"Black", L"Custom", L"Transparent"}));
    struct Expected
    {
        K kind;
        cppstring name;
        unsigned short red, green, blue;
    };
    const Expected expected[] = {{K::kSwatch, L"", 0xFFFF, 0, 0},
                                 {K::kSwatch, L"", 0, 0, 0},
                                 {K::kNamed, L"CustomColorImg", 0, 0, 0},
                                 {K::kNamed, L"TransparentColorImg", 0, 0, 0}};
    for (int i = 0; i < 4; ++i)
    {
        const DlgItemPicture picture = popUp->GetItemPicture(i);
        EXPECT_EQ(picture.kind, expected[i].kind) << i;
        EXPECT_EQ(picture.name, expected[i].name) << i;
        if (picture.kind == K::kSwatch)
        {
            // Within a quarter of the full scale of the pure colour.
            EXPECT_NEAR(picture.color.red, expected[i].red, 0x4000) << i;
            EXPECT_NEAR(picture.color.green, expected[i].green, 0x4000) << i;
            EXPECT_NEAR(picture.color.blue, expected[i].blue, 0x4000) << i;
            EXPECT_EQ(picture.width, 16);
            EXPECT_EQ(picture.height, 10);
        }
    }
    // Filling again drops the old pictures with the old items.
    GDialogs::OSSetStrings(&host, IDC_COLORTEST_POPUP, {L"a"}, L"", -1, false);
    EXPECT_EQ(popUp->GetItemPicture(0).kind, K::kNone);
}

TEST_F(ColorPopUp, MarkersGoOnAtMostTheFirstSeventeenItems)
{
    for (int count : {20, 5})
    {
        GDialogs::OSSetStrings(&host, IDC_COLORTEST_POPUP, std::vector<cppstring>(count, L"m"), L"", -1, false);
        GDialogs::OSSetComboBoxIconFamily(&host, IDC_COLORTEST_POPUP, kComboIconMarkers);
        for (int i = 0; i < count; ++i)
        {
            const DlgItemPicture picture = Control(IDC_COLORTEST_POPUP)->GetItemPicture(i);
            EXPECT_EQ(picture.kind, i < 17 ? K::kMarker : K::kNone) << count << " " << i;
            if (i < 17)
            {
                EXPECT_EQ(picture.marker, i);
                EXPECT_EQ(picture.width, 12);
                EXPECT_EQ(picture.color.red | picture.color.green | picture.color.blue, 0);  // black
            }
        }
    }
}

TEST_F(ColorPopUp, WaveformsReplaceTheTextsAndOnlyTheGeneratorsPopUpGetsTheSixth)
{
    const std::vector<cppstring> six{L"1", L"2", L"3", L"4", L"5", L"6"};
    for (ControlKey key : {IDC_COLORTEST_POPUP, IDC_NB_PAMP_WAVEFORM_POPUP})
    {
        GDialogs::OSSetStrings(&host, key, six, L"", -1, false);
        GDialogs::OSSetComboBoxIconFamily(&host, key, kComboIconWaveforms);
        GDialogs::OSSetComboBoxIconFamily(&host, key, static_cast<EComboIconFamily>(7));  // nothing
        const bool generator = key == IDC_NB_PAMP_WAVEFORM_POPUP;
        DlgControl* popUp = Control(key);
        EXPECT_EQ(popUp->GetItems()[4], L"");
        EXPECT_EQ(popUp->GetItems()[5], generator ? L"" : L"6");
        EXPECT_EQ(popUp->GetItemPicture(0).name, L"waveform_sin");
        EXPECT_EQ(popUp->GetItemPicture(4).name, L"waveform_rampdown");
        EXPECT_EQ(popUp->GetItemPicture(5).name, generator ? L"waveform_dc" : L"");
    }
}

TEST_F(ColorPopUp, AColourListIsNoPopUp)
{
    LogCapture log;
    GDialogs::OSSetColors(&host, IDC_COLORTEST_LIST, {2});
    EXPECT_TRUE(Control(IDC_COLORTEST_LIST)->GetItems().empty());
    EXPECT_TRUE(LogCapture::Contains("OSSetColors: string list IDC_COLORTEST_LIST unhandled."));
}
}  // namespace
}  // namespace InColorPopUpTest
