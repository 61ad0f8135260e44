#pragma once

#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "dialogs/DlgHost.h"
#include "dialogs/QtDlgControl.h"

class QBoxLayout;
class QTabWidget;

// The Qt dialog host: builds a QDialog from a dialog's layout (Qt layouts, one widget per
// declared control, named by its key), connects the controls' user actions to the declared
// handlers and the standard buttons to the OK, Cancel and Help paths, and runs it modally.
// Escape and closing the window take the Cancel path.
class QtDlgHost : public QDialog, public DlgHost
{
    Q_OBJECT

public:
    QtDlgHost(const DlgLayout& layout, QWidget* parent);
    ~QtDlgHost() override;

    DlgControl* FindControl(ControlKey key) override;
    QWidget* FindWidget(ControlKey key) const;
    // The keys of every control built, in declaration order (standard buttons last).
    std::vector<std::string> GetControlNames() const { return m_order; }

    void SetTitle(const cppstring& title) override;
    cppstring GetTitle() const override;
    void* GetWindow() override { return static_cast<QWidget*>(this); }
    int GetActivePageIndex() const override;
    void SetActivePageIndex(int index) override;
    void EndDialog(int result) override;

    // Shows the dialog modally, counted by the application as a modal dialog, and answers the
    // modal result.
    int RunModal();

    // Test seam: installed as GHook<QtDlgHost::SRunObserver>, called with the host once its modal
    // run has started, from inside the run, so a test can act as the user; empty for none.
    using RunObserver = std::function<void(QtDlgHost& host)>;
    struct SRunObserver
    {
        RunObserver observe;
    };

    void accept() override;
    void reject() override;

protected:
    void OSHideWindow() override;
    void OSBringToFront() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build(const DlgItem& item, QBoxLayout* into);
    QWidget* MakeControl(const DlgItem& item);
    void Register(ControlKey key, EDlgControlKind kind, QWidget* widget);
    void ConnectAction(const DlgItem& item, QWidget* widget);

    std::map<std::string, std::unique_ptr<QtDlgControl>> m_controls;
    std::vector<std::string> m_order;
    QTabWidget* m_tabs = nullptr;  // the first tabs of the layout
};
