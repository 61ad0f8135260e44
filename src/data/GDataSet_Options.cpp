// A data set's options record, its columns by role, new calculated columns, the curve-fit data
// set, dropping data objects and the debug trace.
#include "data/GDataSet.h"

#include <memory>
#include <utility>

#include "core/GUtils.h"
#include "data/GCalculationSources.h"
#include "data/GColumn.h"
#include "data/GDataLookups.h"
#include "objects/GMsg.h"
#include "data/GDataWorld.h"
#include "data/SColumnOptions.h"
#include "data/SDataBrowserState.h"
#include "objects/GMessenger.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
// Dragged data objects: the data is a vector of their IDs.
const auto kDraggedDataObjects = static_cast<EDataType>(2);
// No cursor of its own: the platform shows the arrow.
const auto kDropCursor = static_cast<ECursorType>(29);

using GResourceText::Text;

using GDataLookups::DataWorld;
}  // namespace

const cppstring GDataSet::ksCurveFitDataSetName = L"&&^% CurveFitFunctions %^&&";

// ---- Options and naming ----

SDataSetOptions GDataSet::GetDataSetOptions()
{
    SDataSetOptions options;
    options.name = GetName();
    options.comments = GetComments();

    const GColumn* primary = GetColumn(GetPrimaryColumnID());
    if (primary && !IsPrediction() && !IsFFT() && !IsHistogram() && !primary->IsEmpty() && primary->GetStartTime() >= 1)
        options.creationTime = GTimeUtils::ConvertToTimeOfDayFormat(
            0, Text(L"IDSX_TIME_OF_DAY_FORMAT_COMPLETE_FORMAT"), primary->GetStartTime(), true);
    else
        options.creationTime = Text(L"IDSX_BLANK");

    options.sourceName = GetSourceName();
    options.hidden = !IsVisible();
    options.dataSet = this;
    return options;
}

void GDataSet::SetDataSetOptions(const SDataSetOptions& options)
{
    GDataWorld* world = DataWorld();
    if (!GSTD_ASSERT(world != nullptr))
        return;

    BeginSettingOptions();
    cppstring name = options.name;
    const GDataSet* bearer = world->GetDataSet(name);
    if (bearer && bearer != this && name != GetNameReference())
        name = world->GetUniqueDataSetName(name);
    const bool nameChanged = name != GetNameReference();
    if (nameChanged)
        SetName(name);
    SetComments(options.comments);
    SetSourceName(options.sourceName);

    bool visible = !options.hidden;
    SetVisible(visible);
    MessageToAllChildren(GMsg::kSetVisible, &visible, false);
    EndSettingOptions();

    // Graphs and tables label the columns with the data set's name.
    if (nameChanged)
    {
        for (StdIDT id : GetColumnIDs(true))
        {
            if (GColumn* column = GetColumn(id))
                column->Broadcast(GMsg::kNameChanged, this);
        }
    }
}

cppstring GDataSet::GetDataObjectName(StdIDT id) const
{
    const GQLBData* object = GetDataObject(id);
    return object ? object->GetName() : cppstring();
}

std::vector<cppstring> GDataSet::GetColumnNames(bool full, bool withUnits) const
{
    std::vector<cppstring> names;
    for (GStdObject* child : GetChildPtrList())
    {
        const auto* column = child && child->GetType() == kColumnType ? dynamic_cast<const GColumn*>(child) : nullptr;
        if (!column)
            continue;
        if (full && withUnits)
            names.push_back(column->GetFullNameWithUnits());
        else if (full)
            names.push_back(column->GetFullName());
        else if (withUnits)
            names.push_back(column->GetNameWithUnits());
        else
            names.push_back(column->GetName());
    }
    return names;
}

void GDataSet::SetPosition(int position)
{
    m_nPosition = position;
    Broadcast(GMsg::kDataSetPositionChanged, this);
}

// ---- Columns by role ----

StdIDT GDataSet::GetColumnIDByMatchTag(const cppstring& tag) const
{
    for (GStdObject* child : GetChildPtrList())
    {
        const auto* column = child && child->GetType() == kColumnType ? dynamic_cast<const GColumn*>(child) : nullptr;
        if (column && column->GetMatchTag() == tag)
            return column->GetID();
    }
    return 0;
}

