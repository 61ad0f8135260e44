#pragma once

// Outside tools (python3, gzip, openssl, jq, GNU date ...) that judge results in tests. They run
// with their arguments as a list, never through a shell, so no path or text needs quoting. A tool
// that is missing fails the calling test loudly; it is never skipped, since scripts/install-deps
// installs every tool the tests use.

#include <string>
#include <vector>

namespace GraphoniTest
{
struct ToolOptions
{
    std::string input;                     // what the tool reads on its standard input
    std::vector<std::string> environment;  // "NAME=value" entries set for the tool only
    bool mergeErrors = false;              // standard error into output, in order, as 2>&1 does
};

struct ToolRun
{
    // The exit status; 128 + the signal's number when a signal ended the tool; -1 when it could
    // not be started (the test has failed then).
    int status = -1;
    std::string output;  // standard output
    std::string errors;  // standard error (empty with mergeErrors)

    bool Succeeded() const { return status == 0; }
};

// The full path of a tool: the name itself when it holds a slash, else the first executable of
// that name on PATH. Empty, with the test failed, when there is none.
std::string ToolPath(const std::string& name);

// Runs arguments[0] (a path or a name looked up on PATH) with the rest as its arguments. The
// tool inherits the test's environment (its private home and TMPDIR) and working folder.
ToolRun RunTool(const std::vector<std::string>& arguments, const ToolOptions& options = {});

// Runs the tool and answers its standard output; a status other than 0 fails the test (with
// the tool's errors in the message).
std::string RunCommand(const std::vector<std::string>& arguments, const std::string& input = std::string());

// Runs /usr/bin/python3 on script, with the path of a file holding input as its first argument;
// answers what the script prints. A failing script fails the test.
std::string RunPython(const std::string& script, const std::string& input = std::string());
}  // namespace GraphoniTest
