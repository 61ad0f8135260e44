#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "core/SStdIDPair.h"
#include "graph/GUIGraph.h"

struct SRealPoint;

// A graph of traces over a base (x) column, with an optional right y axis. So far: which columns
// it shows and on which axis, how its points are joined, and its axis ranges from autoscaling.
class GUIGraph2D : public GUIGraph
{
public:
    GUIGraph2D(EStdObjectType type, GStdObject* parent) : GUIGraph(type, parent) {}
    ~GUIGraph2D() override = default;

    std::string GetClassnameString() const override { return "GUIGraph2D"; }

    // GMsg::kAutoscaleGraph autoscales in the default mode; GMsg::kSetAutoscaleFrom0 in the mode
    // it names (from zero for 1).
    long Message(GMsg::EMessage message, void* data) override;

    // ---- The base column and the traces ----
    virtual StdIDT GetBaseColumnID() const { return m_baseColumnID; }
    // Makes the column the base and pairs every trace anew with it; registerListener lets the
    // graph hear of the column's changes.
    virtual void SetBaseColumnID(StdIDT columnID, bool registerListener);
    // One (base column, trace) pair per trace.
    virtual std::vector<SStdIDPair> GetTraceIDPairs() const { return m_traceIDPairs; }
    // Distinct trace IDs in pair order, of objects that exist; with visibleOnly, visible ones.
    StdIDVector GetTraceIDs(bool visibleOnly) const;
    // Those of them that are columns.
    StdIDVector GetTraceColumnIDs(bool visibleOnly) const;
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

protected:
    // The base, the pairs, the right-axis traces and the drawing choices, after the object's
    // common tags.
    void WriteGraph2DTags(std::wostream* stream);

private:
    StdIDT m_baseColumnID = 0;
    std::vector<SStdIDPair> m_traceIDPairs;
    StdIDVector m_rightYAxisTraceIDs;
    bool m_bRightYAxis = false;
    bool m_bConnectLines = false;
    bool m_bShowPointProtectors = true;
    double m_baseMin = 0.0;
    double m_baseMax = 10.0;
    double m_traceMin = 0.0;
    double m_traceMax = 1.0;
    double m_rightTraceMin = 0.0;
    double m_rightTraceMax = 1.0;
};
