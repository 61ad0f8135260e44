#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

// The window of the modal progress sheet: a label, a busy indicator and a Cancel button.
// Escape and the close box press Cancel when it shows, and otherwise do nothing: the caller
// ends the sheet.
class ProgressSheet : public QDialog
{
public:
    explicit ProgressSheet(std::function<void()> onCancel);
    void reject() override;

private:
    std::function<void()> m_onCancel;
};

// The controller of the modal progress sheet: it builds the sheet, hangs it on a window, ends
// it, and runs the cancel action when the user cancels.
class ProgressViewController
{
public:
    ProgressViewController();
    ~ProgressViewController();

    ProgressViewController(const ProgressViewController&) = delete;
    ProgressViewController& operator=(const ProgressViewController&) = delete;

    QLabel* label() const { return m_label; }
    QProgressBar* spinner() const { return m_spinner; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QDialog* window() const { return m_window; }
    QWidget* presentingWindow() const { return m_presentingWindow; }
    void setCancelAction(std::function<void()> action) { m_cancelAction = std::move(action); }

    // On the window, or on the main window when it is null; without either nothing shows.
    void presentInWindow(QWidget* window);
    void dismiss();
    // Runs the cancel action, when there is one; the sheet stays.
    void didCancel();

private:
    QPointer<ProgressSheet> m_window;
    QLabel* m_label = nullptr;
    QProgressBar* m_spinner = nullptr;
    QPushButton* m_cancelButton = nullptr;
    std::function<void()> m_cancelAction;
    QPointer<QWidget> m_presentingWindow;
};