StdIDT GDataSet::GetTimeColumnID() const
{
    if (const StdIDT id = GetColumnIDByMatchTag(GColumn::k_sIdentifierTime))
        return id;
    const GColumn* column = GetColumn(Text(L"IDSX_TIME"));
    return column ? column->GetID() : 0;
}

StdIDT GDataSet::GetRowIndexColumnID() const
{
    if (const StdIDT id = GetColumnIDByMatchTag(GColumn::k_sIdentifierRowIndex))
        return id;
    const GColumn* column = GetColumn(Text(L"IDSX_ROW_INDEX"));
    return column ? column->GetID() : 0;
}

StdIDT GDataSet::GetWavelengthColumnID() const
{
    return GetColumnIDByMatchTag(GColumn::k_sIdentifierWavelength);
}

StdIDT GDataSet::GetPrimaryColumnID() const
{
    if (const StdIDT id = GetTimeColumnID())
        return id;
    const StdIDVector ids = GetColumnIDs(true);
    for (StdIDT id : ids)
    {
        const GColumn* column = GetColumn(id);
        if (column && column->IsEWEColumn())
            return id;
    }
    return ids.empty() ? 0 : ids.front();
}

GColumn* GDataSet::GetColumnByIndex(std::uint64_t index) const
{
    const StdIDVector ids = GetColumnIDs(true);
    return index < ids.size() ? GetColumn(ids[index]) : nullptr;
}

StdIDVector GDataSet::GetNonUserCreatedColumns() const
{
    StdIDVector ids;
    for (GStdObject* child : GetChildPtrList())
    {
        const auto* column = child && child->GetType() == kColumnType ? dynamic_cast<const GColumn*>(child) : nullptr;
        if (column && !column->IsUserCreated())
            ids.push_back(column->GetID());
    }
    return ids;
}

int GDataSet::GetNumColumnsByDataSource(StdIDT sourceID) const
{
    int count = 0;
    for (GStdObject* child : GetChildPtrList())
    {
        const auto* object = dynamic_cast<const GQLBData*>(child);
        if (object && object->GetDataSourceID() == sourceID)
            ++count;
    }
    return count;
}

GQLBData* GDataSet::GetFunctionModel(const cppstring& name) const
{
    GQLBData* object = GetDataObject(name);
    return object && object->GetType() == kFunctionModelType ? object : nullptr;
}

GQLBData* GDataSet::GetFunctionModel(StdIDT id) const
{
    GQLBData* object = GetDataObject(id);
    return object && object->GetType() == kFunctionModelType ? object : nullptr;
}

// ---- New calculated columns ----

GColumn* GDataSet::AddNewCalcColumn(const cppstring& name, const cppstring& shortName, const cppstring& units,
                                    const cppstring& equation)
{
    SCalcColumnMultiDlgOptions options = GColumn::GetDefaultCalcColumnMultiDlgOptions();
    options.definition.name = name;
    options.definition.shortName = shortName;
    options.definition.units = units;
    options.definition.equation = equation;
    // The column keeps the colour and marker the data set chooses for it.
    options.existingColumns = false;
    options.options.setColor = false;
    options.options.setMarkerStyle = false;
    return AddNewCalcColumn(options);
}

GColumn* GDataSet::AddNewCalcColumn(const SCalcColumnMultiDlgOptions& options)
{
    auto column = std::make_unique<GColumn>(this);
    ChooseColumnColor(column.get());
    if (options.options.setColor)
        column->SetColor(options.options.color);
    if (options.options.setMarkerStyle)
        column->SetPointProtectorStyle(options.options.markerStyle);
    column->SetCalcColumnMultiDlgOptions(options);
    column->SetProtected(true);
    column->SetDataType(kColumnDataTypeNumber);

    // Without a source to fill it the column would be a calculated column that never calculates.
    std::unique_ptr<GStdObject> source = GCalculationSources::NewCalcColumnSource(this, column->GetID());
    if (!source)
        return nullptr;
    column->SetDataSourceID(source->GetID());

    GColumn* added = column.release();
    AddNewColumn(added, false);
    GCalculationSources::StartCalcColumnSource(std::move(source), options.definition.equation);
    return added;
}

