// Equation texts between the English form of files and the user's localized form, the tidying of
// curve-fit equations and the checks of typed equations. The strings here give functions and pi
// localized names that differ from the English ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "BasePreferences.h"
#include "CommaLocale.h"
#include "DataWorldScene.h"
#include "FormulaHooks.h"
#include "FormulaTestKit.h"
#include "formula/GMathEngine.h"
#include "text/GSourceTree.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InEquationTextTest
{
using FormulaTest::Narrow;

namespace
{
bool g_savingUnderComma = false;

using GUTF8Text::Wide;
using GResourceText::Text;

// A column name that holds a localized function call, pi's localized name and both decimal
// characters.
const std::string kTrickyName = "sinus(kreis) 1,5.2";

class EquationText : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = std::filesystem::temp_directory_path() / ("equation-strings-" + std::to_string(::getpid()));
        std::filesystem::remove_all(s_folder);
        std::filesystem::create_directories(s_folder);
        for (const char* file :
             {"LocalizableStrings.txt", "EnglishStrings.txt", "UserSettings.txt", "LocalizableSensorStrings.txt"})
            std::filesystem::copy_file(std::filesystem::path(GSourceTree::ResourcesFolder()) / file, s_folder / file);
        // The keys keep their places in the file, with new texts.
        const std::filesystem::path strings = s_folder / "LocalizableStrings.txt";
        std::ifstream in(strings, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        for (const auto& [line, localized] : {std::pair<std::string, std::string>{"IDSX_sin \"sin\"", "IDSX_sin \"sinus\""},
                                              {"IDSX_sinh \"sinh\"", "IDSX_sinh \"sinushyp\""},
                                              {"IDSX_sqrt \"sqrt\"", "IDSX_sqrt \"wurzel\""},
                                              {"IDSX_PI \"pi\"", "IDSX_PI \"kreis\""}})
        {
            const std::size_t at = text.find(line + "\n");
            ASSERT_NE(at, std::string::npos) << line;
            text.replace(at, line.size(), localized);
        }
        std::ofstream(strings, std::ios::binary | std::ios::trunc) << text;
        QLBResourceStrings::ReloadResourceStringsFromFolder(Wide(s_folder.string()));
    }
    static void TearDownTestSuite()
    {
        QLBResourceStrings::ReloadResourceStringsFromFolder(Wide(GSourceTree::ResourcesFolder()));
        std::filesystem::remove_all(s_folder);
    }

    void SetUp() override
    {
        g_savingUnderComma = false;
        GraphoniTest::AddDataSet(&m_world, L"Run 1", {L"Time", Wide(kTrickyName)});
        GraphoniTest::AddDataSet(&m_world, L"Run 2", {L"Time", L"a)b"});
    }

    static SFormulaDocumentQueries Document()
    {
        SFormulaDocumentQueries queries;
        queries.isLocaleChangedForWrite = [] { return g_savingUnderComma; };
        return queries;
    }

    void UseDecimalComma(bool comma)
    {
        m_preferences.SetLocale(comma ? GraphoniTest::CommaLocale() : std::locale::classic());
    }

    static inline std::filesystem::path s_folder;
    GraphoniTest::BasePreferencesScope m_preferences{std::locale::classic()};
    GraphoniTest::FormulaDocumentQueriesScope m_document{Document()};
    GDataWorld m_world{nullptr};
};

struct STranslation
{
    bool comma;       // the user's decimal character is ","
    bool saving;      // a save under a decimal comma is under way
    bool toEnglish;
    std::string equation;
    std::string expected;
};

TEST_F(EquationText, TranslationsLeaveKnownQuotedNamesAlone)
{
    const std::string tricky = "\"" + kTrickyName + "\"";
    const STranslation cases[] = {
        {true, false, true, "1,5*sinus(x)+wurzel(kreis)", "1.5*sin(x)+sqrt(pi)"},
        {true, false, true, "max2(a, 2)", "max2(a, 2)"},
        // An argument comma before a digit reads as a decimal comma; a final comma stays.
        {true, false, true, "max2(a,2)", "max2(a.2)"},
        {true, false, true, "a,", "a,"},
        {false, false, true, "max2(1,5)", "max2(1,5)"},
        // During a save the locale in force reads "." but the text was typed with ",".
        {false, true, true, "1,5+sinushyp(2)", "1.5+sinh(2)"},
        {true, false, true, tricky, tricky},
        {true, false, true, tricky + "*kreis+sinus(1,5)", tricky + "*pi+sin(1.5)"},
        {true, false, true, "\"Run 1|Time\"+\"Run 2|Time\"", "\"Run 1|Time\"+\"Run 2|Time\""},
        // A quoted name of no column is not shielded.
        {true, false, true, "\"kreis 1,5\"", "\"pi 1.5\""},
        {true, false, true, "", ""},
        {true, false, false, "1.5*sin(x)+sqrt(pi)", "1,5*sinus(x)+wurzel(kreis)"},
        {true, false, false, "a.b+.5", "a,b+,5"},
        {true, false, false, tricky + "*pi", tricky + "*kreis"},
        {false, false, false, "sinh(pi)+1.5", "sinushyp(kreis)+1.5"},
        // The document's save flag plays no part in this direction.
        {false, true, false, "1.5", "1.5"},
        {true, false, false, "", ""},
    };
    for (const STranslation& c : cases)
    {
        UseDecimalComma(c.comma);
        g_savingUnderComma = c.saving;
        const cppstring result = c.toEnglish ? GMathEngine::TranslateEquationToEnglish(Wide(c.equation))
                                             : GMathEngine::TranslateEquationFromEnglish(Wide(c.equation));
        EXPECT_EQ(Narrow(result), c.expected) << c.equation;
    }
}

TEST_F(EquationText, TypedEquationsComeBackFromTheirEnglishForm)
{
    UseDecimalComma(true);
    for (const char* typed : {"max2(\"Run 1|Time\", 2,5)", "wurzel(\"Run 2|Time\"; 0,5)+\"Time\"",
                              "sinus(\"sinus(kreis) 1,5.2\", 1,25)"})
    {
        const cppstring english = GMathEngine::TranslateEquationToEnglish(Wide(typed));
        EXPECT_EQ(Narrow(GMathEngine::TranslateEquationFromEnglish(english)), typed);
    }
}

TEST_F(EquationText, TheProtectionListAndThePlaceholders)
{
    std::vector<cppstring> list = {L"left over"};
    const cppstring shielded = GMathEngine::ReplaceColumnNames(L"\"Time\"+\"Run 2|a)b\"+\"none\"", &list, true);
    // Each short name once, then every full name.
    const std::vector<cppstring> expected = {L"\"Time\"", L"\"" + Wide(kTrickyName) + L"\"", L"\"a)b\"",
                                             L"\"Run 1|Time\"", L"\"Run 1|" + Wide(kTrickyName) + L"\"",
                                             L"\"Run 2|Time\"", L"\"Run 2|a)b\""};
    EXPECT_EQ(list, expected);
    EXPECT_EQ(Narrow(shielded), "\";0\"+\";6\"+\"none\"");
    EXPECT_EQ(Narrow(GMathEngine::RestoreColumnNames(shielded, list)), "\"Time\"+\"Run 2|a)b\"+\"none\"");
    EXPECT_EQ(Narrow(GMathEngine::ReplaceColumnNames(L"\"Time\"+\"Run 2|a)b\"+\"none\"", nullptr, false)),
              "++\"none\"");

    EXPECT_EQ(Narrow(GMathEngine::GetColumnNameReplacementString(0)), "\";0\"");
    EXPECT_EQ(Narrow(GMathEngine::GetColumnNameReplacementString(12)), "\";12\"");
    EXPECT_EQ(Narrow(GMathEngine::GetFunctionReplacementString(3)), "\"?3\"");

    const std::vector<cppstring> names = GMathEngine::GetFunctionNames();
    const std::uint64_t run = QLBResourceStrings::GetStringIndexByKey(L"IDSX_last_function") -
                              QLBResourceStrings::GetStringIndexByKey(L"IDSX_sin");
    ASSERT_EQ(names.size(), run);
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        EXPECT_EQ(names[i].back(), L'(');
        if (i > 0)
        {
            EXPECT_LE(names[i].size(), names[i - 1].size()) << Narrow(names[i]);
        }
    }
    // "sinushyp(" goes before "sinus(" can match inside it.
    const cppstring text = L"sinushyp(1)+sinus(2)";
    const cppstring functions = GMathEngine::ReplaceFunctionNames(text);
    EXPECT_EQ(functions.find(L"sinus"), cppstring::npos);
    EXPECT_EQ(GMathEngine::RestoreFunctionNames(functions), text);
}

