#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

#include "collection/GReplayWindow.h"
#include "core/GUtils.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "formula/GMathEngine.h"
#include "gx/GDrawing.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "sensors/GMBLSensor.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// Reading the document's block: the header values, the user curve fits, the replay window's
// state, the named constants, the pages, and the blocks of the data sets, the source server and
// the data-collection controller, each handed to its owner.

namespace
{
// Stored integers narrowed to the 32 bits their fields hold, without wrapping around.
std::int32_t ToInt32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Stored flags are integers; only exactly 1 is true, so a damaged "2" reads as off.
bool FlagOf(const cppstring& content) { return GTextUtils::CPPStringToLong(content) == 1; }

// The blank-separated fields of a stored value, at most count of them.
std::vector<cppstring> SplitFields(const cppstring& content, std::size_t count)
{
    std::wistringstream fields(content);
    std::vector<cppstring> result;
    cppstring field;
    while (result.size() < count && fields >> field)
        result.push_back(field);
    result.resize(count);
    return result;
}

// Point counts outside the offered range are brought to its nearer end.
std::uint32_t ClampPointCount(long count)
{
    constexpr long first = GMathEngine::gSmoothingPoints[0];
    constexpr long last = GMathEngine::gSmoothingPoints[GMathEngine::kNumSmoothingPts - 1];
    return static_cast<std::uint32_t>(std::clamp(count, first, last));
}

std::int64_t Width64(const GDeviceRect& rect)
{
    const std::int64_t width = std::int64_t(rect.right_) - rect.left_;
    return width < 0 ? -width : width;
}

std::int64_t Height64(const GDeviceRect& rect)
{
    const std::int64_t height = std::int64_t(rect.bottom_) - rect.top_;
    return height < 0 ? -height : height;
}

// Keeps a window of the size on the screen: its top-left corner lies on it, and the window
// lies wholly on it when it is not larger.
std::int64_t KeepOnScreen(std::int64_t start, std::int64_t size, std::int64_t screenStart, std::int64_t screenEnd)
{
    const std::int64_t last = std::max(screenStart, screenEnd - size);
    return std::clamp(start, screenStart, last);
}

}  // namespace

void GDocument::SetNumDerivativePoints(long count) { m_NumDerivativePoints = ClampPointCount(count); }

void GDocument::SetNumSmoothingPoints(long count) { m_NumSmoothingPoints = ClampPointCount(count); }

void GDocument::SetPageLayoutDefaults()
{
    if (m_FileAppType != kAppTypeVistamere4)
        return;
    m_OldScreenRect = GDrawing::GetPixelMonitorRect();
    if (const GPage* page = GetCurrentPage())
        m_OldPageRect = page->GetXBounds();
}

