// Generated values: what each kind makes, the limits on counts, and that a failure keeps the
// cells the column had.
// Compiled alone: it replaces operator new, which must stand outside the batch's namespaces.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "DataWorldScene.h"
#include "Hooks.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "objects/GMsg.h"
#include "objects/tests/ApplicationStandIn.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// Running out of memory on demand: while armed, every allocation of at least that many bytes
// fails. Off (0) for every other test of the program.
namespace
{
std::atomic<std::size_t> gFailAllocationsFrom{0};
}  // namespace

// Every unaligned form is replaced, so that whatever allocates also frees with the same pair
// (sanitizers check that).
namespace
{
void* Allocate(std::size_t size)
{
    const std::size_t limit = gFailAllocationsFrom.load(std::memory_order_relaxed);
    if (limit != 0 && size >= limit)
        return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

void* operator new(std::size_t size)
{
    if (void* memory = Allocate(size))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    if (void* memory = Allocate(size))
        return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace
{
struct SAlertSeen
{
    std::wstring text;
    std::size_t buttons = 0;
};
std::vector<SAlertSeen> gAlerts;
int gAnswer = 0;  // 0: the first button (Yes, OK)

int Answer(const GUtils::SAlertRequest& request)
{
    gAlerts.push_back({request.message + L" " + request.info, request.buttons.size()});
    return gAnswer;
}

class ListenerOfData : public GStdObject
{
public:
    explicit ListenerOfData(GStdObject* parent) : GStdObject(kPageGraphCartesianType, parent) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kDataChanged)
            ++dataChanged;
        return GStdObject::Message(message, data);
    }
    int dataChanged = 0;
};

class ColumnGenerateTest : public ::testing::Test
{
protected:
    ColumnGenerateTest()
    {
        gAlerts.clear();
        gAnswer = 0;
        m_dataSet = AddDataSet(L"Run 1", true);
        m_column = GraphoniTest::AppendColumn(m_dataSet, L"Values");
        m_listener = new ListenerOfData(m_brain.World());
        m_brain.World()->GetChildPtrList().push_back(m_listener);
        m_column->RegisterListener(m_listener->GetID());
    }

    // Not the kit's AppendDataSet: the stand-in's world is no data world.
    GDataSet* AddDataSet(const cppstring& name, bool shown)
    {
        auto* dataSet = new GDataSet(m_brain.World());
        m_brain.World()->GetChildPtrList().push_back(dataSet);
        dataSet->SetName(name);
        dataSet->SetShowInDataBrowser(shown);
        return dataSet;
    }

    std::vector<double> Numbers() const
    {
        const auto numbers = m_column->GetCellNumbers();
        return std::vector<double>(numbers.begin(), numbers.end());
    }

    std::vector<cppstring> Texts() const
    {
        std::vector<cppstring> texts;
        for (GColumn::CellRow row = 0; row < m_column->GetNumberOfCells(); ++row)
        {
            EXPECT_EQ(m_column->GetCell(row).GetType(), kCellText) << "row " << row;
            texts.push_back(m_column->GetCellText(row));
        }
        return texts;
    }

    static cppstring Name(const wchar_t* key, int k)
    {
        return QLBResourceStrings::GetStringByIndex(QLBResourceStrings::GetStringIndexByKey(key) + k);
    }

    GraphoniTest::AlertResponderScope m_alerts{&Answer};
    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet = nullptr;
    GColumn* m_column = nullptr;
    ListenerOfData* m_listener = nullptr;
};

TEST_F(ColumnGenerateTest, SequencesStepFromStartToEndLandingOnRoundedValues)
{
    struct SCase
    {
        double start, end, increment;
        std::vector<double> values;
    };
    const std::vector<SCase> cases = {
        {0, 10, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {10, 0, 1, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {10, 0, -1, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {0, 10, -5, {0, 5, 10}},
        {0, 0.3, 0.1, {0, 0.1, 0.2, 0.3}},
        {0, 1, 0.3, {0, 0.3, 0.6, 0.9}},
        {1, 1.5, 0.25, {1, 1.25, 1.5}},
    };
    for (const SCase& c : cases)
    {
        EXPECT_TRUE(m_column->GenerateData(kGenerateSequence, c.start, c.end, c.increment, 0, 0));
        EXPECT_EQ(Numbers(), c.values) << c.start << " to " << c.end << " by " << c.increment;
    }
    EXPECT_TRUE(gAlerts.empty());
}

TEST_F(ColumnGenerateTest, ALongSequenceStopsAtTheMostCellsAColumnHolds)
{
    EXPECT_TRUE(m_column->GenerateData(kGenerateSequence, 0, 2000000, 1, 0, 0));
    ASSERT_EQ(m_column->GetNumberOfCells(), 1000000u);
    EXPECT_EQ(m_column->GetCellValue(999999), 999999.0);
}

TEST_F(ColumnGenerateTest, TheRequestIsRecordedAndAppendingsEffectsFollowTheValues)
{
    m_column->AddValueCell(50.0);
    m_listener->dataChanged = 0;
    EXPECT_TRUE(m_column->GenerateData(kGenerateSequence, 0.5, -0.25, 0.25, 3, 9));

    EXPECT_TRUE(m_column->IsGenerateValues());
    EXPECT_EQ(m_column->GetGenerateType(), kGenerateSequence);
    EXPECT_EQ(m_column->GetStart(), 0.5);
    EXPECT_EQ(m_column->GetEnd(), -0.25);
    EXPECT_EQ(m_column->GetIncrement(), 0.25);
    EXPECT_EQ(m_column->GetNameStart(), 3u);
    EXPECT_EQ(m_column->GetNumber(), 9u);

    EXPECT_EQ(Numbers(), (std::vector<double>{0.5, 0.25, 0, -0.25}));
    EXPECT_EQ(m_column->GetPrecision(), 2) << "automatic decimals";
    EXPECT_EQ(m_column->GetLiveDataValue(), -0.25);
    double minimum = 0, maximum = 0;
    GColumn::CellRow minRow = 0, maxRow = 0;
    ASSERT_TRUE(m_column->GetValidMin(&minimum, &minRow, false));
    ASSERT_TRUE(m_column->GetValidMax(&maximum, &maxRow, false));
    EXPECT_EQ(minimum, -0.25);
    EXPECT_EQ(minRow, 3u);
    EXPECT_EQ(maximum, 0.5);
    EXPECT_EQ(maxRow, 0u);
    EXPECT_GE(m_listener->dataChanged, 1) << "the old cells went";
}

TEST_F(ColumnGenerateTest, ConstantsRepeatTheStartAsNumbersOrAsTextsInATextColumn)
{
    EXPECT_TRUE(m_column->GenerateData(kGenerateConstant, 2.5, 0, 0, 0, 4));
    EXPECT_EQ(Numbers(), (std::vector<double>{2.5, 2.5, 2.5, 2.5}));

    m_column->SetDataType(kColumnDataTypeText);
    EXPECT_TRUE(m_column->GenerateData(kGenerateConstant, 2.5, 0, 0, 0, 4));
    const cppstring text = GTextUtils::RealToCPPString(2.5, 3, kFloatStyleGeneral, false);
    EXPECT_EQ(text, L"2.5");
    EXPECT_EQ(Texts(), (std::vector<cppstring>{text, text, text, text}));
    EXPECT_EQ(m_column->GetLiveDataValue(), 3.0) << "a text's live value is its row";
}

TEST_F(ColumnGenerateTest, NamesRunOnFromTheNameStartAndWrapAround)
{
    EXPECT_TRUE(m_column->GenerateData(kGenerateMonthNames, 0, 0, 0, 10, 4));
    EXPECT_EQ(Texts(), (std::vector<cppstring>{Name(L"IDSX_MONTH_NAME", 10), Name(L"IDSX_MONTH_NAME", 11),
                                               Name(L"IDSX_MONTH_NAME", 0), Name(L"IDSX_MONTH_NAME", 1)}));
    EXPECT_EQ(Texts()[0], L"November");

    EXPECT_TRUE(m_column->GenerateData(kGenerateShortMonthNames, 0, 0, 0, 23, 1));
    EXPECT_EQ(Texts(), std::vector<cppstring>{L"Dec"});

    EXPECT_TRUE(m_column->GenerateData(kGenerateWeekdayNames, 0, 0, 0, 0, 7));
    std::vector<cppstring> week;
    for (int k = 0; k < 7; ++k)
        week.push_back(Name(L"IDSX_DAY_OF_WEEK_NAME", k));
    EXPECT_EQ(Texts(), week);
    EXPECT_EQ(week.front(), L"Sunday");
    EXPECT_EQ(week.back(), L"Saturday");

    EXPECT_TRUE(m_column->GenerateData(kGenerateShortWeekdayNames, 0, 0, 0, 8, 2));
    EXPECT_EQ(Texts(), (std::vector<cppstring>{L"Mon", L"Tue"}));
}

TEST_F(ColumnGenerateTest, DataSetAndColumnNames)
{
    GDataSet* hidden = AddDataSet(L"Fit", false);
    GColumn* fitted = GraphoniTest::AppendColumn(hidden, L"Fitted");
    GDataSet* second = AddDataSet(L"Run 2", true);
    GColumn* other = GraphoniTest::AppendColumn(second, L"Other");
    auto* model = new GQLBData(kFunctionModelType, second);
    second->GetChildPtrList().push_back(model);
    model->SetName(L"Model", false);

    EXPECT_TRUE(m_column->GenerateData(kGenerateDataSetNames, 0, 0, 0, 0, 0));
    EXPECT_EQ(Texts(), (std::vector<cppstring>{L"Run 1", L"Run 2"}));

    EXPECT_TRUE(m_column->GenerateData(kGenerateColumnNames, 0, 0, 0, 0, 0));
    EXPECT_EQ(Texts(), (std::vector<cppstring>{m_column->GetFullName(), fitted->GetFullName(), other->GetFullName(),
                                               model->GetFullName()}));
}

TEST_F(ColumnGenerateTest, AnUnknownKindLeavesTheColumnEmpty)
{
    m_column->AddValueCell(1.0);
    EXPECT_TRUE(m_column->GenerateData(static_cast<EGenerateType>(8), 0, 0, 0, 0, 5));
    EXPECT_TRUE(m_column->IsEmpty());
}

TEST_F(ColumnGenerateTest, CountsOfRepeatedValuesAndNamesAreBounded)
{
    struct SCase
    {
        EGenerateType type;
        std::uint64_t number;
        int answer;
        std::size_t alertButtons;  // 0: no alert
        bool generated;
    };
    const SCase cases[] = {
        {kGenerateConstant, 1000000000000ULL, 0, 1, false},  // too many: refused at once
        {kGenerateMonthNames, 1000001, 0, 1, false},
        {kGenerateConstant, 35001, 1, 2, false},  // a lot: the user says No
        {kGenerateWeekdayNames, 35001, 0, 2, true},  // a lot: the user says Yes
        {kGenerateConstant, 35000, 0, 0, true},
        {kGenerateConstant, 1000000, 0, 2, true},
    };
    for (const SCase& c : cases)
    {
        m_column->SetCells({});
        m_column->AddValueCell(7.0);
        gAlerts.clear();
        gAnswer = c.answer;
        EXPECT_EQ(m_column->GenerateData(c.type, 1.0, 0, 0, 0, c.number), c.generated) << c.number;
        ASSERT_EQ(gAlerts.size(), c.alertButtons == 0 ? 0u : 1u) << c.number;
        if (c.alertButtons != 0)
        {
            EXPECT_EQ(gAlerts[0].buttons, c.alertButtons) << c.number;
            const cppstring count = GTextUtils::RealToCPPString(static_cast<double>(c.number), 3, kFloatStyleGeneral, false);
            EXPECT_NE(gAlerts[0].text.find(count), std::wstring::npos) << c.number;
        }
        if (c.generated)
        {
            EXPECT_EQ(m_column->GetNumberOfCells(), c.number);
        }
        else
        {
            EXPECT_EQ(Numbers(), std::vector<double>{7.0}) << "the old cells stay";
        }
    }
}

TEST_F(ColumnGenerateTest, RunningOutOfMemoryKeepsTheOldCellsAndSaysSo)
{
    m_column->AddValueCell(7.0);
    m_column->AddValueCell(8.0);
    m_listener->dataChanged = 0;
    struct SCase
    {
        EGenerateType type;
        double start, end, increment;
        std::uint64_t number;
    };
    const SCase cases[] = {
        {kGenerateConstant, 1.0, 0, 0, 200000},
        {kGenerateSequence, 0, 500000, 1, 0},
        {kGenerateMonthNames, 0, 0, 0, 200000},
    };
    for (const SCase& c : cases)
    {
        gAlerts.clear();
        gFailAllocationsFrom = 1u << 20;
        const bool generated = m_column->GenerateData(c.type, c.start, c.end, c.increment, 0, c.number);
        gFailAllocationsFrom = 0;
        EXPECT_FALSE(generated) << c.type;
        EXPECT_EQ(Numbers(), (std::vector<double>{7.0, 8.0})) << c.type;
        ASSERT_FALSE(gAlerts.empty()) << c.type;
        const cppstring message = QLBResourceStrings::StringValueForKey(L"IDSX_NOT_ENOUGH_MEMORY");
        EXPECT_EQ(gAlerts.back().buttons, 1u) << c.type;
        EXPECT_NE(gAlerts.back().text.find(message.substr(0, 20)), std::wstring::npos) << c.type;
    }
    EXPECT_EQ(m_listener->dataChanged, 0);
    EXPECT_EQ(m_column->GetLiveDataValue(), 8.0);
}
}  // namespace
