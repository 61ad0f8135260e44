// Auto-arrange: the page decides which region each group of its objects gets, then places them
// (GPage_Packing.cpp). Requests only mark the page; the page view runs the layout when it next
// draws, so several requests give one arrangement.

#include <algorithm>
#include <cmath>

#include "data/GDataApplicationServices.h"
#include "data/GDocumentFileQueries.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GPage_Arrange.h"
#include "page/GUIObject.h"
#include "page/GXPageElement.h"
#include "text/GDiagnostics.h"
#include "text/QLBResourceStrings.h"

namespace
{
bool IsGraphObjectType(EStdObjectType type)
{
    return type == kPageGraphCartesianType || type == kPageGraphHistogramType || type == kPageGraphFFTType;
}

std::size_t CountOfType(const std::vector<GUIObject*>& objects, EStdObjectType type)
{
    return static_cast<std::size_t>(
        std::count_if(objects.begin(), objects.end(), [type](GUIObject* o) { return o->GetType() == type; }));
}

// The groups of one arrangement, in the page's order until sorted.
struct SArrangeGroups
{
    std::vector<GUIObject*> aspect;  // movies, pictures, gauges: they keep their aspect
    std::vector<GUIObject*> graphs;
    std::vector<GUIObject*> tables;
    std::vector<GUIObject*> textAndMeters;
    std::vector<GUIObject*> linkedThermometers;
    std::vector<GUIObject*> unlinkedThermometers;
};

// A table's width in the arrangement: its first three columns (a narrow start counts as 0.4),
// a little room, and its row numbers, scroll bar and resize handle.
double ArrangedTableWidth(GUIObject* table, bool manyMeters)
{
    const StdIDVector columns = table->GetColumnIDVector();
    double width = 0.0;
    const std::size_t count = std::min<std::size_t>(3, columns.size());
    for (std::size_t i = 0; i < count; ++i)
        width += table->GetColumnWidth(columns[i]);
    if (width < 0.1)
        width = 0.4;
    width += 0.08;
    if (manyMeters && width < 3.0)
        width = 3.0;
    return width + table->GetRowNumberWidth() + table->GetVerticalScrollBarWidth() + table->GetResizeHandleWidth();
}
}  // namespace

void GPage::AutoArrange()
{
    SetAutoArrangeNextDraw(true);
    Refresh();
}

void GPage::UserAutoArrange()
{
    // Recording the step marks the document changed.
    GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(L"IDSX_AUTOARRANGE"), false, false);
    AutoArrange();
}

void PageArrange::SortByID(std::vector<GUIObject*>* objects)
{
    std::stable_sort(objects->begin(), objects->end(),
                     [](const GUIObject* a, const GUIObject* b) { return a->GetID() < b->GetID(); });
}

