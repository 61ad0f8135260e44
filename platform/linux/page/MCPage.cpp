#include "page/MCPage.h"

#include "gx/GXDrawingContext.h"
#include "page/MCView.h"

MCPage::MCPage(QWidget* parent) : QWidget(parent), m_context(std::make_unique<GXDrawingContext>())
{
    m_context->SetOSFlags(m_context->GetOSFlags() | GXDrawingContext::kOSFlagFlipped);
    m_context->SetTransformation(GRealRect(0, 0, 1, 1), GRealRect(0, 0, 1, 1));
}

MCPage::~MCPage()
{
    for (MCView* view : findChildren<MCView*>(Qt::FindDirectChildrenOnly))
    {
        view->setParent(nullptr);
        view->setPage(nullptr);
    }
}

void MCPage::addSubview(QWidget* view)
{
    if (view == nullptr)
        return;
    if (view->parentWidget() != this)
        view->setParent(this);
    if (auto* elementView = qobject_cast<MCView*>(view))
        elementView->setPage(this);
    view->raise();
    view->show();
}

void MCPage::requestDisplayForView(QWidget* view, const QRectF& rect)
{
    if (view == nullptr)
        return;
    const QRect marked = rect.toAlignedRect();
    QWidget* parent = view->parentWidget();
    if (qobject_cast<MCPage*>(view) != nullptr || parent == nullptr)
        view->update(marked);
    else
        parent->update(QRect(view->mapToParent(marked.topLeft()), marked.size()));
}

void MCPage::requestDisplayForView(QWidget* view)
{
    if (view != nullptr)
        requestDisplayForView(view, QRectF(view->rect()));
}

void MCPage::detectOverlap()
{
    update();
}
