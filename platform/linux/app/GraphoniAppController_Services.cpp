#include "app/GraphoniAppController.h"

#include <sys/utsname.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "app/GApplicationBrain.h"
#include "core/GUtils.h"
#include "core/MCApplicationState.h"
#include "dialogs/GAboutDlg.h"
#include "dialogs/GAboutTalwickDlg.h"
#include "document/GDocument.h"
#include "fileio/GFileRef.h"
#include "objects/EStdObjectType.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/SMessage.h"
#include "page/GPage.h"
#include "page/GPrintServices.h"
#include "page/MCPageSelectorToolbarItem.h"
#include "text/GHook.h"
#include "text/QLBStringConversion.h"
#include "units/MCDateCategories.h"

namespace
{
// Qt tells the application object when the user's locale or colours change; the same event
// also reaches every widget, so only the application's own copy counts.
class LocaleChangeWatcher : public QObject
{
public:
    explicit LocaleChangeWatcher(GraphoniAppController* controller) : m_controller(controller) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() &&
            (event->type() == QEvent::LocaleChange || event->type() == QEvent::ApplicationPaletteChange))
            m_controller->localeChanged();
        return false;
    }

private:
    GraphoniAppController* m_controller;
};

// Over the main window when it shows, else in the middle of the screen.
void CentreWindow(QWidget* window)
{
    window->ensurePolished();
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    QRect area;
    if (const QMainWindow* main = MCApplicationState::MainWindow(); main && main->isVisible())
        area = main->frameGeometry();
    else if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

cppstring Wide(const QString& text) { return CppStringFromQString(text); }

// The document's pages as the page selector lists them; nothing without a brain or a document.
std::optional<MCPageSelectorToolbarItem::SPageList> DocumentPageList()
{
    const GApplicationBrain* brain = GetAppBrain();
    const GDocument* document = brain != nullptr ? brain->GetDocument() : nullptr;
    if (document == nullptr)
        return std::nullopt;
    MCPageSelectorToolbarItem::SPageList list;
    for (std::uint64_t index = 0; index < document->GetNumPages(); ++index)
        list.titles.push_back(document->GetPageDisplayString(index));
    list.currentIndex = static_cast<int>(document->GetCurrentPageIndex());
    return list;
}

// The controller's installations of hooks of the one shape, put back by removeServices (one
// controller per process, as one brain).
struct SServiceTokens
{
    GHook<SPrintPanelsQuery>::Token printPanels;
    GHook<MCPageSelectorToolbarItem::SPageListSource>::Token pageList;
};
SServiceTokens s_serviceTokens;
}  // namespace

void GraphoniAppController::installServices()
{
    m_modalHooks = GHook<MCApplicationState::SModalHooks>::Install(
        {[this] { postDeferredOpenRequest(); }, [](QDialog& window) { return runModalForWindow(&window); }});
    s_serviceTokens.printPanels = GHook<SPrintPanelsQuery>::Install({[this] { return shouldShowPrintPanels(); }});
    s_serviceTokens.pageList = GHook<MCPageSelectorToolbarItem::SPageListSource>::Install({&DocumentPageList});
    if (QCoreApplication* application = QCoreApplication::instance())
    {
        m_localeWatcher = std::make_unique<LocaleChangeWatcher>(this);
        application->installEventFilter(m_localeWatcher.get());
    }
}

void GraphoniAppController::removeServices()
{
    m_localeWatcher.reset();
    s_serviceTokens = SServiceTokens();
    m_modalHooks = {};
}

// ---- Modal dialogs ----

int GraphoniAppController::runModalForWindow(QDialog* window)
{
    if (window == nullptr)
        return QDialog::Rejected;
    bool liveReadoutsRan = false;
    int response = QDialog::Rejected;
    {
        const MCApplicationState::ModalScope counted;
        CentreWindow(window);
        // Live readouts would keep the devices busy under a dialog that may change their set-up.
        GMessenger::DispatchMessage(kMBLBrainType, GMsg::kIsGettingLiveReadouts, &liveReadoutsRan);
        GMessenger::DispatchMessage(kMBLBrainType, GMsg::kStopLiveReadouts, nullptr);
        response = window->exec();
    }
    // Posted, so they start on the next delivery, and only when still wanted then.
    if (liveReadoutsRan)
        GMessenger::PostAsyncMessage(kMBLBrainType, GMsg::kStartLiveReadouts, __FILE__,
                                     "GraphoniAppController::runModalForWindow", __LINE__);
    return response;
}

