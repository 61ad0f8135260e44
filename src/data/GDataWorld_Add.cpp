// New data sets, default colours and markers of new columns, adding columns by name, moving
// columns between data sets and finding data sets like a given one.
#include "data/GDataWorld.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "objects/GMsg.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "data/SDataBrowserState.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr int kPointProtectorStyleCount = 17;

using GResourceText::Text;
}  // namespace

GDataSet* GDataWorld::AddNewDataSet(const cppstring& name)
{
    std::unique_ptr<GStdObject> made(FactoryCreate(kDataSetType, this));
    auto* dataSet = dynamic_cast<GDataSet*>(made.get());
    if (!dataSet)
        return nullptr;
    dataSet->SetName(GetUniqueDataSetName(name));
    GetChildPtrList().push_back(made.release());
    InvalidateLookups();
    return dataSet;
}

GDataSet* GDataWorld::AddNewDataSet()
{
    return AddNewDataSet(cppstring());
}

StdIDT GDataWorld::NewDefaultDataSet()
{
    GDataSet* dataSet = AddNewDataSet();
    if (!GSTD_ASSERT(dataSet != nullptr))
        return 0;
    dataSet->SetAutoCreated(true);
    GMessenger::AppMessage(GMsg::kSyncDataBrowser, nullptr);
    return dataSet->GetID();
}

StdIDT GDataWorld::NewEmptyDataSet()
{
    GDataSet* dataSet = AddNewDataSet();
    if (!GSTD_ASSERT(dataSet != nullptr))
        return 0;
    return dataSet->GetID();
}

GDataSet* GDataWorld::OnNewDataSet()
{
    SDataBrowserState state;
    GMessenger::AppMessage(GMsg::kGetDataBrowserState, &state);
    const cppstring undoLabel = Text(L"IDSX_NEWDATASET");

    // The paste records the undo step itself. Only a data set it really added is made over below:
    // working on the last child after a paste that added none would empty a data set the user has.
    bool copied = false;
    if (!GDataCollectionQueries::IsNewDataSetXY())
    {
        const StdIDVector models = GetAddColumnDataSetIDs();
        if (!models.empty())
        {
            const GStdObject* lastBefore = GetChildPtrList().empty() ? nullptr : GetChildPtrList().back();
            StdIDVector ids{models.front()};
            cppstring markup;
            DataObjectsToTextMarkup(&ids, &markup);
            DataObjectsFromTextMarkup(markup, undoLabel);
            copied = !GetChildPtrList().empty() && GetChildPtrList().back() != lastBefore;
        }
    }
    if (!copied)
    {
        GDataApplicationServices::RecordComboUndo(undoLabel, true, false);
        NewDefaultDataSet();
    }

    GDataSet* dataSet = GetChildPtrList().empty() ? nullptr : dynamic_cast<GDataSet*>(GetChildPtrList().back());
    if (dataSet)
    {
        dataSet->SetLatest(false);
        dataSet->SetAutoCreated(false);
        dataSet->SetVisible(true);

        const std::uint64_t position = GetChildPtrList().size() - 1;
        std::uint64_t index = 0;
        for (StdIDT id : dataSet->GetColumnIDs(true))
        {
            GColumn* column = dataSet->GetColumn(id);
            if (!column)
                continue;
            column->DeleteCells(0, GColumn::kNoCellRow);
            column->SetColor(GXColor::GetDefaultNewColumnColor(position, index++));
            column->SetPointProtectorStyle(GetDefaultNewPPStyle());
            column->SetUserEditable(true);
            column->SetUserCreated(true);
            if (!column->IsCalculatedColumn())
                column->SetProtected(false);
            column->SetVisible(true);
        }
        state.m_ExpandedItemIDs.push_back(dataSet->GetID());
        StdIDVector added{dataSet->GetID()};
        GMessenger::AppMessage(GMsg::kNewDataObjects, &added);
    }
    GMessenger::AppMessage(GMsg::kSyncDataBrowser, nullptr);
    GMessenger::AppMessage(GMsg::kSetDataBrowserState, &state);
    return dataSet;
}

