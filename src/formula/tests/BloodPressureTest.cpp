// Oscillometric blood pressure on synthetic cuff recordings: a cuff pumped up, then deflating
// steadily while heartbeats ride on it with a size that rises and falls along straight lines. The
// pressures where those lines reach their fractions of the largest beat are known in advance; so
// are the outcomes of recordings that are too short, have too few beats, an artefact beat, beats
// only falling or only rising, and columns that end early or have sparse rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "FormulaTestKit.h"
#include "Hooks.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InBloodPressureTest
{
namespace
{
using FormulaTest::Col;

using GRealNumbers::kNaN;
using GRealNumbers::kPi;

// A recording at 100 samples a second: the cuff rises from 20 to 180 in the first 2 s, then
// deflates at `rate` per second. A beat starts every `period` seconds from `firstBeat` on and lasts
// 0.4 s (a raised sine); its size is the envelope at its start.
struct Recording
{
    std::vector<double> time;
    std::vector<double> pressure;

    static double Cuff(double t, double rate) { return t < 2 ? 20 + 80 * t : 180 - rate * (t - 2); }

    static Recording Make(double duration, const std::function<double(double)>& envelope, double rate = 2.5,
                          double firstBeat = 5.0, double lastBeat = 1e9, double period = 60.0 / 72.0)
    {
        Recording r;
        for (int i = 0; i <= static_cast<int>(std::lround(duration * 100)); ++i)
        {
            const double t = i / 100.0;
            double beat = 0;
            if (t >= firstBeat)
            {
                const double start = firstBeat + std::floor((t - firstBeat) / period) * period;
                const double phase = t - start;
                if (phase < 0.4 && start <= lastBeat)
                    beat = envelope(start) * std::pow(std::sin(kPi * phase / 0.4), 2);
            }
            r.time.push_back(t);
            r.pressure.push_back(Cuff(t, rate) + beat);
        }
        return r;
    }
};

// Rising from 0 at `from` to `size` at `top`, falling back to 0 at `to`.
std::function<double(double)> Triangle(double from, double top, double to, double size)
{
    return [=](double t) {
        if (t <= from || t >= to)
            return 0.0;
        return t <= top ? size * (t - from) / (top - from) : size * (to - t) / (to - top);
    };
}

struct Results
{
    double systolic, diastolic, pulse, map;
    std::vector<double> oscillations, peaks;
};

Results Analyse(const Recording& r)
{
    const GTreeValue p = Col(r.pressure);
    const GTreeValue t = Col(r.time);
    Results out;
    out.systolic = GMathEngine::tv_systolic(p, t).m_fReal;
    out.diastolic = GMathEngine::tv_diastolic(p, t).m_fReal;
    out.pulse = GMathEngine::tv_pulse(p, t).m_fReal;
    out.map = GMathEngine::tv_meanArterialPressure(p, t).m_fReal;
    out.oscillations = GMathEngine::tv_Oscillations(p, t).m_vfVector;
    out.peaks = GMathEngine::tv_OscillatoryPeaks(p, t).m_vfVector;
    return out;
}

std::size_t LeadingNaNs(const std::vector<double>& values)
{
    return static_cast<std::size_t>(
        std::find_if(values.begin(), values.end(), [](double v) { return !std::isnan(v); }) - values.begin());
}

std::vector<std::size_t> PeakRows(const std::vector<double>& peaks)
{
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < peaks.size(); ++i)
        if (!std::isnan(peaks[i]))
            rows.push_back(i);
    return rows;
}

bool NoResult(const Results& r)
{
    return std::isnan(r.systolic) && std::isnan(r.diastolic) && std::isnan(r.pulse) && std::isnan(r.map) &&
           r.oscillations.size() == 1 && std::isnan(r.oscillations[0]) && r.peaks.size() == 1 && std::isnan(r.peaks[0]);
}

// The recording most tests start from: 52 s, beats growing from 8 s to the largest at 25 s and
// shrinking to nothing at 48 s; the pressure crosses 60 at 50 s.
Recording Typical() { return Recording::Make(52, Triangle(8, 25, 48, 3)); }
}  // namespace

