#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "core/SStdIDPair.h"
#include "graph/GAxis.h"
#include "graph/GUIGraph.h"
#include "gx/GXStPen.h"
#include "page/SAxisChange.h"

struct SRealPoint;
class GPage;

// The autoscale mode of an axis.
enum EAutoscale : std::int32_t
{
    kAutoscaleFit = 0,
    kAutoscaleFitFromZero = 1,
    kAutoscaleManual = 2,
    kAutoscaleGrowOnly = 3,
    // The base axis of a strip chart scrolls with the collection.
    kAutoscaleStripChart = 4,
};

// A graph of traces over a base (x) column, on a base axis, a left y axis and an optional right y
// axis. It holds which columns it shows and on which axis, how its points are drawn, and its
// axes' ranges, scales and autoscale modes.
class GUIGraph2D : public GUIGraph
{
public:
    // The starting and default ranges of the three axes.
    static constexpr double k_fDefaultBaseMin = 0.0;
    static constexpr double k_fDefaultBaseMax = 100.0;
    static constexpr double k_fDefaultTraceMin = 0.0;
    static constexpr double k_fDefaultTraceMax = 100.0;

    GUIGraph2D(EStdObjectType type, GStdObject* parent);
    ~GUIGraph2D() override = default;

    std::string GetClassnameString() const override { return "GUIGraph2D"; }

    // The page's linking of graphs on their base axes (GPage::LinkObjects, installed by the
    // document): each later 2D graph among the IDs takes the first one's base range and log flag
    // (not yet linked, the group hears nothing), then each takes all the IDs as links. One undo step; the page is redrawn.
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
    // Replaces the pairs; registerListeners lets the graph hear of each base's and trace's changes.
    void SetTraceIDPairs(const std::vector<SStdIDPair>& pairs, bool registerListeners);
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
    bool IsShowTraceErrorBars() const { return m_bShowTraceErrorBars; }
    void SetShowTraceErrorBars(bool show) { m_bShowTraceErrorBars = show; }
    bool IsShowBaseErrorBars() const { return m_bShowBaseErrorBars; }
    void SetShowBaseErrorBars(bool show) { m_bShowBaseErrorBars = show; }
    // Boxes instead of bars where both errors are shown.
    bool IsShowUncertaintyBoxes() const { return m_bShowUncertaintyBoxes; }
    void SetShowUncertaintyBoxes(bool show) { m_bShowUncertaintyBoxes = show; }
    bool IsBarGraph() const { return m_bBarGraph; }
    void SetBarGraph(bool bars) { m_bBarGraph = bars; }
    bool IsBarStacked() const { return m_bBarStacked; }
    void SetBarStacked(bool stacked) { m_bBarStacked = stacked; }
    // The grid lines at major and minor ticks.
    ETickStyle GetMajorTickStyle() const { return m_majorTickStyle; }
    void SetMajorTickStyle(ETickStyle style) { m_majorTickStyle = style; }
    SColor GetMajorTickColor() const { return m_majorTickColor; }
    void SetMajorTickColor(const SColor& color) { m_majorTickColor = color; }
    ETickStyle GetMinorTickStyle() const { return m_minorTickStyle; }
    void SetMinorTickStyle(ETickStyle style) { m_minorTickStyle = style; }
    SColor GetMinorTickColor() const { return m_minorTickColor; }
    void SetMinorTickColor(const SColor& color) { m_minorTickColor = color; }
    // The visible-spectrum strip; a selection drawn as a vertical band.
    bool IsDrawRainbow() const { return m_bDrawRainbow; }
    void SetDrawRainbow(bool draw) { m_bDrawRainbow = draw; }
    bool IsDrawVerticalSelection() const { return m_bDrawVerticalSelection; }
    // The live values of an events-with-entry collection.
    bool IsDisplayingLiveEWEValues() const { return m_bDisplayLiveEWEValues; }
    void SetDisplayLiveEWEValues(bool display) { m_bDisplayLiveEWEValues = display; }
    bool PlaceVM4AfterNextRedraw() const { return m_bPlaceVM4AfterNextRedraw; }
    void SetPlaceVM4AfterNextRedraw(bool place) { m_bPlaceVM4AfterNextRedraw = place; }

