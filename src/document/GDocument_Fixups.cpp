// Fix-ups of documents that other writers made: the handheld and version 4 of the other analysis
// application store documents in this program's tag form, but with their own habits.

#include <algorithm>
#include <functional>
#include <vector>

#include "collection/GMBLBrain.h"
#include "collection/GSourceServer.h"
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataLookups.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "formula/GCalcColumnSource.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "sensors/GMBLSensor.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
using GDataLookups::DataWorld;

using GResourceText::Text;

// The prediction's columns, as the other application leaves them, get this program's names.
void DressPredictionColumn(GColumn* column, const cppstring& name, const cppstring& shortName,
                           const cppstring& units, EColor color)
{
    if (column == nullptr)
        return;
    column->SetName(name, true);
    column->SetShortName(shortName);
    column->SetUnits(units);
    column->SetPrecision(3);
    column->SetColor(GXColor::GetStandardColor(color));
}
}  // namespace

// ---- Layout and column names ----

void GDocument::FixupGraphLayoutIssues()
{
    if (!IsFileVM4())
        return;
    GPage* page = GetCurrentPage();
    if (page == nullptr)
        return;

    // The other application keeps objects it hides; here they would only be in the way.
    StdIDVector doomed;
    const auto collectHidden = [&doomed](const StdIDVector& ids) {
        for (const StdIDT id : ids)
        {
            const GStdObject* object = GStdObject::GetStdObjectPtr(id);
            if (object != nullptr && !object->IsVisible())
                doomed.push_back(id);
        }
    };
    collectHidden(page->GetAllGraphs());
    collectHidden(page->GetAllTables());
    collectHidden(page->GetAllMeters());
    if (!doomed.empty())
        page->DeleteGUIObjects(doomed);
}

void GDocument::FixupColumnNames(GDataSet* dataSet)
{
    if (!IsFileVM4() || dataSet == nullptr)
        return;
    for (const StdIDT id : dataSet->GetColumnIDs(true))
    {
        GColumn* column = dataSet->GetColumn(id);
        if (column == nullptr || !column->GetShortName().empty())
            continue;
        // Exact, case-sensitive: a column already named "x" is left alone.
        if (column->GetName() == L"X")
            column->SetShortName(L"x");
        else if (column->GetName() == L"Y")
            column->SetShortName(L"y");
    }
}

// ---- The other application's data sets and interfaces ----

void GDocument::FixupLatestDataSettingsVM4()
{
    if (!IsFileVM4())
        return;
    GDataWorld* world = DataWorld();
    if (world == nullptr)
        return;

    // Highest ID first, so that the plain data set with the lowest ID ends as the reference.
    StdIDVector dataSetIDs = world->GetDataSetIDs();
    std::sort(dataSetIDs.begin(), dataSetIDs.end(), std::greater<StdIDT>());
    StdIDVector predictionIDs;
    GDataSet* reference = nullptr;

    for (const StdIDT dataSetID : dataSetIDs)
    {
        GDataSet* dataSet = world->GetDataSet(dataSetID);
        if (!GSTD_ASSERT(dataSet != nullptr))
            continue;

        for (const StdIDT columnID : dataSet->GetColumnIDs(true))
        {
            if (GColumn* column = dataSet->GetColumn(columnID))
            {
                column->SetUserEditable(true);
                column->SetAllowUserDelete(true);
            }
        }

        if (dataSet->IsGraphMatch())
        {
            if (GColumn* target = dataSet->GetVM4PredictionDataColumn())
                target->SetColor(GXColor::GetStandardColor(kColorDarkGray));
        }

        FixupColumnNames(dataSet);

        const bool curveFit = dataSet->IsCurveFitDataSet();
        if (dataSet->IsPrediction())
        {
            predictionIDs.push_back(dataSetID);
            dataSet->SetShowInDataBrowser(true);
            DressPredictionColumn(dataSet->GetVM4PredictionTimeColumn(), Text(L"IDSX_TIME"), cppstring(),
                                  Text(L"IDSX_SECONDS_ABBREVIATION"), kColorBlack);
            DressPredictionColumn(dataSet->GetVM4PredictionDataColumn(), Text(L"IDSX_PREDICTION_LONG_NAME"),
                                  Text(L"IDSX_PREDICTION_SHORT_NAME"), cppstring(), kColorDarkGray);
        }
        if (curveFit)
            dataSet->SetShowInDataBrowser(false);
        if (!curveFit && !dataSet->IsPrediction() && !dataSet->IsGraphMatch())
            reference = dataSet;

        dataSet->SetLatest(false);
        dataSet->SetStoredRun(!curveFit);
    }

    // Prediction times read like the times of the run they predict.
    GColumn* referenceColumn = nullptr;
    if (reference != nullptr && !predictionIDs.empty())
    {
        referenceColumn = reference->GetColumn(reference->GetTimeColumnID());
        if (referenceColumn == nullptr)
            referenceColumn = reference->GetColumnByIndex(0);
    }
    if (referenceColumn != nullptr)
    {
        for (const StdIDT predictionID : predictionIDs)
        {
            GDataSet* prediction = world->GetDataSet(predictionID);
            GColumn* time = prediction ? prediction->GetColumn(prediction->GetTimeColumnID()) : nullptr;
            if (time == nullptr || time == referenceColumn)
                continue;
            time->SetName(referenceColumn->GetName(), true);
            time->SetShortName(referenceColumn->GetShortName());
            time->SetUnits(referenceColumn->GetUnits());
            time->SetPrecision(referenceColumn->GetPrecision());
            time->SetColor(referenceColumn->GetColor());
        }
    }

    GMessenger::PostAsyncMessage(kApplicationBrainType, GMsg::kRefresh, __FILE__, __func__, __LINE__);
}

