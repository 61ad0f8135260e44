#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "text/cppstring.h"

class GColumn;

// The kinds of entry the numeric format validator checks.
enum EValidateNumericType : std::int32_t
{
    kValidateReal = 0,       // real number; options: exponent allowed, negative sign allowed
    kValidateInteger = 1,    // digits with an optional plus sign
    kValidateDate0 = 2,      // month/day/year
    kValidateDate1 = 3,      // month name-day-year
    kValidateDate2 = 4,      // day/month/year
    kValidateDate3 = 5,      // day-month name-year
    kValidateDate4 = 6,      // year/month/day
    kValidateDate5 = 7,      // year-month name-day
    kValidateDateTime0 = 8,  // the dates above, in the same order, then one blank and hours:minutes
    kValidateDateTime1 = 9,
    kValidateDateTime2 = 10,
    kValidateDateTime3 = 11,
    kValidateDateTime4 = 12,
    kValidateDateTime5 = 13,
    kValidateTime0 = 14,    // hours:minutes:seconds
    kValidateTime1 = 15,    // hours:minutes
    kValidateTime2 = 16,    // minutes:seconds
    kValidateAnyText = 17   // any non-empty text; so is every value above 16
};

// The answer of a check.
enum EMatchResult : std::int32_t
{
    kMatchEmpty = 0,     // the entry is empty; output empty
    kMatchComplete = 1,  // the whole entry is acceptable; output the entry
    kMatchPartial = 2,   // partial mode only: a part is acceptable; output the first such part
    kMatchNone = 3       // no part is acceptable; output empty
};

// The accepted language of each kind is written down as ECMAScript regular-expression texts,
// joined from named pieces (GetExpressionToMatch answers the one a check uses). Nothing compiles
// them: a linear scanner accepts exactly what they describe, so a pasted text of any length is
// checked in one pass without recursion, and a month name or a decimal point holding a character
// that means something in an expression ("(", ".") is taken literally.
//
// The texts that depend on the run: the month-name date formats and their whole-entry
// expressions, built from the short month names of the resource strings when the validator is
// made, and the eight real-number expressions, built for the preferences' decimal point (and
// built again when a check finds another decimal point in force).
extern cppstring ldk_Date1_Format_Str;
extern cppstring ldk_Date3_Format_Str;
extern cppstring ldk_Date5_Format_Str;
extern cppstring ldk_DATE1_WHOLE_MATCH_EXPR;
extern cppstring ldk_DATE3_WHOLE_MATCH_EXPR;
extern cppstring ldk_DATE5_WHOLE_MATCH_EXPR;
extern cppstring ldk_DATE_TIME1_WHOLE_MATCH_EXPR;
extern cppstring ldk_DATE_TIME3_WHOLE_MATCH_EXPR;
extern cppstring ldk_DATE_TIME5_WHOLE_MATCH_EXPR;
extern cppstring ldkREAL_NUM_POS_ONLY_EXPONENT_ALLOWED;
extern cppstring ldkREAL_NUM_NEG_ALLOWED_EXPONENT_ALLOWED;
extern cppstring ldkREAL_NUM_POS_ONLY_NO_EXPONENT;
extern cppstring ldkREAL_NUM_NEG_ALLOWED_NO_EXPONENT;
extern cppstring ldkPARTIAL_REAL_NUM_POS_ONLY_EXPONENT_ALLOWED;
extern cppstring ldkPARTIAL_REAL_NUM_NEG_ALLOWED_EXPONENT_ALLOWED;
extern cppstring ldkPARTIAL_REAL_NUM_POS_ONLY_NO_EXPONENT;
extern cppstring ldkPARTIAL_REAL_NUM_NEG_ALLOWED_NO_EXPONENT;

