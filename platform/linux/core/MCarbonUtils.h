#pragma once

#include <string>

#include "text/cppstring.h"

// UTF-16 character arrays, four-character command codes, and the test at start-up whether
// another copy of the application (either edition) is running.
class MCarbonUtils
{
public:
    MCarbonUtils() = delete;

    // UTF-16, a character above U+FFFF as its surrogate pair; no terminator. Text that is not
    // valid Unicode follows the rule of GUTF16Text.
    static std::u16string StringToUniCharArray(const cppstring& text);
    // At most count units, stopping before the first zero unit; a surrogate pair becomes one
    // character, a lone surrogate (a pair cut by the count too) U+FFFD.
    static cppstring UniCharArrayToString(const char16_t* units, unsigned long count);

    // Four characters, not all decimal digits: the code with the first character in the most
    // significant byte (low 8 bits of each). Any other text is read as a decimal integer (0 when
    // it is not one).
    static int ConvertCharCodeToInt(cppstring code);
    // The four bytes of the code, most significant first, each taken as a signed 8-bit
    // character: ASCII codes come back as they went in.
    static cppstring ConvertIntToCharCode(int value);

    // Whether another copy of either edition runs for this user. The first copy holds an
    // exclusive lock (flock) on a file in the user's runtime folder for as long as it runs;
    // this process never counts itself.
    static bool IsAnotherGraphoniAppRunning();
    // The same test on a given lock file (the runtime folder's file by default); once this
    // process holds the lock it keeps it for the rest of its run.
    static bool IsLockHeldByAnotherProcess(const std::string& lockFilePath);
    // The lock file shared by both editions; empty when the user has no runtime folder.
    static std::string GetInstanceLockFilePath();
};
