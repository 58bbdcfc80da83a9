#pragma once

#include <kivcommonwidgets_export.h>

#include <QScrollBar>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class InfiniteScrollBarPrivate;

/// A scroll bar over a floating-point range whose maximum only grows. The slider runs from 0 to
/// 10000 and shows where valueF() lies between minimumF() and maximumF(). Call
/// takeSliderPosition() when the user has dragged the slider (e.g. from
/// QScrollBar::sliderMoved) and read valueF() after it; dragged values are rounded to whole
/// numbers. The arrow keys and the arrow buttons move valueF() by singleStep(), Page Up and Down
/// and clicks beside the slider by pageStep(), in the bar's own units; Home and End to its ends.
/// Non-finite numbers are ignored. QAbstractSlider's integer value and range are the slider's
/// own.
class KIVCOMMONWIDGETS_EXPORT InfiniteScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    /// A scroll bar over the range 0 to 0, at value 0.
    explicit InfiniteScrollBar(QWidget *parent = nullptr);
    ~InfiniteScrollBar() override;

    /// The top of the range.
    double maximumF() const;
    /// The bottom of the range.
    double minimumF() const;
    /// The current value, always within the range.
    double valueF() const;
    /// Raises the maximum; a value not above the current maximum is ignored.
    void setMaximumF(double maximum);
    /// Sets the minimum, at most the maximum; the value follows if it falls outside.
    void setMinimumF(double minimum);
    /// Sets the value, clamped into the range, and moves the slider to it.
    void setValueF(double value);
    /// Takes the value from the slider's position after the user dragged it.
    void takeSliderPosition();

    /// Version 1's name of maximumF(), which hid QAbstractSlider::maximum(); removed in
    /// version 3.
    [[deprecated("use maximumF()")]] double maximum() const { return maximumF(); }
    /// Version 1's name of minimumF(), which hid QAbstractSlider::minimum(); removed in
    /// version 3.
    [[deprecated("use minimumF()")]] double minimum() const { return minimumF(); }
    /// Version 1's name of valueF(), which hid QAbstractSlider::value(); removed in version 3.
    [[deprecated("use valueF()")]] double value() const { return valueF(); }
    /// Version 1's name of setMaximumF(), which hid QAbstractSlider::setMaximum(); removed in
    /// version 3.
    [[deprecated("use setMaximumF()")]] void setMaximum(double maximum) { setMaximumF(maximum); }
    /// Version 1's name of setMinimumF(), which hid QAbstractSlider::setMinimum(); removed in
    /// version 3.
    [[deprecated("use setMinimumF()")]] void setMinimum(double minimum) { setMinimumF(minimum); }
    /// Version 1's name of setValueF(), which hid QAbstractSlider::setValue(); removed in
    /// version 3.
    [[deprecated("use setValueF()")]] void setValue(double value) { setValueF(value); }
    /// Version 1's name of takeSliderPosition(), which hid the signal
    /// QAbstractSlider::sliderMoved(); removed in version 3.
    [[deprecated("use takeSliderPosition()")]] void sliderMoved() { takeSliderPosition(); }

private:
    const std::unique_ptr<InfiniteScrollBarPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
