// The checks of the column options dialogs: each message, question and focus code.
#include <limits>
#include <vector>

#include "ColumnOptionsKit.h"
#include "data/SColumnOptions.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnOptionChecksTest
{
using namespace ColumnOptionsTest;

namespace
{
using GRealNumbers::kNaN;
using GRealNumbers::kInf;

// A message (one button) or a question (Yes and No) with the text of a key.
struct SExpectedAlert
{
    const wchar_t* key;
    std::size_t buttons;
};
constexpr std::size_t kMessage = 1;
constexpr std::size_t kQuestion = 2;

class OptionChecks : public Document
{
protected:
    OptionChecks()
    {
        column = AppendColumn(run1, L"Position");
        AppendColumn(run1, L"Time");
        AppendColumn(AddDataSet(L"Run 2"), L"Velocity");
    }

    // The record of the edited column with only the given name to apply.
    SManualColumnMultiDlgOptions Renaming(const cppstring& name) const
    {
        SManualColumnMultiDlgOptions record;
        record.definition.setName = true;
        record.definition.name = name;
        record.definition.columnIDs = {column->GetID()};
        return record;
    }
    // A generation request for the edited column.
    SManualColumnMultiDlgOptions Generating(EGenerateType type, double start, double end, double increment,
                                            std::uint64_t number) const
    {
        SManualColumnMultiDlgOptions record;
        record.definition.columnIDs = {column->GetID()};
        record.definition.generateValues = true;
        record.definition.generateType = type;
        record.definition.start = start;
        record.definition.end = end;
        record.definition.increment = increment;
        record.definition.number = number;
        return record;
    }

    static void ExpectAlerts(const std::vector<SExpectedAlert>& expected, const std::string& what)
    {
        ASSERT_EQ(Alerts().size(), expected.size()) << what;
        for (std::size_t i = 0; i < expected.size(); ++i)
        {
            EXPECT_EQ(Alerts()[i].text, Text(expected[i].key)) << what;
            EXPECT_EQ(Alerts()[i].buttons, expected[i].buttons) << what;
        }
    }

    GColumn* column = nullptr;
};

TEST_F(OptionChecks, NamesEmptyIllegalOrTakenAreRefused)
{
    const cppstring separator = Text(L"IDSX_SEPARATOR");
    ASSERT_FALSE(separator.empty());
    struct SCase
    {
        cppstring name;
        std::int32_t code;
        std::vector<SExpectedAlert> alerts;
    };
    const std::vector<SCase> cases{
        {L"", GColumn::kFaultName, {{L"IDSX_EMPTY_NAME_ERROR", kMessage}}},
        {L"Run" + separator + L"X", GColumn::kFaultName, {{L"IDSX_ILLEGAL_CHARACTER_ERROR", kMessage}}},
        {L"Position", GColumn::kOptionsAccepted, {}},  // its own name
        {L"Velocity", GColumn::kOptionsAccepted, {}},  // another data set's column
        {L"Distance", GColumn::kOptionsAccepted, {}},
    };
    for (const SCase& c : cases)
    {
        Alerts().clear();
        SManualColumnMultiDlgOptions record = Renaming(c.name);
        const SManualColumnMultiDlgOptions before = record;
        EXPECT_EQ(GColumn::ValidateManualColumnMultiDlgOptions(&record), c.code) << GTextUtils::ConvertUTF16WideStringToUTF8String(c.name);
        ExpectAlerts(c.alerts, GTextUtils::ConvertUTF16WideStringToUTF8String(c.name));
        EXPECT_EQ(record, before) << "the check leaves the record alone";
    }
}

TEST_F(OptionChecks, ANameTakenInTheColumnsDataSetIsRefusedWithTheName)
{
    SManualColumnMultiDlgOptions record = Renaming(L"Time");
    EXPECT_EQ(GColumn::ValidateManualColumnMultiDlgOptions(&record), GColumn::kFaultName);
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0].text,
              GTextUtils::StringReplace(Text(L"IDSX_NAMES_MUST_BE_UNIQUE_ERROR"),
                                        Text(L"IDSX_NAMES_MUST_BE_UNIQUE_ERROR_SUB"), L"Time"));
    EXPECT_NE(Alerts()[0].text.find(L"Time"), cppstring::npos);

    // A new column is checked against the data sets chosen for it.
    record.existingColumns = false;
    record.definition.columnIDs.clear();
    record.dataSets.dataSetIDs = {run1->GetID()};
    EXPECT_EQ(GColumn::ValidateManualColumnMultiDlgOptions(&record), GColumn::kFaultName);
    record.definition.name = L"Position";
    EXPECT_EQ(GColumn::ValidateManualColumnMultiDlgOptions(&record), GColumn::kFaultName);
    record.definition.name = L"Acceleration";
    EXPECT_EQ(GColumn::ValidateManualColumnMultiDlgOptions(&record), GColumn::kOptionsAccepted);
}

