// The histogram and FFT sources: outputs made for new inputs, recomputation of just the inputs a
// change concerns, removal of deleted inputs with their outputs, the owning graph's settings
// (through the hook the graphs install), the document block, and the FFT source's row-by-row
// pairing of base and value cells.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DataHooks.h"
#include "FormulaHooks.h"
#include "HookScope.h"
#include "MessageHooks.h"
#include "ResourceStringScope.h"
#include "core/SStdIDPair.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SColumnDataChange.h"
#include "fileio/GFileIO.h"
#include "formula/GFFTSource.h"
#include "formula/GHistogramSource.h"
#include "formula/GMathEngine.h"
#include "formula/S2Vectors.h"
#include "objects/GBroadcastingHeld.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDerivedSourcesTest
{
namespace
{
using GRealNumbers::kNaN;

std::vector<double> Cells(const GColumn* column)
{
    std::vector<double> values;
    for (GColumn::CellRow row = 0; row < column->GetNumberOfCells(); ++row)
        values.push_back(column->GetCellValue(row));
    return values;
}

GColumn* ColumnOf(StdIDT id) { return dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(id)); }

// The graph that owns a source, as the graphs answer for it.
struct SFakeGraph
{
    StdIDT graphID = 0;
    StdIDT sourceID = 0;
    double binSize = 1.0;
    double binDivide = 0.0;
    SFFTGraphOptions options;
    int refreshes = 0;
};
SFakeGraph* s_graph = nullptr;

SBinnedGraphQueries FakeGraphQueries()
{
    SBinnedGraphQueries queries;
    queries.isBinnedGraphOf = [](StdIDT objectID, StdIDT sourceID) {
        return s_graph != nullptr && objectID == s_graph->graphID && sourceID == s_graph->sourceID;
    };
    queries.getHistogramBins = [](StdIDT graphID, double* size, double* divide) {
        if (s_graph == nullptr || graphID != s_graph->graphID)
            return false;
        *size = s_graph->binSize;
        *divide = s_graph->binDivide;
        return true;
    };
    queries.getFFTOptions = [](StdIDT graphID, SFFTGraphOptions* options) {
        if (s_graph == nullptr || graphID != s_graph->graphID)
            return false;
        *options = s_graph->options;
        return true;
    };
    queries.autoscaleAndRefresh = [](StdIDT graphID) {
        if (s_graph != nullptr && graphID == s_graph->graphID)
            ++s_graph->refreshes;
    };
    return queries;
}

class DerivedSources : public ::testing::Test
{
protected:
    DerivedSources()
        : m_application(kApplicationBrainType, nullptr), m_messenger(&m_application), m_queries(FakeGraphQueries())
    {
        GFileIO::InitTagTypes();
        QLBResourceStrings::LoadResourceStrings();
        m_world = std::make_unique<GDataWorld>(&m_application);
        m_dataSet = m_world->AddNewDataSet(new GDataSet(m_world.get()));
        m_dataSet->SetName(L"Run 1");
        m_graphObject = std::make_unique<GStdObject>(kDataSetType, nullptr);
        m_graph.graphID = m_graphObject->GetID();
        s_graph = &m_graph;
    }
    ~DerivedSources() override
    {
        s_graph = nullptr;
        GMessenger::DeleteAllPendingMessages();
        m_sources.clear();
        m_world.reset();
    }

    // Not the kit's AdoptColumn: short name and units set before the adoption, cells put in silently.
    GColumn* AddColumn(const cppstring& name, const std::vector<double>& values, const cppstring& units = cppstring())
    {
        auto* column = new GColumn(m_dataSet);
        column->SetName(name, false);
        column->SetShortName(name.substr(0, 1));
        column->SetUnits(units);
        m_dataSet->AddNewColumn(column, false);
        SetValues(column, values);
        return column;
    }
    // Replaces the cells without telling anyone; NaN makes an empty cell.
    static void SetValues(GColumn* column, const std::vector<double>& values)
    {
        GBroadcastingHeld quiet(column);
        column->DeleteAllCells(false);
        for (double v : values)
        {
            if (std::isnan(v))
                column->AddEmptyCell();
            else
                column->AddValueCell(v);
        }
    }
    // A source owned by the test, with the fake graph listening to it.
    template <typename Source>
    Source* MakeSource(bool withGraph = true)
    {
        m_sources.push_back(std::make_unique<Source>(nullptr));
        auto* source = static_cast<Source*>(m_sources.back().get());
        if (withGraph)
        {
            m_graph.sourceID = source->GetID();
            source->RegisterListener(m_graph.graphID);
        }
        return source;
    }
    static void Notify(GStdObject* source, GMsg::EMessage message, GColumn* column)
    {
        source->Message(message, static_cast<GStdObject*>(column));
    }

    GStdObject m_application;
    GraphoniTest::ApplicationObjectScope m_messenger;
    GraphoniTest::BinnedGraphQueriesScope m_queries;
    std::unique_ptr<GDataWorld> m_world;
    GDataSet* m_dataSet = nullptr;
    std::unique_ptr<GStdObject> m_graphObject;
    SFakeGraph m_graph;
    std::vector<std::unique_ptr<GStdObject>> m_sources;
};

TEST_F(DerivedSources, HistogramOutputsOfANewInput)
{
    GColumn* input = AddColumn(L"Height", {1, 2, 3}, L"cm");
    auto* source = MakeSource<GHistogramSource>();
    StdIDVector ids = {input->GetID()};
    EXPECT_EQ(source->Message(GMsg::kAddInputs, &ids), 0);
    ASSERT_EQ(source->GetInputIDs(), ids);
    ASSERT_EQ(source->GetOutputIDs().size(), 2u);
    GColumn* bins = ColumnOf(source->GetOutputIDs()[0]);
    GColumn* counts = ColumnOf(source->GetOutputIDs()[1]);
    ASSERT_NE(bins, nullptr);
    ASSERT_NE(counts, nullptr);

    auto* dataSet = dynamic_cast<GDataSet*>(bins->GetParent());
    ASSERT_NE(dataSet, nullptr);
    EXPECT_NE(dataSet, m_dataSet);
    EXPECT_TRUE(dataSet->IsHistogram());
    EXPECT_EQ(dataSet->GetSourceName(), QLBResourceStrings::StringValueForKey(L"IDSX_HISTOGRAM_SOURCE"));
    EXPECT_EQ(source->GetOutputDataSetID(), dataSet->GetID());
    StdIDT answered = 0;
    source->Message(GMsg::kGetOutputDataSetID, &answered);
    EXPECT_EQ(answered, dataSet->GetID());

    const cppstring bin = QLBResourceStrings::StringValueForKey(L"IDSX_BIN");
    const cppstring hist = QLBResourceStrings::StringValueForKey(L"IDSX_HIST");
    EXPECT_EQ(bins->GetName(), L"Height - " + bin);
    EXPECT_EQ(bins->GetShortName(), L"H-" + bin);
    EXPECT_EQ(counts->GetName(), L"Height - " + hist);
    EXPECT_EQ(counts->GetShortName(), L"H-" + hist);
    for (GColumn* output : {bins, counts})
    {
        EXPECT_EQ(output->GetUnits(), L"cm");  // the counts too carry the input's units
        EXPECT_TRUE(output->IsProtected());
        EXPECT_FALSE(output->IsUserEditable());
        EXPECT_EQ(output->GetDataSourceID(), source->GetID());
        EXPECT_TRUE(source->IsBroadcastingTo(output->GetID()));
    }
    EXPECT_TRUE(input->IsBroadcastingTo(source->GetID()));

    // The recomputation is posted; the graph's bins (1 wide from 0) apply.
    EXPECT_TRUE(Cells(bins).empty());
    GMessenger::DeliverAllPendingMessages();
    EXPECT_EQ(Cells(bins), std::vector<double>({1.5, 2.5, 3.5}));
    EXPECT_EQ(Cells(counts), std::vector<double>({1, 1, 1}));
    EXPECT_EQ(m_graph.refreshes, 1);

    // The graph's bins change: 507 recomputes with the new ones.
    m_graph.binSize = 2.0;
    source->Message(GMsg::kGenerateData, nullptr);
    EXPECT_EQ(Cells(bins), std::vector<double>({1.0, 3.0}));
    EXPECT_EQ(Cells(counts), std::vector<double>({1, 2}));

    // Adding a column already held adds nothing.
    source->AddDataObjectInputs(ids);
    EXPECT_EQ(source->GetInputIDs().size(), 1u);
    EXPECT_EQ(source->GetOutputIDs().size(), 2u);
}

TEST_F(DerivedSources, HistogramRecomputesOnlyTheChangedInput)
{
    GColumn* a = AddColumn(L"A", {1, 2, 3});
    GColumn* b = AddColumn(L"B", {5, 5});
    auto* source = MakeSource<GHistogramSource>();
    source->AddDataObjectInputs({a->GetID(), b->GetID()});
    source->Message(GMsg::kGenerateData, nullptr);
    const StdIDVector outputs = source->GetOutputIDs();
    ASSERT_EQ(outputs.size(), 4u);
    EXPECT_EQ(Cells(ColumnOf(outputs[3])), std::vector<double>({2}));

    SetValues(a, {1});
    SetValues(b, {7, 8, 9});
    const struct
    {
        const char* name;
        std::function<void()> notify;
        std::vector<double> aCounts;
        std::vector<double> bCounts;
    } steps[] = {
        {"94 from A", [&] { Notify(source, GMsg::kDataChanged, a); }, {1}, {2}},
        {"95 naming B", [&] {
             SColumnDataChange change;
             change.column = b->GetID();
             source->Message(GMsg::kColumnDataChanged, &change);
         }, {1}, {1, 1, 1}},
    };
    for (const auto& step : steps)
    {
        step.notify();
        EXPECT_EQ(Cells(ColumnOf(outputs[1])), step.aCounts) << step.name;
        EXPECT_EQ(Cells(ColumnOf(outputs[3])), step.bCounts) << step.name;
    }
    // 54 and 141 recompute both.
    SetValues(a, {4, 4, 4});
    SetValues(b, {0});
    for (GMsg::EMessage message : {GMsg::kDependentObjectChanged, GMsg::kFileSettingsChanged})
    {
        source->Message(message, nullptr);
        EXPECT_EQ(Cells(ColumnOf(outputs[1])), std::vector<double>({3})) << message;
        EXPECT_EQ(Cells(ColumnOf(outputs[3])), std::vector<double>({1})) << message;
    }
}

TEST_F(DerivedSources, HistogramDropsADeletedInput)
{
    GColumn* columns[] = {AddColumn(L"A", {1}), AddColumn(L"B", {2}), AddColumn(L"C", {3})};
    auto* source = MakeSource<GHistogramSource>();
    source->AddDataObjectInputs({columns[0]->GetID(), columns[1]->GetID(), columns[2]->GetID()});
    const StdIDVector outputs = source->GetOutputIDs();
    ASSERT_EQ(outputs.size(), 6u);

    // An unrelated deletion changes nothing.
    StdIDT unrelated = 987654;
    source->Message(GMsg::kObjectDeleted, &unrelated);
    EXPECT_EQ(source->GetOutputIDs(), outputs);

    const StdIDT second = columns[1]->GetID();
    GStdObject::DeleteObject(m_dataSet, second);  // the column's end tells its listeners
    EXPECT_EQ(source->GetInputIDs(), StdIDVector({columns[0]->GetID(), columns[2]->GetID()}));
    EXPECT_EQ(source->GetOutputIDs(), StdIDVector({outputs[0], outputs[1], outputs[4], outputs[5]}));
    EXPECT_EQ(ColumnOf(outputs[2]), nullptr);
    EXPECT_EQ(ColumnOf(outputs[3]), nullptr);
    EXPECT_NE(ColumnOf(outputs[4]), nullptr);
    EXPECT_EQ(source->GetOutputIDsFromInputID(columns[2]->GetID()), StdIDVector({outputs[4], outputs[5]}));
}

// Lists that break the two-outputs-per-input rule (a damaged document): nothing is recomputed,
// nothing dropped, no mapping answered; the graph is still redrawn.
TEST_F(DerivedSources, BrokenListsChangeNothing)
{
    GColumn* a = AddColumn(L"A", {1, 2});
    GColumn* out = AddColumn(L"Out", {9});
    auto* histogram = MakeSource<GHistogramSource>();
    histogram->SetInputIDs({a->GetID()});
    histogram->SetOutputIDs({out->GetID()});
    histogram->FilterData(nullptr);
    EXPECT_EQ(Cells(out), std::vector<double>({9}));
    EXPECT_EQ(m_graph.refreshes, 1);
    histogram->DependentObjectDeleted(a->GetID());
    EXPECT_EQ(histogram->GetInputIDs(), StdIDVector({a->GetID()}));
    EXPECT_TRUE(histogram->GetOutputIDsFromInputID(a->GetID()).empty());

    auto* fft = MakeSource<GFFTSource>();
    fft->SetInputIDs({a->GetID(), a->GetID(), a->GetID()});
    fft->SetOutputIDs({out->GetID(), out->GetID(), out->GetID()});
    fft->FilterData(nullptr);
    EXPECT_EQ(Cells(out), std::vector<double>({9}));
    fft->DependentObjectDeleted(a->GetID());
    EXPECT_EQ(fft->GetInputIDs().size(), 3u);
    fft->SetInputIDs({a->GetID(), a->GetID()});
    EXPECT_TRUE(fft->GetOutputIDsFromInputID(a->GetID()).empty());
}

TEST_F(DerivedSources, WithoutAGraphOutputsAreEmpty)
{
    GColumn* a = AddColumn(L"A", {1, 2, 3});
    GColumn* t = AddColumn(L"T", {0, 1, 2, 3});
    auto* histogram = MakeSource<GHistogramSource>(false);
    histogram->AddDataObjectInputs({a->GetID()});
    histogram->Message(GMsg::kGenerateData, nullptr);
    EXPECT_TRUE(std::isnan(histogram->GetBinSize()));
    EXPECT_TRUE(Cells(ColumnOf(histogram->GetOutputIDs()[1])).empty());

    // Without its graph an FFT source uses the whole columns, without filter or window.
    auto* fft = MakeSource<GFFTSource>(false);
    fft->AddDataObjectInputs({t->GetID(), a->GetID()});
    fft->Message(GMsg::kGenerateData, nullptr);
    const S2Vectors expected = GMathEngine::FFT({0, 1, 2}, {1, 2, 3}, GMathEngine::kFFTNoFilter);
    EXPECT_EQ(Cells(ColumnOf(fft->GetOutputIDs()[0])), expected.x);
    EXPECT_EQ(Cells(ColumnOf(fft->GetOutputIDs()[1])), expected.y);
    EXPECT_EQ(m_graph.refreshes, 0);
}

TEST_F(DerivedSources, FFTOutputsOfANewPair)
{
    GColumn* t = AddColumn(L"Time", {0, 0.25, 0.5, 0.75}, L"s");
    GColumn* y = AddColumn(L"Voltage", {1, 0, -1, 0}, L"V");
    auto* fft = MakeSource<GFFTSource>();
    fft->AddDataObjectInputs({t->GetID(), y->GetID()});
    ASSERT_EQ(fft->GetOutputIDs().size(), 2u);
    GColumn* frequency = ColumnOf(fft->GetOutputIDs()[0]);
    GColumn* amplitude = ColumnOf(fft->GetOutputIDs()[1]);
    ASSERT_NE(frequency, nullptr);
    ASSERT_NE(amplitude, nullptr);
    auto* dataSet = dynamic_cast<GDataSet*>(frequency->GetParent());
    ASSERT_NE(dataSet, nullptr);
    EXPECT_TRUE(dataSet->IsFFT());
    EXPECT_EQ(dataSet->GetSourceName(), QLBResourceStrings::StringValueForKey(L"IDSX_FFT_SOURCE"));
    const cppstring fftWord = QLBResourceStrings::StringValueForKey(L"IDSX_FFT");
    EXPECT_EQ(frequency->GetName(), L"Time - " + QLBResourceStrings::StringValueForKey(L"IDSX_FREQUENCY"));
    EXPECT_EQ(frequency->GetShortName(), QLBResourceStrings::StringValueForKey(L"IDSX_FREQ"));
    EXPECT_EQ(frequency->GetUnits(), QLBResourceStrings::StringValueForKey(L"IDSX_HZ"));
    EXPECT_EQ(frequency->GetPrecision(), 2);
    EXPECT_TRUE(frequency->IsPrecisionDecimal());
    EXPECT_FALSE(frequency->IsAutomaticDecimal());
    EXPECT_EQ(amplitude->GetName(), L"Voltage - " + fftWord);
    EXPECT_EQ(amplitude->GetShortName(), fftWord);
    EXPECT_EQ(amplitude->GetPrecision(), 3);
    EXPECT_FALSE(amplitude->IsPrecisionDecimal());
    EXPECT_FALSE(amplitude->IsAutomaticDecimal());
    for (GColumn* output : {frequency, amplitude})
    {
        EXPECT_TRUE(output->IsProtected());
        EXPECT_FALSE(output->IsUserEditable());
        EXPECT_EQ(output->GetDataSourceID(), fft->GetID());
    }
    EXPECT_TRUE(t->IsBroadcastingTo(fft->GetID()));
    EXPECT_TRUE(y->IsBroadcastingTo(fft->GetID()));

    GMessenger::DeliverAllPendingMessages();
    EXPECT_EQ(Cells(frequency), std::vector<double>({0, 1, 2}));
    ASSERT_EQ(Cells(amplitude).size(), 3u);
    EXPECT_NEAR(Cells(amplitude)[1], 1.0, 1e-12);

    // The pair again adds nothing; the same columns the other way round are a new pair; an odd
    // list adds nothing.
    const struct
    {
        StdIDVector ids;
        std::size_t inputs;
    } additions[] = {
        {{t->GetID(), y->GetID()}, 2},
        {{y->GetID(), t->GetID()}, 4},
        {{t->GetID(), y->GetID(), t->GetID()}, 4},
    };
    for (const auto& addition : additions)
    {
        fft->AddDataObjectInputs(addition.ids);
        EXPECT_EQ(fft->GetInputIDs().size(), addition.inputs);
        EXPECT_EQ(fft->GetOutputIDs().size(), addition.inputs);
    }
}

TEST_F(DerivedSources, FFTBaseInMillisecondsGivesTheSameFrequencies)
{
    GColumn* seconds = AddColumn(L"Seconds", {0, 0.1, 0.2, 0.3, 0.4, 0.5}, L"s");
    GColumn* milliseconds = AddColumn(L"Milliseconds", {0, 100, 200, 300, 400, 500}, L"ms");
    GColumn* y = AddColumn(L"Y", {3, 1, 4, 1, 5, 9});
    auto* fft = MakeSource<GFFTSource>();
    fft->AddDataObjectInputs({seconds->GetID(), y->GetID(), milliseconds->GetID(), y->GetID()});
    fft->Message(GMsg::kGenerateData, nullptr);
    const StdIDVector outputs = fft->GetOutputIDs();
    ASSERT_EQ(outputs.size(), 4u);
    const std::vector<double> inSeconds = Cells(ColumnOf(outputs[0]));
    ASSERT_EQ(inSeconds.size(), 4u);
    EXPECT_NEAR(inSeconds[1], 10.0 / 6.0, 1e-12);
    const std::vector<double> inMilliseconds = Cells(ColumnOf(outputs[2]));
    ASSERT_EQ(inMilliseconds.size(), inSeconds.size());
    for (std::size_t k = 0; k < inSeconds.size(); ++k)
        EXPECT_NEAR(inMilliseconds[k], inSeconds[k], 1e-9) << k;
    EXPECT_EQ(Cells(ColumnOf(outputs[1])), Cells(ColumnOf(outputs[3])));
}

// The rows of a selected region, and the pairing of rows whose cells are valid in one column and
// not in the other: each pair keeps its own row's time.
TEST_F(DerivedSources, FFTGathersPairsRowByRow)
{
    GColumn* t = AddColumn(L"T", {0, 1, 2, 3, kNaN, 5, 6, 7});
    GColumn* y = AddColumn(L"Y", {10, 11, kNaN, 13, 14, 15, 16});
    const struct
    {
        const char* name;
        bool region;
        double start;
        double end;
        std::vector<double> times;
        std::vector<double> values;
    } cases[] = {
        {"all rows", false, 0, 0, {0, 1, 3, 5, 6}, {10, 11, 13, 15, 16}},
        {"region 2 to 5", true, 2, 5, {3, 5}, {13, 15}},
        {"region 1 to 3", true, 0.5, 3, {1, 3}, {11, 13}},
        {"region end beyond the data", true, 3, 100, {3, 5, 6}, {13, 15, 16}},
        {"region start beyond the data", true, 100, 200, {}, {}},
    };
    for (const auto& c : cases)
    {
        std::vector<double> times = {42};
        std::vector<double> values = {42};
        GFFTSource::GatherPairs(*t, *y, c.region, c.start, c.end, &times, &values);
        EXPECT_EQ(times, c.times) << c.name;
        EXPECT_EQ(values, c.values) << c.name;
    }

    // Through the source, with the graph's options.
    auto* fft = MakeSource<GFFTSource>();
    fft->AddDataObjectInputs({t->GetID(), y->GetID()});
    m_graph.options.highPass = true;
    m_graph.options.window = true;
    GraphoniTest::ResourceStringScope welch(L"IDSX_FFT_WINDOW_TYPE", L"Welch");
    fft->Message(GMsg::kGenerateData, nullptr);
    const S2Vectors expected = GMathEngine::FFT({0, 1, 3, 5, 6}, {10, 11, 13, 15, 16},
                                                GMathEngine::kFFTHighPass | GMathEngine::kFFTWindow);
    ASSERT_FALSE(expected.x.empty());
    EXPECT_EQ(Cells(ColumnOf(fft->GetOutputIDs()[0])), expected.x);
    EXPECT_EQ(Cells(ColumnOf(fft->GetOutputIDs()[1])), expected.y);

    // A region beyond the data empties the outputs.
    m_graph.options.selectedRegion = true;
    m_graph.options.regionStart = 100;
    m_graph.options.regionEnd = 200;
    fft->Message(GMsg::kGenerateData, nullptr);
    EXPECT_TRUE(Cells(ColumnOf(fft->GetOutputIDs()[0])).empty());
    EXPECT_TRUE(Cells(ColumnOf(fft->GetOutputIDs()[1])).empty());
}

TEST_F(DerivedSources, FFTPairsSharingATimeColumn)
{
    GColumn* t = AddColumn(L"T", {0, 1, 2, 3});
    GColumn* a = AddColumn(L"A", {1, 2, 3, 4});
    GColumn* b = AddColumn(L"B", {4, 3, 2, 1});
    auto* fft = MakeSource<GFFTSource>();
    fft->AddDataObjectInputs({t->GetID(), a->GetID(), t->GetID(), b->GetID()});
    fft->Message(GMsg::kGenerateData, nullptr);
    const StdIDVector outputs = fft->GetOutputIDs();
    ASSERT_EQ(outputs.size(), 4u);
    EXPECT_EQ(fft->GetOutputIDsFromInputID(t->GetID()), outputs);
    EXPECT_EQ(fft->GetOutputIDsFromInputID(b->GetID()), StdIDVector({outputs[2], outputs[3]}));

    // Stretching the time column halves every frequency: both pairs follow it.
    SetValues(t, {0, 2, 4, 6});
    Notify(fft, GMsg::kDataChanged, t);
    EXPECT_EQ(Cells(ColumnOf(outputs[0])).back(), 0.25);
    EXPECT_EQ(Cells(ColumnOf(outputs[2])).back(), 0.25);
    // A change of one value column recomputes only its pair.
    SetValues(t, {0, 1, 2, 3});
    Notify(fft, GMsg::kDataChanged, a);
    EXPECT_EQ(Cells(ColumnOf(outputs[0])).back(), 0.5);
    EXPECT_EQ(Cells(ColumnOf(outputs[2])).back(), 0.25);

    // Deleting the time column removes both pairs and their four outputs.
    GStdObject::DeleteObject(m_dataSet, t->GetID());
    EXPECT_TRUE(fft->GetInputIDs().empty());
    EXPECT_TRUE(fft->GetOutputIDs().empty());
    for (StdIDT output : outputs)
        EXPECT_EQ(ColumnOf(output), nullptr);
    // Their data set held nothing else and went with them.
    EXPECT_EQ(fft->GetOutputDataSetID(), 0u);
}

// The block written reads back into a source with the same lists, held off while it reads.
TEST_F(DerivedSources, BlocksReadBack)
{
    GColumn* t = AddColumn(L"T", {0, 1, 2, 3});
    GColumn* a = AddColumn(L"A", {1, 2, 3, 4});
    auto* histogram = MakeSource<GHistogramSource>(false);
    histogram->AddDataObjectInputs({a->GetID()});
    auto* fft = MakeSource<GFFTSource>(false);
    fft->AddDataObjectInputs({t->GetID(), a->GetID()});
    for (GBulkSource* source : std::initializer_list<GBulkSource*>{histogram, fft})
    {
        std::wostringstream out;
        source->WriteToXMBLStream(&out);
        const std::wstring text = out.str();
        const bool isHistogram = source == histogram;
        EXPECT_NE(text.find(isHistogram ? L"<HistogramSource>" : L"<FFTSource>"), std::wstring::npos) << text;
        EXPECT_NE(text.find(L"<BulkSourceOutDataSetID>"), std::wstring::npos) << text;

        std::unique_ptr<GBulkSource> copy;
        if (isHistogram)
            copy = std::make_unique<GHistogramSource>(nullptr);
        else
            copy = std::make_unique<GFFTSource>(nullptr);
        std::wistringstream in(text);
        GFileIO reader(&in, 0, cppstring());
        ASSERT_EQ(reader.GetNextTag(), isHistogram ? kTagHistogramSource : kTagFFTSource);
        copy->ReadFromFile(&reader);
        EXPECT_EQ(copy->GetInputIDs(), source->GetInputIDs());
        EXPECT_EQ(copy->GetOutputIDs(), source->GetOutputIDs());
        EXPECT_EQ(copy->GetOutputDataSetID(), source->GetOutputDataSetID());
        EXPECT_TRUE(copy->IsBroadcastingEnabled());
    }
}

// A new source writes empty counted lists and no data set, and reads them back so.
TEST_F(DerivedSources, ANewSourceWritesEmptyListsAndNoDataSet)
{
    auto* histogram = MakeSource<GHistogramSource>(false);
    std::wostringstream out;
    histogram->WriteToXMBLStream(&out);
    const std::wstring text = out.str();
    EXPECT_NE(text.find(L"<BulkSourceInIDs>0 </BulkSourceInIDs>"), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"<BulkSourceOutIDs>0 </BulkSourceOutIDs>"), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"<BulkSourceOutDataSetID>0</BulkSourceOutDataSetID>"), std::wstring::npos) << text;

    // Lists keep their order and repeats through the file.
    histogram->SetInputIDs({30, 10, 30});
    histogram->SetOutputIDs({5, 4, 5, 4});
    std::wostringstream again;
    histogram->WriteToXMBLStream(&again);
    GHistogramSource copy(nullptr);
    std::wistringstream in(again.str());
    GFileIO reader(&in, 0, cppstring());
    ASSERT_EQ(reader.GetNextTag(), kTagHistogramSource);
    copy.ReadFromFile(&reader);
    EXPECT_EQ(copy.GetInputIDs(), (StdIDVector{30, 10, 30}));
    EXPECT_EQ(copy.GetOutputIDs(), (StdIDVector{5, 4, 5, 4}));
}

