#pragma once

#include <cstdint>
#include <cstdio>

#include "text/GTextUtils_FloatStyle.h"
#include "text/cppstring.h"

// The state of a cell.
enum ECellState : std::int32_t
{
    kCellValid = 1,
    kCellEmpty = 2,
    kCellStruckOut = 3,
};

// What a cell holds.
enum ECellType : std::int32_t
{
    kCellNumber = 1,
    kCellText = 2,
};

// The orders of cells shared by GCell's comparisons and the columns' own sort, so both agree.
namespace GCellOrder
{
// NaN is larger than every number and equal to itself, which makes "<" a strict weak order.
inline bool NumberLess(double a, double b)
{
    if (b != b)
        return a == a;
    return a < b;
}
// By unsigned 32-bit code unit; a prefix is the smaller. Negative, zero or positive.
int CompareTexts(const cppstring& a, const cppstring& b);
// Not empty: valid or struck out.
inline bool CountsAsFilled(std::uint32_t state) { return state == 1 || state == 3; }
}  // namespace GCellOrder

// One cell of a column, held by value: a number, a text, a state and a type. A number cell's text
// caches its formatted value. Columns do not store GCells (see GColumnCells); a GCell is what
// their interface hands out and takes in.
class GCell
{
public:
    GCell() = default;
    GCell(const GCell&) = default;
    GCell(GCell&&) = default;
    GCell& operator=(const GCell&) = default;
    GCell& operator=(GCell&&) = default;
    virtual ~GCell() = default;

    // A valid number cell; the text cache goes.
    void SetValue(double value)
    {
        m_value = value;
        m_type = kCellNumber;
        m_state = kCellValid;
        m_text.clear();
    }
    // A valid text cell; the number stays as it was.
    void SetText(const cppstring& text)
    {
        m_text = text;
        m_type = kCellText;
        m_state = kCellValid;
    }
    void SetState(ECellState state) { m_state = state; }
    void SetType(ECellType type) { m_type = type; }

    double GetValue() const { return m_value; }
    cppstring GetText() const { return m_text; }
    // The text without a copy.
    const cppstring& Text() const { return m_text; }
    ECellType GetType() const { return m_type; }
    ECellState GetState() const { return m_state; }
    bool IsValid() const { return m_state == kCellValid; }

    // Forgets a number cell's formatted text; a text cell keeps its text.
    void ClearCellCache()
    {
        if (m_type != kCellText)
            m_text.clear();
    }

    // The number as a wide stream writes it by default: general form, six significant digits.
    cppstring GetValueAsText() const;
    // A number cell that is not empty formats its value (GTextUtils::RealToCPPString) into its
    // text the first time and keeps it: later calls give that text whatever they ask, until the
    // cache is cleared or a value set. Any other cell gives its text.
    cppstring GetCellAsText(int precision, EFloatStyle style);

    // The orders of the data set's sort. Both are strict weak orders: non-empty cells (state 1
    // or 3) before empty ones; empty cells by their number; NaN counts as larger than every
    // number, so it sorts after the numbers ascending and before them descending.
    // Ascending (<): texts in reverse code-unit order, then numbers from the smallest.
    bool operator<(const GCell& other) const;
    // Descending (>): numbers from the largest, then texts in code-unit order.
    bool operator>(const GCell& other) const;
    // Every field the same: the number as a double (a NaN equals nothing, and a text cell's
    // number counts too), the text character for character (a cached text counts), the state
    // and the type.
    bool operator==(const GCell& other) const;

    // The binary record of the autosave dump, in host byte order (little-endian): state and type
    // (4 bytes each), then the number (8 bytes) for a number cell or the text's 32-bit code units
    // and a 0 unit for a text cell. False on a short write.
    bool SaveAsBinary(std::FILE* file) const;
    // Reads one record. A state outside 1-3 reads as empty; a type other than number or text
    // carries no further bytes and gives an empty number cell holding NaN; a number replaces the
    // text cache; a text unit that is no Unicode scalar value becomes U+FFFD. False when the file
    // ends inside the record; a text cut short keeps what was read of it.
    bool ReadAsBinary(std::FILE* file);

private:
    double m_value = 0.0;
    cppstring m_text;
    ECellState m_state = kCellEmpty;
    ECellType m_type = kCellNumber;
};
