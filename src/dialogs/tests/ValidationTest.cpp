// Numeric entry validation of dialog fields: the character checks, the fields they correct as
// the user types, the pattern check, and the readers of numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <locale>
#include <string>

#include "CommaLocale.h"
#include "FakeDlgHost.h"
#include "BasePreferences.h"
#include "dialogs/GDialogs.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InValidationTest
{
namespace
{
using GraphoniTest::CommaLocale;
GX_CONTROL_KEY(IDC_VALIDATION_PLAIN);
GX_CONTROL_KEY(IDC_VALIDATION_SIGNED);
GX_CONTROL_KEY(IDC_VALIDATION_REAL);
GX_CONTROL_KEY(IDC_VALIDATION_COUNT);

constexpr std::size_t npos = cppstring::npos;

// A dialog whose fields check themselves as the dialogs of the application do: two with the
// character check, one with the pattern check for reals and one for integers.
class GNumberEntryDlg : public GXPlatformDlg
{
public:
    void Initialize(DlgHost* host) { SetOSDlg(host); }
    void OnPlainEdited() { CheckCharacters(IDC_VALIDATION_PLAIN, false, false); }
    void OnSignedEdited() { CheckCharacters(IDC_VALIDATION_SIGNED, true, true); }
    void OnRealEdited()
    {
        rewritten = GDialogs::ValidateNumericFormatOnTheFly(GetOSDlg(), IDC_VALIDATION_REAL, kValidateReal,
                                                            &corrected, true, true);
    }
    void OnCountEdited()
    {
        rewritten = GDialogs::ValidateNumericFormatOnTheFly(GetOSDlg(), IDC_VALIDATION_COUNT, kValidateInteger,
                                                            &corrected, false, false);
    }

    cppstring corrected = L"stale";
    bool rewritten = false;

private:
    void CheckCharacters(ControlKey key, bool exponent, bool negatives)
    {
        cppstring text;
        GDialogs::OSGetControlText(GetOSDlg(), key, &text);
        rewritten = GDialogs::ValidateControlNumericText(GetOSDlg(), key, text, &corrected, exponent, negatives);
    }
};

const DlgLayout& NumberEntryLayout()
{
    static const DlgLayout layout{L"IDSX_BLANK_NAME",
                                  {Dlg::Edit(IDC_VALIDATION_PLAIN).Does(&GNumberEntryDlg::OnPlainEdited),
                                   Dlg::Edit(IDC_VALIDATION_SIGNED).Does(&GNumberEntryDlg::OnSignedEdited),
                                   Dlg::Edit(IDC_VALIDATION_REAL).Does(&GNumberEntryDlg::OnRealEdited),
                                   Dlg::Edit(IDC_VALIDATION_COUNT).Does(&GNumberEntryDlg::OnCountEdited)},
                                  kDlgOKCancel};
    return layout;
}


class Validation : public ::testing::Test
{
protected:
    cppstring Text(ControlKey key) { return host.Control(key)->GetText(); }
    std::size_t Caret(ControlKey key)
    {
        std::size_t start = 0, end = 0;
        GDialogs::OSEditGetSelectionIndex(&host, key, &start, &end);
        EXPECT_EQ(start, end);
        return start;
    }

    GraphoniTest::BasePreferencesScope m_locale{std::locale::classic()};
    FakeDlgHost host{NumberEntryLayout()};
    GNumberEntryDlg& dlg = host.Start<GNumberEntryDlg>();
};

TEST_F(Validation, CharacterChecksFindTheFirstOffendingCharacter)
{
    enum Check
    {
        kPlain,
        kNegatives,
        kBoth
    };
    const struct
    {
        const wchar_t* text;
        Check check;
        bool exponent;
        std::size_t position;
    } cases[] = {
        {L"12.5", kPlain, false, npos},   {L"12a", kPlain, false, 2},       {L"1.2.3", kPlain, false, 3},
        {L"-5", kPlain, false, 0},        {L"1e5", kPlain, false, 1},       {L"1e5", kPlain, true, npos},
        {L"E5", kPlain, true, 0},         {L"1.E5", kPlain, true, 2},       {L"1E5e", kPlain, true, 3},
        {L"1e2.5", kPlain, true, 3},      {L"1e-5", kPlain, true, npos},    {L"1e-5-", kPlain, true, 4},
        {L"1e+5", kPlain, true, npos},    {L"1e-+5", kPlain, true, 3},      {L"+1", kPlain, true, 0},
        {L"1e", kPlain, true, npos},      {L"1E-", kPlain, true, npos},     {L"1ee", kPlain, true, 2},
        {L"1e5E", kPlain, true, 1},       {L"eE", kPlain, true, 1},         {L"1e5E5", kBoth, true, 1},
        {L"1E-5e", kBoth, true, 4},       {L"1e5E.", kPlain, true, 1},
        {L"1+", kPlain, false, 1},        {L"-1.5e-3", kNegatives, true, npos}, {L"-.5", kNegatives, true, 1},
        {L"--1", kNegatives, true, 1},    {L"-1e+5", kNegatives, true, 3},  {L"-1e-5", kNegatives, true, npos},
        {L"1-", kNegatives, true, 1},     {L"-1e-5-", kNegatives, true, 5},
        // Without the exponent a negatives field takes a leading minus sign, and only that.
        {L"-12.5", kNegatives, false, npos}, {L"1-2", kNegatives, false, 1}, {L"-1e", kNegatives, false, 2},
        {L".5", kBoth, false, npos},      {L".5", kBoth, true, npos},       {L"", kBoth, false, npos},
        {L"", kBoth, true, npos},         {L".", kBoth, true, npos},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "'" << std::string(c.text, c.text + wcslen(c.text)) << "' exponent "
                                        << c.exponent << " check " << c.check);
        if (c.check != kNegatives)
        {
            EXPECT_EQ(GDialogs::ValidateNumericText(c.text, c.exponent), c.position);
        }
        if (c.check != kPlain)
        {
            EXPECT_EQ(GDialogs::ValidateNumericTextWithNegatives(c.text, c.exponent), c.position);
        }
    }
}

TEST_F(Validation, CharacterChecksUseThePreferencesDecimalPoint)
{
    m_locale.SetLocale(CommaLocale());
    EXPECT_EQ(GDialogs::ValidateNumericText(L"1,5", false), npos);
    EXPECT_EQ(GDialogs::ValidateNumericText(L"1.5", false), 1u);
    EXPECT_EQ(GDialogs::ValidateNumericTextWithNegatives(L"-1,5e-3", true), npos);
    EXPECT_EQ(GDialogs::ValidateNumericText(L"1e2,5", true), 3u);
    m_locale.SetLocale(std::locale::classic());
    EXPECT_EQ(GDialogs::ValidateNumericText(L"1.5", false), npos);
}

TEST_F(Validation, ARefusedCharacterLeavesTheField)
{
    host.Type(IDC_VALIDATION_PLAIN, L"12a3");
    EXPECT_TRUE(dlg.rewritten);
    EXPECT_EQ(dlg.corrected, L"123");
    EXPECT_EQ(Text(IDC_VALIDATION_PLAIN), L"123");
    EXPECT_EQ(Caret(IDC_VALIDATION_PLAIN), 2u);

    // An acceptable text stays as typed, caret and all.
    GDialogs::OSEditSetSelectionIndex(&host, IDC_VALIDATION_PLAIN, 1, 1);
    host.Type(IDC_VALIDATION_PLAIN, L"12.5");
    EXPECT_FALSE(dlg.rewritten);
    EXPECT_EQ(dlg.corrected, L"12.5");
    EXPECT_EQ(Text(IDC_VALIDATION_PLAIN), L"12.5");
}

// Keystroke by keystroke, as the handler runs after each change: wrong keys do not stay.
TEST_F(Validation, TypingKeepsOnlyAcceptableKeys)
{
    const struct
    {
        ControlKey key;
        const wchar_t* keys;
        const wchar_t* field;
    } cases[] = {
        {IDC_VALIDATION_SIGNED, L"-1x.5.e-3e+", L"-1.5e-3"},
        // With an 'e' in place, a typed 'E' makes the rule for 'e' find the fault: the 'e' goes.
        {IDC_VALIDATION_SIGNED, L"1-e5E", L"15E"},
        {IDC_VALIDATION_PLAIN, L"-+1e2..5", L"12.5"},
    };
    for (const auto& c : cases)
    {
        host.Type(c.key, L"");
        for (const wchar_t* k = c.keys; *k; ++k)
            host.Type(c.key, Text(c.key) + *k);
        EXPECT_EQ(Text(c.key), cppstring(c.field)) << std::string(c.keys, c.keys + wcslen(c.keys));
    }
}

TEST_F(Validation, PatternCheckKeepsTheAcceptedPart)
{
    const struct
    {
        ControlKey key;
        const wchar_t* typed;
        bool rewritten;
        const wchar_t* field;
        std::size_t caret;
    } cases[] = {
        {IDC_VALIDATION_REAL, L"12a", true, L"12", 2},
        {IDC_VALIDATION_REAL, L"x1.5e-", true, L"1.5e-", 5},
        {IDC_VALIDATION_REAL, L"abc", true, L"", 0},
        {IDC_VALIDATION_REAL, L"-1.5e", false, L"-1.5e", npos},
        {IDC_VALIDATION_COUNT, L"-12", true, L"12", 2},
        {IDC_VALIDATION_COUNT, L"+7", false, L"+7", npos},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.typed, c.typed + wcslen(c.typed)));
        GDialogs::OSEditSetSelectionIndex(&host, c.key, 0, 0);
        dlg.corrected = L"stale";
        host.Type(c.key, c.typed);
        EXPECT_EQ(dlg.rewritten, c.rewritten);
        EXPECT_EQ(dlg.corrected, cppstring(c.field));
        EXPECT_EQ(Text(c.key), cppstring(c.field));
        if (c.caret != npos)
        {
            EXPECT_EQ(Caret(c.key), c.caret);
        }
    }
    // An empty field is left alone; the caller's text is emptied.
    host.Type(IDC_VALIDATION_REAL, L"");
    EXPECT_FALSE(dlg.rewritten);
    EXPECT_EQ(dlg.corrected, L"");
    EXPECT_EQ(Text(IDC_VALIDATION_REAL), L"");
    // Without an out text.
    host.Control(IDC_VALIDATION_REAL)->SetText(L"4x");
    EXPECT_TRUE(GDialogs::ValidateNumericFormatOnTheFly(&host, IDC_VALIDATION_REAL, kValidateReal, nullptr, true, true));
    EXPECT_EQ(Text(IDC_VALIDATION_REAL), L"4");
}

