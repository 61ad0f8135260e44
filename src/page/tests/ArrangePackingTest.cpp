// The page's layout tools: packing from a corner, slots of a region, and the placement of each
// group of objects in its region.

#include <string>
#include <vector>

#include "ArrangeScene.h"
#include "page/GPage_Arrange.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InArrangePackingTest
{
using ArrangeTest::ArrangeObject;
using ArrangeTest::Inset;
using ArrangeTest::SameRect;

namespace
{
class ArrangePacking : public ArrangeTest::Scene
{
};

TEST_F(ArrangePacking, ObjectsPackFromTheCornerIntoTheLargerWholeAndIntoGapsLargerBothWays)
{
    struct Case
    {
        const char* what;
        GRealRect bounds;
        std::vector<SRealPoint> sizes;
        std::vector<GRealRect> placed;
        GRealRect packed;
    };
    const Case cases[] = {
        {"equal sizes: equal areas go below", GRealRect(1, 1, 9, 9), {{2, 1}, {2, 1}},
         {GRealRect(1, 1, 3, 2), GRealRect(1, 2, 3, 3)}, GRealRect(1, 1, 3, 3)},
        {"4 by 1 then 1 by 1: below (area 8) beats right (area 5); the strip beside takes a smaller one",
         GRealRect(0, 0, 10, 10), {{4, 1}, {1, 1}, {0.5, 0.5}},
         {GRealRect(0, 0, 4, 1), GRealRect(0, 1, 1, 2), GRealRect(1, 1, 1.5, 1.5)}, GRealRect(0, 0, 4, 2)},
        {"a gap exactly as wide as the object does not take it", GRealRect(0, 0, 10, 10), {{4, 1}, {1, 1}, {3, 0.5}},
         {GRealRect(0, 0, 4, 1), GRealRect(0, 1, 1, 2), GRealRect(4, 0, 7, 0.5)}, GRealRect(0, 0, 7, 2)},
        {"a tall object, then one to its right, then one into the strip below that", GRealRect(0, 0, 10, 10),
         {{1, 3}, {1, 1}, {0.5, 0.5}}, {GRealRect(0, 0, 1, 3), GRealRect(1, 0, 2, 1), GRealRect(1, 1, 1.5, 1.5)},
         GRealRect(0, 0, 2, 3)},
        {"a gap takes one object only", GRealRect(0, 0, 10, 10), {{4, 1}, {1, 1}, {0.5, 0.5}, {0.5, 0.5}},
         {GRealRect(0, 0, 4, 1), GRealRect(0, 1, 1, 2), GRealRect(1, 1, 1.5, 1.5), GRealRect(0, 2, 0.5, 2.5)},
         GRealRect(0, 0, 4, 2.5)},
    };
    for (const Case& c : cases)
    {
        std::vector<GUIObject*> objects;
        for (const SRealPoint& size : c.sizes)
            objects.push_back(&Add(kPageRectangleType, GRealRect(5, 5, 5 + size.x, 5 + size.y)));
        EXPECT_TRUE(SameRect(PageArrange::PackObjects(objects, c.bounds), c.packed)) << c.what;
        for (std::size_t i = 0; i < objects.size(); ++i)
            EXPECT_TRUE(SameRect(objects[i]->GetXBounds(), c.placed[i])) << c.what << ", object " << i;
    }
}

TEST_F(ArrangePacking, PackingGrowsAnObjectSmallerThanItsMinimumAboutItsCentre)
{
    ArrangeObject& small = Add(kPageRectangleType, GRealRect(0, 0, 1, 0.2));
    small.minimum = SRealPoint(0.5, 1.0);
    PageArrange::PackObjects({&small}, GRealRect(2, 2, 8, 8));
    EXPECT_TRUE(SameRect(small.GetXBounds(), GRealRect(2, 1.6, 3, 2.6)));
}

TEST_F(ArrangePacking, RegionsAreCutIntoSlotsInsetByTheirMargins)
{
    using Packer = GRealRect (*)(unsigned, unsigned, const GRealRect&);
    const GRealRect region(0, 0, 12, 8);
    struct Case
    {
        const char* what;
        Packer packer;
        unsigned n;
        unsigned i;
        GRealRect slot;
        double inset;
    };
    const Case cases[] = {
        {"tables: four in two rows of two, the first", &PageArrange::VRegionPack, 4, 0, GRealRect(0, 0, 6, 4), 0.015},
        {"tables: four in two rows of two, the last", &PageArrange::VRegionPack, 4, 3, GRealRect(6, 4, 12, 8), 0.015},
        {"tables: six, the fourth starts the bottom row", &PageArrange::VRegionPack, 6, 3, GRealRect(0, 4, 4, 8), 0.015},
        {"tables: five side by side", &PageArrange::VRegionPack, 5, 4, GRealRect(9.6, 0, 12, 8), 0.015},
        {"tables: one takes the region", &PageArrange::VRegionPack, 1, 0, region, 0.015},
        {"objects: three stacked", &PageArrange::HRegionPack, 3, 2, GRealRect(0, 16.0 / 3, 12, 8), 0.015},
        {"objects: six in two columns of three", &PageArrange::HRegionPack, 6, 4, GRealRect(6, 8.0 / 3, 12, 16.0 / 3), 0.015},
        {"graphs: four stacked, never two columns", &PageArrange::HRegionPackStackOnly, 4, 1, GRealRect(0, 2, 12, 4), 0.02},
        {"graphs: one takes the region", &PageArrange::HRegionPackStackOnly, 1, 0, region, 0.02},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SameRect(c.packer(c.n, c.i, region), Inset(c.slot, c.inset))) << c.what;
}

TEST_F(ArrangePacking, GraphsStackAndTablesStandSideBySideButLockedOnesKeepTheirPlaces)
{
    const GRealRect region(2, 0, 10, 6);
    ArrangeObject& first = Add(kPageGraphCartesianType);
    ArrangeObject& locked = Add(kPageGraphCartesianType, GRealRect(0, 0, 1, 1));
    locked.locked = true;
    ArrangeObject& third = Add(kPageGraphCartesianType);
    page.PlaceGraphs({&first, &locked, &third}, region);
    EXPECT_TRUE(SameRect(first.GetXBounds(), Inset(GRealRect(2, 0, 10, 2), 0.02)));
    EXPECT_TRUE(SameRect(locked.GetXBounds(), GRealRect(0, 0, 1, 1)));
    EXPECT_TRUE(SameRect(third.GetXBounds(), Inset(GRealRect(2, 4, 10, 6), 0.02)));

    ArrangeObject& table = Add(kPageTableType);
    ArrangeObject& lockedTable = Add(kPageTableType, GRealRect(0, 0, 1, 1));
    lockedTable.locked = true;
    page.PlaceTables({&table, &lockedTable}, region);
    EXPECT_TRUE(SameRect(table.GetXBounds(), Inset(GRealRect(2, 0, 6, 6), 0.015)));
    EXPECT_TRUE(SameRect(lockedTable.GetXBounds(), GRealRect(0, 0, 1, 1)));
}

TEST_F(ArrangePacking, TextAndMetersFillOneColumnUpToThreeThenTwoColumnsTopToBottom)
{
    const GRealRect region(0, 0, 4, 6);
    struct Case
    {
        const char* what;
        std::size_t count;
        std::vector<GRealRect> cells;  // before the 0.01 inset
    };
    const double h3 = 6.0 / 3 - 0.01;
    const double h2 = 6.0 / 2 - 0.01;
    const double w1 = 4.0 - 0.01;
    const double w2 = 4.0 / 2 - 0.01;
    const Case cases[] = {
        {"one", 1, {GRealRect(0, 0, w1, 6 - 0.01)}},
        {"three: one column of three", 3,
         {GRealRect(0, 0, w1, h3), GRealRect(0, h3, w1, 2 * h3), GRealRect(0, 2 * h3, w1, 3 * h3)}},
        {"four: two columns of two", 4,
         {GRealRect(0, 0, w2, h2), GRealRect(0, h2, w2, 2 * h2), GRealRect(w2, 0, 2 * w2, h2),
          GRealRect(w2, h2, 2 * w2, 2 * h2)}},
        {"five: columns of three and two", 5,
         {GRealRect(0, 0, w2, h3), GRealRect(0, h3, w2, 2 * h3), GRealRect(0, 2 * h3, w2, 3 * h3),
          GRealRect(w2, 0, 2 * w2, h3), GRealRect(w2, h3, 2 * w2, 2 * h3)}},
    };
    for (const Case& c : cases)
    {
        std::vector<GUIObject*> objects;
        for (std::size_t i = 0; i < c.count; ++i)
            objects.push_back(&Add(kPageTextType));
        page.PlaceTextAndMeters(objects, region);
        for (std::size_t i = 0; i < c.count; ++i)
            EXPECT_TRUE(SameRect(objects[i]->GetXBounds(), Inset(c.cells[i], 0.01))) << c.what << ", object " << i;
    }
}

TEST_F(ArrangePacking, ADigitalMeterInATallCellIsHalfAsHighAsTheCellIsWideAndLocksAreNotAsked)
{
    ArrangeObject& meter = Add(kPageDigitalMeterType);
    meter.locked = true;
    page.PlaceTextAndMeters({&meter}, GRealRect(0, 0, 2, 6));
    const double width = 2 - 0.01;
    EXPECT_TRUE(SameRect(meter.GetXBounds(), Inset(GRealRect(0, 0, width, width / 2), 0.01)));
}

TEST_F(ArrangePacking, UnlinkedThermometersFillColumnsAndTheLastColumnSharesItsHeight)
{
    struct Case
    {
        const char* what;
        std::size_t count;
        GRealRect region;
        std::vector<GRealRect> placed;
    };
    const Case cases[] = {
        {"five with room for three: columns of three and two, upper and lower half", 5, GRealRect(10, 0, 12.4, 3.5),
         {GRealRect(10, 0, 11.2, 3.5 / 3), GRealRect(10, 3.5 / 3, 11.2, 7.0 / 3), GRealRect(10, 7.0 / 3, 11.2, 3.5),
          GRealRect(11.2, 0, 12.4, 1.75), GRealRect(11.2, 1.75, 12.4, 3.5)}},
        {"two with room for five: one column", 2, GRealRect(0, 0, 1.2, 5),
         {GRealRect(0, 0, 1.2, 2.5), GRealRect(0, 2.5, 1.2, 5)}},
        // Lower than one thermometer: one per column, each grown about its cell to its minimum.
        {"a region lower than one thermometer", 3, GRealRect(0, 0, 3.6, 0.5),
         {GRealRect(0, -0.25, 1.2, 0.75), GRealRect(1.2, -0.25, 2.4, 0.75), GRealRect(2.4, -0.25, 3.6, 0.75)}},
    };
    for (const Case& c : cases)
    {
        std::vector<GUIObject*> thermometers;
        for (std::size_t i = 0; i < c.count; ++i)
            thermometers.push_back(&AddThermometer());
        page.PlaceUnlinkedThermometers(thermometers, c.region);
        for (std::size_t i = 0; i < c.count; ++i)
            EXPECT_TRUE(SameRect(thermometers[i]->GetXBounds(), c.placed[i])) << c.what << ", thermometer " << i;
    }
}

TEST_F(ArrangePacking, LinkedThermometersEachMoveBesideTheirGraph)
{
    ArrangeObject& first = AddThermometer();
    ArrangeObject& second = AddThermometer();
    page.PlaceThermometers({&first, &second});
    EXPECT_EQ(first.linkedResizes, 1);
    EXPECT_EQ(second.linkedResizes, 1);
}

TEST_F(ArrangePacking, ThePeakSummaryListingAColumnsFirstPeakTakesItsInitialPlace)
{
    ArrangeObject& graph = Add(kPageGraphCartesianType);
    graph.traceColumns = {501, 502, 503};
    ArrangeObject& peakA = Add(kPageHelperDataGCPeakIntegralType);
    peakA.traceColumn = 502;
    ArrangeObject& peakB = Add(kPageHelperDataGCPeakIntegralType);
    peakB.traceColumn = 502;
    ArrangeObject& peakC = Add(kPageHelperDataGCPeakIntegralType);
    peakC.traceColumn = 501;
    for (ArrangeObject* peak : {&peakA, &peakB, &peakC})
    {
        page.GetChildPtrList().remove(peak);
        graph.AddSubordinateObject(peak);
    }
    ArrangeObject& listsB = Add(kPageHelperGCPeakIntegralSummaryType);
    listsB.peaks = {peakB.GetID()};
    ArrangeObject& listsAFirst = Add(kPageHelperGCPeakIntegralSummaryType);
    listsAFirst.peaks = {peakC.GetID(), peakA.GetID()};
    ArrangeObject& listsASecond = Add(kPageHelperGCPeakIntegralSummaryType);
    listsASecond.peaks = {peakA.GetID()};
    // A summary of a peak on no graph stays.
    ArrangeObject& stray = Add(kPageHelperGCPeakIntegralSummaryType);
    stray.peaks = {99999};

    page.PlaceGCSummaryHelpers();
    // Column 501's first peak is C, column 502's is A: the first summary listing each moves once.
    EXPECT_EQ(listsB.initialBounds, 0);
    EXPECT_EQ(listsAFirst.initialBounds, 2);
    EXPECT_EQ(listsASecond.initialBounds, 0);
    EXPECT_EQ(stray.initialBounds, 0);
}
}  // namespace
}  // namespace InArrangePackingTest
