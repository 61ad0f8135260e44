#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "core/SStdIDPair.h"
#include "graph/GUIGraph.h"
#include "page/SAxisChange.h"

struct SRealPoint;

// A graph of traces over a base (x) column, with an optional right y axis. So far: which columns
// it shows and on which axis, how its points are joined, and its axis ranges from autoscaling.
class GPage;

class GUIGraph2D : public GUIGraph
{
public:
    GUIGraph2D(EStdObjectType type, GStdObject* parent) : GUIGraph(type, parent) {}
    ~GUIGraph2D() override = default;

    std::string GetClassnameString() const override { return "GUIGraph2D"; }

    // The page's linking of graphs on their base axes (GPage::LinkObjects, installed by the
    // document): each later 2D graph among the IDs takes the first one's base range and log flag
    // quietly, then each takes all the IDs as links. One undo step; the page is redrawn.
    static void LinkOnBaseAxes(GPage* page, const StdIDVector& ids);

    // GMsg::kAutoscaleGraph autoscales in the default mode; GMsg::kSetAutoscaleFrom0 in the mode
    // it names (from zero for 1).
    long Message(GMsg::EMessage message, void* data) override;

    // ---- The base column and the traces ----
    virtual StdIDT GetBaseColumnID() const { return m_baseColumnID; }
    // The base column's name with units; empty when the base ID names no column.
    cppstring GetBaseNameWithUnits() const override;
    // For the shown section of copied markup (the record's flag false): the base column and the
    // traces. A graph owns no data.
    long GetNonPageRefIDs(void* record) override;
    // Makes the column the base and pairs every trace anew with it; registerListener lets the
    // graph hear of the column's changes.
    virtual void SetBaseColumnID(StdIDT columnID, bool registerListener);
    // One (base column, trace) pair per trace.
    virtual std::vector<SStdIDPair> GetTraceIDPairs() const { return m_traceIDPairs; }
    // Distinct trace IDs in pair order, of objects that exist; with visibleOnly, visible ones.
    StdIDVector GetTraceIDs(bool visibleOnly) const;
    // Those of them that are columns.
    StdIDVector GetTraceColumnIDs(bool visibleOnly) const override;
    bool IsTraceID(StdIDT traceID) const;
    // Adds a trace paired with the base given, or for 0 with the graph's base column (a graph
    // without one takes the trace's data set's first column). Answers whether the ID is a trace
    // afterwards: false when no base could be found for it.
    bool AppendTraceID(StdIDT traceID, StdIDT baseID);
    // Puts the trace on the right y axis, adding it as a trace first when needed, and switches the
    // right axis on.
    void AppendRightYAxisTraceID(StdIDT traceID);
    // Removes every trace and right-axis trace and switches the right axis off; the base stays.
    void ClearTraceIDPairs();
    bool IsRightYAxis() const { return m_bRightYAxis; }
    void SetRightYAxis(bool on) { m_bRightYAxis = on; }
    bool IsRightYAxisTraceID(StdIDT traceID) const;
    StdIDVector GetRightYAxisTraceIDs() const { return m_rightYAxisTraceIDs; }
    // The traces against the left vertical axis, in trace order: every trace while the right
    // axis is off.
    StdIDVector GetLeftYAxisTraceIDs() const;
    // The graph's ranges, columns, title and lines for the data-sharing server's clients.
    SViewDescription DescribeView() override;

    // ---- Drawing choices ----
    bool IsConnectLines() const { return m_bConnectLines; }
    void SetConnectLines(bool connect) { m_bConnectLines = connect; }
    bool IsShowPointProtectors() const { return m_bShowPointProtectors; }
    void SetShowPointProtectors(bool show) { m_bShowPointProtectors = show; }

