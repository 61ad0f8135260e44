#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <span>
#include <vector>

#include "data/GCell.h"
#include "text/cppstring.h"

// The cells of one column, stored for readers that walk whole columns: the numbers in one
// contiguous array, states and types in parallel byte arrays, and texts apart, only for the rows
// that have one (text cells, and number cells whose formatted text is cached). GCell is built on
// demand for the interface.
//
// States are kept as 1-3 and types as 1-2: a cell given with another state is stored empty, one
// of another type as an empty number cell holding NaN (no such cell can be written or read back).
class GColumnCells
{
public:
    using Row = std::uint64_t;

    // ---- Size ----
    Row Size() const { return m_numbers.size(); }
    bool Empty() const { return m_numbers.empty(); }
    void Reserve(Row rows);
    void Clear();

    // ---- Reading (rows must exist) ----
    double Number(Row row) const { return m_numbers[row]; }
    ECellState State(Row row) const { return static_cast<ECellState>(m_states[row]); }
    ECellType Type(Row row) const { return static_cast<ECellType>(m_types[row]); }
    // Empty when the row has no text.
    const cppstring& Text(Row row) const;
    bool HasTexts() const { return !m_texts.empty(); }
    GCell Cell(Row row) const;
    std::vector<GCell> Cells() const;

    // Bulk walks: one entry per row, valid until the cells change.
    std::span<const double> Numbers() const { return m_numbers; }
    std::span<const std::uint8_t> States() const { return m_states; }
    std::span<const std::uint8_t> Types() const { return m_types; }

    // A valid value: state valid, a number cell, finite.
    bool IsValidValue(Row row) const
    {
        return m_states[row] == kCellValid && m_types[row] == kCellNumber && IsFinite(m_numbers[row]);
    }
    static bool IsFinite(double x) { return std::isfinite(x); }

    // ---- Appending ----
    // A number cell in that state, without text: the collection's hot path.
    void AppendNumber(double value, ECellState state = kCellValid)
    {
        m_numbers.push_back(value);
        m_states.push_back(static_cast<std::uint8_t>(state));
        m_types.push_back(static_cast<std::uint8_t>(kCellNumber));
    }
    // count valid number cells holding NaN.
    void AppendBlanks(Row count);
    // Valid number cells without text, holding the numbers as they are.
    void AppendNumbers(std::span<const double> numbers);
    // A valid text cell; its number is 0, as a new cell's.
    void AppendText(const cppstring& text);
    void AppendCell(const GCell& cell);

    // ---- Changing rows that exist ----
    // A valid number cell (text cache gone) that keeps a struck-out state.
    void SetNumberKeepingStrike(Row row, double value);
    // The same for the rows from first on, one per value: each row's number is what
    // number(value, row) answers. One pass, for columns rewritten whole.
    template <typename NumberOf>
    void SetNumbersKeepingStrike(Row first, std::span<const double> values, NumberOf number)
    {
        for (std::size_t k = 0; k < values.size(); ++k)
        {
            const Row row = first + k;
            m_numbers[row] = number(values[k], row);
            m_types[row] = static_cast<std::uint8_t>(kCellNumber);
            if (m_states[row] != kCellStruckOut)
                m_states[row] = static_cast<std::uint8_t>(kCellValid);
        }
        if (!m_texts.empty())
            EraseTexts(first, first + values.size());
    }
    // A valid text cell (number kept) that keeps a struck-out state.
    void SetTextKeepingStrike(Row row, const cppstring& text);
    void SetState(Row row, ECellState state);
    void SetCell(Row row, const GCell& cell);
    // Rows from first to last inclusive get the state.
    void SetStates(Row first, Row last, ECellState state);

    // ---- Reshaping ----
    // Before row (at most Size()); later rows move down.
    void Insert(Row row, const GCell& cell);
    // Rows first to last inclusive (both existing); later rows move up.
    void Erase(Row first, Row last);
    // Row i of the result is old row order[i] (a blank cell when that row does not exist); rows
    // from order.size() on keep their old cells.
    void Reorder(const std::vector<Row>& order);
    // The texts of number cells go; text cells keep theirs.
    void ClearTextCache();

    // ---- Searches over the valid values ----
    // The smallest (largest) valid value, only those above 0 with positiveOnly, and the first row
    // holding it; false when there is none.
    bool FindValidMin(bool positiveOnly, double* value, Row* row) const;
    bool FindValidMax(bool positiveOnly, double* value, Row* row) const;
    // The order of rows that sorts the cells as GCell's < (ascending) or > (descending) does,
    // rows of equal cells in their old order: the order Reorder takes.
    std::vector<Row> SortedOrder(bool ascending) const;

    // ---- Binary dump ----
    // The row count (8 bytes, little-endian), then each cell's GCell record. False on the first
    // failed write.
    bool Save(std::FILE* file) const;
    // Reads a dump into fresh cells and takes them only when it is whole. A count larger than
    // the bytes left could hold (a record takes at least 8) is refused before anything is
    // allocated. On failure the cells are left empty and the answer is false.
    bool Read(std::FILE* file);

private:
    // The texts of the rows from first up to, not including, end.
    void EraseTexts(Row first, Row end);
    struct SRowText
    {
        Row row;
        cppstring text;
    };
    // The entry of the row, or where it would go.
    std::vector<SRowText>::iterator FindText(Row row);
    std::vector<SRowText>::const_iterator FindText(Row row) const;
    void StoreText(Row row, const cppstring& text);
    void EraseText(Row row);

    std::vector<double> m_numbers;
    std::vector<std::uint8_t> m_states;
    std::vector<std::uint8_t> m_types;
    // By row, ascending; never an empty text.
    std::vector<SRowText> m_texts;
};

// The element of the data set's sort: a copy of a cell and its row.
struct SCellAndIndex
{
    GCell cell;
    std::uint64_t index = 0;
};

// Which side of a value a closest-value search looks on.
enum EClosestValue : std::int32_t
{
    kClosestValueBelow = 0,
    kClosestValueAbove = 1,
    kClosestValueEitherSide = 2,
};

// The cached extremes and sortedness of a column's valid values. Unset extremes hold NaN with row
// -1.
struct SColumnCellCaches
{
    static constexpr std::uint64_t kNoRow = static_cast<std::uint64_t>(-1);

    bool sortednessStale = true;
    bool sorted = false;
    double min = std::numeric_limits<double>::quiet_NaN();
    std::uint64_t minRow = kNoRow;
    double max = std::numeric_limits<double>::quiet_NaN();
    std::uint64_t maxRow = kNoRow;
    double positiveMin = std::numeric_limits<double>::quiet_NaN();
    std::uint64_t positiveMinRow = kNoRow;
    double positiveMax = std::numeric_limits<double>::quiet_NaN();
    std::uint64_t positiveMaxRow = kNoRow;

    // Takes in a valid number at the row: the extremes only widen, and ties keep the first row.
    // An unset extreme holds NaN, which fails every comparison.
    void Widen(double value, std::uint64_t row)
    {
        if (!(value >= min))
        {
            min = value;
            minRow = row;
        }
        if (!(value <= max))
        {
            max = value;
            maxRow = row;
        }
        if (value > 0.0)
        {
            if (!(value >= positiveMin))
            {
                positiveMin = value;
                positiveMinRow = row;
            }
            if (!(value <= positiveMax))
            {
                positiveMax = value;
                positiveMaxRow = row;
            }
        }
    }
};
