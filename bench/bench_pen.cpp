// A long graph trace through the toolkit's pen against the painter's own polyline, and a screenful
// of markers, on a 72-dpi bitmap without anti-aliasing.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "gx/GXColor.h"
#include "gx/GXDrawing.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "gx/GXStPen.h"

namespace
{
constexpr int kTracePoints = 1'000'000;
constexpr int kMarkers = 100'000;
constexpr int kWidth = 2000;
constexpr int kHeight = 1000;

// A noisy sine across the bitmap, in inches.
const std::vector<SRealPoint>& Trace()
{
    static const std::vector<SRealPoint> trace = [] {
        std::vector<SRealPoint> points(kTracePoints);
        for (int i = 0; i < kTracePoints; ++i)
        {
            const double x = static_cast<double>(i) / kTracePoints * (kWidth - 20) + 10;
            const double y = kHeight / 2.0 + 400.0 * std::sin(i * 0.0005) + 20.0 * std::sin(i * 0.37);
            points[i] = SRealPoint(x / 72.0, y / 72.0);
        }
        return points;
    }();
    return trace;
}

struct Surface
{
    QImage image = GXQt::MakeBitmapImage(kWidth, kHeight, Qt::white);
    QPainter painter{&image};
    GXDrawingContext context;
    Surface()
    {
        GXQt::PreparePainter(painter, false);
        GXQt::BindContext(context, &painter, kRenderToOffscreenBitmap);
    }
};

void BM_PenPolyline(benchmark::State& state)
{
    const std::vector<SRealPoint>& trace = Trace();
    Surface surface;
    const SColor blue(0, 0, 0xFFFF);
    for (auto _ : state)
    {
        GXStPen pen(&surface.context, blue, 1.0 / 72.0, kTickStyleSolid, blue, kFillStyleHollow);
        pen.OSMoveTo(trace.front());
        for (std::size_t i = 1; i < trace.size(); ++i)
            pen.OSLineTo(trace[i]);
    }
    state.SetItemsProcessed(state.iterations() * kTracePoints);
}
BENCHMARK(BM_PenPolyline)->Unit(benchmark::kMillisecond);

void BM_RawDrawPolyline(benchmark::State& state)
{
    std::vector<QPointF> points;
    points.reserve(kTracePoints);
    for (const SRealPoint& p : Trace())
        points.emplace_back(p.x * 72.0, p.y * 72.0);
    Surface surface;
    QPen pen(QColor(0, 0, 255), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    for (auto _ : state)
    {
        surface.painter.setPen(pen);
        surface.painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
    state.SetItemsProcessed(state.iterations() * kTracePoints);
}
BENCHMARK(BM_RawDrawPolyline)->Unit(benchmark::kMillisecond);

// Argument: the marker style (1 filled circle, 9 hollow square, 16 filled plus).
void BM_Markers(benchmark::State& state)
{
    const auto style = static_cast<EPointProtectorStyle>(state.range(0));
    Surface surface;
    const SColor red(0xFFFF, 0, 0);
    const double size = 6.0 / 72.0;
    for (auto _ : state)
    {
        for (int i = 0; i < kMarkers; ++i)
        {
            const SRealPoint& p = Trace()[static_cast<std::size_t>(i) * (kTracePoints / kMarkers)];
            GXDrawing::XDrawPointProtector(&surface.context, p, style, red, size, 0.0);
        }
    }
    state.SetItemsProcessed(state.iterations() * kMarkers);
}
BENCHMARK(BM_Markers)->Arg(1)->Arg(9)->Arg(16)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    // Pens take platform colours from the application's palette: a headless application serves.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    GXColor::InitializeColors();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
