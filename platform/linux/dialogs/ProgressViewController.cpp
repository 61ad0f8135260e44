#include "dialogs/ProgressViewController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "core/MCApplicationState.h"
#include "core/GUtils.h"

ProgressSheet::ProgressSheet(std::function<void()> onCancel) : m_onCancel(std::move(onCancel))
{
    setObjectName(QStringLiteral("ProgressSheet"));
}

void ProgressSheet::reject()
{
    if (m_onCancel)
        m_onCancel();
}

ProgressViewController::ProgressViewController()
{
    m_window = new ProgressSheet([this] {
        if (m_cancelButton && !m_cancelButton->isHidden())
            didCancel();
    });
    auto* column = new QVBoxLayout(m_window);
    auto* row = new QHBoxLayout;
    m_spinner = new QProgressBar(m_window);
    m_spinner->setObjectName(QStringLiteral("ProgressSpinner"));
    m_spinner->setRange(0, 0);  // busy: it animates by itself
    m_spinner->setTextVisible(false);
    m_spinner->setMaximumWidth(80);
    m_label = new QLabel(m_window);
    m_label->setObjectName(QStringLiteral("ProgressLabel"));
    m_label->setWordWrap(true);
    row->addWidget(m_spinner);
    row->addWidget(m_label, 1);
    column->addLayout(row);
    m_cancelButton = new QPushButton(m_window);
    m_cancelButton->setObjectName(QStringLiteral("ProgressCancel"));
    m_cancelButton->setAutoDefault(false);
    QObject::connect(m_cancelButton, &QPushButton::clicked, m_window, [this] { didCancel(); });
    column->addWidget(m_cancelButton, 0, Qt::AlignRight);
    m_window->setMinimumWidth(320);
}

ProgressViewController::~ProgressViewController()
{
    // The sheet may hang on a window that is already gone, and the sheet with it.
    delete m_window.data();
}

void ProgressViewController::presentInWindow(QWidget* window)
{
    if (!window)
        window = MCApplicationState::MainWindow();
    m_presentingWindow = window;
    if (!window || !m_window)
    {
        GUtils::OSTrace(L"*** The progress sheet has no window to show on.");
        return;
    }
    if (m_cancelButton->text().isEmpty())
        m_cancelButton->hide();
    m_window->setParent(window->window(), Qt::Dialog | Qt::Sheet);
    m_window->setWindowModality(Qt::WindowModal);
    m_window->adjustSize();
    m_window->show();
    m_window->raise();
}

void ProgressViewController::dismiss()
{
    if (m_presentingWindow && m_window)
        m_window->hide();
    m_presentingWindow = nullptr;
}

void ProgressViewController::didCancel()
{
    // A Cancel button without an action does nothing rather than fail.
    if (m_cancelAction)
        m_cancelAction();
    else
        GUtils::OSTrace(L"*** The progress sheet was cancelled, and nobody listens.");
}
