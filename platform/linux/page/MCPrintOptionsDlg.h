#pragma once

#include <QWidget>

struct SPrintOptions;
class GPrintOptionsDlg;
class QtDlgHost;

// The print options' controls as a widget of their own: the print panel shows it as a tab. It
// holds the dialog's logic (GPrintOptionsDlg) on the options it edits.
class MCPrintOptionsDlg : public QWidget
{
    Q_OBJECT

public:
    explicit MCPrintOptionsDlg(QWidget* parent = nullptr);
    // Deletes the options when told to.
    ~MCPrintOptionsDlg() override;

    // Builds the controls and fills them from the record, which the dialog edits.
    void setupDialog(SPrintOptions* options);
    // The view holding the controls.
    QWidget* optionsView() const;
    bool deleteOptionsOnClose() const { return m_deleteOptionsOnClose; }
    void setDeleteOptionsOnClose(bool remove) { m_deleteOptionsOnClose = remove; }
    // The footer check box's action.
    void onShowFooter();
    // Confirms the options: they go to the preferences.
    void doOkay();

    GPrintOptionsDlg* dialog() const;
    QtDlgHost* host() const { return m_host; }

private:
    QtDlgHost* m_host = nullptr;  // a child widget
    SPrintOptions* m_opts = nullptr;
    bool m_deleteOptionsOnClose = false;
};
