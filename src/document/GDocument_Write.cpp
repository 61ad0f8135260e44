// The document's block in its file: the header tags, the curve fits and constants, the pages, and
// the blocks of the data sets, the source server and the data-collection controller.

#include <ostream>

#include "collection/GMBLBrain.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "formula/GMathEngine.h"
#include "gx/GDrawing.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "text/GBasePreferences.h"
#include "text/GDiagnostics.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
void WriteTag(std::wostream* stream, ETagType tag, const cppstring& content)
{
    GFileIO::WriteLeafTag(stream, tag, content);
}

template <typename Number>
void WriteNumberTag(std::wostream* stream, ETagType tag, Number value)
{
    GFileIO::WriteStartTag(stream, tag, false);
    *stream << value;
    GFileIO::WriteEndTag(stream, tag, false);
}
}  // namespace

void GDocument::WriteToXMBLStream(std::wostream* stream)
{
    if (!GSTD_ASSERT(stream != nullptr))
        return;
    const cppstring space = QLBResourceStrings::StringValueForKey(L"IDSX_SPACE");

    GFileIO::WriteStartTag(stream, kTagDocument, true);
    WriteTag(stream, kTagFileCoherence, L"1");
    WriteTag(stream, kTagVersion, GBasePreferences::Version());
    if (HasRequiredVersion())
        WriteTag(stream, kTagRequiredVersion, m_FileRequiredVersion);
    WriteTag(stream, kTagcharset, QLBResourceStrings::StringValueForKey(L"IDSX_UNICODE_FILE_ENCODING"));
    WriteTag(stream, kTagApplicationBuildDateTime, GTimeUtils::GetBuildDateTimeText());
    // The name is free text: a "</" in it would end the element early.
    WriteTag(stream, kTagFileName, EscapeStoredText(m_FileName));
    WriteTag(stream, kTagFileIDString, m_IDString);
    WriteTag(stream, kTagCreatorOS, L"1");
    WriteNumberTag(stream, kTagCreatorApp, static_cast<std::int32_t>(kAppTypeThisEdition));
    WriteTag(stream, kTagAbsoluteVersion, m_AbsoluteFileVersion);
    WriteTag(stream, kTagRadians, GFileIO::FlagText(IsRadians()));
    WriteNumberTag(stream, kTagNumDerivativePoints, m_NumDerivativePoints);
    WriteNumberTag(stream, kTagNumSmoothingPoints, m_NumSmoothingPoints);
    WriteTag(stream, kTagShowZeroOnToolbar, GFileIO::FlagText(m_bShowZeroOnToolbar));
    WriteTag(stream, kTagShowDataMarkOnToolbar, GFileIO::FlagText(m_bShowDataMarkOnToolbar));
    WriteTag(stream, kTagShowGraphMatchOnToolbar, GFileIO::FlagText(m_bShowGraphMatchOnToolbar));
    WriteTag(stream, kTagGraphMatchUseConstant, GFileIO::FlagText(m_GraphMatchSettings.bUseConstant));
    WriteTag(stream, kTagGraphMatchUseLinear, GFileIO::FlagText(m_GraphMatchSettings.bUseLinear));
    WriteTag(stream, kTagGraphMatchUseQuadratic, GFileIO::FlagText(m_GraphMatchSettings.bUseQuadratic));
    WriteNumberTag(stream, kTagGraphMatchNumSections, m_GraphMatchSettings.numSections);
    WriteTag(stream, kTagStationery, GFileIO::FlagText(m_bStationery));
    WriteTag(stream, kTagCreationDateTime, m_CreationDateTimeText);
    WriteTag(stream, kTagModifiedDateTime, GTimeUtils::OSGetCurrentStdDateTimeText());

    GRealRect pageBounds;
    if (const GPage* page = GetCurrentPage())
        pageBounds = page->GetXBounds();
    GFileIO::WriteStartTag(stream, kTagPageBounds, false);
    *stream << pageBounds.left_ << space << pageBounds.top_ << space << pageBounds.right_ << space
            << pageBounds.bottom_;
    GFileIO::WriteEndTag(stream, kTagPageBounds, false);
    const GDeviceRect screen = GDrawing::GetPixelMonitorRect();
    GFileIO::WriteStartTag(stream, kTagScreenResolution, false);
    *stream << screen.left_ << space << screen.top_ << space << screen.right_ << space << screen.bottom_;
    GFileIO::WriteEndTag(stream, kTagScreenResolution, false);

    WriteNumberTag(stream, kTagMathType, m_MathType);
    WriteNumberTag(stream, kTagAllowOptionsDialogs, m_bAllowOptionsDialogs ? 1 : 0);
    WriteNumberTag(stream, kTagAllowAutoCurveFit, m_bAllowAutoCurveFit ? 1 : 0);
    // The two lists have one length; a description missing all the same is written empty. The
    // equations are stored with English function names, so that a file reads the same anywhere.
    for (std::size_t fit = 0; fit < m_CustomCurveFits.size(); ++fit)
    {
        WriteTag(stream, kTagCustomCurveFit,
                 EscapeStoredText(GMathEngine::TranslateEquationToEnglish(m_CustomCurveFits[fit])));
        WriteTag(stream, kTagCustomCurveFitDescription,
                 EscapeStoredText(fit < m_CustomCurveFitDescriptions.size() ? m_CustomCurveFitDescriptions[fit]
                                                                           : cppstring()));
    }
    WriteNumberTag(stream, kTagSensorConflictEnabled, m_bSensorConflictEnabled ? 1 : 0);
    WriteMathConstants(stream);

    MessageToAllChildren(GMsg::kWriteToStream, stream, false);
    WriteNumberTag(stream, kTagCurrentPageIndex, m_CurrentPageIndex);

    GMessenger::DispatchMessage(kDataWorldType, GMsg::kWriteToStream, stream);
    GMessenger::DispatchMessage(kSourceServerType, GMsg::kWriteToStream, stream);
    if (GMBLBrain* controller = GetRIRBrain(false))
        controller->WriteToXMBLStream(stream);

    WriteTag(stream, kTagFileCoherence, L"1");
    GFileIO::WriteEndTag(stream, kTagDocument, true);
}
