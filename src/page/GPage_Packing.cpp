// The page's layout tools for its arrangement: packing objects of fixed size from a corner,
// cutting a region into equal slots, and placing each group of objects into its region.

#include <algorithm>
#include <cmath>

#include "text/GDiagnostics.h"
#include "page/GPage.h"
#include "page/GPage_Arrange.h"
#include "page/GUIObject.h"
#include "page/GXPageElement.h"

namespace
{
double Area(const GRealRect& r) { return r.Width() * r.Height(); }

// A rectangle of the size at a top-left corner.
GRealRect At(double left, double top, double width, double height)
{
    return GRealRect(left, top, left + width, top + height);
}

bool IsTwoByHalf(unsigned n) { return n == 4 || n == 6 || n == 8; }

bool IsValidSlot(unsigned n, unsigned i) { return GSTD_ASSERT(n > 0 && i < n); }

GRealRect Inset(GRealRect slot, double inset)
{
    slot.IndentByMargin(inset);  // normalises first
    return slot;
}
}  // namespace

GRealRect PageArrange::PackObjects(const std::vector<GUIObject*>& objects, const GRealRect& bounds)
{
    GRealRect packed(bounds.left_, bounds.top_, bounds.left_, bounds.top_);
    std::vector<GRealRect> holes;
    for (GUIObject* object : objects)
    {
        const GRealRect b = object->GetXBounds();
        const double width = b.Width();
        const double height = b.Height();

        // A gap left by an earlier object takes this one when it is larger both ways; a gap
        // takes one object only.
        auto hole = std::find_if(holes.begin(), holes.end(), [&](const GRealRect& h) {
            return !h.IsEmpty() && h.Width() > width && h.Height() > height;
        });
        if (hole != holes.end())
        {
            object->Reposition(At(hole->left_, hole->top_, width, height), true);
            hole->DoEmpty();
            continue;
        }

        const bool wasEmpty = packed.IsEmpty();
        const double oldRight = packed.right_;
        const double oldBottom = packed.bottom_;
        const bool wider = width > packed.Width();
        const bool taller = height > packed.Height();

        GRealRect below = packed;
        below.bottom_ = oldBottom + height;
        if (wider)
            below.right_ = packed.left_ + width;
        GRealRect belowHole;
        if (!wasEmpty)
        {
            belowHole = wider ? GRealRect(oldRight, packed.top_, packed.left_ + width, oldBottom)
                              : GRealRect(packed.left_ + width, oldBottom, packed.right_, oldBottom + height);
        }

        GRealRect right = packed;
        right.right_ = oldRight + width;
        if (taller)
            right.bottom_ = packed.top_ + height;
        GRealRect rightHole;
        if (!wasEmpty)
        {
            rightHole = taller ? GRealRect(packed.left_, oldBottom, oldRight, packed.top_ + height)
                               : GRealRect(oldRight, packed.top_ + height, oldRight + width, oldBottom);
        }

        // The larger whole wins; equal areas go below.
        if (Area(below) < Area(right))
        {
            object->Reposition(At(oldRight, packed.top_, width, height), true);
            packed = right;
            holes.push_back(rightHole);
        }
        else
        {
            object->Reposition(At(packed.left_, oldBottom, width, height), true);
            packed = below;
            holes.push_back(belowHole);
        }
    }
    return packed;
}

GRealRect PageArrange::VRegionPack(unsigned n, unsigned i, const GRealRect& region)
{
    GRealRect slot = region;
    if (!IsValidSlot(n, i))
        return Inset(slot, kfPageAutoArrangeVMargin);
    if (IsTwoByHalf(n))
    {
        const unsigned half = n / 2;
        const double width = region.Width() / half;
        const double height = region.Height() / 2.0;
        const unsigned column = i < half ? i : i - half;
        const unsigned row = i < half ? 0 : 1;
        slot = At(region.left_ + column * width, region.top_ + row * height, width, height);
    }
    else
    {
        const double width = region.Width() / n;
        slot.left_ = region.left_ + i * width;
        slot.right_ = slot.left_ + width;
    }
    return Inset(slot, kfPageAutoArrangeVMargin);
}

GRealRect PageArrange::HRegionPack(unsigned n, unsigned i, const GRealRect& region)
{
    GRealRect slot = region;
    if (!IsValidSlot(n, i))
        return Inset(slot, kfPageAutoArrangeVMargin);
    if (IsTwoByHalf(n))
    {
        const unsigned half = n / 2;
        const double width = region.Width() / 2.0;
        const double height = region.Height() / half;
        const unsigned column = i < half ? 0 : 1;
        const unsigned row = i < half ? i : i - half;
        slot = At(region.left_ + column * width, region.top_ + row * height, width, height);
    }
    else
    {
        const double height = region.Height() / n;
        slot.top_ = region.top_ + i * height;
        slot.bottom_ = slot.top_ + height;
    }
    return Inset(slot, kfPageAutoArrangeVMargin);
}

GRealRect PageArrange::HRegionPackStackOnly(unsigned n, unsigned i, const GRealRect& region)
{
    GRealRect slot = region;
    if (IsValidSlot(n, i))
    {
        const double height = region.Height() / n;
        slot.top_ = region.top_ + i * height;
        slot.bottom_ = slot.top_ + height;
    }
    return Inset(slot, kfPageAutoArrangeHMargin);
}

