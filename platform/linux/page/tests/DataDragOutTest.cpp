#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>

#include <vector>

#include "Hooks.h"
#include "PageHooks.h"
#include "gx/MCDrawingUtils.h"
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
namespace InDataDragOutTest
{
namespace
{
// A page object that drags data out and records how its drags end.
class DragSource : public TestObject
{
public:
    using TestObject::TestObject;
    void XCleanupAfterDrag(EDragSourceOperation operation) override
    {
        endings.push_back(operation);
        TestObject::XCleanupAfterDrag(operation);
    }
    void XMouseEvent(const SXMouseState& state) override { events.push_back(state); }

    std::vector<EDragSourceOperation> endings;
    std::vector<SXMouseState> events;
};

// What a drag carried when the runner saw it.
struct SeenDrag
{
    QStringList formats;
    QByteArray text;
    GDragInfo::IDList ids;
    bool idsRead = false;
    QByteArray token;
    Qt::DropActions supported;
    bool hasImage = false;
};

class DataDragOut : public Scene
{
protected:
    DataDragOut()
    {
        pageView.resize(612, 792);
        page.SetXOSUIObjectPtr(GXQt::ViewHandle(&pageView));
        page.SetXDrawingContextPtr(pageView.drawingContext());
        source = new DragSource(&page);
        page.GetChildPtrList().push_back(source);
        source->SetXBounds(GRealRect(1, 1, 3, 2));
        source->OS_XInitializeOSUIObject(&page);
        source->SetDragSourceOperations({kDragOperationCopy, kDragOperationMove}, {kDragOperationCopy});
    }
    ~DataDragOut() override
    {
        page.SetXDrawingContextPtr(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A runner that keeps what the drag carried and answers the action.
    GraphoniTest::DragRunnerScope RunnerAnswering(Qt::DropAction answer)
    {
        return GraphoniTest::DragRunnerScope([this, answer](QDrag& drag, Qt::DropActions supported) {
            SeenDrag seen;
            const QMimeData* data = drag.mimeData();
            seen.formats = data->formats();
            seen.text = data->data(MCDragUtils::MimeTypeForDataType(kDataTypeText));
            const QByteArray bytes = data->data(MCDragUtils::MimeTypeForDataType(kDataTypeDataObjects));
            seen.idsRead = GXDragAndDrop::DecodeDataObjectIDs(bytes.toStdString(), &seen.ids);
            seen.token = data->data(MCDragUtils::kDragTokenMimeType);
            seen.supported = supported;
            seen.hasImage = !drag.pixmap().isNull();
            drags.push_back(seen);
            return answer;
        });
    }

    SXMouseState Down() const
    {
        SXMouseState state;
        state.point = SRealPoint(0.5, 0.5);
        state.button = 0;
        state.bButtonDown = true;
        return state;
    }

    MCPage pageView;
    DragSource* source = nullptr;
    std::vector<SeenDrag> drags;
};

TEST_F(DataDragOut, ColumnsGoOutAsTheirIDListBesideThisRunsToken)
{
    GraphoniTest::DragRunnerScope runner = RunnerAnswering(Qt::CopyAction);
    GraphoniTest::TraceCapture log;
    GDragInfo info;
    info.SetDataObjectIDs({15, 7, 42});
    info.SetText(L"Position");
    source->OS_XBeginDataDrag(Down(), info, L"DB_dataset", SRealPoint(0.1, 0.1));

    ASSERT_EQ(drags.size(), 1u);
    const SeenDrag& seen = drags.front();
    // Types in ascending order, the text declared without content, then the token.
    EXPECT_EQ(seen.formats, (QStringList{QStringLiteral("application/x-QLB_DragType_Text"),
                                         QStringLiteral("application/x-QLB_DragType_DataObjects"),
                                         QString::fromLatin1(MCDragUtils::kDragTokenMimeType)}));
    EXPECT_TRUE(seen.text.isEmpty());
    ASSERT_TRUE(seen.idsRead);
    EXPECT_EQ(seen.ids, (GDragInfo::IDList{15, 7, 42}));
    EXPECT_EQ(seen.token.toStdString(), GXDragAndDrop::DragToken());
    EXPECT_EQ(seen.supported, Qt::CopyAction | Qt::MoveAction);
    EXPECT_TRUE(seen.hasImage);

    const std::vector<cppstring>& lines = log.Lines();
    std::vector<cppstring> ours;
    for (const cppstring& line : lines)
        if (line.find(L"Adding DataWorld ID") != cppstring::npos || line.find(L"Drag Image Ended") != cppstring::npos)
            ours.push_back(line);
    ASSERT_EQ(ours.size(), 4u);
    EXPECT_NE(ours[0].find(L"Adding DataWorld ID: 15 to drag"), cppstring::npos);
    EXPECT_NE(ours[1].find(L"Adding DataWorld ID: 7 to drag"), cppstring::npos);
    EXPECT_NE(ours[2].find(L"Adding DataWorld ID: 42 to drag"), cppstring::npos);
    EXPECT_NE(ours[3].find(L"Drag Image Ended"), cppstring::npos);

    // The drag ended with a copy: the element hears a release, then the end of its drag.
    EXPECT_EQ(source->endings, std::vector<EDragSourceOperation>{kDragOperationCopy});
    ASSERT_FALSE(source->events.empty());
    EXPECT_EQ(source->events.back().button, 1);
    EXPECT_FALSE(source->events.back().bButtonDown);
    // The record is the caller's and stays as it was.
    EXPECT_EQ(*info.GetDataObjectIDs(), (GDragInfo::IDList{15, 7, 42}));
}

TEST_F(DataDragOut, ADragDroppedNowhereEndsWithNoOperation)
{
    GraphoniTest::DragRunnerScope runner = RunnerAnswering(Qt::IgnoreAction);
    GDragInfo info;
    // The page captured the mouse for the press that started the drag, under the move cursor.
    source->OS_XCaptureMouse(true);
    ASSERT_EQ(MCView::exclusiveMouseView(), GXQt::Widget(source->GetOSUIObjectPtr()));
    MCDrawingUtils::setCursorForType(kCursorOpenHand);
    source->OS_XBeginDataDrag(Down(), info, L"", SRealPoint());
    EXPECT_EQ(MCDrawingUtils::currentCursor().shape(), Qt::ArrowCursor) << "the end of the drag shows the arrow";
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags.front().formats, QStringList{QString::fromLatin1(MCDragUtils::kDragTokenMimeType)});
    EXPECT_FALSE(drags.front().hasImage);
    EXPECT_EQ(source->endings, std::vector<EDragSourceOperation>{kDragOperationNone});
    EXPECT_EQ(MCView::exclusiveMouseView(), nullptr) << "the end of the drag releases the capture";
}

TEST_F(DataDragOut, ContinuingAndEndingLeaveTheDragAlone)
{
    GraphoniTest::DragRunnerScope runner = RunnerAnswering(Qt::CopyAction);
    GDragInfo info;
    info.SetDataObjectIDs({3});
    source->OS_XContinueDataDrag(Down(), info);
    source->OS_XEndDataDrag(Down(), info);
    EXPECT_TRUE(drags.empty());
    EXPECT_TRUE(source->endings.empty());
    EXPECT_EQ(*info.GetDataObjectIDs(), GDragInfo::IDList{3});
}
}  // namespace
}  // namespace InDataDragOutTest
}  // namespace PageElementTest
