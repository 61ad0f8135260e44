#include "ObjectTree.h"
#include "CommaLocale.h"
#include "TestSupport.h"
#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <vector>

#include "app/GApplicationBrain.h"
#include "core/GUtils.h"
#include "data/GDataWorld.h"
#include "objects/GMessenger.h"
#include "prefs/GPreferences.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGApplicationBrainTest
{
namespace
{
using GraphoniTest::AddChild;
using GraphoniTest::BrainScope;
using GraphoniTest::TraceCapture;

}  // namespace

TEST(GApplicationBrain, FixedAnswersOfThisEdition)
{
    EXPECT_EQ(GApplicationBrain::GetApplicationName(), cppstring(L"Graphoni Lite"));
    EXPECT_FALSE(GApplicationBrain::SupportVM4InFilters());
    EXPECT_FALSE(GApplicationBrain::SupportALLVM4TypesInOpenSaveFilters());
    EXPECT_TRUE(GApplicationBrain::SupportALLVM4TypesInImportFilters());
}

TEST(GApplicationBrain, OwnsPreferencesAndTheDataWorld)
{
    BrainScope brain;
    EXPECT_EQ(GetAppBrain(), brain.get());
    EXPECT_EQ(brain->GetID(), 2u);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(2), brain.get());
    EXPECT_EQ(GetAppPrefs(), brain->GetPreferences());
    ASSERT_NE(brain->GetDataWorld(), nullptr);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(6), brain->GetDataWorld());
    EXPECT_EQ(brain->GetDataWorld()->GetParent(), brain.get());
}

TEST(GApplicationBrain, BrainIsGoneAfterItsDestruction)
{
    ASSERT_EQ(GetAppBrain(), nullptr) << "a brain outlived the test that made it";
    EXPECT_EQ(GMessenger::AppMessage(GMsg::kGetDecimalPointChar, nullptr), -1);
    {
        GApplicationBrain brain;
        EXPECT_EQ(GetAppBrain(), &brain);
    }
    EXPECT_EQ(GetAppBrain(), nullptr);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(2), nullptr);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(6), nullptr);
    wchar_t point = L'.';
    EXPECT_EQ(GMessenger::AppMessage(GMsg::kGetDecimalPointChar, &point), -1);
    EXPECT_EQ(point, L'.');
}

TEST(GApplicationBrain, DecimalPointMessageAnswersThePreferences)
{
    BrainScope brain;
    GraphoniTest::NumberLocaleScope locale;
    GPreferences* prefs = GetAppPrefs();

    wchar_t point = L'?';
    EXPECT_EQ(GMessenger::AppMessage(GMsg::kGetDecimalPointChar, &point), 0);
    EXPECT_EQ(point, L'.');

    prefs->SetLocale(GraphoniTest::CommaLocale());
    point = L'.';
    GMessenger::AppMessage(GMsg::kGetDecimalPointChar, &point);
    EXPECT_EQ(point, L',');
}

TEST(GApplicationBrain, DebugTraceMessageWithTextTracesItBare)
{
    BrainScope brain;
    TraceCapture capture;
    cppstring text = L"a note\rwith two lines";
    EXPECT_EQ(GMessenger::AppMessage(GMsg::kDebugTrace, &text), 0);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0], text);
}

TEST(GApplicationBrain, DebugTraceMessageDumpsTheWholeObjectTree)
{
    BrainScope brain;
    GDataWorld* world = brain->GetDataWorld();
    GStdObject* dataSet = AddChild(world, kDataSetType);

    TraceCapture capture;
    GMessenger::AppMessage(GMsg::kDebugTrace, nullptr);
    ASSERT_GE(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines().front(), cppstring(std::wstring(38, L'=')) + L"\r");
    EXPECT_EQ(capture.Lines().back().substr(0, 2), cppstring(L"\r\r"));

    // The brain, the data world and the data set each describe themselves: the data world hands
    // the message on to its data sets.
    const cppstring all = capture.All();
    size_t position = 0;
    for (StdIDT id : {StdIDT(2), StdIDT(6), dataSet->GetID()})
    {
        const cppstring mark = L" ID: " + std::to_wstring(id) + L" ";
        position = all.find(mark, position);
        EXPECT_NE(position, cppstring::npos) << "no description of object " << id;
        if (position == cppstring::npos)
            break;
    }

    world->GetChildPtrList().remove(dataSet);
    delete dataSet;
}
}  // namespace InGApplicationBrainTest
