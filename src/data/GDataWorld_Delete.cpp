// Deleting data sets and columns on the user's behalf, and Clear All Data.
//
// Every command records one undo step (a snapshot of the whole document) before it changes
// anything; the data objects have no undo of their own. Before a column goes, the application
// hears of it (GMsg::kColumnAboutToBeDeleted) so graphs, tables and meters drop it.
#include <algorithm>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
using GResourceText::Text;

bool Contains(const std::vector<cppstring>& names, const cppstring& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

void AnnounceColumnDeletion(StdIDT columnID)
{
    GMessenger::AppMessage(GMsg::kColumnAboutToBeDeleted, &columnID);
}
}  // namespace

std::vector<cppstring> GDataWorld::GetDeletableDataSetNames(bool allowLast) const
{
    std::vector<cppstring> names;
    bool latestExists = false;
    for (GStdObject* child : GetChildPtrList())
    {
        auto* dataSet = dynamic_cast<GDataSet*>(child);
        if (!GSTD_ASSERT(dataSet != nullptr))
            continue;
        if (dataSet->IsDataSetDeletableByUser())
            names.push_back(dataSet->GetName());
        else if (dataSet->IsLatest())
            latestExists = true;
    }
    // A sole data set beside no latest run stays, so the document never loses its last one.
    if (!allowLast && !latestExists && names.size() == 1)
        names.clear();
    return names;
}

void GDataWorld::DeleteObjects(const StdIDVector* ids, bool recordUndo)
{
    if (!ids || ids->empty())
        return;
    std::vector<cppstring> deletable = GetDeletableDataSetNames(true);
    const std::vector<cppstring> protectedLast = GetDeletableDataSetNames(false);
    if (deletable.size() != protectedLast.size())
    {
        // Only one data set may be deleted and no latest run exists: asking for it means asking
        // for the last one, which stays.
        std::size_t asked = 0;
        for (StdIDT id : *ids)
        {
            const auto* dataSet = dynamic_cast<const GDataSet*>(GetStdObjectPtr(id));
            if (dataSet && Contains(deletable, dataSet->GetName()))
                ++asked;
        }
        if (asked == deletable.size())
            deletable = protectedLast;
    }

    StdIDVector toDelete;
    for (StdIDT id : *ids)
    {
        GStdObject* object = GetStdObjectPtr(id);
        if (auto* dataSet = dynamic_cast<GDataSet*>(object))
        {
            if (Contains(deletable, dataSet->GetName()))
                toDelete.push_back(id);
            else
                GUtils::MessageBox(GTextUtils::StringReplace(Text(L"IDSX_CANT_DELETE_DATASET"),
                                                             Text(L"IDSX_CANT_DELETE_DATASET_SUB"), dataSet->GetName()));
            continue;
        }
        auto* column = dynamic_cast<GColumn*>(object);
        if (!column)
            continue;
        if (!column->IsAllowUserDelete())
        {
            GUtils::MessageBox(Text(L"IDSX_CANT_DELETE_SENSOR_COLUMN"));
            continue;
        }
        auto* parent = dynamic_cast<GDataSet*>(column->GetParent());
        if (!parent)
            continue;
        if (!parent->IsDataSetDeletableByUser() && !parent->IsLatest())
            GUtils::MessageBox(Text(L"IDSX_NO_DELETE_HISTOGRAM_FFT_COLUMN"));
        else
            toDelete.push_back(id);
    }
    if (toDelete.empty())
        return;

    if (recordUndo)
        GDataApplicationServices::RecordComboUndo(Text(L"IDSX_EDITDELETE"), true, false);
    for (StdIDT id : toDelete)
    {
        // Looked up again: a column whose data set went earlier in the list is gone already.
        GStdObject* object = GetStdObjectPtr(id);
        if (auto* dataSet = dynamic_cast<GDataSet*>(object))
        {
            DeleteDataSet(dataSet->GetName(), false);
            continue;
        }
        auto* column = dynamic_cast<GColumn*>(object);
        auto* parent = column ? dynamic_cast<GDataSet*>(column->GetParent()) : nullptr;
        if (!parent)
            continue;
        AnnounceColumnDeletion(id);
        DeleteDataObject(parent->GetName(), column->GetName());
    }
    GMessenger::AppMessage(GMsg::kSyncDataBrowser, nullptr);
    GMessenger::AppMessage(GMsg::kDataObjectsDeleted, nullptr);
}

void GDataWorld::DeleteDataSet(const cppstring& name, bool recordUndo)
{
    if (recordUndo)
        GDataApplicationServices::RecordComboUndo(Text(L"IDSX_DELETE_DATASETS"), true, false);
    GDataSet* dataSet = nullptr;
    for (GStdObject* child : GetChildPtrList())
    {
        auto* candidate = dynamic_cast<GDataSet*>(child);
        if (candidate && candidate->GetNameReference() == name && candidate->IsDataSetDeletableByUser())
        {
            dataSet = candidate;
            break;
        }
    }
    if (!dataSet)
        return;
    for (StdIDT columnID : dataSet->GetChildIDVectorByType(kColumnType))
        AnnounceColumnDeletion(columnID);
    StdIDT dataSetID = dataSet->GetID();
    // A handler of the announcements may have deleted it already.
    if (GetChildIndex(dataSetID) >= 0)
    {
        GetChildPtrList().remove(dataSet);
        delete dataSet;
    }
    InvalidateLookups();
    GMessenger::AppMessage(GMsg::kDeleteVideoForDataSet, &dataSetID);
}

