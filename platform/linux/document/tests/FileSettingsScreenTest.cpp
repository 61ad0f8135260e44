// The file settings dialog on screen: the layout is built, the logic reaches every control, and
// the graph-match box and OK answer as in memory.
#include <gtest/gtest.h>

#include <memory>

#include <QComboBox>
#include <QWidget>

#include "Hooks.h"
#include "dialogs/GDialogs.h"
#include "dialogs/QtDlgHost.h"
#include "dialogs/tests/LogCapture.h"
#include "document/GFileSettingsDlg.h"
#include "document/tests/DocumentTestKit.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InFileSettingsScreenTest
{
using DocumentTest::DocumentScope;

TEST(FileSettingsOnScreen, TheDialogIsBuiltAndEveryControlIsReached)
{
    DocumentScope scope;
    const DlgLayout& layout = FileSettingsDlgLayout();
    cppstring problem;
    ASSERT_TRUE(layout.Validate(&problem)) << GTextUtils::ConvertUTF16WideStringToUTF8String(problem);

    SFileSettings settings;
    settings.numSmoothingPoints = 21;
    settings.graphMatch.numSections = 4;
    LogCapture log;
    QtDlgHost host(layout, nullptr);
    layout.ForEachItem([&](const DlgItem& item) {
        if (!item.key.IsNull())
        {
            EXPECT_NE(host.FindWidget(item.key), nullptr) << item.key.GetName();
        }
    });
    auto logic = std::make_unique<GFileSettingsDlg>();
    GFileSettingsDlg* dlg = logic.get();
    logic->SetOSDlg(&host);
    logic->Initialize(&host, &settings);
    host.AdoptLogic(std::move(logic));
    EXPECT_EQ(LogCapture::CountContaining("could not find value"), 0);
    EXPECT_EQ(LogCapture::CountContaining("unhandled."), 0);

    auto* smoothing = qobject_cast<QComboBox*>(host.FindWidget(IDC_SMOOTHING));
    ASSERT_NE(smoothing, nullptr);
    EXPECT_EQ(smoothing->count(), 13);
    EXPECT_EQ(smoothing->currentText().toStdString(), "21");
    auto* sections = qobject_cast<QComboBox*>(host.FindWidget(IDC_GRAPH_MATCH_NUM_SECTIONS));
    ASSERT_NE(sections, nullptr);
    EXPECT_EQ(sections->currentText().toStdString(), "4");
    EXPECT_FALSE(sections->isEnabled()) << "the graph-match button is off";

    GDialogs::OSSetButtonValue(&host, IDC_FILE_SETTINGS_SHOW_GRAPH_MATCH, true);
    dlg->OnShowGraphMatch();
    EXPECT_TRUE(sections->isEnabled());
    EXPECT_TRUE(host.FindWidget(IDC_FILE_SETTINGS_GRAPH_MATCH_QUADRATIC)->isEnabled());

    smoothing->setCurrentIndex(0);
    sections->setCurrentIndex(0);
    dlg->OnDegrees();
    EXPECT_TRUE(dlg->OnOK());
    EXPECT_FALSE(settings.bRadians);
    EXPECT_EQ(settings.numSmoothingPoints, 3);
    EXPECT_EQ(settings.graphMatch.numSections, 0u);
    EXPECT_TRUE(settings.bShowGraphMatch);
}
}  // namespace InFileSettingsScreenTest
