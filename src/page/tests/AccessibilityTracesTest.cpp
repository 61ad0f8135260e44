// Audio graph traces: blocks, strips, interpolation and pops, with the pitch mapping judged by numpy.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "AccessibilityTestKit.h"
#include "DataWorldScene.h"
#include "OutsideTools.h"
#include "data/GDataWorld.h"
#include "page/GAccessibility.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAccessibilityTracesTest
{
namespace
{
using namespace AccessibilityTest;

// The expected blocks, written independently with numpy: points binned into the strips (a point
// on an edge counts in the lower strip), empty strips interpolated at their middle, means mapped
// to 220 Hz times 2 to the power of 2 octaves over the Y range, ticks marking pops.
const char* const kOracle = R"PY(
import sys
import numpy as np
lines = open(sys.argv[1]).read().split("\n")
bmin, bmax, lo, hi = (float(v) for v in lines[0].split())
blocks = int(lines[1])
xs = np.array([float(v) for v in lines[2].split()])
ys = np.array([float(v) for v in lines[3].split()])
ticks = np.array([float(v) for v in lines[4].split()])
dx = (bmax - bmin) / blocks
edges = bmin + np.arange(blocks + 1, dtype=float) * dx
ylo, yhi = min(lo, hi), max(lo, hi)
inside = (xs >= edges[0]) & (xs <= edges[-1]) & (ys >= ylo) & (ys <= yhi)
idx = np.clip(np.searchsorted(edges, xs[inside], side="left") - 1, 0, blocks - 1)
sums = np.bincount(idx, weights=ys[inside], minlength=blocks)
counts = np.bincount(idx, minlength=blocks).astype(float)
for i in np.nonzero(counts == 0)[0]:
    spans = (xs[:-1] <= edges[i]) & (xs[1:] >= edges[i + 1])
    if spans.any():
        l = int(np.argmax(spans))
        value = np.interp((edges[i] + edges[i + 1]) / 2, xs[l:l + 2], ys[l:l + 2])
        if ylo <= value <= yhi:
            sums[i], counts[i] = value, 1
means = np.divide(sums, counts, out=np.zeros(blocks), where=counts > 0)
freqs = np.where(counts > 0, 220.0 * 2.0 ** ((means - ylo) * 2.0 / (yhi - ylo)), 0.0)
pops = np.zeros(blocks + 1, dtype=bool)
k = np.floor((ticks - bmin) * blocks / (bmax - bmin))
k = k[(k >= 0) & (k < blocks + 1)].astype(int)
pops[k] = True
for f, p in zip(freqs, pops[:blocks]):
    print("%.17g %d" % (f, int(p)))
)PY";

std::string Numbers(const std::vector<double>& values)
{
    std::ostringstream out;
    out.precision(17);
    for (double v : values)
        out << v << ' ';
    return out.str();
}

TEST(AudioGraphTraces, PitchesOfAColumnTraceAgreeWithNumpy)
{
    struct Case
    {
        const char* what;
        double bmin, bmax, lo, hi;
        unsigned long blocks;
    } cases[] = {
        {"200 blocks over 0 to 10, Y 0 to 5", 0, 10, 0, 5, 200},
        {"20 blocks over -3 to 7, Y -1 to 1", -3, 7, -1, 1, 20},
        {"60 blocks, reversed Y range", 2, 14, 4, -2, 60},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Uneven points with gaps, values off the Y range, a point on a strip edge and points
        // outside the base range.
        std::vector<double> xs, ys;
        const double span = c.bmax - c.bmin;
        for (int i = 0; i < 90; ++i)
        {
            const double t = i / 89.0;
            if (i > 30 && i < 45)
                continue;  // a gap that interpolation fills
            xs.push_back(c.bmin - 0.05 * span + 1.1 * span * t * t);
            ys.push_back(std::min(c.lo, c.hi) + (std::fabs(c.hi - c.lo)) * (0.5 + 0.6 * std::sin(7 * t)));
        }
        const double edge = c.bmin + 5 * (span / c.blocks);
        xs.push_back(edge);
        ys.push_back((c.lo + c.hi) / 2);
        // Points in the order the data world gives them: sorted by x here.
        std::vector<std::size_t> order(xs.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return xs[a] < xs[b]; });
        std::vector<SRealPoint> points;
        std::vector<double> sortedX, sortedY;
        for (std::size_t i : order)
        {
            points.emplace_back(xs[i], ys[i]);
            sortedX.push_back(xs[i]);
            sortedY.push_back(ys[i]);
        }
        const std::vector<double> ticks = {c.bmin - span, c.bmin, c.bmin + span / 3, c.bmin + span / 2, c.bmax,
                                           c.bmax + span};

        const STraceAudio trace =
            GAccessibility::PrepareTraceAudio(77, c.bmin, c.bmax, c.lo, c.hi, points, &ticks, c.blocks);
        ASSERT_EQ(trace.m_blocks.size(), c.blocks);
        EXPECT_EQ(trace.m_graphID, 77u);
        EXPECT_DOUBLE_EQ(trace.m_lowFrequency, c.lo < c.hi ? 220.0 : 880.0);
        EXPECT_DOUBLE_EQ(trace.m_highFrequency, c.lo < c.hi ? 880.0 : 220.0);

        std::ostringstream input;
        input.precision(17);
        input << c.bmin << ' ' << c.bmax << ' ' << c.lo << ' ' << c.hi << '\n'
              << c.blocks << '\n'
              << Numbers(sortedX) << '\n'
              << Numbers(sortedY) << '\n'
              << Numbers(ticks) << '\n';
        std::istringstream expected(GraphoniTest::RunPython(kOracle, input.str()));
        int silent = 0, pops = 0;
        for (unsigned long i = 0; i < c.blocks; ++i)
        {
            double frequency = -1;
            int pop = -1;
            ASSERT_TRUE(expected >> frequency >> pop) << "block " << i;
            EXPECT_NEAR(trace.m_blocks[i].m_frequency, frequency, 1e-9 * std::max(1.0, frequency)) << "block " << i;
            EXPECT_EQ(trace.m_blocks[i].m_bPop, pop == 1) << "block " << i;
            silent += frequency == 0 ? 1 : 0;
            pops += pop;
        }
        EXPECT_GT(silent, 0) << "the data leave some blocks silent";
        EXPECT_LT(silent, static_cast<int>(c.blocks) / 2);
        EXPECT_EQ(pops, 3) << "base minimum, a third, a half; the maximum marks the unplayed strip";
    }
}

