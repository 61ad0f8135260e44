#include "data/GDataSet.h"

#include <algorithm>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataWorld.h"
#include "data/GEventMarkerMessageData.h"
#include "data/GQLBData.h"
#include "data/SStdIDName.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
// Every data set of a program run takes the next number.
std::int32_t s_DataSetPosition = 0;

cppstring DataSetText(const wchar_t* key)
{
    return QLBResourceStrings::StringValueForKey(key);
}

GColumn* AsColumn(GStdObject* object)
{
    return object && object->GetType() == kColumnType ? dynamic_cast<GColumn*>(object) : nullptr;
}
}  // namespace

GDataSet::GDataSet(GStdObject* dataWorld)
    : GStdObject(kDataSetType, dataWorld),
      m_name(DataSetText(L"IDSX_BLANK")),
      m_comments(DataSetText(L"IDSX_BLANK")),
      m_sourceName(DataSetText(L"IDSX_BLANK")),
      m_nPosition(s_DataSetPosition++)
{
    EnableBroadcasting();
}

GDataSet::~GDataSet()
{
    // The children go in the object base's destructor; the data world's indexes must forget
    // them and this data set now.
    GDataWorld::IndexedObjectChanging(this);
}

// ---- Messages ----

long GDataSet::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kDebugTrace:
        DebugTrace();
        MessageToAllChildren(message, data, false);
        return 0;

    case GMsg::kGetName:
    case GMsg::kGetDataSetName:
        if (GSTD_ASSERT(data != nullptr))
            *static_cast<cppstring*>(data) = m_name;
        return 0;

    case GMsg::kAddSimilarDataObjects:
        if (GSTD_ASSERT(data != nullptr))
            AddNewSimilarDataObjects(static_cast<StdIDVector*>(data), true);
        return 0;

    case GMsg::kGetInfo:
        if (GSTD_ASSERT(data != nullptr))
            *static_cast<cppstring*>(data) = m_comments;
        return 0;

    case GMsg::kGetIDByName:
    {
        auto* request = static_cast<SStdIDName*>(data);
        if (!GSTD_ASSERT(request != nullptr))
            return 0;
        if (request->name == m_name)
            request->id = GetID();
        else if (const GQLBData* object = GetDataObject(request->name))
            request->id = object->GetID();
        return 0;
    }

    case GMsg::kSetDataSetName:
        if (!data)
            return -1;
        SetName(*static_cast<const cppstring*>(data));
        return 0;

    case GMsg::kWriteToXMBLStream:
        WriteToXMBLStream(static_cast<std::wostream*>(data));
        return 0;

    case GMsg::kDeleteEventMarker:
    {
        const auto* marker = static_cast<const GEventMarkerMessageData*>(data);
        if (GSTD_ASSERT(marker != nullptr) && marker->m_DataSetID == GetID())
            DeleteMetadataElement(marker->m_ElementKey);
        return 0;
    }

    case GMsg::kUndo:
    case GMsg::kRedo:
        // The whole document is restored from its snapshot; the data objects take no part.
        return GStdObject::Message(message, data);

    default:
    {
        const long result = GStdObject::Message(message, data);
        return result != 0 ? result : MessageToAllChildren(message, data, false);
    }
    }
}

bool GDataSet::CanAcceptDataType(EDataType type, const SRealPoint& /*where*/)
{
    constexpr int kDraggedDataObjects = 2;
    return static_cast<int>(type) == kDraggedDataObjects;
}

// ---- Name ----

void GDataSet::SetName(const cppstring& name)
{
    m_name = name;
    GDataWorld::IndexedObjectChanging(this);
    Broadcast(GMsg::kNameChanged, this);
}

// ---- Finding data objects ----

GQLBData* GDataSet::GetDataObject(const cppstring& name) const
{
    for (GStdObject* child : GetChildPtrList())
    {
        auto* data = dynamic_cast<GQLBData*>(child);
        if (data && data->GetName() == name)
            return data;
    }
    return nullptr;
}

GQLBData* GDataSet::GetDataObject(StdIDT id) const
{
    return dynamic_cast<GQLBData*>(GetDeepChildPtrByID(id));
}

GColumn* GDataSet::GetColumn(StdIDT columnID) const
{
    return AsColumn(GetDataObject(columnID));
}

GColumn* GDataSet::GetColumn(const cppstring& name) const
{
    return AsColumn(GetDataObject(name));
}

GColumn* GDataSet::GetColumnWithUnits(const cppstring& nameWithUnits) const
{
    for (GStdObject* child : GetChildPtrList())
    {
        GColumn* column = AsColumn(child);
        if (column && column->GetNameWithUnits() == nameWithUnits)
            return column;
    }
    return nullptr;
}

StdIDVector GDataSet::GetColumnIDs(bool includeCalculated) const
{
    StdIDVector ids;
    for (GStdObject* child : GetChildPtrList())
    {
        const GColumn* column = AsColumn(child);
        if (!column || (!includeCalculated && column->IsCalculated()))
            continue;
        ids.push_back(column->GetID());
    }
    return ids;
}

cppstring GDataSet::GetUniqueDataObjectName(cppstring name, const cppstring& allowedName) const
{
    if (name.empty())
        name = DataSetText(L"IDSX_DATA_OBJECT");
    name = GTextUtils::StringReplace(name, DataSetText(L"IDSX_SEPARATOR"), DataSetText(L"IDSX_BLANK"));
    auto taken = [this, &allowedName](const cppstring& candidate) {
        return candidate != allowedName && GetDataObject(candidate) != nullptr;
    };
    const cppstring space = DataSetText(L"IDSX_SPACE");
    cppstring candidate = name;
    for (unsigned long counter = 2; taken(candidate); ++counter)
        candidate = name + space + std::to_wstring(counter);
    return candidate;
}

