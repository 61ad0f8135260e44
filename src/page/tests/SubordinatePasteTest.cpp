// After page objects are read or pasted, the object model's sequence (574, 575, 36, 576, 47, 52)
// renumbers clashing IDs in the subordinate-to IDs and link lists, and drops references to
// objects that do not exist.

#include <gtest/gtest.h>

#include <algorithm>

#include "SubordinateScene.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace SubordinateTest
{
namespace InSubordinatePasteTest
{
namespace
{
class PasteScene : public Scene
{
protected:
    // A copy read back with the ID it was stored under; it takes a fresh one when that clashes.
    PlainObject& Read(EStdObjectType type, StdIDT storedID)
    {
        PlainObject& object = Add(type);
        object.SetID(storedID);
        return object;
    }
};

TEST_F(PasteScene, ClashingIDsAreRenumberedAndDanglingReferencesDropped)
{
    PlainObject& graph = Add(kPageGraphCartesianType);
    PlainObject& legend = Add(kPageHelperLegendType);
    Subordinate(graph, legend);
    PlainObject& other = Add(kPageGraphCartesianType);
    const StdIDT g = graph.GetID(), l = legend.GetID(), o = other.GetID();
    graph.SetXLinkIDs({o});
    other.SetXLinkIDs({g});

    // Paste copies of both graphs and the legend, stored with their IDs and references.
    const StdIDT gone = 987654;
    GStdObject::StartDuplicateIDTracking();
    PlainObject& graphCopy = Read(kPageGraphCartesianType, g);
    PlainObject& legendCopy = Read(kPageHelperLegendType, l);
    PlainObject& otherCopy = Read(kPageGraphCartesianType, o);
    PlainObject& stray = Read(kPageHelperDataStatisticsType, 0);
    legendCopy.SetSubordinateToID(g);
    graphCopy.RegisterListener(l);
    graphCopy.SetXLinkIDs({o, gone, o});
    graphCopy.SetYLinkIDs({gone, o});
    otherCopy.SetXLinkIDs({g});
    stray.SetSubordinateToID(gone);
    root.heard.clear();
    GStdObject::EndDuplicateIDTracking();

    const StdIDT g2 = graphCopy.GetID(), l2 = legendCopy.GetID(), o2 = otherCopy.GetID();
    ASSERT_NE(g2, g);
    ASSERT_NE(l2, l);
    ASSERT_NE(o2, o);
    // The messages arrive in this order.
    const std::vector<GMsg::EMessage> order{GMsg::kObjectIDChanged, GMsg::kObjectDuplicated, GMsg::kSetTagged,
                                            GMsg::kObjectIDsRemapped, GMsg::kRemoveNullListeners,
                                            GMsg::kValidateObjectIDs};
    std::vector<GMsg::EMessage> heard;
    for (const GMsg::EMessage message : root.heard)
    {
        if (std::find(order.begin(), order.end(), message) != order.end() &&
            (heard.empty() || heard.back() != message))
            heard.push_back(message);
    }
    EXPECT_EQ(heard, (std::vector<GMsg::EMessage>{GMsg::kObjectDuplicated, GMsg::kSetTagged, GMsg::kObjectIDsRemapped,
                                                  GMsg::kRemoveNullListeners, GMsg::kValidateObjectIDs}));

    // The copy of the legend belongs to the copy of the graph, attached.
    EXPECT_EQ(legendCopy.GetSubordinateToID(), g2);
    EXPECT_EQ(graphCopy.GetSubordinateObjectIDs(kNoObjectType), (StdIDVector{l2}));
    EXPECT_EQ(graph.GetSubordinateObjectIDs(kNoObjectType), (StdIDVector{l}));
    // Links follow the new ID and lose what does not exist: pruned, ascending, once each.
    EXPECT_EQ(graphCopy.GetXLinkIDs(), (StdIDVector{o2}));
    EXPECT_EQ(graphCopy.GetYLinkIDs(), (StdIDVector{o2}));
    EXPECT_EQ(otherCopy.GetXLinkIDs(), (StdIDVector{g2}));
    // An owner that does not exist is forgotten.
    EXPECT_EQ(stray.GetSubordinateToID(), 0u);
    EXPECT_FALSE(stray.IsSubordinate());
    // The originals keep theirs.
    EXPECT_EQ(legend.GetSubordinateToID(), g);
    EXPECT_EQ(other.GetXLinkIDs(), (StdIDVector{g}));
}
}  // namespace
}  // namespace InSubordinatePasteTest
}  // namespace SubordinateTest
