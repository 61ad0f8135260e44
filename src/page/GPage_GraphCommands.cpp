// The graph tools and table commands of a page: which graphs a tool reaches, what a toggle means,
// the options editors of the page objects, and a few services for the collection and the hot keys.

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "gx/GXDrawingContext.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/SPageGraphServices.h"
#include "page/SPageHooks.h"
#include "text/GHook.h"
#include "text/QLBResourceStrings.h"

namespace
{
bool IsToggle(GMsg::EMessage message)
{
    return message == GMsg::kExamineToggle || message == GMsg::kTangentToggle || message == GMsg::kLegendToggle ||
           message == GMsg::kInterpolateToggle;
}

// The tools that reach every graph when none is selected; the others reach the frontmost one.
bool ReachesAllWhenNoneSelected(GMsg::EMessage message)
{
    switch (message)
    {
    case GMsg::kExamineOn:
    case GMsg::kExamineOff:
    case GMsg::kTangentOn:
    case GMsg::kTangentOff:
    case GMsg::kInterpolateOn:
    case GMsg::kInterpolateOff:
    case GMsg::kSetAutoscaleFrom0:
        return true;
    default:
        return false;
    }
}

// The resource key of a tool's undo step; null for the tools that record their own or none.
const wchar_t* GraphToolUndoKey(GMsg::EMessage message)
{
    switch (message)
    {
    case GMsg::kExamineOn:
    case GMsg::kExamineOff: return L"IDSX_EXAMINE";
    case GMsg::kTangentOn:
    case GMsg::kTangentOff: return L"IDSX_TANGENT";
    case GMsg::kNewIntegral:
    case GMsg::kNewInterpolationCalculator:
    case GMsg::kNewStatistics:
    case GMsg::kNewLinearFit: return L"IDSX_NEWHELPER";
    case GMsg::kLegendOn:
    case GMsg::kLegendOff: return L"IDSX_LEGEND_UNDO_TEXT";
    case GMsg::kInterpolateOn:
    case GMsg::kInterpolateOff: return L"IDSX_INTERPOLATE";
    case GMsg::kZoomIn:
    case GMsg::kZoomOut: return L"IDSX_ZOOM";
    case GMsg::kSetAutoscaleFrom0: return L"IDSX_AUTOSCALE";
    default: return nullptr;
    }
}

// Curve fits and keys go to the first graph that takes them.
bool StopsAtFirstTaker(GMsg::EMessage message)
{
    return message == GMsg::kCurveFitAutomatic || message == GMsg::kCurveFit || message == GMsg::kKeyboardEvent;
}

// The options editors of the page objects: message, kind.
constexpr std::pair<GMsg::EMessage, EStdObjectType> kOptionsMessages[] = {
    {GMsg::kEditGraphCartesianOptions, kPageGraphCartesianType},
    {GMsg::kEditGraphHistogramOptions, kPageGraphHistogramType},
    {GMsg::kEditGraphFFTOptions, kPageGraphFFTType},
    {GMsg::kEditOvalOptions, kPageOvalType},
    {GMsg::kEditRectangleOptions, kPageRectangleType},
    {GMsg::kEditPictureOptions, kPagePictureType},
    {GMsg::kEditMovieOptions, kPageMovieType},
    {GMsg::kEditTableOptions, kPageTableType},
    {GMsg::kEditTextOptions, kPageTextType},
    {GMsg::kEditConstantOptions, kPageConstantType},
    {GMsg::kEditTextAnnotationOptions, kPageTextAnnotationType},
    {GMsg::kEditDigitalMeterOptions, kPageDigitalMeterType},
    {GMsg::kEditThermometerOptions, kPageThermometerType},
    {GMsg::kEditGaugeOptions, kPageGaugeType},
    {GMsg::kEditAnimatedMeterOptions, kPageAnimatedMeterType},
};

bool IsGraphTool(GMsg::EMessage message)
{
    return (message >= GMsg::kExamineOn && message <= GMsg::kCurveFitAutomatic) || message == GMsg::kCurveFit ||
           (message >= GMsg::kInterpolateOn && message <= GMsg::kZoomOut);
}
}  // namespace

// ---- The page's messages of this kind ----

