#include <algorithm>
#include <cstdio>

#include "gx/GXColor.h"
#include "gx/GXStPen.h"
#include "page/GDragInfo.h"
#include "page/GPage.h"
#include "page/GXPageElement.h"
#include "text/GDiagnostics.h"

// Drop targets and drags out of the element. The element's areas are the drop targets: an area
// lists the data types it takes, and for the drag in progress holds the operation it accepts,
// which the page object sets when the drag enters (XDragPrepareElementAreas). A plain element sets
// none, so it takes no drop.

GXPageElement::SOutgoingDragRelease::~SOutgoingDragRelease()
{
    delete info;
    info = nullptr;
}

void GXPageElement::SetOutgoingDragInfo(GDragInfo* info)
{
    if (info == m_pOutgoingDragInfo)
        return;
    delete m_pOutgoingDragInfo;
    m_pOutgoingDragInfo = info;
}

std::vector<EDataType> GXPageElement::XGetSupportedDragDataTypes() const
{
    std::vector<EDataType> types;
    for (const auto& [key, area] : m_elementAreas)
        for (const EDataType type : area.GetDragDestinationTypes())
            if (std::find(types.begin(), types.end(), type) == types.end())
                types.push_back(type);
    return types;
}

std::vector<EDragSourceOperation> GXPageElement::XGetCurrentDragSourceOperations(bool local) const
{
    return local ? m_localDragOperations : m_outsideDragOperations;
}

void GXPageElement::SetDragSourceOperations(const std::vector<EDragSourceOperation>& local,
                                            const std::vector<EDragSourceOperation>& outside)
{
    m_localDragOperations = local;
    m_outsideDragOperations = outside;
}

cppstring GXPageElement::XGetHighestDropTargetElementAreaKeyAtPoint(const SRealPoint& point)
{
    cppstring result;
    const GXElementArea* best = nullptr;
    for (const auto& [key, area] : m_elementAreas)
    {
        if (area.GetCurrentAllowedDragOp() == kDragOperationNone || !area.GetXBounds().IsInside(point))
            continue;
        if (best == nullptr || area.GetElementLayer() < best->GetElementLayer())
        {
            best = &area;
            result = key;
        }
    }
    return result;
}

EDragSourceOperation GXPageElement::XDragEnter(const SXMouseState&, GDragInfo& info)
{
    XDragPrepareElementAreas(info);
    // The location updates that follow give the real answers.
    return kDragOperationNone;
}

EDragSourceOperation GXPageElement::XDragLocationUpdated(const SXMouseState& state, GDragInfo& info)
{
    const cppstring key = XGetHighestDropTargetElementAreaKeyAtPoint(state.point);
    // Off every drop target the highlight stays where it was.
    if (key.empty())
        return kDragOperationNone;
    const EDragSourceOperation operation = ElementArea(key).GetCurrentAllowedDragOp();
    if (!info.IsOperationAllowed(operation))
    {
        XClearCurrentDropArea();
        return kDragOperationNone;
    }
    XSetCurrentDropArea(key);
    return XDragOperationAllowedInArea(info, key, state) ? operation : kDragOperationNone;
}

void GXPageElement::XDragExit(const SXMouseState&, GDragInfo&)
{
    XClearCurrentDropArea();
}

bool GXPageElement::XAcceptDrop(const SXMouseState& state, GDragInfo& info)
{
    // The platform drops only where the last location update answered an operation, which needs
    // a drop target there.
    const cppstring key = XGetHighestDropTargetElementAreaKeyAtPoint(state.point);
    GSTD_ASSERT(!key.empty());
    const bool dropped = !key.empty() && XDragPerformDropInArea(info, key);
    XClearCurrentDropArea();
    XRefresh();
    return dropped;
}

// ---- Hooks that page objects override ----

void GXPageElement::XDragPrepareElementAreas(GDragInfo&) {}

void GXPageElement::XCleanupAfterDrag(EDragSourceOperation)
{
    GPage::OS_XSetApplicationCursor(kCursorArrow);
    SetOutgoingDragInfo(nullptr);
    std::fputs("Cleaning up\n", stdout);
    std::fflush(stdout);
    XRefresh();
}

bool GXPageElement::XDragOperationAllowedInArea(GDragInfo&, const cppstring&, const SXMouseState&) { return false; }
bool GXPageElement::XDragPrepareForDropInArea(GDragInfo&, const cppstring&) { return false; }
bool GXPageElement::XDragPerformDropInArea(GDragInfo&, const cppstring&) { return false; }
void GXPageElement::XDragConcludeDropInArea(GDragInfo&, const cppstring&) { XClearCurrentDropArea(); }

void GXPageElement::XDrawDropHighlight(GXDrawingContext* context)
{
    if (m_currentDropArea.empty())
        return;
    const GRealRect bounds = ElementArea(m_currentDropArea).GetXBounds();
    GXStPen pen(context, GXColor::GetDarkSelectColor(), 0.04, kTickStyleSolid, SColor(), kFillStyleHollow);
    pen.OSRectangle(bounds);
}

void GXPageElement::XSetCurrentDropArea(const cppstring& key)
{
    if (key == m_currentDropArea)
        return;
    m_currentDropArea = key;
    OS_XInvalidate();
}

void GXPageElement::XClearCurrentDropArea()
{
    m_currentDropArea.clear();
    OS_XInvalidate();
}

// Data drags out of the element run whole inside OS_XBeginDataDrag on this platform.
void GXPageElement::OS_XContinueDataDrag(const SXMouseState&, GDragInfo&) {}
void GXPageElement::OS_XEndDataDrag(const SXMouseState&, GDragInfo&) {}
