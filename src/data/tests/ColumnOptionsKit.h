#pragma once

// A document's data under a stand-in root (of the application brain's kind, the messenger's
// application object): a real data world with data sets and columns, a listener that records what
// a column broadcasts, and an alert responder that answers from a list and records the alerts.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "DataWorldScene.h"
#include "Hooks.h"
#include "HookScope.h"
#include "MessageHooks.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"

namespace ColumnOptionsTest
{
using GraphoniTest::AppendColumn;

// One alert as the user saw it.
struct SAlert
{
    cppstring text;                 // the whole text, as the caller gave it
    std::size_t buttons = 0;        // 1: a message, 2: a yes-or-no question
};

// The answers given to questions, in order (true Yes); messages take no answer.
inline std::deque<bool>& Answers()
{
    static std::deque<bool> answers;
    return answers;
}
inline std::vector<SAlert>& Alerts()
{
    static std::vector<SAlert> alerts;
    return alerts;
}

inline int Respond(const GUtils::SAlertRequest& request)
{
    // The box splits its text into a message and an informative text; join them again.
    cppstring text = request.message;
    if (!request.info.empty())
        text += L" " + request.info;
    Alerts().push_back({text, request.buttons.size()});
    if (request.buttons.size() < 2)
        return 0;
    if (Answers().empty())
    {
        ADD_FAILURE() << "a question that the test did not expect";
        return 1;
    }
    const bool yes = Answers().front();
    Answers().pop_front();
    return yes ? 0 : 1;
}

inline cppstring Text(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }

// Records the messages it hears, from whom they came.
class Listener : public GStdObject
{
public:
    Listener() : GStdObject(kPageGraphCartesianType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        heard.push_back(message);
        return GStdObject::Message(message, data);
    }
    // The messages heard, those the object base makes of every broadcast left out.
    std::vector<GMsg::EMessage> heard;
};

class Document : public ::testing::Test
{
protected:
    Document() : m_application(&m_root)
    {
        GXColor::InitializeColors();
        Answers().clear();
        Alerts().clear();
        m_world = std::make_unique<GDataWorld>(&m_root);
        run1 = AddDataSet(L"Run 1");
    }
    ~Document() override
    {
        m_world.reset();
        Answers().clear();
    }

    GDataSet* AddDataSet(const cppstring& name) { return GraphoniTest::AppendDataSet(m_world.get(), name); }
    // The listener hears the column from here on.
    void Listen(GColumn* column)
    {
        m_listener.heard.clear();
        column->RegisterListener(m_listener.GetID());
    }
    const std::vector<GMsg::EMessage>& Heard() const { return m_listener.heard; }

    GDataWorld& World() { return *m_world; }

    GStdObject m_root{kApplicationBrainType, nullptr};
    GraphoniTest::ApplicationObjectScope m_application;
    GraphoniTest::AlertResponderScope m_answers{&Respond};
    std::unique_ptr<GDataWorld> m_world;
    Listener m_listener;
    GDataSet* run1 = nullptr;
};
}  // namespace ColumnOptionsTest