bool GPage::HandleCreatingMessage(GMsg::EMessage message, void* data, long* answer)
{
    for (const auto& [options, type] : kOptionsMessages)
    {
        if (message == options)
        {
            if (!EditOptionsWithDataCheck(type, data, nullptr))
                GMessenger::TraceMissingHandler(message, L"the page, which has no options dialog for that kind");
            *answer = 0;
            return true;
        }
    }
    if (IsGraphTool(message))
    {
        *answer = HandleGraphMessages(message, data);
        return true;
    }
    switch (message)
    {
    case GMsg::kDeleteSelection:
        DoEditDelete(false);
        *answer = 0;
        return true;
    case GMsg::kEnsureDataTable:
        if (GetNumOfType(kPageTableType) == 0)
            CreateNewUIObject(GMsg::kCreateTable, nullptr);
        *answer = 0;
        return true;
    case GMsg::kNewDefaultPageObjects:
        NewDefaultUIObjects(data != nullptr ? static_cast<unsigned long>(*static_cast<StdIDT*>(data)) : 0);
        *answer = 0;
        return true;
    case GMsg::kDeleteEmptyAutoCreatedObjects:
    case GMsg::kDeleteAutoCreatedText:
    {
        GSTD_ASSERT(data != nullptr);
        const bool deleted = message == GMsg::kDeleteEmptyAutoCreatedObjects ? DeleteEmptyAutoCreatedObjects()
                                                                             : DeleteAutoCreatedText();
        if (deleted && data != nullptr)
            static_cast<StdIDVector*>(data)->push_back(GetID());
        *answer = 0;
        return true;
    }
    case GMsg::kFindGraphsOfBaseColumn:
    {
        GSTD_ASSERT(data != nullptr);
        if (auto* record = static_cast<SGraphsOfBaseColumn*>(data))
        {
            const StdIDVector found = GetCartesianGraphsWithBase(record->columnID);
            record->graphIDs.insert(record->graphIDs.end(), found.begin(), found.end());
        }
        *answer = 0;
        return true;
    }
    case GMsg::kSetTableActive:
        OnSetTableActive();
        *answer = 0;
        return true;
    default:
        return false;
    }
}

// ---- Graph tools ----

long GPage::HandleGraphMessages(GMsg::EMessage message, void* data)
{
    if (IsToggle(message))
        message = ReturnAnalyzeMessage(message);
    const std::vector<EStdObjectType> types =
        message == GMsg::kNewStatistics
            ? std::vector<EStdObjectType>{kPageGraphCartesianType, kPageGraphHistogramType}
            : std::vector<EStdObjectType>{kPageGraphCartesianType, kPageGraphHistogramType, kPageGraphFFTType};

    StdIDVector targets = GetSelectedIDsByTypeVector(types, false);
    const bool noneSelected = targets.empty();
    if (noneSelected)
    {
        if (ReachesAllWhenNoneSelected(message))
            targets = GetSelectedIDsByTypeVector(types, true);
        else
        {
            const StdObjectPtrList& children = GetChildPtrList();
            for (auto child = children.rbegin(); child != children.rend(); ++child)
            {
                if (*child != nullptr && std::find(types.begin(), types.end(), (*child)->GetType()) != types.end())
                {
                    targets.push_back((*child)->GetID());
                    break;
                }
            }
        }
    }
    if (targets.empty())
        return 0;
    if (const wchar_t* key = GraphToolUndoKey(message))
        GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(key), false, false);
    if (noneSelected)
        SelectAll(false);

    long answer = 0;
    for (const StdIDT id : targets)
    {
        // Looked up at each step: a graph's answer may have deleted another.
        GStdObject* graph = GetDeepChildPtrByID(id);
        if (graph == nullptr)
            continue;
        answer = graph->Message(message, data);
        if (StopsAtFirstTaker(message) && answer == 1)
            break;
    }
    Refresh();
    DeleteTaggedChildren();
    if (message == GMsg::kExamineOff)
    {
        for (const StdIDT id : GetAllTables())
        {
            if (GStdObject* table = GetChildPtrByID(id))
                table->Message(GMsg::kExamineOff, data);
        }
    }
    return answer;
}

GMsg::EMessage GPage::ReturnAnalyzeMessage(GMsg::EMessage message)
{
    GMsg::EMessage on = message;
    GMsg::EMessage off = message;
    switch (message)
    {
    case GMsg::kExamineToggle: on = GMsg::kExamineOn, off = GMsg::kExamineOff; break;
    case GMsg::kTangentToggle: on = GMsg::kTangentOn, off = GMsg::kTangentOff; break;
    case GMsg::kLegendToggle: on = GMsg::kLegendOn, off = GMsg::kLegendOff; break;
    case GMsg::kInterpolateToggle: on = GMsg::kInterpolateOn, off = GMsg::kInterpolateOff; break;
    default: return message;
    }
    // The toggle follows the page on show, where the user sees the graphs.
    GPage* page = dynamic_cast<GPage*>(GStdObject::GetStdObjectPtr(GDataApplicationServices::GetCurrentPageID()));
    if (page == nullptr)
        page = this;
    StdIDVector graphs = page->GetAllSelectedGraphs(false);
    if (graphs.empty())
        graphs = page->GetAllGraphs();
    const SPageGraphServices& services = GHook<SPageGraphServices>::Get();
    if (!services.isShowing)
        return on;
    for (const StdIDT id : graphs)
    {
        auto* graph = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id));
        if (graph != nullptr && services.isShowing(*graph, message))
            return off;
    }
    return on;
}

// ---- Options editors ----

