#include <controls/general/infinitescrollbar.h>

#include <algorithm>
#include <cmath>

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int SliderRange = 10000;

} // namespace

class InfiniteScrollBarPrivate
{
public:
    explicit InfiniteScrollBarPrivate(InfiniteScrollBar *bar)
        : q(bar)
    {}

    void setScroll();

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
}

InfiniteScrollBar::InfiniteScrollBar(QWidget *parent)
    : QScrollBar(parent)
    , d(std::make_unique<InfiniteScrollBarPrivate>(this))
{}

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
