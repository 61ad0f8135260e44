#include "document/GDialogs_Constants.h"
#include "document/GDocument.h"

#include <utility>

#include "core/GUtils.h"
#include "data/GDataApplicationServices.h"
#include "dialogs/GDialogs.h"
#include "formula/GMathEngine.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/GReplayMessages.h"
#include "graph/GUIGraph2D.h"
#include "meters/GUIMeter.h"
#include "page/GAccessibility.h"
#include "page/GPage.h"
#include "page/SPageGraphServices.h"
#include "page/SPageHooks.h"
#include "table/GUITable.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
GDocument* TheDocument() { return dynamic_cast<GDocument*>(GStdObject::GetStdObjectPtr(kDocumentType)); }

const std::function<void()>& UndoStackDirtyHandler()
{
    return GHook<GDocument::SUndoStackDirtyHandler>::Get().handle;
}

// The answers the data objects get while this document lives.
SDocumentFileQueries DocumentQueries()
{
    SDocumentFileQueries queries;
    queries.fileSaveContext = [] {
        const GDocument* document = TheDocument();
        return document ? document->GetFileSaveContext() : kFileSaveUser;
    };
    queries.fileSaveProgressMonitor = []() -> GProgressMonitor* {
        const GDocument* document = TheDocument();
        return document ? document->GetFileSaveProgressMonitor() : nullptr;
    };
    queries.isFileVM4 = [] {
        const GDocument* document = TheDocument();
        return document != nullptr && document->IsFileVM4();
    };
    queries.addColumnToIncomingColumnIDs = [](StdIDT columnID) {
        if (GDocument* document = TheDocument())
            document->AddColumnToIncommingColIDList(columnID);
    };
    queries.fileVersionOlderThan = [](const cppstring& edition, const cppstring& pro, const cppstring& otherApp) {
        const GDocument* document = TheDocument();
        return document != nullptr && document->FileVersionOlderThan(edition, pro, otherApp);
    };
    queries.setResetShowLiveReadoutFlags = [](bool reset) {
        if (GDocument* document = TheDocument())
            document->SetResetShowLiveReadoutFlags(reset);
    };
    // Copied markup carries it, so a paste tells another document's objects from this one's.
    queries.documentIDString = [] {
        const GDocument* document = TheDocument();
        return document ? document->GetIDString() : cppstring();
    };
    queries.isFileNBStyle = [] {
        const GDocument* document = TheDocument();
        return document != nullptr && document->IsFileNBStyle();
    };
    return queries;
}
}  // namespace

GDocument::GDocument(GStdObject* parent, bool createFirstPage) : GStdObject(kDocumentType, parent)
{
    // Nothing hears of the document while it is being built.
    SetBroadcastingEnabled(0);
    m_FileName = QLBResourceStrings::StringValueForKey(L"IDSX_BLANK");
    m_FileCreatorAppBuildDateTime = GTimeUtils::GetBuildDateTimeText();
    m_CreationDateTimeText = GTimeUtils::OSGetCurrentStdDateTimeText();
    m_IDString = GUtils::GetUniqueIDString();
    m_AbsoluteFileVersion = QLBResourceStrings::StringValueForKey(L"IDSX_ABSOLUTE_FILE_VERSION");
    SetMathConstantPI();
    ResetFileSettings();
    ClearAutoShowZeroButton();
    if (createFirstPage)
    {
        CreateDummyFirstPage();
        OSInitialize();
    }
    m_fileQueries = GHook<SDocumentFileQueries>::Install(DocumentQueries());
    m_pageObjectFactory = GHook<SPageObjectFactory>::Install({&GDocument::FactoryCreate});
    m_baseAxisLinker = GHook<SBaseAxisLinker>::Install({&GUIGraph2D::LinkOnBaseAxes});
    // The meters of the document answer what the accessibility object asks of meters.
    SAccessibilityPageQueries queries = GHook<SAccessibilityPageQueries>::Get();
    GUIMeter::FillAccessibilityQueries(&queries);
    m_accessibilityQueries = GHook<SAccessibilityPageQueries>::Install(queries);
    // The graphs answer what the pages' graph commands ask of them, as far as graphs know it.
    SPageGraphServices graphServices = GHook<SPageGraphServices>::Get();
    graphServices.baseColumnID = [](GUIObject& object) {
        const GUIGraph2D* graph = object.AsGraph2D();
        return graph != nullptr ? graph->GetBaseColumnID() : StdIDT{0};
    };
    graphServices.traceColumnIDs = [](GUIObject& object) {
        const GUIGraph2D* graph = object.AsGraph2D();
        return graph != nullptr ? graph->GetTraceColumnIDs(false) : StdIDVector();
    };
    // A strip chart is a 2-D graph whose base axis scrolls with the collection, titled as such.
    // Its window's width follows the collection's duration, which the collection settings give.
    graphServices.makeStripChart = [](GUIObject& object) {
        auto* graph = dynamic_cast<GUIGraph2D*>(&object);
        if (graph == nullptr)
            return false;
        graph->SetBaseAutoscale(kAutoscaleStripChart);
        graph->SetTitle(QLBResourceStrings::StringValueForKey(L"IDSX_STRIP_CHART"));
        return true;
    };
    // The tables answer with their shown columns and select one cell.
    graphServices.tableColumnIDs = [](GUIObject& object) {
        const auto* table = dynamic_cast<const GUITable*>(&object);
        return table != nullptr ? table->GetColumnIDList() : StdIDVector();
    };
    graphServices.selectTableCell = [](GUIObject& object, std::uint32_t row, StdIDT columnID) {
        if (auto* table = dynamic_cast<GUITable*>(&object))
            table->SelectSingleCell(columnID, row);
    };
    m_graphServices = GHook<SPageGraphServices>::Install(graphServices);
    EnableBroadcasting();
    CreateNewSessionInfo(false);
}