TEST_F(OptionChecks, AShortNameLongerThanTheNameIsAskedAbout)
{
    struct SCase
    {
        cppstring shortName;
        bool answer;
        std::int32_t code;
        std::size_t questions;
    };
    for (const SCase& c : {SCase{L"Pos", false, GColumn::kOptionsAccepted, 0},
                           SCase{L"Distance", false, GColumn::kOptionsAccepted, 0},  // as long as the name
                           SCase{L"Distances", false, GColumn::kFaultShortName, 1},
                           SCase{L"Distances", true, GColumn::kOptionsAccepted, 1}})
    {
        Alerts().clear();
        Answers().assign({c.answer});
        SManualColumnMultiDlgOptions record = Renaming(L"Distance");
        record.definition.setShortName = true;
        record.definition.shortName = c.shortName;
        EXPECT_EQ(GColumn::ValidateManualColumnMultiDlgOptions(&record), c.code) << GTextUtils::ConvertUTF16WideStringToUTF8String(c.shortName);
        EXPECT_EQ(Alerts().size(), c.questions);
        if (c.questions == 1)
            ExpectAlerts({{L"IDSX_SHORT_NAME_TOO_LONG", kQuestion}}, "short name");
    }
    Answers().clear();
}

TEST_F(OptionChecks, GeneratedSequencesAreCheckedInOrder)
{
    struct SCase
    {
        const char* what;
        double start, end, increment;
        std::vector<bool> answers;
        std::int32_t code;
        std::vector<SExpectedAlert> alerts;
    };
    const std::vector<SCase> cases{
        {"start not a number", kNaN, kNaN, 0.0, {}, GColumn::kFaultStart, {{L"IDSX_ERROR_START_NAN", kMessage}}},
        {"end not a number", 0.0, kInf, kNaN, {}, GColumn::kFaultEnd, {{L"IDSX_ERROR_END_NAN", kMessage}}},
        {"increment not a number", 0.0, 1.0, kNaN, {}, GColumn::kFaultIncrement,
         {{L"IDSX_ERROR_INCREMENT_NAN", kMessage}}},
        {"zero increment", 0.0, 0.0, 0.0, {}, GColumn::kFaultIncrement, {{L"IDSX_ERROR_ZERO_INCREMENT", kMessage}}},
        {"start equals end", 5.0, 5.0, 1.0, {}, GColumn::kFaultStart, {{L"IDSX_ERROR_START_SAME_AS_END", kMessage}}},
        {"35,000 cells", 0.0, 34999.0, 1.0, {}, GColumn::kOptionsAccepted, {}},
        {"a negative step counts as its size", 0.0, 10.0, -0.5, {}, GColumn::kOptionsAccepted, {}},
        {"downwards", 10.0, 0.0, 1.0, {}, GColumn::kOptionsAccepted, {}},
    };
    for (const SCase& c : cases)
    {
        Alerts().clear();
        Answers().assign(c.answers.begin(), c.answers.end());
        SManualColumnMultiDlgOptions record = Generating(kGenerateSequence, c.start, c.end, c.increment, 0);
        EXPECT_EQ(GColumn::ValidateManualColumnMultiDlgOptions(&record), c.code) << c.what;
        ExpectAlerts(c.alerts, c.what);
    }
}

