#pragma once

#include "core/SRealPoint.h"
#include "page/GUIObject.h"

// An arrowhead of a text annotation: a subordinate of the annotation that points at a spot of the
// annotated object (its grandparent). The spot is kept as an anchor that the annotated object
// interprets, so the arrowhead keeps pointing at it when that object moves, is resized or
// rescales.
class GUIArrowhead : public GUIObject
{
public:
    explicit GUIArrowhead(GStdObject* parent);
    ~GUIArrowhead() override = default;

    std::string GetClassnameString() const override { return "GUIArrowhead"; }

    SRealPoint GetAnchorPoint() const { return m_anchor; }
    void SetAnchorPoint(const SRealPoint& anchor) { m_anchor = anchor; }

    // The annotated object: the owner of the arrowhead's annotation; null when there is none.
    GUIObject* GetAnnotatedObjectPtr();

    // An arrowhead stays on its spot of the annotated object, not at an offset from its annotation.
    bool IsMoveSubordinateWithParent() override { return false; }
    // Keeps the old bounds when the new centre lies outside the annotated object's legal
    // rectangle while the current centre lies inside it.
    void SetXBounds(const GRealRect& bounds) override;
    // The user placed the arrowhead: its anchor follows its centre.
    void XUserChangedBounds(const GRealRect& before, const GRealRect& after) override;
    // The annotated object changed its place, size or scale: the arrowhead goes back to its anchor.
    long Message(GMsg::EMessage message, void* data) override;

    // Whether the message tells an arrowhead that the annotated object's geometry may have changed.
    static bool IsPlacementMessage(GMsg::EMessage message);

private:
    SRealPoint m_anchor;
};
