#pragma once

// A data world for calculated-column tests without the application brain: one run with Time and
// Speed under an application root, calculated columns added with their sources under the source
// server, the document's math constants and smoothing and derivative points kept by the scene;
// everything removed again at the end.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DataHooks.h"
#include "DataWorldScene.h"
#include "FormulaHooks.h"
#include "collection/GSourceServer.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SColumnDataChange.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GFormulaDocument.h"
#include "formula/SMathConstant.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"

namespace CalcColumnTest
{
// What the document tells equations, as a new document has it: no math constants, 7 smoothing
// and 7 derivative points; installed while it lives.
class FormulaDocument
{
public:
    FormulaDocument() : m_queries(Queries()) { s_current = this; }
    ~FormulaDocument() { s_current = nullptr; }
    FormulaDocument(const FormulaDocument&) = delete;
    FormulaDocument& operator=(const FormulaDocument&) = delete;

    void SetMathConstants(const std::vector<SMathConstant>& constants) { m_constants = constants; }
    std::vector<SMathConstant> GetMathConstants() const { return m_constants; }
    void SetNumSmoothingPoints(unsigned count) { m_smoothingPoints = count; }
    void SetNumDerivativePoints(unsigned count) { m_derivativePoints = count; }

private:
    static SFormulaDocumentQueries Queries()
    {
        SFormulaDocumentQueries queries;
        queries.mathConstants = [] { return s_current->m_constants; };
        // A name met twice answers its last place, as the document's does.
        queries.mathConstantIndex = [](const cppstring& name) {
            for (std::size_t i = s_current->m_constants.size(); i-- > 0;)
            {
                if (s_current->m_constants[i].name == name)
                    return static_cast<long>(i);
            }
            return -1L;
        };
        queries.numSmoothingPoints = [] { return s_current->m_smoothingPoints; };
        queries.numDerivativePoints = [] { return s_current->m_derivativePoints; };
        queries.isLocaleChangedForWrite = [] { return false; };
        return queries;
    }

    static inline FormulaDocument* s_current = nullptr;
    std::vector<SMathConstant> m_constants;
    unsigned m_smoothingPoints = 7;
    unsigned m_derivativePoints = 7;
    GraphoniTest::FormulaDocumentQueriesScope m_queries;
};

class Scene : public ::testing::Test
{
protected:
    Scene() : m_calculations(Calculations())
    {
        m_scene.AddCoreObject(&m_server);
        m_run = m_scene.World()->AddNewDataSet(L"Run 1");
        m_time = m_run->AddNewColumn(L"Time");
        m_speed = m_run->AddNewColumn(L"Speed");
        for (double t : {0.0, 1.0, 2.0, 3.0})
        {
            m_time->AddValueCell(t);
            m_speed->AddValueCell(10 * t);
        }
    }
    ~Scene() override
    {
        GMessenger::DeleteAllPendingMessages();
        m_server.DeleteAllSources();
        m_scene.World()->DestroyDataWorld();
        m_scene.RemoveCoreObject(&m_server);
    }

    // A calculated column of the data set (the run when none is given), its source under the
    // source server; computed at once unless asked not to.
    GCalcColumnSource* AddCalculated(const cppstring& name, const cppstring& equation, GColumn** column = nullptr,
                                     GDataSet* dataSet = nullptr, bool compute = true)
    {
        GDataSet* target = dataSet != nullptr ? dataSet : m_run;
        GColumn* output = target->AddNewColumn(name);
        auto made = std::make_unique<GCalcColumnSource>(target);
        made->SetOutputColumnID(output->GetID());
        output->SetDataSourceID(made->GetID());
        made->SetEquation(equation);
        GCalcColumnSource* source = made.get();
        GetSourceServer()->AddNewSource(std::move(made));
        if (compute)
            source->Message(GMsg::kDataChanged, nullptr);
        if (column != nullptr)
            *column = output;
        return source;
    }
    static std::vector<double> Values(const GColumn* column) { return column->GetValueCellVectorWithNANs(); }

    // New calculated columns: the source computes its column, then the source server owns it, as
    // the application has it.
    static SCalculationSourceAccess Calculations()
    {
        SCalculationSourceAccess calculations = GCalcColumnSource::CalculationSourceAccess();
        calculations.startCalcColumnSource = [](std::unique_ptr<GStdObject> source, const cppstring& equation) {
            auto* calc = dynamic_cast<GCalcColumnSource*>(source.get());
            if (calc == nullptr || GetSourceServer() == nullptr)
                return;
            calc->SetEquation(equation);
            calc->InitSource();
            calc->FilterData(nullptr);
            source.release();
            GetSourceServer()->AddNewSource(std::unique_ptr<GDataSource>(calc));
        };
        return calculations;
    }

    GraphoniTest::DataWorldScene m_scene;
    GSourceServer m_server{m_scene.Root()};
    FormulaDocument m_document;
    GraphoniTest::CalculationSourcesScope m_calculations;
    GDataSet* m_run = nullptr;
    GColumn* m_time = nullptr;
    GColumn* m_speed = nullptr;
};

// Records what the columns it listens to announce, in order.
class Announcements : public GStdObject
{
public:
    struct SHeard
    {
        GMsg::EMessage message;
        StdIDT column;
        SColumnDataChange change;  // for message 95
        std::vector<double> values;  // the column's values when it spoke
        std::vector<std::vector<double>> watched;  // the values of the watched columns then
    };
    Announcements() : GStdObject(kPageGraphCartesianType, nullptr) {}
    void ListenTo(GColumn* column) { column->RegisterListener(GetID()); }
    // Columns whose values are taken down with every announcement heard.
    void Watch(const std::vector<const GColumn*>& columns) { m_watched = columns; }
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kDataChanged && data != nullptr)
        {
            const auto* column = static_cast<GColumn*>(data);
            heard.push_back({message, column->GetID(), {}, column->GetValueCellVectorWithNANs(), Watched()});
        }
        if (message == GMsg::kColumnDataChanged && data != nullptr)
        {
            const auto* change = static_cast<SColumnDataChange*>(data);
            const auto* column = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(change->column));
            heard.push_back({message, change->column, *change,
                             column != nullptr ? column->GetValueCellVectorWithNANs() : std::vector<double>(), Watched()});
        }
        return GStdObject::Message(message, data);
    }
    std::vector<SHeard> heard;

private:
    std::vector<std::vector<double>> Watched() const
    {
        std::vector<std::vector<double>> values;
        for (const GColumn* column : m_watched)
            values.push_back(column->GetValueCellVectorWithNANs());
        return values;
    }
    std::vector<const GColumn*> m_watched;
};
}  // namespace CalcColumnTest
