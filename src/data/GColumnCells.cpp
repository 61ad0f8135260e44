#include "data/GColumnCells.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "text/GRealNumbers.h"

namespace
{
using GRealNumbers::kNaN;

std::uint8_t StoredState(std::uint32_t state)
{
    return static_cast<std::uint8_t>(state >= kCellValid && state <= kCellStruckOut ? state : static_cast<std::uint32_t>(kCellEmpty));
}

const cppstring& NoText()
{
    static const cppstring empty;
    return empty;
}

// The smallest record of the dump: state and type, nothing more.
constexpr std::uint64_t kSmallestRecord = 8;
}  // namespace

void GColumnCells::Reserve(Row rows)
{
    m_numbers.reserve(rows);
    m_states.reserve(rows);
    m_types.reserve(rows);
}

void GColumnCells::Clear()
{
    m_numbers.clear();
    m_states.clear();
    m_types.clear();
    m_texts.clear();
}

std::vector<GColumnCells::SRowText>::iterator GColumnCells::FindText(Row row)
{
    return std::lower_bound(m_texts.begin(), m_texts.end(), row, [](const SRowText& t, Row r) { return t.row < r; });
}

std::vector<GColumnCells::SRowText>::const_iterator GColumnCells::FindText(Row row) const
{
    return std::lower_bound(m_texts.begin(), m_texts.end(), row, [](const SRowText& t, Row r) { return t.row < r; });
}

const cppstring& GColumnCells::Text(Row row) const
{
    if (m_texts.empty())
        return NoText();
    const auto it = FindText(row);
    return it != m_texts.end() && it->row == row ? it->text : NoText();
}

void GColumnCells::StoreText(Row row, const cppstring& text)
{
    if (text.empty())
    {
        EraseText(row);
        return;
    }
    const auto it = FindText(row);
    if (it != m_texts.end() && it->row == row)
        it->text = text;
    else
        m_texts.insert(it, SRowText{row, text});
}

void GColumnCells::EraseText(Row row)
{
    if (m_texts.empty())
        return;
    const auto it = FindText(row);
    if (it != m_texts.end() && it->row == row)
        m_texts.erase(it);
}

void GColumnCells::EraseTexts(Row first, Row end)
{
    std::erase_if(m_texts, [first, end](const SRowText& entry) { return entry.row >= first && entry.row < end; });
}

GCell GColumnCells::Cell(Row row) const
{
    // SetValue then SetText: the number stays and the text (a number cell's cached one too)
    // comes along; type and state follow.
    GCell cell;
    cell.SetValue(m_numbers[row]);
    if (!m_texts.empty())
        cell.SetText(Text(row));
    cell.SetType(static_cast<ECellType>(m_types[row]));
    cell.SetState(static_cast<ECellState>(m_states[row]));
    return cell;
}

std::vector<GCell> GColumnCells::Cells() const
{
    std::vector<GCell> cells;
    cells.reserve(m_numbers.size());
    for (Row row = 0; row < Size(); ++row)
        cells.push_back(Cell(row));
    return cells;
}

void GColumnCells::AppendBlanks(Row count)
{
    m_numbers.insert(m_numbers.end(), count, kNaN);
    m_states.insert(m_states.end(), count, static_cast<std::uint8_t>(kCellValid));
    m_types.insert(m_types.end(), count, static_cast<std::uint8_t>(kCellNumber));
}

void GColumnCells::AppendNumbers(std::span<const double> numbers)
{
    m_numbers.insert(m_numbers.end(), numbers.begin(), numbers.end());
    m_states.insert(m_states.end(), numbers.size(), static_cast<std::uint8_t>(kCellValid));
    m_types.insert(m_types.end(), numbers.size(), static_cast<std::uint8_t>(kCellNumber));
}

void GColumnCells::AppendText(const cppstring& text)
{
    const Row row = Size();
    m_numbers.push_back(0.0);
    m_states.push_back(static_cast<std::uint8_t>(kCellValid));
    m_types.push_back(static_cast<std::uint8_t>(kCellText));
    if (!text.empty())
        m_texts.push_back(SRowText{row, text});
}

void GColumnCells::AppendCell(const GCell& cell)
{
    const Row row = Size();
    m_numbers.push_back(0.0);
    m_states.push_back(0);
    m_types.push_back(0);
    SetCell(row, cell);
}

void GColumnCells::SetNumberKeepingStrike(Row row, double value)
{
    m_numbers[row] = value;
    m_types[row] = kCellNumber;
    if (m_states[row] != kCellStruckOut)
        m_states[row] = kCellValid;
    EraseText(row);
}

void GColumnCells::SetTextKeepingStrike(Row row, const cppstring& text)
{
    m_types[row] = kCellText;
    if (m_states[row] != kCellStruckOut)
        m_states[row] = kCellValid;
    StoreText(row, text);
}

void GColumnCells::SetState(Row row, ECellState state)
{
    m_states[row] = StoredState(state);
}