TEST_F(DerivedSources, RenumberingFollowsEveryHeldID)
{
    auto* fft = MakeSource<GFFTSource>(false);
    fft->SetInputIDs({7, 8, 7});
    fft->SetOutputIDs({9, 7});
    fft->SetOutputDataSetID(7);
    SStdIDPair none(0, 12);
    EXPECT_EQ(fft->Message(GMsg::kObjectIDChanged, &none), 0);
    EXPECT_EQ(fft->GetInputIDs(), (StdIDVector{7, 8, 7}));
    SStdIDPair pair(7, 70);
    EXPECT_EQ(fft->Message(GMsg::kObjectIDChanged, &pair), 0);
    EXPECT_EQ(fft->GetInputIDs(), (StdIDVector{70, 8, 70}));
    EXPECT_EQ(fft->GetOutputIDs(), (StdIDVector{9, 70}));
    EXPECT_EQ(fft->GetOutputDataSetID(), 70u);
}

// Starting over: no input hears of the source any more, and the outputs' data set is gone.
TEST_F(DerivedSources, ClearingDetachesAndDeletesTheOutputs)
{
    GColumn* a = AddColumn(L"A", {1, 2, 3});
    GColumn* b = AddColumn(L"B", {2, 2, 4});
    auto* histogram = MakeSource<GHistogramSource>();
    histogram->AddDataObjectInputs({a->GetID(), b->GetID()});
    const StdIDT dataSetID = histogram->GetOutputDataSetID();
    const StdIDVector outputs = histogram->GetOutputIDs();
    ASSERT_NE(dataSetID, 0u);
    ASSERT_EQ(outputs.size(), 4u);
    ASSERT_TRUE(a->IsBroadcastingTo(histogram->GetID()));

    histogram->ClearInputsAndOutputs();
    EXPECT_TRUE(histogram->GetInputIDs().empty());
    EXPECT_TRUE(histogram->GetOutputIDs().empty());
    EXPECT_EQ(histogram->GetOutputDataSetID(), 0u);
    EXPECT_FALSE(a->IsBroadcastingTo(histogram->GetID()));
    EXPECT_FALSE(b->IsBroadcastingTo(histogram->GetID()));
    EXPECT_EQ(GStdObject::GetStdObjectPtr(dataSetID), nullptr);
    for (StdIDT output : outputs)
    {
        EXPECT_EQ(ColumnOf(output), nullptr);
        EXPECT_FALSE(histogram->IsBroadcastingTo(output));
    }
    EXPECT_NE(ColumnOf(a->GetID()), nullptr) << "the inputs stay";
    // Cleared again, nothing is left to delete.
    histogram->ClearInputsAndOutputs();
    EXPECT_EQ(histogram->GetOutputDataSetID(), 0u);
}

