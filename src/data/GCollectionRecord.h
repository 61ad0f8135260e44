#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "data/EUserCollectMode.h"
#include "data/GTriggerRecord.h"
#include "fileio/ETagTypeFwd.h"
#include "text/cppstring.h"
#include "units/ETimeUnit.h"
#include "units/SColumnHeader.h"

class GFileIO;

// Every setting of a data collection: the mode, the timing of time-based collection, triggering,
// the headers of the event columns, the digital-event limit, the radiation counting interval,
// the full-spectrum store limit and the gas chromatograph's temperature program. A plain value:
// the data-collection controller owns the document's record and stores it inside its own block,
// the settings dialog edits a copy, device sources read it when a collection is prepared.
//
// Delta t and the experiment length are always seconds; the time unit only chooses how they are
// shown and typed.
class GCollectionRecord
{
public:
    static constexpr std::uint64_t kMaxEWEColumns = 3;
    // The number of samples never goes above this.
    static constexpr std::uint64_t kMaxNumSamples = 1000000000;

    // Codes of ValidateFields: which field the dialog puts the focus on.
    enum EValidationCode : int
    {
        kValid = 0,
        kInvalidPreTrigger = 1,
        kInvalidTriggerValue = 2,
        kInvalidTriggerConstant = 3,
        kInvalidEWEName1 = 4,  // 5 and 6 for entry columns 2 and 3: empty or invalid
        kUsedEWEName1 = 7,     // 8 and 9: used by another column or repeated
        kInvalidSelectedEventName = 10,
        kInvalidDeltaT = 11,
        kInvalidLength = 12,
        kInvalidNumDigitalEvents = 13,
    };

    // The defaults; the default header texts come from the string files.
    GCollectionRecord();
    GCollectionRecord(const GCollectionRecord& other) = default;
    GCollectionRecord& operator=(const GCollectionRecord& other) = default;
    virtual ~GCollectionRecord() = default;

    EUserCollectMode GetUserCollectMode() const { return m_eUserCollectMode; }
    void SetUserCollectMode(EUserCollectMode mode) { m_eUserCollectMode = mode; }
    ETimeUnit GetTimeUnit() const { return m_eTimeUnit; }
    void SetTimeUnit(ETimeUnit unit) { m_eTimeUnit = unit; }
    bool IsContinuous() const { return m_bContinuous; }
    void SetContinuous(bool continuous) { m_bContinuous = continuous; }
    bool IsSampleAtTimeZero() const { return m_bSampleAtTimeZero; }
    // Recomputes the number of samples.
    void SetSampleAtTimeZero(bool sample);
    bool IsRepeat() const { return m_bRepeat; }
    void SetRepeat(bool repeat) { m_bRepeat = repeat; }
    double GetDeltaT() const { return m_dDeltaT; }
    // Recomputes the number of samples.
    void SetDeltaT(double seconds);
    std::uint64_t GetNumSamples() const { return m_nNumSamples; }
    // Stored as given: nothing is recomputed.
    void SetNumSamples(std::uint64_t count) { m_nNumSamples = count; }
    double GetMaxDuration() const { return m_dMaxDuration; }
    // Recomputes the number of samples.
    void SetMaxDuration(double seconds);
    bool IsKeyboardTrigger() const { return m_bKeyboardTrigger; }
    void SetKeyboardTrigger(bool keyboard) { m_bKeyboardTrigger = keyboard; }
    bool IsOversampling() const { return m_bOversampling; }
    void SetOversampling(bool oversampling) { m_bOversampling = oversampling; }

    // The entry columns of events with entry: at most three, whatever a file or a caller asks.
    std::uint64_t GetNumEWEColumns() const { return m_nNumEWEColumns; }
    void SetNumEWEColumns(std::uint64_t count);
    // Header n of the three (n below 3; only the first GetNumEWEColumns are in use, the others
    // keep their texts). An index of 3 or more is an assertion.
    SColumnHeader GetEWEColumnHeader(std::uint64_t n) const;
    void SetEWEColumnHeader(std::uint64_t n, const SColumnHeader& header);
    cppstring GetEWEColumnHeaderName(std::uint64_t n) const;
    cppstring GetEWEColumnHeaderShortName(std::uint64_t n) const;
    cppstring GetEWEColumnHeaderUnits(std::uint64_t n) const;
    void SetEWEColumnHeaderName(std::uint64_t n, const cppstring& text);
    void SetEWEColumnHeaderShortName(std::uint64_t n, const cppstring& text);
    void SetEWEColumnHeaderUnits(std::uint64_t n, const cppstring& text);

