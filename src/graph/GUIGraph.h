#pragma once

#include <iosfwd>

#include "core/GRealRect.h"
#include "core/SRealPoint.h"
#include "gx/SColor.h"
#include "page/GUIObject.h"
#include "text/cppstring.h"

// The base of every graph on a page: its title and the analysis display switches every graph
// kind shares. The setters store and do nothing else; callers refresh.
class GUIGraph : public GUIObject
{
public:
    GUIGraph(EStdObjectType type, GStdObject* parent) : GUIObject(type, parent) {}
    ~GUIGraph() override = default;

    std::string GetClassnameString() const override { return "GUIGraph"; }

    // Logical units (inches): a major tick mark, the tangent line drawn at the examine point, a
    // helper's range bracket.
    static constexpr double gAxisTickSize = 0.1;
    static constexpr double kTangentLineLength = 0.75;
    static constexpr double kfBracketHeight = 0.3;
    // The step of the diagonal cascade on which helpers and annotations are placed over a graph.
    static constexpr double gHelperOffset = GUIObject::kHelperCascadeStep;
    static double GetAxisTickSize() { return gAxisTickSize; }

    // Takes the source graph's title, its colour and its switches; the examine point stays.
    void Copy(GStdObject* source) override;
    // The page object's tags, then the title, its colour and the six switches; a kind writes its
    // own tags after these.
    void WriteToXMBLStream(std::wostream* stream) override;
    // The title, its colour and the switches (on only for 1), quietly; other tags go to the page
    // object.
    bool ProcessTag(GFileIO* io, ETagType tag) override;
    // A sorted data set drops the selection; changed preferences redraw; a closed helper of this
    // graph turns its switches off. Other messages go to the page object.
    long Message(GMsg::EMessage message, void* data) override;
    // The legend commands and autoscaling are always offered.
    bool IsEnabledForMessage(GMsg::EMessage message) override;
    // Inches.
    SRealPoint GetDefaultSize() override { return SRealPoint(6.0, 4.0); }
    SRealPoint GetMinimumSize() override { return SRealPoint(2.0, 1.2); }
    // Only for a helper of this graph: closing the examine and tangent box turns examine,
    // interpolation and tangent off and tells the application (the examine line moved, the
    // toolbar to update); closing the legend turns the legend off. The helper is no longer told
    // of the graph's changes.
    void HelperObjectClosed(StdIDT helperID);
    // A graph shown inside a dialog.
    bool IsPreviewGraph() const { return IsHostedInDialog(); }
    // The colour of the column; opaque black when the ID names no column.
    static SColor GetColumnColor(StdIDT columnID);

    cppstring GetTitle() const { return m_title; }
    void SetTitle(const cppstring& title) { m_title = title; }
    SColor GetTitleColor() const { return m_titleColor; }
    void SetTitleColor(const SColor& color) { m_titleColor = color; }
    bool IsSelectionValid() const { return m_bSelectionValid; }
    void SetSelectionValid(bool valid) { m_bSelectionValid = valid; }
    bool IsShowPoints() const { return m_bShowPoints; }
    void SetShowPoints(bool show) { m_bShowPoints = show; }
    bool IsShowLegend() const { return m_bShowLegend; }
    void SetShowLegend(bool show) { m_bShowLegend = show; }
    bool IsShowTangent() const { return m_bShowTangent; }
    void SetShowTangent(bool show) { m_bShowTangent = show; }
    bool IsInterpolate() const { return m_bInterpolate; }
    void SetInterpolate(bool interpolate) { m_bInterpolate = interpolate; }
    // The mouse position read-out, and its deltas from the press.
    bool IsShowCursorStatus() const { return m_bShowCursorStatus; }
    void SetShowCursorStatus(bool show) { m_bShowCursorStatus = show; }
    bool IsShowCursorDelta() const { return m_bShowCursorDelta; }
    void SetShowCursorDelta(bool show) { m_bShowCursorDelta = show; }
    // The data point the examine line stands on.
    SRealPoint GetCurrentExaminePoint() const { return m_currentExaminePoint; }
    void SetCurrentExaminePoint(const SRealPoint& point) { m_currentExaminePoint = point; }

    // ---- The visible ranges, in data units; a graph without axes has none ----
    // (base minimum, base maximum).
    virtual SRealPoint GetBaseMinMax() { return SRealPoint(0.0, 0.0); }
    // Left = base minimum, top = left vertical minimum, right = base maximum, bottom = left
    // vertical maximum; the right-axis form with the right vertical range.
    virtual GRealRect GetViewRect() { return GRealRect(); }
    virtual GRealRect GetRightYAxisViewRect() { return GRealRect(); }
    bool IsPointOnScreen(const SRealPoint& point) { return GetViewRect().IsInside(point); }
    bool IsDoublePointOnScreen(const SRealPoint& point) { return GetRightYAxisViewRect().IsInside(point); }

    // Retires the graph's legend: detached and tagged, it goes with the page's next sweep of
    // tagged objects.
    void DestroyLegendHelper()
    {
        for (const StdIDT id : GetSubordinateObjectIDs(kPageHelperLegendType))
            TagSubordinate(id);
    }

private:
    cppstring m_title;
    SColor m_titleColor;
    bool m_bSelectionValid = false;
    bool m_bShowPoints = false;
    bool m_bShowLegend = false;
    bool m_bShowTangent = false;
    bool m_bInterpolate = false;
    bool m_bShowCursorStatus = false;
    bool m_bShowCursorDelta = false;
    SRealPoint m_currentExaminePoint;
};