void GPage::DoAutoArrange()
{
    const GRealRect page = GetXBounds();
    const double W = page.Width();
    const double H = page.Height();
    const StdIDVector childIDs = GetChildIDVector();
    if (childIDs.empty())
        return;

    // 1. Collect.
    SArrangeGroups groups;
    const bool nbStyle = GDocumentFileQueries::IsFileNBStyle();
    for (const StdIDT id : childIDs)
    {
        auto* object = dynamic_cast<GUIObject*>(GetStdObjectPtr(id));
        if (!GSTD_ASSERT(object != nullptr))
            continue;
        object->ResizeElementAreas(GetXDrawingContextPtr());
        if (object->IsSubordinate() || !object->IsAutoarrangeable())
            continue;
        const EStdObjectType type = object->GetType();
        if (type == kPageThermometerType)
        {
            bool linked = false;
            for (const StdIDT linkID : object->GetYLinkIDs())
            {
                const GStdObject* partner = GetDeepChildPtrByID(linkID);
                if (partner != nullptr && partner->GetType() == kPageGraphCartesianType)
                {
                    linked = true;
                    break;
                }
            }
            (linked ? groups.linkedThermometers : groups.unlinkedThermometers).push_back(object);
        }
        else if (object->ConstraintAspectByDefault())
            groups.aspect.push_back(object);
        else if (object->IsVisible() || !nbStyle)
        {
            if (IsGraphObjectType(type))
                groups.graphs.push_back(object);
            else if (type == kPageTableType)
                groups.tables.push_back(object);
            else
                groups.textAndMeters.push_back(object);
        }
    }

    // 2. Order.
    for (auto* list : {&groups.aspect, &groups.graphs, &groups.tables, &groups.textAndMeters,
                       &groups.linkedThermometers, &groups.unlinkedThermometers})
        PageArrange::SortByID(list);

    // 3. Many meters.
    const bool manyMeters = CountOfType(groups.textAndMeters, kPageDigitalMeterType) >= 4;

    // 4. Tables: each as wide as its first columns; their total sets the left column's share.
    const double M = groups.graphs.empty() ? 1.0 : 0.4;
    AllTablesToRestoredSize(false);
    double tablesWidth = 0.0;
    for (GUIObject* table : groups.tables)
    {
        GRealRect bounds = table->GetXBounds();
        bounds.right_ = bounds.left_ + ArrangedTableWidth(table, manyMeters);
        table->SetXBounds(bounds);
        tablesWidth += bounds.Width();
    }
    double F = W > 0.0 ? tablesWidth / W : 0.0;
    if (F > M)
        F = M;
    if (!(F > 0.0))
        F = 0.0;

    // 5. The aspect group packed at the top of the left column.
    const bool gelPage = groups.aspect.size() == 1 && groups.aspect.front()->GetType() == kPagePictureType &&
                         groups.aspect.front()->GetVAType() == 1;
    GRealRect A;
    if (!groups.aspect.empty())
    {
        A = PageArrange::PackObjects(groups.aspect, page);
        if (!gelPage)
        {
            GRealRect S = page;
            const double AF = W > 0.0 ? A.Width() / W : 0.0;
            if (F > 0.0)
            {
                if (AF <= F)
                    S = A;
                else if (AF > M)
                {
                    F = M;
                    S.right_ = S.left_ + M * W;
                    S = ProportionalScale(A, S);
                }
                else
                {
                    F = AF;
                    S.right_ = S.left_ + AF * W;
                    S.bottom_ = S.top_ + A.Height();
                }
            }
            else if (AF < M)
            {
                F = AF;
                S.right_ = S.left_ + AF * W;
                S.bottom_ = S.top_ + A.Height();
            }
            else
            {
                F = M;
                S.right_ = S.left_ + M * W;
                S = ProportionalScale(A, S);
            }
            FitObjectsToRect(S, groups.aspect);
            A = S;
        }
    }

    // 6. Text width, when nothing else gave the left column a share.
    if (F == 0.0 && W > 0.0)
    {
        double textWidth = 0.0;
        for (GUIObject* object : groups.textAndMeters)
            textWidth += object->GetXBounds().Width();
        F = std::min(textWidth / W, M);
    }

    // 7. Regions.
    GRealRect graphRegion;
    GRealRect tableRegion;
    GRealRect textRegion;
    const bool hasGraphs = !groups.graphs.empty();
    const bool hasTables = !groups.tables.empty();
    const bool hasText = !groups.textAndMeters.empty();
    const bool aPresent = !A.IsEmpty();
    if (hasGraphs && hasTables && hasText)
    {
        graphRegion = page;
        graphRegion.left_ = page.left_ + F * W;
        tableRegion = page;
        tableRegion.right_ = F * W;
        if (aPresent)
        {
            tableRegion.top_ = A.bottom_;
            tableRegion.bottom_ = page.bottom_ - (H - A.Height()) / (manyMeters ? 1.5 : 2.0);
        }
        else
            tableRegion.bottom_ = page.bottom_ - 0.35 * H;
        const double minimumHeight = groups.tables.front()->GetMinimumHeight();
        if (tableRegion.Height() < minimumHeight)
        {
            tableRegion.bottom_ = tableRegion.top_ + minimumHeight;
            if (tableRegion.bottom_ > page.top_ + 0.9 * H)
                tableRegion.bottom_ = page.top_ + 0.9 * H;
        }
        textRegion = GRealRect(tableRegion.left_, tableRegion.bottom_, tableRegion.right_, page.bottom_);
    }
    else if (hasGraphs && hasTables && gelPage)
    {
        const double tableRatio = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_GEL_ANNALYSIS_MAX_TABLE_HEIGHT_RATIO", 0.65);
        const double photoHeightRatio =
            QLBResourceStrings::GetRealFromStringsFile(L"IDSX_GEL_ANNALYSIS_MAX_PHOTO_HEIGHT_RATIO", 0.67);
        const double photoWidthRatio =
            QLBResourceStrings::GetRealFromStringsFile(L"IDSX_GEL_ANNALYSIS_MAX_PHOTO_WIDTH_RATIO", 0.6);
        GRealRect R = A;
        double b = A.bottom_;
        if (A.Height() < tableRatio * H)
            b = tableRatio * H;
        else if (A.Height() > photoHeightRatio * H || A.Width() > photoWidthRatio * W)
        {
            if (A.Height() > photoHeightRatio * H && A.bottom_ != 0.0)
            {
                b = photoHeightRatio * H;
                R.bottom_ = photoHeightRatio * H;
                R.right_ = (R.bottom_ / A.bottom_) * A.right_;
                FitObjectsToRect(R, groups.aspect);
            }
            if (R.Width() > photoWidthRatio * W && R.right_ != 0.0)
            {
                R.bottom_ = (photoWidthRatio * W / R.right_) * R.bottom_;
                R.right_ = photoWidthRatio * W;
                FitObjectsToRect(R, groups.aspect);
            }
        }
        tableRegion = page;
        tableRegion.top_ = b + 0.1;
        graphRegion = page;
        graphRegion.left_ = R.right_ + 0.1;
        graphRegion.bottom_ = b;
    }
    else if (hasGraphs && hasTables)
    {
        graphRegion = page;
        graphRegion.left_ = page.left_ + F * W;
        tableRegion = page;
        if (aPresent)
            tableRegion.top_ = A.bottom_;
        tableRegion.right_ = F * W;
    }
    else if (hasGraphs && hasText)
    {
        if (!aPresent)
            F = 0.25;
        graphRegion = page;
        graphRegion.left_ = page.left_ + F * W;
        textRegion = page;
        if (aPresent)
            textRegion.top_ = A.bottom_;
        textRegion.right_ = F * W;
    }
    else if (hasGraphs)
    {
        graphRegion = page;
        if (aPresent)
            graphRegion.left_ += A.Width();
    }
    else if (hasTables && hasText)
    {
        GRealRect R = page;
        if (aPresent)
            R.left_ += A.Width();
        tableRegion = R;
        tableRegion.bottom_ = R.top_ + R.Height() / 2.0;
        textRegion = R;
        textRegion.top_ = tableRegion.bottom_;
    }
    else if (hasTables || hasText)
    {
        GRealRect R = page;
        if (aPresent)
        {
            R.right_ = R.left_ + A.Width();
            R.top_ = A.bottom_;
        }
        (hasTables ? tableRegion : textRegion) = R;
    }

    // 8. One or four digital meters alone leave the tables more room.
    const std::size_t textCount = groups.textAndMeters.size();
    if ((textCount == 1 || textCount == 4) && CountOfType(groups.textAndMeters, kPageDigitalMeterType) == textCount &&
        hasTables)
    {
        textRegion.top_ += textRegion.Height() / 2.0;
        tableRegion.bottom_ = textRegion.top_ - 0.02;
    }

    // 9. The thermometer column.
    GRealRect thermometerColumn;
    if (!groups.unlinkedThermometers.empty())
    {
        GUIObject* first = groups.unlinkedThermometers.front();
        const std::size_t n = groups.unlinkedThermometers.size();
        const std::size_t perColumn = ThermometersPerColumn(H, first, n);
        const std::size_t columns = (n + perColumn - 1) / perColumn;
        const double columnWidth = first->GetDefaultSize().x * static_cast<double>(columns);
        thermometerColumn = page;
        if (hasGraphs)
        {
            thermometerColumn.left_ = graphRegion.left_;
            thermometerColumn.right_ = thermometerColumn.left_ + columnWidth;
            graphRegion.left_ = thermometerColumn.right_ + 0.02;
        }
        else
        {
            thermometerColumn.left_ = page.right_ - columnWidth;
            tableRegion.right_ = thermometerColumn.left_ - 0.02;
            textRegion.right_ = thermometerColumn.left_ - 0.02;
        }
    }

    // 10. Place.
    SetAutoArrangeNextDraw(false);
    PlaceGraphs(groups.graphs, graphRegion);
    PlaceTables(groups.tables, tableRegion);
    PlaceTextAndMeters(groups.textAndMeters, textRegion);
    PlaceUnlinkedThermometers(groups.unlinkedThermometers, thermometerColumn);
    PlaceGCSummaryHelpers();
    PlaceThermometers(groups.linkedThermometers);
    MessageToAllChildren(GMsg::kRefresh, nullptr, false);
    MessageToAllChildren(GMsg::kAutoArrangeFinished, nullptr, false);
    for (GUIObject* object : groups.aspect)
    {
        if (object->GetType() == kPageMovieType || object->GetType() == kPagePictureType)
            GMessenger::PostAsyncMessage(object->GetID(), GMsg::kForceRelayout, __FILE__, __func__, __LINE__);
    }
}


