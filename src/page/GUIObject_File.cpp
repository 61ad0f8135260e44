// The stored form of page objects, placing a new object, copying the common state, and the
// placement record of objects read from the other analysis application's documents.

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>

#include "core/GUtils.h"
#include "data/GDataApplicationServices.h"
#include "data/GDocumentFileQueries.h"
#include "fileio/GFileIO.h"
#include "gx/GFileIO_Colors.h"
#include "objects/GMessenger.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/SVM4PagePositionInfo.h"
#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
// New objects cascade by this step and start again here when the next would overflow the page.
constexpr double kLocationStep = 0.3;

// Up to N numbers from a tag's content, separated by white space. A number that is missing,
// unreadable or not finite (the content comes from a file) leaves its place at the fill value.
template <std::size_t N>
std::array<double, N> ReadNumbers(const cppstring& content, double fill = 0.0)
{
    std::array<double, N> numbers;
    numbers.fill(fill);
    std::wistringstream stream(content);
    for (double& number : numbers)
    {
        double value = 0.0;
        if (!(stream >> value))
            break;
        if (GUtils::OSIsValidNumber(value))
            number = value;
    }
    return numbers;
}

// A position the other application stored; no number leaves no position.
constexpr double kNoPosition = std::numeric_limits<double>::quiet_NaN();

bool IsFlagSet(const cppstring& content) { return GTextUtils::CPPStringToLong(content) == 1; }

double ReadPosition(const cppstring& content) { return ReadNumbers<1>(content, kNoPosition)[0]; }
}  // namespace

// ---- Writing ----

void GUIObject::WriteToXMBLStream(std::wostream* stream)
{
    if (stream == nullptr)
        return;
    GStdObject::WriteToXMBLStream(stream);

    const cppstring space = QLBResourceStrings::StringValueForKey(L"IDSX_SPACE");
    const GRealRect bounds = GetAdjustedXBoundsForFileSave();
    GFileIO::WriteStartTag(stream, kTagBounds, false);
    *stream << bounds.left_ << space << bounds.top_ << space << bounds.right_ << space << bounds.bottom_ << space;
    GFileIO::WriteEndTag(stream, kTagBounds, false);

    GFileIO::WriteStartTag(stream, kTagSubordinateToID, false);
    *stream << m_subordinateToID;
    GFileIO::WriteEndTag(stream, kTagSubordinateToID, false);

    const SRealPoint offset = GetXSubordinateOffset();
    GFileIO::WriteStartTag(stream, kTagSubordinateOffset, false);
    *stream << offset.x << L' ' << offset.y;
    GFileIO::WriteEndTag(stream, kTagSubordinateOffset, false);

    GFileIO::WriteLeafTag(stream, kTagBackgroundTransparent, GFileIO::FlagText(IsBackgroundTransparent()));
    GFileIO::WriteLeafTag(stream, kTagBackgroundColor, GFileIOColors::ConvertSColorToString(m_backgroundColor));
    GFileIO::WriteLeafTag(stream, kTagAddNewData, GFileIO::FlagText(m_bAddNewData));
    GFileIO::WriteLeafTag(stream, kTagLocked, GFileIO::FlagText(m_bLocked));
    GFileIO::WriteLeafTag(stream, kTagAutoCreated, GFileIO::FlagText(m_bAutoCreated));
    // The X links as stored; the Y links as they stand once vanished objects are dropped.
    GFileIO::WriteLeafTag(stream, kTagGraphLinkedIDs, GUtils::ConvertIDVectorToString(m_xLinkIDs, true, false));
    GFileIO::WriteLeafTag(stream, kTagYLinkedIDs, GUtils::ConvertIDVectorToString(GetYLinkIDs(), true, false));
    m_fontSpec.WriteToXMBLStream(stream);
}

// ---- Reading ----