// Decides whether the text of an entry field is an acceptable entry of a kind: while the user
// types (partial mode: which part of the text can still become an entry) and when the entry is
// finished (whole mode). The decimal point is the preferences' at every check, so a change of the
// number locale applies at once, as it does to the conversion of the entry.
//
// One validator serves the application, on the main thread only: every check stores its options
// in it first.
class GNumericFormatValidator
{
public:
    // The single validator, made on first use; making it reads the short month names.
    static GNumericFormatValidator* GetNumericValidator();
    static void DestroyNumericValidator();

    // The kind of entry a column takes, from what the column says of itself: a text column takes
    // any text, a column whose data type (0 number ... 4 text) is no time of day takes reals, and
    // a date (1), date and time (2) or time of day (3) column the kind whose layout, in the order
    // of the string files, is its time-of-day format text; any text when none is.
    static EValidateNumericType GetNumericFormatTypeForValidation(bool isTextColumn, int dataType,
                                                                  const cppstring& timeOfDayFormat);
    // The same for a column. It reads a data object, so it is defined with the columns
    // (data/GNumericFormatValidator_Column.cpp) and only the areas from there up may call it.
    static EValidateNumericType GetNumericFormatTypeForValidation(const GColumn* column);

    // The text to convert into a number: for a real with the exponent allowed, a text whose last
    // exponent letter (searched from the end down to the second character) ends the text or is
    // followed by a last character that is not a digit is cut before that letter ("2.5e-" reads
    // as "2.5"); every other text, and every other kind, is copied.
    static void InterpretValidatedText(EValidateNumericType kind, cppstring text, cppstring& out,
                                       bool exponentAllowed, bool negativesAllowed);

    // Checks the text; with partial true the first acceptable part counts (leading characters that
    // cannot start an entry are passed over). The output, when given, receives the entry for
    // kMatchComplete, the accepted part for kMatchPartial, and an empty text otherwise. The
    // exponent and negative options matter for reals only. Partly typed dates with a month name
    // are not judged: any such text is complete until the entry is finished.
    EMatchResult ValidatePartialOrComplete(const cppstring& text, EValidateNumericType kind, cppstring* corrected,
                                           bool partial, bool exponentAllowed, bool negativesAllowed);

    // Stores the options of the next check; every kind but reals stores both options false. Builds
    // the real-number expressions again when the preferences' decimal point has changed.
    void SetValidationParameters(EValidateNumericType kind, bool partial, bool exponentAllowed, bool negativesAllowed);
    // Decides the empty text (kMatchEmpty), and in partial mode any text of the month-name kinds
    // (kMatchComplete), before any scan; true when it has decided.
    bool DoSpecialNumberCheckPriorToRegularExpressionSearch(const cppstring& text, EMatchResult* result) const;
    // The expression text of the language the stored options select: anchored ("^" ... "$") or
    // taken as a whole in whole mode, searched for in partial mode. Empty for the month-name kinds
    // in partial mode, which no expression judges.
    cppstring GetExpressionToMatch() const;

    // The month alternation of the month-name dates: "(?:", the twelve names (a name whose letters
    // all have case as classes of both forms, "[Jj][Aa][Nn]"; from the first name holding a
    // character without case on, names as literal, escaped text), "|" between them, ")".
    const cppstring& GetMonthGroup() const { return mMON_GrpStr; }

private:
    GNumericFormatValidator();

    void InitializeMONStringsAndAssignMonRegularExpression();
    void InitializeDecimalPointAndAssignRealNumberRegularExpression();

    cppstring mMON_GrpStr;
    bool mExponentAllowed = false;
    bool mNegativeAllowed = false;
    bool mPartialMatch = false;
    EValidateNumericType mNumericType = kValidateReal;
    // The month names as the scanner reads them: per character the two forms it accepts (the
    // same twice for a character matched exactly). Empty, with m_haveMonthNames false, when the
    // string files lack the month names.
    std::vector<std::vector<std::pair<wchar_t, wchar_t>>> m_monthNames;
    bool m_haveMonthNames = false;
    wchar_t m_realPoint = L'.';  // the decimal point the real-number expressions were built for
};