    bool IsSelectedEventTime() const { return m_bSelectedEventTime; }
    void SetSelectedEventTime(bool eventTime) { m_bSelectedEventTime = eventTime; }
    SColumnHeader GetSelectedEventColumnHeader() const { return m_selectedEventHeader; }
    void SetSelectedEventColumnHeader(const SColumnHeader& header) { m_selectedEventHeader = header; }
    cppstring GetSelectedEventColumnHeaderName() const { return m_selectedEventHeader.name; }
    cppstring GetSelectedEventColumnHeaderShortName() const { return m_selectedEventHeader.shortName; }
    cppstring GetSelectedEventColumnHeaderUnits() const { return m_selectedEventHeader.units; }
    void SetSelectedEventColumnHeaderName(const cppstring& text) { m_selectedEventHeader.name = text; }
    void SetSelectedEventColumnHeaderShortName(const cppstring& text) { m_selectedEventHeader.shortName = text; }
    void SetSelectedEventColumnHeaderUnits(const cppstring& text) { m_selectedEventHeader.units = text; }

    bool IsEndDigitalAfterNum() const { return m_bEndDigitalAfterNum; }
    void SetEndDigitalAfterNum(bool end) { m_bEndDigitalAfterNum = end; }
    std::uint64_t GetNumDigitalEvents() const { return m_nNumDigitalEvents; }
    void SetNumDigitalEvents(std::uint64_t count) { m_nNumDigitalEvents = count; }

    bool IsTriggeringEnabled() const { return m_bTriggeringEnabled; }
    void SetTriggeringEnabled(bool enabled) { m_bTriggeringEnabled = enabled; }
    GTriggerRecord* GetTriggerPtr() { return &m_trigger; }
    const GTriggerRecord* GetTriggerPtr() const { return &m_trigger; }

    double GetRadiationInterval() const { return m_dRadiationInterval; }
    void SetRadiationInterval(double interval) { m_dRadiationInterval = interval; }
    ETimeUnit GetRadiationIntervalTimeUnit() const { return m_eRadiationIntervalTimeUnit; }
    void SetRadiationIntervalTimeUnit(ETimeUnit unit) { m_eRadiationIntervalTimeUnit = unit; }
    // Full spectrum: every that many spectra the latest is kept as a run; 0 never.
    std::uint64_t GetStoreLatestMax() const { return m_nStoreLatestMax; }
    void SetStoreLatestMax(std::uint64_t count) { m_nStoreLatestMax = count; }
    bool IsEWEAverageData() const { return m_bEWEAverageData; }
    void SetEWEAverageData(bool average) { m_bEWEAverageData = average; }
    bool IsSEAverageData() const { return m_bSEAverageData; }
    void SetSEAverageData(bool average) { m_bSEAverageData = average; }

    // The gas chromatograph's program: temperatures in degrees Celsius, times in minutes.
    double GetChrometteStartTemp() const { return m_dChrometteStartTemp; }
    void SetChrometteStartTemp(double value) { m_dChrometteStartTemp = value; }
    double GetChrometteHoldTime() const { return m_dChrometteHoldTime; }
    void SetChrometteHoldTime(double value) { m_dChrometteHoldTime = value; }
    double GetChrometteRampRate() const { return m_dChrometteRampRate; }
    void SetChrometteRampRate(double value) { m_dChrometteRampRate = value; }
    double GetChrometteFinalTemp() const { return m_dChrometteFinalTemp; }
    void SetChrometteFinalTemp(double value) { m_dChrometteFinalTemp = value; }
    double GetChrometteFinalHoldTime() const { return m_dChrometteFinalHoldTime; }
    void SetChrometteFinalHoldTime(double value) { m_dChrometteFinalHoldTime = value; }
    double GetChrometteTotalLength() const { return m_dChrometteTotalLength; }
    void SetChrometteTotalLength(double value) { m_dChrometteTotalLength = value; }
    double GetChromettePressure() const { return m_dChromettePressure; }
    void SetChromettePressure(double value) { m_dChromettePressure = value; }
    // Sensitivity: 100 standard, 200 high.
    std::uint8_t GetChrometteScalingFactor() const { return m_nChrometteScalingFactor; }
    void SetChrometteScalingFactor(std::uint8_t factor) { m_nChrometteScalingFactor = factor; }
    std::uint8_t GetChrometteVersion() const { return m_nChrometteVersion; }
    void SetChrometteVersion(std::uint8_t version) { m_nChrometteVersion = version; }

