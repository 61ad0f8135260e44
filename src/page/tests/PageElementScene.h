#pragma once

// A page on show (0, 0, 8, 10) under an application object, with page objects whose answers to
// the page element's questions the tests set, and which count what the element asks of them.

#include <gtest/gtest.h>

#include <vector>

#include "DataHooks.h"
#include "DiagnosticsHooks.h"
#include "MessageHooks.h"
#include "gx/GXDrawingContext.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"

namespace PageElementTest
{
inline StdIDT gCurrentPageID = 0;
inline int gUndoSteps = 0;

inline StdIDT CurrentPageID() { return gCurrentPageID; }
inline void CountUndo(const cppstring&, bool, bool) { ++gUndoSteps; }

class TestObject : public GUIObject
{
public:
    explicit TestObject(GStdObject* parent) : GUIObject(kPageRectangleType, parent) { EnableBroadcasting(); }

    bool IsResizable() override { return resizable; }
    bool IsLocked() override { return locked; }
    // Either the test's own mark or the page object's selection (a press selects).
    bool IsSelected() override { return selected || GUIObject::IsSelected(); }
    bool XIsSelected() const override { return selected; }
    bool XIsTransparent() override { return transparent; }
    GRealRect IgnoreInConstraint() override { return margins; }
    bool ConstraintAspectByDefault() override { return aspectByDefault; }
    bool IsMoveSubordinateWithParent() override { return moveWithParent; }
    GUIObject* GetSubordinateToPtr() override { return owner; }
    SRealPoint GetMinimumSize() override { return minimum; }
    SRealPoint XComputeNewExtents(GXDrawingContext* context) override
    {
        return extents.x < 0 ? GUIObject::XComputeNewExtents(context) : extents;
    }
    SRealPoint XGetPadding() override { return padding; }

    void ResizeElementAreas(GXDrawingContext* context) override
    {
        ++layouts;
        GUIObject::ResizeElementAreas(context);
    }
    void XDrawSelf(GXDrawingContext*) override { ++ownDrawings; }
    void XUserChangedBounds(const GRealRect& before, const GRealRect& after) override
    {
        userChanges.push_back({before, after});
    }
    void XMouseDown(const SXMouseState&) override { ++downs; }
    EActionToTake XMouseMoveWhileDown(const SXMouseState&, const SRealPoint& point, const SRealPoint& previous,
                                      bool first) override
    {
        moves.push_back({point, previous});
        firstMoves.push_back(first);
        return moveAnswer;
    }
    void XMouseUp(const SXMouseState&, const SRealPoint&, const SRealPoint&) override { ++ups; }
    void XHandleMousePositionChange() override { ++positionChanges; }

    // Adds an area of the object's own, as page objects do.
    void AddArea(const cppstring& key, const GRealRect& bounds, EElementLayer layer, EActionToTake action)
    {
        GXElementArea& area = ElementArea(key);
        area.SetXBounds(bounds);
        area.SetElementLayer(layer);
        area.SetActionToTake(action);
    }
    GXElementArea& Area(const cppstring& key) { return ElementArea(key); }

    bool resizable = true;
    bool locked = false;
    bool selected = false;
    bool transparent = false;
    bool aspectByDefault = false;
    bool moveWithParent = false;
    GUIObject* owner = nullptr;
    GRealRect margins;
    SRealPoint minimum{0.1, 0.1};
    SRealPoint extents{-1.0, -1.0};
    SRealPoint padding;
    EActionToTake moveAnswer = kActionElementHandlesMouse;

    int layouts = 0;
    int ownDrawings = 0;
    int downs = 0;
    int ups = 0;
    int positionChanges = 0;
    std::vector<std::pair<GRealRect, GRealRect>> userChanges;
    std::vector<std::pair<SRealPoint, SRealPoint>> moves;
    std::vector<bool> firstMoves;
};

// Hears what a page object broadcasts.
class Listener : public GStdObject
{
public:
    Listener() : GStdObject(kPageTextType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kUserMovedOrResized && data != nullptr)
            movedIDs.push_back(*static_cast<StdIDT*>(data));
        return GStdObject::Message(message, data);
    }
    StdIDVector movedIDs;
};

class Scene : public ::testing::Test
{
protected:
    Scene()
    {
        page.SetXBounds(GRealRect(0, 0, 8, 10));
        gCurrentPageID = page.GetID();
        gUndoSteps = 0;
        SDataApplicationServices services = m_services.Previous();
        services.currentPageID = &CurrentPageID;
        services.recordComboUndo = &CountUndo;
        m_services.Install(services);
        GMessenger::DeleteAllPendingMessages();
    }
    ~Scene() override
    {
        gCurrentPageID = 0;
        GMessenger::DeleteAllPendingMessages();
    }

    // A page object of the page at the bounds, laid out once.
    TestObject& Add(const GRealRect& bounds, bool resizable = true)
    {
        auto* object = new TestObject(&page);
        page.GetChildPtrList().push_back(object);
        object->resizable = resizable;
        object->SetXBounds(bounds);
        object->ResizeElementAreas(nullptr);
        object->SetStateChanged(false);
        object->layouts = 0;
        return *object;
    }

    GStdObject application{kApplicationBrainType, nullptr};
    GraphoniTest::ApplicationObjectScope m_application{&application};
    GraphoniTest::DataApplicationServicesScope m_services;
    GPage page{&application};
};
}  // namespace PageElementTest
