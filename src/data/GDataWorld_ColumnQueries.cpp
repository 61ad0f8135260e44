// The columns of all data sets as the rest of the program lists them (by name, by content, by
// what is computed from them), and the binary dump of their cells that accompanies an autosave.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>

#include "core/GProgressMonitor.h"
#include "data/GCalculationSources.h"
#include "data/GColumn.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "text/QLBResourceStrings.h"

namespace
{
// Below this many cells an autosave's dump shows no progress panel.
constexpr double kDefaultAutosaveMonitorThreshold = 50000.0;

std::uint32_t MonitorAmount(unsigned long count)
{
    return static_cast<std::uint32_t>(std::min<unsigned long>(count, std::numeric_limits<std::uint32_t>::max()));
}

// The name as little-endian UTF-32 units and a zero unit, in one write.
bool WriteName(std::FILE* file, const cppstring& name)
{
    std::string bytes;
    bytes.reserve((name.size() + 1) * 4);
    auto unit = [&bytes](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    for (wchar_t c : name)
        unit(static_cast<std::uint32_t>(c));
    unit(0);
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}
}  // namespace

// ---- Lists of columns ----

std::vector<GColumn*> GDataWorld::GetAllColumnPtrs() const
{
    std::vector<GColumn*> columns;
    for (const GStdObject* child : GetChildPtrList())
    {
        if (!GSTD_ASSERT(child != nullptr && child->GetType() == kDataSetType))
            continue;
        for (GStdObject* grandChild : child->GetChildPtrList())
        {
            if (grandChild && grandChild->GetType() == kColumnType)
                if (auto* column = dynamic_cast<GColumn*>(grandChild))
                    columns.push_back(column);
        }
    }
    return columns;
}

StdIDVector GDataWorld::GetValidValueColumnIDs() const
{
    StdIDVector ids;
    for (StdIDT id : GetColumnIDs())
    {
        const GColumn* column = GetColumn(id);
        if (GSTD_ASSERT(column != nullptr) && column->HasValidValueCells())
            ids.push_back(id);
    }
    return ids;
}

StdIDVector GDataWorld::GetColumnIDs(const cppstring& name) const
{
    StdIDVector ids;
    for (StdIDT id : GetColumnIDs())
    {
        const GColumn* column = GetColumn(id);
        if (column && column->GetNameReference() == name)
            ids.push_back(id);
    }
    return ids;
}

StdIDVector GDataWorld::GetColumnIDsFromNameWithUnits(const cppstring& nameWithUnits) const
{
    StdIDVector ids;
    for (StdIDT id : GetColumnIDs())
    {
        const GColumn* column = GetColumn(id);
        if (column && column->GetNameWithUnits() == nameWithUnits)
            ids.push_back(id);
    }
    return ids;
}

StdIDVector GDataWorld::GetNonEmptyColumnIDs(const StdIDVector& ids) const
{
    StdIDVector nonEmpty;
    for (StdIDT id : ids)
    {
        const GColumn* column = GetColumn(id);
        if (column && column->GetNumberOfCellsExcludingTrailingEmptiesOrNANs() != 0)
            nonEmpty.push_back(id);
    }
    return nonEmpty;
}

StdIDVector GDataWorld::GetAllDependentColumnIDs(const StdIDVector& ids) const
{
    StdIDVector result = ids;
    std::unordered_set<StdIDT> inResult(ids.begin(), ids.end());
    const StdIDVector columnIDs = GetColumnIDs();
    // A column may be listed before the column it is computed from: passes go on until one adds
    // nothing.
    for (bool added = true; added;)
    {
        added = false;
        for (StdIDT id : columnIDs)
        {
            if (inResult.count(id) != 0)
                continue;
            const GColumn* column = GetColumn(id);
            GStdObject* source = column ? column->GetDataSourcePtr() : nullptr;
            long dependentPoints = 0;
            // Only a source that computes each row from one input row follows its inputs row by row.
            if (!GCalculationSources::GetNumDependentPoints(source, &dependentPoints) || dependentPoints != 1)
                continue;
            StdIDVector inputs;
            if (!GCalculationSources::GetDependentColumnIDs(source, &inputs))
                continue;
            if (std::none_of(inputs.begin(), inputs.end(), [&](StdIDT input) { return inResult.count(input) != 0; }))
                continue;
            result.push_back(id);
            inResult.insert(id);
            added = true;
        }
    }
    return result;
}

bool GDataWorld::IsEmpty() const
{
    for (StdIDT id : GetNormalDataSetIDs())
    {
        GDataSet* dataSet = GetDataSet(id);
        if (GSTD_ASSERT(dataSet != nullptr) && !dataSet->IsEmpty())
            return false;
    }
    return true;
}

unsigned long GDataWorld::GetTotalColumnPoints() const
{
    unsigned long total = 0;
    for (StdIDT id : GetColumnIDs())
    {
        const GColumn* column = GetColumn(id);
        if (GSTD_ASSERT(column != nullptr))
            total += column->GetNumberOfCells();
    }
    return total;
}

bool GDataWorld::GetIndexAndColumnOfEditedCell(unsigned long* row, StdIDT* columnID) const
{
    if (!row || !columnID)
        return false;
    *row = kNoRow;
    *columnID = 0;
    return GDataApplicationServices::GetTableEditCell(row, columnID);
}

// ---- The autosave's column dump ----

bool GDataWorld::SaveColumnsAsBinaryData(std::FILE* file)
{
    if (!file)
        return false;
    const unsigned long total = GetTotalColumnPoints();
    const double threshold = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_NUM_POINTS_TO_DISPLAY_AUTOSAVE_MONITOR",
                                                                        kDefaultAutosaveMonitorThreshold);
    std::unique_ptr<GProgressMonitor> monitor;
    if (static_cast<double>(total) > threshold)
    {
        monitor = std::make_unique<GProgressMonitor>();
        monitor->SetMonitorMainText(QLBResourceStrings::StringValueForKey(L"IDSX_AUTOSAVE_FILE_PROGRESS_BAR"));
        monitor->ShowMonitor();
        monitor->SetMonitorMaxValue(MonitorAmount(total));
        monitor->OSUpdateMonitor();
    }

