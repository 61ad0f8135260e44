// The per-row metadata of a data set: keys, adding and extending elements, the message to the
// current page, renumbered columns, and the Metadata block written and read back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DataHooks.h"
#include "DataWorldScene.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GEventMarkerMessageData.h"
#include "data/GMetadataObject.h"
#include "fileio/GFileIO.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/tests/ApplicationStandIn.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InMetadataTest
{
namespace
{
constexpr std::uint64_t kNone = GMetadataObject::kNone;

// The page shown: keeps the event-marker messages it is sent.
class PageStandIn : public GStdObject
{
public:
    PageStandIn() : GStdObject(kPageType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kEventMarkerAdded && data)
            m_received.push_back(*static_cast<GEventMarkerMessageData*>(data));
        return GStdObject::Message(message, data);
    }
    std::vector<GEventMarkerMessageData> m_received;
};

PageStandIn* gPage = nullptr;
StdIDT CurrentPageID() { return gPage ? gPage->GetID() : 0; }

std::vector<StdIDT> ColumnIDsOf(const GMetadataElement& element)
{
    std::vector<StdIDT> ids;
    for (const GMetadataColumnInfo& info : element.GetColumnInfos())
        ids.push_back(info.GetColumnID());
    return ids;
}

std::wstring Write(GMetadataObject& table)
{
    std::wostringstream out;
    table.WriteToXMBLStream(&out);
    return out.str();
}

// Reads a Metadata block into the table, as the data set's reader does.
void Read(GMetadataObject& table, const std::wstring& text)
{
    std::wistringstream input(text);
    GFileIO reader(&input, 0, cppstring());
    ASSERT_EQ(reader.GetNextTag(), kTagMetadata);
    table.ReadFromFile(&reader);
}

class MetadataTest : public ::testing::Test
{
protected:
    MetadataTest() : m_dataSet(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
        for (int i = 0; i < 3; ++i)
            m_columns.push_back(GraphoniTest::AppendBareColumn(m_dataSet)->GetID());
        gPage = &m_page;
        SDataApplicationServices services;
        services.currentPageID = &CurrentPageID;
        m_services.Install(services);
        GMessenger::DeleteAllPendingMessages();
    }
    ~MetadataTest() override { gPage = nullptr; }

    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
    std::vector<StdIDT> m_columns;
    PageStandIn m_page;
    GraphoniTest::DataApplicationServicesScope m_services;
};

TEST_F(MetadataTest, KeysCountUpAndAreNeverReused)
{
    GMetadataObject table;
    EXPECT_EQ(table.AddMetadataElement(GMetadataElement(10, L"a", {}, true)), 0u);
    EXPECT_EQ(table.AddMetadataElement(GMetadataElement(20, L"b", {}, true)), 1u);
    EXPECT_EQ(table.AddMetadataElement(GMetadataElement(30, L"c", {}, false)), 2u);
    // A row that already carries an element, of either kind, takes no second one.
    EXPECT_EQ(table.AddMetadataElement(GMetadataElement(30, L"d", {}, true)), kNone);

    EXPECT_TRUE(table.DeleteMetadataElement(1));
    EXPECT_FALSE(table.DeleteMetadataElement(1));
    EXPECT_EQ(table.AddMetadataElement(GMetadataElement(40, L"e", {}, true)), 3u);
    table.ClearMetadata();
    EXPECT_EQ(table.GetNumberOfMetadataElements(), 0u);
    EXPECT_EQ(table.AddMetadataElement(GMetadataElement(10, L"f", {}, true)), 4u);

    GMetadataElement found;
    ASSERT_TRUE(table.FindMetadataElementByKey(4, &found, kMetadataTypeEventMarker));
    EXPECT_EQ(found.GetMapKey(), 4u);
    EXPECT_EQ(found.GetElementText(), L"f");
    EXPECT_FALSE(table.FindMetadataElementByKey(4, nullptr, kMetadataTypeEventMarker));
    GMetadataElement untouched(7, L"kept", {}, false);
    EXPECT_FALSE(table.FindMetadataElementByRowIndex(99, &untouched, kMetadataTypeEventMarker));
    EXPECT_EQ(untouched.GetElementText(), L"kept");
    EXPECT_FALSE(table.ReplaceMetadataElementbyKey(99, untouched));
}

TEST_F(MetadataTest, TaggingARowThatHasAnElementExtendsItAndStillTellsThePage)
{
    const std::uint64_t key = m_dataSet->AddMetadataElement(5, {m_columns[0]}, true);
    ASSERT_EQ(key, 0u);
    GMetadataElement stored;
    ASSERT_TRUE(m_dataSet->FindMetadataElementByKey(key, &stored, kMetadataTypeEventMarker));
    stored.SetElementText(L"Start");
    ASSERT_TRUE(m_dataSet->ReplaceMetadataElementbyKey(key, stored));

    // A user tag at the same row: only the new column joins; text and kind stay.
    EXPECT_EQ(m_dataSet->AddMetadataElement(5, {m_columns[0], m_columns[1]}, false), key);
    ASSERT_TRUE(m_dataSet->FindMetadataElementByRowIndex(5, &stored, kMetadataTypeEventMarker));
    EXPECT_EQ(ColumnIDsOf(stored), (std::vector<StdIDT>{m_columns[0], m_columns[1]}));
    EXPECT_EQ(stored.GetElementText(), L"Start");
    EXPECT_TRUE(stored.GetCollectionEvent());
    // Nothing new at all still tells the page.
    EXPECT_EQ(m_dataSet->AddMetadataElement(5, {m_columns[1]}, false), key);

    ASSERT_EQ(m_page.m_received.size(), 3u);
    for (const GEventMarkerMessageData& data : m_page.m_received)
    {
        EXPECT_EQ(data.m_DataSetID, m_dataSet->GetID());
        EXPECT_EQ(data.m_ElementKey, key);
    }
}

TEST_F(MetadataTest, AnEmptyColumnListAddsNothingAndSendsNothing)
{
    EXPECT_EQ(m_dataSet->AddMetadataElement(5, {}, true), kNone);
    EXPECT_EQ(m_dataSet->GetMetadata().GetNumberOfMetadataElements(), 0u);
    EXPECT_TRUE(m_page.m_received.empty());
}

TEST_F(MetadataTest, AColumnListedTwiceIsReferredToTwice)
{
    const std::uint64_t key = m_dataSet->AddMetadataElement(8, {m_columns[2], m_columns[2]}, false);
    GMetadataElement stored;
    ASSERT_TRUE(m_dataSet->FindMetadataElementByKey(key, &stored, kMetadataTypeEventMarker));
    EXPECT_FALSE(stored.GetCollectionEvent());
    EXPECT_EQ(stored.GetElementText(), L"");
    EXPECT_EQ(ColumnIDsOf(stored), (std::vector<StdIDT>{m_columns[2], m_columns[2]}));

    std::vector<std::uint64_t> keys{77};
    m_dataSet->FindAllMetadataElementsForColumnID(m_columns[2], &keys, kMetadataTypeEventMarker);
    EXPECT_EQ(keys, (std::vector<std::uint64_t>{key, key}));
    m_dataSet->FindAllMetadataElementsForColumnID(m_columns[0], &keys, kMetadataTypeEventMarker);
    EXPECT_TRUE(keys.empty());
}

TEST_F(MetadataTest, RenumberingMapsListedColumnsAndDropsTheRest)
{
    GMetadataObject table;
    table.AddMetadataElement(GMetadataElement(1, L"", {GMetadataColumnInfo(5), GMetadataColumnInfo(7)}, true));
    table.UpdateMetadataWithNewColumnIDs({{5, 104}, {5, 105}});
    GMetadataElement stored;
    ASSERT_TRUE(table.FindMetadataElementByRowIndex(1, &stored, kMetadataTypeEventMarker));
    EXPECT_EQ(ColumnIDsOf(stored), (std::vector<StdIDT>{105, 0}));

    // A copy taken for a stored run carries the counter with it.
    GDataSet* copy = new GDataSet(m_brain.World());
    m_brain.World()->GetChildPtrList().push_back(copy);
    m_dataSet->AddMetadataElement(GMetadataElement(3, L"x", {}, true));
    m_dataSet->AddMetadataElement(GMetadataElement(4, L"y", {}, true));
    copy->ReplaceMetadataFromDataSet(m_dataSet);
    m_dataSet->ClearMetadata();
    EXPECT_EQ(copy->GetMetadata().GetNumberOfMetadataElements(), 2u);
    EXPECT_EQ(copy->AddMetadataElement(GMetadataElement(5, L"z", {}, true)), 2u);
}

TEST_F(MetadataTest, DeletingAnElementAsksTheGraphsToValidate)
{
    const std::uint64_t key = m_dataSet->AddMetadataElement(GMetadataElement(2, L"", {}, true));
    auto validations = [] {
        int count = 0;
        for (const SMessage& posted : GMessenger::GetPendingMessages())
            if (posted.message == GMsg::kValidateGraphs && posted.targetID == kDocumentType)
                ++count;
        return count;
    };
    EXPECT_FALSE(m_dataSet->DeleteMetadataElement(key + 1));
    EXPECT_EQ(validations(), 0);
    EXPECT_TRUE(m_dataSet->DeleteMetadataElement(key));
    EXPECT_EQ(validations(), 1);
    GMessenger::DeleteAllPendingMessages();
}

TEST_F(MetadataTest, ClosingAMarkerOnThePageDeletesItFromItsOwnDataSetOnly)
{
    const std::uint64_t key = m_dataSet->AddMetadataElement(GMetadataElement(2, L"", {}, true));
    GMetadataElement found;

    GEventMarkerMessageData other;
    other.m_DataSetID = m_dataSet->GetID() + 1000;
    other.m_ElementKey = key;
    EXPECT_EQ(m_dataSet->Message(GMsg::kDeleteEventMarker, &other), 0);
    EXPECT_TRUE(m_dataSet->FindMetadataElementByKey(key, &found, kMetadataTypeEventMarker));

    GEventMarkerMessageData own;
    own.m_DataSetID = m_dataSet->GetID();
    own.m_ElementKey = key;
    EXPECT_EQ(m_dataSet->Message(GMsg::kDeleteEventMarker, &own), 0);
    EXPECT_FALSE(m_dataSet->FindMetadataElementByKey(key, &found, kMetadataTypeEventMarker));
    GMessenger::DeleteAllPendingMessages();
}

TEST_F(MetadataTest, AnEmptyTableWritesBothGroups)
{
    GMetadataObject table;
    EXPECT_EQ(Write(table), L"<Metadata>\n  <DataMark>\n  </DataMark>\n  <DataTag>\n  </DataTag>\n</Metadata>\n");
    table.SetWriteOn(false);
    EXPECT_EQ(Write(table), L"");
}

TEST_F(MetadataTest, MarkersAndTagsWriteInTheirGroupsAndReadBackTheSame)
{
    GMetadataObject table;
    table.AddMetadataElement(GMetadataElement(3, L"Heater on", {GMetadataColumnInfo(m_columns[0])}, true));
    table.AddMetadataElement(GMetadataElement(9, L"", {GMetadataColumnInfo(m_columns[1])}, false));
    table.AddMetadataElement(
        GMetadataElement(12, L"Lid off", {GMetadataColumnInfo(m_columns[0]), GMetadataColumnInfo(m_columns[2])}, true));

    const std::wstring written = Write(table);
    const std::wstring id0 = std::to_wstring(m_columns[0]);
    const std::wstring id1 = std::to_wstring(m_columns[1]);
    const std::wstring id2 = std::to_wstring(m_columns[2]);
    EXPECT_EQ(written, L"<Metadata>\n"
                       L"  <DataMark>\n"
                       L"    <DataMarkElement>\n"
                       L"      <ElementKey>0</ElementKey>\n"
                       L"      <ElementRowIndex>3</ElementRowIndex>\n"
                       L"      <ElementText>Heater on</ElementText>\n"
                       L"      <ElementColumnInfo>\n"
                       L"        <ElementColumnID> " + id0 + L"</ElementColumnID>\n"
                       L"      </ElementColumnInfo>\n"
                       L"    </DataMarkElement>\n"
                       L"    <DataMarkElement>\n"
                       L"      <ElementKey>2</ElementKey>\n"
                       L"      <ElementRowIndex>12</ElementRowIndex>\n"
                       L"      <ElementText>Lid off</ElementText>\n"
                       L"      <ElementColumnInfo>\n"
                       L"        <ElementColumnID> " + id0 + L"</ElementColumnID>\n"
                       L"      </ElementColumnInfo>\n"
                       L"      <ElementColumnInfo>\n"
                       L"        <ElementColumnID> " + id2 + L"</ElementColumnID>\n"
                       L"      </ElementColumnInfo>\n"
                       L"    </DataMarkElement>\n"
                       L"  </DataMark>\n"
                       L"  <DataTag>\n"
                       L"    <DataTagElement>\n"
                       L"      <ElementKey>1</ElementKey>\n"
                       L"      <ElementRowIndex>9</ElementRowIndex>\n"
                       L"      <ElementColumnInfo>\n"
                       L"        <ElementColumnID> " + id1 + L"</ElementColumnID>\n"
                       L"      </ElementColumnInfo>\n"
                       L"    </DataTagElement>\n"
                       L"  </DataTag>\n"
                       L"</Metadata>\n");

    GMetadataObject readBack;
    Read(readBack, written);
    EXPECT_EQ(Write(readBack), written);
    GMetadataElement tag;
    ASSERT_TRUE(readBack.FindMetadataElementByKey(1, &tag, kMetadataTypeEventMarker));
    EXPECT_FALSE(tag.GetCollectionEvent());
    EXPECT_EQ(tag.GetElementText(), L"");
    EXPECT_EQ(tag.GetElementRowIndex(), 9u);
    EXPECT_EQ(readBack.GetNextUniqueKey(), 3u);
}

TEST_F(MetadataTest, ReadingRaisesTheCounterPastEveryKeyAndKeepsWhatWasThere)
{
    GMetadataObject table;
    table.AddMetadataElement(GMetadataElement(1, L"old", {}, true));
    Read(table, L"<Metadata><DataTag>"
                L"<DataTagElement><ElementKey>9</ElementKey><ElementRowIndex>2</ElementRowIndex></DataTagElement>"
                L"<DataTagElement><ElementKey>4</ElementKey><ElementRowIndex>3</ElementRowIndex></DataTagElement>"
                L"</DataTag></Metadata>");
    EXPECT_EQ(table.GetNumberOfMetadataElements(), 3u);
    EXPECT_EQ(table.GetNextUniqueKey(), 10u);
}

TEST_F(MetadataTest, TheKindFollowsTheElementTagNotItsGroup)
{
    GMetadataObject table;
    Read(table, L"<Metadata><DataMark>"
                L"<DataTagElement><ElementKey>0</ElementKey><ElementRowIndex>2</ElementRowIndex></DataTagElement>"
                L"</DataMark><DataTag>"
                L"<DataMarkElement><ElementKey>1</ElementKey><ElementRowIndex>3</ElementRowIndex></DataMarkElement>"
                L"</DataTag></Metadata>");
    GMetadataElement element;
    ASSERT_TRUE(table.FindMetadataElementByKey(0, &element, kMetadataTypeEventMarker));
    EXPECT_FALSE(element.GetCollectionEvent());
    ASSERT_TRUE(table.FindMetadataElementByKey(1, &element, kMetadataTypeEventMarker));
    EXPECT_TRUE(element.GetCollectionEvent());
}

// Texts that hold the tag file's own markup must not cut the file; anything else is stored as it is.
TEST_F(MetadataTest, TextsHoldingMarkupRoundTripAndOlderRawTextsReadAsTheyWere)
{
    struct Case
    {
        std::wstring text;
        std::wstring stored;
    };
    const Case cases[] = {
        {L"a</ElementText><ElementKey>7</ElementKey>", L"a&#60;/ElementText>&#60;ElementKey>7&#60;/ElementKey>"},
        {L"R&D < 5 \u00b0C", L"R&#38;D &#60; 5 \u00b0C"},
        {L"&#60; typed", L"&#38;#60; typed"},
        {L"\u6e29\u5ea6\nzweite Zeile", L"\u6e29\u5ea6\nzweite Zeile"},
    };
    for (const Case& c : cases)
    {
        GMetadataObject table;
        table.AddMetadataElement(GMetadataElement(4, c.text, {GMetadataColumnInfo(m_columns[0])}, true));
        const std::wstring written = Write(table);
        EXPECT_NE(written.find(L"<ElementText>" + c.stored + L"</ElementText>"), std::wstring::npos) << written;
        GMetadataObject readBack;
        Read(readBack, written);
        GMetadataElement element;
        ASSERT_TRUE(readBack.FindMetadataElementByKey(0, &element, kMetadataTypeEventMarker));
        EXPECT_EQ(element.GetElementText(), c.text);
        EXPECT_EQ(ColumnIDsOf(element), (std::vector<StdIDT>{m_columns[0]}));
        EXPECT_EQ(readBack.GetNumberOfMetadataElements(), 1u);
    }

    // Older files stored the text raw: an ampersand alone reads back as it was.
    GMetadataObject older;
    Read(older, L"<Metadata><DataMark><DataMarkElement><ElementKey>0</ElementKey>"
                L"<ElementText>Salt & pepper</ElementText></DataMarkElement></DataMark></Metadata>");
    GMetadataElement element;
    ASSERT_TRUE(older.FindMetadataElementByKey(0, &element, kMetadataTypeEventMarker));
    EXPECT_EQ(element.GetElementText(), L"Salt & pepper");
}

// A tag the readers do not know is passed over with its content, so tags inside it are not taken
// for the element's own.
TEST_F(MetadataTest, UnknownTagsArePassedOverWhole)
{
    GMetadataObject table;
    Read(table, L"<Metadata>"
                L"<Future><DataTagElement><ElementKey>50</ElementKey></DataTagElement></Future>"
                L"<DataMark>"
                L"<Annotation><DataMarkElement><ElementKey>60</ElementKey></DataMarkElement></Annotation>"
                L"<DataMarkElement>"
                L"<Colour><ElementKey>70</ElementKey><ElementText>wrong</ElementText></Colour>"
                L"<ElementKey>3</ElementKey><ElementRowIndex>8</ElementRowIndex><ElementText>right</ElementText>"
                L"<ElementColumnInfo><Weight><ElementColumnID>99</ElementColumnID></Weight>"
                L"<ElementColumnID>12</ElementColumnID></ElementColumnInfo>"
                L"</DataMarkElement>"
                L"</DataMark>"
                L"</Metadata>"
                L"<DataTagElement><ElementKey>80</ElementKey></DataTagElement>");
    ASSERT_EQ(table.GetNumberOfMetadataElements(), 1u);
    GMetadataElement element;
    ASSERT_TRUE(table.FindMetadataElementByKey(3, &element, kMetadataTypeEventMarker));
    EXPECT_EQ(element.GetElementText(), L"right");
    EXPECT_EQ(element.GetElementRowIndex(), 8u);
    EXPECT_EQ(ColumnIDsOf(element), (std::vector<StdIDT>{12}));
    EXPECT_EQ(table.GetNextUniqueKey(), 4u);
}

// Damaged blocks: groups inside groups are passed over rather than read ever deeper; an element
// without a key, or with one next to the "none" key, gets a fresh one, so the counter never wraps;
// a column ID that is no object ID names no column.
TEST_F(MetadataTest, DamagedBlocksReadSafely)
{
    std::wstring nested = L"<Metadata><DataMark>";
    for (int i = 0; i < 10000; ++i)
        nested += L"<DataMark>";
    GMetadataObject deep;
    Read(deep, nested);
    EXPECT_EQ(deep.GetNumberOfMetadataElements(), 0u);

    GMetadataObject table;
    Read(table, L"<Metadata><DataMark>"
                L"<DataMarkElement><ElementKey>5</ElementKey><ElementRowIndex>1</ElementRowIndex></DataMarkElement>"
                L"<DataMarkElement><ElementRowIndex>2</ElementRowIndex>"
                L"<ElementColumnInfo><ElementColumnID>-4</ElementColumnID></ElementColumnInfo></DataMarkElement>"
                L"<DataMarkElement><ElementKey>-1</ElementKey><ElementRowIndex>3</ElementRowIndex></DataMarkElement>"
                L"<DataMarkElement><ElementKey>18446744073709551614</ElementKey><ElementRowIndex>4</ElementRowIndex></DataMarkElement>"
                L"</DataMark></Metadata>");
    ASSERT_EQ(table.GetNumberOfMetadataElements(), 4u);
    std::vector<std::uint64_t> keys;
    for (const auto& [key, element] : table.GetElements())
    {
        keys.push_back(key);
        EXPECT_EQ(element.GetMapKey(), key);
    }
    EXPECT_EQ(keys, (std::vector<std::uint64_t>{5, 6, 7, 8}));
    GMetadataElement element;
    ASSERT_TRUE(table.FindMetadataElementByRowIndex(2, &element, kMetadataTypeEventMarker));
    EXPECT_EQ(ColumnIDsOf(element), (std::vector<StdIDT>{0}));
    EXPECT_EQ(table.GetNextUniqueKey(), 9u);
}
}  // namespace
}  // namespace InMetadataTest
