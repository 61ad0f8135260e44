// Distances between successive positions of a track: the values that fix the model, repeated
// positions, gaps and unequal columns, argument errors, and a long track against an independent
// model (haversine and earth-centred coordinates) computed by python.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "FormulaTestKit.h"
#include "OutsideTools.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGeodesyTest
{
namespace
{
using FormulaTest::Col;

using GRealNumbers::kNaN;

// Rounds to the given number of decimals, as the expected values are written.
double Rounded(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(x * scale) / scale;
}

// The angle unit is the user's; positions must not follow it.
class AngleUnit
{
public:
    explicit AngleUnit(bool radians) : m_bSaved(GMathEngine::kbRadians.load()) { GMathEngine::kbRadians = radians; }
    ~AngleUnit() { GMathEngine::kbRadians = m_bSaved; }
    AngleUnit(const AngleUnit&) = delete;
    AngleUnit& operator=(const AngleUnit&) = delete;

private:
    bool m_bSaved;
};
}  // namespace

TEST(Geodesy, KnownDistancesInEitherAngleUnit)
{
    struct Case
    {
        double lat1, lon1, alt1, lat2, lon2, alt2;
        double greatCircle, straightLine;
        int decimals;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1, 0, 111.3195, 111.3180, 4},             // one degree along the equator
        {0, 0, 0, 0, 0, 1000, 0.0, 1.0, 12},                    // straight up: along one radius
        {0, 0, 0, 0, 180, 0, 20037.502, 12756.27, 3},           // antipodes: through the centre
        {0, 0, 0, 90, 0, 0, 10018.751, 9020.045, 3},            // pole: a right angle at the centre
    };
    for (bool radians : {true, false})
    {
        const AngleUnit unit(radians);
        for (const Case& c : cases)
        {
            const GTreeValue lat = Col({c.lat1, c.lat2});
            const GTreeValue lon = Col({c.lon1, c.lon2});
            const GTreeValue alt = Col({c.alt1, c.alt2});
            const GTreeValue great = GMathEngine::tv_GreatCircleDistance(lat, lon);
            const GTreeValue straight = GMathEngine::tv_StraightLineDistance(lat, lon, alt);
            ASSERT_FALSE(great.IsReal());
            ASSERT_EQ(great.m_vfVector.size(), 2U);
            ASSERT_EQ(straight.m_vfVector.size(), 2U);
            EXPECT_TRUE(std::isnan(great.m_vfVector[0]));
            EXPECT_TRUE(std::isnan(straight.m_vfVector[0]));
            EXPECT_NEAR(Rounded(great.m_vfVector[1], c.decimals), c.greatCircle, 1e-9) << c.lat2 << "," << c.lon2;
            EXPECT_NEAR(Rounded(straight.m_vfVector[1], c.decimals), c.straightLine, 1e-9) << c.lat2 << "," << c.lon2;
        }
    }
}

TEST(Geodesy, RepeatedPositionIsNoDistance)
{
    // At these positions the cosine of the central angle rounds to just above 1 (its square terms
    // sum to 1 + 2^-52): a standing receiver must measure 0, not an empty cell.
    for (double latitude : {0.037, 0.074, 0.185, 0.518, 45.0, -33.9})
    {
        const double longitude = latitude * 3;
        const GTreeValue lat = Col({latitude, latitude, latitude});
        const GTreeValue lon = Col({longitude, longitude, longitude});
        const GTreeValue alt = Col({120, 120, 125});
        const GTreeValue great = GMathEngine::tv_GreatCircleDistance(lat, lon);
        const GTreeValue straight = GMathEngine::tv_StraightLineDistance(lat, lon, alt);
        ASSERT_EQ(great.m_vfVector.size(), 3U);
        EXPECT_EQ(great.m_vfVector[1], 0.0) << latitude;
        EXPECT_EQ(great.m_vfVector[2], 0.0) << latitude;
        EXPECT_EQ(straight.m_vfVector[1], 0.0) << latitude;
        EXPECT_NEAR(straight.m_vfVector[2], 0.005, 1e-12) << latitude;
    }
    // Points a few centimetres apart at different heights: a distance, never NaN.
    const GTreeValue lat = Col({0.518, 0.5180000001});
    const GTreeValue lon = Col({1.554, 1.554});
    const GTreeValue alt = Col({2000, 100});
    const GTreeValue straight = GMathEngine::tv_StraightLineDistance(lat, lon, alt);
    EXPECT_NEAR(straight.m_vfVector[1], 1.9, 1e-6);
}

