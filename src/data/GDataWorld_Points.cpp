// The questions graphs and their analysis tools put to the data of a trace: which rows make
// plottable points, which points fall in an x range, how far traces extend and which point lies
// closest to an x value. They read the columns through the columns' own cell tests, change
// nothing and keep nothing.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataWorld.h"
#include "data/GGraphQueries.h"

namespace
{
using RowVector = GDataWorld::RowVector;
using PointVector = GDataWorld::PointVector;
constexpr unsigned long kNoPointRow = GDataWorld::kNoRow;

// Closer than this to the target ends a closest-point search.
constexpr double kClosestEnough = 1e-8;

const GColumn* RegisteredColumn(StdIDT id)
{
    const GStdObject* object = GStdObject::GetStdObjectPtr(id);
    return object && object->GetType() == kColumnType ? dynamic_cast<const GColumn*>(object) : nullptr;
}

// The shift of a time-of-day base column's values onto the reference start time; 0 when none
// applies.
double TimeShift(const GColumn& base, bool baseIsText, long referenceStartTime)
{
    if (baseIsText || referenceStartTime <= 0 || !base.IsTimeOfDayDataType())
        return 0.0;
    return static_cast<double>(base.GetStartTime() - static_cast<std::int64_t>(referenceStartTime));
}

// One column of a query: whether its coordinate is the row number, and its usable cells.
struct SAxisColumn
{
    const GColumn* column = nullptr;
    bool text = false;

    explicit SAxisColumn(const GColumn* inColumn) : column(inColumn), text(inColumn && inColumn->IsTextColumn()) {}

    bool IsUsable(unsigned long row) const
    {
        return column->IsCellValidValue(row) || (text && column->IsCellValidText(row));
    }
    double Coordinate(unsigned long row) const
    {
        return text ? static_cast<double>(row) + 1.0 : column->GetCellValue(row);
    }
};

// A base and a trace column as the queries walk them.
struct STrace
{
    SAxisColumn base;
    SAxisColumn trace;
    unsigned long rowCount = 0;
    double shift = 0.0;
    // Rows whose number on a logarithmic axis is zero or negative are dropped.
    bool dropNonPositiveBase = false;
    bool dropNonPositiveTrace = false;

    STrace(const GColumn* inBase, const GColumn* inTrace, long referenceStartTime)
        : base(inBase),
          trace(inTrace),
          rowCount(static_cast<unsigned long>(std::min(inBase->GetNumberOfCells(), inTrace->GetNumberOfCells()))),
          shift(TimeShift(*inBase, base.text, referenceStartTime))
    {
    }

    // The graph's logarithmic axes drop what they cannot show.
    void ExcludeForGraph(StdIDT graphID, const SGraphAxes& axes)
    {
        if (!axes.baseLog && !axes.leftYLog && !axes.rightYLog)
            return;
        const StdIDT traceID = trace.column->GetID();
        dropNonPositiveBase = axes.baseLog;
        dropNonPositiveTrace = (axes.leftYLog && GGraphQueries::IsLeftYAxisTraceID(graphID, traceID)) ||
                               (axes.rightYLog && GGraphQueries::IsRightYAxisTraceID(graphID, traceID));
    }

