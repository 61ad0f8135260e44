#include "app/GApplicationBrain.h"

#include "document/GDocument.h"

GDocument* GApplicationBrain::GetDocument() const
{
    // The document is a singleton registered under its kind; the brain does not own one yet.
    return dynamic_cast<GDocument*>(GStdObject::GetStdObjectPtr(kDocumentType));
}
