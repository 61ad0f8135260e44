#include "video/GUIQuickTime.h"

#include <memory>

#include "core/GUtils.h"
#include "page/GPage.h"
#include "page/SPageHooks.h"
#include "text/GHook.h"

GRealRect GUIQuickTime::GetMovieRect() const
{
    const ElementAreaMap& areas = m_elementAreas;
    const auto found = areas.find(kGXE_PictureContent);
    return found == areas.end() ? GRealRect() : found->second.GetXBounds();
}

void GUIQuickTime::SetMovieRect(const GRealRect& rect) { ElementArea(kGXE_PictureContent).SetXBounds(rect); }

GRealRect GUIQuickTime::XGetLegalRectForArrowheads() { return XConvertObjectToPageRect(GetMovieRect()); }

StdIDT GUIQuickTime::AddPhotoDistance()
{
    GPage* page = CurrentPage();
    const auto factory = GHook<SPageObjectFactory>::Get().make;
    // Without a parent the helper could not join the page: make none rather than lose it.
    if (page == nullptr || !factory || GetParent() == nullptr)
        return 0;
    std::unique_ptr<GStdObject> made = factory(kPageHelperPhotoDistanceType, page);
    auto* helper = dynamic_cast<GUIObject*>(made.get());
    GSTD_ASSERT(helper != nullptr);
    if (helper == nullptr)
        return 0;
    // The page owns it from here: AddSubordinateObject puts it after this object.
    made.release();
    AddSubordinateObject(helper);
    const GRealRect ours = GetXBounds();
    const GRealRect its = helper->GetXBounds();
    helper->SetXSubordinateOffset(its.left_ - ours.left_, its.top_ - ours.top_);
    helper->Refresh();
    Refresh();
    return helper->GetID();
}
