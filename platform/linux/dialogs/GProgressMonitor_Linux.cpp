#include "dialogs/GProgressMonitor.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <climits>

#include "core/GUtils.h"
#include "text/QLBStringConversion.h"

namespace
{
// The one panel all monitors share: a small tool window with the main text, the status text
// and the bar. Made on first need and kept for the life of the program.
class ProgressPanel : public QWidget
{
public:
    ProgressPanel() : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint)
    {
        setObjectName(QStringLiteral("ProgressPanel"));
        setWindowTitle(QApplication::applicationDisplayName());
        auto* layout = new QVBoxLayout(this);
        m_description = new QLabel(this);
        m_description->setObjectName(QStringLiteral("ProgressMainText"));
        m_status = new QLabel(this);
        m_status->setObjectName(QStringLiteral("ProgressStatusText"));
        m_bar = new QProgressBar(this);
        m_bar->setObjectName(QStringLiteral("ProgressBar"));
        m_bar->setTextVisible(false);
        layout->addWidget(m_description);
        layout->addWidget(m_status);
        layout->addWidget(m_bar);
        setMinimumWidth(420);
    }

    void SetRange(int minimum, int maximum, int value)
    {
        // An empty range shows a busy bar.
        if (maximum <= minimum)
            m_bar->setRange(0, 0);
        else
            m_bar->setRange(minimum, maximum);
        m_bar->setValue(std::clamp(value, minimum, std::max(minimum, maximum)));
    }

    void SetTexts(const QString& main, const QString& status)
    {
        if (m_description->text() != main)
            m_description->setText(main);
        if (m_status->text() != status)
            m_status->setText(status);
    }

private:
    QLabel* m_description = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_bar = nullptr;
};

ProgressPanel* gProgressSingleton = nullptr;

ProgressPanel* Panel(void* window)
{
    return static_cast<ProgressPanel*>(window);
}

int ToInt(std::uint32_t value)
{
    return static_cast<int>(std::min<std::uint32_t>(value, INT_MAX));
}
}  // namespace

void GProgressMonitor::OSCreate()
{
    if (gProgressSingleton == nullptr && QApplication::instance() != nullptr)
        gProgressSingleton = new ProgressPanel();
    m_window = gProgressSingleton;
    GSTD_ASSERT(m_window != nullptr);
}

void GProgressMonitor::OSDestroy()
{
    OSHideMonitor();
    m_window = nullptr;
}

void GProgressMonitor::OSShowMonitor()
{
    if (ProgressPanel* panel = Panel(m_window))
    {
        panel->adjustSize();
        if (const QScreen* screen = QApplication::primaryScreen())
            panel->move(screen->availableGeometry().center() - panel->rect().center());
        panel->show();
        panel->raise();
    }
    OSUpdateMonitor();
}

void GProgressMonitor::OSHideMonitor()
{
    if (ProgressPanel* panel = Panel(m_window))
        panel->hide();
}

void GProgressMonitor::OSUpdateMonitor()
{
    ProgressPanel* panel = Panel(m_window);
    if (panel == nullptr)
        return;
    panel->SetRange(0, ToInt(m_maxValue), ToInt(m_value));
    panel->SetTexts(QStringFromCppString(m_mainText), QStringFromCppString(m_statusText));
    // Drawn now: the main thread is busy with the work and does not return to the event loop.
    if (panel->isVisible())
        panel->repaint();
}
