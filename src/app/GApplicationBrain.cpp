#include "app/GApplicationBrain.h"

#include <cstdlib>
#include <functional>

#include "collection/GMBLBrain.h"
#include "collection/GSourceServer.h"
#include "core/GException.h"
#include "core/GUtils.h"
#include "data/GCalculationSources.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSharingNotices.h"
#include "data/GDataWorld.h"
#include "data/GExpressionEvaluation.h"
#include "dataserver/GDSInterface.h"
#include "dataserver/QLBDataServer.h"
#include "devices/nexbench/GMBLNexbenchBaseSource.h"
#include "devices/spectrometer/GMBLSpectrometerSource.h"
#include "dialogs/GDialogs.h"
#include "dialogs/GHelp.h"
#include "dialogs/GNumericFormatValidator.h"
#include "document/GDocument.h"
#include "export/GExportManager.h"
#include "fileio/GFileIO.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GFormulaDocument.h"
#include "formula/GTreeNode.h"
#include "gx/GDrawing.h"
#include "gx/GXColor.h"
#include "gx/GXDrawing.h"
#include "gx/GXEdit.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/GTemporaryObjects.h"
#include "page/GAccessibility.h"
#include "page/GPage.h"
#include "page/GPrintServices.h"
#include "prefs/GPreferences.h"
#include "prefs/GSelectNamesDlg.h"
#include "text/GBasePreferences.h"
#include "text/GHook.h"
#include "text/GDeviceRect.h"
#include "text/QLBResourceStrings.h"
#include "ui/GMainWindow.h"
#include "units/GTimeUtils.h"

