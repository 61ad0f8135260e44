#pragma once

// A page of simple page objects, each with its element view on the page's widget, for the
// benchmarks of page drawing.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "gx/GXColor.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtHandles.h"
#include "objects/GMessenger.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/MCPage.h"
#include "page/MCView.h"
#include "text/GHook.h"

namespace GraphoniBench
{
// A page object that draws a filled frame and a trace of so many points, as a small graph would;
// it counts its drawings.
class TraceObject : public GUIObject
{
public:
    TraceObject(GStdObject* page, int points) : GUIObject(kPageRectangleType, page), m_points(points) {}
    void XDrawSelf(GXDrawingContext* context) override
    {
        ++drawings;
        QPainter* painter = GXQt::PainterOf(context);
        const SSystemRect size = context->OSConvertRectToSystemRect(GetXBounds());
        painter->fillRect(QRectF(0, 0, size.width, size.height), QColor(245, 245, 250));
        painter->setPen(QPen(QColor(20, 60, 200), 1.5));
        QPolygonF trace;
        for (int i = 0; i <= m_points; ++i)
            trace << QPointF(size.width * i / m_points, size.height * (0.5 - 0.4 * std::sin(i * 20.0 / m_points)));
        painter->drawPolyline(trace);
        painter->drawRect(QRectF(0.5, 0.5, size.width - 1, size.height - 1));
    }
    int drawings = 0;

private:
    int m_points;
};

// Places for count objects of the size (inches) in rows of the columns given, the first at
// (margin, margin), each the step from the one before.
inline std::vector<GRealRect> GridPlaces(int count, int columns, double margin, double width, double height,
                                         double stepX, double stepY)
{
    std::vector<GRealRect> places;
    for (int i = 0; i < count; ++i)
    {
        const double left = margin + (i % columns) * stepX;
        const double top = margin + (i / columns) * stepY;
        places.emplace_back(left, top, left + width, top + height);
    }
    return places;
}

// A page of trace objects at the places given (logical units), shown in a page widget of the
// size given (points); the application object is a stand-in while the scene lives.
struct TracePageScene
{
    GStdObject application{kApplicationBrainType, nullptr};
    GHook<GMessenger::SApplicationObject>::Token applicationHook =
        GHook<GMessenger::SApplicationObject>::Install({&application});
    GPage page{&application};
    MCPage pageView;
    std::vector<TraceObject*> objects;

    TracePageScene(const std::vector<GRealRect>& places, int points, int width, int height)
    {
        pageView.resize(width, height);
        page.SetXOSUIObjectPtr(GXQt::ViewHandle(&pageView));
        page.SetXDrawingContextPtr(pageView.drawingContext());
        for (const GRealRect& place : places)
        {
            auto* object = new TraceObject(&page, points);
            page.GetChildPtrList().push_back(object);
            object->SetXBounds(place);
            object->OS_XInitializeOSUIObject(&page);
            objects.push_back(object);
        }
    }
    ~TracePageScene()
    {
        page.SetXDrawingContextPtr(nullptr);
        page.SetXOSUIObjectPtr(nullptr);
        applicationHook = {};
    }
    TracePageScene(const TracePageScene&) = delete;
    TracePageScene& operator=(const TracePageScene&) = delete;
};

// Runs the benchmarks of page drawing offscreen at a device pixel ratio of 1; the clean-up runs
// before the views go with the deferred deletions of their elements.
inline int RunOffscreenPageBenchmarks(int argc, char** argv, void (*cleanUp)() = nullptr)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_SCALE_FACTOR", "1", 1);
    QApplication application(argc, argv);
    GXColor::InitializeColors();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (cleanUp != nullptr)
        cleanUp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
}  // namespace GraphoniBench
