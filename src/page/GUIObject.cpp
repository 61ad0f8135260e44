#include "objects/GUtils_ObjectIDs.h"
#include "page/GUIObject.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "core/GUtils.h"
#include "gx/GDrawing.h"
#include "gx/GXDrawingContext.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "text/GDiagnostics.h"

namespace
{
void ReplaceID(StdIDVector& ids, StdIDT oldID, StdIDT newID)
{
    std::replace(ids.begin(), ids.end(), oldID, newID);
}

// A page drawn this high (system points) or higher draws text at its own size.
constexpr double kFullSizeFontPageHeight = 400.0;
// The handles are never drawn smaller than this (client pixels).
constexpr std::int64_t kMinimumHandlePixels = 6;
constexpr double kHandleLength = 0.07;  // logical units
}  // namespace

GUIObject::GUIObject(EStdObjectType type, GStdObject* parent) : GStdObject(type, parent), GXPageElement(parent)
{
    GStdObject::SetVisible(true);
    // Runs with the base's own operations: a kind with another default size places itself again.
    InitLocation();
}

GUIObject::~GUIObject()
{
    // The page repaints where the object stood; an object in a dialog has no page to tell.
    if (GMessenger::GetApplicationObject() != nullptr && !IsHostedInDialog())
        Refresh();
}

// ---- Selection, focus and in-place editing ----

void GUIObject::SetSelected(bool select)
{
    if (select == m_bSelected)
        return;
    m_bSelected = select;
    if (select)
    {
        // The page's selection already counts this object: alone, it takes the focus.
        if (GPage* page = GetPage())
        {
            const StdIDVector selected = page->GetSelectedObjectIDs();
            if (selected.size() == 1 && selected.front() == GetID())
                SetFocused(true);
        }
    }
    else
    {
        Deactivate(true);
        SetFocused(false);
    }
    OS_XSelectionStateChanged(select);
    Refresh();
}

void GUIObject::SetFocused(bool focus)
{
    if (focus)
    {
        // Every other object of the page on show drops its focus.
        if (GPage* page = CurrentPage())
        {
            page->Message(GMsg::kFocusTaken, this);
            OS_XSetFocused(true);
        }
    }
    m_bFocused = focus;
}

void GUIObject::Activate(const cppstring& initialText)
{
    // Every open edit anywhere ends first, kept.
    StdIDT id = GetID();
    GMessenger::AppMessage(GMsg::kEndLocalEdit, &id);
    SetFocused(true);
    if (ActivateLocalEdit(initialText))
        m_bEditActive = true;
}

void GUIObject::Deactivate(bool keep)
{
    if (m_bEditActive)
        DeactivateLocalEdit(keep);
    m_bEditActive = false;
}

bool GUIObject::IsThisOrParentSelected()
{
    if (IsSelected())
        return true;
    for (GStdObject* parent = GetParent(); parent != nullptr; parent = parent->GetParent())
    {
        auto* object = dynamic_cast<GUIObject*>(parent);
        if (object == nullptr)
            return false;
        if (object->IsSelected())
            return true;
    }
    return false;
}

// ---- Visibility and appearance ----

void GUIObject::SetVisible(bool visible)
{
    if (visible == IsVisible())
        return;
    GStdObject::SetVisible(visible);
    OS_XVisibilityChanged(visible);
    Refresh();
}

void GUIObject::SetBackgroundTransparent(bool transparent)
{
    if (transparent == m_bBackgroundTransparent)
        return;
    SetBackgroundTransparentChange(true);
    m_bBackgroundTransparent = transparent;
}

GFontSpec GUIObject::GetFontSpec(const GXDrawingContext* context)
{
    GFontSpec font = m_fontSpec;
    // Without a page on show there is no page height to scale by.
    const GPage* page = CurrentPage();
    if (context == nullptr || page == nullptr)
        return font;
    const GRealRect drawn = context->OSConvertRectToSystemRectAsRealRect(page->GetXBounds());
    const double scale = (drawn.bottom_ - drawn.top_) / kFullSizeFontPageHeight;
    if (scale < 1.0)
        font.SetFontSize(static_cast<int>(std::trunc(font.GetFontSize() * scale + 0.5)));
    return font;
}

int GUIObject::GetHandleSizeInPixels()
{
    return static_cast<int>(
        std::max(kMinimumHandlePixels, GDrawing::ConvertRealPageDimensionToClient(kHandleLength, true)));
}

bool GUIObject::IsCopyText(unsigned long) { return false; }

bool GUIObject::IsCopyBitmap(unsigned long) { return true; }

// ---- Where the object lies ----

GPage* GUIObject::GetPage() const
{
    for (GStdObject* parent = GetParent(); parent != nullptr; parent = parent->GetParent())
    {
        if (parent->GetType() == kPageType)
            return dynamic_cast<GPage*>(parent);
    }
    return nullptr;
}

bool GUIObject::IsOnCurrentPage()
{
    const GPage* page = GetPage();
    return page != nullptr && GMessenger::GetApplicationObject() != nullptr && page == CurrentPage();
}

// ---- Messages and enabling ----