TEST(BloodPressure, ReadsThePressuresWhereTheBeatSizesReachTheirFractions)
{
    const Recording r = Typical();
    const Results res = Analyse(r);
    // Systolic where the rising line is 0.45 of the largest beat: 8 + 0.45 * 17 s; diastolic where
    // the falling one is 0.78 of it: 25 + 0.22 * 23 s; the mean pressure at the largest beat.
    const double systolicTime = 8 + 0.45 * 17;
    const double diastolicTime = 25 + 0.22 * 23;
    // The mean pressure is read at the largest beat's top, the beat riding on the cuff: within a
    // beat (0.83 s, 2.1 of deflation) of 25 s.
    EXPECT_NEAR(res.systolic, Recording::Cuff(systolicTime, 2.5), 0.5);
    EXPECT_NEAR(res.diastolic, Recording::Cuff(diastolicTime, 2.5), 0.5);
    EXPECT_NEAR(res.map, Recording::Cuff(25, 2.5) + 3, 2.5);
    EXPECT_GT(res.systolic, res.map);
    EXPECT_GT(res.map, res.diastolic);

    // The window starts 3 s after the highest pressure (2 s, before any beat): row 500.
    EXPECT_EQ(LeadingNaNs(res.oscillations), 500U);
    // It ends where the pressure falls below 60 (after 50 s).
    EXPECT_EQ(res.oscillations.size(), 5001U);
    EXPECT_GE(*std::min_element(res.oscillations.begin() + 500, res.oscillations.end()), 0.0);

    // Peaks at the beats' tops (0.2 s in; a flattening block's edge may move one a little),
    // with the beats' sizes.
    const std::vector<std::size_t> rows = PeakRows(res.peaks);
    ASSERT_GE(rows.size(), 30U);
    EXPECT_EQ(res.peaks.size(), rows.back() + 1);
    for (std::size_t row : rows)
    {
        const double beat = std::fmod(r.time[row] - 5.0, 60.0 / 72.0);
        EXPECT_NEAR(beat, 0.2, 0.05) << row;
        EXPECT_EQ(res.peaks[row], res.oscillations[row]);
        EXPECT_NEAR(res.peaks[row], Triangle(8, 25, 48, 3)(r.time[row] - 0.2), 0.25) << row;
    }
    // The pulse counts the largest peak and every one after it over the time from it to the last.
    const std::size_t largest = static_cast<std::size_t>(
        std::max_element(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) { return res.peaks[a] < res.peaks[b]; }) -
        rows.begin());
    const double span = r.time[rows.back()] - r.time[rows[largest]];
    EXPECT_DOUBLE_EQ(res.pulse, static_cast<double>(rows.size() - largest) / span * 60);
    EXPECT_NEAR(res.pulse, 72.0, 8.0);
}

TEST(BloodPressure, RecordingsWithoutAResult)
{
    GraphoniTest::TraceCapture traces;
    struct Case
    {
        const char* what;
        std::vector<double> pressure, time;
    };
    const Recording typical = Typical();
    std::vector<double> shortTime(typical.time.begin(), typical.time.begin() + 4001);  // spans 40 s exactly
    const std::vector<Case> cases = {
        {"no rows", {}, {}},
        {"a span of 40", typical.pressure, shortTime},
        {"no valid pressure", std::vector<double>(typical.time.size(), kNaN), typical.time},
        // The highest pressure at the last row: no window after it.
        {"highest at the end", [&] {
             std::vector<double> p = typical.pressure;
             p.back() = 500;
             return p;
         }(),
         typical.time},
    };
    for (const Case& c : cases)
    {
        const GTreeValue p = Col(c.pressure);
        const GTreeValue t = Col(c.time);
        Results res;
        res.systolic = GMathEngine::tv_systolic(p, t).m_fReal;
        res.diastolic = GMathEngine::tv_diastolic(p, t).m_fReal;
        res.pulse = GMathEngine::tv_pulse(p, t).m_fReal;
        res.map = GMathEngine::tv_meanArterialPressure(p, t).m_fReal;
        res.oscillations = GMathEngine::tv_Oscillations(p, t).m_vfVector;
        res.peaks = GMathEngine::tv_OscillatoryPeaks(p, t).m_vfVector;
        EXPECT_TRUE(NoResult(res)) << c.what;
    }
    // A single real has no rows: no result and no message.
    GTreeNode::ClearError();
    const GTreeValue real(120.0);
    for (const GTreeValue& value : {GMathEngine::tv_systolic(real, Col(typical.time)),
                                    GMathEngine::tv_pulse(Col(typical.pressure), real)})
    {
        EXPECT_TRUE(value.IsReal());
        EXPECT_TRUE(std::isnan(value.m_fReal));
    }
    const GTreeValue oscillations = GMathEngine::tv_Oscillations(real, real);
    EXPECT_FALSE(oscillations.IsReal());
    ASSERT_EQ(oscillations.m_vfVector.size(), 1U);
    EXPECT_TRUE(std::isnan(oscillations.m_vfVector[0]));
    EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), "");
}

