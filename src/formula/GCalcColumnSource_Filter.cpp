// A calculated column's source at work: the lazily built tree, the evaluation into the output
// column, the messages that start it, live readings and renumbered objects.

#include <algorithm>
#include <limits>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataLookups.h"
#include "data/SChannelReadout.h"
#include "data/SColumnDataChange.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GMathEngine.h"
#include "formula/GParser.h"
#include "formula/GTreeValue.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GCharacters.h"
#include "text/GDiagnostics.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"

namespace
{
using GRealNumbers::kNaN;

using GDataLookups::ColumnWithID;

// Holds the column's broadcasts while its cells are rewritten, and lets them go again whatever
// way the rewrite ends.
class HeldBroadcasts
{
public:
    explicit HeldBroadcasts(GStdObject* object) : m_object(object) { m_object->DisableBroadcasting(); }
    ~HeldBroadcasts() { m_object->EnableBroadcasting(); }
    HeldBroadcasts(const HeldBroadcasts&) = delete;
    HeldBroadcasts& operator=(const HeldBroadcasts&) = delete;

private:
    GStdObject* m_object;
};

// Marks the source busy for a scope; a source already busy is being asked again from inside its
// own recomputation, which only a loop of columns does. What the scope runs may delete the
// source: the mark is then gone with it.
class EvaluationScope
{
public:
    EvaluationScope(const GStdObject* source, bool* evaluating)
        : m_source(source), m_sourceID(source->GetID()), m_evaluating(*evaluating ? nullptr : evaluating)
    {
        if (m_evaluating != nullptr)
            *m_evaluating = true;
    }
    ~EvaluationScope()
    {
        if (m_evaluating != nullptr && GStdObject::GetStdObjectPtr(m_sourceID) == m_source)
            *m_evaluating = false;
    }
    EvaluationScope(const EvaluationScope&) = delete;
    EvaluationScope& operator=(const EvaluationScope&) = delete;
    bool Entered() const { return m_evaluating != nullptr; }

private:
    const GStdObject* m_source;
    StdIDT m_sourceID;
    bool* m_evaluating;
};
}  // namespace

// ---- Messages ----

long GCalcColumnSource::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kTraceAll:
        DebugTrace();
        return 0;
    case GMsg::kAttributesChanged:
    case GMsg::kNameChanged:
        if (GSTD_ASSERT(data != nullptr))
            DataAttributesChanged(static_cast<GStdObject*>(data)->GetID());
        return 0;
    case GMsg::kDataObjectsCreated:
    case GMsg::kObjectDeleted:
        RefreshAnalysisInputs();
        GDataFilterSource::Message(message, data);
        return 0;
    case GMsg::kCollectedDataAppended:
    case GMsg::kUndoRestored:
        FilterData(nullptr);
        return 0;
    case GMsg::kLiveReadoutChanged:
        HandleLiveDataValueChange(static_cast<SChannelReadout*>(data));
        return 0;
    case GMsg::kIsConstantUsed:
        if (GSTD_ASSERT(data != nullptr))
        {
            auto* record = static_cast<SIsConstantUsed*>(data);
            if (IsUsingConstant(record->name))
                record->bUsed = true;
        }
        return 0;
    case GMsg::kConstantsRenumbered:
        if (GSTD_ASSERT(data != nullptr))
            HandleConstantsRenumbered(static_cast<const std::vector<int>*>(data));
        return 0;
    case GMsg::kChangeObjectID:
        GDataFilterSource::Message(message, data);
        ChangeOldIDToNewID(static_cast<SStdIDPair*>(data));
        return 0;
    case GMsg::kMathConstantsChanged:
        if (GSTD_ASSERT(data != nullptr))
            HandleMathConstantsChange(static_cast<const std::vector<SMathConstant>*>(data));
        return 0;
    default:
        return GDataFilterSource::Message(message, data);
    }
}

