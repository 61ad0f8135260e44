#pragma once

// The test main (TestMain.cpp) installs what the lowest area offers: diagnostics that fail the
// test on an assertion or a message box it did not expect. A higher area's test support adds what
// that area provides with a step registered by a static object in a source of its own, linked
// into just the programs that link the area (CoreSetUp.cpp: the core's trace, log, assertion
// report and alerts). See docs/testing.md.
namespace GraphoniTest
{
class SetUpStep
{
public:
    // step runs once the test main has made the private home and the Qt application, before the
    // first test; steps run in the order they were registered.
    explicit SetUpStep(void (*step)());
};
}  // namespace GraphoniTest
