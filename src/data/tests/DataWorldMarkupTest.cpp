// Data-object markup: what a copy writes, what a paste adds, and the repairs after a paste.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DataHooks.h"
#include "DataWorldScene.h"
#include "MarkupStandIns.h"
#include "data/GCalculationSources.h"
#include "data/GColumn.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GDocumentFileQueries.h"
#include "fileio/GFileIO.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataWorldMarkupTest
{
namespace
{

// A calculated column's source: it writes a block of its own and names the columns it reads.
class CalcSource : public GStdObject
{
public:
    CalcSource() : GStdObject(kSourceCalcColumnType, nullptr) {}
    void WriteToXMBLStream(std::wostream* stream) override
    {
        GFileIO::WriteStartTag(stream, kTagCalcColumnSource2, true);
        GStdObject::WriteToXMBLStream(stream);
        GFileIO::WriteEndTag(stream, kTagCalcColumnSource2, true);
    }
    StdIDVector m_reads;
};

std::size_t Count(const cppstring& text, const cppstring& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != cppstring::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

cppstring DocumentID() { return L"DOC-ID-1"; }

bool DependentIDs(GStdObject* source, StdIDVector* ids)
{
    auto* calc = dynamic_cast<CalcSource*>(source);
    if (!calc)
        return false;
    ids->insert(ids->end(), calc->m_reads.begin(), calc->m_reads.end());
    return true;
}

std::vector<cppstring>* RecordedUndo()
{
    static std::vector<cppstring> names;
    return &names;
}
void RecordUndo(const cppstring& name, bool snapshot, bool keepRedo)
{
    EXPECT_TRUE(snapshot);
    EXPECT_FALSE(keepRedo);
    RecordedUndo()->push_back(name);
}

class DataWorldMarkupTest : public ::testing::Test
{
protected:
    DataWorldMarkupTest()
    {
        GFileIO::InitTagTypes();
        SDocumentFileQueries queries;
        queries.documentIDString = &DocumentID;
        m_documentQueries.Install(queries);
        SCalculationSourceAccess access;
        access.getDependentColumnIDs = &DependentIDs;
        m_calculations.Install(access);
        SDataApplicationServices services;
        services.recordComboUndo = &RecordUndo;
        m_services.Install(services);
        RecordedUndo()->clear();
        m_application.SetWorld(&m_world);
    }
    ~DataWorldMarkupTest() override { m_application.SetWorld(nullptr); }

    GDataSet* AddDataSet(const cppstring& name) { return GraphoniTest::AppendDataSet(&m_world, name); }

    cppstring Markup(const StdIDVector& ids)
    {
        cppstring markup;
        EXPECT_EQ(m_world.DataObjectsToTextMarkup(&ids, &markup), 0);
        return markup;
    }

    void ExpectAllWriteOn()
    {
        for (GStdObject* dataSet : m_world.GetChildPtrList())
        {
            EXPECT_TRUE(dataSet->IsWriteOn());
            for (GStdObject* child : dataSet->GetChildPtrList())
                EXPECT_TRUE(child->IsWriteOn());
        }
    }

    GraphoniTest::DocumentFileQueriesScope m_documentQueries;
    GraphoniTest::CalculationSourcesScope m_calculations;
    GraphoniTest::DataApplicationServicesScope m_services;
    MarkupTest::ApplicationRecorder m_application;
    GDataWorld m_world{nullptr};
    MarkupTest::DocumentReader m_document{&m_world};
    MarkupTest::SourceServerReader m_sourceServer;
};

// ---- Writing ----

TEST_F(DataWorldMarkupTest, AColumnAloneComesInABlockOfItsDataSetHoldingJustIt)
{
    GDataSet* first = AddDataSet(L"First");
    GraphoniTest::AppendColumn(first, L"Kept out", L"", {1, 2});
    GColumn* copied = GraphoniTest::AppendColumn(first, L"Copied", L"", {1, 2});
    GraphoniTest::AppendColumn(AddDataSet(L"Second"), L"Other", L"", {1, 2});

    const cppstring markup = Markup({copied->GetID()});
    EXPECT_EQ(markup.rfind(L"<FileIDString>DOC-ID-1</FileIDString>", 0), 0u);
    EXPECT_EQ(Count(markup, L"<DataSet>"), 1u);
    EXPECT_EQ(Count(markup, L"<DataColumn>"), 1u);
    EXPECT_NE(markup.find(L"First"), cppstring::npos);
    EXPECT_NE(markup.find(L"Copied"), cppstring::npos);
    EXPECT_EQ(markup.find(L"Kept out"), cppstring::npos);
    EXPECT_EQ(markup.find(L"Second"), cppstring::npos);
    const std::size_t stop = markup.find(L"<Stop>End of DataSets and Columns</Stop>");
    ASSERT_NE(stop, cppstring::npos);
    EXPECT_GT(stop, markup.find(L"</DataSet>"));
    EXPECT_EQ(markup.find(L"<CalcColumnSource2>"), cppstring::npos);
    ExpectAllWriteOn();
}

TEST_F(DataWorldMarkupTest, ACalculatedColumnBringsTheColumnsItReadsAndItsSourceAfterStop)
{
    GDataSet* first = AddDataSet(L"First");
    GColumn* read = GraphoniTest::AppendColumn(first, L"Read", L"", {1, 2});
    GraphoniTest::AppendColumn(first, L"Unread", L"", {1, 2});
    GDataSet* second = AddDataSet(L"Second");
    GColumn* elsewhere = GraphoniTest::AppendColumn(second, L"Elsewhere", L"", {1, 2});
    GColumn* calculated = GraphoniTest::AppendColumn(first, L"Calculated", L"", {1, 2});
    CalcSource source;
    source.m_reads = {read->GetID(), elsewhere->GetID()};
    calculated->SetDataSourceID(source.GetID());
    ASSERT_TRUE(calculated->IsCalculatedColumn());

    const cppstring markup = Markup({calculated->GetID()});
    EXPECT_EQ(Count(markup, L"<DataSet>"), 2u);
    EXPECT_EQ(Count(markup, L"<DataColumn>"), 3u);
    EXPECT_EQ(markup.find(L"Unread"), cppstring::npos);
    EXPECT_LT(markup.find(L"Read"), markup.find(L"Calculated"));
    EXPECT_LT(markup.find(L"Calculated"), markup.find(L"Elsewhere"));
    const std::size_t stop = markup.find(L"<Stop>");
    EXPECT_EQ(Count(markup, L"<CalcColumnSource2>"), 1u);
    EXPECT_GT(markup.find(L"<CalcColumnSource2>"), stop);
    ExpectAllWriteOn();

    // A whole data set brings all its columns and, once, the source of its calculated column.
    const cppstring whole = Markup({first->GetID(), calculated->GetID()});
    EXPECT_NE(whole.find(L"Unread"), cppstring::npos);
    EXPECT_EQ(Count(whole, L"<CalcColumnSource2>"), 1u);
    ExpectAllWriteOn();
}

TEST_F(DataWorldMarkupTest, IDsOfNothingAndAnEmptyListWriteTheFrameOnly)
{
    GraphoniTest::AppendColumn(AddDataSet(L"First"), L"x", L"", {1, 2});
    for (const StdIDVector& ids : {StdIDVector{}, StdIDVector{987654321}})
    {
        const cppstring markup = Markup(ids);
        EXPECT_EQ(Count(markup, L"<DataSet>"), 0u);
        EXPECT_EQ(Count(markup, L"<Stop>"), 1u);
    }
}

// ---- Pasting ----

TEST_F(DataWorldMarkupTest, PasteAddsNewDataSetsWithFreshIDsAndShowsThemSelected)
{
    GDataSet* first = AddDataSet(L"First");
    GColumn* column = GraphoniTest::AppendColumn(first, L"x", L"", {1.5, 2.5, 3.5});
    column->SetUserCreated(false);
    column->SetSensorColumn(true);
    column->SetAllowUserDelete(false);
    first->SetLatest(true);
    const cppstring markup = Markup({first->GetID()});
    const StdIDVector before = m_world.GetDeepChildIDVector();

    ASSERT_EQ(m_world.DataObjectsFromTextMarkup(markup, L"Paste"), 0);
    ASSERT_EQ(m_world.GetNumChildren(), 2u);
    auto* pasted = dynamic_cast<GDataSet*>(m_world.GetChildPtrByIndex(1));
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted->GetID(), first->GetID());
    // Under a name of its own.
    EXPECT_EQ(pasted->GetName(), L"First" + QLBResourceStrings::StringValueForKey(L"IDSX_SPACE") + L"2");
    EXPECT_FALSE(pasted->IsLatest());
    EXPECT_FALSE(pasted->IsAutoCreated());
    ASSERT_EQ(pasted->GetNumChildren(), 1u);
    auto* pastedColumn = dynamic_cast<GColumn*>(pasted->GetChildPtrByIndex(0));
    ASSERT_NE(pastedColumn, nullptr);
    EXPECT_NE(pastedColumn->GetID(), column->GetID());
    EXPECT_EQ(pastedColumn->GetNumberOfCells(), 3u);
    EXPECT_TRUE(pastedColumn->IsUserCreated());
    EXPECT_TRUE(pastedColumn->IsAllowUserDelete());
    EXPECT_FALSE(pastedColumn->IsSensorColumn());
    EXPECT_FALSE(pastedColumn->IsSensorInputColumn());
    // The originals keep their IDs and flags.
    EXPECT_EQ(m_world.GetChildPtrByIndex(0), first);
    EXPECT_FALSE(column->IsUserCreated());

    // One undo step; the document kept its ID string; the browser shows the new objects.
    EXPECT_EQ(*RecordedUndo(), std::vector<cppstring>{L"Paste"});
    EXPECT_EQ(m_document.m_idStringsRead, 0);
    const StdIDVector added{pasted->GetID(), pastedColumn->GetID()};
    // Of the messages the brain hears (the ID tracking's walks among them), the browser's three
    // come last, in this order.
    const std::vector<GMsg::EMessage>& heard = m_application.m_messages;
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(std::vector<GMsg::EMessage>(heard.end() - 3, heard.end()),
              (std::vector<GMsg::EMessage>{GMsg::kSyncDataBrowser, GMsg::kSetDataBrowserState, GMsg::kNewDataObjects}));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), GMsg::kSyncDataBrowser), 1);
    EXPECT_EQ(m_application.m_state.m_SelectedItemIDs, added);
    EXPECT_EQ(m_application.m_state.m_ExpandedItemIDs, added);
    EXPECT_EQ(m_application.m_newObjectIDs, added);

    // A second paste of the same markup adds another data set at the end.
    ASSERT_EQ(m_world.DataObjectsFromTextMarkup(markup, L"Paste"), 0);
    ASSERT_EQ(m_world.GetNumChildren(), 3u);
    EXPECT_EQ(dynamic_cast<GDataSet*>(m_world.GetChildPtrByIndex(2))->GetName(),
              L"First" + QLBResourceStrings::StringValueForKey(L"IDSX_SPACE") + L"3");
    std::set<StdIDT> ids;
    for (StdIDT id : m_world.GetDeepChildIDVector())
        EXPECT_TRUE(ids.insert(id).second) << "ID " << id << " twice";
    EXPECT_EQ(ids.size(), before.size() * 3);
}

