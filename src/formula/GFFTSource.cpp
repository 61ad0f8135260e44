// The FFT graph's source: frequency and amplitude columns of each base and value pair.

#include "formula/GFFTSource.h"

#include <algorithm>
#include <cmath>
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
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
void Refill(GColumn* column, const std::vector<double>& values)
{
    column->DeleteAllCells(true);
    column->SetCellRangeValues(0, values);
    column->Broadcast(GMsg::kDataChanged, column);
}
}  // namespace

GFFTSource::GFFTSource(GStdObject* parent) : GBulkSource(kSourceFFTType, parent) {}

GFFTSource::~GFFTSource() = default;

long GFFTSource::Message(GMsg::EMessage message, void* data) { return GBulkSource::Message(message, data); }

void GFFTSource::WriteToXMBLStream(std::wostream* stream)
{
    if (!GSTD_ASSERT(stream != nullptr))
        return;
    GFileIO::WriteStartTag(stream, kTagFFTSource, true);
    GBulkSource::WriteToXMBLStream(stream);
    GFileIO::WriteEndTag(stream, kTagFFTSource, true);
}

bool GFFTSource::ProcessTag(GFileIO* io, ETagType tag)
{
    if (!GSTD_ASSERT(io != nullptr))
        return false;
    GBroadcastingHeld held(this);
    return GBulkSource::ProcessTag(io, tag);
}

void GFFTSource::DebugTrace()
{
    GBulkSource::DebugTrace();
    GUtils::Trace(cppstring(), nullptr, nullptr, -1);
}

bool GFFTSource::HasMatchingPairs() const
{
    const std::size_t inputs = GetInputIDs().size();
    return inputs % 2 == 0 && inputs == GetOutputIDs().size();
}

void GFFTSource::GatherPairs(const GColumn& base, const GColumn& signal, bool selectedRegion, double regionStart,
                             double regionEnd, std::vector<double>* times, std::vector<double>* values)
{
    times->clear();
    values->clear();
    const std::vector<double> baseRows = base.GetValueCellVectorWithNANs();
    const std::vector<double> signalRows = signal.GetValueCellVectorWithNANs();
    GColumn::CellRow first = 0;
    GColumn::CellRow last = std::min(baseRows.size(), signalRows.size());
    if (last == 0)
        return;
    --last;
    if (selectedRegion)
    {
        const GColumn::CellRow start = base.GetFirstIndexByValue(regionStart, false);
        const GColumn::CellRow end = base.GetFirstIndexByValue(regionEnd, true);
        if (start == GColumn::kNoCellRow || end == GColumn::kNoCellRow)
            return;
        first = start;
        last = std::min(last, end);
    }
    const ETimeUnit unit = GTimeUtils::GetTimeUnitFromString(base.GetUnits(), false);
    // Row by row: a row whose base or value cell is empty drops out as a pair, so the pairs that
    // remain keep their rows' times.
    for (GColumn::CellRow row = first; row <= last; ++row)
    {
        if (!std::isfinite(baseRows[row]) || !std::isfinite(signalRows[row]))
            continue;
        times->push_back(GTimeUtils::ConvertTimeToSeconds(baseRows[row], unit));
        values->push_back(signalRows[row]);
    }
}

void GFFTSource::FilterData(GColumn* column)
{
    const StdIDVector inputs = GetInputIDs();
    const StdIDVector outputs = GetOutputIDs();
    if (HasMatchingPairs())
    {
        for (std::size_t p = 0; p < inputs.size(); p += 2)
        {
            if (column != nullptr && column->GetID() != inputs[p] && column->GetID() != inputs[p + 1])
                continue;
            const auto* base = dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(inputs[p]));
            const auto* signal = dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(inputs[p + 1]));
            auto* frequencies = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(outputs[p]));
            auto* amplitudes = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(outputs[p + 1]));
            if (base == nullptr || signal == nullptr || frequencies == nullptr || amplitudes == nullptr)
                continue;
            SFFTGraphOptions options;
            const bool hasGraph = GBinnedGraphQueries::GetFFTOptions(GetGraphID(), &options);
            std::vector<double> times;
            std::vector<double> values;
            GatherPairs(*base, *signal, hasGraph && options.selectedRegion, options.regionStart, options.regionEnd,
                        &times, &values);
            unsigned filter = GMathEngine::kFFTNoFilter;
            if (hasGraph && options.highPass)
                filter |= GMathEngine::kFFTHighPass;
            if (hasGraph && options.window)
                filter |= GMathEngine::kFFTWindow;
            const S2Vectors result = GMathEngine::FFT(times, values, filter);
            Refill(frequencies, result.x);
            Refill(amplitudes, result.y);
        }
    }
    RefreshGraph();
}