// ---- The data set as a whole ----

void GDataSet::MoveColumnToFront(StdIDT id)
{
    StdObjectPtrList& children = GetChildPtrList();
    if (children.size() < 2 || !children.front() || children.front()->GetID() == id)
        return;
    for (auto it = children.begin(); it != children.end(); ++it)
    {
        if (*it && (*it)->GetID() == id)
        {
            GStdObject* object = *it;
            children.erase(it);
            InsertObject(object, children.front()->GetID(), false);
            GDataWorld::InvalidateLookups();
            return;
        }
    }
}

bool GDataSet::IsDataSetDeletableByUser()
{
    if (IsFFT() || IsHistogram() || !IsShowInDataBrowser() || IsLatest())
        return false;
    for (StdIDT id : GetColumnIDs(true))
    {
        const GColumn* column = GetColumn(id);
        if (column && !column->IsAllowUserDelete())
            return false;
    }
    return true;
}

GDataSet* GDataSet::GetCurveFitDataSet(bool mustExist)
{
    GDataWorld* world = DataWorld();
    GDataSet* dataSet = world ? world->GetDataSet(ksCurveFitDataSetName) : nullptr;
    if (mustExist)
        GSTD_ASSERT(dataSet != nullptr);
    return dataSet;
}

GDataSet* GDataSet::GetOrCreateCurveFitDataSet()
{
    if (GDataSet* existing = GetCurveFitDataSet(false))
        return existing;
    GDataWorld* world = DataWorld();
    GDataSet* dataSet = world ? world->AddNewDataSet(ksCurveFitDataSetName) : nullptr;
    if (!GSTD_ASSERT(dataSet != nullptr))
        return nullptr;
    dataSet->SetShowInDataBrowser(false);
    return dataSet;
}

// ---- Drag and drop ----

bool GDataSet::AcceptDragData(EDataType type, void* data, const SRealPoint& /*where*/)
{
    SDataBrowserState state;
    GMessenger::AppMessage(GMsg::kGetDataBrowserState, &state);
    if (type != kDraggedDataObjects || data == nullptr)
        return false;

    StdIDVector candidates;
    for (StdIDT id : *static_cast<const StdIDVector*>(data))
    {
        const GStdObject* object = GStdObject::GetStdObjectPtr(id);
        if (!object)
            continue;
        if (object->GetType() == kDataSetType)
        {
            for (StdIDT childID : object->GetChildIDVector())
                candidates.push_back(childID);
        }
        else if (object->GetType() == kColumnType || object->GetType() == kFunctionModelType)
        {
            candidates.push_back(id);
        }
    }
    StdIDVector dropped;
    for (StdIDT id : candidates)
    {
        if (!GetDataObject(id))
            dropped.push_back(id);
    }
    if (dropped.empty())
        return false;

    const bool accepted = AddNewSimilarDataObjects(&dropped, true) != -1;
    GMessenger::AppMessage(GMsg::kNewDataObjects, &dropped);
    if (accepted)
    {
        GMessenger::AppMessage(GMsg::kSyncDataBrowser, nullptr);
        GMessenger::AppMessage(GMsg::kSetDataBrowserState, &state);
    }
    return accepted;
}

ECursorType GDataSet::OSGetCursorForDrop(SDevicePoint /*where*/, bool /*copy*/)
{
    return kDropCursor;
}

void GDataSet::DebugTrace()
{
    GStdObject::DebugTrace();
    cppstring line = L"    " + GetName();
    if (!IsShowInDataBrowser())
        line += L" (Hidden)";
    if (IsHistogram())
        line += L" (Histogram)";
    if (IsFFT())
        line += L" (FFT)";
    if (IsLatest())
        line += L" (Latest)";
    if (IsAutoCreated())
        line += L" (AutoCreated)";
    if (IsStoredRun())
        line += L" (StoredRun)";
    GUtils::Trace(line + L"\n", nullptr, nullptr, -1);
}