StdIDVector g_shown;
bool ShownColumns(StdIDT graphID, StdIDVector* ids)
{
    if (s_graph == nullptr || graphID != s_graph->graphID)
        return false;
    *ids = g_shown;
    return true;
}

// The graph of the source goes with the outputs of a dropped input when it showed only them;
// when it shows more, or cannot tell, it is redrawn.
TEST_F(DerivedSources, DroppedOutputsTakeTheirGraphOnlyWhenItShowsNothingElse)
{
    GStdObject page(kDataSetType, nullptr);
    m_graphObject->SetParent(&page);
    struct Case
    {
        const char* what;
        bool answers;
        bool withOther;
        bool deleted;
    };
    const Case cases[] = {{"only the outputs", true, false, true},
                          {"another column too", true, true, false},
                          {"graph cannot tell", false, false, false}};
    for (const Case& c : cases)
    {
        SBinnedGraphQueries queries = FakeGraphQueries();
        if (c.answers)
            queries.getBaseAndTraceIDs = &ShownColumns;
        GraphoniTest::BinnedGraphQueriesScope scope(queries);
        GColumn* a = AddColumn(L"A", {1, 2});
        GColumn* other = AddColumn(L"Other", {1});
        auto* histogram = MakeSource<GHistogramSource>();
        histogram->AddDataObjectInputs({a->GetID()});
        const StdIDVector outputs = histogram->GetOutputIDs();
        ASSERT_EQ(outputs.size(), 2u);
        g_shown = outputs;
        if (c.withOther)
            g_shown.push_back(other->GetID());
        GMessenger::DeleteAllPendingMessages();

        GStdObject::DeleteObject(m_dataSet, a->GetID());
        bool deleteAsked = false;
        bool refreshed = false;
        for (const SMessage& record : GMessenger::GetPendingMessages())
        {
            deleteAsked = deleteAsked || (record.targetID == page.GetID() && record.message == GMsg::kDeleteChildObject);
            refreshed = refreshed || (record.targetID == m_graph.graphID && record.message == GMsg::kRefresh);
        }
        EXPECT_EQ(deleteAsked, c.deleted) << c.what;
        EXPECT_EQ(refreshed, !c.deleted) << c.what;
        EXPECT_EQ(ColumnOf(outputs[0]), nullptr) << c.what;
        GMessenger::DeleteAllPendingMessages();
    }
    m_graphObject->SetParent(nullptr);
}

