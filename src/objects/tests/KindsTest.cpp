#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Hooks.h"
#include "core/GUtils.h"
#include "objects/GStdObject.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "objects/GMsg.h"
#include "text/GSourceTree.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InKindsTest
{
namespace
{
// What the test's trace capture has kept.
std::vector<cppstring>& Traces() { return GraphoniTest::TraceCapture::Lines(); }

using GUTF8Text::Narrow;
using GResourceText::Text;

// The kinds and the keys that name them, as the product defines them (not taken from the code).
const std::map<int, const wchar_t*>& NamedKinds()
{
    static const std::map<int, const wchar_t*> kinds = {
        {2, L"IDSX_TYPE_NAME_APPBRAIN"},
        {4, L"IDSX_TYPE_NAME_MBLBRAIN"},
        {5, L"IDSX_TYPE_NAME_DOCUMENT"},
        {6, L"IDSX_TYPE_NAME_DATAWORLD"},
        {7, L"IDSX_TYPE_NAME_MAINWINDOW"},
        {8, L"IDSX_TYPE_NAME_DATABROWSER"},
        {9, L"IDSX_TYPE_NAME_REPLAYWINDOW"},
        {12, L"IDSX_TYPE_NAME_MATHENGINE"},
        {13, L"IDSX_TYPE_NAME_SOURCESERVER"},
        {14, L"IDSX_TYPE_NAME_TEMPORARYOBJECTS"},
        {19, L"IDSX_TYPE_NAME_SOURCE_TICALCULATOR"},
        {20, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORZ80"},
        {21, L"IDSX_TYPE_NAME_SOURCE_TICALCULATOR68K"},
        {22, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORCBL2"},
        {23, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORCBL"},
        {24, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORCARS"},
        {25, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORTITALK"},
        {26, L"IDSX_TYPE_NAME_SOURCE_TICORABOXIMPORT"},
        {27, L"IDSX_TYPE_NAME_SOURCE_TEXTIMPORT"},
        {28, L"IDSX_TYPE_NAME_SOURCE_CALCCOLUMN"},
        {29, L"IDSX_TYPE_NAME_SOURCE_HISTOGRAM"},
        {30, L"IDSX_TYPE_NAME_SOURCE_FFT"},
        {31, L"IDSX_TYPE_NAME_SOURCE_FUNCTION"},
        {32, L"IDSX_TYPE_NAME_SOURCE_REPLAY"},
        {33, L"IDSX_TYPE_NAME_MBLINTERFACEWINDOW"},
        {34, L"IDSX_TYPE_NAME_SOURCE_RIR_CORABOX"},
        {35, L"IDSX_TYPE_NAME_SOURCE_RIR_KESTIN"},
        {36, L"IDSX_TYPE_NAME_SOURCE_RIR_CHROMETTE"},
        {37, L"IDSX_TYPE_NAME_SOURCE_RIR_USBDIRECTTEMP"},
        {38, L"IDSX_TYPE_NAME_SOURCE_RIR_ORBIX"},
        {39, L"IDSX_TYPE_NAME_SOURCE_RIR_OHAUSSCOUTPRO"},
        {41, L"IDSX_TYPE_NAME_SOURCE_RIR_SPECTROMETER"},
        {42, L"IDSX_TYPE_NAME_SOURCE_RIR_GPSGARMIN"},
        {43, L"IDSX_TYPE_NAME_SOURCE_RIR_DCU"},
        {44, L"IDSX_TYPE_NAME_SOURCE_RIR_IMPACTRIG"},
        {45, L"IDSX_TYPE_NAME_SOURCE_RIR_BLE"},
        {46, L"IDSX_TYPE_NAME_SOURCE_RIR_PROBEDAQ"},
        {47, L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH"},
        {48, L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH_MINI"},
        {49, L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH_TWO"},
        {50, L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH_STREAM"},
        {52, L"IDSX_TYPE_NAME_SOURCE_RIR_HGPS"},
        {53, L"IDSX_TYPE_NAME_SOURCE_RIR_WATTSUP"},
        {54, L"IDSX_TYPE_NAME_DEVICEIO_SERIAL"},
        {55, L"IDSX_TYPE_NAME_DEVICEIO_BLACKLINK"},
        {56, L"IDSX_TYPE_NAME_DEVICEIO_USBGRAPHLINK"},
        {57, L"IDSX_TYPE_NAME_DEVICEIO_USBCORABOX"},
        {58, L"IDSX_TYPE_NAME_DEVICEIO_USBOHAUSSCOUTPRO"},
        {59, L"IDSX_TYPE_NAME_DEVICEIO_USBSPECTROMETER"},
        {60, L"IDSX_TYPE_NAME_DEVICEIO_USBDIRECTTEMP"},
        {61, L"IDSX_TYPE_NAME_DEVICEIO_USBPROBEDAQ"},
        {63, L"IDSX_TYPE_NAME_DEVICEIO_CHROMETTE"},
        {64, L"IDSX_TYPE_NAME_DEVICEIO_ORBIX"},
        {65, L"IDSX_TYPE_NAME_DEVICEIO_USBTI_CARS"},
        {66, L"IDSX_TYPE_NAME_DEVICEIO_TI_TALK"},
        {68, L"IDSX_TYPE_NAME_DEVICEIO_USBGARMIN"},
        {70, L"IDSX_TYPE_NAME_DEVICEIO_HGPS"},
        {72, L"IDSX_TYPE_NAME_DATASET"},
        {73, L"IDSX_TYPE_NAME_DATA"},
        {74, L"IDSX_TYPE_NAME_FUNCTIONMODEL"},
        {75, L"IDSX_TYPE_NAME_DATACOLUMN"},
        {77, L"IDSX_TYPE_NAME_PAGE"},
        {78, L"IDSX_TYPE_NAME_PAGEGRAPHCARTESIAN"},
        {79, L"IDSX_TYPE_NAME_PAGEGRAPHHISTOGRAM"},
        {80, L"IDSX_TYPE_NAME_PAGEGRAPHFFT"},
        {81, L"IDSX_TYPE_NAME_PAGETABLE"},
        {82, L"IDSX_TYPE_NAME_PAGEQTMOVIE"},
        {83, L"IDSX_TYPE_NAME_PAGEQTPICTURE"},
        {84, L"IDSX_TYPE_NAME_PAGEDIGITALMETER"},
        {85, L"IDSX_TYPE_NAME_PAGETHERMOMETER"},
        {86, L"IDSX_TYPE_NAME_PAGEGAUGE"},
        {87, L"IDSX_TYPE_NAME_PAGEANIMATEDMETER"},
        {88, L"IDSX_TYPE_NAME_PAGETEXT"},
        {89, L"IDSX_TYPE_NAME_PAGETEXTANNOTATION"},
        {90, L"IDSX_TYPE_NAME_PAGERECTANGLE"},
        {91, L"IDSX_TYPE_NAME_PAGEOVAL"},
        {92, L"IDSX_TYPE_NAME_PAGEHELPERPOINTSTANGENT"},
        {93, L"IDSX_TYPE_NAME_PAGEHELPERDATAINTEGRAL"},
        {94, L"IDSX_TYPE_NAME_PAGEHELPERDATAGCPEAKINTEGRAL"},
        {95, L"IDSX_TYPE_NAME_PAGEHELPERDATAINTERPCALC"},
        {96, L"IDSX_TYPE_NAME_PAGEHELPERDATASTATISTICS"},
        {97, L"IDSX_TYPE_NAME_PAGEHELPERDATACURVEFIT"},
        {98, L"IDSX_TYPE_NAME_PAGEHELPERDATAEVENTMARKER"},
        {99, L"IDSX_TYPE_NAME_PAGEHELPERLEGEND"},
        {100, L"IDSX_TYPE_NAME_PAGEHELPERPHOTODISTANCE"},
        {102, L"IDSX_TYPE_NAME_PAGEARROWHEAD"},
        {103, L"IDSX_TYPE_NAME_PAGECONSTANT"},
        {104, L"IDSX_TYPE_NAME_PAGEDUMMY"},
    };
    return kinds;
}

bool Traced(const std::wstring& text)
{
    for (const cppstring& line : Traces())
    {
        if (line.find(text) != cppstring::npos)
            return true;
    }
    return false;
}

class KindsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLBResourceStrings::LoadResourceStrings();
        Traces().clear();
    }

private:
    GraphoniTest::TraceCapture m_traces;
};
}  // namespace

TEST_F(KindsTest, EveryNamedKindHasItsOwnTextAndThatTextLeadsBackToIt)
{
    EXPECT_EQ(NamedKinds().size(), 88u);
    std::set<cppstring> texts;
    for (const auto& [kind, key] : NamedKinds())
    {
        const cppstring name = GStdObject::GetStdTypeName(static_cast<EStdObjectType>(kind));
        EXPECT_FALSE(name.empty()) << kind;
        EXPECT_NE(name, cppstring(key)) << "missing resource text for " << Narrow(key);
        EXPECT_EQ(name, Text(key)) << kind;
        texts.insert(name);

        // The sources and the device of the handheld GPS and the power meter are never looked up
        // by name.
        const bool neverRecognised = kind == 52 || kind == 53 || kind == 70;
        EXPECT_EQ(GStdObject::GetStdType(name), neverRecognised ? kNoObjectType : kind) << Narrow(name);
    }
    // Stored preferences hold these texts: two kinds alike would read back as the wrong one.
    EXPECT_EQ(texts.size(), NamedKinds().size());
    EXPECT_TRUE(Traces().size() == 3 && Traced(L"Unknown name: ")) << Traces().size();
}

TEST_F(KindsTest, KindsWithoutANameGiveAnEmptyTextAndATrace)
{
    const int unnamed[] = {-1, 0, 1, 3, 10, 11, 15, 16, 17, 18, 40, 51, 62, 67, 69, 71, 76, 101, 105, 106, 107, 108, 1000};
    for (int kind : unnamed)
    {
        Traces().clear();
        EXPECT_EQ(GStdObject::GetStdTypeName(static_cast<EStdObjectType>(kind)), cppstring()) << kind;
        ASSERT_EQ(Traces().size(), 1u) << kind;
        EXPECT_TRUE(Traced(L"Unknown type: " + GTextUtils::LongToCPPString(kind) + L"\r")) << Narrow(Traces()[0]);
    }
}

TEST_F(KindsTest, NamesOfNoOwnKindAreStillRecognised)
{
    // The wireless form of the Nexbench Stream name, and the Kestin device, which has no name of
    // its own to show.
    EXPECT_EQ(GStdObject::GetStdType(Text(L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH_STREAM_BLUETOOTH")), kSourceNexbenchStreamType);
    EXPECT_EQ(GStdObject::GetStdType(Text(L"IDSX_TYPE_NAME_DEVICEIO_KESTIN")), kDeviceIOKestinType);
    EXPECT_TRUE(Traces().empty());
}

TEST_F(KindsTest, OnlyTheExactTextIsAName)
{
    const cppstring column = Text(L"IDSX_TYPE_NAME_DATACOLUMN");
    const cppstring variants[] = {column + L" ", L" " + column, GUtils::ToLower(column), L"", L"no such kind"};
    for (const cppstring& text : variants)
    {
        Traces().clear();
        EXPECT_EQ(GStdObject::GetStdType(text), kNoObjectType) << Narrow(text);
        ASSERT_EQ(Traces().size(), 1u);
        EXPECT_TRUE(Traced(L"Unknown name: " + text + L"\r")) << Narrow(Traces()[0]);
    }
}

// A translation may name two kinds alike; then the comparison order decides.
TEST_F(KindsTest, WhenTwoKindsShareATextTheOneComparedFirstWins)
{
    namespace fs = std::filesystem;
    const fs::path resources = GSourceTree::ResourcesFolder();
    const fs::path folder = fs::temp_directory_path() / ("kinds-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* file : {"LocalizableStrings.txt", "UserSettings.txt", "LocalizableSensorStrings.txt"})
        fs::copy_file(resources / file, folder / file);

    // Each pair of keys gets one text of its own.
    const std::pair<const char*, const char*> pairs[] = {
        {"IDSX_TYPE_NAME_SOURCE_RIR_CORABOX", "IDSX_TYPE_NAME_MBLINTERFACEWINDOW"},
        {"IDSX_TYPE_NAME_DEVICEIO_USBOHAUSSCOUTPRO", "IDSX_TYPE_NAME_DEVICEIO_USBGARMIN"},
        {"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH_TWO", "IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH_STREAM_BLUETOOTH"},
        {"IDSX_TYPE_NAME_PAGEDUMMY", "IDSX_TYPE_NAME_SOURCE_RIR_BLE"},
        {"IDSX_TYPE_NAME_SOURCE_RIR_HGPS", "IDSX_TYPE_NAME_DATACOLUMN"},
    };
    std::map<std::string, std::string> sharedText;
    for (std::size_t i = 0; i < std::size(pairs); ++i)
    {
        sharedText[pairs[i].first] = sharedText[pairs[i].second] = "\"Shared Name " + std::to_string(i) + "\"";
    }
    {
        std::ifstream in(resources / "EnglishStrings.txt");
        std::ofstream out(folder / "EnglishStrings.txt");
        std::string line;
        while (std::getline(in, line))
        {
            auto it = sharedText.find(line.substr(0, line.find(' ')));
            out << (it == sharedText.end() ? line : it->first + " " + it->second) << '\n';
        }
    }
    QLBResourceStrings::ReloadResourceStringsFromFolder(GTextUtils::ConvertUTF8StringToUTF16WideString(folder.string() + "/"));

    struct Case
    {
        const wchar_t* sharedKey;
        EStdObjectType expected;
    };
    const Case cases[] = {
        {L"IDSX_TYPE_NAME_SOURCE_RIR_CORABOX", kMBLInterfaceWindowType},       // the interface window comes 8th
        {L"IDSX_TYPE_NAME_DEVICEIO_USBOHAUSSCOUTPRO", kDeviceIOUSBGarminType},  // Garmin before the balance
        {L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH_TWO", kSourceNexbenchStreamType}, // Stream before Nexbench 2
        {L"IDSX_TYPE_NAME_PAGEDUMMY", kPageDummyType},                          // wireless sensors last
        {L"IDSX_TYPE_NAME_SOURCE_RIR_HGPS", kColumnType},                       // the handheld GPS is never compared
    };
    std::vector<std::pair<cppstring, EStdObjectType>> found;
    for (const Case& c : cases)
        found.emplace_back(Text(c.sharedKey), GStdObject::GetStdType(Text(c.sharedKey)));

    QLBResourceStrings::ReloadResourceStringsFromFolder(GTextUtils::ConvertUTF8StringToUTF16WideString(resources.string() + "/"));
    fs::remove_all(folder);

    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(found[i].first.rfind(L"Shared Name ", 0), 0u) << Narrow(found[i].first);
        EXPECT_EQ(found[i].second, cases[i].expected) << Narrow(cases[i].sharedKey);
    }
}

TEST_F(KindsTest, TheDebugTraceOfALoneObjectIsTwoLinesOfValuesAndAnEmptyLine)
{
    GStdObject column(kColumnType, nullptr);
    Traces().clear();
    column.DebugTrace();
    ASSERT_EQ(Traces().size(), 1u);
    const std::regex expected(Narrow(Text(L"IDSX_TYPE_NAME_DATACOLUMN")) + " ID: " + std::to_string(column.GetID()) +
                              " Address: 0x[0-9a-f]+\r"
                              "    Broadcast Enabled: 0 Tagged 0 WriteOn 1 Visible 1\r"
                              "\r");
    EXPECT_TRUE(std::regex_match(Narrow(Traces()[0]), expected)) << Narrow(Traces()[0]);

    std::ostringstream address;
    address << static_cast<const void*>(&column);
    EXPECT_NE(Narrow(Traces()[0]).find("Address: " + address.str() + "\r"), std::string::npos);
}

TEST_F(KindsTest, TheDebugTraceNamesListenersTheTagAndTheParent)
{
    GStdObject dataSet(kDataSetType, nullptr);
    auto* column = new GStdObject(kColumnType, &dataSet);
    dataSet.GetChildPtrList().push_back(column);
    GStdObject graph(kPageGraphCartesianType, nullptr);
    GStdObject timer(kTimerMessageObjType, nullptr);  // a kind without a name
    StdIDT gone = 0;
    {
        GStdObject table(kPageTableType, nullptr);
        gone = table.GetID();
    }
    column->RegisterListener(graph.GetID());
    column->RegisterListener(gone);
    column->RegisterListener(timer.GetID());
    column->SetTagged(true);
    column->SetBroadcastingEnabled(-2);
    column->SetVisible(false);
    column->SetWriteOn(false);

    Traces().clear();
    column->DebugTrace();
    const cppstring* trace = nullptr;
    for (const cppstring& line : Traces())
    {
        if (line.find(L" Address: ") != cppstring::npos)
            trace = &line;
    }
    ASSERT_NE(trace, nullptr);
    const std::string text = Narrow(*trace);
    const std::string expectedTail = "\r    Broadcast Enabled: -2 Tagged 1 WriteOn 0 Visible 0\r"
                                     " Broadcasting to:" + Narrow(Text(L"IDSX_TYPE_NAME_PAGEGRAPHCARTESIAN")) + "(" +
                                     std::to_string(graph.GetID()) + ") NULL object (" + std::to_string(gone) + ") (" +
                                     std::to_string(timer.GetID()) + ") \r"
                                     "    Tagged 1\r"
                                     "    Parent " + Narrow(Text(L"IDSX_TYPE_NAME_DATASET")) + " (" +
                                     std::to_string(dataSet.GetID()) + ")\r";
    ASSERT_GE(text.size(), expectedTail.size());
    EXPECT_EQ(text.substr(text.size() - expectedTail.size()), expectedTail) << text;
    EXPECT_TRUE(Traced(L"Unknown type: 105"));
}

TEST_F(KindsTest, MessageFiftySevenRunsTheDebugTrace)
{
    GStdObject page(kPageType, nullptr);
    Traces().clear();
    EXPECT_EQ(page.Message(GMsg::kDebugTrace, nullptr), 0);
    ASSERT_EQ(Traces().size(), 1u);
    EXPECT_EQ(Traces()[0].rfind(Text(L"IDSX_TYPE_NAME_PAGE") + L" ID: " + GTextUtils::LongToCPPString(static_cast<long>(page.GetID())), 0), 0u);
}
}  // namespace InKindsTest
