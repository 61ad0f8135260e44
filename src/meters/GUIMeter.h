#pragma once

#include "page/GUIObject.h"

struct SAccessibilityPageQueries;

// The base of the meters that show one column: the digital meter, the thermometer and the gauge.
// A meter may sonify its value: it then owns one continuous tone of the accessibility object,
// whose pitch follows the value over the meter's audio range.
//
// The thermometer and the gauge show the value on a scale that Y-links with graphs; the scale
// lives here so that both apply linked changes alike.
class GUIMeter : public GUIObject
{
public:
    GUIMeter(EStdObjectType type, GStdObject* parent) : GUIObject(type, parent) {}
    ~GUIMeter() override = default;

    std::string GetClassnameString() const override { return "GUIMeter"; }

    // Applies the linked scale changes of Y-linked senders (GMsg::kAxisRangeChanged,
    // kAxisLogChanged) to a meter with a scale.
    long Message(GMsg::EMessage message, void* data) override;

    // ---- The column ----
    // The ID of the column the meter shows; 0 when none.
    StdIDT GetColumnID() const { return m_columnID; }
    void SetColumnID(StdIDT columnID) { m_columnID = columnID; }
    // A meter tells the data-sharing server's clients which column it shows.
    SViewDescription DescribeView() override
    {
        SViewDescription view;
        view.kind = SViewDescription::kMeterView;
        view.columnID = m_columnID;
        return view;
    }

    // ---- The value and its tone ----
    double GetMeterValue() const { return m_meterValue; }
    // Takes the value; a sonified meter on the page on show retunes its tone to it (silence for a
    // value that is not a number).
    void ChangeMeterValue(double value);
    bool IsAudio() const { return m_bAudio; }
    // True when the flag changed.
    bool SetAudio(bool audio);
    // The number of the meter's tone in the accessibility object's tone list.
    void SetAudioIndex(unsigned long index) { m_audioIndex = index; }
    unsigned long GetAudioIndex() const { return m_audioIndex; }
    // The values mapped onto the tone's pitch range: the scale of a meter that has one; an empty
    // range (silence) otherwise.
    virtual void GetAudioRange(double* low, double* high);

    // ---- Linking ----
    // A meter with a scale (the thermometer, the gauge) Y-links it with graphs: the scale's range
    // and log flag, and its column counts as plotted on the linked axis. Without one it keeps the
    // page object's defaults.
    bool IsYLinkable() override { return HasScale(); }
    double GetYLinkMin() override { return HasScale() ? GetScaleMin() : GUIObject::GetYLinkMin(); }
    void SetYLinkMin(double value) override
    {
        if (HasScale())
            SetScaleMin(value);
    }
    double GetYLinkMax() override { return HasScale() ? GetScaleMax() : GUIObject::GetYLinkMax(); }
    void SetYLinkMax(double value) override
    {
        if (HasScale())
            SetScaleMax(value);
    }
    bool IsYLinkLog() override { return HasScale() && IsScaleLog(); }
    void SetYLinkLog(bool log) override
    {
        if (HasScale())
            SetScaleLog(log);
    }
    bool IsColumnUsedInYLinkedAxis(StdIDT column) override
    {
        return HasScale() && column != 0 && column == GetColumnID();
    }
    // Y-links the meter with the first Cartesian graph of its page that plots its column, and
    // with that graph's Y-linked objects. False when there is no such graph.
    bool FindGraphToLinkTo();

    // What the accessibility object asks of meters (sonified or not, switching, the tone's
    // start, the column): filled into the queries the application installs.
    static void FillAccessibilityQueries(SAccessibilityPageQueries* queries);

protected:
    // ---- The scale of the thermometer and the gauge ----
    // Each setter changes the scale only when the value differs; the range setters then tell
    // the Y-linked objects (left-axis kinds of GMsg::kAxisRangeChanged).
    bool HasScale() const { return m_bHasScale; }
    void SetHasScale(bool hasScale) { m_bHasScale = hasScale; }
    double GetScaleMin() const { return m_scaleMin; }
    double GetScaleMax() const { return m_scaleMax; }
    bool IsScaleLog() const { return m_bScaleLog; }
    void SetScaleMin(double value);
    void SetScaleMax(double value);
    void SetScaleLog(bool log);

private:
    StdIDT m_columnID = 0;
    double m_meterValue = 0.0;
    bool m_bAudio = false;
    unsigned long m_audioIndex = 0;
    bool m_bHasScale = false;
    double m_scaleMin = 0.0;
    double m_scaleMax = 100.0;
    bool m_bScaleLog = false;
};
