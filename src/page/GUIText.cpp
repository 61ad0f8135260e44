#include "page/GUIText.h"

#include "page/GPage.h"

GUIText::GUIText(EStdObjectType type, GStdObject* parent) : GUIObject(type, parent) {}

SRealPoint GUIText::GetMinimumSize() { return SRealPoint(0.33, 0.33); }

GRealRect GUIText::GetEditorBounds() const
{
    const auto area = m_elementAreas.find(kGXE_TextDisplay);
    if (area != m_elementAreas.end())
        return area->second.GetXBounds();
    const GRealRect bounds = GetXBounds();
    return GRealRect(0.0, 0.0, bounds.right_ - bounds.left_, bounds.bottom_ - bounds.top_);
}

bool GUIText::GetFloatingEditorPlacement(SFloatingEditorPlacement* placement)
{
    const GPage* page = GetPage();
    if (placement == nullptr || page == nullptr)
        return false;
    placement->minimumSize = GetMinimumSize();
    placement->editorBounds = GetEditorBounds();
    placement->elementBounds = GetXBounds();
    placement->pageBounds = page->GetXBounds();
    return true;
}
