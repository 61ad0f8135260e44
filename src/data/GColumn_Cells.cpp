// The cells of a column: reading, counting, writing, the cached extremes and sortedness, and the
// calculated error of a row.

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/SRealPoint.h"
#include "data/GColumn.h"
#include "objects/GMsg.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr StdIDT kDataWorldID = 6;
using GRealNumbers::kNaN;

bool IsValidNumber(double x) { return GRealNumbers::IsValid(x); }
}  // namespace

// ---- Reading ----

GCell GColumn::GetCell(CellRow row) const
{
    if (row >= m_cells.Size())
        throw std::out_of_range("GColumn::GetCell: row " + std::to_string(row) + " of " +
                                std::to_string(m_cells.Size()));
    return m_cells.Cell(row);
}

void GColumn::SetCells(const std::vector<GCell>& cells)
{
    GColumnCells replacement;
    replacement.Reserve(cells.size());
    for (const GCell& cell : cells)
        replacement.AppendCell(cell);
    m_cells = std::move(replacement);
}

bool GColumn::IsCellValidText(CellRow row) const
{
    return row < m_cells.Size() && m_cells.State(row) == kCellValid && m_cells.Type(row) == kCellText;
}

bool GColumn::IsCellMeaningfulValueOrText(CellRow row) const
{
    return IsCellValidValue(row) || (IsCellValidText(row) && !m_cells.Text(row).empty());
}

bool GColumn::GetValidCellValue(CellRow row, double* value, bool onlyValid) const
{
    if (row >= m_cells.Size())
        return false;
    if (onlyValid ? m_cells.IsValidValue(row) : m_cells.Type(row) == kCellNumber)
    {
        *value = m_cells.Number(row);
        return true;
    }
    return false;
}

bool GColumn::GetMeaningfulValueOrTextCellValue(CellRow row, double* value) const
{
    if (IsCellValidValue(row))
    {
        *value = m_cells.Number(row);
        return true;
    }
    if (IsCellValidText(row) && !m_cells.Text(row).empty())
    {
        *value = static_cast<double>(row + 1);
        return true;
    }
    return false;
}

bool GColumn::GetLastValidValue(double* value) const
{
    for (CellRow row = m_cells.Size(); row-- > 0;)
        if (m_cells.IsValidValue(row))
        {
            *value = m_cells.Number(row);
            return true;
        }
    return false;
}

GColumn::CellRow GColumn::ValidIndexToCellIndex(CellRow k) const
{
    const auto states = m_cells.States();
    CellRow seen = 0;
    for (CellRow row = 0; row < states.size(); ++row)
        if (states[row] == kCellValid && seen++ == k)
            return row;
    return kNoCellRow;
}

bool GColumn::GetCellValueByValidIndex(CellRow k, double* value) const
{
    const CellRow row = ValidIndexToCellIndex(k);
    return row != kNoCellRow && GetValidCellValue(row, value, true);
}

bool GColumn::IsTextColumn() const
{
    if (GetDataType() == kColumnDataTypeText)
        return true;
    bool anyText = false;
    for (CellRow row = 0; row < m_cells.Size(); ++row)
    {
        if (m_cells.State(row) != kCellValid)
            continue;
        if (m_cells.Type(row) != kCellText)
            return false;
        anyText = anyText || !m_cells.Text(row).empty();
    }
    return anyText;
}

bool GColumn::HasValidValueCells() const
{
    if (GetDataType() == kColumnDataTypeText)
        return false;
    for (CellRow row = 0; row < m_cells.Size(); ++row)
        if (m_cells.IsValidValue(row))
            return true;
    return false;
}

double GColumn::GetDelta() const
{
    double first = 0.0;
    bool haveFirst = false;
    for (CellRow row = 0; row < m_cells.Size(); ++row)
    {
        if (!m_cells.IsValidValue(row))
            continue;
        if (!haveFirst)
        {
            first = m_cells.Number(row);
            haveFirst = true;
        }
        else
            return std::fabs(m_cells.Number(row) - first);
    }
    return 0.0;
}

// ---- Counts ----

GColumn::CellRow GColumn::GetNumValidCells() const
{
    const auto states = m_cells.States();
    return static_cast<CellRow>(std::count(states.begin(), states.end(), static_cast<std::uint8_t>(kCellValid)));
}