GDocument::~GDocument()
{
    m_fileQueries = {};
    m_pageObjectFactory = {};
    m_baseAxisLinker = {};
    m_accessibilityQueries = {};
    m_graphServices = {};
    // The pages go with the object base; nothing below may ask for the current page meanwhile.
    m_CurrentPageIndex = kNoPage;
}

bool GDocument::OSInitialize()
{
    OSSetFileName(QLBResourceStrings::StringValueForKey(L"IDSX_BLANK"));
    OSUpdateUserFileNameDisplay();
    return true;
}

bool GDocument::IsRadians() const { return GMathEngine::kbRadians.load(std::memory_order_relaxed); }

void GDocument::SetRadians(bool radians) { GMathEngine::kbRadians.store(radians, std::memory_order_relaxed); }

void GDocument::ResetFileSettings()
{
    SetRadians(true);
    m_NumDerivativePoints = kDefaultNumPoints;
    m_NumSmoothingPoints = kDefaultNumPoints;
    m_bShowZeroOnToolbar = false;
    m_bShowDataMarkOnToolbar = false;
    m_bShowGraphMatchOnToolbar = false;
    m_bSensorConflictEnabled = true;
    m_GraphMatchSettings = SGraphMatchSettings{true, true, false, 3};
    m_FileRequiredVersion.clear();
}

void GDocument::SetDirty(bool dirty)
{
    if (dirty == m_bDirty)
        return;
    m_bDirty = dirty;
    OSUpdateUserFileNameDisplay();
    if (!dirty && UndoStackDirtyHandler())
        UndoStackDirtyHandler()();
}

void GDocument::SetFileName(const cppstring& name)
{
    m_FileName = name;
    OSSetFileName(name);
}

void GDocument::CreateNewSessionInfo(bool) { m_SessionUUID = GTextUtils::OSGenerateUUIDString(); }

void GDocument::AddColumnToIncommingColIDList(StdIDT columnID)
{
    if (IsFileVM4())
        m_IncommingColIDList.push_back(columnID);
}

void GDocument::SetShowZeroOnToolbar(bool show, bool automatic)
{
    if (!automatic)
        m_bAutoShowZeroButton = false;
    else if (!m_bShowZeroOnToolbar && show)
        m_bAutoShowZeroButton = true;
    m_bShowZeroOnToolbar = show;
}

void GDocument::SetShowDataMarkOnToolbar(bool show, bool automatic)
{
    if (!automatic)
        m_bAutoShowDataMarkButton = false;
    else if (!m_bShowDataMarkOnToolbar && show)
        m_bAutoShowDataMarkButton = true;
    m_bShowDataMarkOnToolbar = show;
}

void GDocument::SetDelayedActivateTableID(StdIDT tableID, std::uint64_t row, StdIDT columnID)
{
    m_DelayedActivateTableID = tableID;
    m_DelayedActivateRow = row;
    m_DelayedActivateColumnID = columnID;
}

void GDocument::AppendCustomCurveFit(const cppstring& equation, const cppstring& description)
{
    m_CustomCurveFits.push_back(equation);
    m_CustomCurveFitDescriptions.push_back(description);
}

void GDocument::ClearCustomCurveFits()
{
    m_CustomCurveFits.clear();
    m_CustomCurveFitDescriptions.clear();
}

void GDocument::DebugTrace()
{
    GStdObject::DebugTrace();
    MessageToAllChildren(GMsg::kDebugTrace, nullptr, false);
}

