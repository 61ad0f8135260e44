#pragma once

#include "text/cppstring.h"

struct SAppError;

// Entry points of the dialogs. Static members only.
class GDialogs
{
public:
    GDialogs() = delete;

    // The application error alert: a modal critical alert with the error's message and
    // informative text, and the buttons OK (default) and one that opens the error's file.
    // Always true; the alert does not end the program.
    static bool OSAppErrorDialog(SAppError* error);

    // Opens a web address, or with isFile a local file or folder, with the system's default
    // handler. A failure shows the message IDSX_OPEN_URL_ERROR.
    static bool OSOpenURL(const cppstring& url, bool isFile);
    // The same, without a message on failure.
    static bool OSLaunchURL(const cppstring& url, bool isFile);

    // Test seam: while set, the opener receives what would be opened, instead of the system,
    // and answers whether it succeeded. Returns the opener it replaces; null restores the system.
    using URLOpener = bool (*)(const cppstring& url, bool isFile);
    static URLOpener SetURLOpener(URLOpener opener);
    static URLOpener GetURLOpener();
};
