// The data world's commands for new and edited columns, data-set options and sorting.
#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "core/GUtils.h"
#include "data/GCalculationSources.h"
#include "data/GColumn.h"
#include "data/GColumnDialogs.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataLookups.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SDataBrowserState.h"
#include "data/SDataSetOptions.h"
#include "data/SSortDataSet.h"
#include "gx/GStWaitCursor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"

namespace
{
using GResourceText::Text;

using GDataLookups::ColumnWithID;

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

// A new column takes the colour and marker its data set chooses, unless the user chose them in the
// dialog. When the column goes into several data sets each data set's own choice applies, so the
// dialog starts without them.
template <class Record>
void OfferColumnColorAndMarker(const GDataWorld& world, Record* record)
{
    const StdIDVector& dataSetIDs = record->dataSets.dataSetIDs;
    if (dataSetIDs.empty())
        return;
    world.SetColumnColorAndPPStyle(&record->options.color, &record->options.markerStyle, dataSetIDs.front());
    if (dataSetIDs.size() > 1)
        record->options.setColor = record->options.setMarkerStyle = false;
}

// The default name made unique in every listed data set in turn.
cppstring UniqueNameInDataSets(const GDataWorld& world, const StdIDVector& dataSetIDs, cppstring name)
{
    for (StdIDT id : dataSetIDs)
        if (const GDataSet* dataSet = world.GetDataSet(id))
            name = dataSet->GetUniqueDataObjectName(name, cppstring());
    return name;
}

// A new column is shown when its data set is, shows selected in the browser below its open data
// set, and is announced with the others.
void AddNewColumnToView(GDataSet* dataSet, GColumn* column, StdIDVector* newColumnIDs, SDataBrowserState* view)
{
    column->SetVisible(dataSet->IsVisible());
    newColumnIDs->push_back(column->GetID());
    view->m_ExpandedItemIDs.push_back(dataSet->GetID());
    view->m_SelectedItemIDs.push_back(column->GetID());
}

void ReportMemoryFailure(const std::bad_alloc& failure)
{
    GUtils::MessageBox(GUtils::OSGetExceptionErrorString(failure));
}
}  // namespace

bool GDataWorld::HandleColumnCommand(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kNewManualColumn:
        NewManualColumn(static_cast<const StdIDVector*>(data));
        return true;
    case GMsg::kNewCalculatedColumn:
        NewCalculatedColumn();
        return true;
    case GMsg::kEditColumn:
        EditColumn(static_cast<const StdIDT*>(data));
        return true;
    case GMsg::kEditColumns:
        EditColumns(static_cast<const StdIDVector*>(data));
        return true;
    case GMsg::kSortDataSet:
        SortDataSet(static_cast<const StdIDT*>(data));
        return true;
    case GMsg::kEditDataSet:
        EditDataSet(static_cast<const StdIDT*>(data));
        return true;
    default:
        return false;
    }
}

// ---- New columns ----

void GDataWorld::NewCalculatedColumn()
{
    const StdIDVector dataSetIDs = GetAddColumnDataSetIDs();
    // Without a data set that can take a column there is nowhere to put one: refuse, change nothing.
    if (dataSetIDs.empty())
    {
        GUtils::MessageBox(Text(L"IDSX_NO_DATA_SET_FOR_COLUMN"));
        return;
    }
    SDataBrowserState view = SaveBrowserView();
    try
    {
        SCalcColumnMultiDlgOptions record = GColumn::GetDefaultCalcColumnMultiDlgOptions();
        record.dataSets.dataSetIDs = dataSetIDs;
        const cppstring base = Text(L"IDSX_CALC_COLUMN");
        record.definition.name = UniqueNameInDataSets(*this, dataSetIDs, base);
        // The short name carries the number the name was given, if any.
        const cppstring suffix = record.definition.name.size() > base.size() ? record.definition.name.substr(base.size())
                                                                              : cppstring();
        record.definition.shortName = Text(L"IDSX_CALC_COLUMN_SHORT_NAME") + suffix;
        std::vector<cppstring> fullNames;
        for (StdIDT id : GetAllColumnIDs())
            if (const GColumn* column = GetColumn(id))
                fullNames.push_back(column->GetFullName());
        record.options.markerColumnNames = fullNames;
        record.options.errorColumnNames = fullNames;
        record.options.markerColumnRow = SColumnOptions::kNoRow;
        record.options.errorColumnRow = SColumnOptions::kNoRow;
        OfferColumnColorAndMarker(*this, &record);
        record.existingColumns = false;
        // Without a latest run the dialog starts at the first data set it offers.
        StdIDT& destination = record.definition.destinationDataSet;
        if (std::find(dataSetIDs.begin(), dataSetIDs.end(), destination) == dataSetIDs.end())
            destination = dataSetIDs.front();

        if (GDialogs::OSCalcColumnDialog(&record))
        {
            GDataApplicationServices::RecordComboUndo(Text(L"IDSX_NEWCALCULATEDCOLUMN"), true, false);
            StdIDVector targets;
            if (GetDataSet(destination))
            {
                if (record.definition.addToSimilarDataSets)
                    targets = GetSimilarDataSets(destination);
                targets.push_back(destination);
            }
            StdIDVector newColumnIDs;
            for (StdIDT id : targets)
            {
                GDataSet* dataSet = GetDataSet(id);
                if (!dataSet)
                    continue;
                if (GColumn* column = dataSet->AddNewCalcColumn(record))
                    AddNewColumnToView(dataSet, column, &newColumnIDs, &view);
            }
            GMessenger::AppMessage(GMsg::kNewDataObjects, &newColumnIDs);
            Broadcast(GMsg::kObjectRefreshed, this);
        }
    }
    catch (const std::bad_alloc& failure)
    {
        ReportMemoryFailure(failure);
    }
    RestoreBrowserView(&view);
}

