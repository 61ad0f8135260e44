#pragma once

// A shown page with graphs and meters as the accessibility object sees them through its queries,
// and audio output that records instead of sounding. For the accessibility tests only.

#include <algorithm>
#include <atomic>
#include <string>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "AccessibilityHooks.h"
#include "MessageHooks.h"
#include "objects/GMsg.h"
#include "page/GAccessibility.h"
#include "page/GPage.h"

namespace AccessibilityTest
{
// The application object as far as the accessibility object asks it: the page on show.
class ShownPageApp : public GStdObject
{
public:
    ShownPageApp() : GStdObject(kApplicationBrainType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kGetCurrentPage && data != nullptr)
        {
            *static_cast<GPage**>(data) = m_pPage;
            return 1;
        }
        return GStdObject::Message(message, data);
    }
    GPage* m_pPage = nullptr;
};

struct FakeGraph
{
    StdIDVector traces;       // every trace
    StdIDVector hidden;       // those not visible
    StdIDVector audio;        // the sonified ones
    StdIDVector right;        // those on the right Y axis
    SAudioGraphRanges ranges;
    std::vector<double> ticks;
    StdIDT base = 0;
};

struct FakeMeter
{
    bool audio = false;
    StdIDT column = 0;
};

// What the graphs, meters and the document answer; one scene at a time.
struct Scene
{
    std::map<StdIDT, FakeGraph> graphs;
    std::map<StdIDT, FakeMeter> meters;
    std::map<StdIDT, double (*)(double)> models;
    StdIDVector selected;
    int dirtyCount = 0;
    std::vector<std::pair<StdIDT, unsigned long>> meterTones;  // (meter, tone number) in call order
    bool collecting = false;

    static Scene*& Current()
    {
        static Scene* scene = nullptr;
        return scene;
    }
    static SAccessibilityPageQueries Queries()
    {
        SAccessibilityPageQueries q;
        q.isGraph2D = [](StdIDT id) { return Current()->graphs.count(id) > 0; };
        q.traceIDs = [](StdIDT id, bool visibleOnly) {
            StdIDVector out;
            const FakeGraph& g = Current()->graphs.at(id);
            for (StdIDT t : g.traces)
                if (!visibleOnly || std::find(g.hidden.begin(), g.hidden.end(), t) == g.hidden.end())
                    out.push_back(t);
            return out;
        };
        q.audioTraceIDs = [](StdIDT id) { return Current()->graphs.at(id).audio; };
        q.setAudioTraceIDs = [](StdIDT id, const StdIDVector& ids) {
            FakeGraph& g = Current()->graphs.at(id);
            const bool changed = g.audio != ids;
            g.audio = ids;
            return changed;
        };
        q.isRightYAxisTraceID = [](StdIDT id, StdIDT trace) {
            const FakeGraph& g = Current()->graphs.at(id);
            return std::find(g.right.begin(), g.right.end(), trace) != g.right.end();
        };
        q.getRanges = [](StdIDT id, SAudioGraphRanges* r) {
            *r = Current()->graphs.at(id).ranges;
            return true;
        };
        q.baseTicks = [](StdIDT id) { return Current()->graphs.at(id).ticks; };
        q.baseIDFromTraceID = [](StdIDT id, StdIDT) { return Current()->graphs.at(id).base; };
        q.fitDescription = [](StdIDT, StdIDT trace) -> cppstring { return L"Fit " + std::to_wstring(trace); };
        q.functionModelValue = [](StdIDT model, double x, double* y) {
            auto found = Current()->models.find(model);
            if (found == Current()->models.end())
                return false;
            *y = found->second(x);
            return true;
        };
        q.selectedGraphs = [](const GPage*) { return Current()->selected; };
        q.isAudioMeter = [](StdIDT id) { return Current()->meters.at(id).audio; };
        q.setAudioMeter = [](StdIDT id, bool audio) {
            FakeMeter& m = Current()->meters.at(id);
            const bool changed = m.audio != audio;
            m.audio = audio;
            return changed;
        };
        q.startMeterTone = [](StdIDT id, unsigned long tone) { Current()->meterTones.emplace_back(id, tone); };
        q.meterColumnID = [](StdIDT id) { return Current()->meters.at(id).column; };
        q.setDocumentDirty = []() { ++Current()->dirtyCount; };
        return q;
    }
};

// Thread bodies and sounds that record.
struct Output
{
    static std::vector<ESound>& Sounds()
    {
        static std::vector<ESound> sounds;
        return sounds;
    }
    static long EndsAtOnce(void*) { return 0; }
    static long RunsUntilStopped(void* param)
    {
        auto* self = static_cast<GAccessibility*>(param);
        while (!self->IsThreadStop())
            std::this_thread::yield();
        return 0;
    }
    static bool NeverStarts(GQLBThread*, EThreadPriority) { return false; }
    static void Record(ESound sound) { Sounds().push_back(sound); }

    // Bodies that run until stopped, recorded sounds.
    static SAccessibilityAudioOutput Running()
    {
        SAccessibilityAudioOutput output;
        output.toneBody = &RunsUntilStopped;
        output.traceBody = &RunsUntilStopped;
        output.playSound = &Record;
        return output;
    }
};

// A page on show made of plain objects of the page-object kinds, with the scene's answers.
class PageFixture
{
public:
    PageFixture() : m_app(), m_appScope(&m_app), m_queries(Scene::Queries()), m_output(Output::Running())
    {
        Scene::Current() = &m_scene;
        m_page = std::make_unique<GPage>(nullptr);
        m_app.m_pPage = m_page.get();
        Output::Sounds().clear();
    }
    ~PageFixture() { Scene::Current() = nullptr; }

    // A page object of the kind, last in the page's order.
    StdIDT AddObject(EStdObjectType type)
    {
        auto* object = new GStdObject(type, m_page.get());
        m_page->InsertObject(object, 0, true);
        return object->GetID();
    }
    StdIDT AddGraph(FakeGraph graph)
    {
        const StdIDT id = AddObject(kPageGraphCartesianType);
        m_scene.graphs[id] = std::move(graph);
        return id;
    }
    StdIDT AddMeter(EStdObjectType type, FakeMeter meter)
    {
        const StdIDT id = AddObject(type);
        m_scene.meters[id] = meter;
        return id;
    }
    void HidePage() { m_app.m_pPage = nullptr; }

    Scene m_scene;
    ShownPageApp m_app;
    GraphoniTest::ApplicationObjectScope m_appScope;
    GraphoniTest::AccessibilityPageQueriesScope m_queries;
    GraphoniTest::AccessibilityAudioOutputScope m_output;
    std::unique_ptr<GPage> m_page;
};
}  // namespace AccessibilityTest
