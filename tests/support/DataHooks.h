#pragma once

// The guards of the hooks that the data objects offer the areas above them (docs/testing.md).

#include "HookScope.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSharingNotices.h"

namespace GraphoniTest
{
// What the data-sharing interface hears of columns' lives.
using DataSharingNoticesScope = HookScope<&GDataSharingNotices::Install, &GDataSharingNotices::Get>;
// What the data objects ask of the data-collection controller.
using DataCollectionQueriesScope = HookScope<&GDataCollectionQueries::Install, &GDataCollectionQueries::Get>;
}  // namespace GraphoniTest