// References among pasted objects follow their renumbering; the originals keep theirs.
TEST_F(DataWorldMarkupTest, ReferencesAmongPastedObjectsFollowTheirNewIDs)
{
    GDataSet* first = AddDataSet(L"First");
    GColumn* speaker = GraphoniTest::AppendColumn(first, L"Speaker", L"", {1, 2});
    GColumn* listener = GraphoniTest::AppendColumn(first, L"Listener", L"", {1, 2});
    speaker->RegisterListener(listener->GetID());
    const cppstring markup = Markup({first->GetID()});

    ASSERT_EQ(m_world.DataObjectsFromTextMarkup(markup, L"Paste"), 0);
    ASSERT_EQ(m_world.GetNumChildren(), 2u);
    GStdObject* pasted = m_world.GetChildPtrByIndex(1);
    ASSERT_EQ(pasted->GetNumChildren(), 2u);
    GStdObject* pastedSpeaker = pasted->GetChildPtrByIndex(0);
    GStdObject* pastedListener = pasted->GetChildPtrByIndex(1);
    ASSERT_NE(pastedListener->GetID(), listener->GetID());
    const StdIDVector pastedListeners = pastedSpeaker->GetBroadcastingToVector();
    EXPECT_NE(std::find(pastedListeners.begin(), pastedListeners.end(), pastedListener->GetID()), pastedListeners.end());
    EXPECT_EQ(std::find(pastedListeners.begin(), pastedListeners.end(), listener->GetID()), pastedListeners.end());
    const StdIDVector originalListeners = speaker->GetBroadcastingToVector();
    EXPECT_NE(std::find(originalListeners.begin(), originalListeners.end(), listener->GetID()), originalListeners.end());
}

