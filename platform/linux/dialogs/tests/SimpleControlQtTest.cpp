// The Qt kind of simple control: the widget is found by name in the owner's window each time and
// acted on according to what it is.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <climits>
#include <memory>

#include "dialogs/GXPlatformDlg.h"
#include "dialogs/QLBSimpleControl.h"
#include "dialogs/QtDlgHost.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InSimpleControlQtTest
{
GX_CONTROL_KEY(IDC_SIMPLEQT_NAME);

namespace
{
// A window owner such as the wireless sensor window: its controls are named children.
class WindowOwner : public QLBSimpleControlOwner
{
public:
    void* GetPlatformWindowImplementation() const override { return static_cast<QObject*>(window.get()); }
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    template <class W>
    W* Add(const char* name)
    {
        auto* widget = new W(window.get());
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }
};

TEST(SimpleControlQt, TitlesGoToButtonsAndFieldsAlike)
{
    WindowOwner owner;
    auto* button = owner.Add<QPushButton>("_connect");
    auto* field = owner.Add<QLineEdit>("_nameField");
    auto* plain = owner.Add<QWidget>("_plain");
    auto connect = QLBSimpleControl::MakeControl(&owner, ControlKey(), L"_connect");
    auto name = QLBSimpleControl::MakeControl(&owner, ControlKey(), L"_nameField");
    auto other = QLBSimpleControl::MakeControl(&owner, ControlKey(), L"_plain");
    *connect = L"Connect";
    *name = L"Sensor 1";
    *other = L"nothing to show it";
    EXPECT_EQ(button->text(), QStringLiteral("Connect"));
    EXPECT_EQ(field->text(), QStringLiteral("Sensor 1"));
    EXPECT_EQ(name->Title(), L"Sensor 1");
    EXPECT_EQ(other->Title(), L"");
    name->Show(false);
    EXPECT_TRUE(field->isHidden());
    name->Show(true);
    EXPECT_FALSE(field->isHidden());
    name->SetEditable(false);
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_FALSE(name->Editable());
    EXPECT_FALSE(other->Editable());
    (void)plain;
}

TEST(SimpleControlQt, ALevelIndicatorTakesAPercentageOfItsRange)
{
    struct Case
    {
        int minimum, maximum, percent, level;
    } cases[] = {{0, 10, 50, 5}, {0, 5, 50, 3}, {20, 120, 25, 45}, {0, 100, 0, 0}};
    WindowOwner owner;
    auto* bar = owner.Add<QProgressBar>("_batteryLevel");
    auto* field = owner.Add<QLineEdit>("_count");
    auto level = QLBSimpleControl::MakeControl(&owner, ControlKey(), L"_batteryLevel");
    for (const Case& c : cases)
    {
        bar->setRange(c.minimum, c.maximum);
        level->SetValue(c.percent);
        EXPECT_EQ(bar->value(), c.level) << c.minimum << ".." << c.maximum << " " << c.percent << "%";
        EXPECT_EQ(level->Value(), c.level);  // read back unconverted
    }
    auto count = QLBSimpleControl::MakeControl(&owner, ControlKey(), L"_count");
    count->SetValue(50);
    EXPECT_EQ(field->text(), QStringLiteral("50"));
    EXPECT_EQ(count->Value(), 50);
}

TEST(SimpleControlQt, PopUpItemsAreReplacedWithSeparators)
{
    WindowOwner owner;
    auto* popUp = owner.Add<QComboBox>("_selectionPopup");
    auto selection = QLBSimpleControl::MakeControl(&owner, ControlKey(), L"_selectionPopup");
    selection->SetSelectionStrings({L"Alpha", L"-", L"Beta"});
    ASSERT_EQ(popUp->count(), 3);
    EXPECT_EQ(popUp->itemText(0), QStringLiteral("Alpha"));
    EXPECT_EQ(popUp->itemData(1, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
    EXPECT_EQ(popUp->itemText(2), QStringLiteral("Beta"));
    selection->SetSelectionStrings({L"Gamma"});
    ASSERT_EQ(popUp->count(), 1);
    popUp->setCurrentIndex(-1);
    EXPECT_EQ(selection->SelectionIndex(), ULONG_MAX);
    selection->SetSelectionIndex(0);
    EXPECT_EQ(popUp->currentIndex(), 0);
}

TEST(SimpleControlQt, AControlFoundLaterOrNeverIsLookedUpEachTime)
{
    WindowOwner owner;
    auto later = QLBSimpleControl::MakeControl(&owner, ControlKey(), L"_nameLabel");
    *later = L"too early";  // no such widget yet: nothing happens
    EXPECT_EQ(later->Title(), L"");
    EXPECT_FALSE(later->Enabled());
    auto* label = owner.Add<QLabel>("_nameLabel");
    *later = L"now";
    EXPECT_EQ(label->text(), QStringLiteral("now"));

    QLBSimpleControlOwner noWindow;
    auto orphan = QLBSimpleControl::MakeControl(&noWindow, ControlKey(), L"_nameLabel");
    *orphan = L"x";
    orphan->SetValue(4);
    EXPECT_EQ(orphan->Title(), L"");
    EXPECT_EQ(orphan->Value(), 0);
    EXPECT_EQ(orphan->SelectionIndex(), 0u);
}

const DlgLayout& OwnerLayout()
{
    static const DlgLayout layout{L"IDSX_BLANK_NAME", {Dlg::Edit(IDC_SIMPLEQT_NAME)}, kDlgOKCancel};
    return layout;
}

TEST(SimpleControlQt, ADialogsLogicFindsItsControlsInItsHost)
{
    QtDlgHost host(OwnerLayout(), nullptr);
    host.AdoptLogic(std::make_unique<GXPlatformDlg>());
    auto name = QLBSimpleControl::MakeControl(host.GetLogic(), IDC_SIMPLEQT_NAME, L"IDC_SIMPLEQT_NAME");
    *name = L"Probe";
    EXPECT_EQ(qobject_cast<QLineEdit*>(host.FindWidget(IDC_SIMPLEQT_NAME))->text(), QStringLiteral("Probe"));
}
}  // namespace
}  // namespace InSimpleControlQtTest
