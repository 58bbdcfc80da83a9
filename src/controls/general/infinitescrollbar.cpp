#include <controls/general/infinitescrollbar.h>

#include <algorithm>
#include <cmath>

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int SliderRange = 10000;

} // namespace

InfiniteScrollBar::InfiniteScrollBar(QWidget *parent)
    : QScrollBar(parent)
{}

double InfiniteScrollBar::maximum() const
{
    return maximumValue;
}

double InfiniteScrollBar::minimum() const
{
    return minimumValue;
}

double InfiniteScrollBar::value() const
{
    return currentValue;
}

void InfiniteScrollBar::setMaximum(double maximum)
{
    if (!std::isfinite(maximum) || maximum <= maximumValue)
        return;
    maximumValue = std::max(maximum, minimumValue);
    if (currentValue > maximumValue)
        currentValue = maximumValue;
    setScroll();
}

void InfiniteScrollBar::setMinimum(double minimum)
{
    if (!std::isfinite(minimum) || minimum == minimumValue)
        return;
    minimumValue = std::min(minimum, maximumValue);
    if (currentValue < minimumValue)
        currentValue = minimumValue;
    setScroll();
}

void InfiniteScrollBar::setValue(double value)
{
    if (!std::isfinite(value))
        return;
    const double clamped = std::max(std::min(value, maximumValue), minimumValue);
    if (clamped == currentValue)
        return;
    currentValue = clamped;
    setScroll();
}

void InfiniteScrollBar::sliderMoved()
{
    const double p = sliderPosition();
    setValue(std::floor((maximumValue - minimumValue) * (p / SliderRange) + minimumValue + 0.5));
}

void InfiniteScrollBar::setScroll()
{
    double position = 0;
    if (maximumValue != minimumValue)
        position = (currentValue - minimumValue) / (maximumValue - minimumValue) * SliderRange;
    // A range wider than a double holds gives no usable fraction.
    if (!std::isfinite(position))
        position = 0;
    QAbstractSlider::setRange(0, SliderRange);
    setSliderPosition(static_cast<int>(std::clamp(position, 0.0, double(SliderRange))));
}

} // namespace KIV::Common::Widgets::Controls
