#include "page/GXAccessible.h"

#include <QWidget>

#include "page/GXPageElement.h"
#include "gx/GXQtHandles.h"
#include "page/MCAccessibleView.h"

// A page element that shows a tree hands each new root to its view, which makes the bridge tree
// screen readers walk; an element without a view yet shows its tree once it has one and asks again.
void GAccessibleMixin::OSAccNewTree(GAccNode* root)
{
    auto* element = dynamic_cast<GXPageElement*>(this);
    if (element == nullptr)
        return;
    if (QWidget* view = GXQt::Widget(element->GetOSUIObjectPtr()))
        MCAccessibleView::SetAccTreeRoot(view, root);
}
