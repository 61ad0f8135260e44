#pragma once

// A page on show (0, 0, 10, 7.5) under an application object, and plain page objects on it that
// count what the page object base asks of them: redraws and in-place edits.

#include <gtest/gtest.h>

#include <vector>

#include "DataHooks.h"
#include "MessageHooks.h"
#include "objects/GMessenger.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "text/GTextUtils.h"

namespace UIObjectTest
{
inline StdIDT gCurrentPageID = 0;
inline StdIDT CurrentPageID() { return gCurrentPageID; }
// A text for a test's failure message.
using GUTF8Text::Narrow;

class CountingObject : public GUIObject
{
public:
    explicit CountingObject(GStdObject* parent, EStdObjectType type = kPageRectangleType) : GUIObject(type, parent) {}

    void Refresh() override
    {
        ++refreshes;
        GUIObject::Refresh();
    }
    bool ActivateLocalEdit(cppstring initialText) override
    {
        activations.push_back(initialText);
        return acceptsEdit;
    }
    bool DeactivateLocalEdit(bool keep) override
    {
        deactivations.push_back(keep);
        return true;
    }

    bool acceptsEdit = true;
    int refreshes = 0;
    std::vector<cppstring> activations;
    std::vector<bool> deactivations;
};

class Scene : public ::testing::Test
{
protected:
    Scene()
    {
        page.SetXBounds(GRealRect(0, 0, 10, 7.5));
        ShowPage(&page);
        SDataApplicationServices services = m_services.Previous();
        services.currentPageID = &CurrentPageID;
        m_services.Install(services);
        GMessenger::DeleteAllPendingMessages();
    }
    ~Scene() override
    {
        gCurrentPageID = 0;
        GMessenger::DeleteAllPendingMessages();
    }

    static void ShowPage(const GPage* shown) { gCurrentPageID = shown ? shown->GetID() : 0; }

    // A page object on the page, last in its order.
    CountingObject& Add(GPage* on = nullptr, EStdObjectType type = kPageRectangleType)
    {
        GPage* target = on ? on : &page;
        auto* object = new CountingObject(target, type);
        target->GetChildPtrList().push_back(object);
        return *object;
    }

    GStdObject application{kApplicationBrainType, nullptr};
    GraphoniTest::ApplicationObjectScope m_application{&application};
    GraphoniTest::DataApplicationServicesScope m_services;
    GPage page{&application};
};
}  // namespace UIObjectTest
