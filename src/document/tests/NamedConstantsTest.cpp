#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentHooks.h"
#include "DocumentTestKit.h"
#include "OutsideTools.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InNamedConstantsTest
{
using DocumentTest::DocumentScope;

namespace
{
cppstring Pi() { return QLBResourceStrings::StringValueForKey(L"IDSX_PI"); }

std::vector<cppstring> Names(const GDocument* document)
{
    std::vector<cppstring> names;
    for (const SMathConstant& constant : document->GetMathConstants())
        names.push_back(constant.name);
    return names;
}

// Reads every constant tag of the text into the document, as the document's tag processing does.
void ReadConstants(GDocument* document, const cppstring& text)
{
    std::wistringstream input(text);
    GFileIO reader(&input, 0, cppstring());
    for (ETagType tag = reader.GetNextTag(); tag != kEndOfStream; tag = reader.GetNextTag())
    {
        if (tag != kEndTag && !document->ProcessMathConstantTag(&reader, tag))
            reader.FlushTag(tag);
    }
}

cppstring Written(const GDocument* document)
{
    std::wostringstream output;
    GFileIO::nTab = 0;
    document->WriteMathConstants(&output);
    return output.str();
}
}  // namespace

TEST(NamedConstants, PiIsTheOneConstantOfANewDocumentAndCannotBeDeletedAtTheHead)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    const std::vector<SMathConstant> constants = document->GetMathConstants();
    ASSERT_EQ(constants.size(), 1u);
    EXPECT_EQ(constants[0].name, Pi());
    EXPECT_EQ(constants[0].value, std::numbers::pi);
    EXPECT_FALSE(constants[0].bEditable);
    EXPECT_EQ(constants[0].numPlaces, 3);
    EXPECT_EQ(constants[0].increment, 1.0);
    EXPECT_TRUE(constants[0].units.empty());
    document->SetMathConstantPI();
    EXPECT_EQ(document->GetMathConstants().size(), 1u) << "pi is added once";

    document->AddMathConstant(L"g", 9.81, 0.01, L"m/s²");
    std::vector<SMathConstant> list = document->GetMathConstants();
    EXPECT_FALSE(GDocument::IsConstantUserDeletable(&list, 0));
    EXPECT_TRUE(GDocument::IsConstantUserDeletable(&list, 1));
    std::swap(list[0], list[1]);
    EXPECT_TRUE(GDocument::IsConstantUserDeletable(&list, 0)) << "another constant at the head";
    EXPECT_TRUE(GDocument::IsConstantUserDeletable(&list, 1)) << "pi elsewhere";
}

TEST(NamedConstants, AddingUnderATakenNameAppendsDigitsThatAccumulate)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    EXPECT_EQ(document->AddMathConstant(L"k", 1.0, 0.5, L"N/m"), L"k");
    EXPECT_EQ(document->AddMathConstant(L"k", 2.0, 0.5, L"N/m"), L"k1");
    EXPECT_EQ(document->AddMathConstant(L"k", 3.0, 0.0, L"N/m"), L"k12");
    EXPECT_EQ(Names(document), (std::vector<cppstring>{Pi(), L"k", L"k1", L"k12"}));
    SMathConstant found;
    ASSERT_TRUE(document->GetMathConstant(L"k12", &found));
    EXPECT_EQ(found.value, 3.0);
    EXPECT_EQ(found.increment, 0.0) << "adding stores the increment as given";
    EXPECT_EQ(document->GetMathConstantIndex(L"k1"), 2);
    EXPECT_EQ(document->GetMathConstantIndex(L"K1"), -1) << "names are compared whole and case-sensitively";
    EXPECT_FALSE(document->GetMathConstant(L"k ", nullptr));
}

