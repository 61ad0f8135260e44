#include "data/MCDataBrowserWindowController.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolBar>

#include <cstring>

#include "data/GDataBrowser.h"
#include "data/GDataWorld.h"
#include "data/GQLBData.h"
#include "data/QtDataBrowserView.h"
#include "gx/GXBitmap.h"
#include "gx/GXQtHandles.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"

const char* const kToolbarID_DataBrowser_NewDataSet = "db_newdataset";
const char* const kToolbarID_DataBrowser_NewManualColumn = "db_newmanualcolumn";
const char* const kToolbarID_DataBrowser_NewCalcColumn = "db_newcalccolumn";
const char* const kToolbarID_DataBrowser_ExpandCollapse = "db_expandcollapse";
const char* const kToolbarID_DataBrowser_SelectSameName = "db_selectsamename";
const char* const kToolbarID_DataBrowser_Delete = "db_delete";

namespace
{
struct SToolbarItem
{
    const char* const* identifier;
    const wchar_t* textKey;
    void (MCDataBrowserWindowController::*action)();
};

const SToolbarItem kToolbarItems[] = {
    {&kToolbarID_DataBrowser_NewDataSet, L"IDSX_DB_NEW_DATASET", &MCDataBrowserWindowController::onNewDataSet},
    {&kToolbarID_DataBrowser_NewManualColumn, L"IDSX_DB_NEW_MANUAL_COLUMN",
     &MCDataBrowserWindowController::onNewManualColumn},
    {&kToolbarID_DataBrowser_NewCalcColumn, L"IDSX_DB_NEW_CALCULATED_COLUMN",
     &MCDataBrowserWindowController::onNewCalculatedColumn},
    {&kToolbarID_DataBrowser_ExpandCollapse, L"IDSX_DB_EXPAND_COLLAPSE",
     &MCDataBrowserWindowController::onExpandCollapse},
    {&kToolbarID_DataBrowser_SelectSameName, L"IDSX_DB_SELECT_SAME_NAME",
     &MCDataBrowserWindowController::onSelectSameName},
    {&kToolbarID_DataBrowser_Delete, L"IDSX_DB_DELETE", &MCDataBrowserWindowController::onDelete},
};

const GQLBData* DataObject(StdIDT id)
{
    return dynamic_cast<const GQLBData*>(GStdObject::GetStdObjectPtr(id));
}
}  // namespace

MCDataBrowserWindowController::MCDataBrowserWindowController(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringFromCppString(QLBResourceStrings::StringValueForKey(L"IDSX_DATA_BROWSER_TITLE")));
    m_outline = new QtDataBrowserView(this);
    m_outline->setWindowStyle();
    setCentralWidget(m_outline);
    installToolbar();
}

MCDataBrowserWindowController::~MCDataBrowserWindowController()
{
    // The model outlives its windows; it must not keep reaching this one.
    if (m_pGDataBrowser && m_pGDataBrowser->GetPlatformWindow() == this)
        m_pGDataBrowser->OSBindWindow(nullptr);
}

MCDataBrowserSource* MCDataBrowserWindowController::outlineViewSource() const { return m_outline->dataSource(); }

std::vector<const char*> MCDataBrowserWindowController::allToolbarItemIdentifiers()
{
    std::vector<const char*> identifiers;
    for (const SToolbarItem& item : kToolbarItems)
        identifiers.push_back(*item.identifier);
    return identifiers;
}

QAction* MCDataBrowserWindowController::toolbarItemForIdentifier(const char* identifier)
{
    auto* action = new QAction(this);
    action->setObjectName(QString::fromUtf8(identifier ? identifier : ""));
    for (const SToolbarItem& item : kToolbarItems)
    {
        if (!identifier || std::strcmp(identifier, *item.identifier) != 0)
            continue;
        const QString text = QStringFromCppString(QLBResourceStrings::StringValueForKey(item.textKey));
        action->setText(text);
        action->setIconText(text);
        action->setToolTip(text);
        if (const GXPlatformImage image = GXBitmap::OSLoadAndCacheImage(CppStringFromQString(action->objectName()).c_str(), nullptr))
            action->setIcon(QIcon(QPixmap::fromImage(*GXQt::Image(image))));
        const auto run = item.action;
        connect(action, &QAction::triggered, this, [this, run] { (this->*run)(); });
        break;
    }
    return action;
}

void MCDataBrowserWindowController::installToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("TZDataBrowserWindowTB"));
    // No customising; small pictures without labels.
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolbar->setIconSize(QSize(16, 16));
    for (const char* identifier : allToolbarItemIdentifiers())
        m_toolbar->addAction(toolbarItemForIdentifier(identifier));
    addToolBar(Qt::TopToolBarArea, m_toolbar);
}

void MCDataBrowserWindowController::onNewDataSet()
{
    GMessenger::DispatchMessage(kDataWorldType, GMsg::kAddNewDataSet, nullptr);
}

void MCDataBrowserWindowController::onNewManualColumn() { GMessenger::AppMessage(GMsg::kNewManualColumn, nullptr); }

void MCDataBrowserWindowController::onNewCalculatedColumn()
{
    GMessenger::AppMessage(GMsg::kNewCalculatedColumn, nullptr);
}

void MCDataBrowserWindowController::onDelete()
{
    if (!m_pGDataBrowser)
        return;
    const SDataBrowserState view = m_pGDataBrowser->OSGetDataBrowserState();
    m_pGDataBrowser->Message(GMsg::kDelete, nullptr);
    m_pGDataBrowser->OSSetDataBrowserState(&view);
}

void MCDataBrowserWindowController::onExpandCollapse()
{
    MCDataBrowserSource* source = outlineViewSource();
    if (source->collapsedItemIDs().empty())
        source->collapseAllItems();
    else
        source->expandAllItems();
}

void MCDataBrowserWindowController::onSelectSameName()
{
    const GStdObject* dataWorld = GStdObject::GetStdObjectPtr(kDataWorldType);
    if (!dataWorld)
        return;
    MCDataBrowserSource* source = outlineViewSource();
    const StdIDVector all = dataWorld->GetDeepChildIDVector();
    StdIDVector result;
    for (StdIDT selectedID : source->selectedItemIDs())
    {
        const GQLBData* selected = DataObject(selectedID);
        if (!selected)
            continue;
        const cppstring name = selected->GetName();
        for (StdIDT id : all)
            if (const GQLBData* other = DataObject(id); other && other->GetName() == name)
                result.push_back(id);
    }
    if (!result.empty())
        source->setSelectedItemIDs(&result);
}
