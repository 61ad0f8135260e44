#pragma once

#include <QMainWindow>

#include <vector>

class GDataBrowser;
class MCDataBrowserSource;
class QAction;
class QToolBar;
class QtDataBrowserView;

// The identifiers of the data browser's toolbar items, in toolbar order; each item's image is
// the application image of the same name.
extern const char* const kToolbarID_DataBrowser_NewDataSet;
extern const char* const kToolbarID_DataBrowser_NewManualColumn;
extern const char* const kToolbarID_DataBrowser_NewCalcColumn;
extern const char* const kToolbarID_DataBrowser_ExpandCollapse;
extern const char* const kToolbarID_DataBrowser_SelectSameName;
extern const char* const kToolbarID_DataBrowser_Delete;

// The data browser window: a toolbar of six commands over the outline of the document's data
// sets. It is the platform side of the GDataBrowser model, which binds itself to it; the window
// keeps no document data and rebuilds its tree whenever the model asks.
class MCDataBrowserWindowController : public QMainWindow
{
    Q_OBJECT

public:
    explicit MCDataBrowserWindowController(QWidget* parent = nullptr);
    ~MCDataBrowserWindowController() override;

    // The model (not owned; null before it binds).
    void setGDataBrowser(GDataBrowser* model) { m_pGDataBrowser = model; }
    GDataBrowser* gDataBrowser() const { return m_pGDataBrowser; }
    MCDataBrowserSource* outlineViewSource() const;
    QtDataBrowserView* outlineView() const { return m_outline; }
    QToolBar* toolbar() const { return m_toolbar; }

    // The six identifiers in toolbar order.
    static std::vector<const char*> allToolbarItemIdentifiers();
    // A new toolbar item for the identifier, with its text, tool tip, image and action; an
    // identifier of no item gives an item without them.
    QAction* toolbarItemForIdentifier(const char* identifier);

    // ---- The toolbar's commands ----
    // Asks the data world for a new data set.
    void onNewDataSet();
    // The New Manual Column and New Calculated Column commands, with no data sets chosen.
    void onNewManualColumn();
    void onNewCalculatedColumn();
    // Deletes the selected objects and keeps the open data sets and what is left of the selection.
    void onDelete();
    // Opens every data set, or closes them all when every one is open already.
    void onExpandCollapse();
    // Selects every shown column and function model named exactly like a selected one.
    void onSelectSameName();

private:
    void installToolbar();

    GDataBrowser* m_pGDataBrowser = nullptr;
    QtDataBrowserView* m_outline = nullptr;
    QToolBar* m_toolbar = nullptr;
};
