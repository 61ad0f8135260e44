#include <gtest/gtest.h>

#include "ResourceStringsTestSupport.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InLocalizedNamesFormulaTest
{
using namespace ResourceStringsTest;

namespace
{
class LocalizedFormulaNames : public ResourceStringsFixture
{
protected:
    void SetUp() override { LoadFolder(FixtureFolder("strings_names")); }
};

using Translation = cppstring (*)(const cppstring&);

struct TranslationCase
{
    Translation translate;
    const wchar_t* text;
    const wchar_t* expected;
};

TEST_F(LocalizedFormulaNames, NamesAreTranslatedWholeAndLongestFirst)
{
    const TranslationCase cases[] = {
        // "sinh" goes as a whole before "sin" is looked for.
        {&QLBResourceStrings::ReplaceEnglishFunctionWithLocalFunction, L"sinh(x)+sin(x)", L"sinushyp(x)+sinus(x)"},
        {&QLBResourceStrings::ReplaceLocalFunctionWithEnglishFunction, L"sinushyp(x)+sinus(x)", L"sinh(x)+sin(x)"},
        {&QLBResourceStrings::ReplaceEnglishFunctionWithLocalFunction, L"x^2+1", L"x^2+1"},
        // A put-in name is never translated again: tan becomes "cos", which is cos's English name.
        {&QLBResourceStrings::ReplaceEnglishFunctionWithLocalFunction, L"cos(a)*tan(b)", L"kos(a)*cos(b)"},
        {&QLBResourceStrings::ReplaceLocalFunctionWithEnglishFunction, L"kos(a)*cos(b)", L"cos(a)*tan(b)"},
        // A one-letter localized name is a function only before "(" or at the very end.
        {&QLBResourceStrings::ReplaceLocalFunctionWithEnglishFunction, L"l(x)+lx+label+2*l", L"ln(x)+lx+label+2*ln"},
        // Names are matched anywhere, also inside longer words, in the other directions.
        {&QLBResourceStrings::ReplaceEnglishFunctionWithLocalFunction, L"lnx", L"lx"},
        {&QLBResourceStrings::ReplaceEnglishConstantWithLocalConstant, L"2*pi*d1", L"2*pii*abstand"},
        {&QLBResourceStrings::ReplaceLocalConstantWithEnglishConstant, L"2*pii*abstand", L"2*pi*d1"},
    };
    for (const TranslationCase& c : cases)
        EXPECT_EQ(c.translate(c.text), c.expected) << GTextUtils::ConvertUTF16WideStringToUTF8String(c.text);
}

TEST_F(LocalizedFormulaNames, PairsAreOrderedByTheExchangeProcedure)
{
    const uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_sin");
    const uint64_t end = QLBResourceStrings::GetStringIndexByKey(L"IDSX_last_function");
    const uint64_t english = QLBResourceStrings::GetStringIndexByKey(L"IDSX_sin_ENGLISH");

    // English lengths 3, 4, 2, 3, 3: the exchanges leave equal lengths in this order.
    std::vector<cppstring> byEnglish;
    for (const TranslationPair& pair :
         QLBResourceStrings::CreateTranslationPairsFromIndexedStrings(first, end, english, true))
        byEnglish.push_back(pair.englishName + L"=" + pair.localizedName);
    EXPECT_EQ(byEnglish, (std::vector<cppstring>{L"sinh=sinushyp", L"sin=sinus", L"cos=kos", L"tan=cos", L"ln=l"}));

    std::vector<cppstring> byLocalized;
    for (const TranslationPair& pair :
         QLBResourceStrings::CreateTranslationPairsFromIndexedStrings(first, end, english, false))
        byLocalized.push_back(pair.localizedName);
    EXPECT_EQ(byLocalized, (std::vector<cppstring>{L"sinushyp", L"sinus", L"kos", L"cos", L"l"}));

    EXPECT_TRUE(QLBResourceStrings::CreateTranslationPairsFromIndexedStrings(end, first, english, true).empty());
    EXPECT_EQ(QLBResourceStrings::GetReplacementString(12), L"!@#$%^&:|12!@#$%^&:|");
}

// The function block rearranged or cut: the translation leaves texts alone instead of guessing.
TEST_F(LocalizedFormulaNames, ABlockWithoutBoundsOrPartnersTranslatesNothing)
{
    struct Case
    {
        const char* description;
        bool endKeyFirst;
        bool withoutEnglishBlock;
    };
    const Case cases[] = {
        {"the end key before the first key", true, false},
        {"the English block missing", false, true},
    };
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.description);
        std::string localizable = read(FixtureFolder("strings_names") / "LocalizableStrings.txt");
        if (c.endKeyFirst)
        {
            const std::string endLine = "IDSX_last_function \"\"\n";
            localizable.erase(localizable.find(endLine), endLine.size());
            localizable.insert(localizable.find("IDSX_sin "), endLine);
        }
        const auto folder = CopyOfFixture("strings_names", {"UserSettings.txt", "LocalizableSensorStrings.txt"});
        WriteFile(folder / "LocalizableStrings.txt", localizable);
        WriteFile(folder / "EnglishStrings.txt", c.withoutEnglishBlock
                                                     ? std::string("// nothing\n")
                                                     : read(FixtureFolder("strings_names") / "EnglishStrings.txt"));
        LoadFolder(folder);
        EXPECT_EQ(QLBResourceStrings::ReplaceEnglishFunctionWithLocalFunction(L"sin(x)"), L"sin(x)");
        EXPECT_EQ(QLBResourceStrings::ReplaceLocalFunctionWithEnglishFunction(L"sinus(x)"), L"sinus(x)");
    }
}
}  // namespace
}  // namespace InLocalizedNamesFormulaTest