    bool result = false;
    for (StdIDT id : GetColumnIDs())
    {
        const GColumn* column = GetColumn(id);
        if (!GSTD_ASSERT(column != nullptr))
            continue;
        // Calculated columns are computed again when the document opens.
        if (!column->IsEmpty() && !column->IsCalculatedColumn())
        {
            result = WriteName(file, column->GetFullName()) && column->SaveAsBinaryData(file);
            if (!result)
                break;
        }
        if (monitor)
            monitor->IncrementMonitorProgress(MonitorAmount(column->GetNumberOfCells()));
    }
    return result;
}

bool GDataWorld::ReadColumnsAsBinaryData(std::FILE* file)
{
    if (!file)
        return false;
    cppstring name;
    bool result = false;
    bool completedColumn = false;
    for (;;)
    {
        unsigned char bytes[4];
        if (std::fread(bytes, 1, 4, file) != 4)
            break;
        const std::uint32_t unit = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                   static_cast<std::uint32_t>(bytes[2]) << 16 |
                                   static_cast<std::uint32_t>(bytes[3]) << 24;
        completedColumn = false;
        if (unit != 0)
        {
            name.push_back(static_cast<wchar_t>(unit));
            continue;
        }
        GColumn* column = GetColumn(name);
        if (!column)
            return false;
        const bool read = column->ReadAsBinaryData(file);
        // Its sortedness and extremes belong to the cells it had.
        column->InvalidateCachedValues();
        if (!read)
            return false;
        result = true;
        completedColumn = true;
        name.clear();
    }
    // A read that failed after a whole record is an error, not the end of the file.
    if (completedColumn && !std::feof(file))
        result = false;
    return result;
}