    // ---- Axis titles ----
    // A custom base label stands for the base axis title of the binned kinds; a custom trace label
    // for the left axis title; the right one for the right axis title.
    cppstring GetCustomBaseLabel() const { return m_customBaseLabel; }
    void SetCustomBaseLabel(const cppstring& label) { m_customBaseLabel = label; }
    bool IsUsingCustomBaseLabel() const { return !m_customBaseLabel.empty(); }
    SColor GetCustomBaseLabelColor() const { return m_customBaseLabelColor; }
    void SetCustomBaseLabelColor(const SColor& color) { m_customBaseLabelColor = color; }
    cppstring GetCustomTraceLabel() const { return m_customTraceLabel; }
    void SetCustomTraceLabel(const cppstring& label) { m_customTraceLabel = label; }
    bool IsUsingCustomTraceLabel() const { return !m_customTraceLabel.empty(); }
    SColor GetCustomTraceLabelColor() const { return m_customTraceLabelColor; }
    void SetCustomTraceLabelColor(const SColor& color) { m_customTraceLabelColor = color; }
    cppstring GetRightYAxisCustomTraceLabel() const { return m_rightYAxisCustomTraceLabel; }
    void SetRightYAxisCustomTraceLabel(const cppstring& label) { m_rightYAxisCustomTraceLabel = label; }

    // ---- Autoscaling ----
    // Mode 0 fits each axis to the valid values of its columns; mode 1 also takes in zero on the
    // y axes. An axis without valid values keeps its range. The points, when given, are the
    // values to fit instead of the traces' (base, trace) values, all on the left y axis.
    void DoAutoscale(std::int32_t mode, const std::vector<SRealPoint>* points);
    EAutoscale GetBaseAutoscale() const { return m_baseAutoscale; }
    // Tells the linked objects of a changed mode; a strip chart's base axis becomes linear first.
    void SetBaseAutoscale(EAutoscale mode);
    EAutoscale GetTraceAutoscale() const { return m_traceAutoscale; }
    void SetTraceAutoscale(EAutoscale mode) { m_traceAutoscale = mode; }
    EAutoscale GetRightYAxisTraceAutoscale() const { return m_rightYAxisTraceAutoscale; }
    void SetDoubleTraceAutoscale(EAutoscale mode) { m_rightYAxisTraceAutoscale = mode; }
    // All three axes, the base first.
    void SetAutoscale(EAutoscale mode);
    bool IsStripChart() const { return m_baseAutoscale == kAutoscaleStripChart; }
    bool GetBaseAutoscaleOnFirstData() const { return m_bBaseAutoscaleOnFirstData; }
    void SetBaseAutoscaleOnFirstData(bool on) { m_bBaseAutoscaleOnFirstData = on; }
    bool GetTraceAutoscaleOnFirstData() const { return m_bTraceAutoscaleOnFirstData; }
    void SetTraceAutoscaleOnFirstData(bool on) { m_bTraceAutoscaleOnFirstData = on; }
    bool GetDoubleTraceAutoscaleOnFirstData() const { return m_bDoubleTraceAutoscaleOnFirstData; }
    void SetDoubleTraceAutoscaleOnFirstData(bool on) { m_bDoubleTraceAutoscaleOnFirstData = on; }
    bool GetLastBaseAutoscaleUsedDefaults() const { return m_bLastBaseAutoscaleUsedDefaults; }
    void SetLastBaseAutoscaleUsedDefaults(bool used) { m_bLastBaseAutoscaleUsedDefaults = used; }
    bool GetLastTraceAutoscaleUsedDefaults() const { return m_bLastTraceAutoscaleUsedDefaults; }
    void SetLastTraceAutoscaleUsedDefaults(bool used) { m_bLastTraceAutoscaleUsedDefaults = used; }
    bool GetLastDoubleTraceAutoscaleUsedDefaults() const { return m_bLastDoubleTraceAutoscaleUsedDefaults; }
    void SetLastDoubleTraceAutoscaleUsedDefaults(bool used) { m_bLastDoubleTraceAutoscaleUsedDefaults = used; }
    // Half-widths for a range of no width.
    double GetBaseAutoscaleHint() const { return m_baseAutoscaleHint; }
    void SetBaseAutoscaleHint(double hint) { m_baseAutoscaleHint = hint; }
    double GetTraceAutoscaleHint() const { return m_traceAutoscaleHint; }
    void SetTraceAutoscaleHint(double hint) { m_traceAutoscaleHint = hint; }
    double GetRightYAxisTraceAutoscaleHint() const { return m_rightYAxisTraceAutoscaleHint; }
    void SetDoubleTraceAutoscaleHint(double hint) { m_rightYAxisTraceAutoscaleHint = hint; }

