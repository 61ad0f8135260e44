#pragma once

// A data world for calculated-column tests under the application: one run with Time and Speed,
// calculated columns added with their sources under the source server, everything removed again
// at the end.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "collection/GSourceServer.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SColumnDataChange.h"
#include "document/GDocument.h"
#include "formula/GCalcColumnSource.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"

namespace CalcColumnTest
{
class Scene : public ::testing::Test
{
protected:
    Scene()
    {
        m_brain->ClearUndoAndRedo();
        m_brain.World()->DestroyDataWorld();
        GetSourceServer()->DeleteAllSources();
        GMessenger::DeleteAllPendingMessages();
        m_brain->GetDocument()->SetMathConstants({});
        m_run = m_brain.World()->AddNewDataSet(L"Run 1");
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
        GetSourceServer()->DeleteAllSources();
        m_brain.World()->DestroyDataWorld();
        m_brain->GetDocument()->SetMathConstants({});
        m_brain->ClearUndoAndRedo();
        m_brain->GetDocument()->SetDirty(false);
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

    GraphoniTest::BrainScope m_brain;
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
