#pragma once

#include <string>
#include <vector>

// The reading of the desktop entries (XDG applications folders) that launching another
// application by its bundle ID goes through; here so that their readers can be tested on their own.
namespace GDesktopEntry
{
// The escapes of a desktop-entry string value (\s \n \t \r \\); any other escape is left for the
// quoting rules of Exec.
std::string UnescapeValue(const std::string& value);
// The words of an Exec value: blanks separate them, double quotes group them (a backslash inside
// quotes escapes the next quote, backquote, dollar or backslash), and the field codes (%f, %U ...)
// are dropped, since no file is handed over here.
std::vector<std::string> SplitExec(const std::string& exec);
// The command line of the desktop entry with that ID, its program resolved to an absolute path;
// false when there is no such entry, it has no Exec line or its program cannot be found.
bool ReadDesktopEntryCommand(const std::string& id, std::vector<std::string>* arguments);
}  // namespace GDesktopEntry