    // ---- The axes ----
    double GetBaseMin() const { return m_baseAxis.GetMin(); }
    double GetBaseMax() const { return m_baseAxis.GetMax(); }
    double GetTraceMin() const { return m_traceAxis.GetMin(); }
    double GetTraceMax() const { return m_traceAxis.GetMax(); }
    double GetRightYAxisTraceMin() const { return m_rightTraceAxis.GetMin(); }
    double GetRightYAxisTraceMax() const { return m_rightTraceAxis.GetMax(); }
    double GetDefaultBaseMin() const { return m_baseAxis.GetDefaultMin(); }
    double GetDefaultBaseMax() const { return m_baseAxis.GetDefaultMax(); }
    double GetDefaultTraceMin() const { return m_traceAxis.GetDefaultMin(); }
    double GetDefaultTraceMax() const { return m_traceAxis.GetDefaultMax(); }
    void SetDefaultBaseMin(double value) { m_baseAxis.SetDefaultMin(value); }
    void SetDefaultBaseMax(double value) { m_baseAxis.SetDefaultMax(value); }
    void SetDefaultTraceMin(double value) { m_traceAxis.SetDefaultMin(value); }
    void SetDefaultTraceMax(double value) { m_traceAxis.SetDefaultMax(value); }
    std::uint64_t GetNumBaseMinorTicks() const { return m_baseAxis.GetNumMinorTicks(); }
    void SetNumBaseMinorTicks(std::uint64_t count) { m_baseAxis.SetNumMinorTicks(count); }
    std::uint64_t GetNumTraceMinorTicks() const { return m_traceAxis.GetNumMinorTicks(); }
    void SetNumTraceMinorTicks(std::uint64_t count) { m_traceAxis.SetNumMinorTicks(count); }
    std::uint64_t GetRightYAxisNumTraceMinorTicks() const { return m_rightTraceAxis.GetNumMinorTicks(); }
    void SetRightYAxisNumTraceMinorTicks(std::uint64_t count) { m_rightTraceAxis.SetNumMinorTicks(count); }
    // Degrees the base axis's labels are turned.
    double GetXTicksRotatedAngle() const { return m_baseAxis.GetRotation(); }
    void SetXTicksRotatedAngle(double degrees) { m_baseAxis.SetRotation(degrees); }
    // Every value of the base column as a major tick of the base axis.
    bool IsShowAllValuesAsMajorTicks() const { return m_baseAxis.IsShowAllValuesAsMajorTicks(); }
    void SetShowAllValuesAsMajorTicks(bool on);
    std::vector<double> GetBaseTicks() const { return m_baseAxis.GetTicks(); }
    std::vector<double> GetTraceTicks() const { return m_traceAxis.GetTicks(); }
    std::vector<double> GetRightYAxisTraceTicks() const { return m_rightTraceAxis.GetTicks(); }
    SRealPoint GetBaseMinMax() override;
    GRealRect GetViewRect() override;
    GRealRect GetRightYAxisViewRect() override;

    // ---- Axis setters and linked axes ----
    // An end that is not finite is ignored; one beyond +-1e99 is clamped there. When the stored
    // end changes, the linked objects are told (GMsg::kAxisRangeChanged with this graph as sender
    // and the end now stored) and then the graph is redrawn; an unchanged end sends nothing and
    // draws nothing, which is what ends a change's travel round a group of linked graphs.
    // makeDefault also makes the value the axis's default, changed or not.
    void SetBaseMin(double value, bool makeDefault);
    void SetBaseMax(double value, bool makeDefault);
    // notify false: redrawn without telling anyone.
    void SetTraceMin(double value, bool notify, bool makeDefault);
    void SetTraceMax(double value, bool notify, bool makeDefault);
    void SetRightYAxisTraceMin(double value, bool notify);
    void SetRightYAxisTraceMax(double value, bool notify);
    // The same for the scales (GMsg::kAxisLogChanged).
    bool IsXLog() const override { return m_baseAxis.IsLog(); }
    void SetXLog(bool log);
    bool IsYLog() const override { return m_traceAxis.IsLog(); }
    void SetYLog(bool log);
    bool IsRightYLog() const override { return m_rightTraceAxis.IsLog(); }
    void SetRightYLog(bool log);
    // A linked object's change: base-axis kinds apply when the sender is X-linked to this graph,
    // left-vertical kinds when it is Y-linked; right-axis kinds are not applied. A followed range
    // never becomes the default.
    void HandleRangeChange(const SRangeChange& change);
    void HandleLogChange(const SLogChange& change);
    void HandleAutoscaleChange(const SAutoscaleChange& change);