GDeviceRect GDocument::PlaceReplayWindow(std::int64_t left, std::int64_t top, const GDeviceRect& recordedScreen,
                                         const GDeviceRect& screen, const GDeviceRect& window)
{
    const std::int64_t recordedWidth = Width64(recordedScreen);
    const std::int64_t recordedHeight = Height64(recordedScreen);
    // Stored coordinates are clamped first, so that the products below cannot overflow.
    left = std::clamp<std::int64_t>(left, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    top = std::clamp<std::int64_t>(top, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (recordedWidth != 0 && recordedHeight != 0)
    {
        left = left * Width64(screen) / recordedWidth;
        top = top * Height64(screen) / recordedHeight;
    }
    const std::int64_t width = Width64(window);
    const std::int64_t height = Height64(window);
    // A monitor of no area (no display known yet) holds nothing back.
    if (!screen.IsEmpty())
    {
        left = KeepOnScreen(left, width, std::min(screen.left_, screen.right_), std::max(screen.left_, screen.right_));
        top = KeepOnScreen(top, height, std::min(screen.top_, screen.bottom_), std::max(screen.top_, screen.bottom_));
    }
    return GDeviceRect(ToInt32(left), ToInt32(top), ToInt32(left + width), ToInt32(top + height));
}

void GDocument::ReadReplayWindowPosition(const cppstring& content)
{
    GReplayWindow* window = GetReplayWindow();
    if (window == nullptr)
        return;
    // Visible flag, left, top, right, bottom; the speed that follows has a tag of its own.
    const std::vector<cppstring> fields = SplitFields(content, 5);
    if (FlagOf(fields[0]))
        window->Show();
    const GDeviceRect placed = PlaceReplayWindow(GTextUtils::CPPStringToLong(fields[1]),
                                                 GTextUtils::CPPStringToLong(fields[2]), m_OldScreenRect,
                                                 GDrawing::GetPixelMonitorRect(), window->GetWindowPosition());
    window->SetWindowPosition(placed);
}

void GDocument::ReadFromFile(GFileIO* io)
{
    GStdObject::ReadFromFile(io);
    // Every child of the document is a page. The native views follow the pages' object order
    // when they are made, so no layering is left to finish here.
    if (GPage* page = GetCurrentPage())
        page->MessageToAllChildren(GMsg::kRefresh, nullptr, true);
}

bool GDocument::ProcessTag(GFileIO* io, ETagType tag)
{
    if (io == nullptr)
        return false;
    // Nothing that reading changes is broadcast from the document.
    DisableBroadcasting();
    bool handled = true;
    switch (tag)
    {
    case kTagFileCoherence:
        io->GetTagContent(tag);
        // Two tags in a whole file: one left unmatched shows that the file was cut off.
        m_bFileCoherent = !m_bFileCoherent;
        break;
    case kTagRequiredVersion:
        m_FileRequiredVersion = io->GetTagContent(tag);
        break;
    case kTagRIRBrain:
        if (GStdObject* controller = GetStdObjectPtr(kMBLBrainType))
            controller->Message(GMsg::kReadFromFile, io);
        else
            handled = false;
        break;
    case kTagDataSet:
    {
        auto* dataWorld = dynamic_cast<GDataWorld*>(GetStdObjectPtr(kDataWorldType));
        if (dataWorld == nullptr)
        {
            handled = false;
            break;
        }
        auto dataSet = std::make_unique<GDataSet>(dataWorld);
        dataSet->ReadFromFile(io);
        // The handheld's sparkline data set is not wanted here; it goes with its columns.
        if (IsFileNBStyle() &&
            dataSet->GetName() == QLBResourceStrings::StringValueForKey(L"IDSX_DONT_LOAD_DATA_SET_SPARKLINES"))
            break;
        dataWorld->AddNewDataSet(dataSet.release());
        break;
    }
    case kTagDataSourceServer:
        if (GStdObject* server = GetStdObjectPtr(kSourceServerType))
            server->ReadFromFile(io);
        else
            handled = false;
        break;
    case kTagPage:
    {
        std::unique_ptr<GPage> page = CreatePage();
        page->ReadFromFile(io);
        // A replay position stored with the page moves to the present monitor like the window's.
        const GDeviceRect stored = page->GetReplayPosition();
        if (stored.bottom_ != 0 || stored.top_ != 0 || stored.left_ != 0 || stored.right_ != 0)
        {
            page->SetReplayPosition(PlaceReplayWindow(stored.left_, stored.top_, m_OldScreenRect,
                                                      GDrawing::GetPixelMonitorRect(), stored));
            // The file opens on its first page: the window stands where that page keeps it at once.
            if (GetNumPages() == 0)
                if (GReplayWindow* replay = GetReplayWindow())
                    replay->SetWindowPosition(page->GetReplayPosition());
        }
        GetChildPtrList().push_back(page.release());
        break;
    }
    case kTagVersion:
        m_FileVersion = io->GetTagContent(tag);
        break;
    case kTagApplicationBuildDateTime:
        m_FileCreatorAppBuildDateTime = io->GetTagContent(tag);
        break;
    case kTagFileIDString:
        m_IDString = io->GetTagContent(tag);
        break;
    case kTagCreatorOS:
        m_FileOSType = ToInt32(GTextUtils::CPPStringToLong(io->GetTagContent(tag)));
        break;
    case kTagCreatorApp:
        m_FileAppType = static_cast<EAppType>(ToInt32(GTextUtils::CPPStringToLong(io->GetTagContent(tag))));
        SetPageLayoutDefaults();
        break;
    case kTagAbsoluteVersion:
        // The file's own value describes the program that wrote it; the running one's counts.
        io->GetTagContent(tag);
        m_AbsoluteFileVersion = QLBResourceStrings::StringValueForKey(L"IDSX_ABSOLUTE_FILE_VERSION");
        break;
    case kTagRadians:
        SetRadians(FlagOf(io->GetTagContent(tag)));
        break;
    case kTagNumSmoothingPoints:
        SetNumSmoothingPoints(GTextUtils::CPPStringToLong(io->GetTagContent(tag)));
        break;
    case kTagNumDerivativePoints:
        SetNumDerivativePoints(GTextUtils::CPPStringToLong(io->GetTagContent(tag)));
        break;
    case kTagShowZeroOnToolbar:
        SetShowZeroOnToolbar(FlagOf(io->GetTagContent(tag)), false);
        break;
    case kTagShowDataMarkOnToolbar:
        SetShowDataMarkOnToolbar(FlagOf(io->GetTagContent(tag)), false);
        break;
    case kTagShowGraphMatchOnToolbar:
        SetShowGraphMatchOnToolbar(FlagOf(io->GetTagContent(tag)));
        break;
    case kTagGraphMatchUseConstant:
        m_GraphMatchSettings.bUseConstant = FlagOf(io->GetTagContent(tag));
        break;
    case kTagGraphMatchUseLinear:
        m_GraphMatchSettings.bUseLinear = FlagOf(io->GetTagContent(tag));
        break;
    case kTagGraphMatchUseQuadratic:
        m_GraphMatchSettings.bUseQuadratic = FlagOf(io->GetTagContent(tag));
        break;
    case kTagGraphMatchNumSections:
        m_GraphMatchSettings.numSections = static_cast<std::uint64_t>(GTextUtils::CPPStringToLong(io->GetTagContent(tag)));
        break;
    case kTagStationery:
        SetStationery(FlagOf(io->GetTagContent(tag)));
        break;
    case kTagCreationDateTime:
        m_CreationDateTimeText = io->GetTagContent(tag);
        break;
    case kTagPageBounds:
    {
        const std::vector<cppstring> fields = SplitFields(io->GetTagContent(tag), 4);
        m_OldPageRect = GRealRect(GTextUtils::CPPStringToReal(fields[0]), GTextUtils::CPPStringToReal(fields[1]),
                                  GTextUtils::CPPStringToReal(fields[2]), GTextUtils::CPPStringToReal(fields[3]));
        break;
    }
    case kTagScreenResolution:
    {
        const std::vector<cppstring> fields = SplitFields(io->GetTagContent(tag), 4);
        m_OldScreenRect = GDeviceRect(ToInt32(GTextUtils::CPPStringToLong(fields[0])),
                                      ToInt32(GTextUtils::CPPStringToLong(fields[1])),
                                      ToInt32(GTextUtils::CPPStringToLong(fields[2])),
                                      ToInt32(GTextUtils::CPPStringToLong(fields[3])));
        break;
    }
    case kTagMathType:
        m_MathType = ToInt32(GTextUtils::CPPStringToLong(io->GetTagContent(tag)));
        break;
    case kTagAllowOptionsDialogs:
        m_bAllowOptionsDialogs = FlagOf(io->GetTagContent(tag));
        break;
    case kTagAllowAutoCurveFit:
        m_bAllowAutoCurveFit = FlagOf(io->GetTagContent(tag));
        break;
    case kTagSensorConflictEnabled:
        m_bSensorConflictEnabled = FlagOf(io->GetTagContent(tag));
        break;
    case kTagCustomCurveFit:
        // Stored with English function names and a full stop; shown in the user's own.
        AppendCustomCurveFit(GMathEngine::TranslateEquationFromEnglish(UnescapeStoredText(io->GetTagContent(tag))),
                             cppstring());
        break;
    case kTagCustomCurveFitDescription:
    {
        const cppstring description = UnescapeStoredText(io->GetTagContent(tag));
        if (!m_CustomCurveFitDescriptions.empty() && m_CustomCurveFitDescriptions.back().empty())
            m_CustomCurveFitDescriptions.back() = description;
        break;
    }
    case kTagcharset:
        io->OSEnableCharacterEncoding(io->GetTagContent(tag));
        break;
    case kTagUndoUnitConversion:
    {
        const std::vector<cppstring> fields = SplitFields(io->GetTagContent(tag), 2);
        const StdIDT id = GTextUtils::CPPStringToUnsignedLong(fields[0]);
        if (auto* sensor = dynamic_cast<GMBLSensor*>(GetStdObjectPtr(id)))
            sensor->SetDisplayedUnitIndex(static_cast<std::int64_t>(GTextUtils::CPPStringToUnsignedLong(fields[1])));
        break;
    }
    case kTagReplayWindowPosition:
        ReadReplayWindowPosition(io->GetTagContent(tag));
        break;
    case kTagReplayWindowSpeed:
    {
        const double speed = GTextUtils::CPPStringToReal(io->GetTagContent(tag));
        if (GReplayWindow* window = GetReplayWindow())
        {
            window->SetReplaySpeed(speed);
            window->UpdateControlValues();
        }
        break;
    }
    case kTagReplayWindowRepeat:
    {
        const bool repeat = FlagOf(io->GetTagContent(tag));
        if (GReplayWindow* window = GetReplayWindow())
        {
            window->SetRepeat(repeat);
            window->UpdateControlValues();
        }
        break;
    }
    default:
        handled = ProcessMathConstantTag(io, tag) || GStdObject::ProcessTag(io, tag);
        break;
    }
    EnableBroadcasting();
    return handled;
}