    // ---- Autoscaling ----
    // Mode 0 fits each axis to the valid values of its columns; mode 1 also takes in zero on the
    // y axes. An axis without valid values keeps its range. The points, when given, are the
    // values to fit instead of the traces' (base, trace) values, all on the left y axis.
    void DoAutoscale(std::int32_t mode, const std::vector<SRealPoint>* points);
    double GetBaseMin() const { return m_baseMin; }
    double GetBaseMax() const { return m_baseMax; }
    double GetTraceMin() const { return m_traceMin; }
    double GetTraceMax() const { return m_traceMax; }
    double GetRightYAxisTraceMin() const { return m_rightTraceMin; }
    double GetRightYAxisTraceMax() const { return m_rightTraceMax; }

    // ---- Axis setters and linked axes ----
    // Each changes its axis only when the value differs, and then, with broadcast, tells the
    // linked objects (GMsg::kAxisRangeChanged, kAxisLogChanged, kAxisAutoscaleChanged with this
    // graph as sender). A linked graph applies the change in turn and passes it on, so it
    // travels along chains of links and ends where every member holds the value.
    void SetBaseMin(double value, bool broadcast);
    void SetBaseMax(double value, bool broadcast);
    void SetTraceMin(double value, bool broadcast);
    void SetTraceMax(double value, bool broadcast);
    bool IsXLog() const override { return m_bXLog; }
    void SetXLog(bool log, bool broadcast);
    bool IsYLog() const override { return m_bYLog; }
    void SetYLog(bool log, bool broadcast);
    // The right vertical axis's scale kind; not linked, so nothing is told.
    bool IsRightYLog() const override { return m_bRightYLog; }
    void SetRightYLog(bool log) { m_bRightYLog = log; }
    // The base axis of a strip chart scrolls with the collection.
    static constexpr std::int32_t kAutoscaleStripChart = 4;
    std::int32_t GetXAutoscale() const { return m_xAutoscale; }
    void SetXAutoscale(std::int32_t setting, bool broadcast);
    std::int32_t GetYAutoscale() const { return m_yAutoscale; }
    void SetYAutoscale(std::int32_t setting, bool broadcast);
    // A linked object's change: base-axis kinds apply when the sender is X-linked to this graph,
    // left-vertical kinds when it is Y-linked; right-axis kinds are not applied.
    void HandleRangeChange(const SAxisRangeChange& change);
    void HandleLogChange(const SAxisLogChange& change);
    void HandleAutoscaleChange(const SAxisAutoscaleChange& change);

    // The left vertical axis is the graph's linked scale.
    bool IsYLinkable() override { return true; }
    double GetYLinkMin() override { return m_traceMin; }
    void SetYLinkMin(double value) override { SetTraceMin(value, true); }
    double GetYLinkMax() override { return m_traceMax; }
    void SetYLinkMax(double value) override { SetTraceMax(value, true); }
    bool IsYLinkLog() override { return m_bYLog; }
    void SetYLinkLog(bool log) override { SetYLog(log, true); }
    // Whether the column is plotted on the left vertical axis.
    bool IsColumnUsedInYLinkedAxis(StdIDT column) override;
    GUIGraph2D* AsGraph2D() override { return this; }

protected:
    // The base, the pairs, the right-axis traces and the drawing choices, after the object's
    // common tags.
    void WriteGraph2DTags(std::wostream* stream);

private:
    // Whether the Y-link list (pruned on reading) names the object.
    bool IsYLinkedTo(StdIDT id);

    StdIDT m_baseColumnID = 0;
    std::vector<SStdIDPair> m_traceIDPairs;
    StdIDVector m_rightYAxisTraceIDs;
    bool m_bRightYAxis = false;
    bool m_bRightYLog = false;
    bool m_bConnectLines = false;
    bool m_bShowPointProtectors = true;
    double m_baseMin = 0.0;
    double m_baseMax = 10.0;
    double m_traceMin = 0.0;
    double m_traceMax = 1.0;
    double m_rightTraceMin = 0.0;
    double m_rightTraceMax = 1.0;
    bool m_bXLog = false;
    bool m_bYLog = false;
    std::int32_t m_xAutoscale = 0;
    std::int32_t m_yAutoscale = 0;
};
