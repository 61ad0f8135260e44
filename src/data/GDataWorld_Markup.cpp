#include <algorithm>
#include <sstream>
#include <unordered_set>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GCalculationSources.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GDocumentFileQueries.h"
#include "data/GQLBData.h"
#include "data/SDataBrowserState.h"
#include "fileio/GFileIO.h"
#include "gx/GStWaitCursor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"

namespace
{
const wchar_t* const kStopText = L"End of DataSets and Columns";

// The sources that compute derived columns from other columns; they travel with the markup.
bool IsDataFilterSource(const GStdObject* object)
{
    if (!object)
        return false;
    const EStdObjectType type = object->GetType();
    return type == kSourceCalcColumnType || type == kSourceHistogramType || type == kSourceFFTType;
}

void SetWriteOnWithChildren(GStdObject* object, bool writeOn)
{
    object->SetWriteOn(writeOn);
    for (GStdObject* child : object->GetChildPtrList())
        if (child)
            child->SetWriteOn(writeOn);
}
}  // namespace

void GDataWorld::SetWriteOnForAllDataSets(bool writeOn)
{
    for (GStdObject* child : GetChildPtrList())
        if (child && child->GetType() == kDataSetType)
            SetWriteOnWithChildren(child, writeOn);
}

// ---- Copy ----

long GDataWorld::DataObjectsToClipboard(const StdIDVector* objectIDs)
{
    GStWaitCursor waitCursor;
    if (!objectIDs)
        return -1;
    if (objectIDs->empty())
        return 0;
    cppstring markup;
    DataObjectsToTextMarkup(objectIDs, &markup);
    if (!OSDataObjectsMarkupToClipboard(markup, true))
        return -1;
    return DataObjectsToTextExport(objectIDs);
}

long GDataWorld::DataObjectsToTextMarkup(const StdIDVector* objectIDs, cppstring* markup)
{
    if (!GSTD_ASSERT(markup != nullptr))
        return 0;
    const StdIDVector none;
    const StdIDVector& ids = objectIDs ? *objectIDs : none;

    std::wostringstream out;
    GFileIO::WriteStartTag(&out, kTagFileIDString, false);
    out << GDocumentFileQueries::GetDocumentIDString();
    GFileIO::WriteEndTag(&out, kTagFileIDString, false);

    // Only what is switched on is written: the listed data sets whole, and the data sets of
    // listed columns with just those columns and the columns their equations read.
    SetWriteOnForAllDataSets(false);
    StdIDVector copied;
    for (StdIDT id : ids)
    {
        GStdObject* child = GetChildPtrByID(id);
        if (!child || child->GetType() != kDataSetType)
            continue;
        SetWriteOnWithChildren(child, true);
        const StdIDVector children = child->GetChildIDVector();
        copied.insert(copied.end(), children.begin(), children.end());
    }
    for (StdIDT id : ids)
    {
        GColumn* column = GetColumn(id);
        if (!column)
            continue;
        StdIDVector dependencies;
        if (column->IsCalculatedColumn() && column->GetParent())
        {
            GStdObject* source = column->GetDataSourcePtr();
            if (source && source->GetType() == kSourceCalcColumnType)
                GCalculationSources::GetDependentColumnIDs(source, &dependencies);
        }
        dependencies.push_back(id);
        copied.insert(copied.end(), dependencies.begin(), dependencies.end());
        for (StdIDT dependencyID : dependencies)
        {
            GColumn* dependency = GetColumn(dependencyID);
            if (!dependency || !dependency->GetParent())
                continue;
            dependency->GetParent()->SetWriteOn(true);
            dependency->SetWriteOn(true);
        }
    }

    for (GStdObject* child : GetChildPtrList())
        if (child && child->GetType() == kDataSetType && child->IsWriteOn())
            child->WriteToXMBLStream(&out);

    GFileIO::WriteStartTag(&out, kTagStop, false);
    out << kStopText;
    GFileIO::WriteEndTag(&out, kTagStop, false);

    StdIDVector sourceIDs;
    for (StdIDT id : copied)
        if (const GColumn* column = GetColumn(id))
            if (column->GetDataSourceID() != 0)
                sourceIDs.push_back(column->GetDataSourceID());
    for (StdIDT sourceID : GUtils::GetUniqueIDs(sourceIDs))
    {
        GStdObject* source = GStdObject::GetStdObjectPtr(sourceID);
        if (IsDataFilterSource(source))
            source->WriteToXMBLStream(&out);
    }

    // Documents expect every flag on.
    SetWriteOnForAllDataSets(true);
    *markup = out.str();
    return 0;
}

// ---- Paste ----

