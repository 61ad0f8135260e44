// Colour pop-ups and colour wells on screen: the same answers as the fake host, and pictures drawn.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QToolButton>

#include <memory>

#include "FakeDlgHost.h"
#include "dialogs/GDialogs.h"
#include "dialogs/QtDlgHost.h"
#include "gx/GXColor.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColorPopUpQtTest
{
GX_CONTROL_KEY(IDC_COLORQT_POPUP);
GX_CONTROL_KEY(IDC_COLORQT_WELL);

namespace
{
class WellDlg : public GXPlatformDlg
{
public:
    void OnWell() { ++clicks; }
    int clicks = 0;
};

const DlgLayout& ColorQtLayout()
{
    static const DlgLayout layout{
        L"IDSX_BLANK_NAME",
        {Dlg::PopUp(IDC_COLORQT_POPUP), Dlg::ColorWell(IDC_COLORQT_WELL).Does(&WellDlg::OnWell)},
        kDlgOKCancel};
    return layout;
}

TEST(ColorPopUpQt, WellsKeepTheColourAsTheFakeHostDoesAndAClickRunsTheHandler)
{
    QtDlgHost screen(ColorQtLayout(), nullptr);
    auto logic = std::make_unique<WellDlg>();
    WellDlg& dlg = *logic;
    screen.AdoptLogic(std::move(logic));
    FakeDlgHost fake(ColorQtLayout());
    for (DlgHost* host : {static_cast<DlgHost*>(&screen), static_cast<DlgHost*>(&fake)})
    {
        SColor before;
        ASSERT_TRUE(GDialogs::OSGetColorButton(host, IDC_COLORQT_WELL, &before));
        EXPECT_EQ(before.red | before.green | before.blue, 0);  // black until set
        GDialogs::OSSetColorButton(host, IDC_COLORQT_WELL, SColor(0x1234, 0xABCD, 0xFFFF));
        SColor read;
        EXPECT_TRUE(GDialogs::OSGetColorButton(host, IDC_COLORQT_WELL, &read));
        EXPECT_EQ(read.red, 0x1234);
        EXPECT_EQ(read.green, 0xABCD);
        EXPECT_EQ(read.blue, 0xFFFF);
        SColor untouched(1, 2, 3);
        EXPECT_FALSE(GDialogs::OSGetColorButton(host, IDC_COLORQT_POPUP, &untouched));
        EXPECT_EQ(untouched.red, 1);
    }
    auto* well = qobject_cast<QToolButton*>(screen.FindWidget(IDC_COLORQT_WELL));
    ASSERT_NE(well, nullptr);
    // The swatch on the button shows the colour.
    const QImage shown = well->icon().pixmap(well->iconSize()).toImage();
    const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    EXPECT_EQ(middle.rgb(), QColor::fromRgba64(0x1234, 0xABCD, 0xFFFF).rgb());
    well->click();
    EXPECT_EQ(dlg.clicks, 1);
}

TEST(ColorPopUpQt, ColourItemsShowTheirPictures)
{
    GXColor::InitializeColors();
    QtDlgHost screen(ColorQtLayout(), nullptr);
    GDialogs::OSSetColors(&screen, IDC_COLORQT_POPUP, {2, -1, -2});
    auto* popUp = qobject_cast<QComboBox*>(screen.FindWidget(IDC_COLORQT_POPUP));
    ASSERT_NE(popUp, nullptr);
    ASSERT_EQ(popUp->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(popUp->itemIcon(i).isNull()) << i;  // the resource pictures are found too
    const QImage swatch = popUp->itemIcon(0).pixmap(QSize(16, 10)).toImage();
    const SColor red = GXColor::GetStandardColor(2);
    EXPECT_EQ(swatch.pixelColor(8, 5).rgb(), QColor::fromRgba64(red.red, red.green, red.blue).rgb());
}
}  // namespace
}  // namespace InColorPopUpQtTest
