#include <QFontDatabase>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include "core/MCApplicationState.h"
#include "core/GUtils.h"
#include "gx/GDrawing.h"
#include "gx/GXDrawing.h"
#include "gx/GXQtPainting.h"
#include "text/QLBStringConversion.h"

namespace
{
// The page holder's client area: the central widget's bounds inset by 8 points on every side.
QRect PageAreaOf(QMainWindow* window)
{
    QWidget* holder = window->centralWidget() ? window->centralWidget() : window;
    return holder->rect().adjusted(8, 8, -8, -8);
}

GDeviceRect DeviceRectOf(const QRect& r) { return GDeviceRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height()); }

// Tests pin this family so text metrics repeat from machine to machine.
constexpr const char* kPreferredDefaultFamily = "DejaVu Sans";
}  // namespace

void GDrawing::OSInitializeClient()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    gPixelMonitorRect = screen ? DeviceRectOf(screen->geometry()) : GDeviceRect();

    QMainWindow* window = MCApplicationState::MainWindow();
    GSTD_ASSERT(window != nullptr);
    if (!window)
        return;
    const QRect area = PageAreaOf(window);
    gPixelMaxClientRect = GDeviceRect(0, 0, area.width(), area.height());
    gPixelScreenRect = gPixelMaxClientRect;
}

bool GDrawing::OSHasMainWindow()
{
    return MCApplicationState::MainWindow() != nullptr;
}

double GDrawing::GetMainWindowScaleFactor()
{
    // The main window has no zoom of its own yet: its pages show at their natural size.
    return 1.0;
}

GDeviceRect GDrawing::OSGetPixelScreenRect()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? DeviceRectOf(screen->availableGeometry()) : GDeviceRect();
}

cppstring GDrawing::OSDefaultFontName(bool)
{
    static bool traced = false;
    const QString systemFamily = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QString chosen = GXQt::SubstituteFontFamily(CppStringFromQString(QString::fromLatin1(kPreferredDefaultFamily)));
    if (chosen.isEmpty())
        chosen = GXQt::SubstituteFontFamily(CppStringFromQString(systemFamily));
    if (chosen.isEmpty())
        chosen = systemFamily;
    if (!traced)
    {
        traced = true;
        GSTD_TRACE(cppstring(L"System general font family: ") + CppStringFromQString(systemFamily));
        GSTD_TRACE(cppstring(L"***** OSDefaultFontName -> ") + CppStringFromQString(chosen) + L" *****");
    }
    return CppStringFromQString(chosen);
}

SRealPoint GXDrawing::OSGetAvailableLogicalPageSize()
{
    // Asked again while the main window has no size yet.
    static QSize pageSize;
    if (pageSize.isEmpty())
    {
        QMainWindow* window = MCApplicationState::MainWindow();
        if (window)
        {
            pageSize = PageAreaOf(window).size();
            GSTD_TRACE(cppstring(L"GXDrawing Initing: OSGetAvailableLogicalPageSize = {") +
                       CppStringFromQString(QString::number(pageSize.width())) + L", " +
                       CppStringFromQString(QString::number(pageSize.height())) + L"}");
        }
    }
    if (pageSize.isEmpty())
        return SRealPoint();
    GXDrawingContext context;
    return SRealPoint(context.OSConvertSystemDistanceToLogicalDistance(pageSize.width()),
                      context.OSConvertSystemDistanceToLogicalDistance(pageSize.height()));
}

SSystemRect GXDrawing::OSGetScreenRect()
{
    QMainWindow* window = MCApplicationState::MainWindow();
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        return SSystemRect();
    const QRect r = screen->availableGeometry();
    return SSystemRect{static_cast<double>(r.x()), static_cast<double>(r.y()), static_cast<double>(r.width()),
                       static_cast<double>(r.height())};
}
