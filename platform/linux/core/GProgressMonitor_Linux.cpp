#include "core/GProgressMonitor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdint>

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

    // Answers whether anything changed. A maximum not above the minimum (signed) shows a busy
    // bar, which animates by itself.
    bool SetRange(int minimum, int maximum, int value)
    {
        const bool busy = maximum <= minimum;
        const int low = busy ? 0 : minimum;
        const int high = busy ? 0 : maximum;
        // Out of range the bar would keep its old value: the value is kept inside.
        const int shown = busy ? 0 : std::clamp(value, minimum, maximum);
        if (m_bar->minimum() == low && m_bar->maximum() == high && m_bar->value() == shown)
            return false;
        m_bar->setRange(low, high);
        m_bar->setValue(shown);
        return true;
    }

    bool SetTexts(const QString& main, const QString& status)
    {
        bool changed = false;
        if (m_description->text() != main)
        {
            m_description->setText(main);
            changed = true;
        }
        if (m_status->text() != status)
        {
            m_status->setText(status);
            changed = true;
        }
        return changed;
    }

protected:
    // The operation goes on whatever the user does to the panel.
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        GUtils::OSTrace(L"Somebody pressed the cancel button. Wah! This is not supported. Oh Well.");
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

// As signed 32-bit numbers: a maximum above the largest one turns negative and shows a busy bar.
int ToSigned(std::uint32_t value) { return static_cast<int>(static_cast<std::int32_t>(value)); }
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
    if (ProgressPanel* panel = Panel(m_window))
        panel->repaint();  // drawn now, not when the busy main thread next turns the event loop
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
    const std::int32_t maximum = ToSigned(m_maxValue);
    // A value beyond the largest signed number is beyond any measured maximum too.
    const int value = m_value > static_cast<std::uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(m_value);
    const bool rangeChanged = panel->SetRange(0, maximum, value);
    const bool textChanged = panel->SetTexts(QStringFromCppString(m_mainText), QStringFromCppString(m_statusText));
    // Drawn now, and only when something changed: the main thread is busy with the work and
    // does not return to the event loop.
    if ((rangeChanged || textChanged) && panel->isVisible())
        panel->repaint();
}
