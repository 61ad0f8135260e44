// How a column links itself to the columns it reads (its error and marker columns, its
// calculation's inputs), relays their notices and drops the links when they go.
#include <algorithm>

#include "data/GColumn.h"
#include "data/GDataLookups.h"
#include "data/SColumnDataChange.h"
#include "data/SNonPageRefs.h"
#include "objects/GMsg.h"

namespace
{
using GDataLookups::ColumnWithID;

// The linked column's broadcasts reach this column; the registration outlives the link.
void ListenTo(StdIDT linkedID, StdIDT listenerID)
{
    if (GColumn* linked = ColumnWithID(linkedID))
        linked->RegisterListener(listenerID);
}
}  // namespace

bool GColumn::SetErrorColumnID(StdIDT id)
{
    const bool changed = SetMember(id, &m_nErrorColumnID);
    ListenTo(id, GetID());
    return changed;
}

bool GColumn::SetDisplayPPColumnID(StdIDT id)
{
    const bool changed = SetMember(id, &m_nDisplayPPColumnID);
    ListenTo(id, GetID());
    return changed;
}

void GColumn::DependentObjectChanged(GMsg::EMessage message, GStdObject* object)
{
    if (object != this)
        Broadcast(message, this);
}

void GColumn::DependentRowsChanged(const SColumnDataChange& change)
{
    // Columns may name each other; each relayed record is new, so the broadcast's own guard
    // against repeats would not end such a circle.
    if (change.column == GetID() || m_bRelayingRows)
        return;
    // Receivers of this message read a change record, never an object: pass the same rows on as
    // rows of this column.
    SColumnDataChange relayed = change;
    relayed.column = GetID();
    m_bRelayingRows = true;
    Broadcast(GMsg::kColumnDataChanged, &relayed);
    m_bRelayingRows = false;
}

void GColumn::DependentObjectDeleted(StdIDT id)
{
    if (id == 0)
        return;
    // Both links may name the same column; neither may outlive it.
    if (m_nErrorColumnID == id)
        SetErrorColumnID(0);
    if (m_nDisplayPPColumnID == id)
        SetDisplayPPColumnID(0);
}

void GColumn::SetCalculationInputs(const StdIDVector& inputColumnIDs, long numDependentPoints)
{
    m_calculationInputs = inputColumnIDs;
    m_nNumDependentPoints = inputColumnIDs.empty() || numDependentPoints < 0 ? 1 : numDependentPoints;
}

bool GColumn::IsDependentOn(StdIDT id) const
{
    StdIDVector visited;
    return IsDependentOn(id, &visited);
}

bool GColumn::IsDependentOn(StdIDT id, StdIDVector* visited) const
{
    if (id == GetID())
        return true;
    visited->push_back(GetID());
    for (StdIDT inputID : m_calculationInputs)
    {
        if (std::find(visited->begin(), visited->end(), inputID) != visited->end())
            continue;
        const GColumn* input = ColumnWithID(inputID);
        if (input && input->IsDependentOn(id, visited))
            return true;
    }
    return false;
}

StdIDVector GColumn::GetDependentColumnIDs(bool timeFirst) const
{
    StdIDVector ids;
    for (StdIDT id : m_calculationInputs)
        if (ColumnWithID(id) && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    if (timeFirst)
    {
        for (auto it = ids.begin(); it != ids.end(); ++it)
        {
            const GColumn* input = ColumnWithID(*it);
            if (!GSTD_ASSERT(input != nullptr))
                continue;
            if (input->IsTimeColumn())
            {
                std::rotate(ids.begin(), it, it + 1);
                break;
            }
        }
    }
    return ids;
}

GColumn* GColumn::GetDependentSensorColumn(bool acceptSensorInput) const
{
    for (StdIDT id : GetDependentColumnIDs(false))
    {
        GColumn* input = ColumnWithID(id);
        if (!GSTD_ASSERT(input != nullptr))
            continue;
        if (input->IsSensorColumn() || (acceptSensorInput && input->IsSensorInputColumn()))
            return input;
    }
    return nullptr;
}

bool GColumn::BroadcastToDuplicateObjects(StdIDT oldID)
{
    // Histogram and FFT graphs belong to the source that made them; their copies make their own.
    const EStdObjectType listenerType = GetStdObjectType(oldID);
    return listenerType != kPageGraphHistogramType && listenerType != kPageGraphFFTType;
}

long GColumn::GetNonPageRefIDs(void* record)
{
    auto* refs = static_cast<SNonPageRefs*>(record);
    if (!refs || !IsUserCalculatedColumn())
        return 0;
    // The source adds what it needs itself; the column adds the source.
    const StdIDVector working{GetDataSourceID()};
    for (StdIDT id : working)
        if (GStdObject* object = GetStdObjectPtr(id))
            object->GetNonPageRefIDs(refs);
    refs->ids.insert(refs->ids.end(), working.begin(), working.end());
    return 0;
}
