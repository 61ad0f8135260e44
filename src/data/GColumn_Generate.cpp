// Filling a manual column with generated values: a stepped sequence, a repeated value, month or
// weekday names, the data sets' names or every data object's full name.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "core/GException.h"
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "objects/GMsg.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
// The count as the limit messages show it.
cppstring GeneratedCountText(double count) { return GTextUtils::RealToCPPString(count, 3, kFloatStyleGeneral, false); }

// Name k of a kind whose names stand in consecutive entries from the key on.
cppstring NameOfKind(const wchar_t* key, std::uint64_t namesInKind, std::uint64_t k)
{
    const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(key);
    if (first == QLBResourceStrings::kNotFoundIndex)
        return cppstring();
    return QLBResourceStrings::GetStringByIndex(first + k % namesInKind);
}

// start + k * increment rounded to the given decimals (written with them and read back), so that
// steps of 0.1 land on 0.3 and not on the sum of three rounding errors.
double SequenceValue(double start, double increment, std::uint64_t k, int places)
{
    double value = start + static_cast<double>(k) * increment;
    if (places <= 0)
        return value;
    std::string buffer(static_cast<std::size_t>(places) + 400, '\0');
    const std::to_chars_result fixed =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, places);
    if (fixed.ec != std::errc())
        return value;
    double rounded = value;
    if (GTextUtils::IsEnglishStringRealNumber(cppstring(std::wstring(buffer.data(), fixed.ptr)), &rounded))
        return rounded;
    return value;
}
}  // namespace

bool GColumn::ConfirmGeneratedCellCount(double count)
{
    if (count > kTooManyCells)
    {
        GUtils::MessageBox(GTextUtils::StringReplace(QLBResourceStrings::StringValueForKey(L"IDSX_TOO_MANY_CELLS"),
                                                     QLBResourceStrings::StringValueForKey(L"IDSX_TOO_MANY_CELLS_SUB"),
                                                     GeneratedCountText(count)));
        return false;
    }
    if (count > static_cast<double>(kALotOfCells))
    {
        return GUtils::YesNo(GTextUtils::StringReplace(
            QLBResourceStrings::StringValueForKey(L"IDSX_WARNING_A_LOT_OF_CELLS"),
            QLBResourceStrings::StringValueForKey(L"IDSX_WARNING_A_LOT_OF_CELLS_SUB"), GeneratedCountText(count)));
    }
    return true;
}

bool GColumn::GenerateData(EGenerateType type, double start, double end, double increment, std::uint64_t nameStart,
                           std::uint64_t number)
{
    // Counts are typed by the user; only the sequence's count is bounded by its own arithmetic.
    const bool counted = type >= kGenerateConstant && type <= kGenerateShortWeekdayNames;
    if (counted && !ConfirmGeneratedCellCount(static_cast<double>(number)))
        return false;

    SetGenerateValues(true);
    SetGenerateType(type);
    SetStart(start);
    SetEnd(end);
    SetIncrement(increment);
    SetNameStart(nameStart);
    SetNumber(number);

    const GStdObject* world = GetStdObjectPtr(static_cast<StdIDT>(kDataWorldType));
    if (!GSTD_ASSERT(world != nullptr))
        return false;

    // The new cells are made aside: when memory runs out the column keeps the cells it had.
    GColumnCells generated;
    const bool numbersAsText = IsTreatAsText();
    try
    {
        auto addNumber = [&](double value) {
            value = GRealNumbers::Restrict(value);
            if (numbersAsText)
                generated.AppendText(GTextUtils::RealToCPPString(value, 3, kFloatStyleGeneral, false));
            else
                generated.AppendNumber(value);
        };
        auto addNames = [&](const wchar_t* key, std::uint64_t namesInKind) {
            generated.Reserve(number);
            for (std::uint64_t k = 0; k < number; ++k)
                generated.AppendText(NameOfKind(key, namesInKind, nameStart + k));
        };

        switch (type)
        {
        case kGenerateSequence:
        {
            if (!GSTD_ASSERT(increment != 0.0 && start != end && GUtils::OSIsValidNumber(increment) &&
                             GUtils::OSIsValidNumber(start) && GUtils::OSIsValidNumber(end)))
                return false;
            const double step = start < end ? std::fabs(increment) : -std::fabs(increment);
            const std::uint64_t count = GUtils::CalculateNumberOfDivisions(start, end, step);
            const int places = std::max(GUtils::GetDecimalPlacesUsed(start), GUtils::GetDecimalPlacesUsed(step));
            generated.Reserve(count);
            for (std::uint64_t k = 0; k < count; ++k)
                addNumber(SequenceValue(start, step, k, places));
            break;
        }
        case kGenerateConstant:
            generated.Reserve(number);
            for (std::uint64_t k = 0; k < number; ++k)
                addNumber(start);
            break;
        case kGenerateMonthNames:
            addNames(L"IDSX_MONTH_NAME", 12);
            break;
        case kGenerateShortMonthNames:
            addNames(L"IDSX_SHORT_MONTH_NAME", 12);
            break;
        case kGenerateWeekdayNames:
            addNames(L"IDSX_DAY_OF_WEEK_NAME", 7);
            break;
        case kGenerateShortWeekdayNames:
            addNames(L"IDSX_SHORT_DAY_OF_WEEK_NAME", 7);
            break;
        case kGenerateDataSetNames:
            for (const GStdObject* child : world->GetChildPtrList())
            {
                const auto* dataSet = dynamic_cast<const GDataSet*>(child);
                if (dataSet && dataSet->IsShowInDataBrowser())
                    generated.AppendText(dataSet->GetName());
            }
            break;
        case kGenerateColumnNames:
            for (const GStdObject* child : world->GetChildPtrList())
            {
                if (child == nullptr || child->GetType() != kDataSetType)
                    continue;
                for (const GStdObject* member : child->GetChildPtrList())
                    if (const auto* data = dynamic_cast<const GQLBData*>(member))
                        generated.AppendText(data->GetFullName());
            }
            break;
        default:
            break;
        }
    }
    catch (std::bad_alloc& exception)
    {
        generated = GColumnCells();  // give back what was made before anything else
        GException::OSHandleBadAllocObject(exception);
        GUtils::MessageBox(QLBResourceStrings::StringValueForKey(L"IDSX_NOT_ENOUGH_MEMORY"));
        return false;
    }

    const bool hadCells = !m_cells.Empty();
    std::swap(m_cells, generated);
    generated = GColumnCells();
    InvalidateCachedValues();
    // What appending each value does: decimals, live value and extremes follow the values.
    for (CellRow row = 0; row < m_cells.Size(); ++row)
    {
        if (m_cells.Type(row) == kCellText)
        {
            SetLiveDataValue(static_cast<double>(row));
            continue;
        }
        const double value = m_cells.Number(row);
        CheckAutomaticDecimal(value);
        if (GUtils::OSIsValidNumber(value))
            SetLiveDataValue(value);
        CheckMinMaxAgainstNewValue(value, row);
    }
    if (hadCells)
        Broadcast(GMsg::kDataChanged, this);
    return true;
}