void GraphoniAppController::setIsShowingModalDialog(bool showing)
{
    MCApplicationState::SetIsShowingModalDialog(showing);
}

int GraphoniAppController::modalDialogCount() const { return MCApplicationState::ModalDialogCount(); }

// ---- Files handed over ----

void GraphoniAppController::postDeferredOpenRequest()
{
    if (!m_deferDuringDialogFileToOpen)
        return;
    const QString path = *std::exchange(m_deferDuringDialogFileToOpen, std::nullopt);
    auto file = std::make_unique<GFileRef>();
    file->SetFilePath(Wide(path));
    // Delivered by the posted-message timer once the modal loops have ended.
    GMessenger::PostAsyncMessage(
        SMessage::WithOwnedData(kApplicationBrainType, GMsg::kOpenDocument, std::move(file)), __FILE__,
        "GraphoniAppController::setIsShowingModalDialog", __LINE__);
    GUtils::OSTrace(L"### Posted deferred file open: " + Wide(path));
}

bool GraphoniAppController::openFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return true;
    const QString& first = paths.first();
    if (paths.size() > 1)
        GUtils::OSTrace(L"*** GraphoniPro can only have one file open at a time. Only the first file will be opened: '" +
                        Wide(first) + L"'");
    if (isInADialog())
    {
        // Opening replaces the document the dialog may be working on: wait for the dialogs to end.
        m_deferDuringDialogFileToOpen = first;
        GUtils::OSTrace(L"### Cannot open a file during modal dialog session. Will defer file open: " + Wide(first));
        return true;
    }
    GFileRef file;
    file.SetFilePath(Wide(first));
    return GMessenger::AppMessage(GMsg::kOpenDocument, &file) != -1;
}

bool GraphoniAppController::requestOpenDocument(const QString& path) { return openFiles(QStringList{path}); }

void GraphoniAppController::printFiles(const QStringList& /*paths*/) {}

// ---- Locale, windows ----

void GraphoniAppController::localeChanged()
{
    NSDateFormatterQLBDate::DestroyCachedFormatters();
    const GApplicationBrain* brain = GetAppBrain();
    const GDocument* document = brain ? brain->GetDocument() : nullptr;
    if (GPage* page = document ? document->GetCurrentPage() : nullptr)
        page->Refresh();
}

QList<QWidget*> GraphoniAppController::visibleNonMainWindows() const
{
    QList<QWidget*> windows;
    const QWidget* main = MCApplicationState::MainWindow();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isWindow() && window->isVisible() && window != main)
            windows.append(window);
    return windows;
}

int GraphoniAppController::osReleaseVersion()
{
    // The kernel's release numbers: the one version all Linux systems report alike.
    int major = 0;
    int minor = 0;
    int bugFix = 0;
    utsname system{};
    if (uname(&system) == 0)
        std::sscanf(system.release, "%d.%d.%d", &major, &minor, &bugFix);
    static bool bAlreadyTracedOnce = false;
    if (!bAlreadyTracedOnce)
    {
        bAlreadyTracedOnce = true;
        GUtils::Trace(L"****** osReleaseVersion " + std::to_wstring(major) + L"." + std::to_wstring(minor) + L"." +
                          std::to_wstring(bugFix) + L" ******",
                      nullptr, nullptr, 0);
    }
    return minor;
}

// ---- About panels, sleep and wake ----

void GraphoniAppController::orderFrontCustomAboutPanel() { GDialogs::OSAboutDialog(); }

void GraphoniAppController::orderFrontAboutTalwickPanel() { GDialogs::OSAboutTalwickDialog(); }

void GraphoniAppController::receiveSleepNote(const QString& name)
{
    if (GApplicationBrain* brain = GetAppBrain())
        brain->HandleSleepDemand();
    GUtils::OSTrace(L"receiveSleepNote: " + Wide(name));
}

void GraphoniAppController::receiveWakeNote(const QString& name)
{
    if (GApplicationBrain* brain = GetAppBrain())
        brain->HandleWakeup();
    GUtils::OSTrace(L"receiveWakeNote: " + Wide(name));
}

// ---- Printing ----

void GraphoniAppController::setIsPrinting(bool printing) { GPrintServices::SetPrinting(printing); }

bool GraphoniAppController::isPrinting() const { return GPrintServices::IsPrinting(); }
