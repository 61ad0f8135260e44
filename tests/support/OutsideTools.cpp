#include "OutsideTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestEnvironment.h"

extern char** environ;

namespace GraphoniTest
{
namespace
{
// Both ends of a pipe, closed when it goes.
struct Pipe
{
    int read = -1;
    int write = -1;
    bool Open()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return false;
        read = ends[0];
        write = ends[1];
        return true;
    }
    static void Close(int& fd)
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    ~Pipe()
    {
        Close(read);
        Close(write);
    }
};

std::string Describe(const std::vector<std::string>& arguments)
{
    std::string text;
    for (const std::string& argument : arguments)
        text += (text.empty() ? "" : " ") + ("[" + argument + "]");
    return text;
}

// The test's environment with the entries given put in place of those of the same name.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& changes)
{
    std::vector<std::string> merged;
    for (char** entry = environ; entry && *entry; ++entry)
    {
        const std::string text(*entry);
        const std::string name = text.substr(0, text.find('='));
        bool replaced = false;
        for (const std::string& change : changes)
            replaced = replaced || change.substr(0, change.find('=')) == name;
        if (!replaced)
            merged.push_back(text);
    }
    merged.insert(merged.end(), changes.begin(), changes.end());
    return merged;
}

std::vector<char*> PointersOf(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Writes what remains of input while the tool reads it, and reads its output and errors, until
// the tool has closed both. A tool that stops reading early is not an error here: its status says.
void Exchange(int& toTool, int& fromOutput, int& fromErrors, const std::string& input, std::string* output,
              std::string* errors)
{
    std::size_t written = 0;
    if (input.empty())
        Pipe::Close(toTool);
    else  // a write never waits for the tool to read, so its output keeps being drained
        ::fcntl(toTool, F_SETFL, ::fcntl(toTool, F_GETFL) | O_NONBLOCK);
    // A write to a tool that has quit must not end the test with SIGPIPE: block it on this
    // thread and take a pending one away afterwards.
    sigset_t pipeSignal;
    sigset_t previousMask;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &previousMask);
    bool brokenPipe = false;
    while (fromOutput >= 0 || fromErrors >= 0)
    {
        pollfd waits[3];
        nfds_t count = 0;
        auto watch = [&](int fd, short events) {
            if (fd >= 0)
                waits[count++] = pollfd{fd, events, 0};
        };
        watch(fromOutput, POLLIN);
        watch(fromErrors, POLLIN);
        watch(toTool, POLLOUT);
        if (::poll(waits, count, -1) < 0)
        {
            if (errno == EINTR)
                continue;
            ADD_FAILURE() << "poll: " << std::strerror(errno);
            break;
        }
        for (nfds_t i = 0; i < count; ++i)
        {
            if (waits[i].revents == 0)
                continue;
            if (waits[i].fd == toTool)
            {
                const ssize_t n = ::write(toTool, input.data() + written, input.size() - written);
                if (n > 0)
                    written += static_cast<std::size_t>(n);
                if ((n < 0 && errno != EINTR && errno != EAGAIN) || written == input.size())
                {
                    brokenPipe = brokenPipe || (n < 0 && errno == EPIPE);
                    Pipe::Close(toTool);
                }
                continue;
            }
            const bool isOutput = waits[i].fd == fromOutput;
            int& fd = isOutput ? fromOutput : fromErrors;
            std::string* into = isOutput ? output : errors;
            char buffer[65536];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                into->append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                Pipe::Close(fd);
        }
    }
    Pipe::Close(toTool);
    if (brokenPipe)
    {
        const timespec now{0, 0};
        ::sigtimedwait(&pipeSignal, nullptr, &now);
    }
    ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
}
}  // namespace

std::string ToolPath(const std::string& name)
{
    if (name.find('/') != std::string::npos)
    {
        if (::access(name.c_str(), X_OK) == 0)
            return name;
    }
    else if (const char* path = std::getenv("PATH"))
    {
        const std::string folders(path);
        std::size_t start = 0;
        while (start <= folders.size())
        {
            const std::size_t end = std::min(folders.find(':', start), folders.size());
            const std::string folder = end > start ? folders.substr(start, end - start) : ".";
            const std::string candidate = folder + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate))
                return candidate;
            start = end + 1;
        }
    }
    ADD_FAILURE() << "the outside tool " << name << " is missing: install it (scripts/install-deps)";
    return std::string();
}

ToolRun RunTool(const std::vector<std::string>& arguments, const ToolOptions& options)
{
    ToolRun run;
    if (arguments.empty() || arguments.front().empty())
    {
        ADD_FAILURE() << "no tool to run";
        return run;
    }
    const std::string program = ToolPath(arguments.front());
    if (program.empty())
        return run;

    Pipe input;
    Pipe output;
    Pipe errors;
    if (!input.Open() || !output.Open() || (!options.mergeErrors && !errors.Open()))
    {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return run;
    }

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, input.read, STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, output.write, STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, options.mergeErrors ? output.write : errors.write, STDERR_FILENO);

    // The tool starts with no signal blocked and every signal at its default, whatever the test
    // process changed.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> argumentTexts(arguments);
    argumentTexts.front() = program;
    std::vector<char*> argv = PointersOf(argumentTexts);
    std::vector<std::string> environmentTexts = MergedEnvironment(options.environment);
    std::vector<char*> envp = PointersOf(environmentTexts);

    pid_t pid = -1;
    const int error = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
    if (error != 0)
    {
        ADD_FAILURE() << "could not start " << Describe(arguments) << ": " << std::strerror(error);
        return run;
    }
    // Only the tool keeps these ends, so we see the end of its output when it closes them.
    Pipe::Close(input.read);
    Pipe::Close(output.write);
    Pipe::Close(errors.write);

    Exchange(input.write, output.read, errors.read, options.input, &run.output, &run.errors);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
    {
        if (errno != EINTR)
        {
            ADD_FAILURE() << "waitpid: " << std::strerror(errno);
            return run;
        }
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

std::string RunCommand(const std::vector<std::string>& arguments, const std::string& input)
{
    ToolOptions options;
    options.input = input;
    const ToolRun run = RunTool(arguments, options);
    EXPECT_EQ(run.status, 0) << Describe(arguments) << "\n" << run.errors;
    return run.output;
}

std::string RunPython(const std::string& script, const std::string& input)
{
    static int counter = 0;
    const std::string base =
        TemporaryHome() + "/python-check-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    std::ofstream(base + ".py", std::ios::binary) << script;
    std::ofstream(base + ".in", std::ios::binary) << input;
    const std::string output = RunCommand({"/usr/bin/python3", base + ".py", base + ".in"});
    std::filesystem::remove(base + ".py");
    std::filesystem::remove(base + ".in");
    return output;
}
}  // namespace GraphoniTest
