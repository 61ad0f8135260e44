#pragma once

// A document's data for the data world's commands: a real data world under a stand-in
// application object that records the application messages it hears (answering the data
// browser's view with a prepared one), the undo steps recorded, and dialogs answered by runners.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DataHooks.h"
#include "DataWorldScene.h"
#include "Hooks.h"
#include "HookScope.h"
#include "MessageHooks.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SDataBrowserState.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"

namespace DataWorldCommandsTest
{
using GraphoniTest::AdoptColumn;

inline cppstring Text(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }

// The undo labels recorded, in order.
inline std::vector<cppstring>& UndoSteps()
{
    static std::vector<cppstring> steps;
    return steps;
}
inline void RecordUndo(const cppstring& label, bool snapshot, bool keepRedo)
{
    EXPECT_TRUE(snapshot);
    EXPECT_FALSE(keepRedo);
    UndoSteps().push_back(label);
}

// The application object: what it hears, and the data browser's side of the view messages.
class Application : public GStdObject
{
public:
    Application() : GStdObject(kApplicationBrainType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        heard.push_back(message);
        if (message == GMsg::kGetDataBrowserState && data)
            *static_cast<SDataBrowserState*>(data) = view;
        if (message == GMsg::kSetDataBrowserState && data)
            restored.push_back(*static_cast<const SDataBrowserState*>(data));
        if (message == GMsg::kDataSetVisibilityChanged && data)
            visibilityIDs.push_back(*static_cast<const StdIDT*>(data));
        return 0;
    }
    // The application messages heard, in order, of those the commands send.
    std::vector<GMsg::EMessage> Commands() const
    {
        std::vector<GMsg::EMessage> kept;
        for (GMsg::EMessage message : heard)
            if (message != GMsg::kObjectChanged && message != GMsg::kOptionsChanged &&
                message != GMsg::kAttributesChanged && message != GMsg::kNameChanged && message != GMsg::kDataChanged &&
                message != GMsg::kColumnUnitsChanged)
                kept.push_back(message);
        return kept;
    }

    SDataBrowserState view;
    std::vector<GMsg::EMessage> heard;
    std::vector<SDataBrowserState> restored;
    std::vector<StdIDT> visibilityIDs;
};

class Document : public ::testing::Test
{
protected:
    Document() : m_application(&app)
    {
        GXColor::InitializeColors();
        UndoSteps().clear();
        SDataApplicationServices services;
        services.recordComboUndo = &RecordUndo;
        m_services.Install(services);
        m_world = std::make_unique<GDataWorld>(&app);
        run1 = AddDataSet(L"Run 1");
        run2 = AddDataSet(L"Run 2");
    }
    ~Document() override { m_world.reset(); }

    GDataSet* AddDataSet(const cppstring& name) { return GraphoniTest::AddDataSet(m_world.get(), name); }
    // A column that a source of the kind fills (calculated, FFT, histogram).
    GColumn* AddSourcedColumn(GDataSet* dataSet, const cppstring& name, EStdObjectType sourceType)
    {
        GColumn* column = GraphoniTest::AdoptColumn(dataSet, name);
        m_sources.push_back(std::make_unique<GStdObject>(sourceType, nullptr));
        column->SetDataSourceID(m_sources.back()->GetID());
        return column;
    }

    GDataWorld& World() { return *m_world; }

    Application app;
    GraphoniTest::ApplicationObjectScope m_application;
    GraphoniTest::DataApplicationServicesScope m_services;
    GraphoniTest::ColumnDialogRunnersScope m_dialogs;
    std::vector<std::unique_ptr<GStdObject>> m_sources;
    std::unique_ptr<GDataWorld> m_world;
    GDataSet* run1 = nullptr;
    GDataSet* run2 = nullptr;
};
}  // namespace DataWorldCommandsTest