void GCalcColumnSource::DebugTrace()
{
    GDataFilterSource::DebugTrace();
    GUtils::Trace(L"    Equation: " + m_Equation + kOSNewlineChar, nullptr, nullptr, -1);
}

// ---- The tree ----

StdIDT GCalcColumnSource::GetOutputDataSetID() const
{
    const GColumn* column = ColumnWithID(m_OutputColumnID);
    return column != nullptr ? column->GetParentID() : 0;
}

void GCalcColumnSource::InitSource()
{
    if (!m_pTreeRoot)
        RebuildTree();
}

void GCalcColumnSource::RebuildTree()
{
    m_pTreeRoot.reset();
    m_evaluated.valid = false;
    const cppstring preprocessed = PreprocessEquation(m_Equation, GetOutputDataSetID());
    m_pTreeRoot.reset(GParser::ParseString(preprocessed));
    ListenToInputColumns();
    if (GColumn* output = ColumnWithID(m_OutputColumnID))
        ReportInputsTo(output);
}

void GCalcColumnSource::ListenToInputColumns()
{
    for (StdIDT id : GetInputIDs())
    {
        GColumn* column = ColumnWithID(id);
        if (column == nullptr)
            continue;
        column->RegisterListener(GetID());
        if (GStdObject* dataSet = column->GetParent())
            dataSet->RegisterListener(GetID());
    }
}

void GCalcColumnSource::RefreshAnalysisInputs()
{
    std::vector<GTreeNode*> analysisNodes;
    GTreeNode::GetAnalysisNodes(m_pTreeRoot.get(), &analysisNodes);
    if (analysisNodes.empty())
        return;
    // The columns that analysis() reaches by name may have come or gone.
    ListenToInputColumns();
    FilterData(nullptr);
}

// ---- The data filter source ----

StdIDVector GCalcColumnSource::GetOutputIDs() const { return StdIDVector{m_OutputColumnID}; }

bool GCalcColumnSource::GatherInputs(std::vector<ColumnIDValue>* inputs) const
{
    for (StdIDT id : GetInputIDs())
    {
        const GColumn* column = ColumnWithID(id);
        if (column == nullptr)
            return false;
        ColumnIDValue input;
        input.m_nID = id;
        input.m_vfValues = m_bWantNANs ? column->GetValueCellVectorWithNANs() : column->GetValidCellVector();
        inputs->push_back(std::move(input));
    }
    return true;
}

void GCalcColumnSource::WriteResult(GColumn* output, const GTreeValue& result)
{
    if (result.IsReal())
    {
        output->DeleteAllCells(true);
        output->SetCellValue(0, result.m_fReal);
        return;
    }
    std::size_t rows = 0;
    if (result.IsStringVector())
    {
        rows = result.m_vsStringVector.size();
        for (std::size_t row = 0; row < rows; ++row)
            output->SetCellText(row, result.m_vsStringVector[row]);
    }
    else
    {
        rows = result.m_vfVector.size();
        output->SetCellRangeValues(0, result.m_vfVector);
    }
    if (output->GetNumberOfCells() > rows)
        output->DeleteCells(rows, GColumn::kNoCellRow);
}

bool GCalcColumnSource::DeliverPostedMessagesFirst()
{
    if (!GMathEngine::TreeNeedsPostedMessagesFirst(m_pTreeRoot.get()))
        return true;
    // What the tree reads may still change by a posted message; delivering it here, before the
    // evaluation starts, keeps any handler from changing the tree while it is evaluated.
    const StdIDT self = GetID();
    GMessenger::DeliverAllPendingMessages();
    // A delivered message may have deleted this source, or changed its equation.
    if (GStdObject::GetStdObjectPtr(self) != this)
        return false;
    InitSource();
    return m_pTreeRoot != nullptr;
}

GColumn* GCalcColumnSource::OutputForEvaluation()
{
    InitSource();
    if (!m_pTreeRoot || !DeliverPostedMessagesFirst())
        return nullptr;
    GColumn* output = ColumnWithID(m_OutputColumnID);
    if (output == nullptr || !output->IsCalculationEnabled())
    {
        // The inputs may change meanwhile unheeded: the next evaluation takes every row.
        m_evaluated.valid = false;
        return nullptr;
    }
    ReportInputsTo(output);
    return output;
}

