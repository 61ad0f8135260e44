// What a page says about itself: its meters and Cartesian graphs for the data-sharing server's
// clients, and its trace lines.

#include <string>
#include <vector>

#include "ArrangeScene.h"
#include "DataHooks.h"
#include "DataWorldScene.h"
#include "Hooks.h"
#include "objects/QLBArray.h"
#include "objects/QLBDictionary.h"
#include "objects/QLBValue.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageDescribeTest
{
using ArrangeTest::ArrangeObject;

namespace
{
std::vector<StdIDT> gClientIDRequests;

// Client IDs "v1", "v2" ... in the order objects are first asked about.
cppstring ClientID(StdIDT id)
{
    auto at = std::find(gClientIDRequests.begin(), gClientIDRequests.end(), id);
    if (at == gClientIDRequests.end())
        at = gClientIDRequests.insert(gClientIDRequests.end(), id);
    return L"v" + std::to_wstring(at - gClientIDRequests.begin() + 1);
}

class PageDescribe : public ArrangeTest::Scene
{
public:
    PageDescribe()
    {
        gClientIDRequests.clear();
        SDataSharingNotices notices = m_notices.Previous();
        notices.objectIDToClientID = &ClientID;
        m_notices.Install(notices);
    }

    ArrangeObject& AddMeter(EStdObjectType type, const GRealRect& bounds, StdIDT columnID)
    {
        ArrangeObject& meter = Add(type, bounds);
        meter.view.kind = SViewDescription::kMeterView;
        meter.view.columnID = columnID;
        return meter;
    }

    GraphoniTest::DataSharingNoticesScope m_notices;
};

using GUTF8Text::Narrow;

cppstring TextAt(const QLBDictionary& entry, const cppstring& key)
{
    const QLBProperty* value = entry.GetPropForKey(key);
    return value ? value->GetString() : L"<none>";
}

std::vector<cppstring> Texts(const QLBProperty* array)
{
    std::vector<cppstring> texts;
    const auto* list = dynamic_cast<const QLBArray*>(array);
    for (std::uint64_t i = 0; list != nullptr && i < list->GetCount(); ++i)
        texts.push_back(list->GetPropAtIndex(i)->GetString());
    return texts;
}

TEST_F(PageDescribe, MetersThenCartesianGraphsInReadingOrderEachWithItsColumns)
{
    GDataWorld world{nullptr};
    GDataSet* run = GraphoniTest::AddDataSet(&world, L"Run 1", {L"Time", L"Left", L"Hidden", L"Right"});
    const StdIDT time = run->GetColumn(L"Time")->GetID();
    const StdIDT left = run->GetColumn(L"Left")->GetID();
    const StdIDT hidden = run->GetColumn(L"Hidden")->GetID();
    const StdIDT right = run->GetColumn(L"Right")->GetID();
    run->GetColumn(L"Hidden")->SetHiddenFromDataSharingViewHints(true);

    ArrangeObject& lowGraph = Add(kPageGraphCartesianType, GRealRect(0, 5, 4, 7));
    lowGraph.view.kind = SViewDescription::kGraphView;
    lowGraph.view.baseColumnID = time;
    lowGraph.view.leftTraceIDs = {left};
    ArrangeObject& rightMeter = AddMeter(kPageThermometerType, GRealRect(5, 1, 6, 2), left);
    ArrangeObject& graph = Add(kPageGraphCartesianType, GRealRect(0, 3, 4, 5));
    graph.view = {SViewDescription::kGraphView, 0, 0.5, 10, -1, 2, time, L"Motion", true,
                  {left, hidden, run->GetID()}, true, 3, 4, {hidden, right}};
    ArrangeObject& leftMeter = AddMeter(kPageDigitalMeterType, GRealRect(1, 1, 2, 2), right);
    // Neither a stored meter that does not describe itself nor a histogram is a view.
    Add(kPageGaugeType, GRealRect(0, 0, 1, 1));
    ArrangeObject& histogram = Add(kPageGraphHistogramType, GRealRect(0, 0, 1, 1));
    histogram.view.kind = SViewDescription::kGraphView;

    std::unique_ptr<QLBDictionary> description(page.BriefDescription());
    ASSERT_TRUE(description);
    // Client IDs were made as objects were visited: meters left to right, each with its column;
    // graphs top down, each with its base, left and right columns (hidden ones only on the right).
    EXPECT_EQ(gClientIDRequests, (std::vector<StdIDT>{leftMeter.GetID(), right, rightMeter.GetID(), left, graph.GetID(),
                                                      time, hidden, lowGraph.GetID()}));
    EXPECT_EQ(description->GetKeys(), (std::list<cppstring>{L"v1", L"v3", L"v5", L"v8"}));

    struct Case
    {
        cppstring clientID;
        cppstring key;
        cppstring text;
    };
    const Case cases[] = {
        {L"v1", L"id", L"v1"},           {L"v1", L"viewType", L"meter"},   {L"v1", L"colID", L"v2"},
        {L"v3", L"colID", L"v4"},        {L"v5", L"viewType", L"graph"},   {L"v5", L"baseMin", L"0.5"},
        {L"v5", L"baseMax", L"10"},      {L"v5", L"leftTraceMin", L"-1"},  {L"v5", L"leftTraceMax", L"2"},
        {L"v5", L"baseColID", L"v6"},    {L"v5", L"title", L"Motion"},     {L"v5", L"rightTraceMin", L"3"},
        {L"v5", L"rightTraceMax", L"4"}, {L"v8", L"rightTraceMin", L"<none>"}, {L"v8", L"rightTraceColIDs", L"<none>"},
    };
    for (const Case& c : cases)
    {
        const auto* entry = dynamic_cast<const QLBDictionary*>(description->GetPropForKey(c.clientID));
        ASSERT_NE(entry, nullptr) << Narrow(c.clientID);
        EXPECT_EQ(TextAt(*entry, c.key), c.text) << Narrow(c.clientID) << " " << Narrow(c.key);
    }
    const auto* graphEntry = dynamic_cast<const QLBDictionary*>(description->GetPropForKey(L"v5"));
    ASSERT_NE(graphEntry, nullptr);
    EXPECT_TRUE(graphEntry->GetPropForKey(L"connectLines")->GetBool());
    EXPECT_EQ(Texts(graphEntry->GetPropForKey(L"leftTraceColIDs")), (std::vector<cppstring>{L"v4"}));
    EXPECT_EQ(Texts(graphEntry->GetPropForKey(L"rightTraceColIDs")), (std::vector<cppstring>{L"v7", L"v2"}));
    // The graphs dropped their references to deleted objects before they were read.
    EXPECT_GT(graph.validations, 0);
    EXPECT_GT(lowGraph.validations, 0);

    std::unique_ptr<QLBDictionary> detailed(page.DetailedDescription());
    EXPECT_TRUE(detailed->Equals(*description));
}

TEST_F(PageDescribe, APageWithoutMetersOrCartesianGraphsDescribesNothing)
{
    Add(kPageTableType);
    Add(kPageTextType);
    std::unique_ptr<QLBDictionary> description(page.BriefDescription());
    EXPECT_TRUE(description->GetKeys().empty());
}

TEST_F(PageDescribe, TheTraceGivesThePageStateLeavingOutWhatIsOffOrEmptyThenEachObjectsTrace)
{
    ArrangeObject& object = Add(kPageTextType);
    struct Case
    {
        const char* what;
        bool graphPaper;
        cppstring title;
        cppstring info;
        std::vector<cppstring> present;
        std::vector<cppstring> absent;
    };
    const Case cases[] = {
        {"everything on", true, L"Lab 3", L"Read me",
         {L"    Graph paper spacing: 0.25\r", L"    The Title of this page is: Lab 3\r", L"    pageInfo is:Read me\r",
          L"    is background graph paper: true\r"},
         {}},
        {"graph paper off, no title, no information", false, L"", L"",
         {L"    is background graph paper: false\r"},
         {L"Graph paper spacing", L"The Title", L"pageInfo is:"}},
    };
    for (const Case& c : cases)
    {
        page.SetGraphPaper(c.graphPaper);
        page.SetGraphPaperLineSpacing(0.25);
        page.SetTitle(c.title);
        page.SetPageInfo(c.info);
        object.received.clear();
        GraphoniTest::TraceCapture capture;
        page.Message(GMsg::kDebugTrace, nullptr);
        const std::vector<cppstring> entries = GraphoniTest::TraceCapture::Lines();
        ASSERT_GE(entries.size(), 2u) << c.what;
        const cppstring& own = entries[1];
        // The scene's page stands in no document: it has no number there.
        EXPECT_EQ(own.rfind(L"    Bounds: 0 0 10 7.5\r    Page Number: 0\r    Page color RGB: ", 0), 0u) << c.what;
        EXPECT_NE(own.find(L"    m_bDisplayPageInfo is: false\r"), cppstring::npos) << c.what;
        EXPECT_NE(own.find(L"    Display list size: 1\r"), cppstring::npos) << c.what;
        for (const cppstring& line : c.present)
            EXPECT_NE(own.find(line), cppstring::npos) << c.what;
        for (const cppstring& text : c.absent)
            EXPECT_EQ(own.find(text), cppstring::npos) << c.what;
        // Each object traced itself once.
        EXPECT_EQ(std::count(object.received.begin(), object.received.end(), GMsg::kDebugTrace), 1) << c.what;
    }
}
}  // namespace
}  // namespace InPageDescribeTest
