#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QPushButton>

namespace KIV::Common::Widgets::Controls {

/// A 24 x 24 button showing a swatch of its colour; clicking it opens the system colour dialog.
/// Hosts connect to the signal colorChanged() (use qOverload<>(&ColorButton::colorChanged)) and
/// read the colour with getColor(). Subclasses override the virtual colorChanged(QColor) to act
/// on every applied colour.
class KIVCOMMONWIDGETS_EXPORT ColorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ColorButton(QWidget *parent = nullptr);

    /// Applies the colour through the virtual colorChanged(QColor); the signal follows every time.
    void setColor(QColor color);
    QColor getColor() const;

public slots:
    void selectColor();

signals:
    void colorChanged();

protected:
    virtual void colorChanged(QColor color);

private:
    QColor color;
};

} // namespace KIV::Common::Widgets::Controls
