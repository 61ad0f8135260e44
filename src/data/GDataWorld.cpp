#include "data/GDataWorld.h"
#include "data/GDataWorldLookupIndex.h"

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataSet.h"
#include "data/GQLBData.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

GDataWorld::GDataWorld(GStdObject* parent) : GStdObject(kDataWorldType, parent)
{
    EnableBroadcasting();
}

GDataWorld::~GDataWorld()
{
    // The data sets go while the indexes still exist; none may be consulted afterwards.
    DestroyAllChildren();
}

long GDataWorld::Message(GMsg::EMessage message, void* data)
{
    // The column and data-set commands (GDataWorld_Columns.cpp).
    if (HandleColumnCommand(message, data))
        return 0;
    switch (message)
    {
    case GMsg::kDeleteColumns:
        DeleteObjects(static_cast<const StdIDVector*>(data), true);
        GMessenger::DispatchMessage(kDataBrowserType, GMsg::kSyncDataBrowser, nullptr);
        return 0;

    case GMsg::kDeleteDataObjects:
        // The data browser sends it and rebuilds itself.
        DeleteObjects(static_cast<const StdIDVector*>(data), true);
        return 0;

    case GMsg::kClearAllData:
        HandleClearAllData();
        return 0;

    case GMsg::kNewDataSet:
    {
        GDataSet* dataSet = OnNewDataSet();
        GSTD_ASSERT(dataSet != nullptr);
        if (data)
            *static_cast<GDataSet**>(data) = dataSet;
        return 0;
    }

    case GMsg::kAddNewDataSet:
        OnNewDataSet();
        return 0;

    case GMsg::kCopyDataObjects:
        return DataObjectsToClipboard(static_cast<const StdIDVector*>(data));

    case GMsg::kPasteDataObjects:
    {
        cppstring markup;
        if (!OSDataObjectsMarkupFromClipboard(&markup))
            return -1;
        return DataObjectsFromTextMarkup(markup, QLBResourceStrings::StringValueForKey(L"IDSX_EDITPASTE"));
    }

    case GMsg::kExportText:
    case GMsg::kExportGIS:
    case GMsg::kExportCSV:
    {
        auto* out = static_cast<std::wostream*>(data);
        if (!GSTD_ASSERT(out != nullptr))
            return 0;
        if (message == GMsg::kExportText)
            TextExportDataSets(*out, nullptr);
        else if (message == GMsg::kExportGIS)
            GISExportDataSets(*out, nullptr);
        else
            CSVExportDataSets(*out, nullptr);
        return 0;
    }

    case GMsg::kHideDataSet:
    case GMsg::kShowDataSet:
        if (data)
            ShowOrHideDataSet(*static_cast<const cppstring*>(data), message == GMsg::kShowDataSet, true);
        return 0;

    case GMsg::kUndo:
    case GMsg::kRedo:
        // The document restores its snapshot; the data sets take no part.
        return GStdObject::Message(message, data);

    default:
    {
        const long result = GStdObject::Message(message, data);
        return result != 0 ? result : MessageToAllChildren(message, data, false);
    }
    }
}

void GDataWorld::DestroyDataWorld()
{
    DestroyAllChildren();
    InvalidateLookups();
}

GStdObject* GDataWorld::FactoryCreate(EStdObjectType type, GStdObject* parent)
{
    switch (type)
    {
    case kDataSetType:
        return new GDataSet(parent);
    case kColumnType:
        return new GColumn(parent);
    default:
        // Function models are made by the curve fits, which this area does not reach.
        return nullptr;
    }
}

void GDataWorld::ShowOrHideDataSet(const cppstring& name, bool show, bool recordUndo)
{
    GDataSet* dataSet = GetDataSet(name);
    if (!dataSet)
        return;
    if (recordUndo)
    {
        GDataApplicationServices::RecordComboUndo(
            QLBResourceStrings::StringValueForKey(show ? L"IDSX_SHOW_DATASET" : L"IDSX_HIDE_DATASET"), true, false);
    }
    dataSet->SetVisible(show);
    // Its columns and function models take the data set's visibility, whatever theirs was.
    for (GStdObject* child : StdObjectPtrList(dataSet->GetChildPtrList()))
        child->Message(GMsg::kSetVisible, &show);
    // Graphs, tables, pages and the data browser follow.
    UpdateDataSetVisibility(dataSet->GetID());
}

// ---- Data sets ----

cppstring GDataWorld::GetUniqueDataSetName(const cppstring& name) const
{
    cppstring base = name.empty() ? QLBResourceStrings::StringValueForKey(L"IDSX_DATA_SET") : name;
    base = GTextUtils::StringReplace(base, QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR"),
                                     QLBResourceStrings::StringValueForKey(L"IDSX_BLANK"));
    if (!GetDataSet(base))
        return base;
    const cppstring space = QLBResourceStrings::StringValueForKey(L"IDSX_SPACE");
    for (unsigned long counter = 2;; ++counter)
    {
        cppstring candidate = base + space + std::to_wstring(counter);
        if (!GetDataSet(candidate))
            return candidate;
    }
}

GDataSet* GDataWorld::AddNewDataSet(GDataSet* dataSet)
{
    if (!GSTD_ASSERT(dataSet != nullptr))
        return nullptr;
    dataSet->SetName(GetUniqueDataSetName(dataSet->GetName()));
    dataSet->SetParent(this);
    GetChildPtrList().push_back(dataSet);
    InvalidateLookups();
    return dataSet;
}