long GDocument::Message(GMsg::EMessage message, void* data)
{
    if (GMsg::IsReplayMessage(message))
    {
        if (GPage* page = GetCurrentPage())
            return page->Message(message, data);
        return 0;
    }
    switch (message)
    {
    case GMsg::kQueryDocumentDirty:
        return IsDirty() ? -1 : 0;
    case GMsg::kSetDocumentDirty:
        SetDirty(true);
        return 0;
    case GMsg::kSetDocumentClean:
        SetDirty(false);
        return 0;
    case GMsg::kDebugTrace:
        DebugTrace();
        return 0;
    case GMsg::kEndLocalEdit:
        // The page objects of every page end their in-place edits, kept.
        MessageToAllChildren(message, data, true);
        return 0;
    case GMsg::kOpenFileReadOnly:
    {
        const auto* name = static_cast<const cppstring*>(data);
        if (name != nullptr && !name->empty())
        {
            SetFileName(*name);
        }
        else
        {
            // As in a new document.
            const cppstring blank = QLBResourceStrings::StringValueForKey(L"IDSX_BLANK");
            SetFileName(blank);
            m_FileRef.SetFilePath(blank);
        }
        return 0;
    }
    case GMsg::kOpenDocument:
        return OpenFile(static_cast<GFileRef*>(data), false, cppstring(), true) ? 0 : -1;
    case GMsg::kOpenFile:
        if (!OpenFile(static_cast<GFileRef*>(data), true, cppstring(), true))
            return -1;
        GMessenger::PostAsyncMessage(kApplicationBrainType, GMsg::kCheckAutoSaveRecovery, __FILE__, __func__, __LINE__);
        return 0;
    case GMsg::kSaveDocument:
        if (m_FileName.empty())
            SaveFileAs(kFileSaveUser, kFileTypeDocument, nullptr, cppstring(), true);
        else
            DoSaveCurrentFile(kFileSaveUser, false, nullptr, cppstring(), true, true);
        return 0;
    case GMsg::kSaveDocumentAs:
        SaveFileAs(kFileSaveUser, kFileTypeDocument, nullptr, cppstring(), true);
        return 0;
    case GMsg::kGetDocumentFilePath:
        if (data == nullptr)
            return -1;
        *static_cast<cppstring*>(data) = GetFilePath();
        return 0;
    case GMsg::kGetUserFileName:
        if (data == nullptr)
            return -1;
        *static_cast<cppstring*>(data) = GetUserFileName();
        return 0;
    case GMsg::kGetDocumentFileRef:
        if (data == nullptr)
            return -1;
        *static_cast<GFileRef**>(data) = GetFileRefPtr();
        return 0;
    case GMsg::kSetAutoscaleFrom0:
        if (const auto* value = static_cast<const std::int32_t*>(data))
        {
            if (*value == 1)
                SetAutoscaleFrom0(true);
            else if (*value == 0)
                SetAutoscaleFrom0(false);
        }
        if (GPage* page = GetCurrentPage())
            page->Message(message, data);
        return 0;
    case GMsg::kToggleGraphMatchToolbar:
        m_bShowGraphMatchOnToolbar = !m_bShowGraphMatchOnToolbar;
        GMessenger::AppMessage(GMsg::kRefreshToolbar, nullptr);
        if (m_bShowGraphMatchOnToolbar)
            GMessenger::AppMessage(GMsg::kStartGraphMatchSetUp, nullptr);
        return 0;
    case GMsg::kGetCurrentPage:
        if (!GSTD_ASSERT(data != nullptr))
            return 0;
        *static_cast<GPage**>(data) = GetCurrentPage();
        return 0;
    case GMsg::kPreviousPage:
        PreviousPage();
        return 0;
    case GMsg::kNextPage:
        NextPage();
        return 0;
    case GMsg::kGoToPage:
        DoGoToPage(static_cast<const std::int32_t*>(data));
        return 0;
    case GMsg::kAddNewPage:
        AddNewPage();
        return 0;
    case GMsg::kDeleteCurrentPage:
        DoDeleteCurrentPage();
        return 0;
    case GMsg::kFileSettings:
        DoFileSettings();
        return 0;
    case GMsg::kPrintDocument:
    case GMsg::kPrintDocumentNoDialog:
        OnFilePrint(message == GMsg::kPrintDocument);
        return 1;
    case GMsg::kPrintOptions:
        OnFilePrintOptions();
        return 1;
    case GMsg::kPrintGraph:
        OnFilePrintGraph();
        return 1;
    case GMsg::kPrintTableData:
        OnFilePrintTableData();
        return 1;
    case GMsg::kSaveAsStationery:
        SaveAsStationery();
        return 0;
    case GMsg::kShowZeroOnToolbar:
        SetShowZeroOnToolbar(true, true);
        return 0;
    case GMsg::kShowDataMarkOnToolbar:
        SetShowDataMarkOnToolbar(true, true);
        return 0;
    case GMsg::kEditMathConstants:
    {
        std::vector<SMathConstant> edited = m_MathConstants;
        if (!GDialogs::OSEditMathConstants(&edited))
            return 0;
        GDataApplicationServices::RecordComboUndo(
            QLBResourceStrings::StringValueForKey(L"IDSX_MATH_CONSTANTS_CHANGED"), true, false);
        std::vector<SMathConstant> old = m_MathConstants;
        SetMathConstants(edited);
        GMessenger::AppMessage(GMsg::kMathConstantsChanged, &old);
        return 0;
    }
    case GMsg::kMathConstantsChanged:
        SetDirty(true);
        break;
    default:
        break;
    }
    long result = GStdObject::Message(message, data);
    if (result == 0 && GetNumPages() > 0)
        result = MessageToAllChildren(message, data, false);
    return result;
}
