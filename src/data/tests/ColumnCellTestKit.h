#pragma once

// A column under a stand-in application (so broadcasts are delivered and the data world, ID 6,
// exists) with a listener that counts what the column broadcasts.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "NumberLists.h"
#include "data/GColumn.h"
#include "objects/GMsg.h"
#include "objects/tests/ApplicationStandIn.h"
#include "text/GRealNumbers.h"

namespace ColumnCellTest
{
using GRealNumbers::kNaN;
using GRealNumbers::kInf;
constexpr std::uint64_t kEnd = static_cast<std::uint64_t>(-1);

class Listener : public GStdObject
{
public:
    Listener() : GStdObject(kPageGraphCartesianType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kDataChanged)
        {
            ++dataChanged;
            lastData = data;
        }
        return GStdObject::Message(message, data);
    }
    int dataChanged = 0;
    void* lastData = nullptr;
};

class ColumnCells : public ::testing::Test
{
protected:
    ColumnCells()
    {
        m_dataSet = std::make_unique<GStdObject>(kDataSetType, m_application.World());
        m_column = std::make_unique<GColumn>(m_dataSet.get());
        m_column->RegisterListener(m_listener.GetID());
    }
    ~ColumnCells() override
    {
        m_column.reset();
        m_dataSet.reset();
    }

    GColumn& Column() { return *m_column; }
    int Broadcasts() const { return m_listener.dataChanged; }
    void Fill(const std::vector<double>& values)
    {
        for (double x : values)
            m_column->AddValueCell(x);
    }
    std::vector<double> Numbers() const
    {
        const auto numbers = m_column->GetCellNumbers();
        return std::vector<double>(numbers.begin(), numbers.end());
    }

    ObjectTest::ApplicationStandIn m_application;
    Listener m_listener;
    std::unique_ptr<GStdObject> m_dataSet;
    std::unique_ptr<GColumn> m_column;
};

// NaN equals NaN here.
using GraphoniTest::SameNumbers;
}  // namespace ColumnCellTest
