#pragma once

#include <memory>

#include "gx/GXSystemGeometry.h"

class GRealRect;
class GXDrawingContext;
struct SXMouseState;
struct OSScrollDelegate;  // the platform's native scroller and its state

// What a scroll bar needs from the page element that embeds it: the element's native view (a
// widget of the platform half, null before it has one) and the report of every click on the
// scroller.
class GXScrollBarOwner
{
public:
    virtual ~GXScrollBarOwner() = default;
    virtual void* GetOSUIObjectPtr() = 0;
    // After every click; the element reads the new position with OSGetScrollPosition.
    virtual void OnXScroll(int id) = 0;
};

// A scroll bar embedded by value in a page element: an integer model (minimum, maximum, page,
// position) shown by a native scroller whose knob runs from 0 to 1. The knob's end stands for
// position maximum - page + 1, the first whose page ends at the maximum. Steps and reads work on
// the position read from the knob. Main thread only.
class GXScrollBar
{
public:
    GXScrollBar() = default;
    virtual ~GXScrollBar();
    GXScrollBar(const GXScrollBar&) = delete;
    GXScrollBar& operator=(const GXScrollBar&) = delete;

    bool IsCreated() const { return m_native != nullptr; }
    bool IsHidden() const { return m_hidden; }
    void SetIsHidden(bool hidden);
    unsigned long GetStoredPosition() const { return m_position; }
    unsigned long GetMinimum() const { return m_minimum; }
    unsigned long GetMaximum() const { return m_maximum; }
    unsigned long GetPage() const { return m_page; }

    // ---- The model's rules, shared with the dialogs' scroll bars ----
    // (position - minimum) / span, limited to 0...1; 0 without a span.
    static float KnobValue(unsigned long position, unsigned long minimum, unsigned long maximum, unsigned long page);
    // page / (maximum - minimum + 1), limited to 0...1.
    static float KnobProportion(unsigned long minimum, unsigned long maximum, unsigned long page);
    static unsigned long PositionFromKnob(float knob, unsigned long minimum, unsigned long maximum, unsigned long page);
    // A frame in points made fit for a scroller of the width given; its shape decides the
    // orientation.
    static SSystemRect AdjustScrollerFrame(SSystemRect frame, float scrollerWidth);

    // ---- The dialogs' scroll bars (the ScrollBar control kind of both dialog hosts) ----
    // The largest value a dialog scroll bar reads back: maximum - page + 1, or the minimum when
    // the page covers the range. Values set are limited to the minimum, then to this.
    static int DialogScrollerLastValue(int minimum, int maximum, int page);
    // The value a click on the track gives: one more than a page backwards, one less forwards.
    static int DialogScrollerPageValue(int value, int page, bool forward);

    // ---- Platform half ----
    // With a null owner does nothing; the scroller itself comes with the first OSSetBounds.
    void OSCreate(GXScrollBarOwner* owner, int id, bool vertical);
    void OSDestroy();
    void OSSetBounds(GXDrawingContext* dc, const GRealRect& bounds);
    void OSSetScrollRange(unsigned long minimum, unsigned long maximum, unsigned long page);
    void OSSetScrollPosition(unsigned long position);
    // 0 without a native scroller.
    unsigned long OSGetScrollPosition();
    float OSGetProportionalScrollPosition();
    void OSSetProportionalScrollPosition(float value);
    void OSIncrement();
    void OSIncrementPage();
    void OSDecrement();
    void OSDecrementPage();
    void OSScrollBy(int count);
    // Paints a picture of the scroller where the live one does not show.
    void OSDraw(GXDrawingContext* dc);
    void OSEnable(bool enable);
    void OSHide(bool hide);
    void OS_XStartInsideMouseMoveResizeCycle(const SXMouseState&) {}
    void OS_XContinueInsideMouseMoveResizeCycle(const SXMouseState&) {}
    void OS_XEndInsideMouseMoveResizeCycle(const SXMouseState&) {}

    // The native side, for the platform half and its tests.
    OSScrollDelegate* GetNative() const { return m_native.get(); }

private:
    void UpdateKnob();

    // The platform half frees its own type.
    struct SNativeDeleter
    {
        void operator()(OSScrollDelegate* native) const;
    };
    std::unique_ptr<OSScrollDelegate, SNativeDeleter> m_native;
    unsigned long m_position = 0;
    unsigned long m_minimum = 0;
    unsigned long m_maximum = 0;
    unsigned long m_page = 0;
    bool m_hidden = false;
};
