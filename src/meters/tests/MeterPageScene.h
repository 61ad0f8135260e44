#pragma once

// A page on show, the application's current page, with a data set of three columns; the meter
// tests put their meters and graphs on it.

#include <gtest/gtest.h>

#include <memory>

#include "DataHooks.h"
#include "MessageHooks.h"
#include "data/GColumn.h"
#include "page/GPage.h"
#include "page/tests/AccessibilityTestKit.h"

namespace MeterTest
{
class MeterPageScene : public ::testing::Test
{
protected:
    MeterPageScene()
    {
        CurrentPage() = page->GetID();
        app.m_pPage = page.get();
        SDataApplicationServices services = m_services.Previous();
        services.currentPageID = [] { return CurrentPage(); };
        m_services.Install(services);
    }
    ~MeterPageScene() override { CurrentPage() = 0; }

    // The current page's ID as the application answers it; 0 for no page on show.
    static StdIDT& CurrentPage()
    {
        static StdIDT id = 0;
        return id;
    }

    // The object, broadcasting, frontmost on the page.
    template <class T>
    T* Add(T* object)
    {
        object->EnableBroadcasting();
        page->GetChildPtrList().push_back(object);
        return object;
    }

    AccessibilityTest::ShownPageApp app;
    GraphoniTest::ApplicationObjectScope m_application{&app};
    GraphoniTest::DataApplicationServicesScope m_services;
    std::unique_ptr<GPage> page = std::make_unique<GPage>(&app);
    GStdObject dataSet{kDataSetType, nullptr};
    GColumn time{&dataSet}, temperature{&dataSet}, pressure{&dataSet};
};
}  // namespace MeterTest
