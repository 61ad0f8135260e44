// The data browser window on screen (headless): its toolbar, opening and closing every data set,
// selecting data objects of the same name and deleting with the view kept, through its model.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QToolBar>

#include <memory>
#include <string>
#include <vector>

#include "DataWorldScene.h"
#include "data/GDataBrowser.h"
#include "data/GQLBData.h"
#include "data/MCDataBrowserSource.h"
#include "data/MCDataBrowserWindowController.h"
#include "data/QtDataBrowserView.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataBrowserWindowTest
{
namespace
{
using IDs = std::vector<StdIDT>;
using GraphoniTest::AddDataSet;

// A data world that deletes what the browser asks it to delete.
class DeletingWorld : public GDataWorld
{
public:
    DeletingWorld() : GDataWorld(nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message != GMsg::kDeleteDataObjects)
            return GDataWorld::Message(message, data);
        for (StdIDT id : *static_cast<const IDs*>(data))
            GStdObject::DeleteObject(this, id);
        return 0;
    }
};

class DataBrowserWindow : public ::testing::Test
{
protected:
    DataBrowserWindow()
    {
        run1 = AddDataSet(&world, L"Run 1", {L"Time", L"Position", L"time"});
        run2 = AddDataSet(&world, L"Run 2", {L"Time", L"Time ", L"Count"});
        model = new GQLBData(kFunctionModelType, run2);
        model->SetName(L"Time");
        run2->GetChildPtrList().push_back(model);
        GDataWorld::InvalidateLookups();
        run3 = AddDataSet(&world, L"Run 3", {L"Time"});
        browser.OSBindWindow(window.get());
        browser.Message(GMsg::kSyncDataBrowser, nullptr);
    }
    ~DataBrowserWindow() override
    {
        window.reset();
    }

    MCDataBrowserSource& Source() { return *window->outlineViewSource(); }
    StdIDT ColumnID(GDataSet* dataSet, const cppstring& name) { return dataSet->GetColumn(name)->GetID(); }
    void Open(const IDs& ids)
    {
        Source().collapseAllItems();
        Source().setExpandedItemIDs(&ids);
    }
    void Select(const IDs& ids) { Source().setSelectedItemIDs(&ids); }

    DeletingWorld world;
    GDataSet* run1 = nullptr;
    GDataSet* run2 = nullptr;
    GDataSet* run3 = nullptr;
    GQLBData* model = nullptr;
    GDataBrowser browser{nullptr};
    std::unique_ptr<MCDataBrowserWindowController> window = std::make_unique<MCDataBrowserWindowController>();
};

TEST_F(DataBrowserWindow, TheToolbarHoldsSixCommandsInOrder)
{
    const std::vector<std::string> identifiers{"db_newdataset",    "db_newmanualcolumn", "db_newcalccolumn",
                                               "db_expandcollapse", "db_selectsamename", "db_delete"};
    const std::vector<const wchar_t*> keys{L"IDSX_DB_NEW_DATASET",     L"IDSX_DB_NEW_MANUAL_COLUMN",
                                           L"IDSX_DB_NEW_CALCULATED_COLUMN", L"IDSX_DB_EXPAND_COLLAPSE",
                                           L"IDSX_DB_SELECT_SAME_NAME", L"IDSX_DB_DELETE"};
    std::vector<std::string> listed;
    for (const char* identifier : MCDataBrowserWindowController::allToolbarItemIdentifiers())
        listed.push_back(identifier);
    EXPECT_EQ(listed, identifiers);

    QToolBar* toolbar = window->toolbar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->objectName(), QStringLiteral("TZDataBrowserWindowTB"));
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    const QList<QAction*> actions = toolbar->actions();
    ASSERT_EQ(actions.size(), 6);
    for (int i = 0; i < 6; ++i)
    {
        const QString text = QStringFromCppString(QLBResourceStrings::StringValueForKey(keys[i]));
        EXPECT_EQ(actions[i]->objectName().toStdString(), identifiers[i]);
        EXPECT_EQ(actions[i]->text(), text);
        EXPECT_EQ(actions[i]->toolTip(), text);
        EXPECT_FALSE(actions[i]->icon().isNull()) << identifiers[i];
        EXPECT_TRUE(actions[i]->isEnabled());
    }
    // An identifier of no item gives an item without text.
    EXPECT_TRUE(window->toolbarItemForIdentifier("db_unknown")->text().isEmpty());
}

TEST_F(DataBrowserWindow, ExpandCollapseOpensAllUntilAllAreOpenThenClosesAll)
{
    EXPECT_EQ(browser.GetPlatformWindow(), window.get());
    EXPECT_EQ(window->gDataBrowser(), &browser);
    Open({run2->GetID()});
    window->onExpandCollapse();
    EXPECT_TRUE(Source().collapsedItemIDs().empty());
    window->onExpandCollapse();
    EXPECT_EQ(Source().collapsedItemIDs(), (IDs{run1->GetID(), run2->GetID(), run3->GetID()}));

    // A data set with nothing below it never opens, so the command keeps opening.
    GDataSet* empty = AddDataSet(&world, L"Empty");
    browser.Message(GMsg::kSyncDataBrowser, nullptr);
    for (int press = 0; press < 2; ++press)
    {
        window->onExpandCollapse();
        EXPECT_EQ(Source().collapsedItemIDs(), (IDs{empty->GetID()}));
    }
}

TEST_F(DataBrowserWindow, SelectSameNameSelectsEveryShownObjectOfExactlyThatName)
{
    Open({run1->GetID(), run2->GetID()});
    Select({ColumnID(run1, L"Time")});
    window->onSelectSameName();
    // Not "time" nor "Time " nor the Time of the closed run 3; the function model of that name too.
    EXPECT_EQ(Source().selectedItemIDs(), (IDs{ColumnID(run1, L"Time"), ColumnID(run2, L"Time"), model->GetID()}));

    // Data-set rows alone leave the selection as it is.
    Select({run1->GetID()});
    window->onSelectSameName();
    EXPECT_EQ(Source().selectedItemIDs(), (IDs{run1->GetID()}));
}

