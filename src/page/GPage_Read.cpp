// Reading a page's block from a document: its options, the replay window's place while the page
// was on show, and its page objects, each made from its element's tag.

#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <utility>

#include "core/GUtils.h"
#include "fileio/GFileIO.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/GUIStoredPageObject.h"
#include "page/SPageHooks.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"

namespace
{
bool FlagOf(const cppstring& content) { return GTextUtils::CPPStringToLong(content) == 1; }

std::int32_t Int32Of(const cppstring& field)
{
    const long value = GTextUtils::CPPStringToLong(field);
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}
// The element tag of a kind of page object: the page-object tags run from PageGraphCartesian to
// PageConstant.
ETagType TagForPageObjectType(EStdObjectType type)
{
    for (int tag = kTagPageGraphCartesian; tag <= kTagPageConstant; ++tag)
        if (GPage::PageObjectTypeForTag(static_cast<ETagType>(tag)) == type)
            return static_cast<ETagType>(tag);
    return kUnknownTag;
}
}  // namespace

EStdObjectType GPage::PageObjectTypeForTag(ETagType tag)
{
    switch (tag)
    {
    case kTagPageGraphCartesian: return kPageGraphCartesianType;
    case kTagPageGraphHistogram: return kPageGraphHistogramType;
    case kTagPageGraphFFT: return kPageGraphFFTType;
    case kTagPageOval: return kPageOvalType;
    case kTagPageRectangle: return kPageRectangleType;
    case kTagPagePicture: return kPagePictureType;
    case kTagPageMovie: return kPageMovieType;
    case kTagPageMeter: return kPageDigitalMeterType;
    case kTagPageThermometer: return kPageThermometerType;
    case kTagPageGauge: return kPageGaugeType;
    case kTagPageText: return kPageTextType;
    case kTagPageTable: return kPageTableType;
    case kTagPageHelperLegend: return kPageHelperLegendType;
    case kTagPageHelperPhotoDistance: return kPageHelperPhotoDistanceType;
    case kTagPageHelperDataIntegral: return kPageHelperDataIntegralType;
    case kTagPageHelperDataGCPeakIntegral: return kPageHelperDataGCPeakIntegralType;
    case kTagPageHelperGCPeakIntegralSummary: return kPageHelperGCPeakIntegralSummaryType;
    case kTagPageHelperDataInterpCalc: return kPageHelperDataInterpCalcType;
    case kTagPageHelperPointsTangent: return kPageHelperPointsTangentType;
    case kTagPageHelperDataStatistics: return kPageHelperDataStatisticsType;
    case kTagPageHelperDataCurveFit: return kPageHelperDataCurveFitType;
    case kTagPageHelperDataEventMarker: return kPageHelperDataEventMarkerType;
    case kTagPageTextAnnotation: return kPageTextAnnotationType;
    case kTagPageArrowhead: return kPageArrowheadType;
    case kTagPageAnimatedMeter: return kPageAnimatedMeterType;
    case kTagPageConstant: return kPageConstantType;
    default: return static_cast<EStdObjectType>(0);
    }
}

GStdObject* GPage::CreateGUIObjectFromFile(EStdObjectType type, GFileIO* reader)
{
    if (reader == nullptr)
        return nullptr;
    const auto make = GHook<SPageObjectFactory>::Get().make;
    std::unique_ptr<GStdObject> object = make ? make(type, this) : std::make_unique<GUIStoredPageObject>(type, this);
    if (object == nullptr)
        return nullptr;  // passed over with its content
    // A kind that does not read its own block keeps the block as it stands instead.
    if (const auto* uiObject = dynamic_cast<const GUIObject*>(object.get()); uiObject && !uiObject->ReadsItsBlock())
        object = std::make_unique<GUIStoredPageObject>(type, this);
    // A kept block is no page object of its own: it has no place to repair.
    auto* uiObject = dynamic_cast<GUIObject*>(object.get());
    GStdObject* added = object.get();
    {
        // Broadcasting comes back however the object's reading ends.
        struct BroadcastingHeld
        {
            GPage* page;
            explicit BroadcastingHeld(GPage* p) : page(p) { page->DisableBroadcasting(); }
            ~BroadcastingHeld() { page->EnableBroadcasting(); }
        } held(this);
        if (auto* stored = dynamic_cast<GUIStoredPageObject*>(object.get()))
            stored->ReadStoredBlock(reader, TagForPageObjectType(type));
        else
        {
            object->ReadFromFile(reader);
            if (uiObject)
                uiObject->PostFileReadFix();
        }
        GetChildPtrList().push_back(object.release());
    }
    const StdIDT id = added->GetID();
    if (type == kPageGraphCartesianType)
        m_graphGroupIDs.push_back(id);
    // Helpers compute from data that may be read after them: once reading is over.
    switch (type)
    {
    case kPageHelperPointsTangentType:
    case kPageHelperDataIntegralType:
    case kPageHelperDataGCPeakIntegralType:
    case kPageHelperDataStatisticsType:
    case kPageHelperDataEventMarkerType:
        GMessenger::PostAsyncMessage(id, GMsg::kRecomputeHelper, __FILE__, __func__, __LINE__);
        break;
    case kPageHelperDataCurveFitType:
        GMessenger::PostAsyncMessage(id, GMsg::kRecomputeCurveFit, __FILE__, __func__, __LINE__);
        break;
    default:
        break;
    }
    if (uiObject && uiObject->GetXBounds().IsEmpty())
    {
        const SRealPoint size = uiObject->GetDefaultSize();
        uiObject->SetXBounds(GRealRect(0.0, 0.0, size.x, size.y));
        AutoArrange();
    }
    return added;
}