TEST_F(DataWorldMarkupTest, AnEmptyMarkupChangesNothing)
{
    GraphoniTest::AppendColumn(AddDataSet(L"First"), L"x", L"", {1, 2});
    const std::size_t heard = m_application.m_messages.size();
    EXPECT_EQ(m_world.DataObjectsFromTextMarkup(L"", L"Paste"), 0);
    EXPECT_EQ(m_world.GetNumChildren(), 1u);
    EXPECT_TRUE(RecordedUndo()->empty());
    EXPECT_EQ(m_application.m_messages.size(), heard);
}

// Markup from elsewhere is outside input: damaged, cut or odd markup adds what it holds whole
// and nothing else, and the sources' part reaches the source server only.
TEST_F(DataWorldMarkupTest, DamagedMarkupAddsOnlyWhatItHoldsWhole)
{
    struct Case
    {
        const wchar_t* markup;
        std::size_t dataSets;
        std::size_t sourceTags;
    };
    const Case cases[] = {
        {L"<DataSet>\n<DataSetName>No ID string</DataSetName>\n</DataSet>\n<Stop>x</Stop>\n", 0, 0},
        {L"<FileIDString>a</FileIDString><DataSet><DataSetName>Cut", 1, 0},
        {L"<FileIDString>a</FileIDString><Bogus><DataSet></DataSet></Bogus><Stop></Stop>", 0, 0},
        {L"<FileIDString><DataSet></FileIDString><DataSet></DataSet><Stop></Stop><ID>7</ID>", 1, 1},
        // The reading ends at the stray end tag; the rest is the source server's to pass over.
        {L"</DataSet></Stop><FileIDString>", 0, 1},
        {L"<FileIDString>a</FileIDString><DataSet><ID>-1</ID><ID>6</ID><BroadcastTo>1 2 x</BroadcastTo>"
         L"<DataColumn><ID>0</ID><DataColumn></DataColumn></DataColumn></DataSet><Stop></Stop>",
         1, 0},
        {L"<<<>>></></FileIDString><DataSet>", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << std::string(c.markup, c.markup + std::wcslen(c.markup)).c_str());
        const std::size_t before = m_world.GetNumChildren();
        m_sourceServer.m_tags.clear();
        EXPECT_EQ(m_world.DataObjectsFromTextMarkup(c.markup, L"Paste"), 0);
        EXPECT_EQ(m_world.GetNumChildren() - before, c.dataSets);
        EXPECT_EQ(m_sourceServer.m_tags.size(), c.sourceTags);
        EXPECT_EQ(m_world.GetID(), static_cast<StdIDT>(kDataWorldType));
        EXPECT_EQ(m_document.GetID(), static_cast<StdIDT>(kDocumentType));
    }
}