GColumn::CellRow GColumn::GetNumValidValueCells() const
{
    CellRow count = 0;
    for (CellRow row = 0; row < m_cells.Size(); ++row)
        count += m_cells.IsValidValue(row) ? 1 : 0;
    return count;
}

GColumn::CellRow GColumn::GetNumNonEmptyCells() const
{
    CellRow count = 0;
    for (CellRow row = 0; row < m_cells.Size(); ++row)
        if (m_cells.State(row) == kCellValid && (m_cells.Type(row) == kCellNumber || !m_cells.Text(row).empty()))
            ++count;
    return count;
}

GColumn::CellRow GColumn::GetNumberOfCellsExcludingTrailingEmpties() const
{
    CellRow rows = m_cells.Size();
    while (rows > 0 && m_cells.State(rows - 1) == kCellEmpty)
        --rows;
    return rows;
}

GColumn::CellRow GColumn::GetNumberOfCellsExcludingTrailingEmptiesOrNANs() const
{
    CellRow rows = m_cells.Size();
    while (rows > 0 && (m_cells.State(rows - 1) == kCellEmpty || !IsValidNumber(m_cells.Number(rows - 1))))
        --rows;
    return rows;
}

// ---- Value vectors ----

std::vector<double> GColumn::GetValidCellVector() const
{
    std::vector<double> values;
    for (CellRow row = 0; row < m_cells.Size(); ++row)
        if (m_cells.IsValidValue(row))
            values.push_back(m_cells.Number(row));
    return values;
}

std::vector<double> GColumn::GetSelectedCellVector(CellRow first, CellRow last) const
{
    std::vector<double> values;
    const CellRow end = std::min<CellRow>(last, m_cells.Size() == 0 ? 0 : m_cells.Size() - 1);
    for (CellRow row = first; row < m_cells.Size() && row <= end; ++row)
        if (m_cells.IsValidValue(row))
            values.push_back(m_cells.Number(row));
    return values;
}

std::vector<double> GColumn::GetValueCellVectorWithNANs(CellRow first) const
{
    // Without a branch per row: calculations gather whole columns at every change.
    const std::size_t from = std::min<std::size_t>(first, m_cells.Size());
    const std::span<const double> numbers = m_cells.Numbers().subspan(from);
    const std::span<const std::uint8_t> states = m_cells.States().subspan(from);
    const std::span<const std::uint8_t> types = m_cells.Types().subspan(from);
    std::vector<double> values(numbers.size());
    for (std::size_t row = 0; row < numbers.size(); ++row)
    {
        const double number = numbers[row];
        const bool valid = states[row] == kCellValid && types[row] == kCellNumber &&
                           std::fabs(number) <= std::numeric_limits<double>::max();
        values[row] = valid ? number : kNaN;
    }
    return values;
}

// ---- Writing ----

void GColumn::FillCellsTo(CellRow row)
{
    if (row >= m_cells.Size())
        m_cells.AppendBlanks(row - m_cells.Size() + 1);
}

void GColumn::SetCellValue(CellRow row, double value)
{
    FillCellsTo(row);
    if (IsValidNumber(value))
    {
        value = GRealNumbers::Restrict(value);
        m_cells.SetNumberKeepingStrike(row, value);
        CheckAutomaticDecimal(value);
        SetLiveDataValue(value);
    }
    else
    {
        value = kNaN;
        m_cells.SetNumberKeepingStrike(row, value);
    }
    CheckMinMaxAgainstNewValue(value, row);
}

void GColumn::SetCellText(CellRow row, const cppstring& text)
{
    FillCellsTo(row);
    m_cells.SetTextKeepingStrike(row, text);
}

