// A data set's columns and how calculated columns depend on others.
#include <gtest/gtest.h>

#include "data/GColumn.h"
#include "data/GDataSet.h"

namespace
{
GColumn* AddColumn(GDataSet& dataSet)
{
    auto* column = new GColumn(&dataSet);
    dataSet.GetChildPtrList().push_back(column);
    return column;
}

TEST(GDataSet, ListsColumnsInChildOrderAndCalculatedOnesOnlyWhenAsked)
{
    GDataSet dataSet(nullptr);
    GColumn* time = AddColumn(dataSet);
    auto* model = new GStdObject(kFunctionModelType, &dataSet);
    dataSet.GetChildPtrList().push_back(model);
    GColumn* speed = AddColumn(dataSet);
    speed->SetCalculationInputs({time->GetID()}, 1);
    GColumn* position = AddColumn(dataSet);

    EXPECT_EQ(dataSet.GetColumnIDs(true), (StdIDVector{time->GetID(), speed->GetID(), position->GetID()}));
    EXPECT_EQ(dataSet.GetColumnIDs(false), (StdIDVector{time->GetID(), position->GetID()}));
    EXPECT_EQ(dataSet.GetColumn(speed->GetID()), speed);
    EXPECT_EQ(dataSet.GetColumn(model->GetID()), nullptr) << "a function model is no column";
    EXPECT_EQ(dataSet.GetColumn(0), nullptr);
}

TEST(GColumn, DependsOnItselfAndOnWhatItsCalculationReads)
{
    GDataSet dataSet(nullptr);
    GColumn* a = AddColumn(dataSet);
    GColumn* b = AddColumn(dataSet);
    GColumn* c = AddColumn(dataSet);
    GColumn* other = AddColumn(dataSet);
    b->SetCalculationInputs({a->GetID()}, 1);
    c->SetCalculationInputs({b->GetID(), 999999}, 3);  // an input that is gone is passed over

    EXPECT_TRUE(a->IsDependentOn(a->GetID()));
    EXPECT_TRUE(c->IsDependentOn(a->GetID())) << "through b";
    EXPECT_FALSE(a->IsDependentOn(c->GetID()));
    EXPECT_FALSE(c->IsDependentOn(other->GetID()));
    EXPECT_EQ(a->GetNumDependentPoints(), 1);
    EXPECT_EQ(c->GetNumDependentPoints(), 3);

    // Formulas that read each other in a circle still give an answer.
    a->SetCalculationInputs({c->GetID()}, 1);
    EXPECT_FALSE(a->IsDependentOn(other->GetID()));
    EXPECT_TRUE(a->IsDependentOn(b->GetID()));
}
}  // namespace
