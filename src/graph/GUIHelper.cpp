#include "graph/GUIHelper.h"

#include "data/GDataApplicationServices.h"
#include "data/GDocumentFileQueries.h"

void GUIHelper::SetXBounds(const GRealRect& bounds)
{
    GUIObject::SetXBounds(bounds);
    if (!ReadyForPlacement())
        CheckReadyForPlacement();
}

void GUIHelper::CheckReadyForPlacement()
{
    // While the document is still opening the helper's text is not computed yet.
    if (!GDocumentFileQueries::IsFileVM4() || GDataApplicationServices::IsDoingFileNewOrOpen())
        return;
    if (!GetDisplayStrings().empty())
        SetReadyForPlacement(true);
}