TEST(BloodPressure, NeedsThirtyPeaks)
{
    // Beats of one size from 6 s on, the last one at `last`: 29 beats find 29 peaks, 30 find 30.
    for (int beats : {29, 30})
    {
        GraphoniTest::TraceCapture traces;
        const double last = 6 + (beats - 1) * 60.0 / 72.0;
        const Recording r = Recording::Make(48, [](double) { return 3.0; }, 2.5, 6.0, last);
        const Results res = Analyse(r);
        const bool tooFew = traces.CountContaining(L"Found less than 30 peaks.") > 0;
        if (beats == 29)
        {
            EXPECT_TRUE(tooFew);
            EXPECT_TRUE(NoResult(res));
        }
        else
        {
            EXPECT_FALSE(tooFew);
            EXPECT_EQ(PeakRows(res.peaks).size(), 30U);
            EXPECT_FALSE(std::isnan(res.map));
        }
    }
}

TEST(BloodPressure, AnArtefactBeatIsLeftOut)
{
    // The beat at 20 s is twice the size the envelope gives it: more than 1.8 times the beat before.
    const auto envelope = Triangle(8, 25, 48, 3);
    const double artefact = 5 + 18 * 60.0 / 72.0;  // the beat that starts at 20 s
    const Recording r = Recording::Make(52, [&](double t) {
        return std::fabs(t - artefact) < 1e-9 ? 2.5 * envelope(t) : envelope(t);
    });
    const Results res = Analyse(r);
    const std::size_t artefactTop = static_cast<std::size_t>(std::lround((artefact + 0.2) * 100));
    // The signal shows it, the peaks do not; it is not taken for the largest either.
    EXPECT_GT(res.oscillations[artefactTop], 4.0);
    EXPECT_TRUE(std::isnan(res.peaks[artefactTop]));
    const std::vector<std::size_t> rows = PeakRows(res.peaks);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [&](std::size_t row) { return row > artefactTop - 90 && row < artefactTop + 90; }),
              0);
    EXPECT_NEAR(res.map, Recording::Cuff(25, 2.5), 2.5);
}

TEST(BloodPressure, OneSidedBeatsGiveWhatTheyCan)
{
    GraphoniTest::TraceCapture traces;
    // Beats only shrinking: the first is the largest, the rising line has one point.
    const Results falling = Analyse(Recording::Make(52, Triangle(0, 0.001, 45, 3)));
    EXPECT_TRUE(std::isnan(falling.systolic));
    EXPECT_EQ(traces.CountContaining(L"Bad slope in systolic calculation"), 1U);
    EXPECT_FALSE(std::isnan(falling.diastolic));
    EXPECT_FALSE(std::isnan(falling.pulse));
    EXPECT_FALSE(std::isnan(falling.map));

    // Beats only growing: no peak after the largest, so no pulse and no falling line.
    traces.Clear();
    const Results rising = Analyse(Recording::Make(52, Triangle(5, 52, 60, 3)));
    EXPECT_FALSE(std::isnan(rising.systolic));
    EXPECT_TRUE(std::isnan(rising.diastolic));
    EXPECT_EQ(traces.CountContaining(L"Bad slope in diastolic calculation"), 1U);
    EXPECT_TRUE(std::isnan(rising.pulse));
    EXPECT_FALSE(std::isnan(rising.map));
}

TEST(BloodPressure, WindowEndsAndFlatteningBlocks)
{
    // A pressure below 60 within the first 40 s does not end the window; after 40 s it does. Here
    // the cuff passes 60 at 32 s and the window goes on to 40 s.
    const Results fast = Analyse(Recording::Make(45, Triangle(6, 20, 39, 3), 4.0));
    EXPECT_EQ(fast.oscillations.size(), 4001U);
    EXPECT_FALSE(std::isnan(fast.map));
    // The typical recording passes 60 at 50 s: its window ends at row 5000.
    EXPECT_EQ(Analyse(Typical()).oscillations.size(), 5001U);

    // A sudden fall after 40 s is the cuff coming off: the window ends before it.
    GraphoniTest::TraceCapture traces;
    Recording removed = Typical();
    for (std::size_t i = 4300; i < removed.pressure.size(); ++i)
        removed.pressure[i] -= 20;
    EXPECT_EQ(Analyse(removed).oscillations.size(), 4300U);
    EXPECT_GT(traces.CountContaining(L"Assume cuff removal at index: 4300"), 0U);

    // A window of 200·k + 1 samples: its last block is one sample, with no line, lifted by its own
    // size (p + |p|).
    const Recording typical = Typical();
    Recording cut = typical;
    cut.time.resize(500 + 4201);
    cut.pressure.resize(500 + 4201);
    const Results res = Analyse(cut);
    ASSERT_EQ(res.oscillations.size(), 4701U);
    EXPECT_DOUBLE_EQ(res.oscillations.back(), 2 * cut.pressure.back());
}

