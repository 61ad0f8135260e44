#include "text/QLBResourceStrings.h"

cppstring QLBResourceStrings::StringValueForKey(const wchar_t* key) { return cppstring(key); }
