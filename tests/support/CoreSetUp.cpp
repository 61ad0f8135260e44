#include <gtest/gtest.h>

#include <string>

#include "TestMain.h"
#include "core/GUtils.h"
#include "text/GHook.h"

// The core's part of every test program that links the core: its diagnostics (trace into the
// system log, the log file, the assertion report, message boxes as alerts) in place of the lowest
// area's, and an alert responder that fails the test on any alert it did not expect. Built as an
// object library so the registration below is linked even though nothing names it.
namespace
{
// A box that a test did not expect must not wait for a user who is not there.
int FailOnUnexpectedAlert(const GUtils::SAlertRequest& request)
{
    ADD_FAILURE() << "unexpected alert: " << std::wstring(request.message) << " / " << std::wstring(request.info);
    return GUtils::kAlertDismissed;
}

void InstallCore()
{
    GUtils::InstallDiagnostics();
    // For the life of the test program.
    static auto& responder = *new GHook<GUtils::SAlertResponder>::Token();
    responder = GHook<GUtils::SAlertResponder>::Install({&FailOnUnexpectedAlert});
}

const GraphoniTest::SetUpStep s_core(&InstallCore);
}  // namespace