bool GUIObject::ProcessTag(GFileIO* io, ETagType tag)
{
    GSTD_ASSERT(io != nullptr);
    if (io == nullptr)
        return false;
    // Setters used while reading must not broadcast half-read state.
    DisableBroadcasting();
    bool handled = true;
    switch (tag)
    {
    case kTagBounds:
    {
        const auto edges = ReadNumbers<4>(io->GetTagContent(tag));
        SetXBounds(GRealRect(edges[0], edges[1], edges[2], edges[3]));
        break;
    }
    case kTagSubordinateToID:
    {
        // A negative number names no object.
        const long id = GTextUtils::CPPStringToLong(io->GetTagContent(tag));
        m_subordinateToID = id > 0 ? static_cast<StdIDT>(id) : 0;
        break;
    }
    case kTagSubordinateOffset:
    {
        const auto offset = ReadNumbers<2>(io->GetTagContent(tag));
        SetXSubordinateOffset(offset[0], offset[1]);
        break;
    }
    case kTagBackgroundTransparent: SetBackgroundTransparent(IsFlagSet(io->GetTagContent(tag))); break;
    case kTagAddNewData: m_bAddNewData = IsFlagSet(io->GetTagContent(tag)); break;
    case kTagLocked: m_bLocked = IsFlagSet(io->GetTagContent(tag)); break;
    case kTagAutoCreated: m_bAutoCreated = IsFlagSet(io->GetTagContent(tag)); break;
    case kTagBackgroundColor: m_backgroundColor = GFileIOColors::ConvertStringToSColor(io->GetTagContent(tag)); break;
    case kTagFont: m_fontSpec.ReadFromFile(io); break;
    case kTagGraphLinkedIDs: SetXLinkIDs(GUtils::ConvertStringToIDVector(io->GetTagContent(tag))); break;
    case kTagYLinkedIDs: SetYLinkIDs(GUtils::ConvertStringToIDVector(io->GetTagContent(tag))); break;
    // The other application's documents: where the object's graph is to place it.
    case kTagUDMGraphAnnotationPlotX:
    case kTagUDMGraphPointX: m_positionInfo.SetPositionX(ReadPosition(io->GetTagContent(tag))); break;
    case kTagUDMGraphAnnotationPlotY:
    case kTagUDMGraphPointY: m_positionInfo.SetPositionY(ReadPosition(io->GetTagContent(tag))); break;
    case kTagUDMGraphPoint:
    {
        const auto point = ReadNumbers<2>(io->GetTagContent(tag), kNoPosition);
        m_positionInfo.SetPosition(SRealPoint(point[0], point[1]));
        break;
    }
    default: handled = GStdObject::ProcessTag(io, tag); break;
    }
    EnableBroadcasting();
    return handled;
}

// ---- Placing a new object ----

void GUIObject::InitLocation()
{
    GPage* page = CurrentPage();
    if (GMessenger::GetApplicationObject() == nullptr || page == nullptr)
        return;
    const GRealRect pageBounds = page->GetXBounds();
    const SRealPoint next = page->GetNextLocation();
    const SRealPoint size = GetDefaultSize();
    GRealRect bounds(next.x, next.y, next.x + size.x, next.y + size.y);
    // Past the page's edge the cascade starts again at the top left.
    if (bounds.right_ > pageBounds.right_ || bounds.bottom_ > pageBounds.bottom_)
        bounds = GRealRect(kLocationStep, kLocationStep, kLocationStep + size.x, kLocationStep + size.y);
    // An object larger than the page is cut to it.
    if (bounds.right_ > pageBounds.right_)
        bounds.right_ = pageBounds.right_;
    if (bounds.bottom_ > pageBounds.bottom_)
        bounds.bottom_ = pageBounds.bottom_;
    SetXBounds(bounds);
    page->SetNextLocation(SRealPoint(bounds.left_ + kLocationStep, bounds.top_ + kLocationStep));
}

// ---- Copying ----

void GUIObject::Copy(GStdObject* source)
{
    auto* from = dynamic_cast<GUIObject*>(source);
    GSTD_ASSERT(from != nullptr);
    if (from == nullptr)
        return;
    SetSelected(from->IsSelected());
    SetFocused(from->IsFocused());
    m_subordinateToID = from->m_subordinateToID;
    m_backgroundColor = from->m_backgroundColor;
    SetBackgroundTransparent(from->IsBackgroundTransparent());
    m_bAddNewData = from->m_bAddNewData;
    m_bLocked = from->m_bLocked;
    m_bAutoCreated = from->m_bAutoCreated;
    SetXSubordinateOffset(from->GetXSubordinateOffset());
    SetXBounds(from->GetXBounds());
}

void GUIObject::CopyFromMostRecentlyCreated(GUIObject*) {}

void GUIObject::SetupCopyFromMostRecentlyCreated()
{
    // The document is a singleton: its ID is its kind.
    const GStdObject* document = GStdObject::GetStdObjectPtr(kDocumentType);
    if (GMessenger::GetApplicationObject() == nullptr || document == nullptr)
        return;
    // IDs grow with creation: the highest of the kind is the one made last.
    const StdIDT id = document->GetMostRecentIDByType(GetID(), GetType());
    if (auto* mostRecent = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id)))
        CopyFromMostRecentlyCreated(mostRecent);
}

// ---- The placement record ----

SVM4PagePositionInfo::SVM4PagePositionInfo() { Init(); }

void SVM4PagePositionInfo::Init()
{
    m_bCompletedSpecialSetup = false;
    m_bReadyForPlacement = false;
    // Only objects made while such a document opens wait for their graph to place them.
    m_bPlaced = !(GDocumentFileQueries::IsFileVM4() && GDataApplicationServices::IsDoingFileNewOrOpen());
    ClearVMPositionData();
}

bool SVM4PagePositionInfo::HasPositionData() const
{
    return GUtils::OSIsValidNumber(m_position.x) && GUtils::OSIsValidNumber(m_position.y);
}

void SVM4PagePositionInfo::ClearVMPositionData()
{
    m_position = SRealPoint(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());
}

void SVM4PagePositionInfo::SetPlaced(bool placed)
{
    m_bPlaced = placed;
    if (placed)
        ClearVMPositionData();
}

void SVM4PagePositionInfo::SetIsVM4HelperForPlacement()
{
    if (!GDocumentFileQueries::IsFileVM4())
        return;
    m_bReadyForPlacement = false;
    m_bPlaced = false;
    ClearVMPositionData();
}