TEST(NamedConstants, SettingAConstantAnnouncesTheListBeforeAndMendsItsIncrement)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    document->AddMathConstant(L"m", 0.5, 0.1, L"kg");
    std::vector<SMathConstant> announced;
    scope.Application().answer = [&announced](GMsg::EMessage message, void* data) {
        if (message == GMsg::kMathConstantsChanged)
            announced = *static_cast<std::vector<SMathConstant>*>(data);
        return 0L;
    };
    const struct
    {
        double increment, stored;
    } cases[] = {{0.0, 1.0}, {-2.0, 1.0}, {1e-120, 1.0}, {0.2, 0.2}};
    double value = 5.0;
    for (const auto& c : cases)
    {
        const double before = document->GetMathConstants()[1].value;
        document->SetMathConstant(L"m", value, c.increment, L"g");
        SMathConstant now;
        ASSERT_TRUE(document->GetMathConstant(L"m", &now));
        EXPECT_EQ(now.value, value);
        EXPECT_EQ(now.increment, c.stored) << c.increment;
        EXPECT_EQ(now.units, L"g");
        ASSERT_EQ(announced.size(), 2u);
        EXPECT_EQ(announced[1].value, before) << "the message carries the list as it was";
        value += 1.0;
    }
    scope.Application().messages.clear();
    document->SetMathConstant(L"unknown", 1.0, 1.0, L"");
    EXPECT_EQ(scope.Application().Count(GMsg::kMathConstantsChanged), 0);
}

TEST(NamedConstants, UnusedUserParametersGoAndTheRestTakeTheFirstNames)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    const std::vector<cppstring> names = GDocument::GetUserParameterNames();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(document->GetPhotogateConstantName(), names[0]);
    document->AddMathConstant(names[0], 0.05, 0.01, L"m");
    document->AddMathConstant(names[1], 0.10, 0.01, L"m");
    document->AddMathConstant(names[2], 0.15, 0.01, L"m");
    EXPECT_EQ(document->GetPhotogateConstantName(), names[3 % names.size()]);

    std::vector<cppstring> asked;
    std::vector<std::pair<cppstring, cppstring>> renamed;
    std::vector<int> order;
    cppstring unused = names[1];
    scope.Application().answer = [&](GMsg::EMessage message, void* data) {
        if (message == GMsg::kIsConstantUsed)
        {
            auto* query = static_cast<SIsConstantUsed*>(data);
            asked.push_back(query->name);
            query->bUsed = query->name != unused;
        }
        else if (message == GMsg::kConstantRenamed)
        {
            const auto* rename = static_cast<SChangeConstantName*>(data);
            renamed.emplace_back(rename->oldName, rename->newName);
        }
        else if (message == GMsg::kConstantsRenumbered)
        {
            order = *static_cast<std::vector<int>*>(data);
        }
        return 0L;
    };
    document->DeleteUnusedPhotogateConstants();
    EXPECT_EQ(asked, (std::vector<cppstring>{names[0], names[1], names[2]})) << "pi is no user parameter";
    EXPECT_EQ(Names(document), (std::vector<cppstring>{Pi(), names[0], names[1]}));
    EXPECT_EQ(document->GetMathConstants()[2].value, 0.15) << "the third constant under the second name";
    EXPECT_EQ(renamed, (std::vector<std::pair<cppstring, cppstring>>{{names[0], names[0]}, {names[2], names[1]}}));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 3}));

    // Nothing unused: only the questions go out.
    unused.clear();
    scope.Application().messages.clear();
    renamed.clear();
    order.clear();
    document->DeleteUnusedPhotogateConstants();
    EXPECT_EQ(scope.Application().Count(GMsg::kIsConstantUsed), 2);
    EXPECT_EQ(scope.Application().messages.size(), 2u);
    EXPECT_TRUE(renamed.empty());
}

TEST(NamedConstants, StoredRealsKeepTwelveDecimalsWhenExactAndOtherwiseReadBackExactly)
{
    const struct
    {
        double value;
        const wchar_t* text;
    } cases[] = {
        {0.5, L"0.500000000000"},
        {-2.0, L"-2.000000000000"},
        {9.81, L"9.810000000000"},
        {0.1, L"0.100000000000"},
        {1.602176634e-19, L"1.602176634e-19"},
        {6.62607015e-34, L"6.62607015e-34"},
        {std::numbers::pi, L"3.141592653589793"},
        {1e6, L"1000000.000000000000"},
        {1e-90, L"1e-90"},
        {1.0 / 3.0, L"0.3333333333333333"},
    };
    for (const auto& c : cases)
    {
        const cppstring text = GDocument::MathConstantRealText(c.value);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(GTextUtils::CPPStringToReal(text), c.value) << GTextUtils::ConvertUTF16WideStringToUTF8String(text);
    }
}