TEST(Geodesy, GapsAndShortColumnsMeasureFromTheLastUsableRow)
{
    const double lat[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3};
    const double lon[] = {0, 1, kNaN, 2, 2, std::numeric_limits<double>::infinity(), 3, 3};
    GTreeValue latitudes = Col(std::vector<double>(std::begin(lat), std::end(lat)));
    GTreeValue longitudes = Col(std::vector<double>(std::begin(lon), std::end(lon)));
    const GTreeValue result = GMathEngine::tv_GreatCircleDistance(latitudes, longitudes);
    ASSERT_EQ(result.m_vfVector.size(), 10U);

    auto between = [](double la1, double lo1, double la2, double lo2) {
        const GTreeValue d = GMathEngine::tv_GreatCircleDistance(Col({la1, la2}), Col({lo1, lo2}));
        return d.m_vfVector[1];
    };
    const std::vector<double> expected = {kNaN,
                                          between(0, 0, 0, 1),
                                          kNaN,
                                          between(0, 1, 0, 2),
                                          between(0, 2, 1, 2),
                                          kNaN,
                                          between(1, 2, 2, 3),
                                          0.0,
                                          kNaN,
                                          kNaN};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(result.m_vfVector[i])) << i;
        else
            EXPECT_DOUBLE_EQ(result.m_vfVector[i], expected[i]) << i;
    }
    // An empty column gives an empty column, not a real.
    const GTreeValue empty = GMathEngine::tv_StraightLineDistance(Col({}), Col({}), Col({}));
    EXPECT_FALSE(empty.IsReal());
    EXPECT_TRUE(empty.m_vfVector.empty());
}

TEST(Geodesy, ARealArgumentIsReportedAndGivesZero)
{
    struct Case
    {
        int realArgument;  // 0-based position of the single real
        bool straight;
        const char* ordinal;
    };
    const Case cases[] = {{0, false, "first"}, {1, false, "second"}, {0, true, "first"},
                          {1, true, "second"}, {2, true, "third"}};
    for (const Case& c : cases)
    {
        GTreeValue args[3] = {Col({1, 2}), Col({1, 2}), Col({0, 0})};
        args[c.realArgument] = GTreeValue(5.0);
        GTreeNode::ClearError();
        const GTreeValue result = c.straight ? GMathEngine::tv_StraightLineDistance(args[0], args[1], args[2])
                                             : GMathEngine::tv_GreatCircleDistance(args[0], args[1]);
        EXPECT_TRUE(result.IsReal());
        EXPECT_EQ(result.m_fReal, 0.0);
        EXPECT_TRUE(result.m_vfVector.empty());
        std::string expected = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN"));
        expected.replace(expected.find("^N"), 2, c.ordinal);
        expected.replace(expected.find("^W"), 2, c.straight ? "StraightLineDistance" : "GreatCircleDistance");
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), expected);
    }
    // Two reals: the first one is named.
    GTreeNode::ClearError();
    GMathEngine::tv_GreatCircleDistance(GTreeValue(1.0), GTreeValue(2.0));
    EXPECT_NE(FormulaTest::Narrow(GTreeNode::GetError()).find("first"), std::string::npos);
    GTreeNode::ClearError();
}

TEST(Geodesy, EquationsCallTheFunctions)
{
    const std::vector<ColumnIDValue> columns = {{1, {0, 0, 0}}, {2, {0, 1, 1}}, {3, {0, 0, 1000}}};
    const GTreeNode::TreeOwner great = FormulaTest::Parse("GreatCircleDistance(!1., !2.)");
    const GTreeNode::TreeOwner straight = FormulaTest::Parse("StraightLineDistance(!1., !2., !3.)");
    ASSERT_NE(great, nullptr);
    ASSERT_NE(straight, nullptr);
    GTreeValue result;
    GTreeNode::EvaluateTree(great.get(), columns, &result);
    ASSERT_EQ(result.m_vfVector.size(), 3U);
    EXPECT_NEAR(result.m_vfVector[1], 111.3195, 5e-5);
    EXPECT_EQ(result.m_vfVector[2], 0.0);
    GTreeNode::EvaluateTree(straight.get(), columns, &result);
    ASSERT_EQ(result.m_vfVector.size(), 3U);
    EXPECT_NEAR(result.m_vfVector[2], 1.0, 1e-12);
}

