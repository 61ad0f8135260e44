#include "page/GPage.h"

#include <algorithm>

#include "gx/GXDrawingContext.h"
#include "gx/GXStPen.h"
#include "page/GUIObject.h"

// What a page keeps of its native view: the view itself (made and taken apart by the platform
// layer), the drawing context it draws through, and what the view asks of the page.

GPage::~GPage()
{
    // The view holds the page by a plain pointer: it must let go before anything of the page goes.
    OS_XDestroyOSUIObject();
}

std::size_t GPage::GetPageNumberInDocument() const
{
    const GStdObject* document = GetParent();
    if (document == nullptr)
        return 0;
    std::size_t number = 0;
    for (const GStdObject* child : document->GetChildPtrList())
    {
        if (child == nullptr || child->GetType() != kPageType)
            continue;
        ++number;
        if (child == this)
            return number;
    }
    return 0;
}

// MERGE-BORROWED(draw) begin
void GPage::SetXBounds(const GRealRect& bounds)
{
    m_bounds = bounds;
    OS_XUpdateOSPageBounds();
}

void GPage::XDraw(GXDrawingContext* context)
{
    if (context == nullptr)
        return;
    const SColor color = GetPageColor();
    GXStPen pen(context, color, 0.0, kTickStyleSolid, color, kFillStyleFilled);
    pen.OSRectangle(GRealRect(0, 0, m_bounds.Width(), m_bounds.Height()));
}
// MERGE-BORROWED(draw) end

// MERGE-BORROWED(select) begin
std::vector<GUIObject*> GPage::GetGUIObjectPtrVector() const
{
    std::vector<GUIObject*> objects;
    for (GStdObject* child : GetChildPtrList())
        if (auto* object = dynamic_cast<GUIObject*>(child))
            objects.push_back(object);
    return objects;
}

GUIObject* GPage::GetFrontmostObject() const
{
    const auto& children = GetChildPtrList();
    return children.empty() ? nullptr : dynamic_cast<GUIObject*>(children.back());
}

std::vector<GUIObject*> GPage::GetObjectsInFrontOf(const GUIObject* object) const
{
    std::vector<GUIObject*> objects = GetGUIObjectPtrVector();
    const auto found = std::find(objects.begin(), objects.end(), object);
    if (found == objects.end())
        return {};
    return std::vector<GUIObject*>(found + 1, objects.end());
}
// MERGE-BORROWED(select) end

// MERGE-BORROWED(arrange) begin
void GPage::DoAutoArrange() { SetAutoArrangeNextDraw(false); }
// MERGE-BORROWED(arrange) end
