// The desktop entries that launching another application by its ID reads (GDesktopEntry): the
// input is an entry file in the user's applications folder, read for its command; every line of
// it also goes through the unescaping and the splitting of an Exec value on its own.
//
// The splitting loses no argument: the arguments of a line, written back as an Exec value (each
// quoted, with its quotes, backquotes, dollars and backslashes escaped and its percent signs
// doubled), split into the same arguments again.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/GDesktopEntry.h"

namespace
{
std::string ExecValue(const std::vector<std::string>& arguments)
{
    std::string exec;
    for (const std::string& argument : arguments)
    {
        if (!exec.empty())
            exec += ' ';
        exec += '"';
        for (char c : argument)
        {
            if (c == '"' || c == '`' || c == '$' || c == '\\')
                exec += '\\';
            if (c == '%')
                exec += '%';
            exec += c;
        }
        exec += '"';
    }
    return exec;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    static const std::string entryPath = [] {
        // Only the private folders are searched: no entry of the machine takes part.
        const std::string folder = std::string(std::getenv("XDG_DATA_HOME")) + "/applications";
        std::filesystem::create_directories(folder);
        const std::string none = FuzzSupport::PrivateHome() + "/no-data-dirs";
        std::filesystem::create_directories(none);
        ::setenv("XDG_DATA_DIRS", none.c_str(), 1);
        return folder + "/org.graphoni.FuzzEntry.desktop";
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream entry(entryPath, std::ios::binary | std::ios::trunc);
        entry << bytes;
    }
    std::vector<std::string> command;
    if (GDesktopEntry::ReadDesktopEntryCommand("org.graphoni.FuzzEntry", &command) &&
        (command.empty() || command[0].empty() || command[0][0] != '/'))
    {
        std::fprintf(stderr, "desktop entry: a command without an absolute program\n");
        std::abort();
    }

    std::size_t start = 0;
    while (start <= bytes.size())
    {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::vector<std::string> arguments =
            GDesktopEntry::SplitExec(GDesktopEntry::UnescapeValue(bytes.substr(start, end - start)));
        if (GDesktopEntry::SplitExec(ExecValue(arguments)) != arguments)
        {
            std::fprintf(stderr, "desktop entry: arguments written as an Exec value split otherwise\n");
            std::abort();
        }
        start = end + 1;
    }
    return 0;
}
