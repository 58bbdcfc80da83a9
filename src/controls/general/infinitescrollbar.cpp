#include <controls/general/infinitescrollbar.h>

#include "accessibility.h"

#include <QAccessibleValueInterface>

#include <algorithm>
#include <cmath>

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int SliderRange = 10000;

// Spoken in the units the bar stands for: valueF() between minimumF() and maximumF(), rather
// than the slider's own position between 0 and 10000.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ScrollBarAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::ScrollBar)
    {}

    // Null while the bar is being destroyed.
    const InfiniteScrollBar *bar() const { return qobject_cast<InfiniteScrollBar *>(object()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return bar() ? QString::number(bar()->valueF()) : QString();
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return bar() ? bar()->valueF() : QVariant(); }
    QVariant minimumValue() const override { return bar() ? bar()->minimumF() : QVariant(); }
    QVariant maximumValue() const override { return bar() ? bar()->maximumF() : QVariant(); }

    // What one step of the arrow keys moves, in the same units; nothing over an empty range.
    QVariant minimumStepSize() const override
    {
        const InfiniteScrollBar *shown = bar();
        if (!shown)
            return QVariant();
        return shown->maximumF() > shown->minimumF() ? double(shown->singleStep()) : 0.0;
    }

    void setCurrentValue(const QVariant &value) override
    {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (auto *target = qobject_cast<InfiniteScrollBar *>(object()); target && isNumber)
            target->setValueF(number);
    }
};

QAccessibleInterface *makeAccessible(QWidget *widget)
{
    return new ScrollBarAccessible(widget);
}

} // namespace

class InfiniteScrollBarPrivate
{
public:
    explicit InfiniteScrollBarPrivate(InfiniteScrollBar *bar)
        : q(bar)
    {}

    void setScroll();
    void takeAction(int action);

    InfiniteScrollBar *const q;
    double maximumValue = 0;
    double minimumValue = 0;
    double currentValue = 0;
};

void InfiniteScrollBarPrivate::setScroll()
{
    double position = 0;
    if (maximumValue != minimumValue)
        position = (currentValue - minimumValue) / (maximumValue - minimumValue) * SliderRange;
    // A range wider than a double holds gives no usable fraction.
    if (!std::isfinite(position))
        position = 0;
    q->QAbstractSlider::setRange(0, SliderRange);
    q->setSliderPosition(static_cast<int>(std::clamp(position, 0.0, double(SliderRange))));
    // Qt reports the slider's position; a screen reader reads the value itself.
    QAccessibleValueChangeEvent changed(q, currentValue);
    QAccessible::updateAccessibility(&changed);
}

void InfiniteScrollBarPrivate::takeAction(int action)
{
    // Qt has moved the slider by its step of the slider's range, a step too small to see; the
    // value moves by the bar's step in its own units instead, and the slider follows it.
    double target = currentValue;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        target += q->singleStep();
        break;
    case QAbstractSlider::SliderSingleStepSub:
        target -= q->singleStep();
        break;
    case QAbstractSlider::SliderPageStepAdd:
        target += q->pageStep();
        break;
    case QAbstractSlider::SliderPageStepSub:
        target -= q->pageStep();
        break;
    case QAbstractSlider::SliderToMinimum:
        target = minimumValue;
        break;
    case QAbstractSlider::SliderToMaximum:
        target = maximumValue;
        break;
    default:
        // A drag, told through takeSliderPosition().
        return;
    }
    if (std::isfinite(target))
        currentValue = std::clamp(target, minimumValue, maximumValue);
    // Also when the value stays at an end: the slider goes back to where the value puts it.
    setScroll();
}

InfiniteScrollBar::InfiniteScrollBar(QWidget *parent)
    : QScrollBar(parent)
    , d(std::make_unique<InfiniteScrollBarPrivate>(this))
{
    Accessibility::registerClass(staticMetaObject, makeAccessible);
    // Emitted before the slider's new position becomes its value: the value changes once, to
    // the position the step in the bar's units gives.
    connect(this, &QAbstractSlider::actionTriggered, this,
            [this](int action) { d->takeAction(action); });
}

InfiniteScrollBar::~InfiniteScrollBar() = default;

double InfiniteScrollBar::maximumF() const
{
    return d->maximumValue;
}

double InfiniteScrollBar::minimumF() const
{
    return d->minimumValue;
}

double InfiniteScrollBar::valueF() const
{
    return d->currentValue;
}

void InfiniteScrollBar::setMaximumF(double maximum)
{
    if (!std::isfinite(maximum) || maximum <= d->maximumValue)
        return;
    d->maximumValue = std::max(maximum, d->minimumValue);
    if (d->currentValue > d->maximumValue)
        d->currentValue = d->maximumValue;
    d->setScroll();
}

void InfiniteScrollBar::setMinimumF(double minimum)
{
    if (!std::isfinite(minimum) || minimum == d->minimumValue)
        return;
    d->minimumValue = std::min(minimum, d->maximumValue);
    if (d->currentValue < d->minimumValue)
        d->currentValue = d->minimumValue;
    d->setScroll();
}

void InfiniteScrollBar::setValueF(double value)
{
    if (!std::isfinite(value))
        return;
    const double clamped = std::max(std::min(value, d->maximumValue), d->minimumValue);
    if (clamped == d->currentValue)
        return;
    d->currentValue = clamped;
    d->setScroll();
}

void InfiniteScrollBar::takeSliderPosition()
{
    const double p = sliderPosition();
    setValueF(std::floor((d->maximumValue - d->minimumValue) * (p / SliderRange) + d->minimumValue +
                         0.5));
}

} // namespace KIV::Common::Widgets::Controls
