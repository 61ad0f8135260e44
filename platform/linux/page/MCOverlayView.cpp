#include "page/MCOverlayView.h"

#include <QPaintEvent>
#include <QPainter>

#include "page/MCView.h"

MCOverlayView::MCOverlayView(const QRect& frame, QWidget* parent) : QWidget(parent)
{
    setGeometry(frame);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void MCOverlayView::setParallelView(MCView* view)
{
    m_parallelView = view;
    update();
}

void MCOverlayView::paintEvent(QPaintEvent* event)
{
    MCView* view = m_parallelView.data();
    if (view == nullptr || !view->pushIntoOverlay())
        return;
    QPainter painter(this);
    view->drawContentRect(painter, event->rect());
}
