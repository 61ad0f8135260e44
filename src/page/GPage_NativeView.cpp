#include "page/GPage.h"

#include <algorithm>

#include "gx/GXDrawingContext.h"
#include "gx/GXStPen.h"
#include "page/GUIObject.h"

// What a page keeps of its native view: the view itself (made and taken apart by the platform
// layer), the drawing context it draws through, and what the view asks of the page.

GPage::~GPage()
{
    // The view holds the page by a plain pointer: it must let go before anything of the page goes.
    OS_XDestroyOSUIObject();
}

std::size_t GPage::GetPageNumberInDocument() const
{
    const GStdObject* document = GetParent();
    if (document == nullptr)
        return 0;
    std::size_t number = 0;
    for (const GStdObject* child : document->GetChildPtrList())
    {
        if (child == nullptr || child->GetType() != kPageType)
            continue;
        ++number;
        if (child == this)
            return number;
    }
    return 0;
}



