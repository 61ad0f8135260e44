// The controller keeps each thermometer of a page Y-linked to graphs that plot its column.
#include <gtest/gtest.h>

#include <memory>

#include "DataWorldScene.h"
#include "collection/GMBLBrain.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "graph/GUIGraphCartesian.h"
#include "meters/GUIThermometer.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "page/GPage.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InThermometerLinkTest
{
namespace
{
// Graph G plots temperature, graph H pressure; the thermometer shows temperature.
class ThermometerLinkTest : public ::testing::Test
{
protected:
    ThermometerLinkTest() : m_dataSet(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
        G = Add(new GUIGraphCartesian(m_page.get()));
        H = Add(new GUIGraphCartesian(m_page.get()));
        thermometer = Add(new GUIThermometer(m_page.get()));
        G->SetBaseColumnID(time->GetID(), false);
        G->AppendTraceID(temperature->GetID(), 0);
        H->SetBaseColumnID(time->GetID(), false);
        H->AppendTraceID(pressure->GetID(), 0);
        thermometer->SetColumnID(temperature->GetID());
    }

    template <class T>
    T* Add(T* object)
    {
        object->EnableBroadcasting();
        m_page->GetChildPtrList().push_back(object);
        return object;
    }
    GColumn* AddColumn() { return GraphoniTest::AppendBareColumn(m_dataSet); }
    static void Link(GUIObject* a, GUIObject* b)
    {
        a->AddYLinkIDs(b->GetID());
        b->AddYLinkIDs(a->GetID());
    }

    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
    GColumn* time = AddColumn();
    GColumn* temperature = AddColumn();
    GColumn* pressure = AddColumn();
    std::unique_ptr<GPage> m_page = std::make_unique<GPage>(nullptr);
    GUIGraph2D* G = nullptr;
    GUIGraph2D* H = nullptr;
    GUIThermometer* thermometer = nullptr;
    GMBLBrain m_controller{nullptr};
};

TEST_F(ThermometerLinkTest, AThermometerLeavesAGraphThatNoLongerPlotsItsColumnForOneThatDoes)
{
    Link(thermometer, H);
    m_controller.VerifyYLinks(m_page.get());
    EXPECT_EQ(thermometer->GetYLinkIDs(), StdIDVector{G->GetID()});
    EXPECT_EQ(G->GetYLinkIDs(), StdIDVector{thermometer->GetID()});
    EXPECT_TRUE(H->GetYLinkIDs().empty());
}

TEST_F(ThermometerLinkTest, LinksThatStillHoldAreKept)
{
    const struct
    {
        const char* name;
        bool linkToG;
    } cases[] = {{"linked to the plotting graph", true}, {"linked to nothing: it finds it", false}};
    for (const auto& c : cases)
    {
        thermometer->SetYLinkIDs({});
        G->SetYLinkIDs({});
        if (c.linkToG)
            Link(thermometer, G);
        m_controller.VerifyYLinks(m_page.get());
        EXPECT_EQ(thermometer->GetYLinkIDs(), StdIDVector{G->GetID()}) << c.name;
        EXPECT_EQ(G->GetYLinkIDs(), StdIDVector{thermometer->GetID()}) << c.name;
    }
}

TEST_F(ThermometerLinkTest, AThermometerWhoseColumnNoGraphPlotsEndsUnlinked)
{
    thermometer->SetColumnID(time->GetID());
    Link(thermometer, H);
    m_controller.VerifyYLinks(m_page.get());
    EXPECT_FALSE(thermometer->IsYLinked());
    EXPECT_TRUE(H->GetYLinkIDs().empty());
    m_controller.VerifyYLinks(nullptr);
}
}  // namespace
}  // namespace InThermometerLinkTest