    // ---- Derived values and queries ----
    // The number of samples from the length and delta t: one more for the sample at time zero
    // or a trigger, none for a delta t that is not positive, at most kMaxNumSamples.
    void ComputeNumSamples();
    // Events with entry and selected events.
    bool IsEventMode() const;
    // Averaging is on for the mode in use.
    bool IsAverageData() const;
    // Seconds over which a kept value is averaged (the string files' setting; 10 without one).
    double GetAverageDataLength() const;
    // The Extend Collection command's text; it names the new length in time-based collection.
    cppstring GetExtendCollection() const;
    // Whether the settings that matter to a collection equal those of other (not the continuous
    // flag, the radiation and full-spectrum settings, averaging, the trigger constant or the
    // gas chromatograph's program). A NaN counts as a change.
    bool IsUnchangedFrom(const GCollectionRecord* other) const;

    // ---- Validation: one alert per failing check; 0 or the code of the field at fault ----
    int ValidateFields() const;
    int ValidateTimeFields() const;
    int ValidateTriggerFields() const;
    int ValidateEWEFields() const;
    int ValidateSEFields() const;
    int ValidateDigitalFields() const;

    // ---- The modes ----
    // The modes the data-collection dialog's mode pop-up offers, in order.
    static std::vector<EUserCollectMode> GetValidUserCollectModesForDataCollectionDialog();
    // The mode's display name; empty for a value that is no mode.
    static cppstring GetDescriptionForUserCollectMode(EUserCollectMode mode);
    static std::vector<cppstring> GetValidUserCollectModeNames();

    // ---- Persistence: tags inside the data-collection controller's block ----
    void WriteToXMBLStream(std::wostream* stream) const;
    // Reads tags up to the end of the enclosing element (or a Stop tag, or the end of the
    // input); tags it does not take are passed over.
    void ReadFromFile(GFileIO* io);
    // One tag; false when the record does not take it (its content is then left unread). The
    // end tag counts as taken.
    bool ProcessTag(GFileIO* io, ETagType tag);
    // What the enhanced-timing tag says: whether an interface source uses enhanced timing.
    static bool OldEnhancedTimingFlag();
    // A document holds the entry headers in file order: the controller calls this as it starts
    // reading its block, so each document fills headers 1, 2 and 3 from its first group on.
    void StartColumnHeaderReading() { m_nEWEHeaderReadIndex = 0; }

private:
    SColumnHeader& EWEHeader(std::uint64_t n);
    const SColumnHeader& EWEHeader(std::uint64_t n) const;
    // A name of an event column: 0 or the failing check's code (with its alert shown).
    int ValidateEventColumnName(const cppstring& name, int invalidCode) const;
    // After the units of a header were read: the latest run's event column of that match tag
    // gives the header its texts.
    static void TakeHeaderFromLatestColumn(const cppstring& matchTag, SColumnHeader* header);
    // A group of this record's own tags, read by the same record.
    void ReadNested(GFileIO* io, ETagType tag);

    EUserCollectMode m_eUserCollectMode = kUserCollectModeTimeBased;
    ETimeUnit m_eTimeUnit = kTimeUnitSeconds;
    bool m_bContinuous = false;
    bool m_bSampleAtTimeZero = true;
    bool m_bRepeat = false;
    double m_dDeltaT = 1.0;
    std::uint64_t m_nNumSamples = 11;
    double m_dMaxDuration = 10.0;
    bool m_bKeyboardTrigger = false;
    bool m_bOversampling = false;
    std::uint64_t m_nNumEWEColumns = 1;
    std::array<SColumnHeader, kMaxEWEColumns> m_eweHeaders;
    bool m_bSelectedEventTime = false;
    SColumnHeader m_selectedEventHeader;
    bool m_bEndDigitalAfterNum = false;
    std::uint64_t m_nNumDigitalEvents = 10;
    bool m_bTriggeringEnabled = false;
    GTriggerRecord m_trigger;
    double m_dRadiationInterval = 5.0;
    ETimeUnit m_eRadiationIntervalTimeUnit = kTimeUnitSeconds;
    std::uint64_t m_nStoreLatestMax = 0;
    bool m_bEWEAverageData = false;
    bool m_bSEAverageData = false;
    double m_dChrometteStartTemp = 35.0;
    double m_dChrometteHoldTime = 2.0;
    double m_dChrometteRampRate = 5.0;
    double m_dChrometteFinalTemp = 65.0;
    double m_dChrometteFinalHoldTime = 12.0;
    double m_dChrometteTotalLength = 20.0;
    double m_dChromettePressure = 7.0;
    std::uint8_t m_nChrometteScalingFactor = 100;
    std::uint8_t m_nChrometteVersion = 0;

    // Reading: the entry header the next header group fills, and how deep nested groups go.
    std::uint64_t m_nEWEHeaderReadIndex = 0;
    int m_nReadDepth = 0;
};