// The output data set of a dropped input goes only when nothing else is left in it.
TEST_F(DerivedSources, DroppedOutputsTakeTheirDataSetOnlyWhenItHoldsNothingElse)
{
    struct Case
    {
        const char* what;
        bool secondInput;
        bool extraColumn;
        bool dataSetStays;
    };
    const Case cases[] = {{"only the two outputs", false, false, false},
                          {"another input's outputs", true, false, true},
                          {"a column of its own", false, true, true}};
    for (const Case& c : cases)
    {
        GColumn* a = AddColumn(L"A", {1, 2});
        GColumn* b = AddColumn(L"B", {3, 4});
        auto* histogram = MakeSource<GHistogramSource>(false);
        StdIDVector inputs{a->GetID()};
        if (c.secondInput)
            inputs.push_back(b->GetID());
        histogram->AddDataObjectInputs(inputs);
        const StdIDT dataSetID = histogram->GetOutputDataSetID();
        auto* dataSet = dynamic_cast<GDataSet*>(GStdObject::GetStdObjectPtr(dataSetID));
        ASSERT_NE(dataSet, nullptr) << c.what;
        const StdIDVector outputs = histogram->GetOutputIDs();
        StdIDT extraID = 0;
        if (c.extraColumn)
            extraID = dataSet->AddNewColumn(L"Extra")->GetID();

        histogram->DeleteOutputColumns(outputs[0], outputs[1]);
        EXPECT_EQ(ColumnOf(outputs[0]), nullptr) << c.what;
        EXPECT_EQ(ColumnOf(outputs[1]), nullptr) << c.what;
        EXPECT_EQ(GStdObject::GetStdObjectPtr(dataSetID) != nullptr, c.dataSetStays) << c.what;
        EXPECT_EQ(histogram->GetOutputDataSetID(), c.dataSetStays ? dataSetID : 0u) << c.what;
        if (c.secondInput)
        {
            EXPECT_NE(ColumnOf(outputs[2]), nullptr) << c.what;
        }
        if (c.extraColumn)
        {
            EXPECT_NE(ColumnOf(extraID), nullptr) << c.what;
        }
        GMessenger::DeleteAllPendingMessages();
        m_sources.clear();
        if (c.dataSetStays)
            GStdObject::DeleteObject(m_world.get(), dataSetID);
        GStdObject::DeleteObject(m_dataSet, a->GetID());
        GStdObject::DeleteObject(m_dataSet, b->GetID());
    }
}