    bool IsUsable(unsigned long row) const { return base.IsUsable(row) && trace.IsUsable(row); }
    bool IsKept(unsigned long row) const
    {
        if (!IsUsable(row))
            return false;
        if (dropNonPositiveBase && base.column->GetCellValue(row) <= 0.0)
            return false;
        return !(dropNonPositiveTrace && trace.column->GetCellValue(row) <= 0.0);
    }
    SRealPoint Point(unsigned long row) const
    {
        return SRealPoint(base.text ? base.Coordinate(row) : base.Coordinate(row) + shift, trace.Coordinate(row));
    }
};

// The 2-D graph of the ID, when it names one.
bool GraphAxes(StdIDT graphID, SGraphAxes* axes)
{
    *axes = SGraphAxes();
    return GGraphQueries::GetGraphAxes(graphID, axes);
}

// The trace prepared for the graph (exclusions and its stored time); false when a column is missing.
bool GraphTrace(StdIDT baseID, StdIDT traceID, StdIDT graphID, std::optional<STrace>* out, SGraphAxes* axes)
{
    const GColumn* base = RegisteredColumn(baseID);
    const GColumn* trace = RegisteredColumn(traceID);
    if (!base || !trace)
        return false;
    const bool isGraph = GraphAxes(graphID, axes);
    out->emplace(base, trace, isGraph ? static_cast<long>(axes->storedTime) : 0L);
    if (isGraph)
        (*out)->ExcludeForGraph(graphID, *axes);
    return true;
}

// Walks rows from the first on, appending the kept points and their rows.
void AppendKeptPoints(const STrace& trace, unsigned long firstRow, PointVector* points, RowVector* rows)
{
    points->reserve(points->size() + (trace.rowCount - firstRow));
    if (rows)
    {
        rows->clear();
        rows->reserve(trace.rowCount - firstRow);
    }
    for (unsigned long row = firstRow; row < trace.rowCount; ++row)
    {
        if (!trace.IsKept(row))
            continue;
        points->push_back(trace.Point(row));
        if (rows)
            rows->push_back(row);
    }
}

// The end point at the bound from the points either side of it; the first point itself when
// both lie at the same x.
SRealPoint EndPoint(double bound, const SRealPoint& first, const SRealPoint& second)
{
    if (first.x == second.x)
        return first;
    return SRealPoint(bound, first.y + (bound - first.x) * (second.y - first.y) / (second.x - first.x));
}

bool IsMeaningfulRow(const GColumn& base, const GColumn& trace, unsigned long row)
{
    return base.IsCellMeaningfulValueOrText(row) && trace.IsCellMeaningfulValueOrText(row);
}

// The first run of usable rows whose x lies between the bounds: it ends at the first usable row
// outside them once it has begun. The rows are left as they are when no row is in range.
template <typename Usable, typename XAt>
void FindFirstRunInRange(unsigned long rowCount, Usable usable, XAt xAt, double boundA, double boundB,
                         unsigned long* firstRow, unsigned long* lastRow)
{
    bool started = false;
    for (unsigned long row = 0; row < rowCount; ++row)
    {
        if (!usable(row))
            continue;
        if (!GUtils::IsBetween(boundA, xAt(row), boundB))
        {
            if (started)
                break;
            continue;
        }
        if (!started)
            *firstRow = row;
        started = true;
        *lastRow = row;
    }
}
}  // namespace

// ---- Point lists ----

GDataWorld::PointVector GDataWorld::GetValidPoints(StdIDT baseID, StdIDT traceID, RowVector* rows,
                                                   StdIDT graphID) const
{
    PointVector points;
    std::optional<STrace> trace;
    SGraphAxes axes;
    if (GraphTrace(baseID, traceID, graphID, &trace, &axes))
        AppendKeptPoints(*trace, 0, &points, rows);
    return points;
}

void GDataWorld::TraceGetValidPoints(StdIDT baseID, StdIDT traceID, unsigned long firstRow, PointVector* points,
                                     RowVector* rows, StdIDT graphID) const
{
    if (!points)
        return;
    std::optional<STrace> trace;
    SGraphAxes axes;
    if (!GraphTrace(baseID, traceID, graphID, &trace, &axes) || firstRow >= trace->rowCount)
        return;
    AppendKeptPoints(*trace, firstRow, points, rows);
}

// ---- Ranges ----

bool GDataWorld::IsCellPairInRange(const GColumn* base, const GColumn* trace, unsigned long row, double boundA,
                                   double boundB, long referenceStartTime)
{
    if (!base || !trace)
        return false;
    const STrace pair(base, trace, referenceStartTime);
    return row < pair.rowCount && pair.IsUsable(row) && GUtils::IsBetween(boundA, pair.Point(row).x, boundB);
}

void GDataWorld::GetValidIndexRange(StdIDT baseID, StdIDT traceID, double boundA, double boundB,
                                    unsigned long* firstRow, unsigned long* lastRow, long referenceStartTime) const
{
    if (!GSTD_ASSERT(firstRow != nullptr && lastRow != nullptr))
        return;
    *firstRow = kNoPointRow;
    *lastRow = kNoPointRow;
    const GColumn* base = RegisteredColumn(baseID);
    const GColumn* traceColumn = RegisteredColumn(traceID);
    if (!base || !traceColumn)
        return;
    const STrace trace(base, traceColumn, referenceStartTime);
    FindFirstRunInRange(
        trace.rowCount, [&](unsigned long row) { return trace.IsUsable(row); },
        [&](unsigned long row) { return trace.Point(row).x; }, boundA, boundB, firstRow, lastRow);
}

