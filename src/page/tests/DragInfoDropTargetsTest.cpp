#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataWorldScene.h"
#include "page/GDragInfo.h"
#include "page/GXDragAndDrop.h"
#include "PageElementScene.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace PageElementTest
{
namespace InDragInfoDropTargetsTest
{
namespace
{
// A page object whose drop areas take what the test gives them and which records the hooks.
class DropObject : public TestObject
{
public:
    using TestObject::TestObject;

    void XDragPrepareElementAreas(GDragInfo&) override { ++prepared; }
    bool XDragOperationAllowedInArea(GDragInfo&, const cppstring& key, const SXMouseState&) override
    {
        asked.push_back(key);
        return allowInArea;
    }
    bool XDragPerformDropInArea(GDragInfo& info, const cppstring& key) override
    {
        droppedIn = key;
        if (const GDragInfo::IDList* ids = info.GetDataObjectIDs())
            droppedIDs = *ids;
        return performAnswer;
    }
    void AddDropArea(const cppstring& key, const GRealRect& bounds, EElementLayer layer, EDragSourceOperation operation,
                     std::vector<EDataType> types)
    {
        GXElementArea& area = Area(key);
        area.SetXBounds(bounds);
        area.SetElementLayer(layer);
        area.SetCurrentAllowedDragOp(operation);
        for (const EDataType type : types)
            area.AddDragDestinationType(type);
    }

    int prepared = 0;
    bool allowInArea = true;
    bool performAnswer = true;
    std::vector<cppstring> asked;
    cppstring droppedIn;
    GDragInfo::IDList droppedIDs;
};

class DropTargets : public Scene
{
protected:
    DropObject& AddDropObject()
    {
        auto* object = new DropObject(&page);
        page.GetChildPtrList().push_back(object);
        object->SetXBounds(GRealRect(1, 1, 4, 3));
        object->ResizeElementAreas(nullptr);
        object->SetStateChanged(false);
        return *object;
    }
    static SXMouseState At(double x, double y)
    {
        SXMouseState state;
        state.point = SRealPoint(x, y);
        state.bButtonDown = true;
        return state;
    }
};

TEST_F(DropTargets, SupportedTypesAreTheAreasTypesInKeyOrderEachOnce)
{
    DropObject& object = AddDropObject();
    object.AddDropArea(L"GXE_A", GRealRect(0, 0, 1, 1), kElementLayerDefault, kDragOperationNone, {kDataTypeDataObjects});
    object.AddDropArea(L"GXE_B", GRealRect(1, 0, 2, 1), kElementLayerDefault, kDragOperationNone,
                       {kDataTypeText, kDataTypeDataObjects});
    EXPECT_EQ(object.XGetSupportedDragDataTypes(), (std::vector<EDataType>{kDataTypeDataObjects, kDataTypeText}));
}

TEST_F(DropTargets, TheDropTargetIsTheSmallestLayerThenTheFirstKeyAmongAreasThatTakeADrop)
{
    DropObject& object = AddDropObject();
    // Overlapping areas; GXE_Z's operation is none, so it never counts.
    object.AddDropArea(L"GXE_Axis", GRealRect(0, 0, 1, 2), kElementLayerDefault, kDragOperationCopy, {kDataTypeDataObjects});
    object.AddDropArea(L"GXE_Data", GRealRect(0.5, 0, 2, 2), kElementLayerDefault, kDragOperationCopy, {kDataTypeDataObjects});
    object.AddDropArea(L"GXE_Title", GRealRect(0.8, 0, 1.5, 0.5), kElementLayerHandles, kDragOperationCopy,
                       {kDataTypeText});
    object.AddDropArea(L"GXE_Z", GRealRect(0, 0, 3, 2), kElementLayerHandles, kDragOperationNone, {kDataTypeText});
    struct Row
    {
        double x, y;
        const wchar_t* key;
    };
    const Row rows[] = {
        {0.2, 1.0, L"GXE_Axis"},   // only the axis
        {0.7, 1.0, L"GXE_Axis"},   // axis and data on one layer: the first key
        {1.0, 2.0, L"GXE_Axis"},   // edges count
        {1.2, 1.0, L"GXE_Data"},
        {1.0, 0.2, L"GXE_Title"},  // the smaller layer wins over the first key
        {2.5, 1.0, L""},           // only the area that takes no drop now
        {9.0, 9.0, L""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(object.XGetHighestDropTargetElementAreaKeyAtPoint(SRealPoint(row.x, row.y)), row.key)
            << row.x << ", " << row.y;
}

TEST_F(DropTargets, APlainElementAnswersNoneEverywhereAndHighlightsNothing)
{
    TestObject& plain = Add(GRealRect(1, 1, 4, 3));
    GDragInfo info;
    info.SetAllowedOperations({kDragOperationCopy, kDragOperationMove});
    EXPECT_EQ(plain.XDragEnter(At(1, 1), info), kDragOperationNone);
    for (const SRealPoint point : {SRealPoint(0.01, 0.01), SRealPoint(1.5, 1), SRealPoint(2.9, 1.9)})
    {
        EXPECT_EQ(plain.XDragLocationUpdated(At(point.x, point.y), info), kDragOperationNone);
        EXPECT_TRUE(plain.GetCurrentDropArea().empty());
    }
}

TEST_F(DropTargets, MovesOverAreasAnswerTheAreasOperationWhenTheDragAllowsIt)
{
    DropObject& object = AddDropObject();
    object.AddDropArea(L"GXE_Copy", GRealRect(0, 0, 1, 1), kElementLayerDefault, kDragOperationCopy, {kDataTypeDataObjects});
    object.AddDropArea(L"GXE_Move", GRealRect(1, 0, 2, 1), kElementLayerDefault, kDragOperationMove, {kDataTypeDataObjects});
    GDragInfo info;
    info.SetAllowedOperations({kDragOperationCopy});
    EXPECT_EQ(object.XDragEnter(At(0.5, 0.5), info), kDragOperationNone);
    EXPECT_EQ(object.prepared, 1);

    struct Step
    {
        double x, y;
        bool allowInArea;
        EDragSourceOperation answer;
        const wchar_t* dropArea;
    };
    const Step steps[] = {
        {0.5, 0.5, true, kDragOperationCopy, L"GXE_Copy"},
        {0.5, 0.5, false, kDragOperationNone, L"GXE_Copy"},  // refused there, still highlighted
        {0.5, 2.5, true, kDragOperationNone, L"GXE_Copy"},   // off every target: the highlight stays
        {1.5, 0.5, true, kDragOperationNone, L""},           // the drag allows no move: cleared
        {0.2, 0.2, true, kDragOperationCopy, L"GXE_Copy"},
    };
    for (const Step& step : steps)
    {
        object.allowInArea = step.allowInArea;
        EXPECT_EQ(object.XDragLocationUpdated(At(step.x, step.y), info), step.answer) << step.x << ", " << step.y;
        EXPECT_EQ(object.GetCurrentDropArea(), step.dropArea) << step.x << ", " << step.y;
    }
    object.XDragExit(At(5, 5), info);
    EXPECT_TRUE(object.GetCurrentDropArea().empty());
    // Leaving or dropping leaves the operations the page object gave the areas.
    EXPECT_EQ(object.Area(L"GXE_Move").GetCurrentAllowedDragOp(), kDragOperationMove);
}

TEST_F(DropTargets, ADropPerformsInTheAreaUnderTheMouseClearsTheHighlightAndRefreshes)
{
    DropObject& object = AddDropObject();
    object.AddDropArea(L"GXE_Data", GRealRect(0, 0, 2, 2), kElementLayerDefault, kDragOperationCopy, {kDataTypeDataObjects});
    for (const bool performed : {true, false})
    {
        GDragInfo info;
        info.SetAllowedOperations({kDragOperationCopy});
        info.SetDataObjectIDs({15, 7, 42});
        object.performAnswer = performed;
        object.SetStateChanged(false);
        ASSERT_EQ(object.XDragLocationUpdated(At(1, 1), info), kDragOperationCopy);
        EXPECT_EQ(object.XAcceptDrop(At(1, 1), info), performed);
        EXPECT_EQ(object.droppedIn, L"GXE_Data");
        EXPECT_EQ(object.droppedIDs, (GDragInfo::IDList{15, 7, 42}));
        EXPECT_TRUE(object.GetCurrentDropArea().empty());
        EXPECT_TRUE(object.IsStateChanged());
    }
}

TEST_F(DropTargets, TheEndOfADragStartedHereFreesItsRecordSaysSoAndRefreshes)
{
    DropObject& object = AddDropObject();
    for (const bool withRecord : {true, false})
    {
        if (withRecord)
        {
            auto* record = new GDragInfo();
            record->SetText(L"Position");
            record->SetDataObjectIDs({3});
            object.SetOutgoingDragInfo(record);
        }
        object.SetStateChanged(false);
        testing::internal::CaptureStdout();
        object.XCleanupAfterDrag(kDragOperationNone);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Cleaning up\n");
        EXPECT_EQ(object.GetOutgoingDragInfo(), nullptr);
        EXPECT_TRUE(object.IsStateChanged());
    }
}

TEST(DragInfo, HoldsOnePayloadPerTypeInAscendingTypeOrder)
{
    GDragInfo info;
    EXPECT_TRUE(info.GetDataTypes().empty());
    EXPECT_EQ(info.GetText(), nullptr);
    EXPECT_EQ(info.GetDataObjectIDs(), nullptr);
    info.SetDataObjectIDs({1, 2});
    info.SetText(L"Time");
    info.SetDataObjectIDs({9});
    EXPECT_EQ(info.GetDataTypes(), (std::vector<EDataType>{kDataTypeText, kDataTypeDataObjects}));
    EXPECT_EQ(*info.GetText(), L"Time");
    EXPECT_EQ(*info.GetDataObjectIDs(), (GDragInfo::IDList{9}));
    info.RemovePayload(kDataTypeText);
    EXPECT_FALSE(info.HasPayload(kDataTypeText));
}

TEST(DragPayload, IDListsRoundTripInTheirByteForm)
{
    for (const GDragInfo::IDList& ids : {GDragInfo::IDList{}, GDragInfo::IDList{15, 7, 42},
                                         GDragInfo::IDList{0, 0xFFFFFFFFFFFFFFFFull, 0x0102030405060708ull}})
    {
        const std::string bytes = GXDragAndDrop::EncodeDataObjectIDs(ids);
        EXPECT_EQ(bytes.size(), 16 + 8 * ids.size());
        GDragInfo::IDList read{99};
        ASSERT_TRUE(GXDragAndDrop::DecodeDataObjectIDs(bytes, &read));
        EXPECT_EQ(read, ids);
    }
    // Little-endian after the header and the count.
    const std::string bytes = GXDragAndDrop::EncodeDataObjectIDs({0x0102});
    EXPECT_EQ(bytes.substr(0, 8), "QLBIDS01");
    EXPECT_EQ(bytes.substr(8, 8), std::string("\x01\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(bytes.substr(16, 2), "\x02\x01");
}

TEST(DragPayload, AnythingButAWholeIDListReadsAsNothing)
{
    const std::string good = GXDragAndDrop::EncodeDataObjectIDs({15, 7, 42});
    std::string wrongCount = good;
    wrongCount[8] = 4;
    std::string hugeCount = good;
    for (int i = 8; i < 16; ++i)
        hugeCount[static_cast<std::size_t>(i)] = '\xFF';
    const struct
    {
        const char* what;
        std::string bytes;
    } rows[] = {
        {"empty", ""},
        {"header only, no count", "QLBIDS01"},
        {"another header", "QLBIDS02" + good.substr(8)},
        {"text of numbers", "15 7 42"},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"a byte after the list", good + "x"},
        {"count larger than the list", wrongCount},
        {"count that would wrap", hugeCount},
        {"bare IDs without header", good.substr(16)},
    };
    for (const auto& row : rows)
    {
        GDragInfo::IDList ids{5};
        EXPECT_FALSE(GXDragAndDrop::DecodeDataObjectIDs(row.bytes, &ids)) << row.what;
        EXPECT_EQ(ids, GDragInfo::IDList{5}) << row.what;
        GDragInfo info;
        const std::string token = GXDragAndDrop::DragToken();
        EXPECT_FALSE(GXDragAndDrop::ReadDataObjectsPayload(row.bytes, &token, true, info)) << row.what;
        EXPECT_TRUE(info.GetDataTypes().empty()) << row.what;
    }
}

TEST(DragPayload, IDsAreTakenOnlyFromThisRunOrFromAViewOfThisProcess)
{
    const std::string payload = GXDragAndDrop::EncodeDataObjectIDs({15, 7, 42});
    const std::string ours = GXDragAndDrop::DragToken();
    EXPECT_EQ(ours.size(), 32u);
    EXPECT_EQ(GXDragAndDrop::DragToken(), ours);
    std::string another = ours;
    another[0] = another[0] == 'a' ? 'b' : 'a';
    const std::string empty;
    struct Row
    {
        const char* what;
        const std::string* token;
        bool inProcess;
        bool taken;
    };
    const Row rows[] = {
        {"this run's token", &ours, false, true},
        {"another run's token", &another, false, false},
        {"an empty token", &empty, false, false},
        {"no token", nullptr, false, false},
        {"no token, from a view of this process", nullptr, true, true},
        {"another token, from a view of this process", &another, true, true},
    };
    for (const Row& row : rows)
    {
        GDragInfo info;
        EXPECT_EQ(GXDragAndDrop::ReadDataObjectsPayload(payload, row.token, row.inProcess, info), row.taken) << row.what;
        if (row.taken)
            EXPECT_EQ(*info.GetDataObjectIDs(), (GDragInfo::IDList{15, 7, 42})) << row.what;
        else
            EXPECT_FALSE(info.HasPayload(kDataTypeDataObjects)) << row.what;
    }
}

TEST(DragOperations, PlatformMasksTranslateBothWays)
{
    EXPECT_EQ(GXDragAndDrop::OperationsFromMask(1 | 2 | 4 | 8 | 16 | 32),
              (std::vector<EDragSourceOperation>{kDragOperationCopy, kDragOperationLink, kDragOperationGeneric,
                                                 kDragOperationPrivate, kDragOperationMove, kDragOperationDelete}));
    EXPECT_EQ(GXDragAndDrop::OperationsFromMask(16 | 1 | 64), (std::vector<EDragSourceOperation>{kDragOperationCopy, kDragOperationMove}));
    EXPECT_TRUE(GXDragAndDrop::OperationsFromMask(0).empty());
    EXPECT_EQ(GXDragAndDrop::MaskFromOperations({kDragOperationMove, kDragOperationLink, kDragOperationNone}), 18u);
}

TEST(DroppedObjects, VanishedAndWrongKindIDsAreLeftOut)
{
    GDataWorld world(nullptr);
    GDataSet* dataSet = GraphoniTest::AddDataSet(&world, L"Run 1", {L"Time", L"Position"});
    GColumn* time = dataSet->GetColumn(cppstring(L"Time"));
    GColumn* position = dataSet->GetColumn(cppstring(L"Position"));
    ASSERT_NE(time, nullptr);
    ASSERT_NE(position, nullptr);
    StdIDT vanished = 0;
    {
        GColumn gone(nullptr);
        vanished = gone.GetID();
    }
    ASSERT_EQ(GStdObject::GetStdObjectPtr(vanished), nullptr);

    GDragInfo info;
    // A data set where columns are wanted, a column that is gone, an ID never given, then two columns.
    info.SetDataObjectIDs({dataSet->GetID(), vanished, 0xFFFFFFFFFFFFull, position->GetID(), time->GetID()});
    const std::vector<GColumn*> droppedColumns = GXDragAndDrop::DroppedObjectsOfKind<GColumn>(info);
    EXPECT_EQ(droppedColumns, (std::vector<GColumn*>{position, time}));
    const std::vector<GDataSet*> droppedSets = GXDragAndDrop::DroppedObjectsOfKind<GDataSet>(info);
    EXPECT_EQ(droppedSets, std::vector<GDataSet*>{dataSet});
    EXPECT_TRUE(GXDragAndDrop::DroppedObjectsOfKind<GColumn>(GDragInfo()).empty());
}
}  // namespace
}  // namespace InDragInfoDropTargetsTest
}  // namespace PageElementTest
