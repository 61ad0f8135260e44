// The scroll bar's native side: a QScrollBar inside the page element's view, whose knob shows the
// model (0 to 1) and whose clicks step the model and tell the element.
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "core/GUtils.h"
#include "core/GRealRect.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtHandles.h"
#include "gx/GXScrollBar.h"
#include "gx/GXScrollBarNative.h"

namespace
{
QRect ToQRect(const SSystemRect& r)
{
    return QRect(static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                 static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height)));
}
}  // namespace

float OSScrollDelegate::SmallScrollerWidth()
{
    // The small size: three quarters of the style's full scroll bar.
    const QStyle* style = QApplication::style();
    const int full = style ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : 16;
    return std::round(full * 0.75f);
}

OSScrollDelegate::OSScrollDelegate(GXScrollBarOwner* element, int id, GXScrollBar* owner)
    : m_element(element), m_id(id), m_owner(owner)
{
}

OSScrollDelegate::~OSScrollDelegate()
{
    if (m_scroller)
    {
        m_scroller->disconnect(this);
        m_scroller->setParent(nullptr);
        delete m_scroller.data();
    }
}

void OSScrollDelegate::ShowKnob()
{
    if (!m_scroller)
        return;
    const QSignalBlocker blocker(m_scroller.data());
    const int page = static_cast<int>(std::lround(m_proportion * kKnobSteps));
    // Qt's knob covers page / (range + page) of the track.
    const int range = m_proportion >= 1.0f ? 0 : std::max(1, kKnobSteps - page);
    m_scroller->setRange(0, range);
    m_scroller->setPageStep(std::max(1, page));
    m_scroller->setValue(static_cast<int>(std::lround(m_knob * range)));
    m_scroller->update();
}

void OSScrollDelegate::SetKnob(float value, float proportion)
{
    m_knob = std::clamp(value, 0.0f, 1.0f);
    m_proportion = std::clamp(proportion, 0.0f, 1.0f);
    ShowKnob();
}

void OSScrollDelegate::SetScrollersFrame(SSystemRect frame)
{
    const QRect adjusted = ToQRect(GXScrollBar::AdjustScrollerFrame(frame, SmallScrollerWidth()));
    if (m_scroller)
    {
        if (m_scroller->geometry() == adjusted)
            return;
        m_scroller->setOrientation(adjusted.height() > adjusted.width() ? Qt::Vertical : Qt::Horizontal);
        m_scroller->setGeometry(adjusted);
        m_scroller->update();
        return;
    }
    auto* view = m_element ? static_cast<QWidget*>(m_element->GetOSUIObjectPtr()) : nullptr;
    if (!view)
        return;  // no view yet: no scroller until the next frame
    auto* scroller = new QScrollBar(adjusted.height() > adjusted.width() ? Qt::Vertical : Qt::Horizontal, view);
    scroller->setGeometry(adjusted);
    scroller->setEnabled(m_enabled);
    scroller->setVisible(!m_hidden);
    QObject::connect(scroller, &QAbstractSlider::actionTriggered, this, [this](int action) { Scrolled(action); });
    m_scroller = scroller;
    ShowKnob();
}

void OSScrollDelegate::Scrolled(int action)
{
    QPointer<OSScrollDelegate> self(this);
    switch (action)
    {
    case QAbstractSlider::SliderPageStepSub: m_owner->OSDecrementPage(); break;
    case QAbstractSlider::SliderMove:
    {
        const int range = m_scroller ? m_scroller->maximum() : 0;
        m_owner->OSSetProportionalScrollPosition(range > 0 ? float(m_scroller->sliderPosition()) / range : 0.0f);
        break;
    }
    case QAbstractSlider::SliderPageStepAdd: m_owner->OSIncrementPage(); break;
    case QAbstractSlider::SliderSingleStepSub: m_owner->OSDecrement(); break;
    case QAbstractSlider::SliderSingleStepAdd: m_owner->OSIncrement(); break;
    default: break;
    }
    // Qt applies the slider position after this slot: make it the model's.
    if (m_scroller && action != QAbstractSlider::SliderMove)
        m_scroller->setSliderPosition(static_cast<int>(std::lround(m_knob * m_scroller->maximum())));
    if (self && m_element)
        m_element->OnXScroll(m_id);
}

