#pragma once

#include <cstddef>
#include <iosfwd>
#include <vector>

#include "data/GDataSource.h"
#include "text/cppstring.h"

class GFileIO;

// The source of a calculated column: an equation in the program's formula language that fills
// one output column from other columns. It belongs to the source server; the output column
// names it by ID. Documents of the other analysis application store a fixed function, its
// coefficient texts and its input column IDs in place of an equation; those are kept as read so
// that the document's reader can turn them into an equation.
class GCalcColumnSource : public GDataSource
{
public:
    // A new, empty source (no equation, no output column) under the parent.
    explicit GCalcColumnSource(GStdObject* parent);
    ~GCalcColumnSource() override;

    std::string GetClassnameString() const override { return "GCalcColumnSource"; }
    // Follows renumbered columns (the output and the stored inputs) when a read remaps IDs.
    long Message(GMsg::EMessage message, void* data) override;

    // ---- The equation ----
    cppstring GetEquation() const { return m_Equation; }
    // Stores a new equation; it is parsed again when next needed.
    void SetEquation(const cppstring& equation) { m_Equation = equation; }
    bool IsEquationEditable() const { return m_bEquationEditable; }
    void SetEquationEditable(bool editable) { m_bEquationEditable = editable; }
    // Whether invalid input cells reach the equation as NaN rather than being left out.
    bool IsWantNaNs() const { return m_bWantNaNs; }
    void SetWantNaNs(bool want) { m_bWantNaNs = want; }

    // The ID of the column the source fills; 0 for none.
    StdIDT GetOutputColumnID() const { return m_OutputColumnID; }
    void SetOutputColumnID(StdIDT id) { m_OutputColumnID = id; }

    // ---- What a handheld or other-application document stored instead of an equation ----
    // The stored function name (read only from the other application's version 4 files).
    cppstring GetVM4Function() const { return m_VM4Function; }
    // The coefficient texts, in stored order.
    std::vector<cppstring> GetVM4Coefficients() const { return m_VM4Coefficients; }
    // The input column IDs, in stored order.
    StdIDVector GetInputColumnIDsFromNMBL() const { return m_InputColumnIDsFromNMBL; }

    // ---- The block in the document ----
    void WriteToXMBLStream(std::wostream* stream) override;
    bool ProcessTag(GFileIO* io, ETagType tag) override;

    // The stored lists as the block's reader takes them. Items end at white space; an item that
    // ends the text counts only in the other application's version 4 files (and only when it is
    // a real column ID or a valid number), since this program ends every item with a blank.
    static void AppendStoredColumnIDs(const cppstring& text, bool fileVM4, StdIDVector* ids);
    static void AppendStoredCoefficients(const cppstring& text, bool fileVM4, std::vector<cppstring>* coefficients);

    // ---- Equation preprocessing (GCalcColumnSource_Preprocess.cpp) ----
    // The token forms the parser reads: "!" + ID + "." a column of the output's data set,
    // "@" + ID + "." a column named by its full name, "z" + index a document constant, and
    // "#NAN" a missing argument.
    static inline const cppstring ksPrependToColumnID = L"!";
    static inline const cppstring ksPrependToFullColumnID = L"@";
    static inline const cppstring ksAppendToColumnID = L".";
    static inline const cppstring ksPrependToConstant = L"z";
    static inline const cppstring ksNAN = L"#NAN";
    // The equation as the user sees it, turned into the parser's token form: quoted column names
    // become column tokens, document constants constant tokens, the omitted trailing arguments of
    // some functions their defaults, and ", " the separator ";". The data set holds the output
    // column (0 for none).
    static cppstring PreprocessEquation(cppstring equation, unsigned long dataSetID);
    // Whether the first occurrence of the call text at or after start is a call: it starts the
    // text or follows a character that is not a letter.
    static bool FindFunctionName(const cppstring& text, std::size_t start, const cppstring& call);
    // From just after a call's "(": its closing parenthesis (-1 when the text ends first), the
    // number of its arguments and where each starts (the first at position, then each separating
    // comma).
    static long ScanForNumArguments(const cppstring& text, std::size_t position, int* numArguments,
                                    std::vector<std::size_t>* argumentStarts = nullptr);

private:
    cppstring m_Equation;
    bool m_bEquationEditable = true;
    bool m_bWantNaNs = false;
    StdIDT m_OutputColumnID = 0;
    cppstring m_VM4Function;
    std::vector<cppstring> m_VM4Coefficients;
    StdIDVector m_InputColumnIDsFromNMBL;
};
