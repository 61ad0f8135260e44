// The column as the data-sharing server publishes it: property trees that become JSON.

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataSharingNotices.h"
#include "objects/QLBArray.h"
#include "objects/QLBDictionary.h"
#include "objects/QLBValue.h"

QLBDictionary* GColumn::BriefDescription() const
{
    // Publishing the reading reserves room for it, as showing it in the readout bar does; the
    // width is display state, not the column's content.
    auto* self = const_cast<GColumn*>(this);
    auto description = std::make_unique<QLBDictionary>();
    description->SetPropForKey(L"setID", new QLBValue(GDataSharingNotices::ObjectIDToClientID(GetParentID())));
    description->SetPropForKey(L"id", new QLBValue(GDataSharingNotices::ObjectIDToClientID(GetID())));
    description->SetPropForKey(L"name", new QLBValue(GetName()));
    description->SetPropForKey(L"units", new QLBValue(GetUnits()));
    description->SetPropForKey(L"liveValue", new QLBValue(self->GetLiveReadoutStringValue()));
    auto* count = new QLBValue();
    count->AssignFromUInt64(GetNumberOfCells());
    description->SetPropForKey(L"valueCount", count);
    description->SetPropForKey(L"formatStr", new QLBValue(GetCStyleFormatString()));
    // A text, so that clients never confuse a group with a count.
    description->SetPropForKey(L"groupID", new QLBValue(std::to_wstring(GetGroupID())));

    if (const auto* dataSet = dynamic_cast<const GDataSet*>(GetParent()))
    {
        const StdIDVector ids = dataSet->GetColumnIDs(true);
        const auto found = std::find(ids.begin(), ids.end(), GetID());
        if (found != ids.end())
        {
            auto* position = new QLBValue();
            position->AssignFromUInt64(static_cast<std::uint64_t>(found - ids.begin()));
            description->SetPropForKey(L"position", position);
        }
    }
    return description.release();
}

QLBDictionary* GColumn::DetailedDescription() const
{
    auto* description = new QLBDictionary();
    description->SetPropForKey(L"values", GetCellsAsPropertyTreeEntity(0, 0));
    return description;
}

QLBArray* GColumn::GetCellsAsPropertyTreeEntity(std::uint64_t first, std::uint64_t count) const
{
    auto values = std::make_unique<QLBArray>();
    const std::uint64_t rows = GetNumberOfCells();
    if (first >= rows)
        return values.release();
    // A count reaching past the end (or wrapping) stops at the last row.
    const std::uint64_t available = rows - first;
    const std::uint64_t taken = (count == 0 || count > available) ? available : count;
    const std::span<const double> numbers = GetCellNumbers();
    const std::span<const std::uint8_t> types = GetCellTypes();
    for (std::uint64_t row = first; row < first + taken; ++row)
    {
        const bool number = types[row] == static_cast<std::uint8_t>(kCellNumber);
        values->PushBack(new QLBValue(number ? numbers[row] : std::numeric_limits<double>::quiet_NaN()));
    }
    return values.release();
}