void GDataWorld::NewManualColumn(const StdIDVector* dataSetIDs)
{
    SDataBrowserState view = SaveBrowserView();
    try
    {
        SManualColumnMultiDlgOptions record = GColumn::GetNewDefaultManualColumnOptions();
        record.dataSets.dataSetIDs = dataSetIDs ? *dataSetIDs : GetAddColumnDataSetIDs();
        record.definition.name = UniqueNameInDataSets(*this, record.dataSets.dataSetIDs, Text(L"IDSX_COLUMN"));
        record.definition.shortName = Text(L"IDSX_COLUMN_SHORT_NAME");
        OfferColumnColorAndMarker(*this, &record);
        record.existingColumns = false;

        if (GDialogs::OSManualColumnDialog(&record))
        {
            GDataApplicationServices::RecordComboUndo(Text(L"IDSX_NEWMANUALCOLUMNS"), true, false);
            StdIDVector targets = record.dataSets.dataSetIDs;
            if (targets.empty() || record.dataSets.addToNewDataSet)
            {
                const cppstring name = record.dataSets.addToNewDataSet ? record.dataSets.newDataSetName : cppstring();
                if (GDataSet* dataSet = AddNewDataSet(name))
                    targets.push_back(dataSet->GetID());
            }
            StdIDVector newColumnIDs;
            for (StdIDT id : targets)
            {
                GDataSet* dataSet = GetDataSet(id);
                if (!dataSet)
                    continue;
                auto column = std::make_unique<GColumn>(this);
                SColor color = record.options.color;
                EPointProtectorStyle style = record.options.markerStyle;
                SetColumnColorAndPPStyle(&color, &style, id);
                // What the user left to the data set is this data set's choice, for this column only.
                SManualColumnMultiDlgOptions applied = record;
                if (!applied.options.setColor)
                {
                    applied.options.color = color;
                    applied.options.setColor = true;
                }
                if (!applied.options.setMarkerStyle)
                {
                    applied.options.markerStyle = style;
                    applied.options.setMarkerStyle = true;
                }
                column->SetManualColumnMultiDlgOptions(applied);
                GColumn* adopted = column.release();
                dataSet->AddNewColumn(adopted, false);
                AddNewColumnToView(dataSet, adopted, &newColumnIDs, &view);
            }
            GMessenger::AppMessage(GMsg::kNewDataObjects, &newColumnIDs);
            Broadcast(GMsg::kObjectRefreshed, this);
        }
    }
    catch (const std::bad_alloc& failure)
    {
        ReportMemoryFailure(failure);
    }
    RestoreBrowserView(&view);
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
    // The dialog opens with generation off, so OK alone never fills the columns anew; several
    // columns show no one sensor.
    record.definition.generateValues = false;
    if (record.definition.columnIDs.size() > 1)
    {
        record.definition.hasSensor = false;
        record.definition.sensorDescription.clear();
        record.definition.sourceID = 0;
    }
    // The record goes to every ID given; those that name no column are passed over when it is applied.
    record.definition.columnIDs = *columnIDs;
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
            MergeFFTHistColumnOptions(&record, column->GetDisplayOptions());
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

void GDataWorld::EditDataSet(const StdIDT* dataSetID)
{
    if (!dataSetID)
        return;
    GDataSet* dataSet = GetDataSet(*dataSetID);
    if (!dataSet)
        return;
    SDataSetOptions options = dataSet->GetDataSetOptions();
    if (!GDialogs::OSDataSetOptionsDialog(&options))
        return;
    GDataApplicationServices::RecordComboUndo(Text(L"IDSX_EDITCURRENTDATASET"), true, false);
    dataSet->SetDataSetOptions(options);
    for (GStdObject* child : StdObjectPtrList(dataSet->GetChildPtrList()))
        if (child)
            child->Broadcast(GMsg::kObjectRefreshed, dataSet);
    UpdateDataSetVisibility(dataSet->GetID());
    GMessenger::AppMessage(GMsg::kResyncDataBrowser, nullptr);
    GMessenger::AppMessage(GMsg::kDataObjectsDeleted, nullptr);
}

void GDataWorld::SortDataSet(const StdIDT* dataSetID)
{
    GStWaitCursor wait;
    if (!dataSetID)
        return;
    GDataSet* dataSet = GetDataSet(*dataSetID);
    if (!dataSet)
        return;
    // Calculated columns follow the others; they cannot be sorted by.
    const StdIDVector offered = dataSet->GetColumnIDs(false);
    if (offered.empty())
    {
        GUtils::MessageBox(Text(L"IDSX_ALL_CALC_COLUMNS"));
        return;
    }
    SSortDataSet record;
    for (StdIDT id : offered)
        if (const GColumn* column = dataSet->GetColumn(id))
            record.columnNames.push_back(column->GetName());
    record.dataSetName = dataSet->GetName();
    if (!GDialogs::OSSortDataSetDialog(&record))
        return;
    // The dialog offers only these columns; looked up before anything is recorded.
    const GColumn* key = dataSet->GetColumn(record.columnName);
    if (!GSTD_ASSERT(key != nullptr))
        return;
    GDataApplicationServices::RecordComboUndo(Text(L"IDSX_SORTDATASET"), true, false);
    dataSet->Sort(key->GetID(), offered, record.ascending);
    GMessenger::AppMessage(GMsg::kClearDataSelection, nullptr);
}
