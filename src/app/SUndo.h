#pragma once

#include <cstdint>

#include "core/GRealRect.h"
#include "document/cellMatrix.h"
#include "text/cppstring.h"

// One step of the whole-document undo history: the document as it was just before a change.
// A copy duplicates the snapshot text and the whole cell matrix.
struct SUndo
{
    // Shown in the Undo and Redo menu items.
    cppstring name;
    // The snapshot's tag text (GDocument::CreateUndo).
    cppstring snapshot;
    // The cells of every column when the step includes the data; empty otherwise.
    cellMatrix cells;
    std::uint64_t pageIndex = 0;
    bool bIncludeData = false;
    // The document had unsaved changes when the step was made.
    bool bDirty = false;
    // The bounds of the page on show, to refit the pages when the window changed size since.
    GRealRect pageBounds;
};
