// A control binding on the Qt host: the real widgets' signals reach it, and stop reaching it once
// it is freed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include <memory>
#include <vector>

#include "BasePreferences.h"
#include "dialogs/GXPlatformDlg.h"
#include "dialogs/QtDlgHost.h"
#include "dialogs/GXControlBinding.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InBindingQtTest
{
namespace
{
GX_CONTROL_KEY(IDC_BINDQT_TEXT);
GX_CONTROL_KEY(IDC_BINDQT_STEPPER);
GX_CONTROL_KEY(IDC_BINDQT_SLIDER);

const DlgLayout& Layout()
{
    static const DlgLayout layout{L"IDSX_BLANK_NAME",
                                  {Dlg::Edit(IDC_BINDQT_TEXT), Dlg::Stepper(IDC_BINDQT_STEPPER, 0, 100),
                                   Dlg::Slider(IDC_BINDQT_SLIDER, 0, 100)},
                                  kDlgOKCancel};
    return layout;
}

class Recorder : public GXControlBindingTarget
{
public:
    void OnValueChanged(GXControlBinding*, double value, EValueChangeType kind) override
    {
        changes.emplace_back(value, kind);
    }
    std::vector<std::pair<double, EValueChangeType>> changes;
};

TEST(BindingQtTest, WidgetsDriveTheBindingUntilItIsFreed)
{
    GraphoniTest::BasePreferencesScope preferences;  // the number texts read their locale here
    QtDlgHost host(Layout(), nullptr);
    host.AdoptLogic(std::make_unique<GXPlatformDlg>());  // a host hands events on once it has its logic
    auto* edit = qobject_cast<QLineEdit*>(host.FindWidget(IDC_BINDQT_TEXT));
    auto* stepper = qobject_cast<QSpinBox*>(host.FindWidget(IDC_BINDQT_STEPPER));
    auto* slider = qobject_cast<QSlider*>(host.FindWidget(IDC_BINDQT_SLIDER));
    ASSERT_TRUE(edit && stepper && slider);
    Recorder target;
    auto binding = std::make_unique<GXControlBinding>(&host, 31, IDC_BINDQT_TEXT, IDC_BINDQT_STEPPER, IDC_BINDQT_SLIDER);
    binding->SetTarget(&target);
    binding->SetMinMax(0, 20, 2);
    binding->SetValue(4);
    EXPECT_EQ(stepper->maximum(), 10);
    EXPECT_EQ(stepper->value(), 2);
    EXPECT_EQ(slider->value(), 20);
    EXPECT_TRUE(target.changes.empty()) << "the binding's own writes do not echo";

    edit->setText("10");
    emit edit->textEdited(edit->text());
    EXPECT_EQ(stepper->value(), 5);
    EXPECT_EQ(slider->value(), 50);
    stepper->setValue(7);  // as the arrows do
    EXPECT_EQ(edit->text(), "14");
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(edit, &focusOut);
    const std::vector<std::pair<double, EValueChangeType>> expected{
        {10, kValueChangeTyping}, {14, kValueChangeStepper}, {14, kValueChangeEditEnd}};
    EXPECT_EQ(target.changes, expected);

    binding.reset();
    target.changes.clear();
    edit->setText("3");
    emit edit->textEdited(edit->text());
    stepper->setValue(1);
    slider->setValue(90);
    QCoreApplication::sendEvent(edit, &focusOut);
    EXPECT_TRUE(target.changes.empty());
    EXPECT_EQ(edit->text(), "3");
    EXPECT_EQ(slider->value(), 90);
}
}  // namespace
}  // namespace InBindingQtTest
