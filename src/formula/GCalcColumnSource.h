#pragma once

#include <cstddef>
#include <iosfwd>
#include <utility>
#include <vector>

#include "formula/GDataFilterSource.h"
#include "formula/GTreeNode.h"
#include "formula/SMathConstant.h"
#include "text/cppstring.h"

class GFileIO;
class GTreeValue;
struct SCalcColumnMultiDlgOptions;
struct SCalculationSourceAccess;
struct SChannelReadout;

// The source of a calculated column: an equation in the program's formula language that fills
// one output column from other columns. It belongs to the source server; the output column
// names it by ID. The equation is held in the form the user sees; the tree parsed from it is
// built when first needed and dropped whenever the text changes. Documents of the other analysis
// application store a fixed function, its coefficient texts and its input column IDs in place of
// an equation; those are kept as read so that the document's reader can turn them into one.
class GCalcColumnSource : public GDataFilterSource
{
public:
    // A new, empty source (no equation, no output column, no tree) under the parent.
    explicit GCalcColumnSource(GStdObject* parent);
    ~GCalcColumnSource() override;

    std::string GetClassnameString() const override { return "GCalcColumnSource"; }
    long Message(GMsg::EMessage message, void* data) override;
    void DebugTrace() override;

    // What the data objects ask of calculated-column sources, answered by this class; only the
    // hand-over to the source server (startCalcColumnSource) is left for its owner to fill in.
    static SCalculationSourceAccess CalculationSourceAccess();

    // ---- The equation ----
    cppstring GetEquation() const { return m_Equation; }
    // Stores a new equation (dropping the tree); nothing is recomputed here.
    void SetEquation(const cppstring& equation);
    bool IsEquationUserEditable() const { return m_bEquationUserEditable; }
    void SetIsEquationUserEditable(bool editable) { m_bEquationUserEditable = editable; }
    // Whether invalid input cells reach the equation as NaN rather than being left out.
    bool IsWantNANs() const { return m_bWantNANs; }
    void SetWantNANs(bool want)
    {
        m_bWantNANs = want;
        m_evaluated.valid = false;
    }

    // The ID of the column the source fills; 0 for none.
    StdIDT GetOutputColumnID() const { return m_OutputColumnID; }
    void SetOutputColumnID(StdIDT id) { m_OutputColumnID = id; }
    // The data set holding the output column; 0 when the column or its parent is missing.
    StdIDT GetOutputDataSetID() const;

    // ---- The parsed equation ----
    // Null until something builds it; this does not.
    GTreeNode* GetTreeRoot() const { return m_pTreeRoot.get(); }
    // Builds the tree when there is none.
    void InitSource() override;
    // Builds the tree from the current text, replacing any present one; a text that does not
    // parse leaves none.
    void RebuildTree();
    // Registers the source with each input column and its data set.
    void ListenToInputColumns();

    // ---- The data filter source ----
    StdIDVector GetInputIDs() const override;
    StdIDVector GetOutputIDs() const override;
    // Evaluates the whole column; the column given is not looked at.
    void FilterData(GColumn* column) override;
    // Evaluates the whole column, then tells the output's listeners which rows may have changed.
    // When the change only appended rows to the inputs and each output row is computed from the
    // same row of its inputs alone, only the new rows are evaluated and appended.
    void FilterRangeOfData(const SColumnDataChange* change) override;
    // An input of the equation going away takes the calculated column and this source with it.
    void DependentObjectDeleted(StdIDT id) override;

    // ---- Live readings and renumbered objects ----
    // The output column's live reading from the inputs' live readings.
    void HandleLiveDataValueChange(SChannelReadout* readout);
    void ChangeOldIDToNewID(SStdIDPair* pair);

    // ---- Keeping the text in step with names and constants ----
    // A column or data set the equation may name changed its name or attributes.
    void DataAttributesChanged(StdIDT id);
    bool IsUsingConstant(const cppstring& name);
    // The document's constants changed; the list is the one before the change.
    void HandleMathConstantsChange(const std::vector<SMathConstant>* oldConstants);
    // Constants were removed: oldPositions[k] is the old position of the constant now at k.
    void HandleConstantsRenumbered(const std::vector<int>* oldPositions);

    // ---- What a handheld or other-application document stored instead of an equation ----
    // The stored function name (read only from the other application's version 4 files).
    void SetVM4Function(cppstring function) { m_VM4Function = std::move(function); }
    cppstring GetVM4Function() const { return m_VM4Function; }
    // The coefficient texts, in stored order.
    std::vector<cppstring> GetVM4Coefficients() const { return m_VM4Coefficients; }
    // The input column IDs, in stored order; used once after such a read.
    StdIDVector GetInputColumnIDsFromNMBL() const { return m_InputColumnIDsFromNMBL; }
    void ClearInputColumnIDsFromNMBL() { m_InputColumnIDsFromNMBL.clear(); }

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
    // comma), added to the list.
    static long ScanForNumArguments(const cppstring& text, std::size_t position, int* numArguments,
                                    std::vector<std::size_t>* argumentStarts = nullptr);

    // ---- Circular references (GCalcColumnSource_Circular.cpp) ----
    // 0 when the column may read the inputs; else the first input, in order, that is the column
    // itself or is computed, directly or further back, from it.
    static StdIDT IsCircular(StdIDT columnID, const StdIDVector& inputIDs);

