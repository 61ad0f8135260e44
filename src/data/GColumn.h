#pragma once

#include "core/GUtils.h"

#include <cstdint>
#include <vector>

#include "data/GQLBData.h"
#include "units/ETimeUnit.h"

// A column of cells, owned by its data set (its parent).
class GColumn : public GQLBData
{
public:
    // The most cells a column generated from a start, an end and an increment may have.
    static constexpr double kTooManyCells = GUtils::kTooManyCells;

    // The data set appends the column to its children.
    explicit GColumn(GStdObject* dataSet);
    ~GColumn() override = default;

    // A column also serves the pasted copies of its listeners, except histogram and FFT graphs,
    // which make their own columns.
    bool BroadcastToDuplicateObjects(StdIDT oldID) override;

    std::string GetClassnameString() const override { return "GColumn"; }

    // ---- Names and units ----
    // May be empty.
    cppstring GetUnits() const { return m_units; }
    void SetUnits(const cppstring& units) { m_units = units; }
    // The name with the units in the resource template; the name alone when the units are empty.
    cppstring GetNameWithUnits() const;
    // The same with the short name, or the name's first character when the short name is empty.
    cppstring GetShortNameWithUnits() const;

    // ---- Time-of-day values (time unit and start time) ----
    // The unit of the column's time values; -1 when the column has none.
    ETimeUnit GetCollectionTimeUnit() const { return m_nCollectionTimeUnit; }
    void SetCollectionTimeUnit(ETimeUnit unit) { m_nCollectionTimeUnit = unit; }
    // Whole seconds since 1970-01-01 00:00:00 UTC that a time-of-day column's values count from.
    std::int64_t GetStartTime() const { return m_nStartTime; }
    void SetStartTime(std::int64_t seconds) { m_nStartTime = seconds; }

    // ---- Live readout ----
    bool IsShowLiveReadout() const { return m_bShowLiveReadout; }
    void SetShowLiveReadout(bool show) { m_bShowLiveReadout = show; }

    // ---- Calculation ----
    // What a calculation that fills the column reads: the columns its values come from and how
    // many points one value needs (a derivative needs several, a plain formula one).
    void SetCalculationInputs(const StdIDVector& inputColumnIDs, long numDependentPoints);
    bool IsCalculated() const { return !m_calculationInputs.empty(); }
    // True for the column's own ID and for every column its values are calculated from,
    // directly or through other calculated columns.
    bool IsDependentOn(StdIDT id) const;
    // 1 for a column that no calculation fills.
    long GetNumDependentPoints() const { return m_nNumDependentPoints; }

private:
    bool IsDependentOn(StdIDT id, int depth) const;
    static cppstring CombineNameAndUnits(const cppstring& name, const cppstring& units);

    cppstring m_units;
    ETimeUnit m_nCollectionTimeUnit = static_cast<ETimeUnit>(-1);
    std::int64_t m_nStartTime = 0;
    bool m_bShowLiveReadout = false;
    StdIDVector m_calculationInputs;
    long m_nNumDependentPoints = 1;
};