    // The left vertical axis is the graph's linked scale.
    bool IsYLinkable() override { return true; }
    double GetYLinkMin() override { return GetTraceMin(); }
    void SetYLinkMin(double value) override { SetTraceMin(value, true, false); }
    double GetYLinkMax() override { return GetTraceMax(); }
    void SetYLinkMax(double value) override { SetTraceMax(value, true, false); }
    bool IsYLinkLog() override { return IsYLog(); }
    void SetYLinkLog(bool log) override { SetYLog(log); }
    // Whether the column is plotted on the left vertical axis.
    bool IsColumnUsedInYLinkedAxis(StdIDT column) override;
    GUIGraph2D* AsGraph2D() override { return this; }

    // ---- Copying and what the kinds answer ----
    // Makes this graph show what the source 2-D graph shows: columns, drawing choices, ranges,
    // scales and modes (through the setters that tell linked objects), titles, the right axis's
    // range and title when the source shows that axis. Not the right-axis switch or its traces.
    void Copy(GStdObject* source) override;
    // No base and no traces.
    bool IsEmpty() override { return GetBaseColumnID() == 0 && GetTraceIDPairs().empty(); }
    // Not while shown inside a dialog.
    bool IsResizable() override { return !IsHostedInDialog(); }
    virtual double FunctionXOffset() { return 0.0; }
    virtual bool IsBaseAxisAscendingLToR() { return true; }
    virtual bool IsDrawPredictionPossible() { return true; }
    virtual bool IsMinEssentiallyEqualToMax(double min, double max);
    virtual double GetLoneXBarWidth() { return 1.0; }

protected:
    // The base, the pairs, the right-axis traces and the drawing choices, after the object's
    // common tags.
    void WriteGraph2DTags(std::wostream* stream);

private:
    // Whether the Y-link list (pruned on reading) names the object.
    bool IsYLinkedTo(StdIDT id);
    // Sets one end of an axis after clamping; whether the stored end changed.
    static bool SetAxisEnd(GAxis& axis, bool maximum, double value);
    // Tells the linked objects of a changed end, when asked, and redraws.
    void RangeChanged(EAxisRangeChange kind, double value, bool notify);
    void LogChanged(EAxisType axis, bool log);

    StdIDT m_baseColumnID = 0;
    std::vector<SStdIDPair> m_traceIDPairs;
    bool m_bDisplayLiveEWEValues = false;
    bool m_bShowTraceErrorBars = false;
    bool m_bShowBaseErrorBars = false;
    bool m_bShowUncertaintyBoxes = false;
    bool m_bShowPointProtectors = true;
    bool m_bConnectLines = true;
    bool m_bBarGraph = false;
    bool m_bBarStacked = false;
    ETickStyle m_majorTickStyle = kTickStyleSolid;
    SColor m_majorTickColor;
    ETickStyle m_minorTickStyle = kTickStyleDotted;
    SColor m_minorTickColor;
    cppstring m_customBaseLabel;
    SColor m_customBaseLabelColor;
    cppstring m_customTraceLabel;
    SColor m_customTraceLabelColor;
    cppstring m_rightYAxisCustomTraceLabel;
    EAutoscale m_baseAutoscale = kAutoscaleFit;
    EAutoscale m_traceAutoscale = kAutoscaleFit;
    EAutoscale m_rightYAxisTraceAutoscale = kAutoscaleFit;
    bool m_bBaseAutoscaleOnFirstData = false;
    bool m_bTraceAutoscaleOnFirstData = false;
    bool m_bDoubleTraceAutoscaleOnFirstData = false;
    bool m_bLastBaseAutoscaleUsedDefaults = false;
    bool m_bLastTraceAutoscaleUsedDefaults = false;
    bool m_bLastDoubleTraceAutoscaleUsedDefaults = false;
    double m_baseAutoscaleHint = 0.0;
    double m_traceAutoscaleHint = 0.0;
    double m_rightYAxisTraceAutoscaleHint = 0.0;
    StdIDVector m_rightYAxisTraceIDs;
    bool m_bRightYAxis = false;
    bool m_bDrawRainbow = false;
    bool m_bDrawVerticalSelection = true;
    GAxis m_baseAxis;
    GAxis m_traceAxis;
    GAxis m_rightTraceAxis;
    bool m_bPlaceVM4AfterNextRedraw = false;
};
