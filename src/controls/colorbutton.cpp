/*
 * Shows the current colour as a swatch on a small square button and opens a colour dialog on a
 * click; the dialog and setColor both end in colorChanged(QColor).
 */
#include <controls/colorbutton.h>

#include "standardpalette.h"

#include <QColorDialog>

namespace KIV::Common::Widgets::Controls {

ColorButton::ColorButton(QWidget *parent)
    : QPushButton(parent)
{
    ColorButton::colorChanged(QColor(Qt::black));
    connect(this, &QPushButton::clicked, this, &ColorButton::selectColor);
    setFixedSize(24, 24);
    // The button shows only a swatch.
    setAccessibleName(tr("Color"));
    setToolTip(tr("Choose a color"));
}

void ColorButton::setColor(QColor color)
{
    colorChanged(color);
}

QColor ColorButton::getColor() const
{
    return color;
}

void ColorButton::selectColor()
{
    const QColor picked = QColorDialog::getColor(QColor(), this, QString(), {});
    if (picked.isValid())
        colorChanged(picked);
}

// Stores the colour before emitting the signal, which carries no argument, so that a listener can
// call getColor. The signal goes out even when the colour is unchanged.
void ColorButton::colorChanged(QColor color)
{
    this->color = color;
    setIcon(filledSwatch(color, 16));
    Q_EMIT colorChanged();
}

} // namespace KIV::Common::Widgets::Controls
