#pragma once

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
};