// Only a placeholder as written comes back: the index without leading zeros, of a name that
// exists, between its two quotes.
TEST_F(EquationText, OnlyWrittenPlaceholdersComeBack)
{
    const std::vector<cppstring> names = GMathEngine::GetFunctionNames();
    ASSERT_GT(names.size(), 11u);
    const cppstring beyond = L"\"?" + std::to_wstring(names.size()) + L"\"";
    const std::pair<cppstring, cppstring> cases[] = {
        {L"\"?1\"x)+\"?0\"2)", names[1] + L"x)+" + names[0] + L"2)"},
        {L"a\"?11\"1)*\"?11\"2)", L"a" + names[11] + L"1)*" + names[11] + L"2)"},
        {L"\"?01\"", L"\"?01\""},
        {beyond, beyond},
        {L"\"?1", L"\"?1"},
        {L"\"?\"", L"\"?\""},
        {L"\"?1x\"", L"\"?1x\""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Narrow(GMathEngine::RestoreFunctionNames(text)), Narrow(expected)) << Narrow(text);
}

// The names are kept between parses: a change of language must still reach them.
TEST_F(EquationText, TheFunctionNamesFollowTheLanguage)
{
    auto listed = [](const wchar_t* name) {
        const std::vector<cppstring> names = GMathEngine::GetFunctionNames();
        return std::find(names.begin(), names.end(), cppstring(name)) != names.end();
    };
    EXPECT_TRUE(listed(L"sinus("));
    QLBResourceStrings::ReloadResourceStringsFromFolder(Wide(GSourceTree::ResourcesFolder()));
    EXPECT_TRUE(listed(L"sin("));
    EXPECT_FALSE(listed(L"sinus("));
    EXPECT_EQ(Narrow(GMathEngine::TranslateEquationFromEnglish(L"sinh(x)+sin(x)")), "sinh(x)+sin(x)");
    QLBResourceStrings::ReloadResourceStringsFromFolder(Wide(s_folder.string()));
    EXPECT_TRUE(listed(L"sinus("));
    EXPECT_EQ(Narrow(GMathEngine::TranslateEquationFromEnglish(L"sinh(x)+sin(x)")), "sinushyp(x)+sinus(x)");
}

struct SFixup
{
    bool comma;
    bool saving;
    const char* equation;
    const char* expected;
};

TEST_F(EquationText, CurveFitEquationsAreTidied)
{
    const SFixup cases[] = {
        {false, false, "max2(\"a\"\"b\")", "max2(\"a\", \"b\")"},
        {false, false, "a*x^2+b,c,  d", "a*x^2+b, c,  d"},
        {false, false, "a*x...+b", "a*x+b"},
        {false, false, "max2(\"sinus(kreis) 1,5.2\",x)", "max2(\"sinus(kreis) 1,5.2\", x)"},
        {true, false, "a,b...", "a,b"},
        {false, true, "a,b", "a,b"},
    };
    for (const SFixup& c : cases)
    {
        UseDecimalComma(c.comma);
        g_savingUnderComma = c.saving;
        cppstring equation = Wide(c.equation);
        GMathEngine::FixupEquationString(&equation, L"x");
        EXPECT_EQ(Narrow(equation), c.expected) << c.equation;
    }
}

TEST_F(EquationText, TheFirstFailingCheckIsReported)
{
    const cppstring quote = Text(L"IDSX_UNMATCHED_QUOTE");
    const cppstring paren = Text(L"IDSX_MISMATCHED_PAREN");
    const cppstring unknown = GTextUtils::StringReplace(Text(L"IDSX_ERROR_IN_EXPRESSION_STRING"),
                                                        Text(L"IDSX_ERROR_IN_EXPRESSION_STRING_SUB"), L"bad");
    const struct
    {
        const char* equation;
        cppstring expected;
    } cases[] = {
        {"", Text(L"IDSX_EXPRESSION_IS_EMPTY")},
        {"  ", cppstring()},
        {"\"Time\"*2+\"Run 2|a)b\"", cppstring()},
        // The earliest parenthesis still open, also when later ones balance.
        {"2*(\"Time\"*(3)", paren + L"2*("},
        {"2*\"Time*(3", quote + L"2*\""},
        {"\"Time\"+\"bad\"+\"Run 2|Time\"", unknown},
        {"\"Time\"+\"bad", quote + L"\""},
        {")", paren + L")"},
        {"(a+(b)*(c)", paren + L"("},
        {"(a)+(b", paren + L"(a)+("},
        {"(a))+(b", paren + L"(a))"},
        {"sqrt(\"a)b\")", cppstring()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GMathEngine::ParseCalcColumnEquationForErrors(Wide(c.equation)), c.expected) << c.equation;
}

TEST_F(EquationText, ShortNamesOnlyAndCharacterClasses)
{
    EXPECT_EQ(GMathEngine::TestForGoodColumnNames(L"\"Time\"*2"), cppstring());
    EXPECT_EQ(GMathEngine::TestForGoodColumnNames(L"\"Time\"*\"Run 1|Time\""),
              GTextUtils::StringReplace(Text(L"IDSX_INVALID_COLUMN_NAME"), Text(L"IDSX_INVALID_COLUMN_NAME_SUB"),
                                        L"Run 1|Time"));
    for (wchar_t c : cppstring(L"^*/+-(,"))
        EXPECT_TRUE(GMathEngine::IsCharOKBeforeX(c)) << static_cast<char>(c);
    for (wchar_t c : cppstring(L")x1 .;"))
        EXPECT_FALSE(GMathEngine::IsCharOKBeforeX(c)) << static_cast<char>(c);
    for (wchar_t c : cppstring(L"azAZ09"))
        EXPECT_TRUE(GMathEngine::IsAlphaNumeric(c));
    for (wchar_t c : cppstring(L"_ .\u00e9\u00c4"))
        EXPECT_FALSE(GMathEngine::IsAlphaNumeric(c));
}
}  // namespace
}  // namespace InEquationTextTest
