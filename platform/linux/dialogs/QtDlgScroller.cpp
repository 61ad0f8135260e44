#include "dialogs/QtDlgScroller.h"

#include <QScrollBar>
#include <QVariant>

#include <algorithm>

#include "gx/GXScrollBar.h"

namespace
{
constexpr const char* kMaximumProperty = "glScrollMaximum";
}

void QtDlgScroller::SetModel(QScrollBar* scroller, int minimum, int maximum, int page)
{
    scroller->setRange(minimum, GXScrollBar::DialogScrollerLastValue(minimum, maximum, page));
    scroller->setPageStep(page);
    scroller->setProperty(kMaximumProperty, std::max(minimum, maximum));
}

int QtDlgScroller::GetMaximum(const QScrollBar* scroller)
{
    const QVariant maximum = scroller->property(kMaximumProperty);
    return maximum.isValid() ? maximum.toInt() : scroller->maximum();
}

void QtDlgScroller::ConnectPaging(QScrollBar* scroller)
{
    QObject::connect(scroller, &QAbstractSlider::actionTriggered, scroller, [scroller](int action) {
        // Qt applies the slider position after this slot.
        if (action == QAbstractSlider::SliderPageStepSub || action == QAbstractSlider::SliderPageStepAdd)
            scroller->setSliderPosition(GXScrollBar::DialogScrollerPageValue(
                scroller->value(), scroller->pageStep(), action == QAbstractSlider::SliderPageStepAdd));
    });
}