// The outputs, and the data set that holds them, are shown and hidden with their input's data set.
TEST_F(DerivedSources, OutputsFollowTheVisibilityOfTheirInputsDataSet)
{
    GColumn* a = AddColumn(L"A", {1, 2});
    auto* histogram = MakeSource<GHistogramSource>(false);
    histogram->AddDataObjectInputs({a->GetID()});
    const StdIDVector outputs = histogram->GetOutputIDs();
    ASSERT_EQ(outputs.size(), 2u);
    const GStdObject* outputSet = GStdObject::GetStdObjectPtr(histogram->GetOutputDataSetID());
    ASSERT_NE(outputSet, nullptr);

    StdIDT notADataSet = a->GetID();
    m_dataSet->SetVisible(false);
    EXPECT_EQ(histogram->Message(GMsg::kDataSetVisibilityChanged, &notADataSet), 0);
    EXPECT_EQ(histogram->Message(GMsg::kDataSetVisibilityChanged, nullptr), 0);
    EXPECT_TRUE(ColumnOf(outputs[0])->IsVisible()) << "only a data set's ID is followed";

    StdIDT shown = m_dataSet->GetID();
    EXPECT_EQ(histogram->Message(GMsg::kDataSetVisibilityChanged, &shown), 0);
    for (StdIDT output : outputs)
        EXPECT_FALSE(ColumnOf(output)->IsVisible());
    EXPECT_FALSE(outputSet->IsVisible());

    m_dataSet->SetVisible(true);
    histogram->Message(GMsg::kDataSetVisibilityChanged, &shown);
    for (StdIDT output : outputs)
        EXPECT_TRUE(ColumnOf(output)->IsVisible());
    EXPECT_TRUE(outputSet->IsVisible());
}

// Candidates the kind cannot use still leave the source a data set for later ones, and nothing
// is announced or recomputed.
TEST_F(DerivedSources, RefusedCandidatesKeepANewDataSetAndAskForNothing)
{
    auto* histogram = MakeSource<GHistogramSource>(false);
    GMessenger::DeleteAllPendingMessages();
    histogram->AddDataObjectInputs({m_dataSet->GetID(), 987654321u});
    EXPECT_TRUE(histogram->GetInputIDs().empty());
    EXPECT_TRUE(histogram->GetOutputIDs().empty());
    const StdIDT dataSetID = histogram->GetOutputDataSetID();
    EXPECT_NE(dynamic_cast<GDataSet*>(GStdObject::GetStdObjectPtr(dataSetID)), nullptr);
    EXPECT_TRUE(GMessenger::GetPendingMessages().empty());

    // The same data set takes the next input.
    GColumn* a = AddColumn(L"A", {1, 2});
    histogram->AddDataObjectInputs({a->GetID()});
    EXPECT_EQ(histogram->GetOutputDataSetID(), dataSetID);
    EXPECT_EQ(histogram->GetOutputIDs().size(), 2u);
}
}  // namespace
}  // namespace InDerivedSourcesTest
