#pragma once

// A page on show under an application object, with page objects of any kind whose answers to
// the arrangement's and the description's questions the tests set (minimum and default sizes,
// locks, a table's column widths, a picture's analysis kind, what a view shows), and which record
// what the page does to them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DataHooks.h"
#include "MessageHooks.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"

namespace ArrangeTest
{
inline StdIDT gCurrentPageID = 0;
inline std::vector<cppstring> gUndoLabels;

inline StdIDT CurrentPageID() { return gCurrentPageID; }
inline void RecordUndo(const cppstring& label, bool, bool) { gUndoLabels.push_back(label); }

class ArrangeObject : public GUIObject
{
public:
    ArrangeObject(EStdObjectType type, GStdObject* parent) : GUIObject(type, parent) { EnableBroadcasting(); }

    long Message(GMsg::EMessage message, void* data) override
    {
        received.push_back(message);
        return GUIObject::Message(message, data);
    }
    SRealPoint GetMinimumSize() override { return minimum; }
    SRealPoint GetDefaultSize() override { return defaultSize; }
    bool IsLocked() override { return locked; }
    bool ConstraintAspectByDefault() override { return keepsAspect; }
    bool IsAutoarrangeable() override { return arrangeable; }
    bool IsVisible() const override { return visible; }
    double GetResizeHandleWidth() override { return handleWidth; }
    StdIDVector GetColumnIDVector() override
    {
        StdIDVector ids;
        for (std::size_t i = 0; i < columnWidths.size(); ++i)
            ids.push_back(1000 + i);
        return ids;
    }
    double GetColumnWidth(StdIDT column) override
    {
        const std::size_t i = column - 1000;
        return i < columnWidths.size() ? columnWidths[i] : 0.0;
    }
    double GetRowNumberWidth() override { return rowNumberWidth; }
    double GetVerticalScrollBarWidth() override { return scrollBarWidth; }
    void ResizeLinkedObjects() override { ++linkedResizes; }
    int GetVAType() override { return vaType; }
    StdIDVector GetTraceColumnIDs(bool) const override { return traceColumns; }
    StdIDT GetTraceColumnID() override { return traceColumn; }
    StdIDVector GetPeakIDs() override { return peaks; }
    void SetInitialBounds() override { ++initialBounds; }
    SViewDescription DescribeView() override { return view; }
    void ValidateObjectIDs() override
    {
        ++validations;
        GUIObject::ValidateObjectIDs();
    }
    void ResizeElementAreas(GXDrawingContext* context) override
    {
        ++layouts;
        GUIObject::ResizeElementAreas(context);
    }

    bool Received(GMsg::EMessage message) const
    {
        return std::find(received.begin(), received.end(), message) != received.end();
    }

    SRealPoint minimum{0.1, 0.1};
    SRealPoint defaultSize{2.0, 1.0};
    bool locked = false;
    bool keepsAspect = false;
    bool arrangeable = true;
    bool visible = true;
    double handleWidth = 0.0;
    std::vector<double> columnWidths;
    double rowNumberWidth = 0.0;
    double scrollBarWidth = 0.0;
    int vaType = -1;
    StdIDVector traceColumns;
    StdIDT traceColumn = 0;
    StdIDVector peaks;
    SViewDescription view;

    int linkedResizes = 0;
    int initialBounds = 0;
    int layouts = 0;
    int validations = 0;
    std::vector<GMsg::EMessage> received;
};

class Scene : public ::testing::Test
{
public:
    Scene()
    {
        page.SetXBounds(GRealRect(0, 0, 10, 7.5));
        gCurrentPageID = page.GetID();
        gUndoLabels.clear();
        SDataApplicationServices services = m_services.Previous();
        services.currentPageID = &CurrentPageID;
        services.recordComboUndo = &RecordUndo;
        m_services.Install(services);
        GMessenger::DeleteAllPendingMessages();
    }
    ~Scene() override
    {
        gCurrentPageID = 0;
        GMessenger::DeleteAllPendingMessages();
    }

    // A page object of the kind at the bounds, frontmost on the page.
    ArrangeObject& Add(EStdObjectType type, const GRealRect& bounds = GRealRect(0, 0, 1, 1))
    {
        auto* object = new ArrangeObject(type, &page);
        page.GetChildPtrList().push_back(object);
        object->SetXBounds(bounds);
        return *object;
    }
    // A thermometer with its kind's sizes: 1.2 by 6 new, never under 0.5 by 1.
    ArrangeObject& AddThermometer()
    {
        ArrangeObject& thermometer = Add(kPageThermometerType);
        thermometer.minimum = SRealPoint(0.5, 1.0);
        thermometer.defaultSize = SRealPoint(1.2, 6.0);
        return thermometer;
    }

    GStdObject application{kApplicationBrainType, nullptr};
    GraphoniTest::ApplicationObjectScope m_application{&application};
    GraphoniTest::DataApplicationServicesScope m_services;
    GPage page{&application};
};

// Two rectangles equal to within rounding.
inline ::testing::AssertionResult SameRect(const GRealRect& actual, const GRealRect& expected)
{
    constexpr double kTolerance = 1e-9;
    const bool same = std::abs(actual.left_ - expected.left_) < kTolerance &&
                      std::abs(actual.top_ - expected.top_) < kTolerance &&
                      std::abs(actual.right_ - expected.right_) < kTolerance &&
                      std::abs(actual.bottom_ - expected.bottom_) < kTolerance;
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.left_ << ", " << actual.top_ << ", " << actual.right_ << ", "
                                         << actual.bottom_ << ") is not (" << expected.left_ << ", " << expected.top_
                                         << ", " << expected.right_ << ", " << expected.bottom_ << ")";
}

// The rectangle less the inset on every side.
inline GRealRect Inset(GRealRect rect, double inset)
{
    rect.IndentByMargin(inset);
    return rect;
}
}  // namespace ArrangeTest
