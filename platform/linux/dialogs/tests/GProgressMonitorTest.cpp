#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include "dialogs/GProgressMonitor.h"

namespace
{
QWidget* FindPanel()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("ProgressPanel"))
            return widget;
    return nullptr;
}
}  // namespace

TEST(GProgressMonitor, MonitorsShareOnePanelThatShowsTheirState)
{
    {
        GProgressMonitor monitor(false);
        EXPECT_EQ(monitor.GetMonitorMaxValue(), 100u);
        monitor.SetMonitorMainText(L"Opening \u201cLab 3\u201d");
        monitor.SetMonitorStatusText(L"Reading DataSet");
        monitor.ShowMonitor();
        monitor.SetMonitorMaxValue(2000);
        monitor.SetMonitorProgress(500);
        monitor.OSUpdateMonitor();

        QWidget* panel = FindPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("ProgressMainText"))->text(),
                  QString::fromUtf8("Opening \u201cLab 3\u201d"));
        EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("ProgressStatusText"))->text(), QStringLiteral("Reading DataSet"));
        const QProgressBar* bar = panel->findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
        EXPECT_EQ(bar->maximum(), 2000);
        EXPECT_EQ(bar->value(), 500);

        monitor.IncrementMonitorProgress(250);
        EXPECT_EQ(bar->value(), 750);

        // A second monitor drives the same panel.
        GProgressMonitor other(false);
        other.ShowMonitor();
        EXPECT_EQ(FindPanel(), panel);
    }
    // Destroying the monitors hides the panel.
    ASSERT_NE(FindPanel(), nullptr);
    EXPECT_FALSE(FindPanel()->isVisible());
}