void OSScrollDelegate::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_scroller)
        m_scroller->setEnabled(enabled);
}

void OSScrollDelegate::SetHidden(bool hidden)
{
    m_hidden = hidden;
    if (m_scroller)
        m_scroller->setVisible(!hidden);
}

// ---- GXScrollBar's platform half ----

void GXScrollBar::OSCreate(GXScrollBarOwner* owner, int id, bool /*vertical: the frame's shape decides*/)
{
    if (!owner)
        return;
    OSDestroy();
    m_native.reset(new OSScrollDelegate(owner, id, this));
    m_native->SetHidden(m_hidden);
}

void GXScrollBar::SNativeDeleter::operator()(OSScrollDelegate* native) const { delete native; }

void GXScrollBar::OSDestroy() { m_native.reset(); }

void GXScrollBar::UpdateKnob()
{
    if (m_native)
        m_native->SetKnob(KnobValue(m_position, m_minimum, m_maximum, m_page), KnobProportion(m_minimum, m_maximum, m_page));
}

void GXScrollBar::OSSetBounds(GXDrawingContext* dc, const GRealRect& bounds)
{
    if (!GSTD_ASSERT(dc != nullptr) || !m_native)
        return;
    m_native->SetScrollersFrame(dc->OSConvertRectToSystemRect(bounds));
    UpdateKnob();
}

void GXScrollBar::OSSetScrollRange(unsigned long minimum, unsigned long maximum, unsigned long page)
{
    if ((minimum != m_minimum || maximum != m_maximum || page != m_page) && m_native && m_native->Scroller())
        m_native->Scroller()->update();
    m_minimum = minimum;
    m_maximum = maximum;
    m_page = page;
    UpdateKnob();
}

void GXScrollBar::OSSetScrollPosition(unsigned long position)
{
    if (position != m_position && m_native && m_native->Scroller())
        m_native->Scroller()->update();
    m_position = position;
    if (m_native && m_native->IsEnabled())
        UpdateKnob();
}

unsigned long GXScrollBar::OSGetScrollPosition()
{
    if (!m_native)
        return 0;
    return PositionFromKnob(m_native->Knob(), m_minimum, m_maximum, m_page);
}

float GXScrollBar::OSGetProportionalScrollPosition() { return m_native && m_native->Scroller() ? m_native->Knob() : 0.0f; }

void GXScrollBar::OSSetProportionalScrollPosition(float value)
{
    if (!m_native)
        return;
    m_native->SetKnob(std::clamp(value, 0.0f, 1.0f), m_native->Proportion());
    m_position = OSGetScrollPosition();
}

void GXScrollBar::OSEnable(bool enable)
{
    if (m_native)
        m_native->SetEnabled(enable);
}

void GXScrollBar::OSHide(bool hide)
{
    if (m_native)
        m_native->SetHidden(hide);
}

void GXScrollBar::OSDraw(GXDrawingContext* dc)
{
    QScrollBar* live = m_native ? m_native->Scroller() : nullptr;
    if (live && !m_hidden)
        return;  // the live scroller shows itself
    QPainter* painter = GXQt::PainterOf(dc);
    if (!live || !painter)
        return;  // no frame: nothing visible to paint
    // A picture of the scroller, for printing, bitmaps and the overlay.
    QScrollBar picture(live->orientation());
    picture.resize(live->size());
    picture.setRange(live->minimum(), live->maximum());
    picture.setPageStep(live->pageStep());
    picture.setValue(live->value());
    picture.setEnabled(live->isEnabled());
    const QPixmap pixmap = picture.grab();
    painter->drawPixmap(live->geometry(), pixmap);
}
