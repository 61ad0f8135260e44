#pragma once

// A page on show under an application root that passes every message down its tree, as the
// application and the document do, with a page-object factory that makes plain page objects,
// text annotations and arrowheads. Objects are appended to the page in the order made.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "DataHooks.h"
#include "MessageHooks.h"
#include "PageHooks.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIArrowhead.h"
#include "page/GUIObject.h"
#include "page/GUITextAnnotation.h"

namespace SubordinateTest
{
inline StdIDT gCurrentPageID = 0;
inline StdIDT CurrentPageID() { return gCurrentPageID; }
inline std::vector<cppstring> gUndoTitles;
inline void RecordUndo(const cppstring& title, bool, bool) { gUndoTitles.push_back(title); }

// A page object of any kind, whose answers the tests set.
class PlainObject : public GUIObject
{
public:
    PlainObject(EStdObjectType type, GStdObject* parent) : GUIObject(type, parent) { EnableBroadcasting(); }
    bool IsColumnUsedInYLinkedAxis(StdIDT column) override { return column != 0 && column == shownColumn; }
    // A vertical scale when scaled is set, as meters and graphs have.
    bool IsYLinkable() override { return scaled; }
    double GetYLinkMin() override { return scaled ? yMin : GUIObject::GetYLinkMin(); }
    double GetYLinkMax() override { return scaled ? yMax : GUIObject::GetYLinkMax(); }
    bool IsYLinkLog() override { return scaled && yLog; }
    void SetYLinkMin(double value) override { yMin = value; }
    void SetYLinkMax(double value) override { yMax = value; }
    void SetYLinkLog(bool log) override { yLog = log; }
    bool scaled = false;
    double yMin = 0.0;
    double yMax = 1.0;
    bool yLog = false;
    GRealRect XGetLegalRectForArrowheads() override
    {
        return legal.has_value() ? *legal : GUIObject::XGetLegalRectForArrowheads();
    }
    StdIDT shownColumn = 0;
    std::optional<GRealRect> legal;
};

// The application: passes messages to its children (not the renumbering pairs, which walk the
// tree themselves) and records what it hears itself.
class Root : public GStdObject
{
public:
    Root() : GStdObject(kApplicationBrainType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        heard.push_back(message);
        if (message == GMsg::kHelperObjectClosed && data != nullptr)
            closedHelpers.push_back(*static_cast<StdIDT*>(data));
        GStdObject::Message(message, data);
        if (message != GMsg::kObjectIDChanged && message != GMsg::kObjectDuplicated)
            MessageToAllChildren(message, data, true);
        return 0;
    }
    std::vector<GMsg::EMessage> heard;
    StdIDVector closedHelpers;
};

class Scene : public ::testing::Test
{
protected:
    Scene()
    {
        root.GetChildPtrList().push_back(page);
        page->SetXBounds(GRealRect(0, 0, 8, 10));
        gCurrentPageID = page->GetID();
        SDataApplicationServices services = m_services.Previous();
        services.currentPageID = &CurrentPageID;
        services.recordComboUndo = &RecordUndo;
        m_services.Install(services);
        gUndoTitles.clear();
        GMessenger::DeleteAllPendingMessages();
    }
    ~Scene() override
    {
        gCurrentPageID = 0;
        GMessenger::DeleteAllPendingMessages();
    }

    static std::unique_ptr<GStdObject> Make(EStdObjectType type, GStdObject* parent)
    {
        if (type == kPageTextAnnotationType)
        {
            auto annotation = std::make_unique<GUITextAnnotation>(parent);
            annotation->SetXBounds(GRealRect(0, 0, 2, 0.5));
            annotation->EnableBroadcasting();
            return annotation;
        }
        if (type == kPageArrowheadType)
        {
            auto arrowhead = std::make_unique<GUIArrowhead>(parent);
            arrowhead->EnableBroadcasting();
            return arrowhead;
        }
        return std::make_unique<PlainObject>(type, parent);
    }

    // A page object at the end of the page's list.
    PlainObject& Add(EStdObjectType type, const GRealRect& bounds = GRealRect(1, 1, 5, 4))
    {
        auto* object = new PlainObject(type, page);
        page->GetChildPtrList().push_back(object);
        object->SetXBounds(bounds);
        return *object;
    }

    // Makes sub a subordinate of owner without moving it in the page's list.
    static void Subordinate(GUIObject& owner, GUIObject& sub)
    {
        sub.SetSubordinateToID(owner.GetID());
        owner.RegisterListener(sub.GetID());
    }

    StdIDVector PageOrder() const { return page->GetChildIDVector(); }

    static StdIDVector IDs(const StdObjectPtrVector& objects)
    {
        StdIDVector ids;
        for (const GStdObject* object : objects)
            ids.push_back(object->GetID());
        return ids;
    }
    template <typename Container>
    static StdIDVector IDsOf(const Container& objects)
    {
        StdIDVector ids;
        for (const auto* object : objects)
            ids.push_back(object->GetID());
        return ids;
    }

    Root root;
    GraphoniTest::ApplicationObjectScope m_application{&root};
    GraphoniTest::DataApplicationServicesScope m_services;
    GraphoniTest::PageObjectFactoryScope m_factory{&Scene::Make};
    GPage* page = new GPage(&root);
};

// The page G, L, T, A: the legend L and the annotation T belong to the graph G, the arrowhead A
// to T.
class OwnerScene : public Scene
{
protected:
    PlainObject& G = Add(kPageGraphCartesianType);
    PlainObject& L = Add(kPageHelperLegendType);
    PlainObject& T = Add(kPageTextAnnotationType);
    PlainObject& A = Add(kPageArrowheadType);

    OwnerScene()
    {
        Subordinate(G, L);
        Subordinate(G, T);
        Subordinate(T, A);
    }
};
}  // namespace SubordinateTest