TEST(NamedConstants, SmallPhysicalConstantsSurviveWritingAsPythonReadsThem)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    const char* script = R"(
import re, sys, scipy.constants as k
text = open(sys.argv[1], encoding='utf-8').read()
names = re.findall(r'<MathConstantName>(.*?)</MathConstantName>', text)
values = re.findall(r'<MathConstantValue>(.*?)</MathConstantValue>', text)
increments = re.findall(r'<MathConstantIncrement>(.*?)</MathConstantIncrement>', text)
expected = {'e': k.e, 'h': k.h, 'kB': k.k, 'NA': k.N_A, 'G': k.G, 'c': k.c}
for name, value, step in zip(names, values, increments):
    if name in expected:
        assert float(value) == expected[name], (name, value)
        assert float(step) == expected[name] / 1000, (name, step)
        print(name)
)";
    const struct
    {
        const wchar_t* name;
        double value;
    } constants[] = {{L"e", 1.602176634e-19}, {L"h", 6.62607015e-34}, {L"kB", 1.380649e-23},
                     {L"NA", 6.02214076e23}, {L"G", 6.6743e-11}, {L"c", 299792458.0}};
    for (const auto& c : constants)
        document->AddMathConstant(c.name, c.value, c.value / 1000, cppstring());
    const std::string judged =
        GraphoniTest::RunPython(script, GTextUtils::ConvertUTF16WideStringToUTF8String(Written(document)));
    EXPECT_EQ(judged, "e\nh\nkB\nNA\nG\nc\n");
}

TEST(NamedConstants, AWrittenListReadsBackAndASecondRecordOfANameIsIgnored)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    document->AddMathConstant(L"g", 9.81, 0.01, L"m/s²");
    document->AddMathConstant(L"e", 1.602176634e-19, 1e-21, L"C");
    std::vector<SMathConstant> list = document->GetMathConstants();
    list[1].numPlaces = 2;
    list[2].bEditable = false;
    document->SetMathConstants(list);
    const cppstring text = Written(document);

    DocumentScope other;
    GDocument* reader = other.Document();
    reader->ClearCurrentFile();
    reader->SetMathConstants({});
    ReadConstants(reader, text + text);
    const std::vector<SMathConstant> back = reader->GetMathConstants();
    ASSERT_EQ(back.size(), 3u);
    for (std::size_t i = 0; i < back.size(); ++i)
    {
        EXPECT_EQ(back[i].name, list[i].name);
        EXPECT_EQ(back[i].value, list[i].value);
        EXPECT_EQ(back[i].numPlaces, list[i].numPlaces);
        EXPECT_EQ(back[i].increment, list[i].increment);
        EXPECT_EQ(back[i].bEditable, list[i].bEditable);
        EXPECT_EQ(back[i].units, list[i].units);
    }
}

TEST(NamedConstants, TheOlderOneTagFormReadsFiveFieldsAndKeepsTheUnits)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    ReadConstants(document, L"<MathConstantUnits>m</MathConstantUnits>\n"
                            L"<MathConstant>0.25 4 0.05 1 d</MathConstant>\n"
                            L"<MathConstant>7 0 2 0 n</MathConstant>\n");
    SMathConstant d;
    ASSERT_TRUE(document->GetMathConstant(L"d", &d));
    EXPECT_EQ(d.value, 0.25);
    EXPECT_EQ(d.numPlaces, 4);
    EXPECT_EQ(d.increment, 0.05);
    EXPECT_TRUE(d.bEditable);
    EXPECT_EQ(d.units, L"m");
    SMathConstant n;
    ASSERT_TRUE(document->GetMathConstant(L"n", &n));
    EXPECT_EQ(n.value, 7.0);
    EXPECT_FALSE(n.bEditable);
    EXPECT_EQ(n.units, L"m") << "fields a record does not carry keep the record before";
}