namespace
{
GApplicationBrain* g_pBrain = nullptr;

// The DNS service-discovery type under which the data-sharing server advertises itself.
const wchar_t* const kDataSharingServiceType = L"_graphoni-share._tcp.";

// The brain's installations of hooks of the one shape (GHook); each token puts back what it
// replaced when RemoveHooks drops it.
struct SHookTokens
{
    GHook<SBasePreferences>::Token basePreferences;
    GHook<GUtils::SAssertionHooks>::Token assertion;
    GHook<GUtils::SFileOpener>::Token fileOpener;
    GHook<GMessenger::SApplicationObject>::Token applicationObject;
    GHook<GXEdit::STextEditedHandler>::Token textEdited;
    GHook<SDataCollectionPreferences>::Token collectionPreferences;
    GHook<SDataSharingNotices>::Token sharingNotices;
    GHook<SExpressionEvaluation>::Token expressionEvaluation;
    GHook<SDataApplicationServices>::Token applicationServices;
    GHook<SFormulaDocumentQueries>::Token formulaDocument;
    GHook<SCalculationSourceAccess>::Token calculationSources;
    GHook<GPreferences::SApplicationHooks>::Token preferences;
    GHook<SAppPrefs>::Token appPreferences;
    GHook<GDocument::SUndoStackDirtyHandler>::Token undoStackDirty;
    GHook<SPrintServices>::Token printServices;
};
SHookTokens s_tokens;

void InstallHooks(GApplicationBrain* brain, GPreferences* preferences)
{
    s_tokens.appPreferences = GHook<SAppPrefs>::Install({preferences});
    s_tokens.basePreferences = GHook<SBasePreferences>::Install({preferences});
    s_tokens.applicationObject = GHook<GMessenger::SApplicationObject>::Install({brain});

    GPreferences::SApplicationHooks preferenceHooks;
    preferenceHooks.applicationMode = [] {
        GApplicationBrain* current = GetAppBrain();
        return current ? current->GetApplicationMode() : kApplicationModeNormal;
    };
    preferenceHooks.clearUndoAndRedo = [] {
        if (GApplicationBrain* current = GetAppBrain())
            current->ClearUndoAndRedo();
    };
    s_tokens.preferences = GHook<GPreferences::SApplicationHooks>::Install(preferenceHooks);

    GUtils::SAssertionHooks assertion;
    assertion.traceObjectTree = [] { GMessenger::AppMessage(GMsg::kDebugTrace, nullptr); };
    assertion.emergencyExit = &GApplicationBrain::OSEmergencyExit;
    s_tokens.assertion = GHook<GUtils::SAssertionHooks>::Install(assertion);

    s_tokens.fileOpener = GHook<GUtils::SFileOpener>::Install({[](const cppstring& path, bool reportFailure) {
        return reportFailure ? GDialogs::OSOpenURL(path, true) : GDialogs::OSLaunchURL(path, true);
    }});
    // Every motion-detector column's live readout follows one preference.
    SDataCollectionPreferences collectionPreferences;
    collectionPreferences.motionDetectorLiveReadouts = [] {
        const GPreferences* current = GetAppPrefs();
        return current && current->IsEnableMDLiveReadouts();
    };
    collectionPreferences.setMotionDetectorLiveReadouts = [](bool show) {
        if (GPreferences* current = GetAppPrefs())
        {
            current->SetEnableMDLiveReadouts(show);
            current->WriteApplicationPrefs();
        }
    };
    collectionPreferences.newDataSetXY = [] {
        const GPreferences* current = GetAppPrefs();
        return current && current->IsNewDataSetXY();
    };
    s_tokens.collectionPreferences = GHook<SDataCollectionPreferences>::Install(collectionPreferences);
    // Published objects keep their client identifiers for their lives.
    SDataSharingNotices notices;
    notices.objectWasDeleted = [](StdIDT id) { GDSInterface::SharedInterface()->ObjectWasDeleted(id); };
    notices.objectWillChangeID = [](StdIDT oldID, StdIDT newID) {
        GDSInterface::SharedInterface()->ObjectWillChangeID(oldID, newID);
    };
    notices.objectIDToClientID = [](StdIDT id) { return GDSInterface::SharedInterface()->ObjectIDToClientID(id); };
    s_tokens.sharingNotices = GHook<SDataSharingNotices>::Install(notices);
    // Unit conversions of sensor columns are equations of the formula area.
    SExpressionEvaluation evaluation;
    evaluation.evaluateTreeAtX = [](const GTreeNode* tree, double x, const std::vector<double>& parameters,
                                    double* result) { GTreeNode::EvaluateTreeAtX(tree, x, parameters, result); };
    s_tokens.expressionEvaluation = GHook<SExpressionEvaluation>::Install(evaluation);
    // Data commands record their undo step, and look for the page on show, through the brain.
    SDataApplicationServices services;
    services.recordComboUndo = [](const cppstring& name, bool includeData, bool closeEdits) {
        if (GApplicationBrain* current = GetAppBrain())
            current->RecordComboUndo(name, includeData, closeEdits);
    };
    services.currentPageID = []() -> StdIDT {
        const GDocument* document = GetAppBrain() ? GetAppBrain()->GetDocument() : nullptr;
        const GPage* page = document ? document->GetCurrentPage() : nullptr;
        return page ? page->GetID() : 0;
    };
    services.isDoingFileNewOrOpen = [] { return GetAppBrain() != nullptr && GetAppBrain()->IsDoingFileNewOrOpen(); };
    // After data are cleared, the pages that lost objects arrange themselves at their next drawing.
    services.autoArrangePages = [](const StdIDVector& pageIDs) {
        for (const StdIDT id : pageIDs)
        {
            if (auto* page = dynamic_cast<GPage*>(GStdObject::GetStdObjectPtr(id)))
                page->AutoArrange();
        }
    };
    s_tokens.applicationServices = GHook<SDataApplicationServices>::Install(services);
    s_tokens.undoStackDirty = GHook<GDocument::SUndoStackDirtyHandler>::Install({[] {
        if (GApplicationBrain* current = GetAppBrain())
            current->SetUndoRedoStackDirty();
    }});
    // Equations name the document's math constants and follow its smoothing and derivative points.
    SFormulaDocumentQueries formulaDocument;
    formulaDocument.mathConstants = [] {
        GDocument* document = GetAppBrain() ? GetAppBrain()->GetDocument() : nullptr;
        return document ? document->GetMathConstants() : std::vector<SMathConstant>();
    };
    formulaDocument.mathConstantIndex = [](const cppstring& name) {
        GDocument* document = GetAppBrain() ? GetAppBrain()->GetDocument() : nullptr;
        return document ? document->GetMathConstantIndex(name) : -1L;
    };
    formulaDocument.numSmoothingPoints = [] {
        GDocument* document = GetAppBrain() ? GetAppBrain()->GetDocument() : nullptr;
        return document ? static_cast<unsigned>(document->GetNumSmoothingPoints()) : 1U;
    };
    formulaDocument.numDerivativePoints = [] {
        GDocument* document = GetAppBrain() ? GetAppBrain()->GetDocument() : nullptr;
        return document ? static_cast<unsigned>(document->GetNumDerivativePoints()) : 1U;
    };
    // A calculated column whose constant is gone asks the user for another.
    formulaDocument.chooseOneName = [](const cppstring& title, const cppstring& instructions,
                                       const std::vector<cppstring>& names, std::size_t* chosen) {
        SSelectNamesOptions options;
        options.m_names = names;
        options.m_selectOne = true;
        options.m_title = title;
        options.m_instructions = instructions;
        options.m_selectedIndices = {0};
        if (!GDialogs::OSSelectNamesDialog(&options) || options.m_selectedIndices.empty())
            return false;
        *chosen = static_cast<std::size_t>(options.m_selectedIndices.front());
        return true;
    };
    formulaDocument.isLocaleChangedForWrite = [] {
        GDocument* document = GetAppBrain() ? GetAppBrain()->GetDocument() : nullptr;
        return document && document->IsLocaleChangedForWrite();
    };
    s_tokens.formulaDocument = GHook<SFormulaDocumentQueries>::Install(formulaDocument);
    // New calculated columns: the source computes its column, then the source server owns it.
    SCalculationSourceAccess calculations = GCalcColumnSource::CalculationSourceAccess();
    calculations.startCalcColumnSource = [](std::unique_ptr<GStdObject> source, const cppstring& equation) {
        auto* calc = dynamic_cast<GCalcColumnSource*>(source.get());
        GSourceServer* server = GetAppBrain() ? GetAppBrain()->GetSourceServer() : nullptr;
        if (calc == nullptr || server == nullptr)
            return;
        calc->SetEquation(equation);
        calc->InitSource();
        calc->FilterData(nullptr);
        source.release();
        server->AddNewSource(std::unique_ptr<GDataSource>(calc));
    };
    s_tokens.calculationSources = GHook<SCalculationSourceAccess>::Install(calculations);
    // Printing reads and stores its options in the preferences and takes its footers from here.
    SPrintServices printing = GHook<SPrintServices>::Get();
    printing.printOptions = [] {
        const GPreferences* current = GetAppPrefs();
        return current ? current->GetPrintOptions() : SPrintOptions();
    };
    printing.setPrintOptions = [](const SPrintOptions& options) {
        if (GPreferences* current = GetAppPrefs())
            current->SetPrintOptions(options);
    };
    printing.writeApplicationPrefs = [] {
        if (GPreferences* current = GetAppPrefs())
            current->WriteApplicationPrefs();
    };
    printing.footerString = [](const GPage* page) {
        return GetAppBrain() ? GetAppBrain()->GetFooterString(page) : cppstring();
    };
    printing.numberedFooterString = [](std::uint64_t sheet, bool numberWhenFooterOff) {
        return GetAppBrain() ? GetAppBrain()->GetNumberedFooterString(sheet, numberWhenFooterOff) : cppstring();
    };
    printing.applicationName = [] { return GApplicationBrain::GetApplicationName(); };
    s_tokens.printServices = GHook<SPrintServices>::Install(printing);
    s_tokens.textEdited = GHook<GXEdit::STextEditedHandler>::Install({[] {
        if (GDocument* document = GetAppBrain() ? GetAppBrain()->GetDocument() : nullptr)
            document->SetDirty(true);
    }});
}

void RemoveHooks()
{
    s_tokens = SHookTokens();
}
}  // namespace