TEST_F(Validation, RealNumbersAreReadAsTyped)
{
    const double kNaN = std::nan("");
    const struct
    {
        const wchar_t* text;
        bool exponent;
        double value;
    } cases[] = {
        {L"1.5e", true, 1.5},  {L"1.5e-", true, 1.5}, {L"1.5e-2", true, 0.015}, {L"-2.5E+", true, -2.5},
        {L"12.5", false, 12.5}, {L"", true, kNaN},     {L"-", true, kNaN},       {L"1e999", true, kNaN},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.text, c.text + wcslen(c.text)));
        const double read = GDialogs::GetInterpretedRealNumber(c.text, c.exponent, true);
        host.Control(IDC_VALIDATION_REAL)->SetText(c.text);
        const double fromField = GDialogs::GetInterpretedRealNumber(&host, IDC_VALIDATION_REAL, c.exponent, true);
        if (std::isnan(c.value))
        {
            EXPECT_TRUE(std::isnan(read)) << read;
            EXPECT_TRUE(std::isnan(fromField)) << fromField;
        }
        else
        {
            EXPECT_DOUBLE_EQ(read, c.value);
            EXPECT_DOUBLE_EQ(fromField, c.value);
        }
    }
    m_locale.SetLocale(CommaLocale());
    EXPECT_DOUBLE_EQ(GDialogs::GetInterpretedRealNumber(L"-1,25e", true, true), -1.25);
}

TEST_F(Validation, CountsAreWholeIntegers)
{
    const struct
    {
        const wchar_t* text;
        long value;
    } cases[] = {
        {L"42", 42}, {L" -7 ", -7}, {L"+3", 3}, {L"12.5", 0}, {L"3x", 0}, {L"", 0}, {L"-", 0},
        {L"99999999999999999999", 0},
    };
    for (const auto& c : cases)
    {
        host.Control(IDC_VALIDATION_COUNT)->SetText(c.text);
        EXPECT_EQ(GDialogs::GetDigitsNumber(&host, IDC_VALIDATION_COUNT), c.value)
            << std::string(c.text, c.text + wcslen(c.text));
    }
}
}  // namespace
}  // namespace InValidationTest
