#pragma once

#include "text/cppstring.h"

// Where the preferences keep their texts: one per-user store of key to text. Keys are composed
// "<section>/<name>". The program's store is the platform's settings file; tests give the
// preferences a store on a temporary file.
class GPreferenceStore
{
public:
    virtual ~GPreferenceStore() = default;

    // True with the stored text; false when the key is absent or holds something that is no
    // text (an absent key and an empty text are told apart).
    virtual bool ReadText(const cppstring& key, cppstring* text) = 0;
    // Stores the text in memory; it reaches the disk at Flush or when the store saves by itself.
    virtual void WriteText(const cppstring& key, const cppstring& text) = 0;
    // Removes the key; absent keys stay absent.
    virtual void Remove(const cppstring& key) = 0;
    // Makes written values permanent; false when the store could not be saved.
    virtual bool Flush() = 0;
};
