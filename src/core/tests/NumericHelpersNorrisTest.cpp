#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <locale>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/GUtils.h"
#include "core/SRealPoint.h"
#include "text/GSourceTree.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InNumericHelpersNorrisTest
{
namespace
{
// The NIST StRD "Norris" reference data set with its certified results.
struct ReferenceData
{
    std::vector<SRealPoint> points;
    std::map<std::string, double> certified;
};

ReferenceData ReadNorris()
{
    ReferenceData data;
    // One literal: GCC 12 wrongly warns of an out-of-bounds copy in a temporary string's append.
    std::ifstream in(std::filesystem::path(GSourceTree::Folder()) / "src/core/tests/data/norris.txt");
    EXPECT_TRUE(in.is_open()) << "missing fixture norris.txt";
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        fields.imbue(std::locale::classic());
        std::string first;
        fields >> first;
        if (first == "certified")
        {
            std::string name;
            double value = 0;
            fields >> name >> value;
            data.certified[name] = value;
        }
        else
        {
            double y = 0;
            fields >> y;
            data.points.emplace_back(std::stod(first), y);
        }
    }
    return data;
}

// Agreement in significant digits, as the reference data set is judged.
void ExpectDigits(double actual, double certified, double relative, const char* what)
{
    EXPECT_LE(std::fabs(actual - certified), relative * std::fabs(certified))
        << what << ": " << actual << " certified " << certified;
}
}  // namespace

TEST(NumericHelpersNorris, LinearFitMatchesCertifiedValues)
{
    const ReferenceData norris = ReadNorris();
    ASSERT_EQ(norris.points.size(), 36u);
    ASSERT_EQ(norris.certified.size(), 6u);

    double slope = 0, intercept = 0, correlation = 0, sd = 0, slopeSD = 0, interceptSD = 0;
    GUtils::CalculateLinearFit(norris.points, &slope, &intercept, &correlation, &sd, &slopeSD, &interceptSD);

    // The certified values carry 15 digits; the closed-form sums keep at least 11 on this set.
    ExpectDigits(slope, norris.certified.at("slope"), 1e-12, "slope");
    ExpectDigits(intercept, norris.certified.at("intercept"), 1e-11, "intercept");
    ExpectDigits(sd, norris.certified.at("residual_sd"), 1e-12, "residual standard deviation");
    ExpectDigits(correlation * correlation, norris.certified.at("r_squared"), 1e-13, "R squared");
    ExpectDigits(slopeSD, norris.certified.at("slope_sd"), 1e-12, "slope uncertainty");
    ExpectDigits(interceptSD, norris.certified.at("intercept_sd"), 1e-12, "intercept uncertainty");
    EXPECT_GT(correlation, 0.0);
}

TEST(NumericHelpersNorris, VectorVariantFitsTheSamePointsUpToTheShorterLength)
{
    const ReferenceData norris = ReadNorris();
    std::vector<double> x, y;
    for (const SRealPoint& p : norris.points)
    {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    x.push_back(5000.0);  // no partner: not fitted

    double slope = 0, intercept = 0, sd = 0;
    GUtils::CalculateLinearFit(x, y, &slope, &intercept, nullptr, &sd, nullptr, nullptr);
    double pointSlope = 0, pointIntercept = 0, pointSD = 0;
    GUtils::CalculateLinearFit(norris.points, &pointSlope, &pointIntercept, nullptr, &pointSD, nullptr, nullptr);
    EXPECT_EQ(slope, pointSlope);
    EXPECT_EQ(intercept, pointIntercept);
    EXPECT_EQ(sd, pointSD);
}
}  // namespace InNumericHelpersNorrisTest