GTreeValue GCalcColumnSource::Evaluate(const std::vector<ColumnIDValue>& inputs) const
{
    GTreeValue result;
    try
    {
        GTreeNode::EvaluateTree(m_pTreeRoot.get(), inputs, &result);
    }
    catch (...)
    {
        // A failed evaluation still fills the column, with one NaN, so that it shows something.
        GUtils::OSFloatingPointExceptionReset();
        result = GTreeValue(kNaN);
    }
    return result;
}

void GCalcColumnSource::FilterData(GColumn* /*column*/)
{
    const EvaluationScope scope(this, &m_bEvaluating);
    if (!scope.Entered())
        return;
    GColumn* output = OutputForEvaluation();
    if (output == nullptr)
        return;
    // Gathered before the output is held: an input that is gone leaves the output as it was,
    // its broadcasting included.
    std::vector<ColumnIDValue> inputs;
    if (!GatherInputs(&inputs))
        return;
    {
        // Dependants hear the one message below, once the new values are in place.
        HeldBroadcasts held(output);
        const GTreeValue result = Evaluate(inputs);
        RememberEvaluation(inputs, result);
        WriteResult(output, result);
    }
    output->Broadcast(GMsg::kDataChanged, output);
}

SColumnDataChange GCalcColumnSource::AnnouncedRows(const GColumn* output, std::size_t results,
                                                  const SColumnDataChange* change) const
{
    constexpr std::uint64_t kNotGiven = std::numeric_limits<std::uint64_t>::max();
    SColumnDataChange announced;
    announced.column = output->GetID();
    announced.firstRow = 0;
    announced.lastRow = 0;
    announced.appended = true;
    if (results == 0)
        return announced;
    // One output row reads this many input rows around its own: the rows that may differ reach
    // half of it either side of the change.
    const std::uint64_t dependentPoints =
        output->GetDataSourceID() == GetID() ? GetNumDependentPoints() : static_cast<std::uint64_t>(std::max<long>(output->GetNumDependentPoints(), 0));
    const std::uint64_t reach = (dependentPoints + 1) / 2;
    const std::uint64_t first = change != nullptr ? change->firstRow : kNotGiven;
    const std::uint64_t last = change != nullptr ? change->lastRow : kNotGiven;
    const std::uint64_t lastResult = results - 1;
    if (reach == 0)
    {
        announced.firstRow = announced.lastRow = kNotGiven;
        announced.appended = false;
    }
    else if (reach == 1)
    {
        if (first > lastResult)
            announced.lastRow = lastResult;
        else
        {
            announced.firstRow = first;
            announced.lastRow = last;
        }
    }
    else
    {
        announced.appended = false;
        if (first == kNotGiven || first < reach)
            announced.firstRow = announced.lastRow = kNotGiven;
        else
        {
            announced.firstRow = first - reach;
            announced.lastRow = last > kNotGiven - reach ? kNotGiven : last + reach;
            const std::uint64_t cells = output->GetNumberOfCells();
            if (cells > 0 && announced.lastRow > cells - 1)
                announced.lastRow = cells - 1;
        }
    }
    return announced;
}

