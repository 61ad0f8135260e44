#include "document/GDocument.h"
#include "graph/GUIGraphCartesian.h"
#include "page/GPage.h"
#include "page/GUIArrowhead.h"
#include "page/GUIStoredPageObject.h"
#include "page/GUITextAnnotation.h"
#include "table/GUITable.h"

// The one place where pages and page objects are made from their kind number: what a file, a
// command or dropped data names only by number.

std::unique_ptr<GStdObject> GDocument::FactoryCreate(EStdObjectType type, GStdObject* parent)
{
    if (type == kPageType)
        return std::make_unique<GPage>(parent);
    if (type < kPageGraphCartesianType || type > kPageConstantType)
        return nullptr;
    if (type == kPageGraphCartesianType)
        return std::make_unique<GUIGraphCartesian>(parent);
    if (type == kPageTableType)
        return std::make_unique<GUITable>(parent);
    if (type == kPageTextAnnotationType)
        return std::make_unique<GUITextAnnotation>(parent);
    if (type == kPageArrowheadType)
        return std::make_unique<GUIArrowhead>(parent);
    // Other graphs, meters, movies, texts, shapes and helpers come as their areas are built;
    // until then the object keeps what it was read from and writes it back unchanged.
    return std::make_unique<GUIStoredPageObject>(type, parent);
}
