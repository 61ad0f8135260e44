// The histogram graph's source: bin and count columns of each input column.

#include "formula/GHistogramSource.h"

#include <algorithm>
#include <limits>
#include <ostream>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "fileio/GFileIO.h"
#include "formula/GBinnedGraphQueries.h"
#include "formula/GMathEngine.h"
#include "formula/S2Vectors.h"
#include "objects/EStdObjectType.h"
#include "objects/GBroadcastingHeld.h"
#include "objects/GMsg.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

namespace
{
using GRealNumbers::kNaN;

// Replaces the column's cells by the values and tells its dependants.
void RefillColumn(GColumn* column, const std::vector<double>& values)
{
    column->DeleteAllCells(true);
    column->SetCellRangeValues(0, values);
    column->Broadcast(GMsg::kDataChanged, column);
}
}  // namespace

GHistogramSource::GHistogramSource(GStdObject* parent) : GBulkSource(kSourceHistogramType, parent) {}

GHistogramSource::~GHistogramSource() = default;

long GHistogramSource::Message(GMsg::EMessage message, void* data)
{
    if (message == GMsg::kAddInputs)
    {
        if (data != nullptr)
            AddDataObjectInputs(*static_cast<const StdIDVector*>(data));
        return 0;
    }
    return GBulkSource::Message(message, data);
}

void GHistogramSource::WriteToXMBLStream(std::wostream* stream)
{
    if (!GSTD_ASSERT(stream != nullptr))
        return;
    GFileIO::WriteStartTag(stream, kTagHistogramSource, true);
    GBulkSource::WriteToXMBLStream(stream);
    GFileIO::WriteEndTag(stream, kTagHistogramSource, true);
}

bool GHistogramSource::ProcessTag(GFileIO* io, ETagType tag)
{
    if (!GSTD_ASSERT(io != nullptr))
        return false;
    GBroadcastingHeld held(this);
    return GBulkSource::ProcessTag(io, tag);
}

void GHistogramSource::DebugTrace()
{
    GBulkSource::DebugTrace();
    GUtils::Trace(cppstring(), nullptr, nullptr, -1);
}

bool GHistogramSource::HasTwoOutputsPerInput() const
{
    return GetOutputIDs().size() == 2 * GetInputIDs().size();
}

double GHistogramSource::GetBinSize() const
{
    double size = kNaN;
    double divide = kNaN;
    return GBinnedGraphQueries::GetHistogramBins(GetGraphID(), &size, &divide) ? size : kNaN;
}

double GHistogramSource::GetBinDivide() const
{
    double size = kNaN;
    double divide = kNaN;
    return GBinnedGraphQueries::GetHistogramBins(GetGraphID(), &size, &divide) ? divide : kNaN;
}

void GHistogramSource::FilterData(GColumn* column)
{
    const StdIDVector inputs = GetInputIDs();
    const StdIDVector outputs = GetOutputIDs();
    if (outputs.size() == 2 * inputs.size())
    {
        for (std::size_t i = 0; i < inputs.size(); ++i)
        {
            if (column != nullptr && column->GetID() != inputs[i])
                continue;
            const auto* input = dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(inputs[i]));
            auto* bins = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(outputs[2 * i]));
            auto* counts = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(outputs[(2 * i) + 1]));
            if (input == nullptr || bins == nullptr || counts == nullptr)
                continue;
            const S2Vectors result = GMathEngine::histogram(GetBinSize(), GetBinDivide(), input->GetValidCellVector());
            RefillColumn(bins, result.x);
            RefillColumn(counts, result.y);
        }
    }
    RefreshGraph();
}

void GHistogramSource::DependentObjectDeleted(StdIDT id)
{
    const StdIDVector inputs = GetInputIDs();
    const StdIDVector outputs = GetOutputIDs();
    if (outputs.size() != 2 * inputs.size())
        return;
    StdIDVector keptInputs;
    StdIDVector keptOutputs;
    std::vector<std::size_t> dropped;
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        if (inputs[i] == id)
        {
            dropped.push_back(i);
            continue;
        }
        keptInputs.push_back(inputs[i]);
        keptOutputs.push_back(outputs[2 * i]);
        keptOutputs.push_back(outputs[(2 * i) + 1]);
    }
    if (dropped.empty())
        return;
    // The lists first: deleting the columns broadcasts their deletion back to this source.
    SetInputIDs(keptInputs);
    SetOutputIDs(keptOutputs);
    for (std::size_t i : dropped)
        DeleteOutputColumns(outputs[2 * i], outputs[(2 * i) + 1]);
}

void GHistogramSource::NewInputs(const StdIDVector& ids, GDataSet* dataSet, StdIDVector* addedInputs,
                                 StdIDVector* addedOutputs)
{
    if (dataSet == nullptr || addedInputs == nullptr || addedOutputs == nullptr)
        return;
    const StdIDVector held = GetInputIDs();
    const cppstring binWord = QLBResourceStrings::StringValueForKey(L"IDSX_BIN");
    const cppstring countWord = QLBResourceStrings::StringValueForKey(L"IDSX_HIST");
    for (StdIDT id : ids)
    {
        if (std::find(held.begin(), held.end(), id) != held.end() ||
            std::find(addedInputs->begin(), addedInputs->end(), id) != addedInputs->end())
            continue;
        // Only columns become inputs: the graph gives nothing else, and an input that names no
        // column would break the two-outputs-per-input rule.
        auto* column = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(id));
        if (column == nullptr)
            continue;
        GColumn* bins = dataSet->AddNewColumn(column->GetName() + L" - " + binWord,
                                              column->GetShortName() + L"-" + binWord, column->GetUnits(), true, false);
        GColumn* counts = dataSet->AddNewColumn(column->GetName() + L" - " + countWord,
                                                column->GetShortName() + L"-" + countWord, column->GetUnits(), true,
                                                false);
        if (bins == nullptr || counts == nullptr)
        {
            for (GColumn* made : {bins, counts})
                if (made != nullptr)
                    GStdObject::DeleteObject(dataSet, made->GetID());
            continue;
        }
        column->RegisterListener(GetID());
        for (GColumn* output : {bins, counts})
        {
            output->SetDataSourceID(GetID());
            addedOutputs->push_back(output->GetID());
            RegisterListener(output->GetID());
        }
        addedInputs->push_back(id);
    }
}

GDataSet* GHistogramSource::MakeNewDataSet()
{
    auto* world = dynamic_cast<GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType));
    if (world == nullptr)
        return nullptr;
    GDataSet* dataSet = world->AddNewDataSet(QLBResourceStrings::StringValueForKey(L"IDSX_HISTOGRAM_TITLE"));
    if (dataSet == nullptr)
        return nullptr;
    dataSet->SetHistogram(true);
    dataSet->SetSourceName(QLBResourceStrings::StringValueForKey(L"IDSX_HISTOGRAM_SOURCE"));
    return dataSet;
}

StdIDVector GHistogramSource::GetOutputIDsFromInputIDs(const StdIDVector& inputIDs)
{
    const StdIDVector inputs = GetInputIDs();
    const StdIDVector outputs = GetOutputIDs();
    StdIDVector result;
    if (outputs.size() != 2 * inputs.size())
        return result;
    for (StdIDT id : inputIDs)
        for (std::size_t j = 0; j < inputs.size(); ++j)
            if (inputs[j] == id)
            {
                result.push_back(outputs[2 * j]);
                result.push_back(outputs[(2 * j) + 1]);
            }
    return result;
}
