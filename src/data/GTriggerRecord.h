#pragma once

#include <cstdint>
#include <iosfwd>

#include "fileio/ETagTypeFwd.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"

class GFileIO;

// The direction in which the trigger sensor crosses the level. Stored by number.
enum EMBLTriggerType : std::int32_t
{
    kTriggerRising = 0,
    kTriggerFalling = 1,
    // The chosen sensor's trigger is a digital event; no level is tested.
    kTriggerDigitalEvent = 2,
};

// A data source and a channel on it; -1 is no channel.
struct SSourceAndChannel
{
    StdIDT sourceID = 0;
    std::int64_t channelIndex = -1;
};

// The triggering settings of a data collection, held by value in the collection settings.
// Whether triggering is on at all is a field of the collection settings, not of this record.
// The source and channel are only a working copy: the sensors carry the trigger mark that the
// document keeps, so they are never written.
class GTriggerRecord
{
public:
    GTriggerRecord() = default;
    GTriggerRecord(const GTriggerRecord& other) = default;
    GTriggerRecord& operator=(const GTriggerRecord& other) = default;
    virtual ~GTriggerRecord() = default;

    EMBLTriggerType GetType() const { return m_eType; }
    void SetType(EMBLTriggerType type) { m_eType = type; }
    double GetValue() const { return m_dValue; }
    void SetValue(double value) { m_dValue = value; }
    bool IsUseConstant() const { return m_bUseConstant; }
    void SetUseConstant(bool useConstant) { m_bUseConstant = useConstant; }
    cppstring GetConstantName() const { return m_sConstantName; }
    void SetConstantName(const cppstring& name) { m_sConstantName = name; }
    // The all-ones count stands for a count that was no number.
    std::uint64_t GetPreTriggerData() const { return m_nPreTriggerData; }
    void SetPreTriggerData(std::uint64_t count) { m_nPreTriggerData = count; }
    StdIDT GetSourceID() const { return m_nSourceID; }
    void SetSourceID(StdIDT sourceID) { m_nSourceID = sourceID; }
    std::int64_t GetChannelIndex() const { return m_nChannelIndex; }
    void SetChannelIndex(std::int64_t channelIndex) { m_nChannelIndex = channelIndex; }

    SSourceAndChannel GetTriggerSourceAndChannel() const { return {m_nSourceID, m_nChannelIndex}; }
    void SetTriggerSourceAndChannel(const SSourceAndChannel& pair)
    {
        m_nChannelIndex = pair.channelIndex;
        m_nSourceID = pair.sourceID;
    }

    // Type, value, use-constant flag, constant name and pre-trigger count, no container.
    void WriteToXMBLStream(std::wostream* stream) const;
    // The trigger tags, the two of older documents that named the trigger channel included;
    // false for any other tag, which is left unread.
    bool ProcessTag(GFileIO* io, ETagType tag);

private:
    EMBLTriggerType m_eType = kTriggerRising;
    double m_dValue = 0.0;
    bool m_bUseConstant = false;
    cppstring m_sConstantName;
    std::uint64_t m_nPreTriggerData = 0;
    StdIDT m_nSourceID = 0;
    std::int64_t m_nChannelIndex = -1;
};
