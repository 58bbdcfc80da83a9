#pragma once

#include <kivcommonwidgets_export.h>

#include <QScrollBar>

namespace KIV::Common::Widgets::Controls {

/// A scroll bar over a floating-point range whose maximum only grows. The slider runs from 0 to
/// 10000 and shows where value() lies between minimum() and maximum(). Call sliderMoved() when
/// the user has dragged the slider (e.g. from QScrollBar::sliderMoved) and read value() after it;
/// dragged values are rounded to whole numbers. Non-finite numbers are ignored.
class KIVCOMMONWIDGETS_EXPORT InfiniteScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    /// A scroll bar over the range 0 to 0, at value 0.
    explicit InfiniteScrollBar(QWidget *parent = nullptr);

    /// The top of the range.
    double maximum() const;
    /// The bottom of the range.
    double minimum() const;
    /// The current value, always within the range.
    double value() const;
    /// Raises the maximum; a value not above the current maximum is ignored.
    void setMaximum(double maximum);
    /// Sets the minimum, at most the maximum; the value follows if it falls outside.
    void setMinimum(double minimum);
    /// Sets the value, clamped into the range, and moves the slider to it.
    void setValue(double value);
    /// Takes the value from the slider's position after the user dragged it.
    void sliderMoved();

private:
    void setScroll();

    double maximumValue = 0;
    double minimumValue = 0;
    double currentValue = 0;
};

} // namespace KIV::Common::Widgets::Controls
