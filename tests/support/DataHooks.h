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
using DataSharingNoticesScope = HookScope<&GDataSharingNotices::Install, &GDataSharingNotices::Get>;
// What the data objects ask of the data-collection controller.
using DataCollectionQueriesScope = HookScope<&GDataCollectionQueries::Install, &GDataCollectionQueries::Get>;
// What the data objects ask of the open document while it saves or reads.
using DocumentFileQueriesScope = HookScope<&GDocumentFileQueries::Install, &GDocumentFileQueries::Get>;
// What the data objects ask of a calculated column's source.
using CalculationSourcesScope = HookScope<&GCalculationSources::Install, &GCalculationSources::Get>;
// What the data world asks of the application: undo steps and the current page.
using DataApplicationServicesScope = HookScope<&GDataApplicationServices::Install, &GDataApplicationServices::Get>;
// How the data objects evaluate a unit conversion's equation.
using ExpressionEvaluationScope = HookScope<&GExpressionEvaluation::Install, &GExpressionEvaluation::Get>;
// What the data world's point queries ask of a graph: its axes and its traces' sides.
using GraphQueriesScope = HookScope<&GGraphQueries::Install, &GGraphQueries::Get>;
// The column and data-set dialogs: a runner stands in for the user.
using ColumnDialogRunnersScope = HookGuard<GDialogs::SColumnDialogRunners>;
}  // namespace GraphoniTest