GApplicationBrain::GApplicationBrain(GraphoniAppController* appController)
    : GStdObject(kApplicationBrainType, nullptr), m_appController(appController)
{
    // Set first, so that the core objects made below already find the brain.
    g_pBrain = this;
    AllocateLowMemoryBuffer();
    SetDoingFileNewOrOpen(false);
    SetSecondInstance(false);
    std::srand(static_cast<unsigned>(static_cast<std::uint32_t>(GTimeUtils::OSTime())));
    m_pPreferences = std::make_unique<GPreferences>();
    InstallHooks(this, m_pPreferences.get());
    InstallOpenServices();
    GFileIO::InitTagTypes();
    // Only exactly 1 turns the manual sensor configuration on.
    if (QLBResourceStrings::GetRealFromStringsFile(L"IDSX_MANUAL_SENSOR_CONFIG", 0) == 1.0)
        m_eApplicationMode = kApplicationModeManualSensorConfig;
    m_pPreferences->ReadApplicationPrefs();
    GXColor::InitializeColors();
    NewCoreObjects();
    // Screen and client metrics come from the main window just shown; a program without a
    // window (the fuzzing harnesses) keeps the drawing layer's defaults.
    if (GDrawing::OSHasMainWindow())
    {
        GDrawing::Initialize();
        GXDrawing::SetGoldenLogicalPageRect(GDrawing::GetRealMaxClientRect());
    }
    try
    {
        NewDocument();
    }
    catch (std::bad_alloc& failure)
    {
        FailStartUpOutOfMemory(failure, true);
    }
    OSInitialize();
    GUtils::OSSetCurrentDirectory(m_pPreferences->GetDefaultOpenFolderRef());
    const bool helpLoaded = GHelp::InitHelp();
    GSTD_ASSERT(helpLoaded);
    const GDeviceRect windowPosition = m_pPreferences->GetMainWindowPosition();
    OSSetMainWindowPosition(&windowPosition, m_pPreferences->GetMainWindowState() == 2);
    m_pPreferences->OSSetupLocale();
    m_pRIRBrain = std::make_unique<GMBLBrain>(this);
    GMessenger::AppMessage(GMsg::kRefreshToolbar, nullptr);
    m_nLastAutoSaveTime = 0;
    GetAutoSaveFileRef();
    // Started and stopped with collections.
    m_autoSaveTimer.Initialize(60000, this, GMsg::kAutoSaveTimer, nullptr);
    // The device library is opened by the device layer; its trace threshold is a setting.
    if (void* library = GMBLNexbenchBaseSource::GetHVIOLibraryHandle())
    {
        const int threshold =
            HVIOTraceThresholdForSeverity(QLBResourceStrings::StringValueForKey(L"IDSX_HVIO_TRACE_SEVERITY"));
        if (threshold != 0)
            GMBLNexbenchBaseSource::SetHVIODebugTraceThreshold(library, threshold);
    }
    CheckRequiredResourceStrings();
    EnableBroadcasting();
    StartDataSharing();
    // Made last: its month names and decimal point come from the locale set up above.
    GNumericFormatValidator::GetNumericValidator();
    GExportManager::GetExportManager();
}