TEST(Geodesy, LongTrackAgreesWithAnIndependentModel)
{
    // A wandering track over the whole globe with halts (repeated rows), climbs, gaps and a
    // short altitude column, measured again by python: by the cosine of the central angle, and
    // independently by haversine on the sphere and the chord between earth-centred coordinates.
    std::vector<double> lat, lon, alt;
    unsigned state = 12345;
    auto next = [&state]() {
        state = state * 1103515245U + 12345U;
        return static_cast<double>((state >> 8) & 0xFFFFU) / 65535.0;
    };
    double la = -60, lo = -170, h = 0;
    for (int i = 0; i < 2000; ++i)
    {
        const double kind = next();
        if (kind < 0.1)
        {
            // A halt: the same position again.
        }
        else if (kind < 0.8)
        {
            la = std::fmod(la + 90 + 0.01 + next() * 2, 180.0) - 90;
            lo = std::fmod(lo + 180 + 0.01 + next() * 5, 360.0) - 180;
            h = next() * 3000 - 100;
        }
        else
        {
            la = next() * 180 - 90;
            lo = next() * 360 - 180;
        }
        lat.push_back(la);
        lon.push_back(kind > 0.97 ? kNaN : lo);
        alt.push_back(h);
    }
    alt.resize(1990);

    const GTreeValue great = GMathEngine::tv_GreatCircleDistance(Col(lat), Col(lon));
    const GTreeValue straight = GMathEngine::tv_StraightLineDistance(Col(lat), Col(lon), Col(alt));

    std::ostringstream input;
    input.precision(17);
    for (std::size_t i = 0; i < lat.size(); ++i)
        input << lat[i] << ' ' << lon[i] << ' ' << (i < alt.size() ? alt[i] : kNaN) << '\n';
    // Each row: the formulas of the central angle's cosine (held to [-1, 1]), then the
    // independent model. The cosine is ill-conditioned for points centimetres apart (a halt can
    // measure some 10 cm), so the independent model is held to a metre, the formulas to 10 cm.
    const std::string script = R"(
import math, sys
R = 6378.135
rows = [tuple(float(v) for v in line.split()) for line in open(sys.argv[1])]
def central(a, b):
    p1, l1, p2, l2 = (math.pi * v / 180 for v in (a[0], a[1], b[0], b[1]))
    c = math.cos(p1) * math.cos(p2) * math.cos(l2 - l1) + math.sin(p1) * math.sin(p2)
    return max(-1.0, min(1.0, c))
def arc(a, b): return R * math.acos(central(a, b))
def chord(a, b):
    c, r1, r2 = central(a, b), R + a[2] / 1000, R + b[2] / 1000
    if c == 1: return abs(a[2] / 1000 - b[2] / 1000)
    if c == -1: return r1 + r2
    if c == 0: return math.hypot(r1, r2)
    t = r1 - c * r2
    return math.hypot(t, math.sqrt(max(0.0, r2 * r2 - (r1 - t) ** 2)))
def haversine(a, b):
    p1, l1, p2, l2 = map(math.radians, (a[0], a[1], b[0], b[1]))
    s = math.sin((p2 - p1) / 2) ** 2 + math.cos(p1) * math.cos(p2) * math.sin((l2 - l1) / 2) ** 2
    return 2 * R * math.asin(min(1.0, math.sqrt(s)))
def ecef(p):
    r = R + p[2] / 1000
    la, lo = math.radians(p[0]), math.radians(p[1])
    return (r * math.cos(la) * math.cos(lo), r * math.cos(la) * math.sin(lo), r * math.sin(la))
for points, measures in (([r[:2] for r in rows], (arc, haversine)),
                         (rows, (chord, lambda a, b: math.dist(ecef(a), ecef(b))))):
    prev = None
    for p in points:
        if not all(math.isfinite(v) for v in p):
            print('nan nan'); continue
        print('nan nan' if prev is None else ' '.join(repr(m(prev, p)) for m in measures))
        prev = p
)";
    std::istringstream output(GraphoniTest::RunPython(script, input.str()));
    std::vector<double> reference;
    for (std::string word; output >> word;)
        reference.push_back(word == "nan" ? kNaN : std::stod(word));
    ASSERT_EQ(reference.size(), 4 * lat.size());
    ASSERT_EQ(great.m_vfVector.size(), lat.size());
    ASSERT_EQ(straight.m_vfVector.size(), lat.size());

    auto compare = [](double value, double formula, double model, std::size_t row) {
        if (std::isnan(formula))
        {
            EXPECT_TRUE(std::isnan(value)) << row;
            return;
        }
        EXPECT_NEAR(value, formula, 1e-4) << row;
        EXPECT_NEAR(value, model, 1e-3) << row;
    };
    for (std::size_t i = 0; i < lat.size(); ++i)
    {
        compare(great.m_vfVector[i], reference[2 * i], reference[2 * i + 1], i);
        compare(straight.m_vfVector[i], reference[2 * (lat.size() + i)], reference[2 * (lat.size() + i) + 1], i);
    }
}
}  // namespace InGeodesyTest
