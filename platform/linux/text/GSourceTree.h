#pragma once

// The checkout this build came from: where the program looks for its resources last, and where
// tests find their data. Defined in a source file the build generates, so that no compile carries
// the checkout's path and a build in another folder takes every object from the compiler cache.
namespace GSourceTree
{
// The checkout's top folder, without a trailing slash.
const char* Folder();
// Its resources folder.
const char* ResourcesFolder();
}  // namespace GSourceTree
