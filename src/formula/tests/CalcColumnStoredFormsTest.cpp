// Calculated columns in stored documents: the equation block written and read back over real
// columns, the handheld's definitions written beside the equation, the handheld's recorded input
// columns brought into the equation, and the 3.0 block of derived sources opened as current
// sources.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BasePreferences.h"
#include "CommaLocale.h"
#include "DataHooks.h"
#include "DataWorldScene.h"
#include "FormulaHooks.h"
#include "Hooks.h"
#include "MessageHooks.h"
#include "core/SStdIDPair.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataSource.h"
#include "data/GDataWorld.h"
#include "fileio/GFileIO.h"
#include "formula/G3_0CalcColumnSource.h"
#include "formula/GCalcColumnNBFunctionDefinitions.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GFFTSource.h"
#include "formula/GHistogramSource.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/SMessage.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InCalcColumnStoredFormsTest
{
namespace
{
EFileSaveContext g_saveContext = kFileSaveUser;
std::vector<SMathConstant> g_constants;

SDocumentFileQueries FileQueries()
{
    SDocumentFileQueries queries;
    queries.fileSaveContext = [] { return g_saveContext; };
    return queries;
}

SFormulaDocumentQueries FormulaQueries()
{
    SFormulaDocumentQueries queries;
    queries.mathConstants = [] { return g_constants; };
    queries.mathConstantIndex = [](const cppstring& name) {
        for (std::size_t i = g_constants.size(); i-- > 0;)
            if (g_constants[i].name == name)
                return static_cast<long>(i);
        return -1L;
    };
    return queries;
}

// The text between a tag's start and end forms; "(absent)" when the block lacks the tag.
std::wstring TagText(const std::wstring& block, const std::wstring& tag)
{
    const std::wstring start = L"<" + tag + L">";
    const std::size_t at = block.find(start);
    if (at == std::wstring::npos)
        return L"(absent)";
    const std::size_t end = block.find(L"</" + tag + L">", at);
    return block.substr(at + start.size(), end - at - start.size());
}

std::wstring Ids(std::initializer_list<const GColumn*> columns)
{
    std::wstring text;
    for (const GColumn* column : columns)
        text += GTextUtils::Size_tToCPPString(column->GetID()) + L" ";
    return text;
}

class CalcColumnStoredForms : public ::testing::Test
{
protected:
    CalcColumnStoredForms()
        : m_application(kApplicationBrainType, nullptr), m_messenger(&m_application), m_files(FileQueries()),
          m_formulas(FormulaQueries())
    {
        GFileIO::InitTagTypes();
        QLBResourceStrings::LoadResourceStrings();
        g_saveContext = kFileSaveUser;
        g_constants.clear();
        m_run = GraphoniTest::AddDataSet(&m_world, L"Run 1", {L"Time", L"X", L"Y", L"Z", L"Out"});
    }
    ~CalcColumnStoredForms() override
    {
        GMessenger::DeleteAllPendingMessages();
        m_sources.clear();
    }

    GColumn* Column(const cppstring& name) const { return m_run->GetColumn(name); }

    GCalcColumnSource* Calculated(const cppstring& equation)
    {
        auto source = std::make_unique<GCalcColumnSource>(nullptr);
        source->SetEquation(equation);
        source->SetOutputColumnID(Column(L"Out")->GetID());
        m_sources.push_back(std::move(source));
        return static_cast<GCalcColumnSource*>(m_sources.back().get());
    }

    static std::wstring Write(GCalcColumnSource* source)
    {
        std::wostringstream out;
        source->WriteToXMBLStream(&out);
        return out.str();
    }

    GCalcColumnSource* Read(const std::wstring& block)
    {
        auto source = std::make_unique<GCalcColumnSource>(nullptr);
        std::wistringstream in(block);
        GFileIO reader(&in, 0, cppstring());
        EXPECT_EQ(reader.GetNextTag(), kTagCalcColumnSource2);
        source->ReadFromFile(&reader);
        m_sources.push_back(std::move(source));
        return static_cast<GCalcColumnSource*>(m_sources.back().get());
    }

    // Reads a 3.0 block and makes its sources, which the test then owns.
    std::vector<GDataSource*> ReadOldBlock(const std::wstring& body)
    {
        const std::wstring block = L"<CalcColumnSource>\n" + body + L"</CalcColumnSource>\n";
        std::wistringstream in(block);
        GFileIO reader(&in, 0, cppstring());
        EXPECT_EQ(reader.GetNextTag(), kTagCalcColumnSource);
        G3_0CalcColumnSource old;
        old.DisableBroadcasting();
        old.ReadFromFile(&reader);
        std::vector<GDataSource*> made;
        old.CreateNewObjects([&](std::unique_ptr<GDataSource> source) {
            made.push_back(source.get());
            m_sources.push_back(std::move(source));
            return made.back();
        });
        m_oldID = old.GetID();
        return made;
    }

    static bool Posted(StdIDT target, GMsg::EMessage message)
    {
        for (const SMessage& record : GMessenger::GetPendingMessages())
            if (record.targetID == target && record.message == message)
                return true;
        return false;
    }

    GStdObject m_application;
    GraphoniTest::ApplicationObjectScope m_messenger;
    GraphoniTest::DocumentFileQueriesScope m_files;
    GraphoniTest::FormulaDocumentQueriesScope m_formulas;
    GDataWorld m_world{nullptr};
    GDataSet* m_run = nullptr;
    std::vector<std::unique_ptr<GStdObject>> m_sources;
    StdIDT m_oldID = 0;
};

// ---- The current block ----

TEST_F(CalcColumnStoredForms, TheEquationComesBackWithItsOptionsAndOutput)
{
    // Numbers come back as typed, whatever their size or digits.
    for (const wchar_t* equation : {L"\"Time\"*2", L"sqrt(\"X\")+max2(\"Y\", 3)", L"derivative(\"Y\", \"Time\")",
                                    L"\"Time\"*1234567+0.000123456789", L"\"X\"/6.02214076E+23"})
    {
        GCalcColumnSource* original = Calculated(equation);
        original->SetWantNANs(false);
        original->SetIsEquationUserEditable(false);
        const std::wstring block = Write(original);
        const StdIDT id = original->GetID();
        m_sources.pop_back();
        GCalcColumnSource* copy = Read(block);
        EXPECT_EQ(copy->GetEquation(), equation) << block;
        EXPECT_EQ(copy->GetOutputColumnID(), Column(L"Out")->GetID());
        EXPECT_FALSE(copy->IsWantNANs());
        EXPECT_FALSE(copy->IsEquationUserEditable());
        EXPECT_EQ(copy->GetID(), id);
        EXPECT_EQ(Write(copy), block) << "a block read back writes the same block";
    }
}

// An equation that does not parse has no tree to write from: the typed text is stored instead
// of nothing.
TEST_F(CalcColumnStoredForms, AnEquationThatDoesNotParseKeepsItsText)
{
    for (const wchar_t* equation : {L"\"Time\"*", L"\"No such column\"+1", L"sqrt(\"X\""})
    {
        GCalcColumnSource* original = Calculated(equation);
        const std::wstring block = Write(original);
        EXPECT_EQ(TagText(block, L"CalcEquation"), equation);
        EXPECT_EQ(original->GetTreeRoot(), nullptr);
        EXPECT_EQ(Read(block)->GetEquation(), equation);
    }
    // Typed with a decimal comma, it is stored with a point and comes back as typed.
    const GraphoniTest::BasePreferencesScope preferences(GraphoniTest::CommaLocale());
    for (const wchar_t* equation : {L"2,5*\"X\"+", L"max2(\"X\"; 1,5"})
    {
        GCalcColumnSource* original = Calculated(equation);
        const std::wstring block = Write(original);
        EXPECT_EQ(original->GetTreeRoot(), nullptr) << equation;
        EXPECT_EQ(TagText(block, L"CalcEquation").find(L"2,5"), std::wstring::npos) << block;
        EXPECT_EQ(Read(block)->GetEquation(), equation) << block;
    }
}

// ---- The handheld's definitions ----

TEST_F(CalcColumnStoredForms, AHandheldSaveWritesTheCompletedDefinition)
{
    SMathConstant k;
    k.name = L"k";
    k.value = 2.5;
    g_constants = {k};
    const GColumn* time = Column(L"Time");
    const GColumn* x = Column(L"X");
    const GColumn* y = Column(L"Y");
    const GColumn* z = Column(L"Z");
    struct Case
    {
        std::wstring equation;
        std::wstring function;
        std::wstring columns;
        std::wstring coefficients;
    };
    const Case cases[] = {
        {L"\"X\"+5", L"XaddA()", Ids({x}), L"5 "},
        {L"10/\"X\"", L"AdivX()", Ids({x}), L"10 "},
        // A constant as A: its value at the save.
        {L"k/\"X\"", L"AdivX()", Ids({x}), L"2.5 "},
        {L"\"X\"+\"Y\"", L"XaddY()", Ids({x, y}), L""},
        {L"\"X\"*\"X\"", L"XdotY()", Ids({x}), L""},
        {L"0.000001234*\"X\"^2+3*\"X\"+1234567", L"QUADRATIC()", Ids({x}), L"1.234e-06 3 1.23457e+06 "},
        {L"derivative(\"Y\", \"Time\")", L"derivative()", Ids({y, time}), L""},
        // The constant's value goes where the constant stands among the arguments.
        {L"stepColumnBased(\"Time\", 1, k, 2, 3)", L"stepColumnBased()", Ids({time}), L"1 2.5 2 3 "},
        // The three columns in the order written, whatever the tree gives.
        {L"sqrt(\"Z\"*\"Z\"+\"X\"*\"X\"+\"Y\"*\"Y\")", L"sqrtXXaddYYaddZZ()", Ids({z, x, y}), L""},
        // No definition: none of the four tags.
        {L"sqrt(\"Z\"*\"X\"+\"X\"*\"X\"+\"Y\"*\"Y\")", L"(absent)", L"(absent)", L"(absent)"},
        {L"\"X\"*\"Y\"*\"Z\"", L"(absent)", L"(absent)", L"(absent)"},
        {L"stepColumnBased(\"Time\", 1, 4, 2, 3)", L"(absent)", L"(absent)", L"(absent)"},
        {L"stepColumnBased(\"Time\", 1, unknown, 2, 3)", L"(absent)", L"(absent)", L"(absent)"},
    };
    for (const Case& c : cases)
    {
        GCalcColumnSource* source = Calculated(c.equation);
        g_saveContext = kFileSaveUser;
        EXPECT_EQ(TagText(Write(source), L"CalcFunction"), L"(absent)") << "an ordinary save";
        g_saveContext = kFileSaveHandheld;
        const std::wstring block = Write(source);
        EXPECT_EQ(TagText(block, L"CalcFunction"), c.function) << c.equation;
        EXPECT_EQ(TagText(block, L"CalcFunctionColumnArray"), c.columns) << c.equation;
        EXPECT_EQ(TagText(block, L"CalcFunctionCoefficientArray"), c.coefficients) << c.equation;
        const bool written = c.function != L"(absent)";
        EXPECT_EQ(TagText(block, L"CalcFunctionUserParameterArray"), written ? L"" : L"(absent)") << c.equation;
        // The definition tags sit between the output column and the flags.
        if (written)
        {
            EXPECT_LT(block.find(L"<CalcOutColumnID>"), block.find(L"<CalcFunction>"));
            EXPECT_LT(block.find(L"<CalcFunctionUserParameterArray>"), block.find(L"<CalcWantNANs>"));
        }
        // Read back in this program, the equation is what counts.
        if (c.function != L"QUADRATIC()")
        {
            EXPECT_EQ(Read(block)->GetEquation(), c.equation);
        }
    }
}

TEST_F(CalcColumnStoredForms, TheMatcherFilesEachArgumentByItsKind)
{
    struct Case
    {
        std::wstring equation;
        std::wstring function;
        std::vector<cppstring> names;
        std::vector<double> coefficients;
        std::vector<cppstring> parameters;
    };
    const Case cases[] = {
        {L" \"A b\" - 2.5 ", L"XsubA()", {L"A b"}, {2.5}, {}},
        {L"a*\"T\"^b", L"AdotXpowB()", {L"T"}, {}, {L"a", L"b"}},
        {L"1+2*sin(3*\"T\"+4)", L"DaddAsinBdotXaddC()", {L"T"}, {1, 2, 3, 4}, {}},
        {L"log(100/\"T\")", L"log100divX()", {L"T"}, {}, {}},
        {L"integral(\"V\", \"T\")", L"integral()", {L"V", L"T"}, {}, {}},
        {L"systolic(\"P, kPa\")", L"systolic()", {L"P, kPa"}, {}, {}},
    };
    for (const Case& c : cases)
    {
        SNBCalcColumnDefinition definition;
        definition.m_InputColumnIDs = {7};
        ASSERT_TRUE(GCalcColumnNBFunctionDefinitions::MatchNBDefinition(c.equation, &definition)) << c.equation;
        EXPECT_EQ(definition.m_Function, c.function);
        EXPECT_EQ(definition.m_ColumnNames, c.names) << c.equation;
        EXPECT_EQ(definition.m_Coefficients, c.coefficients) << c.equation;
        EXPECT_EQ(definition.m_UserParameters, c.parameters) << c.equation;
        EXPECT_EQ(definition.m_InputColumnIDs, StdIDVector{7}) << "the inputs are the column's business";
    }
    for (const wchar_t* none : {L"", L"\"T\"", L"\"T\"+", L"derivative(\"V\"+1, \"T\")", L"cosh(\"T\")"})
    {
        SNBCalcColumnDefinition definition;
        EXPECT_FALSE(GCalcColumnNBFunctionDefinitions::MatchNBDefinition(none, &definition)) << none;
        EXPECT_TRUE(definition.m_Function.empty());
        EXPECT_TRUE(definition.m_ColumnNames.empty() && definition.m_Coefficients.empty());
    }
}

// ---- Input rectification ----

TEST_F(CalcColumnStoredForms, RecordedInputsRenameTheEquationsColumns)
{
    GColumn* a = m_run->AddNewColumn(L"A");
    GColumn* b = m_run->AddNewColumn(L"B");
    GColumn* second = m_run->AddNewColumn(L"X");  // a second column of that name
    const StdIDT nothing = 999999;
    struct Case
    {
        const char* what;
        std::wstring equation;
        StdIDVector recorded;
        std::wstring after;
        bool recordedKept;
        const wchar_t* warning = nullptr;  // traced, for the user sees nothing
    };
    const Case cases[] = {
        {"other order", L"\"A\"-\"B\"", {b->GetID(), a->GetID()}, L"\"B\"-\"A\"", false},
        {"one name twice", L"\"X\"/\"X\"", {a->GetID(), b->GetID()}, L"\"A\"/\"B\"", false},
        {"the same two", L"\"A\"-\"B\"", {a->GetID(), b->GetID()}, L"\"A\"-\"B\"", true},
        {"one input", L"\"A\"*2", {b->GetID(), a->GetID()}, L"\"A\"*2", true},
        {"three inputs", L"\"A\"+\"B\"+\"Y\"", {b->GetID(), a->GetID()}, L"\"A\"+\"B\"+\"Y\"", true},
        {"three recorded", L"\"A\"-\"B\"", {b->GetID(), a->GetID(), a->GetID()}, L"\"A\"-\"B\"", true},
        {"recorded column gone", L"\"A\"-\"B\"", {a->GetID(), nothing}, L"\"A\"-\"B\"", false,
         L"*** Warning: could not find nmbl input column. Column name will not be changed."},
    };
    (void)second;
    for (const Case& c : cases)
    {
        std::wstring ids;
        for (StdIDT id : c.recorded)
            ids += GTextUtils::Size_tToCPPString(id) + L" ";
        GCalcColumnSource* source =
            Read(L"<CalcColumnSource2>\n<CalcEquation>" + c.equation + L"</CalcEquation>\n<CalcOutColumnID>" +
                 GTextUtils::Size_tToCPPString(Column(L"Out")->GetID()) + L"</CalcOutColumnID>\n" +
                 L"<CalcFunctionColumnArray>" + ids + L"</CalcFunctionColumnArray>\n</CalcColumnSource2>\n");
        ASSERT_EQ(source->GetInputColumnIDsFromNMBL(), c.recorded) << c.what;
        GraphoniTest::TraceCapture trace;
        source->RectifyInputColumns();
        EXPECT_EQ(GraphoniTest::TraceCapture::CountContaining(L"*** Warning"), c.warning != nullptr ? 1u : 0u) << c.what;
        if (c.warning != nullptr)
        {
            EXPECT_EQ(GraphoniTest::TraceCapture::CountContaining(c.warning), 1u) << c.what;
        }
        EXPECT_EQ(source->GetEquation(), c.after) << c.what;
        EXPECT_EQ(source->GetInputColumnIDsFromNMBL().empty(), !c.recordedKept) << c.what;
        // Done once: a second call finds the text as it is.
        source->RectifyInputColumns();
        EXPECT_EQ(source->GetEquation(), c.after) << c.what;
    }
}

// ---- The 3.0 block ----

TEST_F(CalcColumnStoredForms, OldCalculatedColumnsBecomeOneSourcePerPipeWithAnOutput)
{
    GColumn* out2 = m_run->AddNewColumn(L"Out 2");
    const std::wstring x = GTextUtils::Size_tToCPPString(Column(L"X")->GetID());
    const std::wstring out = GTextUtils::Size_tToCPPString(Column(L"Out")->GetID());
    const std::wstring block = L"<ID>5000</ID>\n<BroadcastTo>1 4242 </BroadcastTo>\n"
                               L"<FilterPipeFitterType>1</FilterPipeFitterType>\n"
                               L"<DataPipe>\n1 " + x + L" \n1 " + out + L" \n</DataPipe>\n"
                               L"<DataPipe>\n1 " + x + L" \n0 \n</DataPipe>\n"
                               L"<DataPipe>\n1 " + x + L" \n1 " + GTextUtils::Size_tToCPPString(out2->GetID()) +
                               L" \n</DataPipe>\n<CalcExpression>\"X\"*2</CalcExpression>\n";
    for (bool typed : {true, false})
    {
        // Without the kind tag the block is one of calculated columns.
        std::wstring body = block;
        if (!typed)
            body.erase(body.find(L"<FilterPipeFitterType>"), std::wstring(L"<FilterPipeFitterType>1</FilterPipeFitterType>\n").size());
        const std::vector<GDataSource*> made = ReadOldBlock(body);
        ASSERT_EQ(made.size(), 2u);
        const StdIDT outputs[] = {Column(L"Out")->GetID(), out2->GetID()};
        for (std::size_t i = 0; i < 2; ++i)
        {
            auto* calc = dynamic_cast<GCalcColumnSource*>(made[i]);
            ASSERT_NE(calc, nullptr);
            EXPECT_EQ(calc->GetEquation(), L"\"X\"*2");
            EXPECT_EQ(calc->GetOutputColumnID(), outputs[i]);
            EXPECT_EQ(m_run->GetColumn(outputs[i])->GetDataSourceID(), calc->GetID());
            EXPECT_TRUE(Column(L"X")->IsBroadcastingTo(calc->GetID()));
            EXPECT_TRUE(calc->IsBroadcastingTo(4242)) << "the old object's listeners";
            EXPECT_TRUE(Posted(calc->GetID(), GMsg::kGenerateData));
        }
        GMessenger::DeleteAllPendingMessages();
    }
}

TEST_F(CalcColumnStoredForms, AnOldFFTOrHistogramTakesTheFirstPipeOnly)
{
    const GColumn* time = Column(L"Time");
    GColumn* x = Column(L"X");
    GColumn* y = Column(L"Y");
    GColumn* z = Column(L"Z");
    auto id = [](const GColumn* column) { return GTextUtils::Size_tToCPPString(column->GetID()); };
    const std::wstring pipes = L"<DataPipe>\n2 " + id(time) + L" " + id(x) + L" \n2 " + id(y) + L" " + id(z) +
                               L" \n</DataPipe>\n<DataPipe>\n2 " + id(x) + L" " + id(time) + L" \n0 \n</DataPipe>\n";
    struct Case
    {
        int type;
        const wchar_t* dataSetTag;
        StdIDT dataSetID;
    };
    // Without its tag the output data set is none, never an undefined ID.
    const Case cases[] = {{2, L"<FilterOutputDataSetID>77</FilterOutputDataSetID>\n", 77}, {2, L"", 0}, {3, L"", 0}};
    for (const Case& c : cases)
    {
        y->SetUserEditable(true);
        z->SetUserEditable(true);
        const std::vector<GDataSource*> made = ReadOldBlock(L"<FilterPipeFitterType>" + std::to_wstring(c.type) +
                                                            L"</FilterPipeFitterType>\n" + pipes + c.dataSetTag);
        ASSERT_EQ(made.size(), 1u);
        auto* bulk = dynamic_cast<GBulkSource*>(made[0]);
        ASSERT_NE(bulk, nullptr);
        EXPECT_EQ(dynamic_cast<GFFTSource*>(bulk) != nullptr, c.type == 2);
        EXPECT_EQ(dynamic_cast<GHistogramSource*>(bulk) != nullptr, c.type == 3);
        EXPECT_EQ(bulk->GetInputIDs(), (StdIDVector{time->GetID(), x->GetID()}));
        EXPECT_EQ(bulk->GetOutputIDs(), (StdIDVector{y->GetID(), z->GetID()}));
        EXPECT_EQ(bulk->GetOutputDataSetID(), c.dataSetID);
        EXPECT_TRUE(x->IsBroadcastingTo(bulk->GetID()));
        for (const GColumn* output : {y, z})
        {
            EXPECT_EQ(output->GetDataSourceID(), bulk->GetID());
            EXPECT_FALSE(output->IsUserEditable());
        }
        EXPECT_TRUE(Posted(bulk->GetID(), GMsg::kGenerateData));
        GMessenger::DeleteAllPendingMessages();
    }
}

// The graph that listened to the old object hears of the new source before it computes, and
// refreshes its helpers after.
TEST_F(CalcColumnStoredForms, AnOldFFTTellsItsGraphOfTheNewSource)
{
    constexpr StdIDT kOldID = 5000;
    constexpr StdIDT kGraphID = 4343;
    SBinnedGraphQueries queries;
    queries.isBinnedGraphOf = [](StdIDT objectID, StdIDT sourceID) { return objectID == kGraphID && sourceID == kOldID; };
    const GraphoniTest::BinnedGraphQueriesScope graphs(queries);
    const std::wstring x = GTextUtils::Size_tToCPPString(Column(L"X")->GetID());
    const std::wstring y = GTextUtils::Size_tToCPPString(Column(L"Y")->GetID());
    GMessenger::DeleteAllPendingMessages();
    const std::vector<GDataSource*> made =
        ReadOldBlock(L"<ID>5000</ID>\n<BroadcastTo>1 4343 </BroadcastTo>\n<FilterPipeFitterType>2</FilterPipeFitterType>\n"
                     L"<DataPipe>\n1 " + x + L" \n1 " + y + L" \n</DataPipe>\n");
    ASSERT_EQ(made.size(), 1u);
    const StdIDT newID = made[0]->GetID();
    EXPECT_TRUE(made[0]->IsBroadcastingTo(kGraphID));
    const std::list<SMessage> pending = GMessenger::GetPendingMessages();
    ASSERT_EQ(pending.size(), 3u);
    auto record = pending.begin();
    EXPECT_EQ(record->targetID, kGraphID);
    EXPECT_EQ(record->message, GMsg::kObjectIDChanged);
    ASSERT_NE(record->data, nullptr);
    EXPECT_TRUE(record->ownsData);
    EXPECT_EQ(static_cast<const SStdIDPair*>(record->data)->first, kOldID);
    EXPECT_EQ(static_cast<const SStdIDPair*>(record->data)->second, newID);
    ++record;
    EXPECT_EQ(record->targetID, newID);
    EXPECT_EQ(record->message, GMsg::kGenerateData);
    ++record;
    EXPECT_EQ(record->targetID, kGraphID);
    EXPECT_EQ(record->message, GMsg::kRefreshHelpers);
    GMessenger::DeleteAllPendingMessages();
}

// A pipe whose output names no column still gets its source, which computes nothing yet.
TEST_F(CalcColumnStoredForms, AnOldPipeWithoutItsColumnStillMakesTheSource)
{
    const std::vector<GDataSource*> made =
        ReadOldBlock(L"<DataPipe>\n1 1 \n1 987654321 \n</DataPipe>\n<CalcExpression>\"X\"*2</CalcExpression>\n");
    ASSERT_EQ(made.size(), 1u);
    auto* calc = dynamic_cast<GCalcColumnSource*>(made[0]);
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->GetOutputColumnID(), 987654321u);
    EXPECT_TRUE(Posted(calc->GetID(), GMsg::kGenerateData));
    // Delivered, the recomputation finds no column to fill and leaves everything as it was.
    auto cellCounts = [this] {
        std::vector<std::size_t> counts;
        for (StdIDT id : m_run->GetColumnIDs(true))
            counts.push_back(m_run->GetColumn(id)->GetNumberOfCells());
        return counts;
    };
    const std::vector<std::size_t> before = cellCounts();
    GMessenger::DeliverAllPendingMessages();
    EXPECT_EQ(calc->GetOutputColumnID(), 987654321u);
    EXPECT_EQ(cellCounts(), before);
}

TEST_F(CalcColumnStoredForms, AnOldBlockOfAnotherKindMakesNothing)
{
    for (const wchar_t* type : {L"0", L"4", L"word"})
        EXPECT_TRUE(ReadOldBlock(std::wstring(L"<FilterPipeFitterType>") + type +
                                 L"</FilterPipeFitterType>\n<DataPipe>\n1 1 \n1 2 \n</DataPipe>\n"
                                 L"<CalcExpression>1</CalcExpression>\n")
                        .empty())
            << type;
}

// The first line of a pipe is the rest of its start tag's line, whatever it holds.
TEST_F(CalcColumnStoredForms, AnOldPipeDropsItsFirstLine)
{
    const std::wstring out = GTextUtils::Size_tToCPPString(Column(L"Out")->GetID());
    struct Case
    {
        std::wstring pipe;
        bool made;
    };
    const Case cases[] = {
        {L"\r\n1 3 \r\n1 " + out + L" \r\n", true},
        {L"  \n\n\r1 3 \n\n\r1 " + out + L" \n", true},
        {L"1 " + out + L" \n1 3 \n", false},
        // The platform's own line end, alone or mixed with the others.
        {L"\r1 3 \r1 " + out + L" \r", true},
        {L"\n1 3 \r1 " + out, true},
        {L"\r1 3 ", false},
    };
    for (const Case& c : cases)
    {
        const std::vector<GDataSource*> made =
            ReadOldBlock(L"<DataPipe>" + c.pipe + L"</DataPipe>\n<CalcExpression>\"X\"</CalcExpression>\n");
        EXPECT_EQ(made.size(), c.made ? 1u : 0u);
        if (c.made && made.size() == 1)
        {
            EXPECT_EQ(dynamic_cast<GCalcColumnSource*>(made[0])->GetOutputColumnID(), Column(L"Out")->GetID());
        }
    }
}
}  // namespace
}  // namespace InCalcColumnStoredFormsTest
