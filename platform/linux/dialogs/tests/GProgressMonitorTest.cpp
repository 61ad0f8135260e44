#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QWindow>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QWidget>

#include "core/GProgressMonitor.h"
#include "dialogs/tests/LogCapture.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGProgressMonitorTest
{
namespace
{
QWidget* FindPanel()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("ProgressPanel"))
            return widget;
    return nullptr;
}

const QProgressBar* Bar() { return FindPanel()->findChild<QProgressBar*>(QStringLiteral("ProgressBar")); }
QString MainText() { return FindPanel()->findChild<QLabel*>(QStringLiteral("ProgressMainText"))->text(); }

// Counts the panel's paint events: the panel must draw inside the caller's call.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* panel) : m_panel(panel) { panel->installEventFilter(this); }
    ~PaintCounter() override { m_panel->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_panel && event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QWidget* m_panel;
};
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
        EXPECT_EQ(MainText(), QString::fromUtf8("Opening \u201cLab 3\u201d"));
        EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("ProgressStatusText"))->text(), QStringLiteral("Reading DataSet"));
        EXPECT_EQ(Bar()->maximum(), 2000);
        EXPECT_EQ(Bar()->value(), 500);

        monitor.IncrementMonitorProgress(250);
        EXPECT_EQ(Bar()->value(), 750);

        // A second monitor drives the same panel; deleting it hides the panel the first uses.
        {
            GProgressMonitor other(false);
            other.ShowMonitor();
            EXPECT_EQ(FindPanel(), panel);
        }
        EXPECT_FALSE(panel->isVisible());
    }
    ASSERT_NE(FindPanel(), nullptr);
    EXPECT_FALSE(FindPanel()->isVisible());
}

TEST(GProgressMonitor, TheBarIsMeasuredOnlyForMaximaOfSigned32Bits)
{
    struct Case
    {
        std::uint32_t maximum;
        int shownMaximum;  // 0: a busy bar
    } cases[] = {{0, 0}, {1, 1}, {2147483647u, 2147483647}, {2147483648u, 0}, {0xFFFFFFFFu, 0}};
    GProgressMonitor monitor(false);
    monitor.ShowMonitor();
    for (const Case& c : cases)
    {
        monitor.SetMonitorMaxValue(c.maximum);
        EXPECT_EQ(Bar()->minimum(), 0) << c.maximum;
        EXPECT_EQ(Bar()->maximum(), c.shownMaximum) << c.maximum;
    }
    // A value beyond the maximum fills the bar instead of being refused.
    monitor.SetMonitorMaxValue(10);
    monitor.SetMonitorProgress(25);
    monitor.OSUpdateMonitor();
    EXPECT_EQ(Bar()->value(), 10);
}

TEST(GProgressMonitor, DrawsAtOnceAndOnlyWhatChanged)
{
    GProgressMonitor monitor(false);
    QWidget* panel = FindPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible()) << "a new monitor is not shown";
    monitor.ShowMonitor();
    // Once the window system has put the panel on screen; from then on it must draw by itself.
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel->windowHandle() && panel->windowHandle()->isExposed());
    PaintCounter paints(panel);

    monitor.SetMonitorProgress(40);
    monitor.SetMonitorMainText(L"Not yet");
    EXPECT_EQ(paints.count, 0) << "storing draws nothing";
    EXPECT_EQ(Bar()->value(), 0);
    EXPECT_NE(MainText(), QStringLiteral("Not yet"));

    monitor.OSUpdateMonitor();
    const int afterUpdate = paints.count;
    EXPECT_GT(afterUpdate, 0) << "drawn inside the call, without the event loop";
    EXPECT_EQ(Bar()->value(), 40);
    monitor.OSUpdateMonitor();
    EXPECT_EQ(paints.count, afterUpdate) << "the same state draws nothing";

    monitor.SetMonitorStatusText(L"Step 2");
    monitor.SetUpdateNeeded(false);
    const int afterForced = paints.count;
    EXPECT_GT(afterForced, afterUpdate) << "force-draw draws whatever the flag says";
    monitor.SetForceDraw(false);
    monitor.SetMonitorStatusText(L"Step 3");
    monitor.SetUpdateNeeded(true);
    EXPECT_EQ(paints.count, afterForced);
}

TEST(GProgressMonitor, IsCentredEachTimeItShowsAndCannotBeClosed)
{
    GProgressMonitor monitor(false);
    monitor.ShowMonitor();
    QWidget* panel = FindPanel();
    const QPoint centre = QApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((panel->geometry().center() - centre).manhattanLength(), 8);
    panel->move(0, 0);
    monitor.HideMonitor();
    EXPECT_FALSE(panel->isVisible());
    monitor.ShowMonitor();
    EXPECT_LE((panel->geometry().center() - centre).manhattanLength(), 8);

    LogCapture log;
    EXPECT_FALSE(panel->close());
    EXPECT_TRUE(panel->isVisible()) << "the work goes on, and so does its panel";
    EXPECT_TRUE(LogCapture::Contains("This is not supported."));
}
}  // namespace InGProgressMonitorTest
