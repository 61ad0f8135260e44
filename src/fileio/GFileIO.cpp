#include "fileio/GFileIO.h"

#include <climits>
#include <sstream>

#include "core/GProgressMonitor.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

const cppstring GFileIO::sStartTagBegin(L"<");
const cppstring GFileIO::sEndTagBegin(L"</");
const cppstring GFileIO::sTagEnd(L">");
int GFileIO::nTab = 0;

GFileIO::GFileIO()
{
    nTab = 0;
}

GFileIO::GFileIO(std::wistream* stream, std::uint64_t size, const cppstring& name)
    : m_pStream(stream), m_nExpectedSize(size)
{
    nTab = 0;
    if (size > kProgressThreshold)
    {
        // The panel counts in 32 bits: a larger expected size is scaled down to fit.
        while ((m_nExpectedSize >> m_nProgressShift) > UINT32_MAX)
            ++m_nProgressShift;
        m_pMonitor = std::make_unique<GProgressMonitor>(false);
        m_pMonitor->SetMonitorMainText(GTextUtils::StringReplace(
            QLBResourceStrings::StringValueForKey(L"IDSX_FILE_OPEN"),
            QLBResourceStrings::StringValueForKey(L"IDSX_FILE_OPEN_SUB"), name));
        m_pMonitor->ShowMonitor();
        m_pMonitor->SetMonitorMaxValue(static_cast<std::uint32_t>(m_nExpectedSize >> m_nProgressShift));
        m_pMonitor->OSUpdateMonitor();
    }
}

GFileIO::~GFileIO() = default;