void GFFTSource::DependentObjectDeleted(StdIDT id)
{
    if (!HasMatchingPairs())
        return;
    const StdIDVector inputs = GetInputIDs();
    const StdIDVector outputs = GetOutputIDs();
    StdIDVector keptInputs;
    StdIDVector keptOutputs;
    std::vector<std::size_t> dropped;
    for (std::size_t p = 0; p < inputs.size(); p += 2)
    {
        if (inputs[p] == id || inputs[p + 1] == id)
        {
            dropped.push_back(p);
            continue;
        }
        keptInputs.insert(keptInputs.end(), {inputs[p], inputs[p + 1]});
        keptOutputs.insert(keptOutputs.end(), {outputs[p], outputs[p + 1]});
    }
    if (dropped.empty())
        return;
    // The lists first: deleting the columns broadcasts their deletion back to this source.
    SetInputIDs(keptInputs);
    SetOutputIDs(keptOutputs);
    for (std::size_t p : dropped)
        DeleteOutputColumns(outputs[p], outputs[p + 1]);
}

void GFFTSource::NewInputs(const StdIDVector& ids, GDataSet* dataSet, StdIDVector* addedInputs,
                           StdIDVector* addedOutputs)
{
    if (dataSet == nullptr || addedInputs == nullptr || addedOutputs == nullptr)
        return;
    const StdIDVector held = GetInputIDs();
    if (ids.size() % 2 != 0 || held.size() % 2 != 0)
        return;
    auto isHeld = [](const StdIDVector& list, StdIDT base, StdIDT value) {
        for (std::size_t p = 0; p + 1 < list.size(); p += 2)
            if (list[p] == base && list[p + 1] == value)
                return true;
        return false;
    };
    const cppstring frequencyWord = QLBResourceStrings::StringValueForKey(L"IDSX_FREQUENCY");
    const cppstring fftWord = QLBResourceStrings::StringValueForKey(L"IDSX_FFT");
    for (std::size_t p = 0; p < ids.size(); p += 2)
    {
        if (isHeld(held, ids[p], ids[p + 1]) || isHeld(*addedInputs, ids[p], ids[p + 1]))
            continue;
        // Only column pairs become inputs: the graph gives nothing else, and a pair without its
        // two outputs would break the pairing of the lists.
        auto* base = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(ids[p]));
        auto* signal = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(ids[p + 1]));
        if (base == nullptr || signal == nullptr)
            continue;
        GColumn* frequency = dataSet->AddNewColumn(base->GetName() + L" - " + frequencyWord,
                                                   QLBResourceStrings::StringValueForKey(L"IDSX_FREQ"),
                                                   QLBResourceStrings::StringValueForKey(L"IDSX_HZ"), true, false);
        GColumn* amplitude = dataSet->AddNewColumn(signal->GetName() + L" - " + fftWord);
        if (frequency == nullptr || amplitude == nullptr)
        {
            for (GColumn* made : {frequency, amplitude})
                if (made != nullptr)
                    GStdObject::DeleteObject(dataSet, made->GetID());
            continue;
        }
        amplitude->SetShortName(fftWord);
        amplitude->SetProtected(true);
        amplitude->SetUserEditable(false);
        // Frequencies to two decimal places, amplitudes to three significant figures.
        frequency->SetAutomaticDecimal(false);
        frequency->SetPrecisionDecimal(true);
        frequency->SetPrecision(2);
        amplitude->SetAutomaticDecimal(false);
        amplitude->SetPrecisionDecimal(false);
        amplitude->SetPrecision(3);
        base->RegisterListener(GetID());
        signal->RegisterListener(GetID());
        for (GColumn* output : {frequency, amplitude})
        {
            output->SetDataSourceID(GetID());
            addedOutputs->push_back(output->GetID());
            RegisterListener(output->GetID());
        }
        addedInputs->insert(addedInputs->end(), {ids[p], ids[p + 1]});
    }
}

GDataSet* GFFTSource::MakeNewDataSet()
{
    auto* world = dynamic_cast<GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType));
    if (world == nullptr)
        return nullptr;
    GDataSet* dataSet = world->AddNewDataSet(QLBResourceStrings::StringValueForKey(L"IDSX_FFT"));
    if (dataSet == nullptr)
        return nullptr;
    dataSet->SetFFT(true);
    dataSet->SetSourceName(QLBResourceStrings::StringValueForKey(L"IDSX_FFT_SOURCE"));
    return dataSet;
}

StdIDVector GFFTSource::GetOutputIDsFromInputIDs(const StdIDVector& inputIDs)
{
    const StdIDVector inputs = GetInputIDs();
    const StdIDVector outputs = GetOutputIDs();
    StdIDVector result;
    if (outputs.size() != inputs.size())
        return result;
    for (StdIDT id : inputIDs)
        for (std::size_t j = 0; j < inputs.size(); ++j)
        {
            if (inputs[j] != id)
                continue;
            const std::size_t p = j - (j % 2);
            if (p + 1 >= outputs.size())
                continue;
            result.push_back(outputs[p]);
            result.push_back(outputs[p + 1]);
        }
    return result;
}
