#include "app/GApplicationBrain.h"

#include "document/GDocument.h"

GDocument* GApplicationBrain::GetDocument() const
{
    // The document is a singleton registered under its kind; the brain does not own it.
    return dynamic_cast<GDocument*>(GStdObject::GetStdObjectPtr(kDocumentType));
}