TEST_F(DataBrowserWindow, DeleteKeepsTheOpenDataSetsAndWhatIsLeftOfTheSelection)
{
    const StdIDT count = ColumnID(run2, L"Count");
    const StdIDT position = ColumnID(run1, L"Position");
    Open({run1->GetID(), run2->GetID()});
    Select({position, count});
    window->onDelete();
    EXPECT_EQ(run2->GetColumn(L"Count"), nullptr);
    EXPECT_EQ(run1->GetColumn(L"Position"), nullptr);
    EXPECT_EQ(Source().expandedItemIDs(), (IDs{run1->GetID(), run2->GetID()}));
    EXPECT_TRUE(Source().selectedItemIDs().empty());
}

TEST_F(DataBrowserWindow, RowsShowNamesUnitsInformationAndPictures)
{
    QtDataBrowserModel* rows = window->outlineView()->browserModel();
    ASSERT_EQ(rows->columnCount(), 3);
    Open({run1->GetID()});
    const QModelIndex dataSet = rows->index(0, QtDataBrowserModel::kNameColumn);
    const QModelIndex time = rows->index(0, QtDataBrowserModel::kNameColumn, dataSet);
    EXPECT_EQ(rows->data(dataSet, Qt::DisplayRole).toString(), QStringLiteral("Run 1"));
    EXPECT_EQ(rows->data(time, Qt::DisplayRole).toString(), QStringLiteral("Time"));
    EXPECT_EQ(rows->data(time.siblingAtColumn(QtDataBrowserModel::kInfoColumn), Qt::DisplayRole).toString(),
              QStringLiteral("---"));
    EXPECT_FALSE(rows->data(dataSet, Qt::DecorationRole).value<QImage>().isNull());
    const QImage marker = rows->data(time, Qt::DecorationRole).value<QImage>();
    EXPECT_EQ(marker.size(), QSize(16, 16));
    // The window's rows carry no check boxes, and names cannot be edited.
    EXPECT_FALSE(rows->data(time, Qt::CheckStateRole).isValid());
    EXPECT_FALSE(rows->flags(time) & Qt::ItemIsEditable);
}

TEST_F(DataBrowserWindow, AClosedWindowLetsGoOfItsModel)
{
    window.reset();
    EXPECT_EQ(browser.GetPlatformWindow(), nullptr);
    EXPECT_EQ(browser.GetOutlineSource(), nullptr);
    SDataBrowserState state;
    browser.Message(GMsg::kGetDataBrowserState, &state);
    EXPECT_TRUE(state.m_ExpandedItemIDs.empty());
}
TEST_F(DataBrowserWindow, ShowingRebuildsTheRowsAndTheWindowMessagesShowAndHide)
{
    ASSERT_FALSE(window->isVisible());
    GStdObject::DeleteObject(&world, run3->GetID());
    EXPECT_EQ(Source().numberOfChildrenOfItem(nullptr), 3) << "not rebuilt yet";

    struct Step
    {
        const char* what;
        GMsg::EMessage message;
        bool visible;
    } steps[] = {
        {"show", GMsg::kShowUtilityWindow, true},   {"show again", GMsg::kShowWindow, true},
        {"hide", GMsg::kHideUtilityWindow, false},  {"hide again", GMsg::kHideWindow, false},
        {"toggle on", GMsg::kToggleDataBrowser, true}, {"toggle off", GMsg::kToggleDataBrowser, false},
        {"toggle on", GMsg::kToggleUtilityWindow, true}, {"toggle off", GMsg::kToggleUtilityWindow, false},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(browser.Message(step.message, nullptr), 0);
        EXPECT_EQ(window->isVisible(), step.visible);
        EXPECT_EQ(browser.IsWindowVisible(), step.visible);
    }
    EXPECT_EQ(Source().numberOfChildrenOfItem(nullptr), 2) << "showing rebuilt the rows";
}

TEST_F(DataBrowserWindow, SelectingOneObjectShowsTheWindowWithoutRebuildingIt)
{
    const StdIDT position = ColumnID(run1, L"Position");
    const StdIDT count = ColumnID(run2, L"Count");
    Open({run1->GetID()});
    Select({run1->GetID(), position});
    GStdObject::DeleteObject(&world, run3->GetID());

    StdIDT chosen = count;  // inside a closed data set: no row to select
    EXPECT_EQ(browser.Message(GMsg::kSelectInDataBrowser, &chosen), 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Source().numberOfChildrenOfItem(nullptr), 3) << "shown without a rebuild";
    EXPECT_TRUE(Source().selectedItemIDs().empty());

    chosen = position;
    browser.Message(GMsg::kSelectInDataBrowser, &chosen);
    EXPECT_EQ(Source().selectedItemIDs(), (IDs{position}));
    EXPECT_EQ(Source().expandedItemIDs(), (IDs{run1->GetID()}));
}

TEST_F(DataBrowserWindow, EndingLocalEditsTakesTheFocusOutOfTheOutline)
{
    window->show();
    QApplication::setActiveWindow(window.get());
    window->outlineView()->setFocus();
    ASSERT_TRUE(QApplication::focusWidget() == window->outlineView()) << "the platform gives no focus";
    EXPECT_EQ(browser.Message(GMsg::kEndLocalEdit, nullptr), 0) << "every editing object hears it";
    EXPECT_FALSE(window->outlineView()->hasFocus());
}
}  // namespace
}  // namespace InDataBrowserWindowTest
