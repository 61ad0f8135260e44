// Editing columns through the data world: which editor a column opens in, what one dialog for
// several columns shows and applies, the undo step and the data browser's view around it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "DataWorldCommandsKit.h"
#include "data/GCalculationSources.h"
#include "data/GDataCollectionQueries.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataWorldEditColumnsTest
{
namespace
{
using namespace DataWorldCommandsTest;
using IDs = std::vector<StdIDT>;

// What the dialogs were shown, in order.
struct SDialogsRun
{
    std::vector<std::string> order;
    std::vector<IDs> manualColumns;
    std::vector<IDs> calcColumns;
    std::vector<SColumnOptions> fftHistRecords;
};

class EditColumns : public Document
{
protected:
    EditColumns()
    {
        manual1 = AdoptColumn(run1, L"Time");
        calc1 = AddSourcedColumn(run1, L"Speed", kSourceCalcColumnType);
        fft2 = AddSourcedColumn(run2, L"FFT", kSourceFFTType);
        manual2 = AdoptColumn(run2, L"Position");
        histogram2 = AddSourcedColumn(run2, L"Counts", kSourceHistogramType);
    }

    // Dialogs that note what they showed and answer with ok (after edit, when given).
    void AnswerDialogs(bool ok, std::function<void(SManualColumnMultiDlgOptions*)> editManual = {},
                       std::function<void(SColumnOptions*)> editFFTHist = {})
    {
        GDialogs::SColumnDialogRunners runners;
        runners.manualColumn = [this, ok, editManual](SManualColumnMultiDlgOptions* record) {
            run.order.push_back("manual");
            run.manualColumns.push_back(record->definition.columnIDs);
            if (editManual)
                editManual(record);
            return ok;
        };
        runners.calcColumn = [this, ok](SCalcColumnMultiDlgOptions* record) {
            run.order.push_back("calculated");
            run.calcColumns.push_back(record->definition.columnIDs);
            return ok;
        };
        runners.fftHistColumn = [this, ok, editFFTHist](SColumnOptions* record) {
            run.order.push_back("fft");
            run.fftHistRecords.push_back(*record);
            if (editFFTHist)
                editFFTHist(record);
            return ok;
        };
        m_dialogs.Install(runners);
    }

    static StdIDT Id(const GStdObject* object) { return object->GetID(); }

    GColumn* manual1 = nullptr;
    GColumn* calc1 = nullptr;
    GColumn* fft2 = nullptr;
    GColumn* manual2 = nullptr;
    GColumn* histogram2 = nullptr;
    SDialogsRun run;
};

TEST_F(EditColumns, EachColumnOpensTheEditorThatSuitsIt)
{
    AnswerDialogs(false);
    const struct
    {
        GColumn* column;
        const char* editor;
    } cases[] = {{manual1, "manual"}, {calc1, "calculated"}, {fft2, "fft"}, {histogram2, "fft"}};
    for (const auto& c : cases)
    {
        run = {};
        const StdIDT id = Id(c.column);
        World().EditColumn(&id);
        EXPECT_EQ(run.order, (std::vector<std::string>{c.editor})) << c.editor;
    }
    // Null does nothing.
    run = {};
    World().EditColumn(nullptr);
    EXPECT_TRUE(run.order.empty());
}

TEST_F(EditColumns, SeveralColumnsAreSplitIntoThreeEditorsRunInTurn)
{
    AnswerDialogs(false);
    const IDs chosen{Id(histogram2), Id(calc1), Id(manual2), Id(manual1), Id(fft2)};
    World().EditColumns(&chosen);
    EXPECT_EQ(run.order, (std::vector<std::string>{"manual", "calculated", "fft"}));
    EXPECT_EQ(run.manualColumns, (std::vector<IDs>{{Id(manual2), Id(manual1)}}));
    EXPECT_EQ(run.calcColumns, (std::vector<IDs>{{Id(calc1)}}));

    // An editor with an empty list shows nothing.
    run = {};
    const IDs oneManualOneCalculated{Id(manual1), Id(calc1)};
    World().EditColumns(&oneManualOneCalculated);
    EXPECT_EQ(run.order, (std::vector<std::string>{"manual", "calculated"}));
    EXPECT_EQ(run.manualColumns, (std::vector<IDs>{{Id(manual1)}}));
}

TEST_F(EditColumns, CancelChangesNothingAndRecordsNoUndoStep)
{
    AnswerDialogs(false, [](SManualColumnMultiDlgOptions* record) {
        record->definition.setUnits = true;
        record->definition.units = L"km";
    });
    const IDs chosen{Id(manual1), Id(manual2), Id(fft2)};
    World().EditColumns(&chosen);
    EXPECT_EQ(run.order.size(), 2u);
    EXPECT_TRUE(UndoSteps().empty());
    EXPECT_EQ(manual1->GetUnits(), L"");
    // The view was fetched, but the browser is not rebuilt for a cancelled edit.
    EXPECT_EQ(app.Commands(), (std::vector<GMsg::EMessage>{GMsg::kGetDataBrowserState}));
}

// The collection settings' headers that an edit renamed.
std::vector<std::pair<StdIDT, cppstring>>& HeaderUpdates()
{
    static std::vector<std::pair<StdIDT, cppstring>> updates;
    return updates;
}

TEST_F(EditColumns, OneDialogForSeveralManualColumnsAppliesWhatTheUserGave)
{
    manual1->SetUnits(L"s");
    manual2->SetUnits(L"m");
    HeaderUpdates().clear();
    SDataCollectionQueries queries;
    queries.updateCollectionColumnHeader = [](StdIDT id, const cppstring& name, const cppstring&, const cppstring& units) {
        HeaderUpdates().emplace_back(id, name + L"/" + units);
        return true;
    };
    GraphoniTest::DataCollectionQueriesScope controller(queries);
    app.view.m_SelectedItemIDs = {Id(manual2)};
    app.view.m_ExpandedItemIDs = {Id(run2)};

    bool unitsShared = true;
    AnswerDialogs(true, [&unitsShared](SManualColumnMultiDlgOptions* record) {
        unitsShared = record->definition.setUnits;
        record->definition.setShortName = true;
        record->definition.shortName = L"X";
    });
    const IDs chosen{Id(manual1), Id(manual2)};
    World().EditManualColumns(&chosen);

    // The units differ, so they show as not shared and stay as they were.
    EXPECT_FALSE(unitsShared);
    EXPECT_EQ(manual1->GetUnits(), L"s");
    EXPECT_EQ(manual2->GetUnits(), L"m");
    EXPECT_EQ(manual1->GetShortName(), L"X");
    EXPECT_EQ(manual2->GetShortName(), L"X");
    EXPECT_EQ(UndoSteps(), (std::vector<cppstring>{Text(L"IDSX_CURRENTCOLUMNOPTIONS")}));
    EXPECT_EQ(HeaderUpdates(), (std::vector<std::pair<StdIDT, cppstring>>{{Id(manual1), L"Time/s"}, {Id(manual2), L"Position/m"}}));
    // The view fetched before the dialog comes back after the browser rebuilt.
    EXPECT_EQ(app.Commands(), (std::vector<GMsg::EMessage>{GMsg::kGetDataBrowserState, GMsg::kSyncDataBrowser,
                                                           GMsg::kSetDataBrowserState}));
    ASSERT_EQ(app.restored.size(), 1u);
    EXPECT_EQ(app.restored[0].m_SelectedItemIDs, app.view.m_SelectedItemIDs);
    EXPECT_EQ(app.restored[0].m_ExpandedItemIDs, app.view.m_ExpandedItemIDs);
}

TEST_F(EditColumns, SeveralManualColumnsOpenFromTheFirstsMarkerSizeWithoutGenerationOrSensor)
{
    manual1->SetPointProtectorSize(kPPSize2);
    manual2->SetPointProtectorSize(kPPSize4);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    manual1->SetErrorValue(nan);
    manual2->SetErrorValue(nan);
    SManualColumnMultiDlgOptions shown;
    AnswerDialogs(true, [&shown](SManualColumnMultiDlgOptions* record) { shown = *record; });
    const IDs chosen{Id(manual1), Id(manual2)};
    World().EditManualColumns(&chosen);

    EXPECT_TRUE(shown.options.setMarkerSize);
    EXPECT_EQ(shown.options.markerSize, kPPSize2);
    // Not a number on both sides is no common value to show.
    EXPECT_FALSE(shown.options.setErrorValue);
    EXPECT_FALSE(shown.definition.generateValues);
    EXPECT_FALSE(shown.definition.hasSensor);
    // OK gives every column the first one's size.
    EXPECT_EQ(manual1->GetPointProtectorSize(), kPPSize2);
    EXPECT_EQ(manual2->GetPointProtectorSize(), kPPSize2);
    EXPECT_TRUE(std::isnan(manual2->GetErrorValue()));
}

TEST_F(EditColumns, TheManualRecordNamesEveryIDGivenAndKeepsTheFirstsTimeOfDayFormat)
{
    manual1->SetTimeOfDayFormat(L"hh:mm");
    manual2->SetTimeOfDayFormat(L"mm:ss");
    const SManualColumnMultiDlgOptions first = manual1->GetManualColumnMultiDlgOptions();
    SManualColumnMultiDlgOptions shown;
    AnswerDialogs(false, [&shown](SManualColumnMultiDlgOptions* record) { shown = *record; });
    const IDs chosen{Id(manual1), 987654321, Id(manual2)};
    World().EditManualColumns(&chosen);

    EXPECT_EQ(shown.definition.columnIDs, chosen) << "an ID of no column stays in the list";
    EXPECT_EQ(shown.definition.timeOfDayFormat, L"hh:mm");
    EXPECT_EQ(shown.definition.timeOfDayAllowed, first.definition.timeOfDayAllowed);
    EXPECT_EQ(manual2->GetTimeOfDayFormat(), L"mm:ss") << "Cancel changes nothing";
}

TEST_F(EditColumns, FFTAndHistogramColumnsCompareTheirShorterListOfSettings)
{
    GColumn* fft3 = AddSourcedColumn(run2, L"FFT 2", kSourceFFTType);
    struct Case
    {
        const char* what;
        std::function<void(GColumn*)> second;  // how the second column differs
        bool SColumnOptions::*flag;
        bool shared;
    } cases[] = {
        {"precision is compared", [](GColumn* c) { c->SetPrecision(6); }, &SColumnOptions::setPrecision, false},
        {"colour is compared", [](GColumn* c) { c->SetColor(GXColor::GetStandardColor(kColorBlue)); },
         &SColumnOptions::setColor, false},
        {"scientific notation is not", [](GColumn* c) { c->SetForceScientific(true); }, &SColumnOptions::setScientific,
         true},
        {"automatic decimals are not", [](GColumn* c) { c->SetAutomaticDecimal(!c->IsAutomaticDecimal()); },
         &SColumnOptions::setAutomaticDecimals, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        run = {};
        fft3->SetDisplayOptions(fft2->GetDisplayOptions());
        c.second(fft3);
        AnswerDialogs(false);
        const IDs chosen{Id(fft2), Id(fft3)};
        World().EditFFTHistColumns(&chosen);
        ASSERT_EQ(run.fftHistRecords.size(), 1u);
        EXPECT_EQ(run.fftHistRecords[0].*c.flag, c.shared);
    }
}

TEST_F(EditColumns, IDsOfNoColumnLeaveNothingToEdit)
{
    AnswerDialogs(true);
    const IDs gone{987654321};
    World().EditManualColumns(&gone);
    World().EditCalculatedColumns(&gone);
    const IDs none;
    World().EditManualColumns(&none);
    World().EditManualColumns(nullptr);
    World().EditFFTHistColumns(&none);
    EXPECT_TRUE(run.order.empty());
    EXPECT_TRUE(UndoSteps().empty());
}

// Records who told it that attributes changed.
class AttributesListener : public GStdObject
{
public:
    AttributesListener() : GStdObject(kPageGraphFFTType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kAttributesChanged)
            from.push_back(static_cast<GStdObject*>(data)->GetID());
        return GStdObject::Message(message, data);
    }
    IDs from;
};

TEST_F(EditColumns, FFTAndHistogramColumnsShareOneDisplayRecord)
{
    AttributesListener graph;
    fft2->RegisterListener(graph.GetID());
    histogram2->RegisterListener(graph.GetID());
    fft2->SetColor(GXColor::GetStandardColor(kColorRed));
    histogram2->SetColor(GXColor::GetStandardColor(kColorBlue));
    const SColor red = fft2->GetColor();
    const SColor blue = histogram2->GetColor();
    AnswerDialogs(true, {}, [](SColumnOptions* record) {
        record->setScientific = true;
        record->scientific = true;
    });
    const IDs chosen{Id(fft2), Id(histogram2)};
    World().EditFFTHistColumns(&chosen);

    ASSERT_EQ(run.fftHistRecords.size(), 1u);
    // The colours differ and are not applied; the shared notation is.
    EXPECT_FALSE(run.fftHistRecords[0].setColor);
    EXPECT_TRUE(run.fftHistRecords[0].setScientific);
    EXPECT_FALSE(run.fftHistRecords[0].scientific);
    EXPECT_TRUE(fft2->IsForceScientific());
    EXPECT_TRUE(histogram2->IsForceScientific());
    EXPECT_EQ(graph.from, (IDs{Id(fft2), Id(histogram2)}));
    EXPECT_EQ(fft2->GetColor(), red);
    EXPECT_EQ(histogram2->GetColor(), blue);
    EXPECT_EQ(UndoSteps(), (std::vector<cppstring>{Text(L"IDSX_CURRENTCOLUMNOPTIONS")}));
}

// The columns the calculated source's equation uses.
IDs& UsedColumns()
{
    static IDs used;
    return used;
}

TEST_F(EditColumns, AnEditedCalculatedColumnIsLinkedToWhatItsEquationUses)
{
    UsedColumns() = {Id(manual2)};
    SCalculationSourceAccess access;
    access.getDependentColumnIDs = [](GStdObject*, StdIDVector* ids) {
        ids->insert(ids->end(), UsedColumns().begin(), UsedColumns().end());
        return true;
    };
    GraphoniTest::CalculationSourcesScope calculations(access);
    AnswerDialogs(true);
    // A manual column in the list is not a calculated one: the calculated editor leaves it be.
    const IDs chosen{Id(calc1), Id(manual1)};
    World().EditCalculatedColumns(&chosen);

    const GStdObject* source = calc1->GetDataSourcePtr();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsBroadcastingTo(Id(calc1)));
    EXPECT_TRUE(manual2->IsBroadcastingTo(source->GetID()));
    EXPECT_TRUE(run2->IsBroadcastingTo(source->GetID()));
    EXPECT_FALSE(manual1->IsBroadcastingTo(source->GetID()));
    EXPECT_EQ(UndoSteps().size(), 1u);
}

TEST_F(EditColumns, AVisibilityChangeIsAnnouncedInOrder)
{
    World().UpdateDataSetVisibility(Id(run2));
    EXPECT_EQ(app.Commands(), (std::vector<GMsg::EMessage>{GMsg::kDataSetVisibilityChanged, GMsg::kRefreshHelpers,
                                                           GMsg::kRefresh, GMsg::kSyncDataBrowser}));
    EXPECT_EQ(app.visibilityIDs, (IDs{Id(run2)}));
}
}  // namespace
}  // namespace InDataWorldEditColumnsTest