GApplicationBrain::~GApplicationBrain()
{
    // A brain made while another was current (never in the program) leaves that one's hooks.
    const bool isCurrentBrain = g_pBrain == this;
    QLBDataServer::DestroySharedServer();
    GNumericFormatValidator::DestroyNumericValidator();
    GExportManager::DestroyExportManager();
    OSUnitialize();
    m_pMainWindow.reset();
    // From here on the objects deleted below find no brain, and application messages answer -1.
    if (isCurrentBrain)
    {
        g_pBrain = nullptr;
        s_tokens.applicationObject = {};
    }
    m_pRIRBrain.reset();
    m_pAccessibility.reset();
    m_pTemporaryObjects.reset();
    // The pages and the sources point into the data world's columns: they go before it.
    m_pDocument.reset();
    m_pSourceServer.reset();
    m_pDataWorld.reset();
    GDSInterface::DestroySharedInterface();
    FreeLowMemoryBuffer();
    if (isCurrentBrain)
    {
        RemoveOpenServices();
        RemoveHooks();
    }
    m_pPreferences.reset();
    // The temporary folder is shared by every copy of the program of this user: a second copy
    // would delete the first one's autosave file and its dump.
    if (!m_bSecondInstance)
        CleanUpTemporaryFolder();
    GMBLSpectrometerSource::DeleteAllSpectrometers();
    GUtils::CloseLog();
    GMessenger::DeleteAllPendingMessages();
}