TEST(BloodPressure, TimeLookupsStopAtAnUnusableTime)
{
    // A time that is no number holds every target: all three pressures are read at its pair.
    Recording r = Typical();
    r.time[1] = kNaN;
    r.pressure[1] = 123.0;
    const Results res = Analyse(r);
    EXPECT_EQ(res.systolic, 123.0);
    EXPECT_EQ(res.diastolic, 123.0);
    EXPECT_EQ(res.map, 123.0);
}

TEST(BloodPressure, ColumnsAreReadOnlyWithinTheirRows)
{
    // The beats shrink so slowly that the diastolic time lies after the last pressure: with the
    // time column going on, the lookup must stop at the pressure column's end.
    const Recording r = Recording::Make(52, Triangle(8, 25, 200, 3), 2.2);
    const Recording longer = Recording::Make(200, Triangle(8, 25, 200, 3), 0.5);
    const double diastolicTime = 25 + 0.22 * (200 - 25);
    ASSERT_GT(diastolicTime, r.time.back());
    std::vector<double> time = longer.time;
    const GTreeValue shortPressure = Col(r.pressure);
    const double diastolic = GMathEngine::tv_diastolic(shortPressure, Col(time)).m_fReal;
    EXPECT_TRUE(std::isnan(diastolic));
    // The same pressures going on give a value there.
    std::vector<double> pressure = r.pressure;
    pressure.resize(time.size(), 100.0);
    EXPECT_EQ(GMathEngine::tv_diastolic(Col(pressure), Col(time)).m_fReal, 100.0);

    // Sparse rows: a row more than 40 s after the first with fewer than four rows before it has no
    // fall to measure (and nothing before the column to read).
    const Results sparse = Analyse(Recording{{0, 50, 51, 52, 53, 54}, {150, 140, 139, 138, 137, 136}});
    EXPECT_TRUE(NoResult(sparse));
}

TEST(BloodPressure, EquationsCallTheFunctions)
{
    const Recording r = Typical();
    const std::vector<ColumnIDValue> columns = {{1, r.pressure}, {2, r.time}};
    const Results direct = Analyse(r);
    struct Case
    {
        const char* equation;
        double expected;
    };
    const Case cases[] = {
        {"systolic(!1., !2.)", direct.systolic},
        {"diastolic(!1., !2.)", direct.diastolic},
        {"pulse(!1., !2.)", direct.pulse},
        {"meanArterialPressure(!1., !2.)", direct.map},
    };
    for (const Case& c : cases)
    {
        const GTreeNode::TreeOwner tree = FormulaTest::Parse(c.equation);
        ASSERT_NE(tree, nullptr) << c.equation;
        GTreeValue result;
        GTreeNode::EvaluateTree(tree.get(), columns, &result);
        EXPECT_TRUE(result.IsReal()) << c.equation;
        EXPECT_EQ(result.m_fReal, c.expected) << c.equation;
    }
    const std::pair<const char*, const std::vector<double>*> vectors[] = {
        {"Oscillations(!1., !2.)", &direct.oscillations}, {"OscillatoryPeaks(!1., !2.)", &direct.peaks}};
    for (const auto& [equation, expected] : vectors)
    {
        const GTreeNode::TreeOwner tree = FormulaTest::Parse(equation);
        ASSERT_NE(tree, nullptr) << equation;
        GTreeValue result;
        GTreeNode::EvaluateTree(tree.get(), columns, &result);
        EXPECT_FALSE(result.IsReal());
        ASSERT_EQ(result.m_vfVector.size(), expected->size()) << equation;
        for (std::size_t i = 0; i < expected->size(); ++i)
        {
            if (std::isnan((*expected)[i]))
                EXPECT_TRUE(std::isnan(result.m_vfVector[i])) << equation << " row " << i;
            else
                EXPECT_EQ(result.m_vfVector[i], (*expected)[i]) << equation << " row " << i;
        }
    }
}
}  // namespace InBloodPressureTest