long GUIObject::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kPageObjectCreated:
        return 0;
    case GMsg::kClearAutoCreated:
        if (IsSelected())
            m_bAutoCreated = false;
        return 0;
    case GMsg::kDeleteSelf:
        // On a page the object goes together with its subordinates.
        if (GetParent() != nullptr && GetParent()->GetType() == kPageType)
        {
            if (auto* page = dynamic_cast<GPage*>(GetParent()))
            {
                page->DeleteGUIObjects(StdIDVector{GetID()});
                return 0;
            }
        }
        return GStdObject::Message(message, data);
    case GMsg::kValidateObjectIDs:
        ValidateObjectIDs();
        return 0;
    case GMsg::kDebugTrace:
        DebugTrace();
        return 0;
    case GMsg::kSelectObject:
        SetSelected(true);
        return 0;
    case GMsg::kFocusTaken:
        if (data != static_cast<GUIObject*>(this))
            SetFocused(false);
        return 0;
    case GMsg::kConstrainToPage:
        ConstrainToPage();
        return 0;
    case GMsg::kWriteToStream:
        WriteToXMBLStream(static_cast<std::wostream*>(data));
        return 0;
    case GMsg::kObjectIDChanged:
    {
        GStdObject::Message(message, data);
        GSTD_ASSERT(data != nullptr);
        if (data == nullptr)
            return 0;
        const auto* pair = static_cast<const SStdIDPair*>(data);
        if (pair->first != 0 && m_subordinateToID == pair->first)
            m_subordinateToID = pair->second;
        ReplaceID(m_xLinkIDs, pair->first, pair->second);
        ReplaceID(m_yLinkIDs, pair->first, pair->second);
        return 0;
    }
    case GMsg::kSelectSubordinates:
        if (data != nullptr)
            SelectSubordinateObjects(*static_cast<const bool*>(data));
        return 0;
    case GMsg::kRefresh:
        Refresh();
        return 0;
    case GMsg::kResumeLocalEdit:
        Activate(cppstring());
        return 0;
    case GMsg::kEndLocalEdit:
        Deactivate(true);
        return 0;
    case GMsg::kClearMousePosition:
        XSetMousePosition(-1.0, -1.0);
        return 0;
    case GMsg::kActivateUIObject:
        if (data != nullptr)
            Activate(*static_cast<const cppstring*>(data));
        return 0;
    default:
        return GStdObject::Message(message, data);
    }
}

bool GUIObject::IsEnabledForMessage(GMsg::EMessage message)
{
    // A subordinate is copied with its owner, never alone.
    if (message == GMsg::kCopy && GetSubordinateToPtr() != nullptr)
        return false;
    GPage* page = GetPage();
    return page != nullptr && page->IsEnabledForMessage(message);
}

void GUIObject::ValidateObjectIDs()
{
    if (GStdObject::GetStdObjectPtr(m_subordinateToID) == nullptr)
        m_subordinateToID = 0;
    m_xLinkIDs = GUtilsObjectIDs::GetPrunedIDVector(&m_xLinkIDs);
    m_yLinkIDs = GUtilsObjectIDs::GetPrunedIDVector(&m_yLinkIDs);
}

// ---- Moving and resizing ----

void GUIObject::Move(double dx, double dy)
{
    GRealRect bounds = GetXBounds();
    bounds.Offset(dx, dy);
    SetXBounds(bounds);
}

void GUIObject::Resize(double width, double height)
{
    const SRealPoint minimum = GetMinimumSize();
    width = std::max(width, minimum.x);
    height = std::max(height, minimum.y);
    GRealRect bounds = GetXBounds();
    bounds.SetSize(width, height);
    SetXBounds(bounds);
}

void GUIObject::ResizeInternalObjects(const GRealRect& oldBounds, const GRealRect& newBounds)
{
    const double xScale = newBounds.Width() / oldBounds.Width();
    const double yScale = newBounds.Height() / oldBounds.Height();
    for (const StdIDT id : GetSubordinateObjectIDs())
    {
        auto* element = dynamic_cast<GXPageElement*>(GStdObject::GetStdObjectPtr(id));
        GSTD_ASSERT(element != nullptr);
        if (element == nullptr)
            continue;
        const SRealPoint offset = element->GetXSubordinateOffset();
        element->SetXSubordinateOffset(offset.x * xScale, offset.y * yScale);
    }
}

void GUIObject::HandleDoubleClick(const SXMouseState&)
{
    GPage* page = CurrentPage();
    GSTD_ASSERT(page != nullptr);
    if (page != nullptr)
        page->EditSelectedObjectsOfType(GetType(), false, false);
}

// ---- The owner and link fields ----

GUIObject* GUIObject::GetSubordinateToPtr()
{
    return m_subordinateToID == 0 ? nullptr : dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(m_subordinateToID));
}

StdIDVector GUIObject::GetYLinkIDs()
{
    m_yLinkIDs = GUtilsObjectIDs::GetPrunedIDVector(&m_yLinkIDs);
    return m_yLinkIDs;
}

namespace
{
StdIDVector WithoutOwnID(const StdIDVector& ids, StdIDT own)
{
    StdIDVector kept;
    std::copy_if(ids.begin(), ids.end(), std::back_inserter(kept), [own](StdIDT id) { return id != own; });
    return kept;
}
}  // namespace

void GUIObject::SetXLinkIDs(const StdIDVector& ids)
{
    m_xLinkIDs = WithoutOwnID(ids, GetID());
    RegisterListener(m_xLinkIDs);
}

void GUIObject::SetYLinkIDs(const StdIDVector& ids)
{
    m_yLinkIDs = WithoutOwnID(ids, GetID());
    RegisterListener(m_yLinkIDs);
}