void GCalcColumnSource::FilterRangeOfData(const SColumnDataChange* change)
{
    const EvaluationScope scope(this, &m_bEvaluating);
    if (!scope.Entered())
        return;
    GColumn* output = OutputForEvaluation();
    if (output == nullptr || AppendNewRows(output, change))
        return;
    std::vector<ColumnIDValue> inputs;
    if (!GatherInputs(&inputs))
        return;
    const GTreeValue result = Evaluate(inputs);
    RememberEvaluation(inputs, result);
    const StdIDT outputID = output->GetID();
    // The cells are made anew, announced as they go (message 94): dependants recompute whole,
    // and the rows announced afterwards tell graphs and tables what to redraw.
    std::size_t results = 0;
    if (result.IsReal())
        output->DeleteAllCells(true);
    else if (result.IsStringVector())
    {
        output->DeleteAllCells(true);
        results = result.m_vsStringVector.size();
    }
    else
    {
        output->DeleteAllCells(false);
        results = result.m_vfVector.size();
    }
    // A listener of the deletion may have taken the column away.
    if (ColumnWithID(outputID) != output)
        return;
    SColumnDataChange announced;
    if (result.IsReal())
    {
        output->SetCellValue(0, result.m_fReal);
        announced = AnnouncedRows(output, 0, change);
    }
    else if (result.IsStringVector())
    {
        announced = AnnouncedRows(output, 0, change);
        if (results > 0)
        {
            output->AddEmptyCells(results);
            for (std::size_t row = 0; row < results; ++row)
                output->SetCellText(row, result.m_vsStringVector[row]);
            announced.lastRow = results - 1;
        }
    }
    else if (results > 0)
    {
        output->SetCellRangeValues(0, result.m_vfVector);
        announced = AnnouncedRows(output, results, change);
    }
    else
        announced = AnnouncedRows(output, 0, change);
    output->Broadcast(GMsg::kColumnDataChanged, &announced);
}

void GCalcColumnSource::RememberEvaluation(const std::vector<ColumnIDValue>& inputs, const GTreeValue& result)
{
    // Only numbers computed row by row from inputs that kept their invalid rows (as NaN) line
    // up with the inputs' rows.
    m_evaluated.valid = m_bWantNANs && !result.IsReal() && !result.IsStringVector();
    m_evaluated.radians = GMathEngine::kbRadians.load(std::memory_order_relaxed);
    m_evaluated.inputs.clear();
    m_evaluated.inputRows.clear();
    for (const ColumnIDValue& input : inputs)
    {
        m_evaluated.inputs.push_back(input.m_nID);
        m_evaluated.inputRows.push_back(input.m_vfValues.size());
    }
    m_evaluated.rows = result.m_vfVector.size();
}

bool GCalcColumnSource::AppendNewRows(GColumn* output, const SColumnDataChange* change)
{
    if (change == nullptr || !change->appended || !m_evaluated.valid || !m_bWantNANs ||
        m_evaluated.radians != GMathEngine::kbRadians.load(std::memory_order_relaxed) ||
        output->GetNumberOfCells() != m_evaluated.rows || !GTreeNode::IsRowByRow(m_pTreeRoot.get()) ||
        GetInputIDs() != m_evaluated.inputs)
        return false;
    // The change must tell of the rows that followed those the last evaluation read of that
    // input: any other rows were announced otherwise, and a whole evaluation tells them so.
    const auto changed = std::find(m_evaluated.inputs.begin(), m_evaluated.inputs.end(), change->column);
    if (changed == m_evaluated.inputs.end() ||
        change->firstRow != m_evaluated.inputRows[static_cast<std::size_t>(changed - m_evaluated.inputs.begin())])
        return false;
    // The output has as many rows as its shortest input: those past it are the new ones.
    std::vector<const GColumn*> columns;
    std::vector<std::size_t> inputRows;
    std::size_t rows = std::numeric_limits<std::size_t>::max();
    for (std::size_t k = 0; k < m_evaluated.inputs.size(); ++k)
    {
        const GColumn* column = ColumnWithID(m_evaluated.inputs[k]);
        if (column == nullptr || column->GetNumberOfCells() < m_evaluated.inputRows[k])
            return false;
        columns.push_back(column);
        inputRows.push_back(column->GetNumberOfCells());
        rows = std::min(rows, inputRows.back());
    }
    if (change->lastRow >= inputRows[static_cast<std::size_t>(changed - m_evaluated.inputs.begin())])
        return false;
    const std::size_t done = m_evaluated.rows;
    if (rows == done)
    {
        // Rows that came to one input while another is still shorter add no output row: the
        // output stays as it is, unannounced, until the other input's rows come.
        m_evaluated.inputRows = std::move(inputRows);
        return true;
    }
    std::vector<ColumnIDValue> inputs;
    for (const GColumn* column : columns)
    {
        ColumnIDValue input;
        input.m_nID = column->GetID();
        input.m_vfValues = column->GetValueCellVectorWithNANs(done);
        inputs.push_back(std::move(input));
    }
    const GTreeValue result = Evaluate(inputs);
    if (result.IsReal() || result.IsStringVector() || result.m_vfVector.size() != rows - done)
        return false;
    m_evaluated.rows = rows;
    m_evaluated.inputRows = std::move(inputRows);
    output->AddValueCells(result.m_vfVector);
    SColumnDataChange announced;
    announced.column = output->GetID();
    announced.firstRow = done;
    announced.lastRow = rows - 1;
    announced.appended = true;
    output->Broadcast(GMsg::kColumnDataChanged, &announced);
    return true;
}

