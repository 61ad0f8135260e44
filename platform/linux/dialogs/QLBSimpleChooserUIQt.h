#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/QLBSimpleChooserUI.h"

class QListWidget;

// The chooser as a window-modal sheet on Qt. Its widgets are named okayButton, cancelButton,
// tableView, progressSpinner, indicatorText and helpButton. Every connection from the sheet
// runs in the context of an object the chooser owns, so none outlives the chooser; the chooser
// holds the sheet and the parent window through guarded pointers, and takes the sheet down when
// it is deleted while the sheet shows.
class QLBSimpleChooserUIQt : public QLBSimpleChooserUI
{
public:
    QLBSimpleChooserUIQt();
    ~QLBSimpleChooserUIQt() override;

    // The sheet while it shows (also for tests acting as the user), else null.
    QDialog* GetSheet() const { return m_sheet; }
    // The sheet of the chooser shown now; one at a time.
    static QDialog* CurrentSheet();

    // The table's selection changed: record the identifiers of the selected rows.
    void RowSelectionDidChange();
    // The sheet is about to be shown.
    void ViewDidLoad() { PlatformUpdateWindow(); }

protected:
    void PlatformUpdateWindow() override;
    void PlatformReloadTable() override;
    void PlatformPresentModally(void* parentWindow) override;
    void PlatformDismiss() override;
    std::vector<std::uint64_t> PlatformGetSelectedRowIndices() override;

private:
    QListWidget* Table() const;
    void SelectionChanged();
    void ConfigureRow(int row);

    std::unique_ptr<QObject> m_context;  // the receiver of every connection of the sheet
    QPointer<QDialog> m_sheet;
    QPointer<QWidget> m_parentWindow;
    std::vector<std::wstring> m_selectedRowIdentifiers;  // in row order, each once
};
