#include "document/GDocument.h"

#include "formula/GMathEngine.h"
#include "objects/GMessenger.h"

GDocument::GDocument(GStdObject* parent) : GStdObject(kDocumentType, parent) {}

bool GDocument::IsRadians() const { return GMathEngine::kbRadians; }

void GDocument::SetRadians(bool radians) { GMathEngine::kbRadians = radians; }

void GDocument::ClearCurrentFile()
{
    GStdObject::SetGlobalBroadcastingEnabled(false);
    // The document has no contents of its own yet; what it will own is destroyed here.
    GMessenger::ClearPendingMessages();
    GStdObject::SetGlobalBroadcastingEnabled(true);
}
