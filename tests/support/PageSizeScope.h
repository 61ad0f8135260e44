#pragma once

// The size of a new page as the brain's start-up sets it, for tests without the brain.

#include <QMainWindow>
#include <QWidget>

#include "HookScope.h"
#include "core/MCApplicationState.h"
#include "gx/GDrawing.h"
#include "gx/GXDrawing.h"

namespace GraphoniTest
{
// A main window of the size the brain's start-up shows (1024 by 720 pixels, a widget for the page
// holder in its middle), the program's main window for the scope, and the drawing layer's client
// area and golden page rectangle set from it as the brain sets them: a page the document makes
// inside the scope takes the brain's page size. The drawing layer's areas and the rectangle found
// are put back at the end. The page size the drawing layer finds first is kept for the program,
// as in the program.
class StartUpPageSizeScope
{
public:
    StartUpPageSizeScope()
        : m_monitor(GDrawing::gPixelMonitorRect), m_screen(GDrawing::gPixelScreenRect),
          m_client(GDrawing::gPixelMaxClientRect), m_realClient(GDrawing::gRealMaxClientRect),
          m_golden(GXDrawing::m_goldenLogicalPageRect)
    {
        m_window.setCentralWidget(new QWidget);
        m_window.resize(1024, 720);
        m_window.show();
        m_main.Install(MCApplicationState::SMainWindow{&m_window});
        GDrawing::Initialize();
        GXDrawing::SetGoldenLogicalPageRect(GDrawing::GetRealMaxClientRect());
    }
    ~StartUpPageSizeScope()
    {
        GDrawing::gPixelMonitorRect = m_monitor;
        GDrawing::gPixelScreenRect = m_screen;
        GDrawing::gPixelMaxClientRect = m_client;
        GDrawing::gRealMaxClientRect = m_realClient;
        GXDrawing::SetGoldenLogicalPageRect(m_golden);
    }
    StartUpPageSizeScope(const StartUpPageSizeScope&) = delete;
    StartUpPageSizeScope& operator=(const StartUpPageSizeScope&) = delete;

private:
    GDeviceRect m_monitor;
    GDeviceRect m_screen;
    GDeviceRect m_client;
    GRealRect m_realClient;
    GRealRect m_golden;
    QMainWindow m_window;
    HookGuard<MCApplicationState::SMainWindow> m_main;
};
}  // namespace GraphoniTest