void GColumnCells::SetStates(Row first, Row last, ECellState state)
{
    std::fill(m_states.begin() + static_cast<std::ptrdiff_t>(first), m_states.begin() + static_cast<std::ptrdiff_t>(last) + 1,
              StoredState(state));
}

void GColumnCells::SetCell(Row row, const GCell& cell)
{
    const ECellType type = cell.GetType();
    if (type == kCellNumber || type == kCellText)
    {
        m_numbers[row] = cell.GetValue();
        m_types[row] = static_cast<std::uint8_t>(type);
        m_states[row] = StoredState(cell.GetState());
        StoreText(row, cell.Text());
    }
    else
    {
        m_numbers[row] = kNaN;
        m_types[row] = kCellNumber;
        m_states[row] = kCellEmpty;
        EraseText(row);
    }
}

void GColumnCells::Insert(Row row, const GCell& cell)
{
    const auto at = static_cast<std::ptrdiff_t>(row);
    m_numbers.insert(m_numbers.begin() + at, 0.0);
    m_states.insert(m_states.begin() + at, 0);
    m_types.insert(m_types.begin() + at, 0);
    for (auto it = FindText(row); it != m_texts.end(); ++it)
        ++it->row;
    SetCell(row, cell);
}

void GColumnCells::Erase(Row first, Row last)
{
    const auto from = static_cast<std::ptrdiff_t>(first);
    const auto to = static_cast<std::ptrdiff_t>(last) + 1;
    m_numbers.erase(m_numbers.begin() + from, m_numbers.begin() + to);
    m_states.erase(m_states.begin() + from, m_states.begin() + to);
    m_types.erase(m_types.begin() + from, m_types.begin() + to);
    if (m_texts.empty())
        return;
    const auto begin = FindText(first);
    const auto end = FindText(last + 1);
    const Row removed = last - first + 1;
    for (auto it = end; it != m_texts.end(); ++it)
        it->row -= removed;
    m_texts.erase(begin, end);
}

void GColumnCells::Reorder(const std::vector<Row>& order)
{
    const Row rows = Size();
    // Rows past the end of the list stay where they are; the list may also be longer than the
    // column, and each new row past the old end becomes a blank cell.
    const Row total = std::max<Row>(order.size(), rows);
    std::vector<double> numbers(total);
    std::vector<std::uint8_t> states(total);
    std::vector<std::uint8_t> types(total);
    std::vector<SRowText> texts;
    for (Row i = 0; i < order.size(); ++i)
    {
        const Row from = order[i];
        if (from < rows)
        {
            numbers[i] = m_numbers[from];
            states[i] = m_states[from];
            types[i] = m_types[from];
            if (!m_texts.empty())
            {
                const cppstring& text = Text(from);
                if (!text.empty())
                    texts.push_back(SRowText{i, text});
            }
        }
        else
        {
            numbers[i] = kNaN;
            states[i] = kCellValid;
            types[i] = kCellNumber;
        }
    }
    for (Row i = order.size(); i < rows; ++i)
    {
        numbers[i] = m_numbers[i];
        states[i] = m_states[i];
        types[i] = m_types[i];
    }
    if (!m_texts.empty())
        for (auto it = FindText(order.size()); it != m_texts.end(); ++it)
            texts.push_back(std::move(*it));
    m_numbers = std::move(numbers);
    m_states = std::move(states);
    m_types = std::move(types);
    m_texts = std::move(texts);
}

void GColumnCells::ClearTextCache()
{
    std::erase_if(m_texts, [this](const SRowText& t) { return m_types[t.row] != kCellText; });
}

namespace
{
bool WriteU64(std::FILE* file, std::uint64_t value)
{
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    return std::fwrite(bytes, 1, 8, file) == 8;
}

bool ReadU64(std::FILE* file, std::uint64_t* value)
{
    unsigned char bytes[8];
    if (std::fread(bytes, 1, 8, file) != 8)
        return false;
    *value = 0;
    for (int i = 0; i < 8; ++i)
        *value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return true;
}

// What is left to read of a seekable file; the largest count when the file cannot tell.
std::uint64_t BytesLeft(std::FILE* file)
{
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return std::numeric_limits<std::uint64_t>::max();
    const long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0 || end < here)
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(end - here);
}
}  // namespace

bool GColumnCells::Save(std::FILE* file) const
{
    if (!WriteU64(file, Size()))
        return false;
    for (Row row = 0; row < Size(); ++row)
        if (!Cell(row).SaveAsBinary(file))
            return false;
    return true;
}

bool GColumnCells::Read(std::FILE* file)
{
    Clear();
    std::uint64_t count = 0;
    if (!ReadU64(file, &count))
        return false;
    // A damaged count would otherwise ask for memory the dump cannot fill.
    const std::uint64_t bytesLeft = BytesLeft(file);
    if (count > bytesLeft / kSmallestRecord)
        return false;
    GColumnCells read;
    // A stream that cannot tell its length grows as the records come.
    const bool lengthKnown = bytesLeft != std::numeric_limits<std::uint64_t>::max();
    read.Reserve(lengthKnown ? count : std::min<std::uint64_t>(count, 1 << 16));
    for (std::uint64_t i = 0; i < count; ++i)
    {
        GCell cell;  // a fresh cell: nothing of an earlier one leaks into this row
        if (!cell.ReadAsBinary(file))
            return false;
        read.AppendCell(cell);
    }
    *this = std::move(read);
    return true;
}