void GPage::PlaceGraphs(const std::vector<GUIObject*>& graphs, const GRealRect& region)
{
    const auto n = static_cast<unsigned>(graphs.size());
    for (unsigned i = 0; i < n; ++i)
    {
        if (!graphs[i]->IsLocked())
            graphs[i]->Reposition(PageArrange::HRegionPackStackOnly(n, i, region), true);
    }
}

void GPage::PlaceTables(const std::vector<GUIObject*>& tables, const GRealRect& region)
{
    const auto n = static_cast<unsigned>(tables.size());
    for (unsigned i = 0; i < n; ++i)
    {
        if (!tables[i]->IsLocked())
            tables[i]->Reposition(PageArrange::VRegionPack(n, i, region), true);
    }
}

void GPage::PlaceTextAndMeters(const std::vector<GUIObject*>& objects, const GRealRect& region)
{
    if (objects.empty())
        return;
    const std::size_t n = objects.size();
    const std::size_t columns = n <= 3 ? 1 : 2;
    const std::size_t rows = n <= 3 ? n : (n + 1) / 2;
    const double cellHeight = region.Height() / static_cast<double>(rows) - 0.01;
    const double cellWidth = region.Width() / static_cast<double>(columns) - 0.01;
    for (std::size_t i = 0; i < n; ++i)
    {
        GRealRect cell = At(region.left_ + static_cast<double>(i / rows) * cellWidth,
                            region.top_ + static_cast<double>(i % rows) * cellHeight, cellWidth, cellHeight);
        // A digital meter reads badly when much taller than half its width.
        if (objects[i]->GetType() == kPageDigitalMeterType && cellHeight > cellWidth / 2.0)
            cell.bottom_ = cell.top_ + cellWidth / 2.0;
        objects[i]->Reposition(Inset(cell, kfPageAutoArrangeTextAndMeters), true);
    }
}

std::size_t GPage::ThermometersPerColumn(double regionHeight, GUIObject* first, std::size_t count)
{
    // A region lower than one thermometer still takes one per column, so that no column count
    // divides by zero; a thermometer without a minimum height stacks all in one column.
    const double minimumHeight = first->GetMinimumSize().y;
    const double fit = minimumHeight > 0.0 ? std::floor(regionHeight / minimumHeight) : static_cast<double>(count);
    if (!(fit >= 1.0))
        return 1;
    return fit >= static_cast<double>(count) ? std::max<std::size_t>(count, 1) : static_cast<std::size_t>(fit);
}

void GPage::PlaceUnlinkedThermometers(const std::vector<GUIObject*>& thermometers, const GRealRect& region)
{
    if (thermometers.empty())
        return;
    const std::size_t n = thermometers.size();
    const std::size_t k = ThermometersPerColumn(region.Height(), thermometers.front(), n);
    const double columnWidth = thermometers.front()->GetDefaultSize().x;
    for (std::size_t i = 0; i < n; ++i)
    {
        const std::size_t column = i / k;
        const std::size_t position = i - column * k;
        const bool lastPartial = n % k != 0 && column == n / k;
        const std::size_t inColumn = lastPartial ? n % k : k;
        const double cellHeight = region.Height() / static_cast<double>(inColumn);
        thermometers[i]->Reposition(At(region.left_ + static_cast<double>(column) * columnWidth,
                                       region.top_ + static_cast<double>(position) * cellHeight, columnWidth,
                                       cellHeight),
                                    true);
    }
}

void GPage::PlaceThermometers(const std::vector<GUIObject*>& thermometers)
{
    for (GUIObject* thermometer : thermometers)
    {
        if (GSTD_ASSERT(thermometer->GetType() == kPageThermometerType))
            thermometer->ResizeLinkedObjects();
    }
}

void GPage::PlaceGCSummaryHelpers()
{
    const StdIDVector summaryIDs = GetObjectIDsOfType(kPageHelperGCPeakIntegralSummaryType);
    const StdIDVector graphIDs = GetObjectIDsOfType(kPageGraphCartesianType);
    for (const StdIDT graphID : graphIDs)
    {
        auto* graph = dynamic_cast<GUIObject*>(GetStdObjectPtr(graphID));
        if (!GSTD_ASSERT(graph != nullptr))
            continue;
        for (const StdIDT columnID : graph->GetTraceColumnIDs(false))
        {
            StdIDVector peaks;
            for (GStdObject* sub : graph->GetSubordinateObjects(kPageHelperDataGCPeakIntegralType))
            {
                auto* peak = dynamic_cast<GUIObject*>(sub);
                if (peak != nullptr && peak->GetTraceColumnID() == columnID)
                    peaks.push_back(peak->GetID());
            }
            if (peaks.empty())
                continue;
            for (const StdIDT summaryID : summaryIDs)
            {
                auto* summary = dynamic_cast<GUIObject*>(GetStdObjectPtr(summaryID));
                if (!GSTD_ASSERT(summary != nullptr))
                    continue;
                const StdIDVector listed = summary->GetPeakIDs();
                if (std::find(listed.begin(), listed.end(), peaks.front()) != listed.end())
                {
                    summary->SetInitialBounds();
                    break;
                }
            }
        }
    }
}
