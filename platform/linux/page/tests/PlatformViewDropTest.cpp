#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>

#include <memory>
#include <string>

#include "Hooks.h"
#include "PageHooks.h"
#include "page/GDragInfo.h"
#include "page/GXDragAndDrop.h"
#include "page/MCDragUtils.h"
#include "page/MCPage.h"
#include "page/MCView.h"
#include "page/tests/PageElementScene.h"
#include "page/GXQtPageHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace PageElementTest
{
namespace InPlatformViewDropTest
{
namespace
{
const cppstring kColumnsArea = L"GXE_Columns";  // takes data objects
const cppstring kNamesArea = L"GXE_Names";      // takes text

// A table-like page object: its column area takes dropped columns, its names area text. An area
// takes a drag (by copy) only when the drag carries a type it lists.
class DropTable : public TestObject
{
public:
    explicit DropTable(GStdObject* page) : TestObject(page)
    {
        AddDropArea(kColumnsArea, GRealRect(0, 0, 1, 1), kDataTypeDataObjects);
        AddDropArea(kNamesArea, GRealRect(1, 0, 2, 1), kDataTypeText);
    }
    void XDragPrepareElementAreas(GDragInfo& info) override
    {
        ++prepared;
        for (const cppstring* key : {&kColumnsArea, &kNamesArea})
        {
            GXElementArea& area = Area(*key);
            bool carried = false;
            for (const EDataType type : area.GetDragDestinationTypes())
                carried = carried || info.HasPayload(type);
            area.SetCurrentAllowedDragOp(carried ? kDragOperationCopy : kDragOperationNone);
        }
    }
    bool XDragOperationAllowedInArea(GDragInfo&, const cppstring&, const SXMouseState&) override { return true; }
    bool XDragPerformDropInArea(GDragInfo& info, const cppstring& key) override
    {
        droppedIn = key;
        if (const GDragInfo::IDList* ids = info.GetDataObjectIDs())
            droppedIDs = *ids;
        return true;
    }

    int prepared = 0;
    cppstring droppedIn;
    GDragInfo::IDList droppedIDs;

private:
    void AddDropArea(const cppstring& key, const GRealRect& bounds, EDataType type)
    {
        GXElementArea& area = Area(key);
        area.SetXBounds(bounds);
        area.SetElementLayer(kElementLayerDefault);
        area.AddDragDestinationType(type);
    }
};

class PlatformViewDrop : public Scene
{
protected:
    PlatformViewDrop()
    {
        pageView.resize(612, 792);
        page.SetXOSUIObjectPtr(GXQt::ViewHandle(&pageView));
        page.SetXDrawingContextPtr(pageView.drawingContext());
        table = new DropTable(&page);
        page.GetChildPtrList().push_back(table);
        table->SetXBounds(GRealRect(1, 1, 3, 2));
        table->OS_XInitializeOSUIObject(&page);
        view = qobject_cast<MCView*>(GXQt::Widget(table->GetOSUIObjectPtr()));
    }
    ~PlatformViewDrop() override
    {
        page.SetXDrawingContextPtr(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Sends a drag's enter, answers whether the view took it.
    bool Enter(const QMimeData& data, QPoint at = QPoint(36, 36))
    {
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QCoreApplication::sendEvent(view, &enter);
        return enter.isAccepted();
    }
    Qt::DropAction MoveTo(const QMimeData& data, QPoint at)
    {
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        move.ignore();
        QCoreApplication::sendEvent(view, &move);
        return move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    }
    bool Drop(const QMimeData& data, QPoint at)
    {
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        QCoreApplication::sendEvent(view, &drop);
        return drop.isAccepted();
    }

    MCPage pageView;
    DropTable* table = nullptr;
    MCView* view = nullptr;
};

std::unique_ptr<QMimeData> OurColumns(const GDragInfo::IDList& ids)
{
    GDragInfo info;
    info.SetDataObjectIDs(ids);
    return MCDragUtils::mimeDataForDragInfo(info);
}

TEST_F(PlatformViewDrop, TheViewTakesTheDropTypesOfItsElement)
{
    EXPECT_TRUE(view->acceptDrops());
    auto plain = std::make_unique<TestObject>(&page);
    plain->OS_XInitializeOSUIObject(&page);
    EXPECT_FALSE(GXQt::Widget(plain->GetOSUIObjectPtr())->acceptDrops());
}

TEST_F(PlatformViewDrop, ColumnsOfThisRunHighlightAndDropOnTheColumnAreaOnly)
{
    const std::unique_ptr<QMimeData> data = OurColumns({15, 7, 42});
    ASSERT_TRUE(Enter(*data));
    EXPECT_EQ(table->prepared, 1);
    ASSERT_NE(view->incomingDragInfo(), nullptr);
    EXPECT_EQ(view->incomingDragInfo()->GetAllowedOperations(),
              (std::vector<EDragSourceOperation>{kDragOperationCopy, kDragOperationMove}));
    EXPECT_EQ(view->incomingDragInfo()->GetSourceElement(), nullptr);

    struct Step
    {
        QPoint at;  // points in the view; the column area is the first inch
        Qt::DropAction answer;
        const cppstring* highlighted;
    };
    const cppstring none;
    const Step steps[] = {
        {QPoint(36, 36), Qt::CopyAction, &kColumnsArea},
        {QPoint(100, 36), Qt::IgnoreAction, &kColumnsArea},  // the names area takes no columns now
        {QPoint(20, 60), Qt::CopyAction, &kColumnsArea},
    };
    for (const Step& step : steps)
    {
        EXPECT_EQ(MoveTo(*data, step.at), step.answer) << step.at.x();
        EXPECT_EQ(table->GetCurrentDropArea(), *step.highlighted) << step.at.x();
    }
    EXPECT_TRUE(Drop(*data, QPoint(20, 60)));
    EXPECT_EQ(table->droppedIn, kColumnsArea);
    EXPECT_EQ(table->droppedIDs, (GDragInfo::IDList{15, 7, 42}));
    EXPECT_TRUE(table->GetCurrentDropArea().empty());
    EXPECT_EQ(view->incomingDragInfo(), nullptr);
}

TEST_F(PlatformViewDrop, TheElementIsRedrawnOnlyWhenTheDropAreaChanges)
{
    // A second area that takes columns now, beside the column area.
    const cppstring rowsArea = L"GXE_Rows";
    GXElementArea& rows = table->Area(rowsArea);
    rows.SetXBounds(GRealRect(1.5, 0, 2, 1));
    rows.SetElementLayer(kElementLayerDefault);
    rows.SetCurrentAllowedDragOp(kDragOperationCopy);
    pageView.show();
    GraphoniTest::PaintCounter counter(view);
    const std::unique_ptr<QMimeData> data = OurColumns({3});
    ASSERT_TRUE(Enter(*data));
    counter.TakePaints();
    struct Step
    {
        const char* what;
        QPoint at;
        const cppstring* highlighted;
        int paints;
    };
    const Step steps[] = {
        {"onto the column area", QPoint(36, 36), &kColumnsArea, 1},
        {"within the column area", QPoint(20, 50), &kColumnsArea, 0},
        {"onto no drop target", QPoint(90, 36), &kColumnsArea, 0},
        {"onto the rows area", QPoint(130, 36), &rowsArea, 1},
        {"within the rows area", QPoint(140, 20), &rowsArea, 0},
    };
    for (const Step& step : steps)
    {
        MoveTo(*data, step.at);
        EXPECT_EQ(counter.TakePaints(), step.paints) << step.what;
        EXPECT_EQ(table->GetCurrentDropArea(), *step.highlighted) << step.what;
    }
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(view, &leave);
}

TEST_F(PlatformViewDrop, ALeavingDragClearsTheHighlightAndFreesItsRecord)
{
    const std::unique_ptr<QMimeData> data = OurColumns({3});
    ASSERT_TRUE(Enter(*data));
    EXPECT_EQ(MoveTo(*data, QPoint(36, 36)), Qt::CopyAction);
    EXPECT_EQ(table->GetCurrentDropArea(), kColumnsArea);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(view, &leave);
    EXPECT_TRUE(table->GetCurrentDropArea().empty());
    EXPECT_EQ(view->incomingDragInfo(), nullptr);
}

TEST_F(PlatformViewDrop, IDsFromAnotherProcessOrMalformedFillNoRecord)
{
    const std::string good = GXDragAndDrop::EncodeDataObjectIDs({15, 7, 42});
    std::string another = GXDragAndDrop::DragToken();
    another[0] = another[0] == 'f' ? '0' : 'f';
    const QString idsType = MCDragUtils::MimeTypeForDataType(kDataTypeDataObjects);
    struct Row
    {
        const char* what;
        std::string payload;
        const std::string* token;  // null: none beside the IDs
        bool taken;
    };
    const Row rows[] = {
        {"this run's", good, &GXDragAndDrop::DragToken(), true},
        {"another running copy's", good, &another, false},
        {"without a token", good, nullptr, false},
        {"this run's token, bytes that are no ID list", "15 7 42", &GXDragAndDrop::DragToken(), false},
        {"this run's token, a cut-off list", good.substr(0, good.size() - 3), &GXDragAndDrop::DragToken(), false},
    };
    for (const Row& row : rows)
    {
        GraphoniTest::TraceCapture log;
        table->prepared = 0;
        QMimeData data;
        data.setData(idsType, QByteArray(row.payload.data(), static_cast<qsizetype>(row.payload.size())));
        if (row.token != nullptr)
            data.setData(MCDragUtils::kDragTokenMimeType, QByteArray::fromStdString(*row.token));
        EXPECT_EQ(Enter(data), row.taken) << row.what;
        EXPECT_EQ(table->prepared, row.taken ? 1 : 0) << row.what;
        EXPECT_EQ(view->incomingDragInfo() != nullptr, row.taken) << row.what;
        EXPECT_EQ(MoveTo(data, QPoint(36, 36)), row.taken ? Qt::CopyAction : Qt::IgnoreAction) << row.what;
        EXPECT_EQ(log.Contains(L"Error getting property list from pasteboard data"), !row.taken) << row.what;
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(view, &leave);
    }
}

TEST_F(PlatformViewDrop, DragsOfOtherKindsAreTurnedAway)
{
    QMimeData text;
    text.setText(QStringLiteral("15 7 42"));
    EXPECT_FALSE(Enter(text));
    EXPECT_EQ(table->prepared, 0);
    EXPECT_EQ(view->incomingDragInfo(), nullptr);
}
}  // namespace
}  // namespace InPlatformViewDropTest
}  // namespace PageElementTest