    // ---- Evaluation, inputs and dependencies, options, live readouts ----
    // The columns the equation reads when it stands in that data set, in the tree's order (a
    // column named in analysis() or dataSets() comes with every column of its name); empty when
    // it does not parse, the parser's error left for the caller.
    static StdIDVector GetIDsFromEquation(const cppstring& equation, unsigned long dataSetID);
    // The columns read inside the analysis() calls, then inside the dataSets() calls.
    static StdIDVector GetAnalysisInputIDs(const cppstring& equation, unsigned long dataSetID);
    // Appends the columns of the output's data set that the equation names (by name or full
    // name), and those they are computed from, each once.
    void GetRelativeDependentIDs(StdIDVector* ids) const;
    // How many neighbouring input rows one output row needs, through the calculated columns it
    // reads; 0 when it reads whole columns. A loop of columns stored in a document is walked once.
    unsigned GetNumDependentPoints() const;

    // What the calculated-column dialog's record may hold: the code of the first field at fault,
    // after one message telling the user; the record and the document are left alone.
    enum ECalcOptionsCheck
    {
        kCalcOptionsAccepted = 0,
        kCalcOptionsBadName = 1,
        kCalcOptionsShortNameRefused = 2,
        kCalcOptionsBadEquation = 3,
    };
    static int ValidateCalcColumnMultiDlgOptions(SCalcColumnMultiDlgOptions* options);

    // Whether the dialog offers the live readout for an equation as typed: it names, in quotes, a
    // column of the latest data set that a connected sensor fills or that is computed from one.
    static bool IsShowShowLiveReadoutControl(cppstring equation);
    // The equation in the program's own text form for that data set; empty when it does not parse.
    static cppstring ProcessEquationString(const cppstring& equation, unsigned long dataSetID);

    // ---- Stored forms, handheld definitions, input rectification ----
    // The handheld's definition of this column's equation, completed; false when the equation is
    // none of its definitions or the definition cannot be completed.
    bool GetNBDefinition(struct SNBCalcColumnDefinition* definition);
    // Completes a matched definition: the inputs become the equation's columns, and the
    // definitions that need them get constants' values or their columns in written order. False
    // when that is impossible.
    bool ProcessNBDefinition(struct SNBCalcColumnDefinition* definition);
    // After a handheld document is read: where the equation's two columns, bound by name, are not
    // the two the handheld recorded, the names in the text are changed to those columns' names.
    void RectifyInputColumns();

private:
    // ---- Evaluation, inputs and dependencies (private) ----
    // The output column when the equation parses and the column takes calculations; null else.
    GColumn* OutputForEvaluation();
    // The tree over the inputs; the single real NaN when evaluation throws.
    GTreeValue Evaluate(const std::vector<ColumnIDValue>& inputs) const;
    // The rows a range recomputation announces for a change of an input, with that many results.
    SColumnDataChange AnnouncedRows(const GColumn* output, std::size_t results, const SColumnDataChange* change) const;
    unsigned NumDependentPoints(StdIDVector* visited) const;
    // What the last evaluation left in the output, so that an append to the inputs can be
    // followed by evaluating the new rows alone.
    struct SEvaluatedRows
    {
        bool valid = false;   // the output holds the rows computed from these inputs
        bool radians = true;  // the angle unit they were computed in
        StdIDVector inputs;   // the inputs, in gathering order
        std::vector<std::size_t> inputRows;  // the rows each had
        std::size_t rows = 0;  // the output's rows
    };
    // Notes the result just computed from the inputs, before it is written to the output.
    void RememberEvaluation(const std::vector<ColumnIDValue>& inputs, const GTreeValue& result);
    // Evaluates the rows the append brought to the inputs and appends them to the output, then
    // announces them; false, with nothing done, where only a whole evaluation is sure to give
    // the same column (a change that is no append right after the rows last read of that input,
    // an equation that reads other rows than the output row's, an output or inputs not as last
    // evaluated).
    bool AppendNewRows(GColumn* output, const SColumnDataChange* change);
    // Tells the output column what it is computed from and how many points one row needs.
    void ReportInputsTo(GColumn* output) const;
    // Set while the source computes: a loop of calculated columns stored in a document would
    // otherwise bring the recomputation back to it without end.
    bool m_bEvaluating = false;

    // ---- Stored forms, handheld definitions (private) ----
    // The equation as stored: the tree's text in English, or the user's text without a tree.
    cppstring StoredEquationText();

    // Delivers the posted messages when the tree reads what they may change; false when this
    // source was deleted meanwhile, or its equation no longer parses.
    bool DeliverPostedMessagesFirst();
    // Re-listens and recomputes when the equation reaches columns by name through analysis().
    void RefreshAnalysisInputs();
    // The inputs' cells for the evaluation; false when an input is no column.
    bool GatherInputs(std::vector<ColumnIDValue>* inputs) const;
    // Writes the result into the output column, as numbers or texts, row by row from 0.
    static void WriteResult(GColumn* output, const GTreeValue& result);
    // The output column goes from its data set and the source asks its parent to delete it.
    void DeleteCalculatedColumn();
    // The tree written back as display text, constants named by the document's current list.
    cppstring TreeAsDisplayText() const;

    cppstring m_Equation;
    bool m_bEquationUserEditable = true;
    StdIDT m_OutputColumnID = 0;
    bool m_bWantNANs = true;
    SEvaluatedRows m_evaluated;
    StdIDVector m_InputColumnIDsFromNMBL;
    cppstring m_VM4Function;
    std::vector<cppstring> m_VM4Coefficients;
    GTreeNode::TreeOwner m_pTreeRoot;
};
