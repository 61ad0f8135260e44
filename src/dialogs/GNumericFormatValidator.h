#pragma once

#include <cstdint>

#include "text/cppstring.h"

// The kinds of entry the numeric format validator checks.
enum EValidateNumericType : std::int32_t
{
    kValidateReal = 0,     // real number; options: exponent allowed, negative sign allowed
    kValidateInteger = 1,  // digits with an optional plus sign
    kValidateDate0 = 2,    // dates, dates with times of day and times of day follow
    kValidateDate1 = 3,
    kValidateDate2 = 4,
    kValidateDate3 = 5,
    kValidateDate4 = 6,
    kValidateDate5 = 7,
    kValidateDateTime0 = 8,
    kValidateDateTime1 = 9,
    kValidateDateTime2 = 10,
    kValidateDateTime3 = 11,
    kValidateDateTime4 = 12,
    kValidateDateTime5 = 13,
    kValidateTime0 = 14,
    kValidateTime1 = 15,
    kValidateTime2 = 16,
    kValidateAnyText = 17  // any non-empty text; so is every value above 16
};

// The answer of a check.
enum EMatchResult : std::int32_t
{
    kMatchEmpty = 0,     // the entry is empty; output empty
    kMatchComplete = 1,  // the whole entry is acceptable; output the entry
    kMatchPartial = 2,   // partial mode only: a part is acceptable; output the first such part
    kMatchNone = 3       // no part is acceptable; output empty
};

// Decides whether the text of an entry field is an acceptable entry of a kind: while the user
// types (partial mode: which part of the text can still become an entry) and when the entry is
// finished (whole mode). Reals and integers are read by a linear scanner, never by a backtracking
// expression, so any length of pasted text is safe. The decimal point is the preferences' at every
// check, so a change of the number locale applies at once.
//
// Dates and times of day are not checked yet: those kinds answer kMatchNone (traced).
//
// One validator serves the application, on the main thread only: every check stores its options
// in it first.
class GNumericFormatValidator
{
public:
    // The single validator, made on first use.
    static GNumericFormatValidator* GetNumericValidator();
    static void DestroyNumericValidator();

    // The text to convert into a number: for a real with the exponent allowed, a text whose last
    // exponent letter (searched from the end down to the second character) ends the text or is
    // followed by a last character that is not a digit is cut before that letter ("2.5e-" reads
    // as "2.5"); every other text, and every other kind, is copied.
    static void InterpretValidatedText(EValidateNumericType kind, cppstring text, cppstring& out,
                                       bool exponentAllowed, bool negativesAllowed);

    // Checks the text; with partial true the first acceptable part counts (leading characters that
    // cannot start an entry are passed over). The output, when given, receives the entry for
    // kMatchComplete, the accepted part for kMatchPartial, and an empty text otherwise. The
    // exponent and negative options matter for reals only.
    EMatchResult ValidatePartialOrComplete(const cppstring& text, EValidateNumericType kind, cppstring* corrected,
                                           bool partial, bool exponentAllowed, bool negativesAllowed);

    // Stores the options of the next check; every kind but reals stores both options false.
    void SetValidationParameters(EValidateNumericType kind, bool partial, bool exponentAllowed, bool negativesAllowed);
    // Decides the empty text (kMatchEmpty) before any scan; true when it has decided.
    bool DoSpecialNumberCheckPriorToRegularExpressionSearch(const cppstring& text, EMatchResult* result) const;

private:
    GNumericFormatValidator() = default;

    bool mExponentAllowed = false;
    bool mNegativeAllowed = false;
    bool mPartialMatch = false;
    EValidateNumericType mNumericType = kValidateReal;
};