long GDataWorld::DataObjectsFromTextMarkup(const cppstring& markup, const cppstring& undoName)
{
    GStWaitCursor waitCursor;
    GStdObject* application = GMessenger::GetApplicationObject();
    GStdObject* document = GStdObject::GetStdObjectPtr(kDocumentType);
    GStdObject* sourceServer = GStdObject::GetStdObjectPtr(kSourceServerType);
    if (!GSTD_ASSERT(application != nullptr && document != nullptr && sourceServer != nullptr))
        return 0;
    if (markup.empty())
        return 0;

    GDataApplicationServices::RecordComboUndo(undoName, true, false);
    SDataBrowserState state;
    GMessenger::DispatchMessage(kDataBrowserType, GMsg::kGetDataBrowserState, &state);
    const StdIDVector before = GetDeepChildIDVector();

    // Pasted objects that bring IDs already taken (pasting into the document copied from) get
    // fresh ones, and their references follow.
    GStdObject::StartDuplicateIDTracking();
    {
        std::wistringstream in(markup);
        GFileIO reader(&in, 0, cppstring());
        const ETagType first = reader.GetNextTag();
        // The document keeps its own ID string. Anything else in its place is passed over whole,
        // so that its content is not read as the document's.
        if (first == kTagFileIDString)
            reader.GetTagContent(first);
        else if (first != kEndOfStream && first != kEndTag)
            reader.FlushTag(first);
        document->ReadFromFile(&reader);
        sourceServer->ReadFromFile(&reader);
    }
    GStdObject::EndDuplicateIDTracking();

    CleanupAfterPaste();

    const StdIDVector after = GetDeepChildIDVector();
    const std::unordered_set<StdIDT> old(before.begin(), before.end());
    StdIDVector added;
    for (StdIDT id : after)
    {
        if (old.count(id))
            continue;
        added.push_back(id);
        state.m_ExpandedItemIDs.push_back(id);
        state.m_SelectedItemIDs.push_back(id);
    }
    for (StdIDT id : added)
    {
        GStdObject* object = GStdObject::GetStdObjectPtr(id);
        if (!object)
            continue;
        if (object->GetType() == kDataSetType)
        {
            if (auto* dataSet = dynamic_cast<GDataSet*>(object))
            {
                dataSet->SetLatest(false);
                dataSet->SetAutoCreated(false);
            }
        }
        else if (object->GetType() == kColumnType)
        {
            if (auto* column = dynamic_cast<GColumn*>(object))
            {
                // Pasted columns are the user's: deletable, and tied to no sensor.
                column->SetUserCreated(true);
                column->SetAllowUserDelete(true);
                column->SetSensorColumn(false);
                column->SetSensorInputColumn(false);
            }
        }
    }

    GMessenger::AppMessage(GMsg::kSyncDataBrowser, nullptr);
    GMessenger::AppMessage(GMsg::kSetDataBrowserState, &state);
    GMessenger::AppMessage(GMsg::kNewDataObjects, &added);
    return 0;
}

// ---- Repairs after a paste ----

void GDataWorld::CleanupAfterPaste()
{
    GStdObject* sourceServer = GStdObject::GetStdObjectPtr(kSourceServerType);
    if (!GMessenger::GetApplicationObject() || !sourceServer || !GStdObject::GetStdObjectPtr(kDocumentType))
        return;

    // A pasted source and its columns know each other only by stored IDs; make them listen again.
    const StdObjectPtrList sources = sourceServer->GetChildPtrList();
    for (GStdObject* source : sources)
    {
        StdIDVector outputIDs;
        StdIDVector inputIDs;
        if (!source || !IsDataFilterSource(source) || !GCalculationSources::InitFilterSource(source, &outputIDs, &inputIDs))
            continue;
        for (StdIDT id : outputIDs)
        {
            auto* data = dynamic_cast<GQLBData*>(GStdObject::GetStdObjectPtr(id));
            if (!data)
                continue;
            data->SetDataSourceID(source->GetID());
            source->RegisterListener(id);
        }
        for (StdIDT id : inputIDs)
            if (auto* data = dynamic_cast<GQLBData*>(GStdObject::GetStdObjectPtr(id)))
                data->RegisterListener(source->GetID());
    }

    // A histogram or FFT data set lives only while a graph of its kind shows it.
    StdIDVector orphans;
    for (GStdObject* child : GetChildPtrList())
    {
        auto* dataSet = child && child->GetType() == kDataSetType ? dynamic_cast<GDataSet*>(child) : nullptr;
        if (!dataSet || !(dataSet->IsHistogram() || dataSet->IsFFT()))
            continue;
        if (!GDataApplicationServices::IsDataSetShownByBinGraph(dataSet->GetID(), dataSet->IsFFT()))
            orphans.push_back(dataSet->GetID());
    }
    for (StdIDT id : orphans)
        GStdObject::DeleteObject(this, id);
}