void GColumn::SetCellRangeValues(CellRow first, const std::vector<double>& values)
{
    if (values.empty())
        return;
    // Rows just past the end are appended as new valid cells, which leave the same column.
    if (first == m_cells.Size())
    {
        AddValueCells(values);
        return;
    }
    FillCellsTo(first + values.size() - 1);
    // What one SetCellValue per entry leaves, with the precision, the live value and the
    // extremes settled once: a calculated column rewrites all its rows at every change.
    const bool automatic = IsPrecisionDecimal() && IsAutomaticDecimal();
    const int startPrecision = GetPrecision();
    int precision = startPrecision;
    const double startLive = GetLiveDataValue();
    double lastValid = kNaN;
    double firstDiffering = kNaN;
    SColumnCellCaches& c = m_cellCaches;
    auto number = [&](double raw, CellRow row) {
        const double value = GRealNumbers::Restrict(raw);
        if (!IsValidNumber(value))
            return kNaN;
        if (automatic && precision < 9)
        {
            const int places = GTextUtils::RecommendedPrecisionForValue(value);
            if (places > precision)
                precision = places;
        }
        if (std::isnan(firstDiffering) && !(value == startLive))
            firstDiffering = value;
        lastValid = value;
        c.Widen(value, row);
        return value;
    };
    m_cells.SetNumbersKeepingStrike(first, values, number);
    c.sortednessStale = true;
    if (precision > startPrecision)
    {
        SetPrecision(precision);
        ClearCellCache();
    }
    if (!std::isnan(firstDiffering))
    {
        SetLiveDataValue(firstDiffering);
        SetLiveDataValue(lastValid);
    }
}

void GColumn::SetCell(CellRow row, const GCell& cell)
{
    FillCellsTo(row);
    m_cells.SetCell(row, cell);
}

void GColumn::SetCellState(CellRow row, ECellState state)
{
    if (GSTD_ASSERT(row < m_cells.Size()))
        m_cells.SetState(row, state);
}

void GColumn::AddValueCell(double value)
{
    value = GRealNumbers::Restrict(value);
    CheckAutomaticDecimal(value);
    const CellRow row = m_cells.Size();
    m_cells.AppendNumber(value);
    if (IsValidNumber(value))
        SetLiveDataValue(value);
    CheckMinMaxAgainstNewValue(value, row);
}

void GColumn::AddValueCells(std::span<const double> values)
{
    if (values.empty())
        return;
    const CellRow firstRow = m_cells.Size();
    // Readers hand over numbers already restricted, which then go in as they are; the others
    // go in through a restricted copy.
    std::size_t firstChanged = 0;
    while (firstChanged < values.size() &&
           std::bit_cast<std::uint64_t>(GRealNumbers::Restrict(values[firstChanged])) ==
               std::bit_cast<std::uint64_t>(values[firstChanged]))
        ++firstChanged;
    std::vector<double> restricted;
    if (firstChanged < values.size())
    {
        restricted.assign(values.begin(), values.end());
        for (std::size_t k = firstChanged; k < restricted.size(); ++k)
            restricted[k] = GRealNumbers::Restrict(restricted[k]);
    }
    const std::span<const double> kept = restricted.empty() ? values : std::span<const double>(restricted);

    // Precision only grows, so the largest places wanted up to 9 is where one-by-one ends.
    const bool automatic = IsPrecisionDecimal() && IsAutomaticDecimal();
    const int startPrecision = GetPrecision();
    int precision = startPrecision;
    for (std::size_t k = 0; automatic && precision < 9 && k < kept.size(); ++k)
        if (IsValidNumber(kept[k]))
            precision = std::max(precision, GTextUtils::RecommendedPrecisionForValue(kept[k]));

    // The live value changes (and goes stale) one by one unless every valid value is the current
    // one; a differing value and then the last valid one leave the same live value and flag.
    const double startLive = GetLiveDataValue();
    double lastValid = kNaN;
    double firstDiffering = kNaN;
    // Shaped for speed (a calculated column rewrites all its rows at every change): this loop
    // calls nothing, so its numbers stay in registers, and the extremes widen in a local copy
    // stored once (widened in the member, they would be stored at every row, as the values might
    // alias it).
    SColumnCellCaches c = m_cellCaches;
    for (std::size_t k = 0; k < kept.size(); ++k)
    {
        const double value = kept[k];
        if (!IsValidNumber(value))
            continue;
        if (std::isnan(firstDiffering) && !(value == startLive))
            firstDiffering = value;
        lastValid = value;
        c.Widen(value, firstRow + k);
    }
    c.sortednessStale = true;
    m_cellCaches = c;
    m_cells.AppendNumbers(kept);
    if (precision > startPrecision)
    {
        SetPrecision(precision);
        ClearCellCache();
    }
    if (!std::isnan(firstDiffering))
    {
        SetLiveDataValue(firstDiffering);
        SetLiveDataValue(lastValid);
    }
}

