#pragma once

#include <QObject>
#include <QPointer>
#include <QScrollBar>

#include "gx/GXScrollBar.h"

// The native side of one GXScrollBar: the knob's state (0 to 1) and the QScrollBar that shows it,
// made in the element's view by the first frame. Reports clicks to its scroll bar, then to the
// element. Freed with the scroll bar: the scroller leaves the view with it.
struct OSScrollDelegate : public QObject
{
    static constexpr int kKnobSteps = 10000;
    static float SmallScrollerWidth();

    OSScrollDelegate(GXScrollBarOwner* element, int id, GXScrollBar* owner);
    ~OSScrollDelegate() override;

    QScrollBar* Scroller() const { return m_scroller.data(); }
    float Knob() const { return m_knob; }
    float Proportion() const { return m_proportion; }
    bool IsEnabled() const { return m_enabled; }
    void SetKnob(float value, float proportion);
    void SetScrollersFrame(SSystemRect frame);
    void SetEnabled(bool enabled);
    void SetHidden(bool hidden);
    // The scroller's action: which part was hit.
    void Scrolled(int action);

private:
    void ShowKnob();

    GXScrollBarOwner* m_element;
    int m_id;
    GXScrollBar* m_owner;
    QPointer<QScrollBar> m_scroller;
    float m_knob = 0.0f;
    float m_proportion = 0.0f;
    bool m_enabled = true;
    bool m_hidden = false;
};
