#pragma once

#include <vector>

#include "page/GUIObject.h"
#include "text/cppstring.h"

// The base of a graph's analysis helpers (tangent, integral, statistics, curve fit, legend and
// the others): a box of text that is a subordinate of its graph.
class GUIHelper : public GUIObject
{
public:
    GUIHelper(EStdObjectType type, GStdObject* parent) : GUIObject(type, parent) {}
    ~GUIHelper() override = default;

    std::string GetClassnameString() const override { return "GUIHelper"; }

    // Sets the bounds; a helper still waiting to be placed checks whether it now can be.
    void SetXBounds(const GRealRect& bounds) override;
    // A helper of a document of the other analysis application, once that document has opened,
    // is ready for its graph to place it as soon as it has a line of text to show.
    void CheckReadyForPlacement();
    // The helper's lines of display text, the first its title line; none by default.
    virtual std::vector<cppstring> GetDisplayStrings() { return {}; }
    // Copied alone a helper goes as text; copied with others, all go together as one picture.
    bool IsCopyText(unsigned long count) override { return count == 1; }
    bool IsCopyBitmap(unsigned long count) override { return count != 1; }
};