bool GPage::EditOptionsWithDataCheck(EStdObjectType type, void* data, StdObjectPtrList* list)
{
    StdObjectPtrList edited;
    if (data != nullptr)
    {
        // The data names one object of the page; an ID of anything else edits nothing.
        if (auto* object = dynamic_cast<GUIObject*>(GetDeepChildPtrByID(*static_cast<StdIDT*>(data))))
            edited.push_back(object);
    }
    else
        edited = GetListOfSelected(type);
    if (list != nullptr)
        list->insert(list->end(), edited.begin(), edited.end());
    const std::map<EStdObjectType, SOptionsDialogOpeners::Opener>& openers = GHook<SOptionsDialogOpeners>::Get().byKind;
    const auto found = openers.find(type);
    if (found == openers.end() || !found->second)
        return false;
    const SOptionsDialogOpeners::Opener opener = found->second;
    StdIDVector ids;
    for (const GStdObject* object : edited)
        ids.push_back(object->GetID());
    if (!ids.empty())
        opener(*this, ids, false, false);
    return true;
}

// ---- Services for the collection, the table and the hot keys ----

StdIDVector GPage::GetCartesianGraphsWithBase(StdIDT columnID)
{
    StdIDVector graphs;
    const SPageGraphServices& services = GHook<SPageGraphServices>::Get();
    if (!services.baseColumnID)
        return graphs;
    for (GStdObject* child : GetChildPtrList())
    {
        auto* graph = dynamic_cast<GUIObject*>(child);
        if (graph != nullptr && graph->GetType() == kPageGraphCartesianType && services.baseColumnID(*graph) == columnID)
            graphs.push_back(graph->GetID());
    }
    return graphs;
}

StdIDT GPage::GetExaminedGraphIDForDataSet(StdIDT dataSetID)
{
    const auto* dataSet = dynamic_cast<const GDataSet*>(GStdObject::GetStdObjectPtr(dataSetID));
    const SPageGraphServices& services = GHook<SPageGraphServices>::Get();
    if (dataSet == nullptr || !services.isShowing || !services.traceColumnIDs)
        return 0;
    for (const StdIDT id : GetAllGraphs())
    {
        auto* graph = dynamic_cast<GUIObject*>(GetChildPtrByID(id));
        if (graph == nullptr || !services.isShowing(*graph, GMsg::kExamineToggle))
            continue;
        for (const StdIDT column : services.traceColumnIDs(*graph))
        {
            if (dataSet->GetColumn(column) != nullptr)
                return id;
        }
    }
    return 0;
}

void GPage::OnSetTableActive()
{
    const StdIDVector tables = GetAllTables();
    const SPageGraphServices& services = GHook<SPageGraphServices>::Get();
    const auto* world = dynamic_cast<const GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType));
    if (tables.size() != 1 || world == nullptr || !services.tableColumnIDs || !services.selectTableCell)
        return;
    auto* table = dynamic_cast<GUIObject*>(GetChildPtrByID(tables.front()));
    const StdIDVector columns = world->GetAllColumnIDs();
    if (table == nullptr || columns.size() != 2 || services.tableColumnIDs(*table) != columns)
        return;
    const auto* x = dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(columns[0]));
    const auto* y = dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(columns[1]));
    if (x == nullptr || y == nullptr)
        return;
    if (x->GetName() != QLBResourceStrings::StringValueForKey(L"IDSX_X") || !x->IsEmpty() || !x->IsUserEditable() ||
        y->GetName() != QLBResourceStrings::StringValueForKey(L"IDSX_Y") || !y->IsEmpty())
        return;
    table->SetSelected(true);
    services.selectTableCell(*table, 0, columns[0]);
    table->Activate(cppstring());
    OSFinishLayering();
}

void GPage::OnForceGraphSize()
{
    if (const GXDrawingContext* context = GetXDrawingContextPtr())
    {
        // Whole pixels: a setting of 800.7 means 800.
        const double height =
            std::trunc(QLBResourceStrings::GetRealFromStringsFile(L"IDSX_FORCE_GRAPH_SIZE_HEIGHT", 500.0)) *
            context->GetPixelWidth();
        const double width =
            std::trunc(QLBResourceStrings::GetRealFromStringsFile(L"IDSX_FORCE_GRAPH_SIZE_WIDTH", 800.0)) *
            context->GetPixelWidth();
        // The settings are the user's own text: a size of no whole pixel would turn graphs inside out.
        const bool usable = std::isfinite(width) && std::isfinite(height) && width > 0.0 && height > 0.0;
        for (const StdIDT id : usable ? GetAllSelectedGraphs(true) : StdIDVector())
        {
            if (auto* graph = dynamic_cast<GUIObject*>(GetChildPtrByID(id)))
            {
                const GRealRect bounds = graph->GetXBounds();
                graph->SetXBounds(GRealRect(bounds.left_, bounds.top_, bounds.left_ + width, bounds.top_ + height));
            }
        }
    }
    Refresh();
}