EPointProtectorStyle GDataWorld::GetDefaultNewPPStyle() const
{
    std::array<std::uint64_t, kPointProtectorStyleCount> counts{};
    for (StdIDT id : GetColumnIDs())
    {
        const GColumn* column = GetColumn(id);
        const int style = column ? column->GetPointProtectorStyle() : -1;
        // A style outside the table is no style a new column could take.
        if (style >= 0 && style < kPointProtectorStyleCount)
            ++counts[static_cast<std::size_t>(style)];
    }
    int best = 1;
    for (int style = 1; style < kPointProtectorStyleCount; ++style)
    {
        if (counts[static_cast<std::size_t>(style)] < counts[static_cast<std::size_t>(best)])
            best = style;
    }
    return static_cast<EPointProtectorStyle>(best);
}

void GDataWorld::SetColumnColorAndPPStyle(SColor* color, EPointProtectorStyle* style, StdIDT dataSetID) const
{
    const std::uint64_t position = GetDataSetIndex(dataSetID);
    const GStdObject* object = GStdObject::GetStdObjectPtr(dataSetID);
    if (!object || object->GetType() != kDataSetType)
        return;
    if (color)
        *color = GXColor::GetDefaultNewColumnColor(position, object->GetNumberOfChildrenByType(kColumnType));
    if (style)
        *style = GetDefaultNewPPStyle();
}

GQLBData* GDataWorld::AddNewColumn(const cppstring& dataSetName, const cppstring& columnName)
{
    const cppstring separator = Text(L"IDSX_SEPARATOR");
    GSTD_ASSERT(dataSetName.find(separator) == cppstring::npos && columnName.find(separator) == cppstring::npos);
    GDataSet* dataSet = GetDataSet(dataSetName);
    return dataSet ? dataSet->AddNewColumn(columnName) : nullptr;
}

void GDataWorld::MoveColumn(const cppstring& columnName, const cppstring& sourceDataSetName,
                            const cppstring& targetDataSetName)
{
    GDataSet* source = GetDataSet(sourceDataSetName);
    GDataSet* target = GetDataSet(targetDataSetName);
    if (!GSTD_ASSERT(source != nullptr && target != nullptr) || source == target)
        return;
    // A name the source does not hold moves nothing.
    GColumn* column = source->GetColumn(columnName);
    if (!column)
        return;

    if (target->GetDataObject(columnName))
    {
        const cppstring unique = target->GetUniqueDataObjectName(columnName, cppstring());
        column->SetName(unique, true);
        GUtils::MessageBox(Text(L"IDSX_TRIED_TO_ADD_SAME_NAME_COLUMN") + unique);
    }
    source->GetChildPtrList().remove(column);
    InvalidateLookups();
    target->AddNewColumn(column, true);
}

StdIDVector GDataWorld::GetSimilarDataSets(const StdIDT& dataSetID) const
{
    StdIDVector similar;
    const GDataSet* given = GetDataSet(dataSetID);
    if (!GSTD_ASSERT(given != nullptr))
        return similar;
    const std::vector<cppstring> names = given->GetColumnNames(false, false);

    for (const GStdObject* child : GetChildPtrList())
    {
        const auto* other = dynamic_cast<const GDataSet*>(child);
        if (!other || other == given || other->IsHistogram() != given->IsHistogram() ||
            other->IsFFT() != given->IsFFT() || other->IsShowInDataBrowser() != given->IsShowInDataBrowser())
            continue;
        const std::vector<cppstring> otherNames = other->GetColumnNames(false, false);
        const bool hasAll = std::all_of(names.begin(), names.end(), [&otherNames](const cppstring& name) {
            return std::find(otherNames.begin(), otherNames.end(), name) != otherNames.end();
        });
        if (hasAll)
            similar.push_back(other->GetID());
    }
    return similar;
}
