#pragma once

// The Bluetooth client library's start and end, as the application calls them. The library runs
// in the program's own process; the folder is where it finds its helper files.

#include <string>

extern "C" {
// Only the first call starts the library: it answers true when the library is ready. Any later
// call answers false and changes nothing.
bool QLB_BT_InitializeWithExecutableFolderPath(const char* folderPath);
// Ends what the first call started; answers true when the library was started and is now
// stopped, false when there was nothing to stop.
bool QLB_BT_DeIntialize(void);
}
