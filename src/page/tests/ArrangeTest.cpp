// Auto-arrange: which region each group of a page's objects gets, and what the page tells its
// objects afterwards. The page is 10 by 7.5.

#include <functional>
#include <string>
#include <vector>

#include "ArrangeScene.h"
#include "DataHooks.h"
#include "objects/GMessenger.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InArrangeTest
{
using ArrangeTest::ArrangeObject;
using ArrangeTest::Inset;
using ArrangeTest::SameRect;

namespace
{
class Arrange : public ArrangeTest::Scene
{
public:
    // Deletes every object of the page, for the next case.
    void Clear()
    {
        StdObjectPtrList& children = page.GetChildPtrList();
        while (!children.empty())
        {
            GStdObject* child = children.back();
            children.pop_back();
            delete child;
        }
        page.SetXBounds(GRealRect(0, 0, 10, 7.5));
    }

    // A table whose columns are so wide, with row numbers 0.3, a scroll bar 0.2 and a handle 0.1
    // wide: 0.6 beyond its columns.
    ArrangeObject& AddTable(std::vector<double> columns, const GRealRect& bounds = GRealRect(0, 0, 1, 1))
    {
        ArrangeObject& table = Add(kPageTableType, bounds);
        table.columnWidths = std::move(columns);
        table.rowNumberWidth = 0.3;
        table.scrollBarWidth = 0.2;
        table.handleWidth = 0.1;
        return table;
    }
    ArrangeObject& AddPicture(const GRealRect& bounds, int vaType = -1)
    {
        ArrangeObject& picture = Add(kPagePictureType, bounds);
        picture.keepsAspect = true;
        picture.vaType = vaType;
        return picture;
    }
};

struct Placed
{
    ArrangeObject* object;
    GRealRect bounds;
};

struct LayoutCase
{
    const char* what;
    std::function<std::vector<Placed>(Arrange&)> build;
};

void RunLayoutCases(Arrange& scene, GPage& page, const std::vector<LayoutCase>& cases,
                    const std::function<void()>& clear)
{
    for (const LayoutCase& c : cases)
    {
        clear();
        const std::vector<Placed> expected = c.build(scene);
        page.DoAutoArrange();
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(SameRect(expected[i].object->GetXBounds(), expected[i].bounds)) << c.what << ", object " << i;
    }
}

const GRealRect kPage(0, 0, 10, 7.5);

GRealRect PageWith(double left, double top, double right, double bottom) { return GRealRect(left, top, right, bottom); }

TEST_F(Arrange, EachGroupGetsItsRegion)
{
    const std::vector<LayoutCase> cases = {
        {"one graph fills the page less 0.02",
         [](Arrange& s) {
             ArrangeObject& graph = s.Add(kPageGraphCartesianType);
             return std::vector<Placed>{{&graph, Inset(kPage, 0.02)}};
         }},
        {"tables alone take the whole page",
         [](Arrange& s) {
             ArrangeObject& table = s.AddTable({1, 1, 1, 1});
             return std::vector<Placed>{{&table, Inset(kPage, 0.015)}};
         }},
        {"a graph and a table: the first three columns, 0.08 and the table's edges set the share",
         [](Arrange& s) {
             ArrangeObject& graph = s.Add(kPageGraphHistogramType);
             ArrangeObject& table = s.AddTable({1, 0.5, 0.25, 5});  // 1.75 + 0.08 + 0.6
             return std::vector<Placed>{{&graph, Inset(PageWith(2.43, 0, 10, 7.5), 0.02)},
                                        {&table, Inset(PageWith(0, 0, 2.43, 7.5), 0.015)}};
         }},
        {"columns narrower than 0.1 together count as 0.4",
         [](Arrange& s) {
             ArrangeObject& graph = s.Add(kPageGraphFFTType);
             ArrangeObject& table = s.AddTable({0.02, 0.03});  // 0.4 + 0.08 + 0.6
             return std::vector<Placed>{{&graph, Inset(PageWith(1.08, 0, 10, 7.5), 0.02)},
                                        {&table, Inset(PageWith(0, 0, 1.08, 7.5), 0.015)}};
         }},
        {"with graphs the tables take at most 0.4 of the width",
         [](Arrange& s) {
             ArrangeObject& graph = s.Add(kPageGraphCartesianType);
             ArrangeObject& table = s.AddTable({3, 3, 3});
             return std::vector<Placed>{{&graph, Inset(PageWith(4, 0, 10, 7.5), 0.02)},
                                        {&table, Inset(PageWith(0, 0, 4, 7.5), 0.015)}};
         }},
        {"a graph and text without pictures: the text takes a quarter",
         [](Arrange& s) {
             ArrangeObject& graph = s.Add(kPageGraphCartesianType);
             ArrangeObject& text = s.Add(kPageTextType);
             return std::vector<Placed>{{&graph, Inset(PageWith(2.5, 0, 10, 7.5), 0.02)},
                                        {&text, Inset(PageWith(0, 0, 2.49, 7.49), 0.01)}};
         }},
        {"graph, table and text: the table takes the left column down to 0.35 of the height from the bottom",
         [](Arrange& s) {
             ArrangeObject& graph = s.Add(kPageGraphCartesianType);
             ArrangeObject& table = s.AddTable({1});  // 1.08 + 0.6
             ArrangeObject& text = s.Add(kPageTextType);
             return std::vector<Placed>{{&graph, Inset(PageWith(1.68, 0, 10, 7.5), 0.02)},
                                        {&table, Inset(PageWith(0, 0, 1.68, 4.875), 0.015)},
                                        {&text, Inset(PageWith(0, 4.875, 1.67, 7.49), 0.01)}};
         }},
        {"a table region lower than the table's minimum grows to it",
         [](Arrange& s) {
             s.Add(kPageGraphCartesianType);
             ArrangeObject& table = s.AddTable({1});
             table.minimum = SRealPoint(0.1, 6);
             ArrangeObject& text = s.Add(kPageTextType);
             // The text's region starts where the table's ends.
             return std::vector<Placed>{{&text, Inset(PageWith(0, 6, 1.67, 7.49), 0.01)}};
         }},
        {"... but never below 0.9 of the page height",
         [](Arrange& s) {
             s.Add(kPageGraphCartesianType);
             ArrangeObject& table = s.AddTable({1});
             table.minimum = SRealPoint(0.1, 7);
             ArrangeObject& text = s.Add(kPageTextType);
             return std::vector<Placed>{{&text, Inset(PageWith(0, 6.75, 1.67, 7.49), 0.01)}};
         }},
        {"four digital meters: tables at least 3 wide, and they get half the meters' region",
         [](Arrange& s) {
             ArrangeObject& graph = s.Add(kPageGraphCartesianType);
             ArrangeObject& table = s.AddTable({1});  // 3.0 + 0.6
             std::vector<ArrangeObject*> meters;
             for (int i = 0; i < 4; ++i)
                 meters.push_back(&s.Add(kPageDigitalMeterType));
             // Meters' region: 4.875 to 7.5, its top moved down by half to 6.1875.
             const double cellHeight = (7.5 - 6.1875) / 2 - 0.01;
             const double cellWidth = 3.6 / 2 - 0.01;
             return std::vector<Placed>{
                 {&graph, Inset(PageWith(3.6, 0, 10, 7.5), 0.02)},
                 {&table, Inset(PageWith(0, 0, 3.6, 6.1675), 0.015)},
                 {meters[0], Inset(PageWith(0, 6.1875, cellWidth, 6.1875 + cellHeight), 0.01)},
                 {meters[3], Inset(PageWith(cellWidth, 6.1875 + cellHeight, 2 * cellWidth, 6.1875 + 2 * cellHeight),
                                   0.01)}};
         }},
        {"tables and text without graphs: the upper and the lower half",
         [](Arrange& s) {
             ArrangeObject& table = s.AddTable({1});
             ArrangeObject& text = s.Add(kPageTextType);
             return std::vector<Placed>{{&table, Inset(PageWith(0, 0, 10, 3.75), 0.015)},
                                        {&text, Inset(PageWith(0, 3.75, 9.99, 7.49), 0.01)}};
         }},
        {"a narrow picture keeps its place at the top left and the graph starts beside it",
         [](Arrange& s) {
             ArrangeObject& picture = s.AddPicture(GRealRect(5, 5, 7, 6.5));
             ArrangeObject& graph = s.Add(kPageGraphCartesianType);
             return std::vector<Placed>{{&picture, GRealRect(0, 0, 2, 1.5)},
                                        {&graph, Inset(PageWith(2, 0, 10, 7.5), 0.02)}};
         }},
        {"a wide picture shrinks to 0.4 of the page width",
         [](Arrange& s) {
             ArrangeObject& picture = s.AddPicture(GRealRect(1, 1, 7, 4));
             ArrangeObject& graph = s.Add(kPageGraphCartesianType);
             return std::vector<Placed>{{&picture, GRealRect(0, 0, 4, 2)},
                                        {&graph, Inset(PageWith(4, 0, 10, 7.5), 0.02)}};
         }},
        {"tables below pictures, as wide as they are",
         [](Arrange& s) {
             ArrangeObject& picture = s.AddPicture(GRealRect(1, 1, 4, 3));
             ArrangeObject& table = s.AddTable({1});
             return std::vector<Placed>{{&picture, GRealRect(0, 0, 3, 2)},
                                        {&table, Inset(PageWith(0, 2, 3, 7.5), 0.015)}};
         }},
        {"a gel photo lower than 0.65 of the page: tables from 0.65 H + 0.1, graphs down to 0.65 H",
         [](Arrange& s) {
             ArrangeObject& gel = s.AddPicture(GRealRect(2, 2, 5, 4), 1);
             ArrangeObject& graph = s.Add(kPageGraphCartesianType);
             ArrangeObject& table = s.AddTable({1});
             return std::vector<Placed>{{&gel, GRealRect(0, 0, 3, 2)},
                                        {&graph, Inset(PageWith(3.1, 0, 10, 4.875), 0.02)},
                                        {&table, Inset(PageWith(0, 4.975, 10, 7.5), 0.015)}};
         }},
        {"a gel photo higher than 0.67 of the page shrinks to it",
         [](Arrange& s) {
             ArrangeObject& gel = s.AddPicture(GRealRect(0, 0, 4, 6), 1);
             ArrangeObject& graph = s.Add(kPageGraphCartesianType);
             ArrangeObject& table = s.AddTable({1});
             return std::vector<Placed>{{&gel, GRealRect(0, 0, 3.35, 5.025)},
                                        {&graph, Inset(PageWith(3.45, 0, 10, 5.025), 0.02)},
                                        {&table, Inset(PageWith(0, 5.125, 10, 7.5), 0.015)}};
         }},
    };
    RunLayoutCases(*this, page, cases, [this] { Clear(); });
}

TEST_F(Arrange, ThermometersGoBesideTheirGraphsOrIntoAColumnOfTheirOwn)
{
    const std::vector<LayoutCase> cases = {
        {"five with room for three per column: a column 2.4 wide before the graphs",
         [](Arrange& s) {
             s.page.SetXBounds(GRealRect(0, 0, 10, 3.5));
             ArrangeObject& graph = s.Add(kPageGraphCartesianType);
             std::vector<ArrangeObject*> t;
             for (int i = 0; i < 5; ++i)
                 t.push_back(&s.AddThermometer());
             return std::vector<Placed>{{&graph, Inset(PageWith(2.42, 0, 10, 3.5), 0.02)},
                                        {t[0], GRealRect(0, 0, 1.2, 3.5 / 3)},
                                        {t[4], GRealRect(1.2, 1.75, 2.4, 3.5)}};
         }},
        {"without graphs the column stands at the right and the tables end before it",
         [](Arrange& s) {
             ArrangeObject& table = s.AddTable({1});
             ArrangeObject& thermometer = s.AddThermometer();
             return std::vector<Placed>{{&table, Inset(PageWith(0, 0, 8.78, 7.5), 0.015)},
                                        {&thermometer, GRealRect(8.8, 0, 10, 7.5)}};
         }},
        // Lower than one thermometer: one per column rather than a division by zero.
        {"a page lower than one thermometer",
         [](Arrange& s) {
             s.page.SetXBounds(GRealRect(0, 0, 10, 0.5));
             ArrangeObject& table = s.AddTable({1});
             std::vector<ArrangeObject*> t;
             for (int i = 0; i < 3; ++i)
                 t.push_back(&s.AddThermometer());
             return std::vector<Placed>{{&table, Inset(PageWith(0, 0, 6.38, 0.5), 0.015)},
                                        {t[0], GRealRect(6.4, -0.25, 7.6, 0.75)},
                                        {t[2], GRealRect(8.8, -0.25, 10, 0.75)}};
         }},
    };
    RunLayoutCases(*this, page, cases, [this] { Clear(); });
}

TEST_F(Arrange, AThermometerLinkedToACartesianGraphMovesBesideItAndLeavesTheColumn)
{
    ArrangeObject& graph = Add(kPageGraphCartesianType);
    ArrangeObject& table = AddTable({1});
    ArrangeObject& linked = AddThermometer();
    linked.SetYLinkIDs({graph.GetID()});
    ArrangeObject& linkedToTable = AddThermometer();
    linkedToTable.SetYLinkIDs({table.GetID()});
    page.DoAutoArrange();
    EXPECT_EQ(linked.linkedResizes, 1);
    EXPECT_EQ(linkedToTable.linkedResizes, 0);
    // The one unlinked thermometer stands in its column left of the graphs.
    EXPECT_TRUE(SameRect(linkedToTable.GetXBounds(), GRealRect(1.68, 0, 2.88, 7.5)));
    EXPECT_TRUE(SameRect(graph.GetXBounds(), Inset(PageWith(2.9, 0, 10, 7.5), 0.02)));
}

TEST_F(Arrange, GroupsFollowTheirIDsNotThePageOrder)
{
    ArrangeObject& older = Add(kPageGraphCartesianType);
    ArrangeObject& newer = Add(kPageGraphCartesianType);
    page.GetChildPtrList().reverse();
    page.DoAutoArrange();
    EXPECT_TRUE(SameRect(older.GetXBounds(), Inset(PageWith(0, 0, 10, 3.75), 0.02)));
    EXPECT_TRUE(SameRect(newer.GetXBounds(), Inset(PageWith(0, 3.75, 10, 7.5), 0.02)));
}

TEST_F(Arrange, LockedTablesGetTheirWidthButKeepTheirPlace)
{
    Add(kPageGraphCartesianType);
    ArrangeObject& table = AddTable({1}, GRealRect(5, 5, 6, 6));
    table.locked = true;
    page.DoAutoArrange();
    EXPECT_TRUE(SameRect(table.GetXBounds(), GRealRect(5, 5, 6.68, 6)));
    EXPECT_TRUE(table.Received(GMsg::kTableToRestoredSize));
}

TEST_F(Arrange, HiddenObjectsOfHandheldDocumentsStayWhereTheyAre)
{
    struct Case
    {
        const char* what;
        bool nbStyle;
        bool moves;
    };
    const Case cases[] = {{"a handheld document", true, false}, {"any other document", false, true}};
    for (const Case& c : cases)
    {
        Clear();
        GraphoniTest::DocumentFileQueriesScope queries;
        SDocumentFileQueries answers = queries.Previous();
        answers.isFileNBStyle = c.nbStyle ? +[] { return true; } : +[] { return false; };
        queries.Install(answers);
        Add(kPageGraphCartesianType);
        ArrangeObject& hidden = Add(kPageTextType, GRealRect(7, 7, 8, 7.2));
        hidden.visible = false;
        page.DoAutoArrange();
        EXPECT_EQ(!SameRect(hidden.GetXBounds(), GRealRect(7, 7, 8, 7.2)), c.moves) << c.what;
    }
}

TEST_F(Arrange, AnEmptyPageDoesNothingAtAll)
{
    page.SetAutoArrangeNextDraw(true);
    page.DoAutoArrange();
    EXPECT_TRUE(page.IsAutoArrangeNextDraw());
}

TEST_F(Arrange, HelpersAndSubordinatesStayButEveryObjectHearsTheArrangementEnd)
{
    ArrangeObject& helper = Add(kPageHelperDataStatisticsType, GRealRect(1, 1, 2, 2));
    helper.arrangeable = false;
    ArrangeObject& owner = Add(kPageGraphCartesianType, GRealRect(3, 3, 4, 4));
    owner.arrangeable = false;
    ArrangeObject& annotation = Add(kPageTextAnnotationType, GRealRect(5, 5, 6, 6));
    page.GetChildPtrList().remove(&annotation);
    owner.AddSubordinateObject(&annotation);
    // A subordinate lays itself out at its offset from its owner.
    annotation.ResizeElementAreas(nullptr);
    const GRealRect annotationBounds = annotation.GetXBounds();
    page.SetAutoArrangeNextDraw(true);

    page.DoAutoArrange();
    EXPECT_FALSE(page.IsAutoArrangeNextDraw());
    const std::vector<std::pair<ArrangeObject*, GRealRect>> stayed = {
        {&helper, GRealRect(1, 1, 2, 2)}, {&owner, GRealRect(3, 3, 4, 4)}, {&annotation, annotationBounds}};
    for (const auto& [object, bounds] : stayed)
    {
        EXPECT_TRUE(SameRect(object->GetXBounds(), bounds));
        EXPECT_GT(object->layouts, 0);
        EXPECT_TRUE(object->Received(GMsg::kRefresh));
        EXPECT_TRUE(object->Received(GMsg::kAutoArrangeFinished));
    }
}

TEST_F(Arrange, MoviesAndPicturesAreToldToLayThemselvesOutAgainLater)
{
    ArrangeObject& picture = AddPicture(GRealRect(0, 0, 1, 1));
    ArrangeObject& gauge = Add(kPageGaugeType, GRealRect(0, 0, 1, 1));
    gauge.keepsAspect = true;
    ArrangeObject& movie = Add(kPageMovieType, GRealRect(0, 0, 1, 1));
    movie.keepsAspect = true;
    page.DoAutoArrange();
    StdIDVector relayouts;
    for (const SMessage& posted : GMessenger::GetPendingMessages())
    {
        if (posted.message == GMsg::kForceRelayout)
            relayouts.push_back(posted.targetID);
    }
    EXPECT_EQ(relayouts, (StdIDVector{picture.GetID(), movie.GetID()}));
}

TEST_F(Arrange, RequestsOnlyMarkThePageAndTheCommandRecordsOneUndoStepFirst)
{
    ArrangeObject& graph = Add(kPageGraphCartesianType, GRealRect(1, 1, 2, 2));
    page.AutoArrange();
    EXPECT_TRUE(page.IsAutoArrangeNextDraw());
    EXPECT_TRUE(graph.Received(GMsg::kRefresh));
    EXPECT_TRUE(SameRect(graph.GetXBounds(), GRealRect(1, 1, 2, 2)));
    EXPECT_TRUE(ArrangeTest::gUndoLabels.empty());

    page.SetAutoArrangeNextDraw(false);
    page.UserAutoArrange();
    EXPECT_TRUE(page.IsAutoArrangeNextDraw());
    EXPECT_EQ(ArrangeTest::gUndoLabels, (std::vector<cppstring>{L"Auto Arrange"}));
}
}  // namespace
}  // namespace InArrangeTest
