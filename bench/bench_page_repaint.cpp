// Repainting a page of 20 page elements whose drawing caches are valid, offscreen at a device
// pixel ratio of 1: the page's widget renders every element view, each compositing its cache.
// The same iteration runs the reference, a bare QPainter drawing 20 pixmaps of the same sizes at
// the same places onto the same image, and reports the ratio ("vs_reference"; 1 means as fast).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchPageScene.h"
#include "gx/GXColor.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "objects/GMessenger.h"
#include "page/GPage.h"
#include "page/GXQtPageHandles.h"
#include "page/GUIObject.h"
#include "page/MCPage.h"
#include "page/MCView.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr int kElements = 20;
constexpr int kPageWidth = 612;   // US Letter in points
constexpr int kPageHeight = 792;

void BM_RepaintPageFromValidCaches(benchmark::State& state)
{
    // Four columns of five elements, each 1.9 by 2 inches.
    GraphoniBench::TracePageScene scene(
        GraphoniBench::GridPlaces(kElements, 4, 0.25, 1.9, 2.0, 2.0, 2.1), 200, kPageWidth, kPageHeight);
    QImage image(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    scene.pageView.render(&image);  // fills every cache
    std::vector<QPixmap> pixmaps;
    std::vector<QRect> frames;
    for (GraphoniBench::TraceObject* object : scene.objects)
    {
        if (object->GetCachedImage() == nullptr || object->drawings != 1)
        {
            state.SkipWithError("the first pass did not fill every cache once");
            return;
        }
        pixmaps.push_back(*GXQt::Pixmap(object->GetCachedImage()));
        frames.push_back(GXQt::Widget(object->GetOSUIObjectPtr())->geometry());
    }
    QImage reference(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);

    double ours = 0;
    double bare = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        scene.pageView.render(&image);
        const auto rendered = Clock::now();
        {
            QPainter painter(&reference);
            painter.fillRect(reference.rect(), scene.pageView.palette().window());
            for (std::size_t i = 0; i < pixmaps.size(); ++i)
                painter.drawPixmap(frames[i].topLeft(), pixmaps[i]);
        }
        const auto referenced = Clock::now();
        const double seconds = std::chrono::duration<double>(rendered - start).count();
        ours += seconds;
        bare += std::chrono::duration<double>(referenced - rendered).count();
        state.SetIterationTime(seconds);
    }
    for (GraphoniBench::TraceObject* object : scene.objects)
        if (object->drawings != 1)
            state.SkipWithError("an element drew itself again although its cache was valid");
    state.counters["vs_reference"] = bare > 0 ? ours / bare : 0;
    state.counters["reference_ms"] = benchmark::Counter(bare * 1000.0 / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_RepaintPageFromValidCaches)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return GraphoniBench::RunOffscreenPageBenchmarks(argc, argv); }
