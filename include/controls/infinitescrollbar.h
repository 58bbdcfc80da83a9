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
    explicit InfiniteScrollBar(QWidget *parent = nullptr);

    double maximum() const;
    double minimum() const;
    double value() const;
    void setMaximum(double maximum);
    void setMinimum(double minimum);
    void setValue(double value);
    void sliderMoved();

private:
    void setScroll();

    double maximumValue = 0;
    double minimumValue = 0;
    double currentValue = 0;
};

} // namespace KIV::Common::Widgets::Controls