TEST(AudioGraphTraces, EdgesInterpolationAndRange)
{
    // Four blocks over 0 to 4, Y 0 to 2.
    const std::vector<SRealPoint> points = {{0.0, 1.0}, {1.0, 2.0}, {1.5, 5.0}, {3.5, 0.0}};
    const STraceAudio trace = GAccessibility::PrepareTraceAudio(1, 0, 4, 0, 2, points, nullptr, 4);
    ASSERT_EQ(trace.m_blocks.size(), 4u);
    // Block 0 holds (0, 1) and (1, 2), the latter on its right edge: mean 1.5.
    EXPECT_DOUBLE_EQ(trace.m_blocks[0].m_frequency, 220.0 * std::pow(2.0, 1.5));
    // Block 1: (1.5, 5) is off the range; no pair spans it ((1, 2)-(1.5, 5) ends inside), so silent.
    EXPECT_EQ(trace.m_blocks[1].m_frequency, 0.0);
    // Block 2: spanned by (1.5, 5)-(3.5, 0): the middle 2.5 gives 2.5, off the range: silent.
    EXPECT_EQ(trace.m_blocks[2].m_frequency, 0.0);
    // Block 3 holds (3.5, 0): the bottom of the axis.
    EXPECT_DOUBLE_EQ(trace.m_blocks[3].m_frequency, 220.0);
    for (const SFreqPop& block : trace.m_blocks)
        EXPECT_FALSE(block.m_bPop) << "no ticks, no pops";
}

class AudioGraphsOnPage : public ::testing::Test
{
protected:
    PageFixture fixture;
    GAccessibility accessibility{nullptr};
};

TEST_F(AudioGraphsOnPage, AFunctionModelIsSampledAtTheLeftEdgeOfEveryBlock)
{
    GStdObject model(kFunctionModelType, nullptr);
    fixture.m_scene.models[model.GetID()] = [](double x) { return x * x; };
    FakeGraph graph;
    graph.traces = {model.GetID()};
    graph.audio = {model.GetID()};
    graph.ranges = {0, 10, 0, 100, 0, 1};
    const StdIDT graphID = fixture.AddGraph(graph);

    ASSERT_EQ(accessibility.GetPlaybackLength(), 10);
    accessibility.OnAudioGraphs();
    ASSERT_EQ(accessibility.GetTraceAudio().size(), 1u);
    const STraceAudio& trace = accessibility.GetTraceAudio()[0];
    EXPECT_EQ(trace.m_graphID, graphID);
    ASSERT_EQ(trace.m_blocks.size(), 200u) << "10 s at 20 blocks a second";
    const auto pitch = [](double v) { return 220.0 * std::pow(2.0, v * 2.0 / 100.0); };
    const auto edge = [](int i) { return 0 + i * (10.0 / 200); };
    EXPECT_NEAR(trace.m_blocks[0].m_frequency, pitch((edge(0) * edge(0) + edge(1) * edge(1)) / 2), 1e-9);
    for (int k : {1, 50, 198})
        EXPECT_NEAR(trace.m_blocks[k].m_frequency, pitch(edge(k + 1) * edge(k + 1)), 1e-9) << k;
    EXPECT_EQ(trace.m_blocks[199].m_frequency, 0.0) << "the last block gets no sample";
    EXPECT_TRUE(accessibility.IsPlayingAudioTrace());

    // Called again while playing: stops, and leaves the prepared list as it was.
    accessibility.OnAudioGraphs();
    EXPECT_FALSE(accessibility.IsPlayingAudioTrace());
    EXPECT_EQ(accessibility.GetTraceAudio().size(), 1u);
    accessibility.OnAudioGraphs();
    EXPECT_TRUE(accessibility.IsPlayingAudioTrace());
}

