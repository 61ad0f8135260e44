#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/EDataType.h"
#include "core/GRealRect.h"
#include "core/SRealPoint.h"
#include "gx/ECursorType.h"
#include "page/EDragSourceOperation.h"
#include "text/cppstring.h"

// Stacking among an element's areas: under the mouse the smaller number lies on top.
enum EElementLayer : std::int32_t
{
    kElementLayerHandles = 0,
    kElementLayerDefault = 2,
    kElementLayerMove = 4,
    kElementLayerBackground = 6
};

// What a press in an element area does; the page carries it out.
enum EActionToTake : std::int32_t
{
    kActionNone = -2,               // select or deselect, move nothing
    kActionMove = -1,               // move the selected page objects
    kActionResizeTopLeft = 0,
    kActionResizeTopRight = 1,
    kActionResizeTop = 2,
    kActionResizeBottomLeft = 3,
    kActionResizeBottomRight = 4,
    kActionResizeBottom = 5,
    kActionResizeLeft = 6,
    kActionResizeRight = 7,
    kActionClose = 8,               // the close box of an analysis box: the page removes the object
    kActionElementHandlesMouse = 9  // XMouseDown, XMouseMoveWhileDown and XMouseUp of the element
};

// The keys of the ten areas every page element starts with. Page objects add areas under further
// keys that begin with "GXE_".
inline const cppstring kGXE_ResizeTopLeft = L"GXE_ResizeTopLeft";
inline const cppstring kGXE_ResizeTop = L"GXE_ResizeTop";
inline const cppstring kGXE_ResizeTopRight = L"GXE_ResizeTopRight";
inline const cppstring kGXE_ResizeRight = L"GXE_ResizeRight";
inline const cppstring kGXE_ResizeBottomRight = L"GXE_ResizeBottomRight";
inline const cppstring kGXE_ResizeBottom = L"GXE_ResizeBottom";
inline const cppstring kGXE_ResizeBottomLeft = L"GXE_ResizeBottomLeft";
inline const cppstring kGXE_ResizeLeft = L"GXE_ResizeLeft";
inline const cppstring kGXE_Move = L"GXE_Move";
inline const cppstring kGXE_Background = L"GXE_Background";

// A named rectangle of a page element, in the element's own coordinates: which cursor shows over
// it, what a press does, whether double clicks count, what may be dropped on it and its tooltip.
class GXElementArea
{
public:
    GXElementArea() = default;
    GXElementArea(const GXElementArea&) = default;
    GXElementArea& operator=(const GXElementArea&) = default;
    virtual ~GXElementArea() = default;

    void SetXBounds(double left, double top, double right, double bottom) { m_bounds.SetRect(left, top, right, bottom); }
    void SetXBounds(const SRealPoint& a, const SRealPoint& b) { m_bounds.SetRect(a, b); }
    void SetXBounds(const GRealRect& bounds) { m_bounds = bounds; }
    GRealRect GetXBounds() const { return m_bounds; }

    void SetElementLayer(EElementLayer layer) { m_layer = layer; }
    EElementLayer GetElementLayer() const { return m_layer; }
    void SetCursorType(ECursorType cursor) { m_cursor = cursor; }
    ECursorType GetCursorType() const { return m_cursor; }
    void SetActionToTake(EActionToTake action) { m_action = action; }
    EActionToTake GetActionToTake() const { return m_action; }
    void SetDoubleClickValid(bool valid) { m_bDoubleClickValid = valid; }
    bool IsDoubleClickValid() const { return m_bDoubleClickValid; }

    // Appends the type unless it is listed already.
    void AddDragDestinationType(EDataType type)
    {
        if (std::find(m_dropTypes.begin(), m_dropTypes.end(), type) == m_dropTypes.end())
            m_dropTypes.push_back(type);
    }
    std::vector<EDataType> GetDragDestinationTypes() const { return m_dropTypes; }
    // The drop operation the area accepts during the drag in progress; none: no drop target now.
    void SetCurrentAllowedDragOp(EDragSourceOperation operation) { m_currentAllowedDragOp = operation; }
    EDragSourceOperation GetCurrentAllowedDragOp() const { return m_currentAllowedDragOp; }

    void SetTooltip(const cppstring& tooltip) { m_tooltip = tooltip; }
    cppstring GetTooltip() const { return m_tooltip; }
    // Set by page objects whose tooltip text follows the mouse (they answer GetXTooltipText).
    void SetDynamicTooltip(bool dynamic) { m_bDynamicTooltip = dynamic; }
    bool IsDynamicTooltip() const { return m_bDynamicTooltip; }

private:
    GRealRect m_bounds;
    EElementLayer m_layer = kElementLayerDefault;
    ECursorType m_cursor = kCursorArrow;
    EActionToTake m_action = kActionNone;
    bool m_bDoubleClickValid = true;
    std::vector<EDataType> m_dropTypes;
    EDragSourceOperation m_currentAllowedDragOp = kDragOperationNone;
    cppstring m_tooltip;
    bool m_bDynamicTooltip = false;
};