void GPage::ReadPageGroup(GFileIO* reader)
{
    m_graphGroupIDs.clear();
    // Only page objects are taken inside a group; the group ends at its own end tag.
    for (ETagType tag = reader->GetNextTag(); tag != kEndOfStream && tag != kEndTag; tag = reader->GetNextTag())
    {
        if (tag == kTagStop)
        {
            reader->GetTagContent(tag);
            break;
        }
        const EStdObjectType type = PageObjectTypeForTag(tag);
        if (type == 0 || CreateGUIObjectFromFile(type, reader) == nullptr)
            reader->FlushTag(tag);
    }
    const StdIDVector group = std::exchange(m_graphGroupIDs, StdIDVector());
    for (StdIDT id : group)
        if (auto* graph = dynamic_cast<GUIObject*>(GetChildPtrByID(id)); graph && graph->AsGraph2D())
            graph->SetXLinkIDs(group);
}

bool GPage::ProcessTag(GFileIO* io, ETagType tag)
{
    if (io == nullptr)
        return false;
    if (const EStdObjectType type = PageObjectTypeForTag(tag); type != 0)
        return CreateGUIObjectFromFile(type, io) != nullptr;
    if (tag == kTagPageGroup)
    {
        ReadPageGroup(io);
        return true;
    }

    DisableBroadcasting();
    bool handled = true;
    switch (tag)
    {
    case kTagPageTitle:
        m_options.title = GTextUtils::ReplaceCharacterEscapesWithCharacters(io->GetTagContent(tag));
        break;
    case kTagPageColor:
        m_options.pageColor = io->GetTagContent(tag);
        break;
    case kTagPageDisplayPageInfo:
        m_options.bShowPageInfo = FlagOf(io->GetTagContent(tag));
        break;
    case kTagPagePageInfo:
        m_options.pageInfo =
            GTextUtils::OSConvertReturnLineFeed(GTextUtils::ReplaceCharacterEscapesWithCharacters(io->GetTagContent(tag)));
        break;
    case kTagPageGraphPaper:
        m_options.bGraphPaper = FlagOf(io->GetTagContent(tag));
        break;
    case kTagPageGraphPaperLineSpacing:
    {
        const double spacing = GTextUtils::CPPStringToReal(io->GetTagContent(tag));
        // Graph paper with no spacing would draw no lines at all.
        m_options.lineSpacing = (spacing == 0.0 && m_options.bGraphPaper) ? 0.25 : spacing;
        break;
    }
    case kTagPageGraphPaperLineColor:
        m_options.lineColor = io->GetTagContent(tag);
        break;
    case kTagPageReplayWindowPosition:
    {
        std::wistringstream fields(io->GetTagContent(tag));
        cppstring showing, left, top, right, bottom;
        fields >> showing >> left >> top >> right >> bottom;
        m_bReplayShowing = FlagOf(showing);
        m_replayPosition = GDeviceRect(Int32Of(left), Int32Of(top), Int32Of(right), Int32Of(bottom));
        break;
    }
    default:
        handled = false;
        break;
    }
    EnableBroadcasting();
    return handled || GStdObject::ProcessTag(io, tag);
}
