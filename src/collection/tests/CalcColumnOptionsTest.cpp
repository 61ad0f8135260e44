// The checks of the calculated-column dialog's record, the dialog's live-readout decision and
// equations brought into the program's own text form.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "CalcColumnScene.h"
#include "FormulaHooks.h"
#include "Hooks.h"
#include "collection/GMBLBrain.h"
#include "data/SColumnOptions.h"
#include "formula/GMathEngine.h"
#include "sensors/GMBLSensor.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InCalcColumnOptionsTest
{
namespace
{
using GResourceText::Text;

// The alerts shown, and the answer the user gives to a Yes/No question.
struct SAlerts
{
    static std::vector<GUtils::SAlertRequest>& Shown()
    {
        static std::vector<GUtils::SAlertRequest> shown;
        return shown;
    }
    static bool& AnswerYes()
    {
        static bool yes = true;
        return yes;
    }
    static int Respond(const GUtils::SAlertRequest& request)
    {
        Shown().push_back(request);
        return request.buttons.size() == 2 && !AnswerYes() ? 1 : 0;
    }
};

class CalcColumnOptions : public CalcColumnTest::Scene
{
protected:
    CalcColumnOptions()
    {
        AddCalculated(L"B", L"\"Time\"*2", &m_b);
        AddCalculated(L"C", L"\"B\"+1", &m_c);
        m_destination = m_scene.World()->AddNewDataSet(L"Dest");
        m_destination->AddNewColumn(L"Time");
        m_other = m_scene.World()->AddNewDataSet(L"Other");
        m_other->AddNewColumn(L"Time");
        m_other->AddNewColumn(L"Extra");
        SAlerts::Shown().clear();
    }

    SCalcColumnMultiDlgOptions Editing(GColumn* column) const
    {
        SCalcColumnMultiDlgOptions options;
        options.existingColumns = true;
        options.definition.columnIDs = {column->GetID()};
        options.definition.setName = true;
        options.definition.name = column->GetName();
        options.definition.setEquation = true;
        options.definition.equation = L"\"Time\"*3";
        return options;
    }
    SCalcColumnMultiDlgOptions Defining(const cppstring& name) const
    {
        SCalcColumnMultiDlgOptions options;
        options.existingColumns = false;
        options.definition.destinationDataSet = m_destination->GetID();
        options.definition.setName = true;
        options.definition.name = name;
        options.definition.setEquation = true;
        options.definition.equation = L"\"Time\"*3";
        return options;
    }

    GraphoniTest::AlertResponderScope m_alerts{&SAlerts::Respond};
    GColumn* m_b = nullptr;
    GColumn* m_c = nullptr;
    GDataSet* m_destination = nullptr;
    GDataSet* m_other = nullptr;
};

GMBLSensor* AddSensor(GMBLBrain* controller, StdIDT columnID)
{
    auto* sensor = new GMBLSensor(controller, L"Sensor");
    controller->GetChildPtrList().push_back(sensor);
    sensor->SetSensorColumnID(columnID);
    return sensor;
}
}  // namespace

TEST_F(CalcColumnOptions, TheFirstFailureShowsOneMessageAndNamesItsField)
{
    struct SCase
    {
        const char* what;
        SCalcColumnMultiDlgOptions options;
        bool answerYes;
        int code;
        cppstring message;  // of the one alert shown; empty for none
    };
    auto edited = [this](auto change) {
        SCalcColumnMultiDlgOptions options = Editing(m_b);
        change(options.definition);
        return options;
    };
    auto defined = [this](const cppstring& name, auto change) {
        SCalcColumnMultiDlgOptions options = Defining(name);
        change(options.definition);
        return options;
    };
    const cppstring unique = Text(L"IDSX_NAMES_MUST_BE_UNIQUE_ERROR");
    const cppstring uniqueMarker = Text(L"IDSX_NAMES_MUST_BE_UNIQUE_ERROR_SUB");
    const std::vector<SCase> cases = {
        {"all well", Editing(m_b), true, 0, L""},
        {"empty name, nothing else checked", edited([](SCalcDefinition& d) { d.name.clear(); d.equation = L"(("; }),
         true, 1, Text(L"IDSX_EMPTY_NAME_ERROR")},
        {"separator in the name", edited([](SCalcDefinition& d) { d.name = L"a|b"; }), true, 1,
         Text(L"IDSX_ILLEGAL_CHARACTER_ERROR")},
        {"renamed like another column", edited([](SCalcDefinition& d) { d.name = L"Speed"; }), true, 1,
         GTextUtils::StringReplace(unique, uniqueMarker, L"Speed")},
        {"no name checks without the name flag", edited([](SCalcDefinition& d) {
             d.setName = false;
             d.name = L"Speed";
             d.setShortName = true;
             d.shortName = L"much longer than the name";
         }),
         true, 0, L""},
        {"a short name as long as the name", edited([](SCalcDefinition& d) { d.setShortName = true; d.shortName = L"X"; }),
         true, 0, L""},
        {"a longer short name refused", edited([](SCalcDefinition& d) {
             d.setShortName = true;
             d.shortName = L"XY";
             d.equation = L"((";
         }),
         false, 2, Text(L"IDSX_SHORT_NAME_TOO_LONG")},
        {"a longer short name kept", edited([](SCalcDefinition& d) { d.setShortName = true; d.shortName = L"XY"; }), true,
         0, Text(L"IDSX_SHORT_NAME_TOO_LONG")},
        {"no equation checks without the equation flag", edited([](SCalcDefinition& d) {
             d.setEquation = false;
             d.equation = L"((\"Nope";
         }),
         true, 0, L""},
        {"a parenthesis without partner", edited([](SCalcDefinition& d) { d.equation = L"(\"Time\"*2"; }), true, 3,
         GMathEngine::ParseCalcColumnEquationForErrors(L"(\"Time\"*2")},
        {"a column that does not exist", edited([](SCalcDefinition& d) { d.equation = L"\"Nope\"*2"; }), true, 3,
         GMathEngine::ParseCalcColumnEquationForErrors(L"\"Nope\"*2")},
        {"reads itself through C", edited([](SCalcDefinition& d) { d.equation = L"\"C\"*2"; }), true, 3,
         GTextUtils::StringReplace(GTextUtils::StringReplace(Text(L"IDSX_CIRCULAR_COLUMNS_IN_EXPRESSION"),
                                                             Text(L"IDSX_CIRCULAR_COLUMNS_IN_EXPRESSION_SUB1"), L"B"),
                                   Text(L"IDSX_CIRCULAR_COLUMNS_IN_EXPRESSION_SUB2"), L"Run 1")},
        {"analysis reads columns of the name being given", edited([](SCalcDefinition& d) {
             d.setName = false;
             d.name = L"Time";
             d.equation = L"analysis(\"Time\", 0, 1)";
         }),
         true, 3,
         GTextUtils::StringReplace(Text(L"IDSX_ANALYSIS_CIRCULAR_REF"), Text(L"IDSX_ANALYSIS_CIRCULAR_REF_SUB"), L"Time")},
        {"blank text parses to nothing", edited([](SCalcDefinition& d) { d.equation = L"   "; }), true, 3,
         Text(L"IDSX_NOTHING_TO_PARSE")},
        {"a new column", defined(L"Fresh", [](SCalcDefinition&) {}), true, 0, L""},
        {"a new column named like one of the destination's", defined(L"Time", [](SCalcDefinition&) {}), true, 1,
         GTextUtils::StringReplace(unique, uniqueMarker, L"Time")},
        {"a new column named like one of a similar data set only", defined(L"Extra", [](SCalcDefinition&) {}), true, 1,
         GTextUtils::StringReplace(unique, uniqueMarker, L"Extra")},
        {"a new column is not tested for circles", defined(L"Fresh", [](SCalcDefinition& d) { d.equation = L"\"Time\"+1"; }),
         true, 0, L""},
    };
    for (const SCase& c : cases)
    {
        SAlerts::Shown().clear();
        SAlerts::AnswerYes() = c.answerYes;
        SCalcColumnMultiDlgOptions options = c.options;
        EXPECT_EQ(GCalcColumnSource::ValidateCalcColumnMultiDlgOptions(&options), c.code) << c.what;
        EXPECT_EQ(options, c.options) << c.what << ": the record stays as it came";
        if (c.message.empty())
        {
            EXPECT_TRUE(SAlerts::Shown().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(SAlerts::Shown().size(), 1u) << c.what;
        const GUtils::SAlertRequest& shown = SAlerts::Shown().front();
        // The alert shows the first sentence in bold and the rest below it.
        EXPECT_EQ(shown.info.empty() ? cppstring(shown.message) : cppstring(shown.message + L" " + shown.info), c.message) << c.what;
    }
    EXPECT_EQ(m_b->GetName(), L"B") << "nothing was applied";
}

TEST_F(CalcColumnOptions, TheLiveReadoutIsOfferedForEquationsReachingASensorsColumn)
{
    GColumn* computed = nullptr;
    AddCalculated(L"Speed x 2", L"\"Speed\"*2", &computed);
    GColumn* further = nullptr;
    AddCalculated(L"Further", L"\"Speed x 2\"+1", &further);
    GDataSet* second = m_scene.World()->AddNewDataSet(L"Run 2");
    second->AddNewColumn(L"Speed");
    m_run->SetLatest(true);

    EXPECT_FALSE(GCalcColumnSource::IsShowShowLiveReadoutControl(L"\"Speed\"*2")) << "no data-collection controller";

    auto controller = std::make_unique<GMBLBrain>(nullptr);
    AddSensor(controller.get(), m_speed->GetID());
    AddSensor(controller.get(), 0);  // fills no column
    struct SCase
    {
        const wchar_t* equation;
        bool offered;
    };
    const SCase cases[] = {
        {L"\"Speed\"*2", true},
        {L"\"Run 1|Speed\"+1", true},
        {L"\"Further\"", true},
        {L"3*\"Speedx2\"", true},
        {L"\" Speed x 2 \"", true},
        {L"\"Time\"*2", false},
        {L"\"B\"+\"C\"", false},
        {L"Speed*2", false},
        {L"\"Run 2|Speed\"", false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(GCalcColumnSource::IsShowShowLiveReadoutControl(c.equation), c.offered) << c.equation;

    m_run->SetLatest(false);
    EXPECT_FALSE(GCalcColumnSource::IsShowShowLiveReadoutControl(L"\"Speed\"*2")) << "no latest data set";
}

TEST_F(CalcColumnOptions, EquationsComeBackInTheProgramsOwnForm)
{
    const cppstring once = GCalcColumnSource::ProcessEquationString(L"\"Time\"  *2+\"Run 1|Speed\"", m_run->GetID());
    EXPECT_NE(once.find(L"Time"), cppstring::npos);
    EXPECT_NE(once.find(L"Speed"), cppstring::npos);
    EXPECT_EQ(GCalcColumnSource::ProcessEquationString(once, m_run->GetID()), once) << "already in that form";
    EXPECT_TRUE(GCalcColumnSource::ProcessEquationString(L"\"Time\"*(", m_run->GetID()).empty());
}
// A trial evaluation that throws is reported as an evaluation error of the equation, once per
// validation, and the tree's error is left for the next evaluation to set.
TEST_F(CalcColumnOptions, ATrialEvaluationThatThrowsIsAnEquationError)
{
    const GraphoniTest::StandardCurveQueryScope throwing(
        [](std::uint64_t, std::uint64_t, const std::vector<double>&, std::vector<double>*) -> bool {
            throw std::runtime_error("curve fit failed");
        });
    for (const bool editing : {true, false})
    {
        SAlerts::Shown().clear();
        SCalcColumnMultiDlgOptions options = editing ? Editing(m_b) : Defining(L"Fresh");
        options.definition.equation = L"ElectrophoresisInterpolate(\"Time\", \"Time\", \"Time\")";
        EXPECT_EQ(GCalcColumnSource::ValidateCalcColumnMultiDlgOptions(&options), 3) << editing;
        ASSERT_EQ(SAlerts::Shown().size(), 1u) << editing;
        const GUtils::SAlertRequest& shown = SAlerts::Shown().front();
        EXPECT_EQ(shown.info.empty() ? cppstring(shown.message) : cppstring(shown.message + L" " + shown.info),
                  Text(L"IDSX_EVALUATION_ERROR"))
            << editing;
    }
    EXPECT_EQ(m_b->GetName(), L"B");
}
}  // namespace InCalcColumnOptionsTest