// Two passes the compiler can keep branch-free: the extreme itself, then the first row that holds
// it (ties keep the earlier row, -0 and +0 count as equal, as a scan with "<" would have them).
bool GColumnCells::FindValidMin(bool positiveOnly, double* value, Row* row) const
{
    const double* numbers = m_numbers.data();
    const std::uint8_t* states = m_states.data();
    const std::uint8_t* types = m_types.data();
    const Row rows = Size();
    const double floor = positiveOnly ? 0.0 : -std::numeric_limits<double>::infinity();
    double best = std::numeric_limits<double>::infinity();
    for (Row i = 0; i < rows; ++i)
    {
        const double v = numbers[i];
        // NaN and infinities fail v > floor and v < best, which is what keeps them out.
        const bool candidate = (states[i] == kCellValid) & (types[i] == kCellNumber) & (v > floor) & (v < best);
        best = candidate ? v : best;
    }
    if (!(best < std::numeric_limits<double>::infinity()))
        return false;
    for (Row i = 0; i < rows; ++i)
        if (numbers[i] == best && states[i] == kCellValid && types[i] == kCellNumber)
        {
            *value = numbers[i];
            *row = i;
            return true;
        }
    return false;
}

bool GColumnCells::FindValidMax(bool positiveOnly, double* value, Row* row) const
{
    const double* numbers = m_numbers.data();
    const std::uint8_t* states = m_states.data();
    const std::uint8_t* types = m_types.data();
    const Row rows = Size();
    const double ceiling = std::numeric_limits<double>::infinity();
    double best = positiveOnly ? 0.0 : -std::numeric_limits<double>::infinity();
    for (Row i = 0; i < rows; ++i)
    {
        const double v = numbers[i];
        const bool candidate = (states[i] == kCellValid) & (types[i] == kCellNumber) & (v < ceiling) & (v > best);
        best = candidate ? v : best;
    }
    if (!(best > (positiveOnly ? 0.0 : -std::numeric_limits<double>::infinity())))
        return false;
    for (Row i = 0; i < rows; ++i)
        if (numbers[i] == best && states[i] == kCellValid && types[i] == kCellNumber)
        {
            *value = numbers[i];
            *row = i;
            return true;
        }
    return false;
}

namespace
{
// An unsigned key in the order of GCellOrder::NumberLess: -0 equals +0, NaN above everything.
std::uint64_t AscendingKey(double x)
{
    if (x != x)
        return std::numeric_limits<std::uint64_t>::max();
    if (x == 0.0)
        x = 0.0;
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t(1) << 63);
}

struct SKeyedRow
{
    std::uint64_t key;
    std::uint64_t row;
    bool operator<(const SKeyedRow& other) const { return key != other.key ? key < other.key : row < other.row; }
};

// Sorted by key, equal keys by row: the stable order without a stable sort's extra buffer.
void AppendByKey(std::vector<SKeyedRow>& keyed, std::vector<std::uint64_t>& order)
{
    std::sort(keyed.begin(), keyed.end());
    for (const SKeyedRow& k : keyed)
        order.push_back(k.row);
}
}  // namespace

std::vector<GColumnCells::Row> GColumnCells::SortedOrder(bool ascending) const
{
    const Row rows = Size();
    std::vector<Row> order;
    order.reserve(rows);
    // Ascending: texts, numbers, empty cells; descending: numbers, texts, empty cells. Numbers
    // and empty cells by their number (descending: NaN and the largest first); texts in reverse
    // code-unit order ascending, in code-unit order descending.
    std::vector<SKeyedRow> numbers;
    std::vector<SKeyedRow> empties;
    std::vector<std::pair<const cppstring*, Row>> texts;
    numbers.reserve(rows);
    for (Row i = 0; i < rows; ++i)
    {
        const std::uint64_t key = ascending ? AscendingKey(m_numbers[i]) : ~AscendingKey(m_numbers[i]);
        if (!GCellOrder::CountsAsFilled(m_states[i]))
            empties.push_back(SKeyedRow{key, i});
        else if (m_types[i] == kCellText)
            texts.emplace_back(&Text(i), i);
        else
            numbers.push_back(SKeyedRow{key, i});
    }
    std::sort(texts.begin(), texts.end(), [ascending](const auto& a, const auto& b) {
        const int c = GCellOrder::CompareTexts(*a.first, *b.first);
        if (c != 0)
            return ascending ? c > 0 : c < 0;
        return a.second < b.second;
    });
    auto appendTexts = [&] {
        for (const auto& t : texts)
            order.push_back(t.second);
    };
    if (ascending)
        appendTexts();
    AppendByKey(numbers, order);
    if (!ascending)
        appendTexts();
    AppendByKey(empties, order);
    return order;
}