// ---- Adding data objects ----

GColumn* GDataSet::AddNewColumn()
{
    return AddNewColumn(DataSetText(L"IDSX_COLUMN"));
}

GColumn* GDataSet::AddNewColumn(const cppstring& name)
{
    auto* column = dynamic_cast<GColumn*>(GDataWorld::FactoryCreate(kColumnType, this));
    if (!column)
        return nullptr;
    column->SetName(name, true);
    column->SetShortName(column->GetName().substr(0, 1));
    AddNewColumn(column, true);
    return column;
}

void GDataSet::AddNewColumn(GColumn* column, bool chooseColor)
{
    if (!GSTD_ASSERT(column != nullptr))
        return;
    const cppstring oldName = column->GetName();
    const cppstring uniqueName = GetUniqueDataObjectName(oldName, cppstring());
    if (uniqueName != oldName)
    {
        column->SetName(uniqueName, true);
        // "Temperature" (T) becoming "Temperature 2" gets the short name "T 2". When the name lost
        // its separator text the old name may not occur at all: then only what follows the
        // longest common start counts as the suffix.
        cppstring suffix;
        const cppstring& newName = column->GetName();
        if (oldName.size() < newName.size())
        {
            const std::size_t at = newName.find(oldName);
            if (at != cppstring::npos)
                suffix = newName.substr(at + oldName.size());
            else
            {
                std::size_t common = 0;
                while (common < oldName.size() && oldName[common] == newName[common])
                    ++common;
                suffix = newName.substr(common);
            }
        }
        column->SetShortName(column->GetShortName() + suffix);
    }
    column->SetParent(this);
    GetChildPtrList().push_back(column);
    GDataWorld::DataObjectAppended(this, column);
    column->SetThickLines(IsLatest());
    // By now the column is the last child, which the colour choice counts on.
    if (chooseColor)
        ChooseColumnColor(column);
}

GColumn* GDataSet::AddNewColumn(const cppstring& name, const cppstring& shortName, const cppstring& units,
                                bool isProtected, bool userEditable)
{
    GColumn* column = AddNewColumn(name);
    if (!GSTD_ASSERT(column != nullptr))
        return nullptr;
    column->SetShortName(shortName);
    column->SetUnits(units);
    column->SetProtected(isProtected);
    column->SetUserEditable(userEditable);
    return column;
}

void GDataSet::AddGData(GQLBData* data)
{
    if (!GSTD_ASSERT(data != nullptr))
        return;
    data->SetName(GetUniqueDataObjectName(data->GetName(), cppstring()), true);
    data->SetParent(this);
    data->SetBroadcastingEnabled(GetBroadcastingEnabled());
    GetChildPtrList().push_back(data);
    GDataWorld::DataObjectAppended(this, data);
}

long GDataSet::AddNewSimilarDataObjects(StdIDVector* ids, bool recordUndo)
{
    if (!ids || !GetStdObjectPtr(kApplicationBrainType))
        return -1;
    StdIDVector added;
    for (StdIDT id : *ids)
    {
        auto* source = dynamic_cast<GQLBData*>(GetStdObjectPtr(id));
        if (!source || source->GetParent() == this)
            continue;
        const GColumn* sourceColumn = AsColumn(source);
        if (sourceColumn && sourceColumn->IsCalculated())
            continue;
        // Function models are made by their own module, which this one does not reach.
        if (source->GetType() != kColumnType)
            continue;
        if (added.empty() && recordUndo)
            GDataApplicationServices::RecordComboUndo(DataSetText(L"IDSX_DRAGANDDROP"), true, false);
        GColumn* column = AddNewColumn(source->GetName());
        if (!GSTD_ASSERT(column != nullptr))
            continue;
        const cppstring uniqueName = column->GetName();
        column->Copy(source);
        column->SetName(uniqueName, true);
        column->DeleteData();
        added.push_back(column->GetID());
    }
    if (!added.empty())
        *ids = added;
    return 0;
}

bool GDataSet::CopyColumnsFromDataSet(GDataSet* source, bool copyCells)
{
    if (!GSTD_ASSERT(source != nullptr))
        return false;
    const StdIDVector sourceIDs = source->GetChildIDVector();
    StdIDVector ids = sourceIDs;
    AddNewSimilarDataObjects(&ids, false);
    const bool complete = ids.size() == sourceIDs.size();
    if (copyCells)
    {
        const std::size_t count = std::min(ids.size(), sourceIDs.size());
        for (std::size_t i = 0; i < count; ++i)
        {
            const GColumn* from = source->GetColumn(sourceIDs[i]);
            GColumn* to = GetColumn(ids[i]);
            if (GSTD_ASSERT(from != nullptr && to != nullptr))
                to->SetCells(from->GetCells());
        }
    }
    return complete;
}

// ---- Deleting ----

void GDataSet::DeleteDataObject(const cppstring& name)
{
    for (GStdObject* child : GetChildPtrList())
    {
        if (!GSTD_ASSERT(dynamic_cast<GQLBData*>(child) != nullptr))
            continue;
        auto* data = static_cast<GQLBData*>(child);
        if (data->GetName() != name)
            continue;
        const GColumn* column = AsColumn(data);
        if (column && !column->IsAllowUserDelete())
            return;
        const StdIDT id = data->GetID();
        data->Message(GMsg::kWillDelete, nullptr);
        // The object's own handler may have taken it away already.
        if (GetChildIndex(id) >= 0)
        {
            GetChildPtrList().remove(data);
            delete data;
        }
        GDataWorld::InvalidateLookups();
        return;
    }
}