void GDocument::FixupVMMBLIssues()
{
    if (!IsFileVM4())
        return;
    GMBLBrain* controller = GetRIRBrain(false);
    if (controller == nullptr)
        return;
    // The other application's interfaces are not the ones plugged in here.
    controller->SetOKToAutoSetupOnConnect(false);
    controller->SetOKToConnectOnFileOpen(false);
    controller->UserRemoveAllInterfaces();
}

void GDocument::PlaceVM4Objects()
{
    if (IsFileVM4())
        GMessenger::PostAsyncMessage(kApplicationBrainType, GMsg::kPlaceVM4Objects, __FILE__, __func__, __LINE__);
}

// ---- The handheld's documents ----

void GDocument::CleanupNexbenchDifferences(const cppstring& fileName)
{
    GMBLBrain* controller = GetRIRBrain(false);

    // Sensors of interfaces the document has no source for move to an offline one; sensors of
    // one interface end on distinct channels.
    bool interfaceReplaced = false;
    if (controller != nullptr)
    {
        const std::vector<GMBLSensor*> sensors = controller->GetSensorPtrVector(cppstring(), nullptr);
        StdIDVector sourceIDs;
        for (const GMBLSensor* sensor : sensors)
        {
            if (std::find(sourceIDs.begin(), sourceIDs.end(), sensor->GetSourceID()) == sourceIDs.end())
                sourceIDs.push_back(sensor->GetSourceID());
        }
        for (const StdIDT sourceID : sourceIDs)
        {
            StdIDT targetID = sourceID;
            if (controller->GetSourceByID(sourceID, false) == nullptr)
            {
                interfaceReplaced = true;
                const StdIDVector offline = controller->GetOfflineRIRSourceIDs(kSourceNexbenchType);
                targetID = offline.size() == 1 ? offline.front() : controller->AddOfflineSource(kSourceNexbenchType);
                // With no interface to take them, the sensors keep the one they name rather
                // than be left on none.
                if (targetID == 0)
                    targetID = sourceID;
            }
            std::vector<std::uint64_t> channels;
            for (GMBLSensor* sensor : sensors)
            {
                // A raised channel is looked at again only while the sensor stays on this source.
                while (sensor->GetSourceID() == sourceID)
                {
                    const std::uint64_t channel = sensor->GetChannelIndex();
                    const bool taken = std::find(channels.begin(), channels.end(), channel) != channels.end();
                    if (taken)
                        sensor->SetChannelIndex(channel + 1);
                    else
                        channels.push_back(channel);
                    sensor->SetSourceID(targetID);
                    if (!taken || targetID != sourceID)
                        break;
                }
            }
        }
    }

    if (m_FileAppType != kAppTypeVistamere4 && interfaceReplaced)
    {
        cppstring warning = Text(L"IDSX_NB_FILE_CORRUPTION_WARNING");
        GTextUtils::StringReplace(&warning, L"%s", fileName);
        GUtils::MessageBox(warning);
    }

    if (m_FileAppType == kAppTypeVistamere4)
    {
        FixupLatestDataSettingsVM4();
        FixupGraphLayoutIssues();
        if (GDataSet* latest = controller ? controller->GetLatestDataSetPtr() : nullptr)
        {
            for (const StdIDT columnID : latest->GetColumnIDs(true))
            {
                if (GColumn* column = latest->GetColumn(columnID))
                    column->SetThickLines(true);
            }
        }
        if (GPage* page = GetCurrentPage())
            page->Refresh();
    }

    // The handheld records the columns each calculation reads; names bound here may differ.
    if (IsFileNBStyle() && !IsFileVM4())
    {
        if (GSourceServer* server = GetSourceServer())
        {
            for (GStdObject* source : server->GetDeepListOfChildPtrsByType(kSourceCalcColumnType))
            {
                if (auto* calc = dynamic_cast<GCalcColumnSource*>(source))
                    calc->RectifyInputColumns();
            }
        }
    }
}