void GDataWorld::DeleteDataObject(const cppstring& dataSetName, const cppstring& objectName)
{
    if (GDataSet* dataSet = GetDataSet(dataSetName))
        dataSet->DeleteDataObject(objectName);
}

void GDataWorld::DeleteDataObject(const cppstring& fullName)
{
    const cppstring separator = Text(L"IDSX_SEPARATOR");
    const std::size_t at = separator.empty() ? cppstring::npos : fullName.find(separator);
    if (at == cppstring::npos)
        return;
    DeleteDataObject(fullName.substr(0, at), fullName.substr(at + separator.size()));
}

bool GDataWorld::DeleteEmptyAutoCreatedDataSets()
{
    for (GStdObject* child : GetChildPtrList())
    {
        auto* dataSet = dynamic_cast<GDataSet*>(child);
        if (!dataSet || !dataSet->IsAutoCreated() || !dataSet->IsDataSetDeletableByUser() || !dataSet->IsEmpty())
            continue;
        GetChildPtrList().remove(dataSet);
        delete dataSet;
        InvalidateLookups();
        return true;
    }
    return false;
}

void GDataWorld::HandleClearAllData()
{
    GSTD_ASSERT(GetStdObjectPtr(kApplicationBrainType) != nullptr);
    GDataApplicationServices::RecordComboUndo(Text(L"IDSX_CLEARALLDATA"), true, false);

    std::vector<SColor> savedColors;
    std::vector<cppstring> deletable = GetDeletableDataSetNames(false);
    const StdIDVector dataSetIDs = GetChildIDVector();
    for (auto id = dataSetIDs.rbegin(); id != dataSetIDs.rend(); ++id)
    {
        GDataSet* dataSet = GetDataSet(*id);
        if (!GSTD_ASSERT(dataSet != nullptr))
            continue;
        if (Contains(deletable, dataSet->GetName()))
        {
            // The latest run takes the colours of the last stored run, so a new run looks as the
            // runs before it did.
            if (dataSet->IsStoredRun() && savedColors.empty())
            {
                for (StdIDT columnID : dataSet->GetColumnIDs(true))
                    savedColors.push_back(dataSet->GetColumn(columnID)->GetColor());
            }
            DeleteObject(this, *id);
            InvalidateLookups();
            // Made again after each deletion, so one deletable data set is left when no latest
            // run exists.
            deletable = GetDeletableDataSetNames(false);
            continue;
        }
        dataSet->ClearAllColumnData();
        for (StdIDT columnID : dataSet->GetColumnIDs(true))
        {
            GColumn* column = dataSet->GetColumn(columnID);
            if (!GSTD_ASSERT(column != nullptr))
                continue;
            column->Broadcast(GMsg::kDataChanged, column);
            column->SetLastDataCollectedMode(0);
        }
    }

    StdIDT latestID = GetLatestDataSetID();
    GDataSet* latest = latestID != 0 ? GetDataSet(latestID) : nullptr;
    if (latest)
    {
        const StdIDVector columns = latest->GetColumnIDs(true);
        const std::size_t count = std::min(columns.size(), savedColors.size());
        for (std::size_t i = 0; i < count; ++i)
        {
            GColumn* column = latest->GetColumn(columns[i]);
            if (!GSTD_ASSERT(column != nullptr))
                continue;
            column->SetColor(savedColors[i]);
            column->Broadcast(GMsg::kAttributesChanged, column);
        }
        GMessenger::AppMessage(GMsg::kDeleteVideoForDataSet, &latestID);
    }

    // The pages whose graphs are all empty show what is left: the latest run's primary column
    // against its next object, else the first deletable data set (or the last one) by its
    // first two objects.
    StdIDT baseID = 0;
    const GDataSet* shown = latest;
    if (latest)
        baseID = latest->GetPrimaryColumnID();
    else
    {
        for (GStdObject* child : GetChildPtrList())
        {
            auto* dataSet = dynamic_cast<GDataSet*>(child);
            if (GSTD_ASSERT(dataSet != nullptr) && dataSet->IsDataSetDeletableByUser())
            {
                shown = dataSet;
                break;
            }
        }
        if (!shown && !GetChildPtrList().empty())
            shown = dynamic_cast<const GDataSet*>(GetChildPtrList().back());
    }
    StdIDT traceID = 0;
    if (shown)
    {
        for (const GStdObject* child : shown->GetChildPtrList())
        {
            if (baseID == 0)
                baseID = child->GetID();
            else if (child->GetID() != baseID)
            {
                traceID = child->GetID();
                break;
            }
        }
    }
    GDataApplicationServices::ShowColumnsInEmptyGraphs(baseID, traceID);

    StdIDVector pagesWithDeletions;
    GMessenger::AppMessage(GMsg::kDeleteEmptyAutoCreatedObjects, &pagesWithDeletions);
    GDataApplicationServices::AutoArrangePages(GUtils::GetUniqueIDs(pagesWithDeletions));

    GMessenger::DispatchMessage(kDataBrowserType, GMsg::kSyncDataBrowser, nullptr);
}
