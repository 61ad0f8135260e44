// The colour and marker style a column takes when it joins a data set.
#include "data/GDataSet.h"

#include <algorithm>
#include <vector>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataWorld.h"
#include "gx/GXColor.h"
#include "text/GBasePreferences.h"

namespace
{
constexpr int kNumPointProtectorStyles = 17;

bool Contains(const std::vector<SColor>& colors, const SColor& color)
{
    return std::find(colors.begin(), colors.end(), color) != colors.end();
}

// A calculated column that reads a sensor's input directly is drawn after the sensor, so it does
// not move the hue of the columns after it.
bool IsDerivedFromSensorInput(const GColumn& column)
{
    if (!column.IsUserCalculatedColumn())
        return false;
    for (StdIDT id : column.GetDependentColumnIDs(false))
    {
        const auto* input = dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(id));
        if (input && input->IsSensorInputColumn())
            return true;
    }
    return false;
}
}  // namespace

void GDataSet::ChooseColumnColor(GColumn* column)
{
    if (!GSTD_ASSERT(column != nullptr))
        return;
    auto* world = dynamic_cast<GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType));
    if (!GSTD_ASSERT(world != nullptr))
        return;
    const bool familySame = GBasePreferences::ColorFamilySame();

    // The column's place: p counts every column before it, h those not drawn after a sensor.
    std::uint64_t p = 0;
    std::uint64_t h = 0;
    for (StdIDT id : GetColumnIDs(true))
    {
        if (id == column->GetID())
            break;
        ++p;
        const GColumn* before = GetColumn(id);
        if (before && !IsDerivedFromSensorInput(*before))
            ++h;
    }

    std::vector<GColumn*> others;
    for (StdIDT id : world->GetColumnIDs())
    {
        GColumn* other = id == column->GetID() ? nullptr : world->GetColumn(id);
        if (other)
            others.push_back(other);
    }

    if (const GColumn* sensor = column->GetDependentSensorColumn(false))
    {
        column->SetColor(sensor->GetColor());
    }
    else
    {
        // A column drawn in its sensor's colour does not take that colour away from others.
        std::vector<SColor> used;
        for (const GColumn* other : others)
        {
            if (!other->GetDependentSensorColumn(false))
                used.push_back(other->GetColor());
        }

        SColor color;
        for (std::uint64_t i = 0; i < 4; ++i)
        {
            color = GXColor::GetDefaultNewColumnColor(0, i);
            if (!Contains(used, color))
                break;
        }

        // A column of the same name and units elsewhere in a first-choice colour: this one is
        // likely the same quantity of another run, so it moves on to its own place in the palette.
        bool sameNameElsewhere = false;
        for (StdIDT id : world->GetColumnIDs(column->GetName(), column->GetUnits()))
        {
            const GColumn* other = id == column->GetID() ? nullptr : world->GetColumn(id);
            for (std::uint64_t i = 0; other && i < 5 && !sameNameElsewhere; ++i)
            {
                for (std::uint64_t j = 0; j < 4 && !sameNameElsewhere; ++j)
                    sameNameElsewhere = other->GetColor() == GXColor::GetDefaultNewColumnColor(i, j);
            }
        }

        if (sameNameElsewhere || Contains(used, color))
        {
            if (GDataCollectionQueries::GetNumInputSensors() != 1 && familySame)
            {
                for (std::uint64_t i = 0; i < 5; ++i)
                {
                    const SColor candidate = GXColor::GetDefaultNewColumnColor(i, h);
                    if (!Contains(used, candidate))
                    {
                        color = candidate;
                        break;
                    }
                }
            }
            else
            {
                for (std::uint64_t n = 0; n < 15; ++n)
                {
                    const SColor candidate = GXColor::GetDefaultNewSingleColumnColor(n);
                    if (!Contains(used, candidate))
                    {
                        color = candidate;
                        break;
                    }
                }
            }
        }

        // One colour per data set: its first sensor column's.
        if (!familySame)
        {
            for (StdIDT id : GetColumnIDs(true))
            {
                const GColumn* sensor = GetColumn(id);
                if (sensor && sensor->IsSensorColumn())
                {
                    if (sensor != column)
                        color = sensor->GetColor();
                    break;
                }
            }
        }
        column->SetColor(color);
    }

    // The marker: the column's place, or else the first style from 1 that no other column uses.
    std::vector<bool> styleUsed(kNumPointProtectorStyles, false);
    for (const GColumn* other : others)
    {
        const int style = other->GetPointProtectorStyle();
        if (style >= 0 && style < kNumPointProtectorStyles)
            styleUsed[static_cast<std::size_t>(style)] = true;
    }
    auto style = static_cast<int>(p % kNumPointProtectorStyles);
    if (styleUsed[static_cast<std::size_t>(style)])
    {
        for (int candidate = 1; candidate < kNumPointProtectorStyles; ++candidate)
        {
            if (!styleUsed[static_cast<std::size_t>(candidate)])
            {
                style = candidate;
                break;
            }
        }
    }
    column->SetPointProtectorStyle(static_cast<EPointProtectorStyle>(style));
}
