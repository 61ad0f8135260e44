// The input and output lists of the sources that fill a data set of their own.

#include "formula/GBulkSource.h"

#include <algorithm>
#include <ostream>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GQLBData.h"
#include "data/SColumnDataChange.h"
#include "fileio/GFileIO.h"
#include "formula/GBinnedGraphQueries.h"
#include "objects/EStdObjectType.h"
#include "objects/GBroadcastingHeld.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"

GBulkSource::GBulkSource(EStdObjectType type, GStdObject* parent) : GDataFilterSource(type, parent)
{
    EnableBroadcasting();
}

GBulkSource::~GBulkSource() = default;

bool GBulkSource::IsInputID(StdIDT id) const
{
    return std::find(m_InputIDs.begin(), m_InputIDs.end(), id) != m_InputIDs.end();
}

StdIDVector GBulkSource::GetOutputIDsFromInputID(StdIDT id) { return GetOutputIDsFromInputIDs(StdIDVector{id}); }

void GBulkSource::ChangeOldIDToNewID(const SStdIDPair* pair)
{
    if (pair == nullptr || pair->first == 0)
        return;
    std::replace(m_InputIDs.begin(), m_InputIDs.end(), pair->first, pair->second);
    std::replace(m_OutputIDs.begin(), m_OutputIDs.end(), pair->first, pair->second);
    if (m_OutputDataSetID == pair->first)
        m_OutputDataSetID = pair->second;
}

long GBulkSource::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kDependentObjectChanged:
    case GMsg::kFileSettingsChanged:
        FilterData(nullptr);
        return 0;
    case GMsg::kDebugTrace:
        DebugTrace();
        return 0;
    case GMsg::kLatestRunStored:
    case GMsg::kDataChanged:
        // The sender is the data; only a column of ours narrows the recomputation.
        FilterData(dynamic_cast<GColumn*>(static_cast<GStdObject*>(data)));
        return 0;
    case GMsg::kColumnDataChanged:
        if (data != nullptr)
        {
            const StdIDT id = static_cast<const SColumnDataChange*>(data)->column;
            FilterData(dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(id)));
        }
        return 0;
    case GMsg::kDataSetVisibilityChanged:
        if (data != nullptr)
            FollowVisibilityOf(*static_cast<const StdIDT*>(data));
        return 0;
    case GMsg::kGetOutputDataSetID:
        if (data != nullptr)
            *static_cast<StdIDT*>(data) = m_OutputDataSetID;
        return 0;
    case GMsg::kObjectIDChanged:
        // The listener list first, then the IDs held here; the renumbering is handled either way.
        GDataFilterSource::Message(message, data);
        ChangeOldIDToNewID(static_cast<const SStdIDPair*>(data));
        return 0;
    default:
        return GDataFilterSource::Message(message, data);
    }
}

void GBulkSource::FollowVisibilityOf(StdIDT dataSetID)
{
    const auto* world = dynamic_cast<const GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType));
    const GDataSet* dataSet = world != nullptr ? world->GetDataSet(dataSetID) : nullptr;
    if (dataSet == nullptr)
        return;
    // The outputs of an input, and the data set holding them, are shown or hidden with the
    // input's own data set.
    for (StdIDT column : dataSet->GetColumnIDs(true))
    {
        if (!IsInputID(column))
            continue;
        const bool visible = dataSet->IsVisible();
        for (StdIDT output : GetOutputIDsFromInputID(column))
        {
            auto* data = dynamic_cast<GQLBData*>(GStdObject::GetStdObjectPtr(output));
            if (data == nullptr || data->GetParent() == nullptr)
                continue;
            data->SetVisible(visible);
            data->GetParent()->SetVisible(visible);
        }
    }
}

void GBulkSource::DebugTrace()
{
    GDataFilterSource::DebugTrace();
    GUtils::Trace(cppstring(), nullptr, nullptr, -1);
}

void GBulkSource::WriteToXMBLStream(std::wostream* stream)
{
    if (!GSTD_ASSERT(stream != nullptr))
        return;
    GStdObject::WriteToXMBLStream(stream);
    GFileIO::WriteLeafTag(stream, kTagBulkSourceInIDs, GUtils::ConvertIDVectorToString(m_InputIDs, true, false));
    GFileIO::WriteLeafTag(stream, kTagBulkSourceOutIDs, GUtils::ConvertIDVectorToString(m_OutputIDs, true, false));
    GFileIO::WriteLeafTag(stream, kTagBulkSourceOutDataSetID, GTextUtils::Size_tToCPPString(m_OutputDataSetID));
}

