// The data browser on screen: built from its declaration, filled through the control access
// layer, and checked by the user's clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <memory>
#include <vector>

#include "DataBrowserWorld.h"
#include "data/GDialogs_DataBrowser.h"
#include "data/QtDataBrowserView.h"
#include "dialogs/GDialogs.h"
#include "dialogs/QtDlgDataBrowser.h"
#include "dialogs/QtDlgHost.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataBrowserQtTest
{
GX_CONTROL_KEY(IDC_DBQT_COLUMNS);
GX_CONTROL_KEY(IDC_DBQT_BY_SET);
GX_CONTROL_KEY(IDC_DBQT_SETS);

namespace
{
using IDs = std::vector<std::uint64_t>;

// The program registers the data layer's browser views with the dialogs at start-up; so does this
// test program, for the dialog hosts of every test in it.
class DataBrowserViews : public ::testing::Environment
{
public:
    void SetUp() override { m_views = QtDataBrowserView::RegisterWithDialogs(); }
    void TearDown() override { m_views = {}; }

private:
    GHook<QtDlgDataBrowser::SHooks>::Token m_views;
};
[[maybe_unused]] const ::testing::Environment* const kDataBrowserViews =
    ::testing::AddGlobalTestEnvironment(new DataBrowserViews);

class CountingDlg : public GXPlatformDlg
{
public:
    void OnBrowser() { ++clicks; }
    int clicks = 0;
};

const DlgLayout& BrowserQtLayout()
{
    static const DlgLayout layout{
        L"IDSX_BLANK_NAME",
        {Dlg::Row({Dlg::DataBrowser(IDC_DBQT_COLUMNS, kDataBrowserType_CheckColumns).Does(&CountingDlg::OnBrowser),
                   Dlg::DataBrowser(IDC_DBQT_BY_SET, kDataBrowserType_CheckColumnsByDataSet)
                       .Does(&CountingDlg::OnBrowser),
                   Dlg::DataBrowser(IDC_DBQT_SETS, kDataBrowserType_CheckDataSets)})},
        kDlgOKCancel};
    return layout;
}

struct DataBrowserQt : ::testing::Test
{
    DataBrowserQt()
    {
        auto logic = std::make_unique<CountingDlg>();
        dlg = logic.get();
        host.AdoptLogic(std::move(logic));
        host.resize(900, 500);
        host.show();
    }

    QtDataBrowserView* View(ControlKey key) { return qobject_cast<QtDataBrowserView*>(host.FindWidget(key)); }
    QModelIndex Index(ControlKey key, StdIDT id)
    {
        MCDataBrowserSource* source = View(key)->dataSource();
        const MCDataBrowserItem* item = source->itemForDataSetID(id);
        return View(key)->browserModel()->indexForItem(item ? item : source->itemForDataColumnID(id));
    }
    // A click where the row's check box is drawn, as the user makes it.
    void ClickBox(ControlKey key, StdIDT id)
    {
        QtDataBrowserView* view = View(key);
        const QModelIndex index = Index(key, id);
        ASSERT_TRUE(index.isValid());
        view->scrollTo(index);
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = view->visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = index.data().toString();
        const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
        QWidget* viewport = view->viewport();
        const QPointF at = box.center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        {
            QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &event);
        }
    }
    IDs Checked(ControlKey key)
    {
        IDs checked;
        EXPECT_TRUE(GDialogs::OSGetDataBrowserCheckedIDs(&host, key, &checked));
        return checked;
    }
    Qt::CheckState Shown(ControlKey key, StdIDT id)
    {
        return static_cast<Qt::CheckState>(Index(key, id).data(Qt::CheckStateRole).toInt());
    }

    DataBrowserWorld w;
    StdIDT run1 = w.Id(w.run1), run2 = w.Id(w.run2), hidden = w.Id(w.hidden);
    StdIDT time1 = w.Id(w.time1), position1 = w.Id(w.position1), model1 = w.Id(w.model1);
    StdIDT time2 = w.Id(w.time2), count2 = w.Id(w.count2);
    QtDlgHost host{BrowserQtLayout(), nullptr};
    CountingDlg* dlg = nullptr;
};

TEST_F(DataBrowserQt, IsAnOutlineOfTheListedDataSetsWithNamesAndUnits)
{
    QtDataBrowserView* view = View(IDC_DBQT_COLUMNS);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->dataSource()->dataBrowserType(), kDataBrowserType_CheckColumns);
    EXPECT_EQ(View(IDC_DBQT_BY_SET)->dataSource()->dataBrowserType(), kDataBrowserType_CheckColumnsByDataSet);

    GDialogs::OSSetDataBrowser(&host, IDC_DBQT_COLUMNS, {run1, hidden, time2, run2}, {run2}, {count2},
                               kDataBrowserCheckType_Items);
    const QAbstractItemModel* model = view->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Run 1"));
    EXPECT_EQ(model->index(1, 0).data().toString(), QStringLiteral("Run 2"));
    const QModelIndex run2Row = model->index(1, 0);
    ASSERT_EQ(model->rowCount(run2Row), 2);
    EXPECT_EQ(model->index(0, 0, run2Row).data().toString(), QStringLiteral("Time"));
    EXPECT_EQ(model->index(0, 1, run2Row).data().toString(), QStringLiteral("s"));
    EXPECT_EQ(model->index(1, 1, run2Row).data().toString(), QStringLiteral("---"));
    EXPECT_EQ(model->index(1, 0, run2Row).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(view->isExpanded(model->index(0, 0)));
    EXPECT_TRUE(view->isExpanded(run2Row));
    // Rows show their objects as they are now.
    w.count2->SetName(L"Counts");
    EXPECT_EQ(model->index(1, 0, run2Row).data().toString(), QStringLiteral("Counts"));
}

TEST_F(DataBrowserQt, TheUsersClickOnABoxIsReportedAndRunsTheHandler)
{
    GDialogs::OSSetDataBrowser(&host, IDC_DBQT_COLUMNS, {run1, run2}, {}, {count2}, kDataBrowserCheckType_Items);
    ClickBox(IDC_DBQT_COLUMNS, time1);
    EXPECT_EQ(Checked(IDC_DBQT_COLUMNS), (IDs{time1, count2}));
    EXPECT_EQ(dlg->clicks, 1);
    ClickBox(IDC_DBQT_COLUMNS, count2);
    EXPECT_EQ(Checked(IDC_DBQT_COLUMNS), (IDs{time1}));
    EXPECT_EQ(dlg->clicks, 2);
    // Code's changes run no handler.
    GDialogs::OSSetDataBrowserCheckedIDs(&host, IDC_DBQT_COLUMNS, {time2});
    EXPECT_EQ(Shown(IDC_DBQT_COLUMNS, time2), Qt::Checked);
    EXPECT_EQ(Shown(IDC_DBQT_COLUMNS, time1), Qt::Unchecked);
    EXPECT_EQ(dlg->clicks, 2);

    // A disabled browser takes no clicks.
    GDialogs::OSEnableDataBrowser(&host, IDC_DBQT_COLUMNS, false);
    EXPECT_FALSE(View(IDC_DBQT_COLUMNS)->isEnabled());
    ClickBox(IDC_DBQT_COLUMNS, time1);
    EXPECT_EQ(Checked(IDC_DBQT_COLUMNS), (IDs{time2}));
}

TEST_F(DataBrowserQt, ADataSetBoxShowsItsRowsAndTogglesThemAll)
{
    GDialogs::OSSetDataBrowser(&host, IDC_DBQT_BY_SET, {run1, run2}, {}, {position1}, kDataBrowserCheckType_Items);
    EXPECT_EQ(Shown(IDC_DBQT_BY_SET, run1), Qt::PartiallyChecked);
    EXPECT_EQ(Shown(IDC_DBQT_BY_SET, run2), Qt::Unchecked);

    ClickBox(IDC_DBQT_BY_SET, run1);
    EXPECT_EQ(Checked(IDC_DBQT_BY_SET), (IDs{time1, position1, model1}));
    EXPECT_EQ(Shown(IDC_DBQT_BY_SET, run1), Qt::Checked);
    EXPECT_EQ(Shown(IDC_DBQT_BY_SET, model1), Qt::Checked);
    ClickBox(IDC_DBQT_BY_SET, run1);
    EXPECT_TRUE(Checked(IDC_DBQT_BY_SET).empty());
    ClickBox(IDC_DBQT_BY_SET, count2);
    EXPECT_EQ(Shown(IDC_DBQT_BY_SET, run2), Qt::PartiallyChecked);
    EXPECT_EQ(dlg->clicks, 3);
}

TEST_F(DataBrowserQt, OnlyDataSetBoxesTakeClicksInTheCheckDataSetsType)
{
    GDialogs::OSSetDataBrowser(&host, IDC_DBQT_SETS, {run1, run2}, {}, {}, kDataBrowserCheckType_Items);
    EXPECT_EQ(Shown(IDC_DBQT_SETS, time1), Qt::Unchecked);  // shown, but not for clicking
    EXPECT_FALSE(Index(IDC_DBQT_SETS, time1).flags() & Qt::ItemIsUserCheckable);
    ClickBox(IDC_DBQT_SETS, time1);
    ClickBox(IDC_DBQT_SETS, run2);
    EXPECT_EQ(Checked(IDC_DBQT_SETS), (IDs{run2}));
}
}  // namespace

TEST_F(DataBrowserQt, TheSpaceBarChecksTheCurrentRow)
{
    GDialogs::OSSetDataBrowser(&host, IDC_DBQT_COLUMNS, {run1, run2}, {}, {}, kDataBrowserCheckType_Items);
    QtDataBrowserView* view = View(IDC_DBQT_COLUMNS);
    view->setCurrentIndex(Index(IDC_DBQT_COLUMNS, time2));
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(view, &space);
    EXPECT_EQ(Checked(IDC_DBQT_COLUMNS), (IDs{time2}));
    EXPECT_EQ(dlg->clicks, 1);
}
}  // namespace InDataBrowserQtTest
