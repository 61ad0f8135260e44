#pragma once

#include <memory>

#include "core/SRealPoint.h"
#include "gx/ECursorType.h"
#include "page/GXElementArea.h"
#include "text/cppstring.h"

// The platform's event behind a mouse record (kept for drags, which need it to start a data
// drag), an opaque handle: only the platform half converts it to its event (page/GXQtPageHandles.h).
// Copies of a record share it.
struct GXOpaqueEvent;
using GXPlatformEvent = std::shared_ptr<GXOpaqueEvent>;

struct SXMouseState;

// Something that takes mouse events: a page element or the page.
class GXMouseResponder
{
public:
    virtual ~GXMouseResponder();

    virtual void XMouseEvent(const SXMouseState& state);
    // Makes the responder's view the only one that takes mouse events (true), or ends that.
    virtual void OS_XCaptureMouse(bool capture);
};

// One mouse event. The platform fills it, the page element under the mouse completes it from its
// element area (cursor, action, area key, itself as target) and the page acts on it. Positions
// are in the receiving element's coordinates, logical units.
struct SXMouseState
{
    SXMouseState() = default;
    SXMouseState(const SXMouseState&) = default;
    SXMouseState& operator=(const SXMouseState&) = default;
    ~SXMouseState() = default;

    bool IsSelectContinuous() const { return bSelectContinuous; }
    bool IsSelectAlternate() const { return bSelectAlternate; }
    bool IsSelectNonContinuous() const { return bSelectNonContinuous; }

    bool bSelectContinuous = false;     // Shift
    bool bSelectAlternate = false;      // Control
    bool bOption = false;               // Alt
    bool bSelectNonContinuous = false;  // Meta
    bool bReserved1 = false;            // copied with the record, not used
    bool bReserved2 = false;
    bool bButtonDown = false;           // true for a press and a drag
    SRealPoint point;
    double reserved1 = -1.0;            // copied with the record, not used
    double reserved2 = -1.0;
    int clickCount = 0;                 // 2 for the second click of a double click
    int button = 1;                     // 1 primary, 3 secondary, 0 a move without a button change
    GXPlatformEvent nativeEvent;        // the event of a drag, shared by copies
    ECursorType cursorType = kCursorArrow;
    EActionToTake action = kActionNone;
    GXMouseResponder* target = nullptr; // not owned
    cppstring areaKey;
};
