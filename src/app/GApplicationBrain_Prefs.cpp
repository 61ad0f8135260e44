#include "app/GApplicationBrain.h"
#include "page/GAccessibility.h"

GAccessibility* GApplicationBrain::GetAccessibility() const
{
    GStdObject* object = GStdObject::GetStdObjectPtr(kAccessibilityType);
    return (object && object->GetType() == kAccessibilityType) ? static_cast<GAccessibility*>(object) : nullptr;
}

void GApplicationBrain::ClearUndoAndRedo()
{
    // The undo and redo stacks come with the document's undo; until then there is nothing to empty.
}