TEST(NamedConstants, OneDocumentsConstantFieldsNeverReachTheNextDocument)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    ReadConstants(document, L"<MathConstantValue>3</MathConstantValue>\n<MathConstantUnits>V</MathConstantUnits>\n"
                            L"<MathConstantNumPlaces>5</MathConstantNumPlaces>\n<MathConstantName>u</MathConstantName>\n"
                            L"<MathConstantValue>4</MathConstantValue>\n<MathConstantName>w</MathConstantName>\n");
    SMathConstant w;
    ASSERT_TRUE(document->GetMathConstant(L"w", &w));
    EXPECT_EQ(w.units, L"V") << "within one document a record carries over";
    EXPECT_EQ(w.numPlaces, 5);

    // The next document, emptied as opening does: its record starts from the defaults.
    document->ClearCurrentFile();
    ReadConstants(document, L"<MathConstantValue>2</MathConstantValue>\n<MathConstantName>x</MathConstantName>\n");
    SMathConstant x;
    ASSERT_TRUE(document->GetMathConstant(L"x", &x));
    EXPECT_EQ(x.value, 2.0);
    EXPECT_TRUE(x.units.empty());
    EXPECT_EQ(x.numPlaces, 3);
    EXPECT_EQ(x.increment, 1.0);

    // An undo snapshot resets it too, without emptying the document.
    ReadConstants(document, L"<MathConstantUnits>A</MathConstantUnits>\n");
    document->ResetMathConstantReader();
    ReadConstants(document, L"<MathConstantName>y</MathConstantName>\n");
    SMathConstant y;
    ASSERT_TRUE(document->GetMathConstant(L"y", &y));
    EXPECT_TRUE(y.units.empty());
}

TEST(NamedConstants, EditingTheConstantsAnnouncesTheOldList)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    std::vector<SMathConstant> edited = document->GetMathConstants();
    SMathConstant added;
    added.name = L"v0";
    added.value = 3.5;
    edited.push_back(added);
    GraphoniTest::MathConstantsEditorScope editor([&edited](std::vector<SMathConstant>* list) {
        *list = edited;
        return true;
    });
    std::size_t announcedSize = 0;
    scope.Application().answer = [&announcedSize](GMsg::EMessage message, void* data) {
        if (message == GMsg::kMathConstantsChanged)
            announcedSize = static_cast<std::vector<SMathConstant>*>(data)->size();
        return 0L;
    };
    document->Message(GMsg::kEditMathConstants, nullptr);
    EXPECT_EQ(Names(document), (std::vector<cppstring>{Pi(), L"v0"}));
    EXPECT_EQ(announcedSize, 1u);
}

TEST(NamedConstants, NamesAndUnitsThatLookLikeMarkupReadBackAsWritten)
{
    DocumentScope scope;
    GDocument* document = scope.Document();
    const cppstring units = L"&#176;C </MathConstantUnits></Document> & <b>";
    document->AddMathConstant(L"x</y", 1.5, 0.5, units);
    const cppstring text = Written(document);
    std::size_t endTags = 0;
    for (std::size_t at = text.find(L"</"); at != cppstring::npos; at = text.find(L"</", at + 2))
        ++endTags;
    EXPECT_EQ(endTags, 12u) << "six end tags per constant and no other";

    DocumentScope other;
    GDocument* reader = other.Document();
    ReadConstants(reader, text);
    SMathConstant back;
    ASSERT_TRUE(reader->GetMathConstant(L"x</y", &back));
    EXPECT_EQ(back.units, units);
    EXPECT_EQ(back.value, 1.5);
    // Plain texts are stored as they are.
    EXPECT_EQ(GDocument::EscapeStoredText(L"m/s² <5 & more"), L"m/s² <5 & more");
}
}  // namespace InNamedConstantsTest
