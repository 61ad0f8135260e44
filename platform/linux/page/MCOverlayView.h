#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

class MCView;

// The overlay twin of an element view: a widget in the page holder's overlay window, over the
// element view's place, so that it shows above movies. It draws the element view's content when
// that view is pushed into the overlay; the mouse goes through it to the views below.
class MCOverlayView : public QWidget
{
    Q_OBJECT

public:
    explicit MCOverlayView(const QRect& frame, QWidget* parent = nullptr);

    // The element view the twin stands for; null once that view is gone.
    MCView* parallelView() const { return m_parallelView.data(); }
    void setParallelView(MCView* view);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<MCView> m_parallelView;
};
