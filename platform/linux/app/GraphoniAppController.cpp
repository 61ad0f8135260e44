#include "app/GraphoniAppController.h"

#include <QMainWindow>
#include <QString>

#include "app/GApplicationBrain.h"
#include "core/GQLBSimpleTimer.h"
#include "core/GUtils.h"
#include "data/QtDataBrowserView.h"
#include "core/MCApplicationState.h"
#include "gx/GDrawing.h"
#include "prefs/GPreferences.h"
#include "objects/GMessenger.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"

namespace
{
GraphoniAppController* s_controller = nullptr;

// Delivers posted messages every half second once start-up is complete; like the other service
// timers it waits while a modal dialog runs.
std::unique_ptr<GQLBFunctionTimer> s_deliveryTimer;
constexpr int kDeliveryIntervalMs = 500;
}

GraphoniAppController::GraphoniAppController()
{
    s_controller = this;
    installServices();
}

GraphoniAppController::~GraphoniAppController()
{
    cleanUp();
    removeServices();
    if (s_controller == this)
        s_controller = nullptr;
}

GraphoniAppController* GraphoniAppController::appController() { return s_controller; }

void GraphoniAppController::startUp()
{
    // Load the texts first, on the main thread: a missing main string file ends the program here,
    // before anything else is made.
    QLBResourceStrings::LoadResourceStrings();
    QtDataBrowserView::RegisterWithDialogs();
    m_brain = std::make_unique<GApplicationBrain>();
    m_mainWindow = std::make_unique<QMainWindow>();
    m_mainWindow->setWindowTitle(QStringFromCppString(GApplicationBrain::GetApplicationName()));
    m_mainWindow->resize(1024, 720);
    m_mainWindow->show();
    MCApplicationState::SetMainWindow(m_mainWindow.get());
    // Screen and client metrics come from the window just shown.
    GDrawing::Initialize();

    s_deliveryTimer = std::make_unique<GQLBFunctionTimer>([](GQLBFunctionTimer*) {
        const GraphoniAppController* controller = GraphoniAppController::appController();
        if (controller && controller->modalDialogCount() == 0)
            GMessenger::DeliverAllPendingMessages();
    });
    s_deliveryTimer->OSStart(kDeliveryIntervalMs);
}

void GraphoniAppController::cleanUp()
{
    const bool wasStarted = m_brain != nullptr;
    if (wasStarted)
        m_brain->GetPreferences()->WriteApplicationPrefs();
    s_deliveryTimer.reset();
    MCApplicationState::SetMainWindow(nullptr);
    m_mainWindow.reset();
    m_brain.reset();
    if (wasStarted)
        QLBResourceStrings::FreeResourceStrings();
}

QMainWindow* GraphoniAppController::mainWindow() const { return m_mainWindow.get(); }