void GColumn::AddTextCell(const cppstring& text)
{
    const CellRow row = m_cells.Size();
    m_cells.AppendText(text);
    SetLiveDataValue(static_cast<double>(row));
}

void GColumn::AddValueCellVector(const std::vector<double>& values, CellRow first, CellRow last)
{
    if (values.empty())
        return;
    DeleteAllCells(true);
    if (last == 0xFFFF)
        last = values.size() - 1;
    // The callers keep last within the vector; a range past it stops at its end.
    last = std::min<CellRow>(last, values.size() - 1);
    m_cells.Reserve(last >= first ? last - first + 1 : 0);
    for (CellRow k = first; k <= last && last >= first; ++k)
        AddValueCell(values[k]);
}

void GColumn::InsertCell(CellRow row, const GCell& cell)
{
    if (row < m_cells.Size())
        m_cells.Insert(row, cell);
    else
        SetCell(row, cell);
}

void GColumn::InsertValueCell(CellRow row, double value)
{
    CheckAutomaticDecimal(value);
    GCell cell;
    cell.SetValue(value);
    InsertCell(row, cell);
    if (IsValidNumber(value))
        SetLiveDataValue(value);
    CheckMinMaxAgainstNewValue(value, row);
}

void GColumn::InsertTextCell(CellRow row, const cppstring& text)
{
    SetLiveDataValue(static_cast<double>(row));
    GCell cell;
    cell.SetText(text);
    InsertCell(row, cell);
}

bool GColumn::ValidateCellRange(CellRow* first, CellRow* last) const
{
    const CellRow count = m_cells.Size();
    if (*first >= count && (*last == kNoCellRow || *last > *first))
        return false;
    if (*last == kNoCellRow)
        *last = count - 1;
    if (*first > *last)
        std::swap(*first, *last);
    if (count == 0)
    {
        *last = 0;
        *first = kNoCellRow;
    }
    else if (*last > count - 1)
        *last = count - 1;
    return *first <= *last;
}

void GColumn::DeleteCells(CellRow first, CellRow last)
{
    if (!ValidateCellRange(&first, &last))
        return;
    m_cells.Erase(first, last);
    InvalidateCachedValues();
    Broadcast(GMsg::kDataChanged, this);
}

void GColumn::DeleteAllCells(bool throughDelete)
{
    if (throughDelete)
        DeleteCells(0, kNoCellRow);
    else
        m_cells.Clear();
    Broadcast(GMsg::kDataChanged, this);
}

void GColumn::ClearCells(CellRow first, CellRow last)
{
    if (!ValidateCellRange(&first, &last))
        return;
    ClearCellCache();
    for (CellRow row = first; row <= last; ++row)
    {
        // As though the blank text were typed into the row.
        SetCellFromText(row, QLBResourceStrings::StringValueForKey(L"IDSX_BLANK"));
        m_cells.SetState(row, kCellEmpty);
    }
    InvalidateCachedValues();
    Broadcast(GMsg::kDataChanged, this);
}

void GColumn::StrikeThroughOrRestoreCells(CellRow first, CellRow last, bool strike, bool broadcast)
{
    if (m_cells.Empty() || !ValidateCellRange(&first, &last))
        return;
    m_cells.SetStates(first, last, strike ? kCellStruckOut : kCellValid);
    InvalidateCachedValues();
    if (broadcast)
        Broadcast(GMsg::kDataChanged, this);
}

// ---- Caches ----

void GColumn::CheckAutomaticDecimal(double value)
{
    if (!IsPrecisionDecimal() || !IsAutomaticDecimal() || GetPrecision() >= 9)
        return;
    const int places = GTextUtils::RecommendedPrecisionForValue(value);
    if (places >= 0 && places > GetPrecision())
    {
        SetPrecision(places);
        ClearCellCache();
    }
}

void GColumn::CheckMinMaxAgainstNewValue(double value, CellRow row)
{
    SColumnCellCaches& c = m_cellCaches;
    c.sortednessStale = true;
    if (!IsValidNumber(value))
        return;
    c.Widen(value, row);
}

void GColumn::SetCachedValidMin(bool positiveOnly)
{
    double& value = positiveOnly ? m_cellCaches.positiveMin : m_cellCaches.min;
    CellRow& row = positiveOnly ? m_cellCaches.positiveMinRow : m_cellCaches.minRow;
    if (!m_cells.FindValidMin(positiveOnly, &value, &row))
    {
        value = kNaN;
        row = kNoCellRow;
    }
}

