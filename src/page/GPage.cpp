#include "page/GPage.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <sstream>

#include "gx/GDrawing.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXColor.h"
#include "objects/GMsg.h"
#include "objects/GReplayMessages.h"
#include "page/GUIObject.h"
#include "page/SPageHooks.h"
#include "text/GHook.h"
#include "text/QLBResourceStrings.h"

namespace
{
// The IDs of the page's objects of any of the kinds, in page order.
StdIDVector ChildIDsOfKinds(const GStdObject& page, std::initializer_list<EStdObjectType> kinds)
{
    StdIDVector ids;
    for (const GStdObject* child : page.GetChildPtrList())
    {
        if (child && std::find(kinds.begin(), kinds.end(), child->GetType()) != kinds.end())
            ids.push_back(child->GetID());
    }
    return ids;
}
}  // namespace

namespace
{
constexpr EColor kDefaultPageColor = 29;       // tanzanite
constexpr EColor kDefaultGraphPaperColor = 30;  // cornflower
constexpr int kRefreshIntervalMs = 100;
constexpr int kTooltipDelayMs = 500;

// Colours are kept in the options as the document file's text for them.
cppstring ColorText(const SColor& color)
{
    // Components only, in decimal, as pages have always stored them.
    return std::to_wstring(color.red) + L" " + std::to_wstring(color.green) + L" " + std::to_wstring(color.blue);
}

// From the constant table: a page may be made before the colours are set up.
cppstring StandardColorText(EColor color)
{
    const GXColor::SStandardRGB& rgb = GXColor::kStandardColorRGB[color];
    return ColorText(SColor(rgb.red, rgb.green, rgb.blue));
}

SColor ColorOfText(const cppstring& text)
{
    SColor color;
    std::wistringstream stream(text);
    stream >> color;
    return color;
}

// The selected page objects that pass the test, counted.
template <class Test>
std::size_t CountSelected(const GStdObject& page, Test test)
{
    std::size_t count = 0;
    for (GStdObject* child : page.GetChildPtrList())
    {
        if (auto* object = dynamic_cast<GUIObject*>(child); object && object->IsSelected() && test(*object))
            ++count;
    }
    return count;
}
}  // namespace

GPage::GPage(GStdObject* parent) : GStdObject(kPageType, parent)
{
    SetVisible(false);
    SetSPageDlgOptions(GetDefaultSPageDlgOptions());
    SetXBounds(GDrawing::GetRealMaxClientRect());
    EnableBroadcasting();
    // Prepared but never started here: the page view redraws on its own.
    m_refreshTimer.Initialize(kRefreshIntervalMs, this, GMsg::kPageRefreshTimer, nullptr);
    m_tooltip.timer.Initialize(kTooltipDelayMs, this, GMsg::kPageTooltipTimer, nullptr);
    m_ownDrawingContext = std::make_unique<GXDrawingContext>(true);
    m_pDrawingContext = m_ownDrawingContext.get();
    OS_XInitOSUIObject();
}

SPageDlgOptions GPage::GetDefaultSPageDlgOptions()
{
    SPageDlgOptions options;
    options.title = QLBResourceStrings::StringValueForKey(L"IDSX_BLANK");
    options.pageColor = StandardColorText(kDefaultPageColor);
    options.bShowPageInfo = false;
    options.pageInfo = QLBResourceStrings::StringValueForKey(L"IDSX_BLANK");
    options.bGraphPaper = false;
    options.lineSpacing = 0.25;
    options.lineColor = StandardColorText(kDefaultGraphPaperColor);
    options.pageNumber = 0;
    return options;
}

SPageDlgOptions GPage::GetSPageDlgOptions() const
{
    SPageDlgOptions options = m_options;
    options.pageNumber = 0;
    return options;
}

void GPage::SetSPageDlgOptions(const SPageDlgOptions& options)
{
    // The page number belongs to the dialog: the page's place in the document may change.
    m_options = options;
    m_options.pageNumber = 0;
}

SColor GPage::GetPageColor() const { return ColorOfText(m_options.pageColor); }