void GDataWorld::GetValidIndexRange2Traces(StdIDT baseID, StdIDT trace1ID, StdIDT trace2ID, double boundA,
                                           double boundB, unsigned long* firstRow, unsigned long* lastRow) const
{
    if (!GSTD_ASSERT(firstRow != nullptr && lastRow != nullptr))
        return;
    *firstRow = kNoPointRow;
    *lastRow = kNoPointRow;
    const GColumn* base = RegisteredColumn(baseID);
    const GColumn* trace1 = RegisteredColumn(trace1ID);
    const GColumn* trace2 = RegisteredColumn(trace2ID);
    if (!base || !trace1 || !trace2)
        return;
    const STrace first(base, trace1, 0);
    const SAxisColumn second(trace2);
    const unsigned long rowCount = std::min<unsigned long>(first.rowCount, trace2->GetNumberOfCells());
    FindFirstRunInRange(
        rowCount, [&](unsigned long row) { return first.IsUsable(row) && second.IsUsable(row); },
        [&](unsigned long row) { return first.Point(row).x; }, boundA, boundB, firstRow, lastRow);
}

void GDataWorld::GetValidPointsInRange(PointVector* points, StdIDT baseID, StdIDT traceID, double boundA,
                                       double boundB, long referenceStartTime, RowVector* rows) const
{
    if (!GSTD_ASSERT(points != nullptr))
        return;
    const GColumn* base = RegisteredColumn(baseID);
    const GColumn* traceColumn = RegisteredColumn(traceID);
    if (!base || !traceColumn)
        return;
    const STrace trace(base, traceColumn, referenceStartTime);
    for (unsigned long row = 0; row < trace.rowCount; ++row)
    {
        if (!trace.IsUsable(row))
            continue;
        const SRealPoint point = trace.Point(row);
        if (!GUtils::IsBetween(boundA, point.x, boundB))
            continue;
        points->push_back(point);
        if (rows)
            rows->push_back(row);
    }
}

void GDataWorld::GetValidPointsInRange2Traces(StdIDT baseID, StdIDT trace1ID, StdIDT trace2ID, double boundA,
                                              double boundB, RowVector* rows) const
{
    unsigned long firstRow = kNoPointRow;
    unsigned long lastRow = kNoPointRow;
    GetValidIndexRange2Traces(baseID, trace1ID, trace2ID, boundA, boundB, &firstRow, &lastRow);
    const GColumn* base = RegisteredColumn(baseID);
    const GColumn* trace1 = RegisteredColumn(trace1ID);
    const GColumn* trace2 = RegisteredColumn(trace2ID);
    if (!base || !trace1 || !trace2 || base->IsEmpty() || trace1->IsEmpty() || trace2->IsEmpty() || !rows ||
        firstRow == kNoPointRow)
        return;
    const unsigned long rowCount = std::min<unsigned long>(
        {base->GetNumberOfCells(), trace1->GetNumberOfCells(), trace2->GetNumberOfCells()});
    lastRow = std::min(lastRow, rowCount - 1);
    const SAxisColumn columns[] = {SAxisColumn(base), SAxisColumn(trace1), SAxisColumn(trace2)};
    for (unsigned long row = firstRow; row <= lastRow; ++row)
    {
        if (columns[0].IsUsable(row) && columns[1].IsUsable(row) && columns[2].IsUsable(row))
            rows->push_back(row);
    }
}