TEST_F(AudioGraphsOnPage, AColumnOnTheRightAxisIsPitchedOverTheRightRange)
{
    GDataWorld world{nullptr};
    GDataSet* run = GraphoniTest::AddDataSet(&world, L"Run 1", {L"Time", L"Level"});
    GColumn* time = run->GetColumn(L"Time");
    GColumn* level = run->GetColumn(L"Level");
    time->SetCellRangeValues(0, {0.0, 1.0, 2.0, 3.0, 4.0});
    level->SetCellRangeValues(0, {10.0, 20.0, 30.0, 40.0, 50.0});
    FakeGraph graph;
    graph.traces = {level->GetID()};
    graph.audio = {level->GetID()};
    graph.right = {level->GetID()};
    graph.base = time->GetID();
    graph.ranges = {0, 4, 0, 1, 10, 50};
    graph.ticks = {0, 2, 4};
    fixture.AddGraph(graph);
    accessibility.SetPlaybackLengthIndex(0);  // 1 s: 20 blocks
    accessibility.SetPopOnGridLines(true);

    accessibility.OnAudioGraphs();
    ASSERT_EQ(accessibility.GetTraceAudio().size(), 1u);
    const STraceAudio& trace = accessibility.GetTraceAudio()[0];
    ASSERT_EQ(trace.m_blocks.size(), 20u);
    EXPECT_DOUBLE_EQ(trace.m_lowFrequency, 220.0);
    EXPECT_DOUBLE_EQ(trace.m_highFrequency, 880.0);
    // Block 0 holds x = 0 only (10: the bottom); block 4 holds x = 1 on its right edge (20).
    EXPECT_DOUBLE_EQ(trace.m_blocks[0].m_frequency, 220.0);
    EXPECT_DOUBLE_EQ(trace.m_blocks[4].m_frequency, 220.0 * std::pow(2.0, 0.5));
    // Block 1 lies between points: interpolated at its middle, x = 0.3, value 13.
    EXPECT_NEAR(trace.m_blocks[1].m_frequency, 220.0 * std::pow(2.0, 3.0 * 2 / 40), 1e-9);
    EXPECT_TRUE(trace.m_blocks[0].m_bPop);
    EXPECT_TRUE(trace.m_blocks[10].m_bPop);
    int pops = 0;
    for (const SFreqPop& block : trace.m_blocks)
        pops += block.m_bPop ? 1 : 0;
    EXPECT_EQ(pops, 2) << "the tick at the maximum marks the strip that is not played";
}

TEST_F(AudioGraphsOnPage, NothingSonifiedStartsNoThread)
{
    FakeGraph graph;
    graph.traces = {5000};
    fixture.AddGraph(graph);
    accessibility.OnAudioGraphs();
    EXPECT_TRUE(accessibility.GetTraceAudio().empty());
    EXPECT_FALSE(accessibility.IsPlayingAudioTrace());
}

TEST_F(AudioGraphsOnPage, TracesWithoutPointsAreLeftOutAndTheThreadStartsAllTheSame)
{
    GStdObject model(kFunctionModelType, nullptr);  // the model answers no value
    FakeGraph graph;
    graph.traces = {model.GetID()};
    graph.audio = {model.GetID()};
    graph.ranges = {0, 1, 0, 1, 0, 1};
    fixture.AddGraph(graph);
    accessibility.OnAudioGraphs();
    EXPECT_TRUE(accessibility.GetTraceAudio().empty());
    EXPECT_TRUE(accessibility.IsPlayingAudioTrace());
}
}  // namespace
}  // namespace InAccessibilityTracesTest