TEST_F(OptionChecks, ManyCellsAreAskedAboutAndTooManyRefused)
{
    const auto countText = [](double count) {
        return GTextUtils::RealToCPPString(count, 3, kFloatStyleGeneral, false);
    };
    struct SCase
    {
        double end;
        bool answer;
        std::int32_t code;
        const wchar_t* key;
        const wchar_t* sub;
        std::size_t buttons;
        double count;
    };
    for (const SCase& c :
         {SCase{35000.0, true, GColumn::kOptionsAccepted, L"IDSX_WARNING_A_LOT_OF_CELLS",
                L"IDSX_WARNING_A_LOT_OF_CELLS_SUB", kQuestion, 35001.0},
          SCase{35000.0, false, GColumn::kFaultCellCount, L"IDSX_WARNING_A_LOT_OF_CELLS",
                L"IDSX_WARNING_A_LOT_OF_CELLS_SUB", kQuestion, 35001.0},
          SCase{1000000.0, true, GColumn::kFaultCellCount, L"IDSX_TOO_MANY_CELLS", L"IDSX_TOO_MANY_CELLS_SUB",
                kMessage, 1000001.0}})
    {
        Alerts().clear();
        Answers().assign({c.answer});
        SManualColumnMultiDlgOptions record = Generating(kGenerateSequence, 0.0, c.end, 1.0, 0);
        EXPECT_EQ(GColumn::ValidateManualColumnMultiDlgOptions(&record), c.code) << c.end;
        ASSERT_EQ(Alerts().size(), 1u);
        EXPECT_EQ(Alerts()[0].text, GTextUtils::StringReplace(Text(c.key), Text(c.sub), countText(c.count)));
        EXPECT_EQ(Alerts()[0].buttons, c.buttons);
    }
    Answers().clear();
}

TEST_F(OptionChecks, RepeatedValuesAndNamesNeedAValueAndACount)
{
    struct SCase
    {
        const char* what;
        EGenerateType type;
        double start;
        std::uint64_t number;
        std::int32_t code;
        std::vector<SExpectedAlert> alerts;
    };
    const std::vector<SCase> cases{
        {"fill not a number", kGenerateConstant, kNaN, 4, GColumn::kFaultFillOrNumber,
         {{L"IDSX_ERROR_NUMERICFILL_NAN", kMessage}}},
        {"no values", kGenerateConstant, 2.5, 0, GColumn::kFaultFillOrNumber,
         {{L"IDSX_ERROR_NUMBER_NOT_POSITIVE", kMessage}}},
        {"four values", kGenerateConstant, 2.5, 4, GColumn::kOptionsAccepted, {}},
        {"no months", kGenerateMonthNames, kNaN, 0, GColumn::kFaultFillOrNumber,
         {{L"IDSX_ERROR_NUMBER_NOT_POSITIVE", kMessage}}},
        {"no short months", kGenerateShortMonthNames, 0.0, 0, GColumn::kFaultFillOrNumber,
         {{L"IDSX_ERROR_NUMBER_NOT_POSITIVE", kMessage}}},
        {"no weekdays", kGenerateWeekdayNames, 0.0, 0, GColumn::kFaultFillOrNumber,
         {{L"IDSX_ERROR_NUMBER_NOT_POSITIVE", kMessage}}},
        {"no short weekdays", kGenerateShortWeekdayNames, 0.0, 0, GColumn::kFaultFillOrNumber,
         {{L"IDSX_ERROR_NUMBER_NOT_POSITIVE", kMessage}}},
        {"a weekday", kGenerateWeekdayNames, kNaN, 1, GColumn::kOptionsAccepted, {}},
        {"data set names need nothing", kGenerateDataSetNames, kNaN, 0, GColumn::kOptionsAccepted, {}},
        {"column names need nothing", kGenerateColumnNames, kNaN, 0, GColumn::kOptionsAccepted, {}},
    };
    for (const SCase& c : cases)
    {
        Alerts().clear();
        SManualColumnMultiDlgOptions record = Generating(c.type, c.start, 0.0, 0.0, c.number);
        EXPECT_EQ(GColumn::ValidateManualColumnMultiDlgOptions(&record), c.code) << c.what;
        ExpectAlerts(c.alerts, c.what);
    }
}