void GApplicationBrain::NewCoreObjects()
{
    try
    {
        m_pDataWorld = std::make_unique<GDataWorld>(this);
        m_pMainWindow = std::make_unique<GMainWindow>();
        m_pSourceServer = std::make_unique<GSourceServer>(this);
        m_pTemporaryObjects = std::make_unique<GTemporaryObjects>();
        m_pAccessibility = std::make_unique<GAccessibility>(this);
    }
    catch (std::bad_alloc& failure)
    {
        FailStartUpOutOfMemory(failure, false);
    }
    m_pPreferences->ReadAccessibilityPreferences(m_pAccessibility.get());
    m_pMainWindow->Show();
}

void GApplicationBrain::FailStartUpOutOfMemory(std::bad_alloc& failure, bool includingDocument)
{
    m_pDataWorld.reset();
    m_pMainWindow.reset();
    m_pSourceServer.reset();
    if (includingDocument)
        m_pDocument.reset();
    m_pTemporaryObjects.reset();
    m_pAccessibility.reset();
    GException::OSHandleBadAllocObject(failure);
    FreeLowMemoryBuffer();
    GUtils::MessageBox(QLBResourceStrings::StringValueForKey(L"IDSX_NOT_ENOUGH_MEMORY"));
    OSEmergencyExit();
}

