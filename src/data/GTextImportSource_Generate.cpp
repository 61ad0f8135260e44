// Making the data sets and columns of an import and filling them.

#include <algorithm>
#include <vector>

#include "data/GColumn.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GTextImportSource.h"
#include "data/SDataBrowserState.h"
#include "data/SImportText.h"
#include "gx/GStWaitCursor.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr std::uint64_t kDefaultSingleColumnColors = 15;
}  // namespace

bool GTextImportSource::UserGenerateData(void* data)
{
    auto* request = static_cast<SImportText*>(data);
    GStWaitCursor waitCursor;
    SDataBrowserState state;
    GMessenger::AppMessage(GMsg::kGetDataBrowserState, &state);
    auto* world = dynamic_cast<GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType));
    GSTD_ASSERT(world != nullptr);
    if (world == nullptr || request == nullptr)
        return false;

    if (request->m_bRecordUndo)
        GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(L"IDSX_FILEIMPORTTEXT"), true,
                                                  false);
    // The empty data set a new document starts with would stay behind the imported ones.
    world->DeleteEmptyAutoCreatedDataSets();

    bool result = true;
    for (const STextImportInfo& info : m_ImportInfos)
    {
        GDataSet* dataSet = world->AddNewDataSet(info.m_DataSetName);
        if (dataSet == nullptr)
            continue;
        state.m_ExpandedItemIDs.push_back(dataSet->GetID());
        dataSet->SetSourceName(m_FileName);

        std::vector<SColor> colorsInUse;
        for (StdIDT id : world->GetColumnIDs())
        {
            const GColumn* column = world->GetColumn(id);
            GSTD_ASSERT(column != nullptr);
            if (column)
                colorsInUse.push_back(column->GetColor());
        }

        std::vector<GColumn*> columns;
        for (std::int32_t i = 0; i < info.m_NumColumns; ++i)
        {
            const std::size_t index = static_cast<std::size_t>(i);
            GColumn* column = nullptr;
            if (m_ImportFormat == kTextImportFormat_Raw)
                column = dataSet->AddNewColumn();
            else
            {
                column = index < info.m_ColumnNames.size() ? dataSet->AddNewColumn(info.m_ColumnNames[index])
                                                           : dataSet->AddNewColumn();
                if (column && index < info.m_ColumnUnits.size())
                    column->SetUnits(info.m_ColumnUnits[index]);
                if (column && index < info.m_ColumnShortNames.size())
                    column->SetShortName(GTextUtils::GetValidDataWorldName(info.m_ColumnShortNames[index]));
            }
            if (column == nullptr)
                continue;  // the fields of this column go to the next one
            column->DeleteAllCells(true);
            column->SetPrecision(0);
            columns.push_back(column);
        }

        // Two columns are usually a graph's x and y: the second gets a colour no column had.
        if (columns.size() == 2)
        {
            for (std::uint64_t n = 0; n < kDefaultSingleColumnColors; ++n)
            {
                const SColor candidate = GXColor::GetDefaultNewSingleColumnColor(n);
                if (std::find(colorsInUse.begin(), colorsInUse.end(), candidate) == colorsInUse.end())
                {
                    columns[1]->SetColor(candidate);
                    break;
                }
            }
        }

        result = TransferRecordToColumns(request, info, columns);
        if (result)
        {
            StdIDVector newObjects{dataSet->GetID()};
            GMessenger::AppMessage(GMsg::kNewDataObjects, &newObjects);
        }
    }

    if (result)
    {
        GMessenger::AppMessage(GMsg::kSyncDataBrowser, nullptr);
        GMessenger::AppMessage(GMsg::kSetDataBrowserState, &state);
        GMessenger::AppMessage(GMsg::kSetDocumentDirty, nullptr);
    }
    return result;
}
