#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "IDRemapTestSupport.h"
#include "fileio/GFileIO.h"
#include "objects/GStdObject.h"
#include "text/GTextUtils.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPersistenceTest
{
using namespace IDRemapTest;

namespace
{
std::wstring Written(GStdObject& object)
{
    GFileIO::nTab = 0;
    std::wostringstream stream;
    object.WriteToXMBLStream(&stream);
    return stream.str();
}

// Reads one object's block from the text, as the document reader does: tags until the block's
// end tag.
void Read(GStdObject& object, const std::wstring& block)
{
    std::wistringstream stream(block);
    GFileIO reader(&stream, block.size(), L"test");
    object.ReadFromFile(&reader);
}

StdIDVector Listeners(const GStdObject& object)
{
    const StdIDList list = object.GetBroadcastingToList();
    return StdIDVector(list.begin(), list.end());
}

std::wstring Number(StdIDT id) { return std::to_wstring(id); }
}  // namespace

TEST(PersistenceTest, TheCommonTagsListOnlyListenersThatExistAscendingAndOnce)
{
    GStdObject dataSet(kDataSetType, nullptr);
    GStdObject graph(kPageGraphCartesianType, nullptr);
    GStdObject page(kPageType, nullptr);
    StdIDT gone = 0;
    {
        GStdObject table(kPageTableType, nullptr);
        gone = table.GetID();
    }
    for (StdIDT id : {graph.GetID(), page.GetID(), graph.GetID(), gone})
        dataSet.RegisterListener(id);
    ASSERT_LT(graph.GetID(), page.GetID());

    EXPECT_EQ(Written(dataSet), L"<ID>" + Number(dataSet.GetID()) + L" </ID>\n<BroadcastTo>2 " + Number(graph.GetID()) +
                                    L" " + Number(page.GetID()) + L" </BroadcastTo>\n<Visible>1</Visible>\n");

    GStdObject lonely(kColumnType, nullptr);
    lonely.SetVisible(false);
    EXPECT_EQ(Written(lonely), L"<ID>" + Number(lonely.GetID()) + L" </ID>\n<BroadcastTo>0 </BroadcastTo>\n<Visible>0</Visible>\n");
}

TEST(PersistenceTest, ReadingBackGivesTheSameIDListenersAndVisibility)
{
    GStdObject graph(kPageGraphCartesianType, nullptr);
    GStdObject page(kPageType, nullptr);
    StdIDT stored = 0;
    std::wstring text;
    {
        GStdObject original(kColumnType, nullptr);
        original.RegisterListener(page.GetID());
        original.RegisterListener(graph.GetID());
        original.SetVisible(false);
        stored = original.GetID();
        text = Written(original) + L"</Column>\n";
    }
    GStdObject copy(kColumnType, nullptr);
    Read(copy, text);
    EXPECT_EQ(copy.GetID(), stored);  // free again, so taken as stored
    EXPECT_EQ(GStdObject::GetStdObjectPtr(stored), &copy);
    EXPECT_EQ(Listeners(copy), (StdIDVector{graph.GetID(), page.GetID()}));
    EXPECT_FALSE(copy.IsVisible());
    EXPECT_EQ(copy.GetBroadcastingEnabled(), 0);  // as it was before the read
}

TEST(PersistenceTest, AFreeIDReadIsTakenAndTheCounterMovesPastIt)
{
    const StdIDT stored = GStdObject(kColumnType, nullptr).GetID() + 1000;
    GStdObject::StartDuplicateIDTracking();
    GStdObject column(kColumnType, nullptr);
    Read(column, L"<ID>" + Number(stored) + L" </ID></Column>");
    EXPECT_EQ(column.GetID(), stored);
    EXPECT_TRUE(GStdObject::GetDuplicateIDPairs().empty());
    GStdObject later(kColumnType, nullptr);
    EXPECT_GT(later.GetID(), stored);
    GStdObject::EndDuplicateIDTracking();
}

// A damaged or hostile document may hold any text as an ID. Whatever it holds, the object ends
// up with an ID of its own in the dynamic range, never a singleton's, the pair is recorded, and
// the counter keeps working.
TEST(PersistenceTest, AnIDThatIsTakenOrOutOfRangeIsReplacedAndRecorded)
{
    GStdObject holder(kColumnType, nullptr);
    struct Case
    {
        std::wstring content;
        StdIDT recordedAs;
    };
    const Case cases[] = {
        {Number(holder.GetID()) + L" ", holder.GetID()},
        {L"0 ", 0},
        {L"-5 ", static_cast<StdIDT>(-5)},
        {L"2 ", 2},   // the application brain's ID
        {L"17 ", 17},  // the highest singleton ID
        {Number(GStdObject::kMaxStdObjectID + 1), GStdObject::kMaxStdObjectID + 1},
        {L"9223372036854775807", 9223372036854775807ull},
        {L"99999999999999999999", 0},  // beyond every integer: reads as 0
        {L"twelve", 0},
    };
    for (const Case& c : cases)
    {
        GStdObject::StartDuplicateIDTracking();
        GStdObject column(kColumnType, nullptr);
        Read(column, L"<ID>" + c.content + L"</ID></Column>");
        const StdIDT taken = column.GetID();
        const std::string label = GTextUtils::ConvertUTF16WideStringToUTF8String(c.content);
        EXPECT_GE(taken, GStdObject::kFirstDynamicID) << label;
        EXPECT_LE(taken, GStdObject::kMaxStdObjectID) << label;
        EXPECT_EQ(GStdObject::GetStdObjectPtr(taken), &column) << label;
        EXPECT_EQ(GStdObject::GetStdObjectPtr(holder.GetID()), &holder) << label;
        EXPECT_EQ(GStdObject::GetDuplicateIDPairs(), (std::vector<SStdIDPair>{{c.recordedAs, taken}})) << label;

        GStdObject next(kColumnType, nullptr);
        EXPECT_GT(next.GetID(), taken) << label;
        EXPECT_LE(next.GetID(), GStdObject::kMaxStdObjectID) << label;
        GStdObject::EndDuplicateIDTracking();
    }
}

TEST(PersistenceTest, BroadcastToAndVisibleAreReadAsStored)
{
    struct Case
    {
        std::wstring block;
        StdIDVector listeners;
        bool visible;
    };
    const Case cases[] = {
        {L"<BroadcastTo>3 777 778 777 </BroadcastTo><Visible>1</Visible></X>", {777, 778}, true},
        {L"<BroadcastTo>3 777 </BroadcastTo><Visible>0</Visible></X>", {777}, false},
        {L"<BroadcastTo>0 </BroadcastTo><Visible>2</Visible></X>", {}, false},
        {L"<Visible></Visible></X>", {}, false},
    };
    for (const Case& c : cases)
    {
        GStdObject column(kColumnType, nullptr);
        Read(column, c.block);
        EXPECT_EQ(Listeners(column), c.listeners) << GTextUtils::ConvertUTF16WideStringToUTF8String(c.block);
        EXPECT_EQ(column.IsVisible(), c.visible) << GTextUtils::ConvertUTF16WideStringToUTF8String(c.block);
    }
}

TEST(PersistenceTest, TheEndOfTheBlockAnnouncesTheObjectOnlyWhenItBroadcasts)
{
    ApplicationStandIn brain;
    auto* dataSet = AddChild<Container>(brain.World(), kDataSetType);
    auto* listener = AddChild<RefColumn>(dataSet);
    for (const int counter : {2, 1})
    {
        listener->m_heard.clear();
        GStdObject column(kColumnType, nullptr);
        column.RegisterListener(listener->GetID());
        column.SetBroadcastingEnabled(counter);
        GFileIO reader;
        EXPECT_TRUE(column.ProcessTag(&reader, kEndTag));
        EXPECT_EQ(column.GetBroadcastingEnabled(), counter);
        EXPECT_EQ(listener->m_heard, counter == 2 ? std::vector<GMsg::EMessage>{GMsg::kObjectChanged}
                                                  : std::vector<GMsg::EMessage>{})
            << counter;

        // Tags of the object's own class are not the base's business.
        EXPECT_FALSE(column.ProcessTag(&reader, kTagComment));
        EXPECT_FALSE(column.ProcessTag(&reader, kUnknownTag));
        EXPECT_EQ(column.GetBroadcastingEnabled(), counter);
    }
}

TEST(PersistenceTest, InsertObjectPlacesTheObjectBeforeOrAfterADirectChild)
{
    GStdObject parent(kDataSetType, nullptr);
    auto* a = AddChild<GStdObject>(&parent, kColumnType);
    auto* b = AddChild<GStdObject>(&parent, kColumnType);
    auto* grandchild = AddChild<GStdObject>(a, kColumnType);
    auto order = [&parent] { return parent.GetChildIDVector(); };

    auto* x = new GStdObject(kColumnType, &parent);
    parent.InsertObject(x, b->GetID(), true);
    EXPECT_EQ(order(), (StdIDVector{a->GetID(), b->GetID(), x->GetID()}));

    auto* y = new GStdObject(kColumnType, &parent);
    parent.InsertObject(y, b->GetID(), false);
    EXPECT_EQ(order(), (StdIDVector{a->GetID(), y->GetID(), b->GetID(), x->GetID()}));

    auto* z = new GStdObject(kColumnType, &parent);
    parent.InsertObject(z, 0, false);
    EXPECT_EQ(order().back(), z->GetID());

    // Already below: nothing changes. No such direct child: nothing is inserted.
    parent.InsertObject(grandchild, 0, false);
    std::unique_ptr<GStdObject> stray(new GStdObject(kColumnType, nullptr));
    parent.InsertObject(stray.get(), grandchild->GetID(), true);
    EXPECT_EQ(order(), (StdIDVector{a->GetID(), y->GetID(), b->GetID(), x->GetID(), z->GetID()}));
    EXPECT_EQ(stray->GetParent(), nullptr);
}

TEST(PersistenceTest, ASetOfOptionChangesIsAnnouncedOnce)
{
    ApplicationStandIn brain;
    auto* dataSet = AddChild<Container>(brain.World(), kDataSetType);
    auto* listener = AddChild<RefColumn>(dataSet);
    GStdObject column(kColumnType, nullptr);
    column.EnableBroadcasting();
    column.RegisterListener(listener->GetID());

    column.BeginSettingOptions();
    column.BeginSettingOptions();  // nested, as a dialog inside a command does
    column.EndSettingOptions();
    EXPECT_TRUE(listener->m_heard.empty());
    column.EndSettingOptions();
    EXPECT_EQ(listener->m_heard, (std::vector<GMsg::EMessage>{GMsg::kOptionsChanged}));
    EXPECT_EQ(column.GetBroadcastingEnabled(), 1);
}
}  // namespace InPersistenceTest
