// A number bound to a text field, a stepper and a slider, driven as the user would on the fake host.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "BasePreferences.h"
#include "FakeDlgHost.h"
#include "dialogs/GXPlatformDlg.h"
#include "dialogs/GXControlBinding.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InBindingTest
{
namespace
{
GX_CONTROL_KEY(IDC_BIND_TEXT);
GX_CONTROL_KEY(IDC_BIND_STEPPER);
GX_CONTROL_KEY(IDC_BIND_SLIDER);
GX_CONTROL_KEY(IDC_BIND_OTHER);

const DlgLayout& BindingDlgLayout()
{
    static const DlgLayout layout{L"IDSX_BLANK_NAME",
                                  {Dlg::Edit(IDC_BIND_TEXT), Dlg::Stepper(IDC_BIND_STEPPER, 0, 100),
                                   Dlg::Slider(IDC_BIND_SLIDER, 0, 100), Dlg::Edit(IDC_BIND_OTHER)},
                                  kDlgOKCancel};
    return layout;
}

class GBindingDlg : public GXPlatformDlg
{
public:
    void Initialize(DlgHost*) {}
    bool OnOK() override { return true; }
};

struct Change
{
    double value;
    EValueChangeType kind;
    bool operator==(const Change&) const = default;
};

class Recorder : public GXControlBindingTarget
{
public:
    void OnValueChanged(GXControlBinding*, double value, EValueChangeType kind) override { changes.push_back({value, kind}); }
    std::vector<Change> changes;
};

class BindingTest : public ::testing::Test
{
protected:
    BindingTest()
    {
        host.Start<GBindingDlg>();
        binding = std::make_unique<GXControlBinding>(&host, 7, IDC_BIND_TEXT, IDC_BIND_STEPPER, IDC_BIND_SLIDER);
        binding->SetTarget(&target);
    }

    int Stepper() { return host.Control(IDC_BIND_STEPPER)->GetValue(); }
    int Slider() { return host.Control(IDC_BIND_SLIDER)->GetValue(); }
    cppstring Text() { return host.Control(IDC_BIND_TEXT)->GetText(); }
    int StepperMax()
    {
        int minimum = 0, maximum = 0, page = 0;
        host.Control(IDC_BIND_STEPPER)->GetRange(&minimum, &maximum, &page);
        return maximum;
    }

    GraphoniTest::BasePreferencesScope preferences;  // the number texts read their locale here
    FakeDlgHost host{BindingDlgLayout()};
    Recorder target;
    std::unique_ptr<GXControlBinding> binding;
};

TEST_F(BindingTest, WritesAllControlsWithinTheRange)
{
    struct Case
    {
        double minimum, maximum, step, value;
        int stepperMax, stepper, slider;
        const wchar_t* text;
    };
    const Case cases[] = {
        {30, 300, 5, 35, 54, 1, 2, L"35"},    // 100 * 5 / 270 = 1.85
        {0, 10, 3, 5, 3, 2, 50, L"5"},        // 10 / 3 truncated; 1.67 to the nearest
        {-1, 1, 0.5, 0.25, 4, 3, 63, L"0.25"},  // halves away from zero: 2.5 -> 3, 62.5 -> 63
        {5, 5, 0, 5, 0, 0, 0, L"5"},            // no width and no step: positions stay 0
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        binding->SetMinMax(c.minimum, c.maximum, c.step);
        binding->SetValue(c.value);
        EXPECT_EQ(StepperMax(), c.stepperMax);
        EXPECT_EQ(Stepper(), c.stepper);
        EXPECT_EQ(Slider(), c.slider);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(binding->GetValue(), c.value);
    }
    EXPECT_TRUE(target.changes.empty()) << "writes from code tell nobody";
}

TEST_F(BindingTest, RefusesValuesOutsideTheRangeAndRaisesToANewMinimum)
{
    binding->SetMinMax(0, 10, 1);
    binding->SetValue(4);
    for (double refused : {10.5, -0.5, std::nan("")})
    {
        binding->SetValue(refused);
        EXPECT_EQ(binding->GetValue(), 4);
        EXPECT_EQ(Text(), L"4");
        EXPECT_EQ(Stepper(), 4);
    }
    binding->SetMinMax(6, 20, 2);
    EXPECT_EQ(binding->GetValue(), 6);
    EXPECT_EQ(Text(), L"6");
    EXPECT_EQ(Stepper(), 0);
    EXPECT_EQ(Slider(), 0);
}

TEST_F(BindingTest, TypingMovesTheOtherControlsAndEndingRewritesTheField)
{
    binding->SetMinMax(0, 100, 5);
    binding->SetValue(10);
    ASSERT_TRUE(host.Focus(IDC_BIND_TEXT));
    ASSERT_TRUE(host.Type(IDC_BIND_TEXT, L"2"));
    ASSERT_TRUE(host.Type(IDC_BIND_TEXT, L"25"));
    EXPECT_EQ(Stepper(), 5);
    EXPECT_EQ(Slider(), 25);
    ASSERT_TRUE(host.Type(IDC_BIND_TEXT, L"250"));  // out of range: nobody hears of it
    EXPECT_EQ(Text(), L"250");
    EXPECT_EQ(binding->GetValue(), 25);
    EXPECT_EQ(Slider(), 25);
    ASSERT_TRUE(host.Focus(IDC_BIND_OTHER));
    EXPECT_EQ(Text(), L"25");
    const std::vector<Change> expected{{2, kValueChangeTyping}, {25, kValueChangeTyping}, {25, kValueChangeEditEnd}};
    EXPECT_EQ(target.changes, expected);
}

TEST_F(BindingTest, StepperAndSliderSetTheValue)
{
    binding->SetMinMax(0, 10, 3);
    ASSERT_TRUE(host.Move(IDC_BIND_STEPPER, 3));  // the top step lies below the maximum
    EXPECT_EQ(binding->GetValue(), 9);
    EXPECT_EQ(Text(), L"9");
    EXPECT_EQ(Slider(), 90);
    ASSERT_TRUE(host.Move(IDC_BIND_SLIDER, 40));
    EXPECT_EQ(binding->GetValue(), 4);
    EXPECT_EQ(Stepper(), 1);  // 1.33 to the nearest
    const std::vector<Change> expected{{9, kValueChangeStepper}, {4, kValueChangeSlider}};
    EXPECT_EQ(target.changes, expected);
}

TEST_F(BindingTest, EnablesItsControlsTogether)
{
    binding->SetEnabledState(false);
    for (ControlKey key : {IDC_BIND_TEXT, IDC_BIND_STEPPER, IDC_BIND_SLIDER})
        EXPECT_FALSE(host.Control(key)->IsEnabled()) << key.GetName();
    EXPECT_TRUE(host.Control(IDC_BIND_OTHER)->IsEnabled());
}

TEST_F(BindingTest, AbsentSliderIsNeverWritten)
{
    GXControlBinding noSlider(&host, 8, IDC_BIND_OTHER, IDC_BIND_STEPPER, ControlKey());
    host.Control(IDC_BIND_SLIDER)->SetValue(77);
    noSlider.SetMinMax(0, 10, 1);
    noSlider.SetValue(3);
    EXPECT_EQ(Slider(), 77);
    EXPECT_EQ(host.Control(IDC_BIND_OTHER)->GetText(), L"3");
}

TEST_F(BindingTest, RegistryFindsLiveBindingsOnly)
{
    EXPECT_EQ(GXControlBinding::GetBindingWithUID(7), binding.get());
    auto replacement = std::make_unique<GXControlBinding>(&host, 7, IDC_BIND_OTHER, ControlKey(), ControlKey());
    EXPECT_EQ(GXControlBinding::GetBindingWithUID(7), replacement.get());
    binding.reset();  // the one replaced leaves the newer entry alone
    EXPECT_EQ(GXControlBinding::GetBindingWithUID(7), replacement.get());
    replacement.reset();
    EXPECT_EQ(GXControlBinding::GetBindingWithUID(7), nullptr);
    EXPECT_EQ(GXControlBinding::GetBindingWithUID(123456), nullptr);
}

// A binding freed before its dialog must not stay the target of its controls.
TEST_F(BindingTest, FreedBeforeItsDialogHearsNoMoreEvents)
{
    binding->SetMinMax(0, 100, 1);
    binding->SetValue(50);
    EXPECT_GT(host.GetEvents().GetListenerCount(), 0u);
    binding.reset();
    EXPECT_EQ(host.GetEvents().GetListenerCount(), 0u);
    ASSERT_TRUE(host.Focus(IDC_BIND_TEXT));
    ASSERT_TRUE(host.Type(IDC_BIND_TEXT, L"20"));
    ASSERT_TRUE(host.Focus(IDC_BIND_OTHER));
    ASSERT_TRUE(host.Move(IDC_BIND_STEPPER, 70));
    ASSERT_TRUE(host.Move(IDC_BIND_SLIDER, 10));
    EXPECT_TRUE(target.changes.empty());
    EXPECT_EQ(Text(), L"20");
    EXPECT_EQ(Stepper(), 70);
    EXPECT_EQ(Slider(), 10);
}

TEST(BindingLifetimeTest, OutlivingItsDialogWritesNothing)
{
    GraphoniTest::BasePreferencesScope preferences;  // the number texts read their locale here
    Recorder target;
    std::unique_ptr<GXControlBinding> binding;
    {
        FakeDlgHost host(BindingDlgLayout());
        host.Start<GBindingDlg>();
        binding = std::make_unique<GXControlBinding>(&host, 9, IDC_BIND_TEXT, IDC_BIND_STEPPER, IDC_BIND_SLIDER);
        binding->SetTarget(&target);
        binding->SetMinMax(0, 10, 1);
    }
    binding->SetValue(5);  // would reach a freed host without the guard
    binding->SetEnabledState(false);
    binding->OnStepper();
    EXPECT_EQ(binding->GetValue(), 5);
    EXPECT_TRUE(target.changes.empty());
}

// The target hears of the end of editing whenever one is set, whether the binding has a dialog
// (never had one, or outlived it) or not; the other events need the dialog's controls to read.
TEST(BindingLifetimeTest, EditEndReachesTheTargetWithoutADialog)
{
    GraphoniTest::BasePreferencesScope preferences;  // the number texts read their locale here
    Recorder target;
    GXControlBinding unbound(nullptr, 11, IDC_BIND_TEXT, IDC_BIND_STEPPER, IDC_BIND_SLIDER);
    unbound.SetMinMax(0, 10, 1);
    unbound.SetValue(4);
    unbound.OnEditDidEnd();  // no target yet: nobody to tell
    unbound.SetTarget(&target);
    unbound.OnEditDidEnd();
    unbound.OnEditChange();
    unbound.OnStepper();
    unbound.OnSlider();
    EXPECT_EQ(target.changes, (std::vector<Change>{{4, kValueChangeEditEnd}}));

    Recorder outlivedTarget;
    std::unique_ptr<GXControlBinding> outliving;
    {
        FakeDlgHost host(BindingDlgLayout());
        host.Start<GBindingDlg>();
        outliving = std::make_unique<GXControlBinding>(&host, 12, IDC_BIND_TEXT, IDC_BIND_STEPPER, IDC_BIND_SLIDER);
        outliving->SetTarget(&outlivedTarget);
        outliving->SetMinMax(0, 10, 1);
        outliving->SetValue(7);
    }
    outliving->OnEditDidEnd();
    EXPECT_EQ(outlivedTarget.changes, (std::vector<Change>{{7, kValueChangeEditEnd}}));
}

// A listener may free its neighbour while an event is delivered; the freed one is not called.
TEST(DlgEventHubTest, ListenerFreedDuringDeliveryIsNotCalled)
{
    DlgEventHub hub;
    const ControlKey IDC_HUB_KEY{"IDC_HUB_KEY"};
    int secondCalls = 0;
    auto second = std::make_unique<DlgConnection>();
    DlgConnection first = hub.Connect(IDC_HUB_KEY, [&](EDlgEvent) { second.reset(); });
    *second = hub.Connect(IDC_HUB_KEY, [&](EDlgEvent) { ++secondCalls; });
    hub.Notify(IDC_HUB_KEY, EDlgEvent::kAction);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(hub.GetListenerCount(), 1u);
    {
        DlgEventHub shortLived;
        first = shortLived.Connect(IDC_HUB_KEY, [](EDlgEvent) {});
        EXPECT_TRUE(first.IsConnected());
    }
    EXPECT_FALSE(first.IsConnected());  // the hub went first: disconnecting later is harmless
    first.Disconnect();
}
}  // namespace
}  // namespace InBindingTest
