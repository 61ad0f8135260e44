#pragma once

#include <vector>

#include "document/SMathConstant.h"
#include "objects/GStdObject.h"

// The open document. For now only its angle unit and the clearing bracket of the current file.
class GDocument : public GStdObject
{
public:
    explicit GDocument(GStdObject* parent);
    ~GDocument() override = default;

    // Angles in radians (true) or degrees: the program-wide flag GMathEngine::kbRadians.
    bool IsRadians() const;
    void SetRadians(bool radians);

    // Empties the document. Broadcasting is off for the whole clearing, so that objects on their
    // way out notify nobody, and the messages they posted are dropped before it comes back on.
    void ClearCurrentFile();

    std::string GetClassnameString() const override { return "GDocument"; }

    // Whether the document has changes that are not saved.
    bool IsDirty() const { return m_bDirty; }
    void SetDirty(bool dirty) { m_bDirty = dirty; }

    // The document's math constants, in document order (a copy), and their replacement. Only
    // the list for now: the constants are not yet saved with the document.
    std::vector<SMathConstant> GetMathConstants() const { return m_MathConstants; }
    void SetMathConstants(const std::vector<SMathConstant>& constants) { m_MathConstants = constants; }

private:
    std::vector<SMathConstant> m_MathConstants;
    bool m_bDirty = false;
};