void GColumn::SetCachedValidMax(bool positiveOnly)
{
    double& value = positiveOnly ? m_cellCaches.positiveMax : m_cellCaches.max;
    CellRow& row = positiveOnly ? m_cellCaches.positiveMaxRow : m_cellCaches.maxRow;
    if (!m_cells.FindValidMax(positiveOnly, &value, &row))
    {
        value = kNaN;
        row = kNoCellRow;
    }
}

bool GColumn::GetValidMin(double* value, CellRow* row, bool positiveOnly)
{
    const double& cached = positiveOnly ? m_cellCaches.positiveMin : m_cellCaches.min;
    if (!IsValidNumber(cached))
        SetCachedValidMin(positiveOnly);
    *value = cached;
    if (row)
        *row = positiveOnly ? m_cellCaches.positiveMinRow : m_cellCaches.minRow;
    return IsValidNumber(*value);
}

bool GColumn::GetValidMax(double* value, CellRow* row, bool positiveOnly)
{
    const double& cached = positiveOnly ? m_cellCaches.positiveMax : m_cellCaches.max;
    if (!IsValidNumber(cached))
        SetCachedValidMax(positiveOnly);
    *value = cached;
    if (row)
        *row = positiveOnly ? m_cellCaches.positiveMaxRow : m_cellCaches.maxRow;
    return IsValidNumber(*value);
}

bool GColumn::GetValidMinMax(SRealPoint* point, bool withErrors)
{
    if (!withErrors)
    {
        GetValidMin(&point->x, nullptr, false);
        return GetValidMax(&point->y, nullptr, false);
    }
    if (!GSTD_ASSERT(GetStdObjectPtr(kDataWorldID) != nullptr))
        return false;
    const GStdObject* found = GetStdObjectPtr(GetErrorColumnID());
    const auto* errorColumn = found && found->GetType() == kColumnType ? static_cast<const GColumn*>(found) : nullptr;
    bool any = false;
    for (CellRow row = 0; row < m_cells.Size(); ++row)
    {
        if (!m_cells.IsValidValue(row))
            continue;
        const double v = m_cells.Number(row);
        const double e = GetCalculatedErrorValue(row, errorColumn);
        const double low = v - e;
        const double high = v + e;
        if (!any)
        {
            point->x = low;
            point->y = high;
            any = true;
        }
        // The error may be negative, so both ends widen both sides.
        point->x = std::min({point->x, low, high});
        point->y = std::max({point->y, low, high});
    }
    return any;
}

double GColumn::GetCalculatedErrorValue(CellRow row, const GColumn* errorColumn) const
{
    if (!IsUseErrorCalculations())
        return 0.0;
    double error = GetErrorValue();
    if (!IsErrorConstant())
    {
        if (!GSTD_ASSERT(GetStdObjectPtr(kDataWorldID) != nullptr))
            return 0.0;
        if (errorColumn == nullptr)
        {
            const GStdObject* found = GetStdObjectPtr(GetErrorColumnID());
            errorColumn = found && found->GetType() == kColumnType ? static_cast<const GColumn*>(found) : nullptr;
        }
        if (errorColumn == nullptr)
            error = 0.0;
        else if (errorColumn->IsCellValidValue(row))
            error = errorColumn->GetCellValue(row);
    }
    if (!IsErrorFixed())
    {
        const double v = IsCellValidValue(row) ? m_cells.Number(row) : 0.0;
        error = std::fabs(error * v / 100.0);
    }
    return error;
}

bool GColumn::IsSorted()
{
    if (m_cellCaches.sortednessStale)
    {
        m_cellCaches.sorted = true;
        bool havePrevious = false;
        double previous = 0.0;
        for (CellRow row = 0; row < m_cells.Size(); ++row)
        {
            if (!m_cells.IsValidValue(row))
                continue;
            const double v = m_cells.Number(row);
            if (havePrevious && v < previous)
            {
                m_cellCaches.sorted = false;
                break;
            }
            previous = v;
            havePrevious = true;
        }
        m_cellCaches.sortednessStale = false;
    }
    return m_cellCaches.sorted;
}
