#pragma once

// A data world for the tests of data-set options, rows, colours and of adding and moving data:
// an application object that keeps the application messages it is sent (and answers the data
// browser's view state), the undo steps recorded, and the palette and colour-family preference.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BasePreferences.h"
#include "DataHooks.h"
#include "DataWorldScene.h"
#include "HookScope.h"
#include "MessageHooks.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SDataBrowserState.h"
#include "gx/GXColor.h"
#include "objects/GMsg.h"
#include "objects/GMessenger.h"

namespace DataSetOpsTest
{
using GraphoniTest::AppendColumn;

// The application as far as the data world speaks to it.
class Application : public GStdObject
{
public:
    Application() : GStdObject(kApplicationBrainType, nullptr) {}

    long Message(GMsg::EMessage message, void* data) override
    {
        messages.push_back(message);
        if (message == GMsg::kGetDataBrowserState && data)
            *static_cast<SDataBrowserState*>(data) = browserState;
        if (message == GMsg::kSetDataBrowserState && data)
            appliedStates.push_back(*static_cast<SDataBrowserState*>(data));
        if (message == GMsg::kNewDataObjects && data)
            newObjects.push_back(*static_cast<StdIDVector*>(data));
        return 0;
    }

    // Only the messages a data command sends the data browser and views, in order.
    std::vector<GMsg::EMessage> BrowserMessages() const
    {
        std::vector<GMsg::EMessage> kept;
        for (GMsg::EMessage message : messages)
        {
            if (message == GMsg::kGetDataBrowserState || message == GMsg::kSetDataBrowserState ||
                message == GMsg::kSyncDataBrowser || message == GMsg::kNewDataObjects)
                kept.push_back(message);
        }
        return kept;
    }

    std::vector<GMsg::EMessage> messages;
    SDataBrowserState browserState;
    std::vector<SDataBrowserState> appliedStates;
    std::vector<StdIDVector> newObjects;
};

// Hears what an object broadcasts.
class Listener : public GStdObject
{
public:
    Listener() : GStdObject(kDataType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        heard.push_back({message, data});
        return 0;
    }
    struct SHeard
    {
        GMsg::EMessage message;
        void* data;
    };
    std::vector<SHeard> heard;
};

inline std::vector<cppstring>& UndoLabels()
{
    static std::vector<cppstring> labels;
    return labels;
}

class DataWorldTest : public ::testing::Test
{
protected:
    DataWorldTest()
    {
        GXColor::InitializeColors();
        UndoLabels().clear();
        SDataApplicationServices services;
        services.recordComboUndo = [](const cppstring& label, bool, bool) { UndoLabels().push_back(label); };
        m_services.Install(services);
        m_world = std::make_unique<GDataWorld>(nullptr);
    }
    ~DataWorldTest() override { m_world.reset(); }

    GDataSet* AddDataSet(const cppstring& name) { return GraphoniTest::AppendDataSet(m_world.get(), name); }
    // The kit's column with its colour and marker chosen, as a new one gets them.
    static GColumn* AddChosenColumn(GDataSet* dataSet, const cppstring& name, const cppstring& units = cppstring())
    {
        GColumn* column = GraphoniTest::AppendColumn(dataSet, name, units);
        dataSet->ChooseColumnColor(column);
        return column;
    }
    static void AddValues(GColumn* column, const std::vector<double>& values)
    {
        for (double value : values)
            column->AddValueCell(value);
    }

    GDataWorld& World() { return *m_world; }

    Application m_application;
    GraphoniTest::ApplicationObjectScope m_applicationScope{&m_application};
    GraphoniTest::BasePreferencesScope m_preferences;
    GraphoniTest::DataApplicationServicesScope m_services;
    std::unique_ptr<GDataWorld> m_world;
};
}  // namespace DataSetOpsTest
