// Redrawing a page, offscreen at a device pixel ratio of 1, on a US Letter page (612 x 792 points)
// with graph paper on. Budgets: 16 ms for a redraw from valid caches, 100 ms for a full re-render.
//
// BM_RedrawFiftyObjectsFromValidCaches: the page draws its background and graph paper
// (GPage::XDraw) and its view composites 50 element views whose caches are valid. The reference,
// in the same iteration: a bare QPainter filling the page colour, drawing the same grid lines and
// the same 50 pixmaps at the same places.
//
// BM_FullRerenderOfGraphsHoldingData: the stated mix is six Cartesian graphs of the document,
// each with a base column and two traces of 2,000 rows (24,000 points in all); every iteration
// invalidates every cache (GPage::Refresh) and renders the page, so each graph draws itself anew.
// The reference draws the same twelve traces as bare QPainter polylines into the graphs' frames.
//
// Each reports "vs_reference" (our time over the reference's; 1 means as fast) and its budget as
// "goal_ms".
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchBrain.h"
#include "BenchPageScene.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "graph/GUIGraph2D.h"
#include "gx/GXColor.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GXQtPageHandles.h"
#include "page/GUIObject.h"
#include "page/MCPage.h"
#include "page/MCView.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr int kPageWidth = 612;
constexpr int kPageHeight = 792;
constexpr int kObjects = 50;
constexpr int kGraphs = 6;
constexpr int kRows = 2000;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// The page's own grid, as the reference draws it: a quarter inch apart, none on an edge.
void DrawBareGrid(QPainter& painter)
{
    painter.setPen(QPen(QColor(100, 149, 237), 0));
    for (double y = 18; y < kPageHeight; y += 18)
        painter.drawLine(QPointF(0, y), QPointF(kPageWidth, y));
    for (double x = 18; x < kPageWidth; x += 18)
        painter.drawLine(QPointF(x, 0), QPointF(x, kPageHeight));
}