void GDataWorld::GetValidPointsInRangeWithEndPoints(PointVector* points, StdIDT baseID, StdIDT traceID,
                                                    double lowerBound, double upperBound, StdIDT graphID) const
{
    if (!GSTD_ASSERT(points != nullptr))
        return;
    const GColumn* base = RegisteredColumn(baseID);
    const GColumn* traceColumn = RegisteredColumn(traceID);
    if (!base || !traceColumn || base->IsEmpty() || traceColumn->IsEmpty())
        return;
    points->clear();
    // Only an ordinary x-y graph aligns times of day; no axis drops anything here.
    SGraphAxes axes;
    const bool cartesian = GraphAxes(graphID, &axes) && axes.cartesian;
    const STrace trace(base, traceColumn, cartesian ? static_cast<long>(axes.storedTime) : 0L);

    const bool bounded = GUtils::OSIsValidNumber(lowerBound) && GUtils::OSIsValidNumber(upperBound);
    std::optional<SRealPoint> belowLower;
    std::optional<SRealPoint> aboveLower;
    std::optional<SRealPoint> belowUpper;
    std::optional<SRealPoint> aboveUpper;
    std::optional<double> previousX;
    bool rising = false;
    bool falling = false;
    for (unsigned long row = 0; row < trace.rowCount; ++row)
    {
        if (!trace.IsUsable(row))
            continue;
        const SRealPoint point = trace.Point(row);
        if (previousX)
        {
            rising = rising || point.x > *previousX;
            falling = falling || point.x < *previousX;
        }
        previousX = point.x;
        if (!bounded)
        {
            points->push_back(point);
            continue;
        }
        // A later row at the same x takes a bracketing place over an earlier one.
        if (point.x <= lowerBound && (!belowLower || point.x >= belowLower->x))
            belowLower = point;
        if (point.x >= lowerBound && (!aboveLower || point.x <= aboveLower->x))
            aboveLower = point;
        if (point.x <= upperBound && (!belowUpper || point.x >= belowUpper->x))
            belowUpper = point;
        if (point.x >= upperBound && (!aboveUpper || point.x <= aboveUpper->x))
            aboveUpper = point;
        if (lowerBound <= point.x && point.x <= upperBound)
            points->push_back(point);
    }
    if (!aboveLower || !belowUpper || rising == falling)
        return;
    const SRealPoint lowerEnd = EndPoint(lowerBound, belowLower.value_or(*aboveLower), *aboveLower);
    const SRealPoint upperEnd = EndPoint(upperBound, *belowUpper, aboveUpper.value_or(*belowUpper));
    if (rising)
    {
        points->insert(points->begin(), lowerEnd);
        points->push_back(upperEnd);
    }
    else
    {
        points->push_back(lowerEnd);
        points->insert(points->begin(), upperEnd);
    }
}

// ---- Extents ----

bool GDataWorld::GetValidColumnMinMax(const std::vector<SStdIDPair>& traces, SRealPoint* baseRange,
                                      SRealPoint* traceRange, bool withBaseErrors, bool withTraceErrors, bool stacked,
                                      StdIDT graphID) const
{
    if (!baseRange || !traceRange)
        return false;
    *baseRange = SRealPoint(GUtils::kRealMax, -GUtils::kRealMax);
    *traceRange = SRealPoint(GUtils::kRealMax, -GUtils::kRealMax);
    SGraphAxes axes;
    const bool isGraph = GraphAxes(graphID, &axes);
    // Running sums of stacked traces by exact x, over the whole call.
    std::map<double, double> stackedSums;
    bool found = false;
    for (const SStdIDPair& pair : traces)
    {
        const GColumn* base = RegisteredColumn(pair.first);
        const GColumn* trace = RegisteredColumn(pair.second);
        if (!base || !trace)
            continue;
        const GColumn* baseErrors = GetColumn(base->GetErrorColumnID());
        const GColumn* traceErrors = GetColumn(trace->GetErrorColumnID());
        const bool traceOnLogAxis =
            isGraph && ((axes.leftYLog && GGraphQueries::IsLeftYAxisTraceID(graphID, pair.second)) ||
                        (axes.rightYLog && GGraphQueries::IsRightYAxisTraceID(graphID, pair.second)));
        RowVector rows;
        PointVector points = GetValidPoints(pair.first, pair.second, &rows, graphID);
        for (std::size_t i = 0; i < points.size(); ++i)
        {
            SRealPoint& point = points[i];
            if (stacked)
            {
                const auto held = stackedSums.find(point.x);
                if (held != stackedSums.end())
                    point.y += held->second;
                stackedSums[point.x] = point.y;
            }
            const double baseError = withBaseErrors ? base->GetCalculatedErrorValue(rows[i], baseErrors) : 0.0;
            const double traceError = withTraceErrors ? trace->GetCalculatedErrorValue(rows[i], traceErrors) : 0.0;
            if (!found)
            {
                baseRange->x = point.x - baseError;
                baseRange->y = isGraph && axes.baseLog ? 10.0 * baseRange->x : point.x + baseError;
                traceRange->x = point.y - traceError;
                traceRange->y = traceOnLogAxis ? 10.0 * traceRange->x : point.y + traceError;
                found = true;
                continue;
            }
            baseRange->x = std::min(baseRange->x, point.x - baseError);
            baseRange->y = std::max(baseRange->y, point.x + baseError);
            traceRange->x = std::min(traceRange->x, point.y - traceError);
            traceRange->y = std::max(traceRange->y, point.y + traceError);
        }
    }
    return found;
}

