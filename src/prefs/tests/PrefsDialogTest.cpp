// The preferences dialog: what it shows, the enabling rules, what OK writes back and what Cancel
// leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "FakeDlgHost.h"
#include "TestSupport.h"
#include "prefs/EApplicationMode.h"
#include "app/GApplicationBrain.h"
#include "collection/GMBLBrain.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "prefs/GPreferences.h"
#include "prefs/GPrefsDialog.h"
#include "sensors/GMBLSensor.h"
#include "text/QLBResourceStrings.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPrefsDialogTest
{
namespace
{
// Hears the application messages that reach the data world.
class MessageLog : public GStdObject
{
public:
    explicit MessageLog(GStdObject* world) : GStdObject(kDataSetType, world) {}
    long Message(GMsg::EMessage message, void*) override
    {
        heard.push_back(message);
        return 0;
    }
    long Count(GMsg::EMessage message) const { return std::count(heard.begin(), heard.end(), message); }
    std::vector<GMsg::EMessage> heard;
};

// Appends a new object to its parent's children, as the owners of these objects do.
template <class T>
T* Adopt(T* child)
{
    child->GetParent()->GetChildPtrList().push_back(child);
    return child;
}

// Takes a test object out of its parent's children and frees it.
void Discard(GStdObject* object)
{
    object->GetParent()->RemoveChild(object->GetID());
    delete object;
}

struct PrefsDialogTest : ::testing::Test
{
    // A preferences object that nothing read: every value is at its default and no value counts
    // as set locally.
    GraphoniTest::BrainScope brain;
    GPreferences prefs;

    GPrefsDialog& Open(FakeDlgHost& host) { return host.Start<GPrefsDialog>(&prefs); }
    static bool On(FakeDlgHost& host, ControlKey key) { return host.Control(key)->IsOn(); }
    static bool Enabled(FakeDlgHost& host, ControlKey key) { return host.Control(key)->IsEnabled(); }
    static int Selected(FakeDlgHost& host, ControlKey key) { return host.Control(key)->GetValue(); }
};

TEST_F(PrefsDialogTest, ShowsTheSettingsAndTheirEnabling)
{
    prefs.SetStartupFile(false);
    prefs.SetStartupFileReadOnly(true);
    prefs.SetAllowAutomaticCurveFit(false);
    prefs.SetMoveTableSelectionDown(false);
    prefs.SetColorFamilySame(false);
    prefs.SetLargeText(true);
    prefs.SetEnableMDLiveReadouts(true);
    GFileRef folder;
    folder.SetFilePath(L"/home/student/Labs/");
    prefs.SetDefaultOpenFolderRef(folder);

    FakeDlgHost host(PrefsDialogLayout());
    Open(host);

    EXPECT_FALSE(On(host, IDC_PREFS_STARTUP_FILE));
    EXPECT_TRUE(On(host, IDC_PREFS_STARTUP_READONLY));
    for (ControlKey key : {IDC_PREFS_STARTUP_FILE_NAME, IDC_PREFS_BROWSE, IDC_PREFS_STARTUP_READONLY,
                           IDC_PREFS_STARTUP_FILENEW, IDC_PREFS_STARTUP_FILE_REF_TEXT})
        EXPECT_FALSE(Enabled(host, key)) << key.GetName();
    for (ControlKey key : {IDC_PREFS_DISPLAYED_PRECISION, IDC_PREFS_DECIMAL_PLACES, IDC_PREFS_SIG_FIGS})
        EXPECT_FALSE(Enabled(host, key)) << key.GetName();
    EXPECT_TRUE(Enabled(host, IDC_PREFS_BROWSE_FOR_FOLDER));
    EXPECT_EQ(host.Control(IDC_PREFS_DEFAULT_FOLDER)->GetText(), L"/home/student/Labs/");
    EXPECT_FALSE(On(host, IDC_PREFS_ENTER_DOWN));
    EXPECT_TRUE(On(host, IDC_PREFS_ENTER_RIGHT));
    EXPECT_FALSE(On(host, IDC_PREFS_COLOR_FAMILY_SAME_RB));
    EXPECT_TRUE(On(host, IDC_PREFS_ONE_COLOR_PER_DATASET_RB));
    EXPECT_TRUE(On(host, IDC_PREFS_LARGE_TEXT));
    EXPECT_TRUE(On(host, IDC_PREFS_ENABLE_MD_LIVE_READOUTS_RB));

    // Switching the boxes on enables what hangs on them.
    ASSERT_TRUE(host.Click(IDC_PREFS_STARTUP_FILE));
    ASSERT_TRUE(host.Click(IDC_PREFS_ALLOW_CURVEFIT));
    for (ControlKey key : {IDC_PREFS_STARTUP_FILE_NAME, IDC_PREFS_BROWSE, IDC_PREFS_DISPLAYED_PRECISION,
                           IDC_PREFS_DECIMAL_PLACES, IDC_PREFS_SIG_FIGS})
        EXPECT_TRUE(Enabled(host, key)) << key.GetName();
}

TEST_F(PrefsDialogTest, UndoLevelsShowTheirEntryAndNoneStandsForZero)
{
    const struct
    {
        unsigned long stored;
        int shown;
    } cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        prefs.SetUndoLevels(c.stored);
        FakeDlgHost host(PrefsDialogLayout());
        Open(host);
        const std::vector<cppstring> expected{QLBResourceStrings::StringValueForKey(L"IDSX_NONE"), L"1", L"2", L"3",
                                              L"4"};
        EXPECT_EQ(host.Control(IDC_PREFS_UNDO_LEVELS)->GetItems(), expected);
        EXPECT_EQ(Selected(host, IDC_PREFS_UNDO_LEVELS), c.shown);
        ASSERT_TRUE(host.Click(IDOK));
        EXPECT_EQ(prefs.GetUndoLevels(), static_cast<unsigned long>(c.shown));
    }
    prefs.SetUndoLevels(3);
    FakeDlgHost host(PrefsDialogLayout());
    Open(host);
    host.Choose(IDC_PREFS_UNDO_LEVELS, 0);
    host.Click(IDOK);
    EXPECT_EQ(prefs.GetUndoLevels(), 0UL);
}

TEST_F(PrefsDialogTest, PrecisionListsFollowTheStoredPrecision)
{
    const std::vector<cppstring> oneUp = [] {
        std::vector<cppstring> texts;
        const auto first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_1");
        const auto last = QLBResourceStrings::GetStringIndexByKey(L"IDSX_MAX_PRECISION");
        for (auto index = first; index <= last; ++index)
            texts.push_back(QLBResourceStrings::GetStringByIndex(index));
        return texts;
    }();
    ASSERT_GT(oneUp.size(), 4u);

    // Significant figures with a stored 0: the first entry (one figure); OK writes 1.
    prefs.SetDefaultFitPrecisionDecimal(false);
    prefs.SetDefaultFitPrecision(0);
    {
        FakeDlgHost host(PrefsDialogLayout());
        Open(host);
        EXPECT_EQ(host.Control(IDC_PREFS_DISPLAYED_PRECISION)->GetItems(), oneUp);
        EXPECT_EQ(Selected(host, IDC_PREFS_DISPLAYED_PRECISION), 0);
        host.Click(IDOK);
        EXPECT_EQ(prefs.GetDefaultFitPrecision(), 1);
        EXPECT_FALSE(prefs.IsDefaultFitPrecisionDecimal());
    }

    // Decimal places with a stored 4: entry 4 of a list that starts at 0. Switching to
    // significant figures selects the stored 4 minus 1, whatever was chosen before.
    prefs.SetDefaultFitPrecisionDecimal(true);
    prefs.SetDefaultFitPrecision(4);
    FakeDlgHost host(PrefsDialogLayout());
    Open(host);
    std::vector<cppstring> fromZero{QLBResourceStrings::StringValueForKey(L"IDSX_0")};
    fromZero.insert(fromZero.end(), oneUp.begin(), oneUp.end());
    EXPECT_EQ(host.Control(IDC_PREFS_DISPLAYED_PRECISION)->GetItems(), fromZero);
    EXPECT_EQ(Selected(host, IDC_PREFS_DISPLAYED_PRECISION), 4);
    host.Choose(IDC_PREFS_DISPLAYED_PRECISION, 1);
    ASSERT_TRUE(host.Click(IDC_PREFS_SIG_FIGS));
    EXPECT_TRUE(On(host, IDC_PREFS_SIG_FIGS));
    EXPECT_FALSE(On(host, IDC_PREFS_DECIMAL_PLACES));
    EXPECT_EQ(host.Control(IDC_PREFS_DISPLAYED_PRECISION)->GetItems(), oneUp);
    EXPECT_EQ(Selected(host, IDC_PREFS_DISPLAYED_PRECISION), 3);
    host.Click(IDOK);
    EXPECT_EQ(prefs.GetDefaultFitPrecision(), 4);
    EXPECT_FALSE(prefs.IsDefaultFitPrecisionDecimal());
}

TEST_F(PrefsDialogTest, OKWritesDisabledControlsAndCancelWritesNothing)
{
    prefs.SetStartupFile(true);
    prefs.SetStartupFileReadOnly(false);
    prefs.SetAllowAutomaticCurveFit(true);
    prefs.SetDefaultFitPrecisionDecimal(false);
    prefs.SetAutomaticNewFileEnabled(true);
    prefs.SetMoveTableSelectionDown(true);
    prefs.SetThickGraphLines(false);

    for (bool ok : {false, true})
    {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        FakeDlgHost host(PrefsDialogLayout());
        Open(host);
        host.Click(IDC_PREFS_STARTUP_READONLY);  // on, while still enabled
        host.Click(IDC_PREFS_STARTUP_FILE);      // off: read-only is disabled but keeps its value
        host.Click(IDC_PREFS_DECIMAL_PLACES);
        host.Click(IDC_PREFS_ALLOW_CURVEFIT);
        host.Click(IDC_PREFS_ENTER_RIGHT);
        host.Click(IDC_PREFS_THICK_GRAPH_LINES);
        host.Click(IDC_PREFS_AUTOMATIC_NEW);
        EXPECT_FALSE(Enabled(host, IDC_PREFS_STARTUP_READONLY));
        EXPECT_FALSE(Enabled(host, IDC_PREFS_DECIMAL_PLACES));
        if (ok)
            host.Click(IDOK);
        else
            host.Click(IDCANCEL);
        EXPECT_TRUE(host.IsEnded());
        EXPECT_EQ(prefs.IsStartupFile(), !ok);
        EXPECT_EQ(prefs.IsStartupFileReadOnly(), ok);
        EXPECT_EQ(prefs.IsDefaultFitPrecisionDecimal(), ok);
        EXPECT_EQ(prefs.IsAllowAutomaticCurveFit(), !ok);
        EXPECT_EQ(prefs.IsMoveTableSelectionDown(), !ok);
        EXPECT_EQ(prefs.IsThickGraphLines(), ok);
        EXPECT_EQ(prefs.IsAutomaticNewFileEnabled(), !ok);
    }
}

TEST_F(PrefsDialogTest, ManualSensorModeDisablesAutomaticNewButKeepsItsValue)
{
    const EApplicationMode saved = brain->GetApplicationMode();
    brain->SetApplicationMode(kApplicationModeManualSensorConfig);
    prefs.SetAutomaticNewFileEnabled(true);
    FakeDlgHost host(PrefsDialogLayout());
    Open(host);
    EXPECT_FALSE(Enabled(host, IDC_PREFS_AUTOMATIC_NEW));
    EXPECT_TRUE(On(host, IDC_PREFS_AUTOMATIC_NEW));
    host.Click(IDOK);
    EXPECT_TRUE(prefs.IsAutomaticNewFileEnabled());
    brain->SetApplicationMode(saved);
}

TEST_F(PrefsDialogTest, OnlyAChangedToolbarSizeRebuildsTheToolbars)
{
    auto* log = Adopt(new MessageLog(brain.World()));
    prefs.SetLargeToolbars(true);
    prefs.SetShowToolbarItemLabels(true);
    {
        FakeDlgHost host(PrefsDialogLayout());
        Open(host);
        host.Click(IDOK);
    }
    EXPECT_EQ(log->Count(GMsg::kRefreshToolbar), 0);
    {
        FakeDlgHost host(PrefsDialogLayout());
        Open(host);
        host.Click(IDC_PREFS_LARGE_TOOLBARS);
        host.Click(IDOK);
    }
    EXPECT_EQ(log->Count(GMsg::kRefreshToolbar), 1);
    EXPECT_FALSE(prefs.IsLargeToolbars());
    EXPECT_TRUE(prefs.IsShowToolbarItemLabels()) << "no control carries the labels setting";
    Discard(log);
}

TEST_F(PrefsDialogTest, OverriddenSettingsAreMarked)
{
    // Nothing read this object's values, so none of them counts as the user's own.
    {
        FakeDlgHost host(PrefsDialogLayout());
        Open(host);
        EXPECT_TRUE(host.Control(IDC_PREFS_OVERRIDDEN_WARING)->IsVisible());
        for (ControlKey key : {IDC_PREFS_LARGE_TEXT, IDC_PREFS_ENTER_DOWN, IDC_PREFS_ENTER_RIGHT, IDC_UNDO_LEVELS_TEXT,
                               IDC_PREFS_DEFAULT_FOLDER_REF_TEXT})
        {
            const cppstring text = host.Control(key)->GetText();
            ASSERT_GE(text.size(), 2u) << key.GetName();
            EXPECT_EQ(text.substr(text.size() - 2), L" *") << key.GetName();
            EXPECT_EQ(text.find(L" *"), text.size() - 2) << "marked once: " << key.GetName();
        }
    }
    // The settings file reports every value it reads as the user's own.
    prefs.ReadApplicationPrefs();
    FakeDlgHost host(PrefsDialogLayout());
    Open(host);
    EXPECT_FALSE(host.Control(IDC_PREFS_OVERRIDDEN_WARING)->IsVisible());
    EXPECT_EQ(host.Control(IDC_PREFS_LARGE_TEXT)->GetText(),
              QLBResourceStrings::StringValueForKey(L"IDSX_PREFS_LARGE_TEXT"));
}

// Motion detectors and the columns calculated from theirs, in the latest data set.
struct MotionDetectorScene
{
    explicit MotionDetectorScene(GDataWorld* world)
        : collection(std::make_unique<GMBLBrain>(nullptr)), dataSet(Adopt(new GDataSet(world)))
    {
        dataSet->SetLatest(true);
        distance = Adopt(new GColumn(dataSet));
        velocity = Adopt(new GColumn(dataSet));
        velocity->SetCalculationInputs({distance->GetID()}, 1);
        smoothed = Adopt(new GColumn(dataSet));
        smoothed->SetCalculationInputs({velocity->GetID()}, 5);
        unrelated = Adopt(new GColumn(dataSet));
        auto* md = Adopt(new GMBLSensor(collection.get(), L"MD"));
        md->SetSensorColumnID(distance->GetID());
        Adopt(new GMBLSensor(collection.get(), L"USB_MD"));  // no column: passed over
        Adopt(new GMBLSensor(collection.get(), L"Temperature"));
    }
    ~MotionDetectorScene() { Discard(dataSet); }

    std::vector<bool> Readouts() const
    {
        return {distance->IsShowLiveReadout(), velocity->IsShowLiveReadout(), smoothed->IsShowLiveReadout(),
                unrelated->IsShowLiveReadout()};
    }
    void SetAll(bool on)
    {
        for (GColumn* column : {distance, velocity, smoothed, unrelated})
            column->SetShowLiveReadout(on);
    }

    std::unique_ptr<GMBLBrain> collection;
    GDataSet* dataSet;
    GColumn* distance;
    GColumn* velocity;
    GColumn* smoothed;
    GColumn* unrelated;
};

TEST_F(PrefsDialogTest, MotionDetectorReadoutsReachDependentColumns)
{
    MotionDetectorScene scene(brain.World());
    auto run = [&](bool click) {
        FakeDlgHost host(PrefsDialogLayout());
        Open(host);
        if (click)
            host.Click(IDC_PREFS_ENABLE_MD_LIVE_READOUTS_RB);
        host.Click(IDOK);
    };

    prefs.SetEnableMDLiveReadouts(false);
    run(true);
    EXPECT_TRUE(prefs.IsEnableMDLiveReadouts());
    EXPECT_EQ(scene.Readouts(), (std::vector<bool>{true, true, false, false}))
        << "a value that needs five points gets no live readout";

    scene.SetAll(true);
    run(true);
    EXPECT_FALSE(prefs.IsEnableMDLiveReadouts());
    EXPECT_EQ(scene.Readouts(), (std::vector<bool>{false, false, false, true}));

    scene.SetAll(true);
    run(false);
    EXPECT_EQ(scene.Readouts(), (std::vector<bool>{true, true, true, true})) << "unchanged setting touches nothing";

    // Without a latest data set only the detector's own column follows.
    scene.SetAll(false);
    scene.dataSet->SetLatest(false);
    run(true);
    EXPECT_EQ(scene.Readouts(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(PrefsDialogTest, EntryRunsTheDialogAndTheCommandStoresAndAnnounces)
{
    auto* log = Adopt(new MessageLog(brain.World()));
    GPreferences* appPrefs = brain->GetPreferences();
    const bool largeText = appPrefs->IsLargeText();
    for (bool ok : {false, true})
    {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        ScopedFakeDialogs dialogs([ok](FakeDlgHost& host) {
            host.Click(IDC_PREFS_LARGE_TEXT);
            host.Click(ok ? IDOK : IDCANCEL);
        });
        brain->OnFileUserPreferences();
        EXPECT_EQ(dialogs.GetRunCount(), 1);
        EXPECT_EQ(appPrefs->IsLargeText(), ok ? !largeText : largeText);
        EXPECT_EQ(log->Count(GMsg::kPreferencesChanged), ok ? 1 : 0);
    }
    // The command stored the settings: a fresh read finds the change.
    GPreferences reread;
    reread.ReadApplicationPrefs();
    EXPECT_EQ(reread.IsLargeText(), !largeText);
    appPrefs->SetLargeText(largeText);
    appPrefs->WriteApplicationPrefs();
    Discard(log);
}
}  // namespace
}  // namespace InPrefsDialogTest