// ---- Repairs after a paste ----

std::vector<std::pair<StdIDT, bool>>* ShownQueries()
{
    static std::vector<std::pair<StdIDT, bool>> queries;
    return &queries;
}
bool NothingIsShown(StdIDT dataSetID, bool fft)
{
    ShownQueries()->push_back({dataSetID, fft});
    return false;
}

TEST_F(DataWorldMarkupTest, HistogramAndFFTDataSetsNoGraphShowsAreDeleted)
{
    GDataSet* plain = AddDataSet(L"Plain");
    GDataSet* histogram = AddDataSet(L"Histogram");
    histogram->SetHistogram(true);
    GDataSet* fft = AddDataSet(L"FFT");
    fft->SetFFT(true);

    // Without an answer from above, every such data set counts as shown.
    m_world.CleanupAfterPaste();
    EXPECT_EQ(m_world.GetNumChildren(), 3u);

    SDataApplicationServices services = GHook<SDataApplicationServices>::Get();
    services.isDataSetShownByBinGraph = &NothingIsShown;
    GraphoniTest::DataApplicationServicesScope answers(services);
    ShownQueries()->clear();
    const StdIDT histogramID = histogram->GetID();
    const StdIDT fftID = fft->GetID();
    m_world.CleanupAfterPaste();
    EXPECT_EQ(*ShownQueries(), (std::vector<std::pair<StdIDT, bool>>{{histogramID, false}, {fftID, true}}));
    ASSERT_EQ(m_world.GetNumChildren(), 1u);
    EXPECT_EQ(m_world.GetChildPtrByIndex(0), plain);
}

TEST_F(DataWorldMarkupTest, DataFilterSourcesAreLinkedWithWhatTheyFillAndRead)
{
    GDataSet* dataSet = AddDataSet(L"Run");
    GColumn* input = GraphoniTest::AppendColumn(dataSet, L"In", L"", {1, 2});
    GColumn* output = GraphoniTest::AppendColumn(dataSet, L"Out", L"", {1, 2});
    auto* source = new CalcSource;
    source->m_reads = {input->GetID(), 424242};
    m_sourceServer.GetChildPtrList().push_back(source);

    SCalculationSourceAccess access = GHook<SCalculationSourceAccess>::Get();
    static StdIDT outputID = 0;
    outputID = output->GetID();
    access.initFilterSource = [](GStdObject* s, StdIDVector* outputs, StdIDVector* inputs) {
        auto* calc = dynamic_cast<CalcSource*>(s);
        if (!calc)
            return false;
        *inputs = calc->m_reads;
        outputs->push_back(outputID);
        outputs->push_back(535353);
        return true;
    };
    GraphoniTest::CalculationSourcesScope linking(access);

    m_world.CleanupAfterPaste();
    EXPECT_EQ(output->GetDataSourceID(), source->GetID());
    const StdIDVector sourceListeners = source->GetBroadcastingToVector();
    EXPECT_NE(std::find(sourceListeners.begin(), sourceListeners.end(), output->GetID()), sourceListeners.end());
    const StdIDVector inputListeners = input->GetBroadcastingToVector();
    EXPECT_NE(std::find(inputListeners.begin(), inputListeners.end(), source->GetID()), inputListeners.end());
}
}  // namespace
}  // namespace InDataWorldMarkupTest
