// The data world's commands for new and edited columns, data-set options and sorting.
#include <vector>

#include "core/GUtils.h"
#include "data/GCalculationSources.h"
#include "data/GColumn.h"
#include "data/GColumnDialogs.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SDataBrowserState.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"

namespace
{
cppstring Text(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }

GColumn* ColumnWithID(StdIDT id)
{
    GStdObject* object = GStdObject::GetStdObjectPtr(id);
    return object && object->GetType() == kColumnType ? dynamic_cast<GColumn*>(object) : nullptr;
}

// The data browser's view, fetched before a change so that the rebuilt browser can show it again.
SDataBrowserState SaveBrowserView()
{
    SDataBrowserState view;
    GMessenger::AppMessage(GMsg::kGetDataBrowserState, &view);
    return view;
}

// The browser rebuilds from the data world and then shows the saved view.
void RestoreBrowserView(SDataBrowserState* view)
{
    GMessenger::AppMessage(GMsg::kSyncDataBrowser, nullptr);
    GMessenger::AppMessage(GMsg::kSetDataBrowserState, view);
}

// Which editor a column's options open in.
enum class EColumnEditor
{
    kManual,
    kCalculated,
    kFFTHist,
};

EColumnEditor EditorFor(const GColumn& column)
{
    if (column.IsUserCalculatedColumn())
        return EColumnEditor::kCalculated;
    if (column.IsFFT() || column.IsHistogram())
        return EColumnEditor::kFFTHist;
    return EColumnEditor::kManual;
}

// An edited calculated column hears from its source, and the source from every column its
// equation uses and from those columns' data sets, so that changes there recompute the column.
void LinkCalculationSource(GColumn* column)
{
    GStdObject* source = column->GetDataSourcePtr();
    if (!source)
        return;
    source->RegisterListener(column->GetID());
    StdIDVector used;
    GCalculationSources::GetDependentColumnIDs(source, &used);
    for (StdIDT id : used)
    {
        GColumn* usedColumn = ColumnWithID(id);
        if (!usedColumn)
            continue;
        usedColumn->RegisterListener(source->GetID());
        if (GStdObject* dataSet = usedColumn->GetParent())
            dataSet->RegisterListener(source->GetID());
    }
}
}  // namespace

bool GDataWorld::HandleColumnCommand(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kEditColumn:
        EditColumn(static_cast<const StdIDT*>(data));
        return true;
    case GMsg::kEditColumns:
        EditColumns(static_cast<const StdIDVector*>(data));
        return true;
    default:
        return false;
    }
}

// ---- Editing columns ----

void GDataWorld::EditColumn(const StdIDT* columnID)
{
    if (!columnID)
        return;
    GColumn* column = ColumnWithID(*columnID);
    if (!GSTD_ASSERT(column != nullptr))
        return;
    const StdIDVector one{*columnID};
    switch (EditorFor(*column))
    {
    case EColumnEditor::kCalculated:
        EditCalculatedColumns(&one);
        break;
    case EColumnEditor::kFFTHist:
        EditFFTHistColumns(&one);
        break;
    case EColumnEditor::kManual:
        EditManualColumns(&one);
        break;
    }
}

void GDataWorld::EditColumns(const StdIDVector* columnIDs)
{
    if (!columnIDs)
        return;
    StdIDVector manual;
    StdIDVector calculated;
    StdIDVector fftHist;
    for (StdIDT id : *columnIDs)
    {
        const GColumn* column = ColumnWithID(id);
        if (!GSTD_ASSERT(column != nullptr))
            continue;
        switch (EditorFor(*column))
        {
        case EColumnEditor::kCalculated:
            calculated.push_back(id);
            break;
        case EColumnEditor::kFFTHist:
            fftHist.push_back(id);
            break;
        case EColumnEditor::kManual:
            manual.push_back(id);
            break;
        }
    }
    EditManualColumns(&manual);
    EditCalculatedColumns(&calculated);
    EditFFTHistColumns(&fftHist);
}

void GDataWorld::EditManualColumns(const StdIDVector* columnIDs)
{
    if (!columnIDs || columnIDs->empty())
        return;
    SManualColumnMultiDlgOptions record = GColumn::GetManualColumnMultiDlgOptions(*columnIDs);
    // IDs of objects that are gone leave nothing to edit.
    if (record.definition.columnIDs.empty())
        return;
    SDataBrowserState view = SaveBrowserView();
    if (!GDialogs::OSManualColumnDialog(&record))
        return;
    GDataApplicationServices::RecordComboUndo(Text(L"IDSX_CURRENTCOLUMNOPTIONS"), true, false);
    for (StdIDT id : *columnIDs)
    {
        GColumn* column = ColumnWithID(id);
        if (!column)
            continue;
        column->SetManualColumnMultiDlgOptions(record);
        // The collection settings keep their own copy of the headers of their entry and row-index
        // columns, which must follow a rename.
        GDataCollectionQueries::UpdateCollectionColumnHeader(id, column->GetName(), column->GetShortName(),
                                                             column->GetUnits());
    }
    RestoreBrowserView(&view);
}

void GDataWorld::EditCalculatedColumns(const StdIDVector* columnIDs)
{
    if (!columnIDs || columnIDs->empty())
        return;
    SCalcColumnMultiDlgOptions record = GColumn::GetCalcColumnMultiDlgOptions(*columnIDs);
    if (record.definition.columnIDs.empty())
        return;
    SDataBrowserState view = SaveBrowserView();
    if (!GDialogs::OSCalcColumnDialog(&record))
        return;
    GDataApplicationServices::RecordComboUndo(Text(L"IDSX_CURRENTCOLUMNOPTIONS"), true, false);
    for (StdIDT id : *columnIDs)
    {
        GColumn* column = ColumnWithID(id);
        if (!column || !column->IsUserCalculatedColumn())
            continue;
        column->SetCalcColumnMultiDlgOptions(record);
        LinkCalculationSource(column);
    }
    RestoreBrowserView(&view);
}

void GDataWorld::EditFFTHistColumns(const StdIDVector* columnIDs)
{
    if (!columnIDs || columnIDs->empty())
        return;
    StdIDVector found;
    SColumnOptions record;
    for (StdIDT id : *columnIDs)
    {
        const GColumn* column = ColumnWithID(id);
        if (!GSTD_ASSERT(column != nullptr))
            continue;
        if (found.empty())
            record = column->GetDisplayOptions();
        else
            MergeColumnOptions(&record, column->GetDisplayOptions());
        found.push_back(id);
    }
    if (found.empty() || !GDialogs::OSFFTHistColumnDialog(&record))
        return;
    GDataApplicationServices::RecordComboUndo(Text(L"IDSX_CURRENTCOLUMNOPTIONS"), true, false);
    for (StdIDT id : found)
    {
        // Looked up again: the dialog ran the event loop.
        GColumn* column = ColumnWithID(id);
        if (!column)
            continue;
        column->SetDisplayOptions(record);
        column->Broadcast(GMsg::kAttributesChanged, column);
    }
}

// ---- Data sets ----

void GDataWorld::UpdateDataSetVisibility(StdIDT dataSetID)
{
    GMessenger::AppMessage(GMsg::kDataSetVisibilityChanged, &dataSetID);
    GMessenger::AppMessage(GMsg::kRefreshHelpers, nullptr);
    GMessenger::AppMessage(GMsg::kRefresh, nullptr);
    GMessenger::AppMessage(GMsg::kSyncDataBrowser, nullptr);
}