void GCalcColumnSource::DependentObjectDeleted(StdIDT id)
{
    StdIDVector treeColumns;
    GTreeNode::GetColumnIDs(m_pTreeRoot.get(), &treeColumns);
    if (std::find(treeColumns.begin(), treeColumns.end(), id) == treeColumns.end())
        return;
    DeleteCalculatedColumn();
}

void GCalcColumnSource::DeleteCalculatedColumn()
{
    if (GStdObject* dataSet = GStdObject::GetStdObjectPtr(GetOutputDataSetID()))
        GStdObject::DeleteObject(dataSet, m_OutputColumnID);
    if (GetParent() != nullptr)
        DeleteSelf();
}

// ---- Live readings and renumbered objects ----

void GCalcColumnSource::HandleLiveDataValueChange(SChannelReadout* readout)
{
    const EvaluationScope scope(this, &m_bEvaluating);
    GColumn* output = ColumnWithID(m_OutputColumnID);
    if (!scope.Entered() || readout == nullptr || output == nullptr)
        return;
    std::vector<ColumnIDValue> inputs;
    for (StdIDT id : GetInputIDs())
    {
        const GColumn* column = ColumnWithID(id);
        if (column == nullptr)
            return;
        ColumnIDValue input;
        input.m_nID = id;
        input.m_vfValues = {column->GetLiveDataValue()};
        inputs.push_back(std::move(input));
    }
    InitSource();
    const StdIDT outputID = m_OutputColumnID;
    if (!DeliverPostedMessagesFirst() || ColumnWithID(outputID) != output)
        return;
    GTreeValue result;
    try
    {
        GTreeNode::EvaluateTree(m_pTreeRoot.get(), inputs, &result);
    }
    catch (...)
    {
        GUtils::OSFloatingPointExceptionReset();
        result = GTreeValue(kNaN);
    }
    if (result.IsReal())
        output->SetLiveDataValue(result.m_fReal);
    else if (!result.IsStringVector() && !result.m_vfVector.empty())
        output->SetLiveDataValue(result.m_vfVector.front());
    else
        return;
    SChannelReadout outgoing;
    outgoing.value = output->GetLiveDataValue();
    outgoing.columnID = output->GetID();
    outgoing.channel = readout->channel;
    output->Broadcast(GMsg::kLiveReadoutChanged, &outgoing);
}

void GCalcColumnSource::ChangeOldIDToNewID(SStdIDPair* pair)
{
    if (pair == nullptr || pair->first == 0)
        return;
    if (m_OutputColumnID == pair->first)
        m_OutputColumnID = pair->second;
    // The columns a handheld file named are read once more after the read.
    std::replace(m_InputColumnIDsFromNMBL.begin(), m_InputColumnIDsFromNMBL.end(), pair->first, pair->second);
    if (m_pTreeRoot)
        GTreeNode::ChangeOldIDToNewID(m_pTreeRoot.get(), *pair);
}
