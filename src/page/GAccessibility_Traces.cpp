// Audio graph traces: the sonified traces of the shown page's graphs become sequences of pitches.
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataWorld.h"
#include "page/GAccessibility.h"
#include "page/GPage.h"
#include "text/GHook.h"

std::vector<double> GAccessibility::StripEdges(double baseMin, double baseMax, unsigned long blocks)
{
    std::vector<double> edges(static_cast<std::size_t>(blocks) + 1);
    const double dx = blocks > 0 ? (baseMax - baseMin) / blocks : 0.0;
    for (std::size_t i = 0; i < edges.size(); ++i)
        edges[i] = baseMin + static_cast<double>(i) * dx;
    return edges;
}

STraceAudio GAccessibility::PrepareTraceAudio(StdIDT graphID, double baseMin, double baseMax, double lo, double hi,
                                              const std::vector<SRealPoint>& points, const std::vector<double>* ticks,
                                              unsigned long blocks)
{
    STraceAudio trace;
    trace.m_graphID = graphID;
    trace.m_lowFrequency = GUtils::FindFrequencyHz(lo, lo, hi);
    trace.m_highFrequency = GUtils::FindFrequencyHz(hi, lo, hi);

    std::vector<SAudioStrip> strips(static_cast<std::size_t>(blocks) + 1);
    const std::vector<double> edges = StripEdges(baseMin, baseMax, blocks);
    for (std::size_t i = 0; i < strips.size(); ++i)
        strips[i].m_x = edges[i];

    // A point on the edge of two strips counts in the lower one; a value off the Y range counts nowhere.
    for (const SRealPoint& point : points)
    {
        for (unsigned long i = 0; i < blocks; ++i)
        {
            if (GUtils::IsBetween(strips[i].m_x, point.x, strips[i + 1].m_x) && GUtils::IsBetween(lo, point.y, hi))
            {
                strips[i].m_sum += point.y;
                ++strips[i].m_count;
                break;
            }
        }
    }

    if (ticks != nullptr && baseMax != baseMin)
    {
        for (double tick : *ticks)
        {
            const double k = (tick - baseMin) * blocks / (baseMax - baseMin);
            if (!(k >= 0.0) || k >= static_cast<double>(strips.size()))
                continue;
            strips[static_cast<std::size_t>(k)].m_bPop = true;
        }
    }

    // Empty strips take the value of the first pair of points that spans them, at their middle.
    for (unsigned long i = 0; i < blocks; ++i)
    {
        SAudioStrip& strip = strips[i];
        if (strip.m_count != 0)
            continue;
        for (std::size_t l = 0; l + 1 < points.size(); ++l)
        {
            const SRealPoint& a = points[l];
            const SRealPoint& b = points[l + 1];
            if (a.x <= strip.m_x && b.x >= strips[i + 1].m_x)
            {
                const double middle = (strip.m_x + strips[i + 1].m_x) / 2.0;
                const double value = a.y + (middle - a.x) / (b.x - a.x) * (b.y - a.y);
                strip.m_sum = value;
                if (GUtils::IsBetween(lo, value, hi))
                    strip.m_count = 1;
                break;
            }
        }
    }

    trace.m_blocks.reserve(blocks);
    for (unsigned long i = 0; i < blocks; ++i)
    {
        SAudioStrip& strip = strips[i];
        if (strip.m_count != 0)
        {
            strip.m_sum /= static_cast<double>(strip.m_count);
            strip.m_frequency = GUtils::FindFrequencyHz(strip.m_sum, lo, hi);
        }
        else
        {
            strip.m_frequency = 0.0;
        }
        trace.m_blocks.push_back(SFreqPop{strip.m_frequency, strip.m_bPop});
    }
    return trace;
}

void GAccessibility::OnAudioGraphs()
{
    if (IsPlayingAudioTrace())
    {
        StopThread();
        return;
    }
    const auto blocks = static_cast<unsigned long>(GetPlaybackLength() * GetBlocksPerSecond());
    m_traceAudio.clear();

    const SAccessibilityPageQueries queries = GHook<SAccessibilityPageQueries>::Get();
    std::vector<SAudioGraphTraces> collected;
    if (GPage* page = GetShownPage(); page != nullptr && queries.isGraph2D && queries.audioTraceIDs)
    {
        for (StdIDT graphID : page->GetAllGraphs())
        {
            if (!queries.isGraph2D(graphID))
                continue;
            for (StdIDT traceID : queries.audioTraceIDs(graphID))
            {
                const bool right = queries.isRightYAxisTraceID && queries.isRightYAxisTraceID(graphID, traceID);
                collected.push_back(SAudioGraphTraces{traceID, graphID, !right});
            }
        }
    }
    if (collected.empty())
        return;

    for (const SAudioGraphTraces& entry : collected)
    {
        SAudioGraphRanges ranges;
        if (!queries.getRanges || !queries.getRanges(entry.m_graphID, &ranges))
            continue;
        const double lo = entry.m_bLeftAxis ? ranges.m_leftMin : ranges.m_rightMin;
        const double hi = entry.m_bLeftAxis ? ranges.m_leftMax : ranges.m_rightMax;

        std::vector<SRealPoint> points;
        GStdObject* traceObject = GStdObject::GetStdObjectPtr(entry.m_traceID);
        if (dynamic_cast<GColumn*>(traceObject) != nullptr)
        {
            if (const auto* world = dynamic_cast<const GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType)))
            {
                const StdIDT baseID =
                    queries.baseIDFromTraceID ? queries.baseIDFromTraceID(entry.m_graphID, entry.m_traceID) : 0;
                world->TraceGetValidPoints(baseID, entry.m_traceID, 0, &points, nullptr, entry.m_graphID);
            }
        }
        else if (traceObject != nullptr && traceObject->GetType() == kFunctionModelType && queries.functionModelValue)
        {
            const std::vector<double> edges = StripEdges(ranges.m_baseMin, ranges.m_baseMax, blocks);
            for (unsigned long i = 0; i < blocks; ++i)
            {
                double value = 0.0;
                if (queries.functionModelValue(entry.m_traceID, edges[i], &value))
                    points.push_back(SRealPoint{edges[i], value});
            }
        }
        if (points.empty())
            continue;

        std::vector<double> ticks;
        if (m_bPopOnGridLines && queries.baseTicks)
            ticks = queries.baseTicks(entry.m_graphID);
        m_traceAudio.push_back(PrepareTraceAudio(entry.m_graphID, ranges.m_baseMin, ranges.m_baseMax, lo, hi, points,
                                                 m_bPopOnGridLines ? &ticks : nullptr, blocks));
    }
    StartAudioTrace();
}