TEST_F(OptionChecks, WipingOutDataIsAskedOnceForTheFirstColumnWithData)
{
    GColumn* one = AppendColumn(run1, L"One");
    one->AddValueCell(1.0);
    GColumn* two = AppendColumn(run1, L"Two");
    two->AddValueCell(1.0);
    two->AddValueCell(2.0);
    GColumn* three = AppendColumn(run1, L"Three");
    for (double x : {1.0, 2.0, 3.0})
        three->AddValueCell(x);

    struct SCase
    {
        bool answer;
        std::int32_t code;
    };
    for (const SCase& c : {SCase{false, GColumn::kFaultWipeOutRefused}, SCase{true, GColumn::kOptionsAccepted}})
    {
        Alerts().clear();
        Answers().assign({c.answer});
        SManualColumnMultiDlgOptions record = Generating(kGenerateConstant, 1.0, 0.0, 0.0, 3);
        record.definition.columnIDs = {one->GetID(), two->GetID(), three->GetID()};
        EXPECT_EQ(GColumn::ValidateManualColumnMultiDlgOptions(&record), c.code);
        ExpectAlerts({{L"IDSX_GENERATE_WILL_WIPEOUT_DATA", kQuestion}}, "wipe out");
    }
    // A single value is no data worth asking about; the next check still runs.
    Alerts().clear();
    SManualColumnMultiDlgOptions record = Generating(kGenerateConstant, 1.0, 0.0, 0.0, 0);
    record.definition.columnIDs = {one->GetID()};
    EXPECT_EQ(GColumn::ValidateManualColumnMultiDlgOptions(&record), GColumn::kFaultFillOrNumber);
    ExpectAlerts({{L"IDSX_ERROR_NUMBER_NOT_POSITIVE", kMessage}}, "one value");
    Answers().clear();
}

TEST_F(OptionChecks, NameFaultsComeBeforeGeneration)
{
    SManualColumnMultiDlgOptions record = Generating(kGenerateSequence, kNaN, 0.0, 0.0, 0);
    record.definition.setName = true;
    record.definition.name.clear();
    EXPECT_EQ(GColumn::ValidateManualColumnMultiDlgOptions(&record), GColumn::kFaultName);
    ExpectAlerts({{L"IDSX_EMPTY_NAME_ERROR", kMessage}}, "empty name");
    // Without generation nothing of it is checked.
    Alerts().clear();
    record = Generating(kGenerateSequence, kNaN, kNaN, kNaN, 0);
    record.definition.generateValues = false;
    EXPECT_EQ(GColumn::ValidateManualColumnMultiDlgOptions(&record), GColumn::kOptionsAccepted);
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(OptionChecks, DataSetChoices)
{
    const cppstring separator = Text(L"IDSX_SEPARATOR");
    struct SCase
    {
        const char* what;
        std::vector<StdIDT> ids;
        bool addToNew;
        cppstring newName;
        std::int32_t code;
        std::vector<SExpectedAlert> alerts;
    };
    const std::vector<SCase> cases{
        {"none chosen", {}, false, L"Run 3", GColumn::kFaultNoDataSet, {{L"IDSX_MUST_CHECK_A_DATASET", kMessage}}},
        {"none chosen, no name", {}, false, L"", GColumn::kFaultNoDataSet, {{L"IDSX_MUST_CHECK_A_DATASET", kMessage}}},
        {"one chosen", {run1->GetID()}, false, L"", GColumn::kDataSetsAccepted, {}},
        {"new, empty name", {}, true, L"", GColumn::kFaultNewDataSetName, {{L"IDSX_EMPTY_NAME_ERROR", kMessage}}},
        {"new, illegal name", {}, true, L"A" + separator + L"B", GColumn::kFaultNewDataSetName,
         {{L"IDSX_ILLEGAL_CHARACTER_ERROR", kMessage}}},
        {"new", {}, true, L"Run 3", GColumn::kDataSetsAccepted, {}},
    };
    for (const SCase& c : cases)
    {
        Alerts().clear();
        SDataSets dataSets;
        dataSets.dataSetIDs = c.ids;
        dataSets.addToNewDataSet = c.addToNew;
        dataSets.newDataSetName = c.newName;
        const SDataSets before = dataSets;
        EXPECT_EQ(GColumn::ValidateColumnOptionDataSets(&dataSets), c.code) << c.what;
        ExpectAlerts(c.alerts, c.what);
        EXPECT_EQ(dataSets, before);
    }
}

TEST_F(OptionChecks, DisplayOptionsAreAlwaysAccepted)
{
    SColumnOptions options = column->GetDisplayOptions();
    options.precision = -40;
    options.errorValue = kNaN;
    EXPECT_EQ(GColumn::ValidateColumnOptions(&options), 0);
    EXPECT_TRUE(Alerts().empty());
}
}  // namespace
}  // namespace InColumnOptionChecksTest
