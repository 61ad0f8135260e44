#pragma once

// A small data world for the data-browser tests of both dialog hosts: two shown data sets and a
// hidden one, with columns and a function model.

#include <memory>
#include <vector>

#include "DataWorldScene.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"

struct DataBrowserWorld
{
    DataBrowserWorld()
    {
        run1 = AddDataSet(L"Run 1");
        time1 = GraphoniTest::AppendColumn(run1, L"Time", L"s");
        position1 = GraphoniTest::AppendColumn(run1, L"Position", L"m");
        model1 = new GStdObject(kFunctionModelType, run1);
        run1->GetChildPtrList().push_back(model1);
        run2 = AddDataSet(L"Run 2");
        time2 = GraphoniTest::AppendColumn(run2, L"Time", L"s");
        count2 = GraphoniTest::AppendColumn(run2, L"Count", L"");
        hidden = AddDataSet(L"Fit");
        hidden->SetShowInDataBrowser(false);
        hiddenColumn = GraphoniTest::AppendColumn(hidden, L"Fit Y", L"m");
    }

    GDataSet* AddDataSet(const cppstring& name)
    {
        dataSets.push_back(std::make_unique<GDataSet>(nullptr));
        dataSets.back()->SetName(name);
        return dataSets.back().get();
    }
    static StdIDT Id(const GStdObject* object) { return object->GetID(); }

    std::vector<std::unique_ptr<GDataSet>> dataSets;
    GDataSet* run1 = nullptr;
    GColumn* time1 = nullptr;
    GColumn* position1 = nullptr;
    GStdObject* model1 = nullptr;
    GDataSet* run2 = nullptr;
    GColumn* time2 = nullptr;
    GColumn* count2 = nullptr;
    GDataSet* hidden = nullptr;
    GColumn* hiddenColumn = nullptr;
};
