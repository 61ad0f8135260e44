#pragma once

#include <string>

// What every test binary starts before its tests, headless, as the program does: the Qt
// application object, the resources of the source tree, and a private temporary home with its
// own settings, data, state and runtime folders, so tests never touch the user's real files.
namespace GraphoniTest
{
// The private temporary home of this test process.
const std::string& TemporaryHome();
}
