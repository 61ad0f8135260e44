// The unit-conversion table: reading UnitConversions.xml (families, conversions, name pairs, the
// faults that stop a load), the name look-ups of the menus, and the shipped file's conversions
// judged by GNU units.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FormulaTestKit.h"
#include "Hooks.h"
#include "OutsideTools.h"
#include "ResourceStringScope.h"
#include "TestEnvironment.h"
#include "fileio/GFileRef.h"
#include "formula/GTreeNode.h"
#include "formula/GUnitConversions.h"
#include "text/QLBLocalizableSensorStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InUnitConversionsTest
{
using FormulaTest::Narrow;

namespace
{
class UnitConversionsTest : public ::testing::Test
{
protected:
    UnitConversionsTest() { Empty(); }
    ~UnitConversionsTest() override { Empty(); }

    static void Empty()
    {
        GUnitConversions::Free();
        GUnitConversions::gvUnitConversions.clear();
    }

    static bool Load(const cppstring& document)
    {
        std::wistringstream in(document);
        return GUnitConversions::InitializeFromStream(&in);
    }

    static std::vector<cppstring> FamilyNames()
    {
        std::vector<cppstring> names;
        for (const SUnitConversionFamily& family : GUnitConversions::gvUnitConversions)
            names.push_back(family.name);
        return names;
    }

    static double At(const SUnitConversion& conversion, double x)
    {
        double result = std::nan("");
        GTreeNode::EvaluateTreeAtX(conversion.tree.get(), x, {}, &result);
        return result;
    }

    GraphoniTest::TraceCapture m_traces;
};

const cppstring kDeclaration = L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

cppstring Document(const cppstring& families) { return kDeclaration + L"<UnitConversions>\n" + families + L"</UnitConversions>\n"; }

const cppstring kTemperature =
    L"<Temperature>\n"
    L"  <UnitConversion From=\"°C\" To=\"°F\" Equation=\"x*9/5+32\" FromMin=\"-40\" ToMax=\"9\" />\n"
    L"  <UnitName RealName=\"°C\" DisplayedName=\"Celsius\" />\n"
    L"  <UnitConversion From=\"°C\" To=\"K\" Equation=\"x+273.15\" />\n"
    L"  <UnitName RealName=\"K\" DisplayedName=\"kelvin\" />\n"
    L"</Temperature>\n";

const cppstring kDistance =
    L"<Distance>\n"
    L"  <UnitConversion From=\"m\" To=\"ft\" Equation=\"x/0.3048\" />\n"
    L"  <UnitName RealName=\"m\" DisplayedName=\"m\" />\n"
    L"</Distance>\n";
}  // namespace

TEST_F(UnitConversionsTest, AFamilyKeepsItsConversionsAndNamePairsInFileOrder)
{
    ASSERT_TRUE(Load(Document(kTemperature)));
    ASSERT_EQ(GUnitConversions::gvUnitConversions.size(), 1u);
    const SUnitConversionFamily& family = GUnitConversions::gvUnitConversions[0];
    EXPECT_EQ(family.name, L"Temperature");
    EXPECT_TRUE(family.useForAxisConversion);
    ASSERT_EQ(family.conversions.size(), 2u);
    EXPECT_EQ(family.conversions[0].fromUnits, L"°C");
    EXPECT_EQ(family.conversions[0].toUnits, L"°F");
    EXPECT_EQ(family.conversions[0].equation, L"x*9/5+32");
    EXPECT_EQ(family.conversions[1].toUnits, L"K");
    EXPECT_DOUBLE_EQ(At(family.conversions[0], 100.0), 212.0);
    EXPECT_DOUBLE_EQ(At(family.conversions[1], -273.15), 0.0);
    EXPECT_EQ(family.realNames, (std::vector<cppstring>{L"°C", L"K"}));
    EXPECT_EQ(family.displayedNames, (std::vector<cppstring>{L"Celsius", L"kelvin"}));
    EXPECT_EQ(m_traces.CountContaining(L"Unit"), 0u) << Narrow(m_traces.All());
}

// Family names, units and shown names follow the installation's language; stored names and
// equations stay as written, so documents and menus of any language meet on them.
TEST_F(UnitConversionsTest, NamesForPeopleAreTranslatedAndStoredOnesAreNot)
{
    struct Translations
    {
        Translations()
        {
            std::wistringstream in(L"\"Widget\"\t\"Bidule\"\n\"wu\"\t\"bu\"\n\"ww\"\t\"bb\"\n");
            QLBLocalizableSensorStrings::ReadStringsFromStream(in);
        }
        ~Translations()
        {
            std::wistringstream in(L"\"Widget\"\t\"Widget\"\n\"wu\"\t\"wu\"\n\"ww\"\t\"ww\"\n");
            QLBLocalizableSensorStrings::ReadStringsFromStream(in);
        }
    } translations;
    GraphoniTest::ResourceStringScope language(L"IDSX_LOCALIZED_LANGUAGE", L"_FRENCH");
    ASSERT_TRUE(Load(Document(L"<Widget><UnitConversion From=\"wu\" To=\"ww\" Equation=\"x*2\" />"
                              L"<UnitName RealName=\"wu\" DisplayedName=\"ww\" /></Widget>\n")));
    const SUnitConversionFamily& family = GUnitConversions::gvUnitConversions.at(0);
    EXPECT_EQ(family.name, L"Bidule");
    EXPECT_EQ(family.conversions.at(0).fromUnits, L"bu");
    EXPECT_EQ(family.conversions.at(0).toUnits, L"bb");
    EXPECT_EQ(family.conversions.at(0).equation, L"x*2");
    EXPECT_EQ(family.realNames, std::vector<cppstring>{L"wu"});
    EXPECT_EQ(family.displayedNames, std::vector<cppstring>{L"bb"});
    EXPECT_EQ(GUnitConversions::GetRealNameFromDisplayedName(L"Bidule", L"  bb"), L"wu");
}

TEST_F(UnitConversionsTest, TheAxisFlagIsReadAsANumberAndReachesEveryConversion)
{
    const struct
    {
        const wchar_t* attribute;
        bool flag;
    } cases[] = {
        {L"", true},  // absent
        {L" UseForAxisConversion=\"1\"", true},
        {L" UseForAxisConversion=\"0\"", false},
        {L" UseForAxisConversion=\"true\"", false},
        {L" UseForAxisConversion=\"\"", false},
        {L" UseForAxisConversion=\"0x10\"", true},
    };
    for (const auto& c : cases)
    {
        Empty();
        const cppstring family = L"<Speed" + cppstring(c.attribute) +
                                    L"><UnitConversion From=\"m/s\" To=\"km/h\" Equation=\"x*3.6\" />"
                                    L"<UnitConversion From=\"km/h\" To=\"m/s\" Equation=\"x/3.6\" /></Speed>\n";
        ASSERT_TRUE(Load(Document(family))) << Narrow(c.attribute);
        const SUnitConversionFamily& read = GUnitConversions::gvUnitConversions.at(0);
        EXPECT_EQ(read.useForAxisConversion, c.flag) << Narrow(c.attribute);
        for (const SUnitConversion& conversion : read.conversions)
            EXPECT_EQ(conversion.useForAxisConversion, c.flag) << Narrow(c.attribute);
    }
}

TEST_F(UnitConversionsTest, ABadElementStopsTheLoadKeepingTheFamiliesBeforeIt)
{
    const struct
    {
        const wchar_t* element;
        const wchar_t* trace;
    } cases[] = {
        {L"<UnitConversion From=\"m\" To=\"ft\" />", L"Problem with Unit Conversion"},
        {L"<UnitConversion To=\"ft\" Equation=\"x\" />", L"Problem with Unit Conversion"},
        {L"<UnitConversion From=\"m\" To=\"ft\" equation=\"x\" />", L"Problem with Unit Conversion"},
        {L"<UnitConversion From=\"m\" To=\"ft\" Equation=\"x*(2\" />", L"Problem with parsing Unit Conversion m to ft"},
        {L"<UnitConversion From=\"m\" To=\"ft\" Equation=\"\" />", L"Problem with parsing Unit Conversion m to ft"},
        {L"<UnitName RealName=\"m\" />", L"Bad Unit Name Tag in Unit Conversion"},
        {L"<UnitName DisplayedName=\"m\" />", L"Bad Unit Name Tag in Unit Conversion"},
        {L"<Unitname RealName=\"m\" DisplayedName=\"m\" />", L"Bad Tag in Unit Conversion"},
        {L"<Comment />", L"Bad Tag in Unit Conversion"},
    };
    for (const auto& c : cases)
    {
        Empty();
        GraphoniTest::TraceCapture traces;
        const cppstring broken = L"<Broken>\n<UnitName RealName=\"m\" DisplayedName=\"m\" />\n" + cppstring(c.element) +
                                    L"\n</Broken>\n";
        EXPECT_FALSE(Load(Document(kTemperature + broken + kDistance))) << Narrow(c.element);
        EXPECT_EQ(FamilyNames(), std::vector<cppstring>{L"Temperature"}) << Narrow(c.element);
        EXPECT_EQ(traces.CountContaining(c.trace), 1u) << Narrow(c.element) << "\n" << Narrow(traces.All());
    }
}

// A sensor converts each reading through evaluation at one value; an equation that needs more of
// the language would leave every converted reading without a value, so it fails the load.
TEST_F(UnitConversionsTest, OnlyWhatEvaluationAtOneValueComputesIsAccepted)
{
    const struct
    {
        const wchar_t* equation;
        bool accepted;
    } cases[] = {
        {L"x*9/5+32", true},
        {L"-(x-32)^2/1.8", true},
        {L"sqrt(x)+ln(x)+log(x)+exp(x)", true},
        {L"sin(x)+cos(x)+tan(x)+arcsin(x)+arccos(x)+arctan(x)", true},
        {L"sinh(x)+cosh(x)+tanh(x)", true},
        {L"atan2(x, 1)", false},
        {L"abs(x)", false},
        {L"2*round(x)", false},
        {L"x*a", false},  // a coefficient: no reading supplies its value
        {L"mean(x)", false},
    };
    for (const auto& c : cases)
    {
        Empty();
        GraphoniTest::TraceCapture traces;
        const cppstring family =
            L"<Angle><UnitConversion From=\"rad\" To=\"°\" Equation=\"" + cppstring(c.equation) + L"\" /></Angle>\n";
        EXPECT_EQ(Load(Document(kDistance + family)), c.accepted) << Narrow(c.equation);
        EXPECT_EQ(GUnitConversions::gvUnitConversions.size(), c.accepted ? 2u : 1u) << Narrow(c.equation);
        EXPECT_EQ(traces.CountContaining(L"Unit Conversion rad to ° uses what a reading cannot be converted with"),
                  c.accepted ? 0u : 1u)
            << Narrow(c.equation) << "\n" << Narrow(traces.All());
    }
}

// The top level holds the declaration (and any other "<?...?>" part) and exactly one root;
// anything else would leave the sensors without units, so it fails instead of loading nothing.
TEST_F(UnitConversionsTest, TheTopLevelMustHoldOneRoot)
{
    const cppstring root = L"<UnitConversions>" + kDistance + L"</UnitConversions>\n";
    const struct
    {
        cppstring document;
        bool loads;
    } cases[] = {
        {kDeclaration + root, true},
        {root, true},
        {kDeclaration + L"<?xml-stylesheet href=\"u.css\"?>\n" + root, true},
        {kDeclaration + root + root, false},
        {root + root, false},
        {kDeclaration, false},
    };
    for (const auto& c : cases)
    {
        Empty();
        GraphoniTest::TraceCapture traces;
        EXPECT_EQ(Load(c.document), c.loads) << Narrow(c.document);
        EXPECT_EQ(GUnitConversions::gvUnitConversions.size(), c.loads ? 1u : 0u) << Narrow(c.document);
        EXPECT_EQ(traces.CountContaining(L"needs one root element"), c.loads ? 0u : 1u) << Narrow(c.document);
    }
}

TEST_F(UnitConversionsTest, ADocumentTheReaderRejectsLoadsNothing)
{
    EXPECT_FALSE(Load(L""));
    EXPECT_FALSE(Load(kDeclaration + L"<UnitConversions From=\"unclosed>" + kDistance + L"</UnitConversions>"));
    EXPECT_FALSE(Load(Document(kDistance) + L"<Broken"));
    EXPECT_TRUE(GUnitConversions::gvUnitConversions.empty());
}

TEST_F(UnitConversionsTest, AnEmptyFamilyIsKept)
{
    ASSERT_TRUE(Load(Document(L"<Light />\n<Sound></Sound>\n" + kDistance)));
    EXPECT_EQ(FamilyNames(), (std::vector<cppstring>{L"Light", L"Sound", L"Distance"}));
    EXPECT_TRUE(GUnitConversions::gvUnitConversions[0].conversions.empty());
    EXPECT_TRUE(GUnitConversions::gvUnitConversions[1].realNames.empty());
}

TEST_F(UnitConversionsTest, NamesMapBetweenStoredAndShownFormsWithinTheirFamily)
{
    const cppstring second = L"<Temperature><UnitName RealName=\"R\" DisplayedName=\"Rankine\" /></Temperature>\n";
    ASSERT_TRUE(Load(Document(kTemperature + kDistance + second)));
    const struct
    {
        const wchar_t* family;
        const wchar_t* displayed;
        const wchar_t* real;
    } toReal[] = {
        {L"Temperature", L"kelvin", L"K"},
        {L"Temperature", L"    kelvin", L"K"},     // menu indentation
        {L"Temperature", L"  kelvin ", L"kelvin "},  // a trailing blank is part of the name
        {L"Temperature", L"\tkelvin", L"\tkelvin"},  // only blanks are indentation
        {L"Temperature", L"  Rankine", L"R"},        // found in the second family of that name
        {L"Temperature", L"Kelvin", L"Kelvin"},      // case counts
        {L"Distance", L"kelvin", L"kelvin"},         // another family's name
        {L"Pressure", L"  kelvin", L"kelvin"},       // no such family
    };
    for (const auto& c : toReal)
        EXPECT_EQ(GUnitConversions::GetRealNameFromDisplayedName(c.family, c.displayed), c.real)
            << Narrow(c.family) << " " << Narrow(c.displayed);

    const struct
    {
        const wchar_t* family;
        const wchar_t* real;
        const wchar_t* displayed;
    } toDisplayed[] = {
        {L"Temperature", L"°C", L"Celsius"},
        {L"Temperature", L"R", L"Rankine"},
        {L"Temperature", L" K", L" K"},
        {L"Temperature", L"k", L"k"},
        {L"Pressure", L"K", L"K"},
    };
    for (const auto& c : toDisplayed)
        EXPECT_EQ(GUnitConversions::GetDisplayedNameFromRealName(c.family, c.real), c.displayed)
            << Narrow(c.family) << " " << Narrow(c.real);
}

// Copies handed to sensors share the table's trees; freeing the table drops its own hold only,
// so a copy made before still converts.
TEST_F(UnitConversionsTest, FreeDropsTheTablesTreesWithoutPullingThemFromCopies)
{
    ASSERT_TRUE(Load(Document(kTemperature)));
    const SUnitConversion copy = GUnitConversions::gvUnitConversions[0].conversions[0];
    EXPECT_EQ(copy.tree, GUnitConversions::gvUnitConversions[0].conversions[0].tree);
    GUnitConversions::Free();
    ASSERT_EQ(GUnitConversions::gvUnitConversions.size(), 1u);
    for (const SUnitConversion& conversion : GUnitConversions::gvUnitConversions[0].conversions)
        EXPECT_EQ(conversion.tree, nullptr);
    EXPECT_DOUBLE_EQ(At(copy, 37.0), 98.6);
}

TEST_F(UnitConversionsTest, TheFileIsFoundInTheResourcesFolder)
{
    GFileRef file;
    ASSERT_TRUE(GUnitConversions::OSGetMasterUnitConversionsFileRef(&file));
    EXPECT_EQ(file.GetFileName(), L"UnitConversions.xml");

    const std::string empty = GraphoniTest::TemporaryHome() + "/no-resources";
    ASSERT_EQ(::mkdir(empty.c_str(), 0700) == 0 || errno == EEXIST, true);
    GraphoniTest::EnvironmentScope resources("GRAPHONI_RESOURCES", empty);
    EXPECT_FALSE(GUnitConversions::OSGetMasterUnitConversionsFileRef(&file));
    EXPECT_FALSE(GUnitConversions::Initialize());
    EXPECT_TRUE(GUnitConversions::gvUnitConversions.empty());
}

namespace
{
// How GNU units names each unit of the shipped file, by family; temperatures through its
// temperature functions, so offsets count as well as factors.
const std::map<cppstring, std::map<cppstring, std::string>> kGnuUnits = {
    {L"Temperature", {{L"°C", "tempC"}, {L"°F", "tempF"}, {L"K", "tempK"}}},
    {L"Pressure",
     {{L"kPa", "kPa"}, {L"atm", "atm"}, {L"mm Hg", "mmHg"}, {L"psi", "psi"}, {L"in Hg", "inHg"}, {L"mbar", "mbar"},
      {L"bar", "bar"}}},
    {L"Distance", {{L"m", "m"}, {L"cm", "cm"}, {L"mm", "mm"}, {L"ft", "ft"}, {L"in", "inch"}}},
    {L"Velocity", {{L"m/s", "m/s"}, {L"cm/s", "cm/s"}, {L"km/h", "km/hr"}, {L"ft/s", "ft/s"}, {L"mi/h", "mi/hr"}}},
    {L"Acceleration", {{L"m/s²", "m/s^2"}, {L"cm/s²", "cm/s^2"}, {L"ft/s²", "ft/s^2"}, {L"g", "gravity"}}},
    {L"Force", {{L"N", "N"}, {L"lb", "lbf"}}},
    {L"Energy", {{L"J", "J"}, {L"kJ", "kJ"}, {L"cal", "calorie"}, {L"kcal", "kilocalorie"}, {L"Wh", "W hr"}}},
    {L"Power", {{L"W", "W"}, {L"mW", "mW"}, {L"kW", "kW"}, {L"hp", "hp"}}},
    {L"Mass", {{L"g", "g"}, {L"kg", "kg"}, {L"oz", "oz"}, {L"lb", "lb"}}},
    {L"Angle", {{L"°", "degree"}, {L"rad", "radian"}}},
    {L"AngularVelocity", {{L"rad/s", "radian/s"}, {L"°/s", "degree/s"}, {L"rpm", "rpm"}}},
    {L"MagneticField", {{L"mT", "mT"}, {L"G", "gauss"}, {L"µT", "microT"}}},
    {L"Voltage", {{L"V", "V"}, {L"mV", "mV"}}},
    {L"Current", {{L"A", "A"}, {L"mA", "mA"}}},
    {L"FlowRate", {{L"L/s", "L/s"}, {L"mL/s", "mL/s"}, {L"L/min", "L/min"}, {L"gal/min", "gal/min"}}},
};

std::string Gnu(const cppstring& family, const cppstring& unit)
{
    const auto units = kGnuUnits.find(family);
    if (units == kGnuUnits.end())
        return std::string();
    const auto name = units->second.find(unit);
    return name == units->second.end() ? std::string() : name->second;
}
}  // namespace

TEST_F(UnitConversionsTest, TheShippedFileLoadsWholeAndEveryFamilyConvertsBetweenAllItsUnits)
{
    ASSERT_TRUE(GUnitConversions::Initialize()) << Narrow(m_traces.All());
    ASSERT_EQ(GUnitConversions::gvUnitConversions.size(), kGnuUnits.size());
    for (const SUnitConversionFamily& family : GUnitConversions::gvUnitConversions)
    {
        SCOPED_TRACE(Narrow(family.name));
        EXPECT_EQ(family.realNames.size(), kGnuUnits.at(family.name).size());
        const std::size_t units = family.realNames.size();
        EXPECT_EQ(family.conversions.size(), units * (units - 1));
        for (const cppstring& from : family.realNames)
            for (const cppstring& to : family.realNames)
            {
                std::size_t found = 0;
                for (const SUnitConversion& conversion : family.conversions)
                    found += conversion.fromUnits == from && conversion.toUnits == to ? 1 : 0;
                EXPECT_EQ(found, from == to ? 0u : 1u) << Narrow(from) << " to " << Narrow(to);
            }
        for (std::size_t i = 0; i < units; ++i)
            EXPECT_EQ(GUnitConversions::GetRealNameFromDisplayedName(family.name, L"   " + family.displayedNames[i]),
                      family.realNames[i]);
    }
}

TEST_F(UnitConversionsTest, TheShippedConversionsAgreeWithGnuUnits)
{
    ASSERT_TRUE(GUnitConversions::Initialize()) << Narrow(m_traces.All());
    struct Check
    {
        std::string what;
        double value;
    };
    std::vector<Check> checks;
    std::string input;
    const double values[] = {-17.5, 0.25, 1.0, 37.0, 1234.5};
    for (const SUnitConversionFamily& family : GUnitConversions::gvUnitConversions)
        for (const SUnitConversion& conversion : family.conversions)
        {
            const std::string from = Gnu(family.name, conversion.fromUnits);
            const std::string to = Gnu(family.name, conversion.toUnits);
            ASSERT_FALSE(from.empty() || to.empty())
                << "no GNU units name for " << Narrow(family.name) << ": " << Narrow(conversion.fromUnits) << " to "
                << Narrow(conversion.toUnits);
            const bool temperature = from.rfind("temp", 0) == 0;
            for (double value : values)
            {
                if (temperature && from == "tempK" && value < 0.0)
                    continue;  // below absolute zero
                std::ostringstream have;
                have.precision(17);
                if (temperature)
                    have << from << "(" << value << ")";
                else
                    have << value << " " << from;
                input += have.str() + "\n" + to + "\n";
                checks.push_back({Narrow(family.name) + ": " + have.str() + " in " + to, At(conversion, value)});
            }
        }

    std::istringstream answers(GraphoniTest::RunCommand({"units", "--terse", "--digits", "15"}, input));
    std::string line;
    std::size_t i = 0;
    for (; std::getline(answers, line); ++i)
    {
        ASSERT_LT(i, checks.size()) << line;
        std::istringstream number(line);
        double expected = 0.0;
        ASSERT_TRUE(number >> expected) << checks[i].what << ": GNU units said " << line;
        EXPECT_NEAR(checks[i].value, expected, 1e-5 * std::fabs(expected) + 1e-12) << checks[i].what;
    }
    EXPECT_EQ(i, checks.size());
}
}  // namespace InUnitConversionsTest