void GPage::SetPageColor(const SColor& color) { m_options.pageColor = ColorText(color); }

SColor GPage::GetGraphPaperLineColor() const { return ColorOfText(m_options.lineColor); }

void GPage::SetGraphPaperLineColor(const SColor& color)
{
    m_options.lineColor = ColorText(color);
}

void GPage::Show()
{
    SetVisible(true);
    OSShow();
    ShowInfoText();
    Refresh();
}

void GPage::Hide()
{
    // A table maximized on this page gives the space back while another page shows.
    AllTablesToRestoredSize(false);
    SetVisible(false);
    OSHide();
}

void GPage::ShowInfoText()
{
    if (!m_bFirstTime || !m_options.bShowPageInfo)
        return;
    m_bFirstTime = false;
    OSShowPageInfoDialog(m_options.pageInfo);
}

void GPage::OnTooltipTimer()
{
    m_tooltip.timer.StopTimer();
    OS_XShowTooltip(m_tooltip.text, m_tooltip.point);
}

std::size_t GPage::GetNumSelectedObjects() const
{
    return CountSelected(*this, [](GUIObject&) { return true; });
}

std::size_t GPage::GetNumSelectedUnlockedObjects() const
{
    return CountSelected(*this, [](GUIObject& object) { return !object.IsLocked(); });
}

std::size_t GPage::GetNumSelectedLockedObjects() const
{
    return CountSelected(*this, [](GUIObject& object) { return object.IsLocked(); });
}

std::size_t GPage::GetNumOfType(EStdObjectType type) const { return GetObjectIDsOfType(type).size(); }

std::size_t GPage::GetNumSelectedOfType(EStdObjectType type) const
{
    return CountSelected(*this, [type](GUIObject& object) { return object.GetType() == type; });
}

StdIDVector GPage::GetObjectIDsOfType(EStdObjectType type) const { return GetChildIDVectorByType(type); }

StdIDVector GPage::GetAllGraphs() const
{
    return ChildIDsOfKinds(*this, {kPageGraphCartesianType, kPageGraphHistogramType, kPageGraphFFTType});
}

StdIDVector GPage::GetAllTables() const { return ChildIDsOfKinds(*this, {kPageTableType}); }

StdIDVector GPage::GetAllMeters() const
{
    // The animated display shows columns too, but it is no meter: it has no single value to sound.
    return ChildIDsOfKinds(*this, {kPageDigitalMeterType, kPageThermometerType, kPageGaugeType});
}

void GPage::Refresh()
{
    // Every object's drawing cache is redrawn on the next pass.
    for (GStdObject* child : GetChildPtrList())
    {
        if (auto* object = dynamic_cast<GUIObject*>(child))
            object->SetStateChanged(true);
    }
    MessageToAllChildren(GMsg::kRefresh, nullptr, true);
    // The page view redraws too: a page without objects (or whose objects have no views yet) would
    // otherwise never draw again, and a requested arrangement would wait for an unrelated redraw.
    OS_XInvalidate();
}

// ---- Page objects: selection, placement and options ----

StdIDVector GPage::GetSelectedObjectIDs() const
{
    StdIDVector ids;
    for (GStdObject* child : GetChildPtrList())
    {
        if (auto* object = dynamic_cast<GUIObject*>(child); object && object->IsSelected())
            ids.push_back(object->GetID());
    }
    return ids;
}

void GPage::EditSelectedObjectsOfType(EStdObjectType type, bool flag1, bool flag2)
{
    const std::map<EStdObjectType, SOptionsDialogOpeners::Opener>& openers = GHook<SOptionsDialogOpeners>::Get().byKind;
    const auto found = openers.find(type);
    if (found == openers.end() || !found->second)
        return;
    StdIDVector ids;
    for (const StdIDT id : GetSelectedObjectIDs())
    {
        if (GStdObject::GetStdObjectType(id) == type)
            ids.push_back(id);
    }
    if (!ids.empty())
        found->second(*this, ids, flag1, flag2);
}