const std::vector<const wchar_t*>& GApplicationBrain::RequiredResourceKeys()
{
    static const std::vector<const wchar_t*> keys = {
        L"IDSX_SENSORMAP_USB_MD_COLUMN_NAME",
        L"IDSX_SENSORMAP_UNITS_CELSIUS",
        L"IDSX_SENSORMAP_UNITS_FARENHEIT",
        L"IDSX_SENSORMAP_UNITS_KELVIN",
        L"IDSX_SENSORMAP_UNITS_VOLTS",
        L"IDSX_SENSORMAP_UNITS_DEGREES",
        L"IDSX_SENSORMAP_UNITS_METERS",
        L"IDSX_SENSORMAP_UNITS_PERCENT",
        L"IDSX_SENSORMAP_UNITS_FEET_PER_SECOND",
        L"IDSX_SENSORMAP_UNITS_METERS_PER_SECOND",
        L"IDSX_SENSORMAP_UNITS_ABSORBANCE",
        L"IDSX_SENSORMAP_UNITS_INTENSITY",
        L"IDSX_SENSORMAP_GPS_LAT_COLUMN_NAME",
        L"IDSX_SENSORMAP_GPS_LAT_COLUMN_NAME_ENGLISH",
        L"IDSX_SENSORMAP_GPS_LONG_COLUMN_NAME",
        L"IDSX_SENSORMAP_GPS_LONG_COLUMN_NAME_ENGLISH",
        L"IDSX_SENSORMAP_GPS_SPEED_COLUMN_NAME",
        L"IDSX_SENSORMAP_GPS_SPEED_COLUMN_NAME_ENGLISH",
        L"IDSX_SENSORMAP_GPS_DIRECTION_COLUMN_NAME",
        L"IDSX_SENSORMAP_GPS_DIRECTION_COLUMN_NAME_ENGLISH",
        L"IDSX_SENSORMAP_GPS_ALT_COLUMN_NAME",
        L"IDSX_SENSORMAP_GPS_ALT_COLUMN_NAME_ENGLISH",
        L"IDSX_SENSORMAP_GPS_LAT_SNAME_BASE",
        L"IDSX_SENSORMAP_GPS_LONG_SNAME_BASE",
        L"IDSX_SENSORMAP_FAMILY_TEMPERATURE",
        L"IDSX_SENSORMAP_FAMILY_THERMOCOUPLE",
        L"IDSX_SENSORMAP_FAMILY_INTERNAL_TEMPERATURE",
        L"IDSX_SENSORMAP_FAMILY_CO2",
        L"IDSX_SENSORMAP_NO_LONGER_SOLD",
        L"IDSX_SENSORMAP_NO_LONGER_SOLD_ENGLISH",
        L"IDSX_SENSORMAP_CAL_USER_NAME_TRANSMITTANCE",
    };
    return keys;
}

void GApplicationBrain::CheckRequiredResourceStrings()
{
    // A key without text looks itself up: the first one missing ends the run.
    for (const wchar_t* key : RequiredResourceKeys())
        GSTD_ASSERT(QLBResourceStrings::StringValueForKey(key) != cppstring(key));
}

int GApplicationBrain::HVIOTraceThresholdForSeverity(const cppstring& severity)
{
    if (severity == L"lowest")
        return 1;
    if (severity == L"low")
        return 10;
    if (severity == L"medium")
        return 50;
    if (severity == L"high")
        return 100;
    return 0;
}

void GApplicationBrain::StartDataSharing()
{
    if (!QLBDataServer::IsDataServerSupported())
        return;
    QLBDataServer* server = QLBDataServer::GetSharedServer();
    server->SetServiceType(kDataSharingServiceType);
}

void GApplicationBrain::CleanUpTemporaryFolder() { GFileRef::RecursiveDeleteAll(GUtils::OSGetApplicationTemporaryFolder()); }

GMBLBrain* GApplicationBrain::GetRIRBrain(bool /*assertPresence*/) const { return m_pRIRBrain.get(); }

GPage* GApplicationBrain::GetCurrentPage() const
{
    const GDocument* document = GetDocument();
    return document ? document->GetCurrentPage() : nullptr;
}

GDataWorld* GApplicationBrain::GetRequiredAccessToDataWorld()
{
    GApplicationBrain* brain = GetAppBrain();
    GSTD_ASSERT(brain != nullptr);
    GDataWorld* world = brain ? brain->GetDataWorld() : nullptr;
    GSTD_ASSERT(world != nullptr);
    return world;
}

void GApplicationBrain::NewDocument()
{
    m_pDocument = std::make_unique<GDocument>(this, true);
    m_pDocument->SetDirty(false);
    m_pDocument->OSUpdateUserFileNameDisplay();
}

cppstring GApplicationBrain::GetApplicationName() { return GEdition::kApplicationName; }

GApplicationBrain* GetAppBrain() { return g_pBrain; }

GPage* GetCurrentPage(bool assertPresence)
{
    GApplicationBrain* brain = GetAppBrain();
    if (assertPresence)
        GSTD_ASSERT(brain != nullptr);
    GPage* page = brain ? brain->GetCurrentPage() : nullptr;
    if (assertPresence)
        GSTD_ASSERT(page != nullptr);
    return page;
}