// ---- Closest point ----

double GDataWorld::TestIndexForClosestDataPoint(unsigned long row, double x, double y, double targetX,
                                                double* bestDistance, long referenceStartTime, bool shift,
                                                const GColumn* base, SRealPoint* point, unsigned long* foundRow)
{
    double alignedX = x;
    if (base && referenceStartTime > 0 && base->IsTimeOfDayDataType())
        alignedX = x + static_cast<double>(base->GetStartTime() - static_cast<std::int64_t>(referenceStartTime));
    const double distance = alignedX - targetX;
    if (!bestDistance)
        return distance;
    if (std::fabs(*bestDistance) > std::fabs(distance))
    {
        *bestDistance = distance;
        if (point)
            *point = SRealPoint(shift ? alignedX : x, y);
        if (foundRow)
            *foundRow = row;
    }
    return distance;
}

bool GDataWorld::GetClosestDataPoint(const SStdIDPair* trace, double targetX, SRealPoint* point, unsigned long* row,
                                     long referenceStartTime, bool shift) const
{
    if (row)
        *row = kNoPointRow;
    if (point)
        *point = SRealPoint(0.0, 0.0);
    double best = GUtils::kRealMax;
    if (!trace)
        return false;
    auto* base = dynamic_cast<GColumn*>(GetDeepChildPtrByID(trace->first));
    const auto* traceColumn = dynamic_cast<const GColumn*>(GetDeepChildPtrByID(trace->second));
    if (!base || !traceColumn || base->IsEmpty() || traceColumn->IsEmpty())
        return false;
    const unsigned long rowCount =
        static_cast<unsigned long>(std::min(base->GetNumberOfCells(), traceColumn->GetNumberOfCells()));
    auto meaningful = [&](unsigned long r) { return r < rowCount && IsMeaningfulRow(*base, *traceColumn, r); };
    auto test = [&](unsigned long r) {
        double x = 0.0;
        double y = 0.0;
        base->GetMeaningfulValueOrTextCellValue(r, &x);
        traceColumn->GetMeaningfulValueOrTextCellValue(r, &y);
        return TestIndexForClosestDataPoint(r, x, y, targetX, &best, referenceStartTime, shift, base, point, row);
    };

    if (!base->IsSorted())
    {
        bool found = false;
        for (unsigned long r = 0; r < rowCount; ++r)
        {
            if (!meaningful(r))
                continue;
            found = true;
            if (std::fabs(test(r)) < kClosestEnough)
                break;
        }
        return found;
    }

    // Bisection over the meaningful rows between the two meaningful ends.
    unsigned long lo = 0;
    unsigned long hi = rowCount;
    while (lo < hi && !meaningful(lo))
        ++lo;
    while (hi > lo && !meaningful(hi))
        --hi;
    const bool loMeaningful = meaningful(lo);
    const bool hiMeaningful = meaningful(hi);
    if (loMeaningful)
        test(lo);
    if (hiMeaningful)
        test(hi);
    if (!loMeaningful || !hiMeaningful)
        return loMeaningful || hiMeaningful;
    for (;;)
    {
        const unsigned long mid = lo + (hi - lo) / 2;
        unsigned long probe = kNoPointRow;
        for (unsigned long r = mid; r > lo; --r)
        {
            if (meaningful(r))
            {
                probe = r;
                break;
            }
        }
        for (unsigned long r = mid + 1; probe == kNoPointRow && r < hi; ++r)
        {
            if (meaningful(r))
                probe = r;
        }
        if (probe == kNoPointRow)
            break;
        const double distance = test(probe);
        if (GUtils::IsRealNumbersEqual(distance, 0.0))
            break;
        if (distance > 0.0)
            hi = probe;
        else
            lo = probe;
    }
    return true;
}
