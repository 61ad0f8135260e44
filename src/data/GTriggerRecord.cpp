#include "data/GTriggerRecord.h"

#include <ostream>
#include <string>

#include "fileio/GFileIO.h"
#include "text/GTextUtils.h"

namespace
{
using GFileIOText::WriteTag;
using GFileIOText::RealText;

}  // namespace

void GTriggerRecord::WriteToXMBLStream(std::wostream* stream) const
{
    if (stream == nullptr)
        return;
    WriteTag(stream, kTagRIRTriggerType, std::to_wstring(static_cast<std::int32_t>(m_eType)));
    WriteTag(stream, kTagRIRTriggerValue, RealText(m_dValue));
    WriteTag(stream, kTagRIRTriggerUseConstant, m_bUseConstant ? L"1" : L"0");
    WriteTag(stream, kTagRIRTriggerConstant, m_sConstantName);
    // Older readers take the count as 32 bits.
    WriteTag(stream, kTagRIRTriggerPreTriggerData, std::to_wstring(static_cast<std::uint32_t>(m_nPreTriggerData)));
}

bool GTriggerRecord::ProcessTag(GFileIO* io, ETagType tag)
{
    switch (tag)
    {
    case kTagRIRTriggerType:
        m_eType = static_cast<EMBLTriggerType>(GTextUtils::CPPStringToLong(io->GetTagContent(tag)));
        return true;
    case kTagRIRTriggerValue:
        m_dValue = GTextUtils::CPPStringToReal(io->GetTagContent(tag));
        return true;
    case kTagRIRTriggerUseConstant:
        m_bUseConstant = GTextUtils::CPPStringToLong(io->GetTagContent(tag)) == 1;
        return true;
    case kTagRIRTriggerConstant:
        m_sConstantName = io->GetTagContent(tag);
        return true;
    case kTagRIRTriggerPreTriggerData:
        // A negative text wraps to a huge count, which the trigger validation refuses.
        m_nPreTriggerData = static_cast<std::uint64_t>(GTextUtils::CPPStringToLong(io->GetTagContent(tag)));
        return true;
    case kTagRIRTriggerChannelNumber:
    case kTagRIRTriggerChannelIndex:
        // Older documents named the trigger channel here; the sensors now carry the trigger mark
        // themselves, and a channel without its sensor connected is passed over.
        io->GetTagContent(tag);
        return true;
    default:
        return false;
    }
}