bool GBulkSource::ProcessTag(GFileIO* io, ETagType tag)
{
    if (!GSTD_ASSERT(io != nullptr))
        return false;
    GBroadcastingHeld held(this);
    switch (tag)
    {
    case kTagBulkSourceInIDs:
        SetInputIDs(GUtils::ConvertStringToIDVector(io->GetTagContent(tag)));
        return true;
    case kTagBulkSourceOutIDs:
        SetOutputIDs(GUtils::ConvertStringToIDVector(io->GetTagContent(tag)));
        return true;
    case kTagBulkSourceOutDataSetID:
    {
        long id = 0;
        GTextUtils::IsStringLong(io->GetTagContent(tag), &id);
        m_OutputDataSetID = id > 0 ? static_cast<StdIDT>(id) : 0;
        return true;
    }
    default:
        return GStdObject::ProcessTag(io, tag);
    }
}

void GBulkSource::AddDataObjectInputs(const StdIDVector& ids)
{
    auto* dataSet = dynamic_cast<GDataSet*>(GStdObject::GetStdObjectPtr(m_OutputDataSetID));
    if (dataSet == nullptr)
        dataSet = MakeNewDataSet();
    if (dataSet == nullptr)
        return;
    StdIDVector addedInputs;
    StdIDVector addedOutputs;
    NewInputs(ids, dataSet, &addedInputs, &addedOutputs);
    m_InputIDs.insert(m_InputIDs.end(), addedInputs.begin(), addedInputs.end());
    m_OutputIDs.insert(m_OutputIDs.end(), addedOutputs.begin(), addedOutputs.end());
    m_OutputDataSetID = dataSet->GetID();
    if (addedOutputs.empty())
        return;
    GMessenger::AppMessage(GMsg::kNewDataObjects, &addedOutputs);
    GMessenger::PostAsyncMessage(GetID(), GMsg::kGenerateData, __FILE__, __func__, __LINE__);
}

void GBulkSource::ClearInputsAndOutputs()
{
    for (StdIDT input : m_InputIDs)
    {
        if (auto* column = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(input)))
            column->RemoveListener(GetID());
    }
    m_InputIDs.clear();
    for (StdIDT output : m_OutputIDs)
    {
        RemoveListener(output);
        // A column that goes takes its filter source with it; this one stays for new inputs.
        auto* column = dynamic_cast<GQLBData*>(GStdObject::GetStdObjectPtr(output));
        if (column != nullptr && column->GetDataSourceID() == GetID())
            column->SetDataSourceID(0);
    }
    // The data world deletes the data set with its columns at once; ID 0 names nothing to delete.
    StdIDT dataSetID = m_OutputDataSetID;
    if (dataSetID != 0)
        GMessenger::DispatchMessage(kDataWorldType, GMsg::kDeleteChildObject, &dataSetID);
    m_OutputDataSetID = 0;
    m_OutputIDs.clear();
}

void GBulkSource::DeleteOutputColumns(StdIDT firstID, StdIDT secondID)
{
    // The graph is judged while it still shows both columns: one that shows nothing else goes
    // with them, one that shows more only redraws.
    const StdIDT graphID = GetGraphID();
    bool graphShowsOnlyThese = false;
    if (StdIDVector shown; graphID != 0 && GBinnedGraphQueries::GetBaseAndTraceIDs(graphID, &shown))
        graphShowsOnlyThese = std::all_of(shown.begin(), shown.end(),
                                          [&](StdIDT id) { return id == firstID || id == secondID; });

    for (StdIDT id : {firstID, secondID})
    {
        auto* column = dynamic_cast<GQLBData*>(GStdObject::GetStdObjectPtr(id));
        if (column == nullptr || column->GetParent() == nullptr)
            continue;
        // A column about to go asks its filter source to go too (a calculated column's source
        // lives only for it); this source keeps its other outputs, so the column forgets it first.
        if (column->GetDataSourceID() == GetID())
            column->SetDataSourceID(0);
        GStdObject::DeleteObject(column->GetParent(), id);
    }
    // The output data set goes once it holds nothing but these two, which are gone by now; one
    // that holds another column stays.
    auto* dataSet = dynamic_cast<GDataSet*>(GStdObject::GetStdObjectPtr(m_OutputDataSetID));
    if (dataSet != nullptr && dataSet->GetColumnIDs(true).empty() && dataSet->GetParent() != nullptr)
    {
        m_OutputDataSetID = 0;
        GStdObject::DeleteObject(dataSet->GetParent(), dataSet->GetID());
    }

    if (graphID == 0)
        return;
    if (graphShowsOnlyThese)
        GMessenger::DispatchMessage(graphID, GMsg::kDeleteSelf, nullptr);
    else
        GMessenger::PostAsyncMessage(graphID, GMsg::kRefresh, __FILE__, __func__, __LINE__);
}

StdIDT GBulkSource::GetGraphID() const
{
    for (StdIDT listener : GetBroadcastingToVector())
    {
        if (GBinnedGraphQueries::IsBinnedGraphOf(listener, GetID()))
            return listener;
    }
    return 0;
}

void GBulkSource::RefreshGraph() const { GBinnedGraphQueries::AutoscaleAndRefresh(GetGraphID()); }
