#pragma once

// The guards of the hooks that the data objects offer the areas above them (docs/testing.md).

#include "HookScope.h"
#include "data/GCalculationSources.h"
#include "data/GColumnDialogs.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSharingNotices.h"
#include "data/GDocumentFileQueries.h"
#include "data/GExpressionEvaluation.h"
#include "data/GGraphQueries.h"

namespace GraphoniTest
{
// What the data-sharing interface hears of columns' lives.
using DataSharingNoticesScope = HookGuard<SDataSharingNotices>;
// What the data objects ask of the data-collection controller.
using DataCollectionQueriesScope = HookGuard<SDataCollectionQueries>;
// What the data objects ask of the preferences: the motion detectors' readouts, New Data Set.
using DataCollectionPreferencesScope = HookGuard<SDataCollectionPreferences>;
// What the data objects ask of the open document while it saves or reads.
using DocumentFileQueriesScope = HookGuard<SDocumentFileQueries>;
// What the data objects ask of a calculated column's source.
using CalculationSourcesScope = HookGuard<SCalculationSourceAccess>;
// What the data world asks of the application: undo steps and the current page.
using DataApplicationServicesScope = HookGuard<SDataApplicationServices>;
// How the data objects evaluate a unit conversion's equation.
using ExpressionEvaluationScope = HookGuard<SExpressionEvaluation>;
// What the data world's point queries ask of a graph: its axes and its traces' sides.
using GraphQueriesScope = HookGuard<SGraphQueries>;
// The column and data-set dialogs: a runner stands in for the user.
using ColumnDialogRunnersScope = HookGuard<GDialogs::SColumnDialogRunners>;
}  // namespace GraphoniTest