// Draws the page's background through its own drawing, then composites its element views.
void RenderPage(GPage& page, MCPage& view, QImage& image)
{
    QPainter painter(&image);
    GXQt::PreparePainter(painter, false);
    GXDrawingContext context;
    GXQt::BindContext(context, &painter, kRenderToScreen);
    page.XDraw(&context);
    view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

void PrepareGraphPaper(GPage& page)
{
    page.SetXBounds(GRealRect(0, 0, kPageWidth / 72.0, kPageHeight / 72.0));
    page.SetGraphPaper(true);
    page.SetGraphPaperLineSpacing(0.25);
}

void BM_RedrawFiftyObjectsFromValidCaches(benchmark::State& state)
{
    // Five columns of ten objects, each 1.5 by 0.95 inches.
    GraphoniBench::TracePageScene scene(
        GraphoniBench::GridPlaces(kObjects, 5, 0.2, 1.5, 0.95, 1.6, 1.05), 100, kPageWidth, kPageHeight);
    PrepareGraphPaper(scene.page);
    QImage image(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
    RenderPage(scene.page, scene.pageView, image);  // fills every cache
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
    const QColor pageColor = GXQt::ToQColor(scene.page.GetPageColor());
    QImage reference(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);

    double ours = 0;
    double bare = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        RenderPage(scene.page, scene.pageView, image);
        const auto rendered = Clock::now();
        {
            QPainter painter(&reference);
            painter.fillRect(reference.rect(), pageColor);
            DrawBareGrid(painter);
            for (std::size_t i = 0; i < pixmaps.size(); ++i)
                painter.drawPixmap(frames[i].topLeft(), pixmaps[i]);
        }
        const auto referenced = Clock::now();
        ours += Seconds(start, rendered);
        bare += Seconds(rendered, referenced);
        state.SetIterationTime(Seconds(start, rendered));
    }
    for (GraphoniBench::TraceObject* object : scene.objects)
        if (object->drawings != 1)
            state.SkipWithError("an object drew itself again although its cache was valid");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["vs_reference"] = bare > 0 ? ours / bare : 0;
    state.counters["reference_ms"] = bare * 1000.0 / iterations;
    state.counters["goal_ms"] = 16;
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_RedrawFiftyObjectsFromValidCaches)->UseManualTime()->Unit(benchmark::kMillisecond);

// The document's page with six graphs holding data, each graph's data mapped to its frame for
// the reference.
struct GraphScene
{
    GApplicationBrain* brain = GraphoniBench::Brain();
    GPage* page = brain->GetDocument()->GetCurrentPage();
    MCPage pageView;
    std::vector<StdIDT> graphIDs;
    std::vector<QPolygonF> referenceTraces;

    GraphScene()
    {
        GraphoniBench::EmptyDocument(brain);
        pageView.resize(kPageWidth, kPageHeight);
        page->SetXOSUIObjectPtr(GXQt::ViewHandle(&pageView));
        page->SetXDrawingContextPtr(pageView.drawingContext());
        PrepareGraphPaper(*page);
        for (int g = 0; g < kGraphs; ++g)
        {
            GDataSet* dataSet = brain->GetDataWorld()->AddNewDataSet(L"Run");
            GColumn* time = dataSet->AddNewColumn(L"Time");
            GColumn* first = dataSet->AddNewColumn(L"Position");
            GColumn* second = dataSet->AddNewColumn(L"Velocity");
            for (int row = 0; row < kRows; ++row)
            {
                const double t = row * 0.01;
                time->AddValueCell(t);
                first->AddValueCell(std::sin(t * (g + 1)));
                second->AddValueCell(std::cos(t * (g + 2)) * 0.5);
            }
            const StdIDT id = page->CreateNewUIObject(GMsg::kCreateGraphCartesian, nullptr);
            auto* graph = dynamic_cast<GUIGraph2D*>(page->GetChildPtrByID(id));
            if (graph == nullptr)
                continue;
            graph->SetBaseColumnID(time->GetID(), true);
            graph->AppendTraceID(first->GetID(), time->GetID());
            graph->AppendTraceID(second->GetID(), time->GetID());
            const double left = 0.3 + (g % 2) * 4.1;
            const double top = 0.3 + (g / 2) * 3.5;
            graph->SetXBounds(GRealRect(left, top, left + 3.9, top + 3.3));
            if (graph->GetOSUIObjectPtr() == nullptr)
                graph->OS_XInitializeOSUIObject(page);
            graphIDs.push_back(id);
            for (const double scale : {1.0, 0.5})
            {
                QPolygonF trace;
                for (int row = 0; row < kRows; ++row)
                {
                    const double t = row * 0.01;
                    const double v = scale == 1.0 ? std::sin(t * (g + 1)) : std::cos(t * (g + 2)) * 0.5;
                    trace << QPointF(left * 72 + 280.8 * row / kRows, top * 72 + 118.8 * (1 - v));
                }
                referenceTraces.push_back(trace);
            }
        }
        page->ClearAutoArrangePending();
    }
    ~GraphScene()
    {
        page->DeleteGUIObjects(StdIDVector(graphIDs.begin(), graphIDs.end()));
        page->SetXDrawingContextPtr(nullptr);
        page->SetXOSUIObjectPtr(nullptr);
        GraphoniBench::EmptyDocument(brain);
    }
};

void BM_FullRerenderOfGraphsHoldingData(benchmark::State& state)
{
    GraphScene scene;
    if (scene.graphIDs.size() != static_cast<std::size_t>(kGraphs))
    {
        state.SkipWithError("the document did not make six graphs");
        return;
    }
    QImage image(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
    QImage reference(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
    const QColor pageColor = GXQt::ToQColor(scene.page->GetPageColor());

    double ours = 0;
    double bare = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        scene.page->Refresh();
        RenderPage(*scene.page, scene.pageView, image);
        const auto rendered = Clock::now();
        {
            QPainter painter(&reference);
            painter.fillRect(reference.rect(), pageColor);
            DrawBareGrid(painter);
            painter.setPen(QPen(QColor(20, 60, 200), 1.0));
            for (const QPolygonF& trace : scene.referenceTraces)
                painter.drawPolyline(trace);
        }
        const auto referenced = Clock::now();
        ours += Seconds(start, rendered);
        bare += Seconds(rendered, referenced);
        state.SetIterationTime(Seconds(start, rendered));
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["vs_reference"] = bare > 0 ? ours / bare : 0;
    state.counters["reference_ms"] = bare * 1000.0 / iterations;
    state.counters["goal_ms"] = 100;
    state.SetItemsProcessed(state.iterations() * kGraphs * 2 * kRows);
}
BENCHMARK(BM_FullRerenderOfGraphsHoldingData)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return GraphoniBench::RunOffscreenPageBenchmarks(argc, argv, &GraphoniBench::DropBrain); }
