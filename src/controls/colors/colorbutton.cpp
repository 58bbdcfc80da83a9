#include <controls/colors/colorbutton.h>

#include "colortransfer.h"
#include "recentcolors.h"
#include "standardpalette.h"

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int SwatchSize = 16;

} // namespace

ColorButton::ColorButton(QWidget *parent)
    : QPushButton(parent)
{
    ColorButton::colorChanged(QColor(Qt::black));
    connect(this, &QPushButton::clicked, this, &ColorButton::selectColor);
    setFixedSize(24, 24);
    // The button shows only a swatch.
    setAccessibleName(tr("Color"));
    setToolTip(tr("Choose a color"));
    // A dropped or pasted colour is applied as one chosen in the dialog is, overrides included.
    new ColorTransfer(this, {staticMetaObject.className(), [this] { return color; },
                             [](const QColor &) { return true; },
                             [this](const QColor &picked) { colorChanged(picked); }});
}

void ColorButton::setColor(QColor color)
{
    colorChanged(color);
}

QColor ColorButton::getColor() const
{
    return color;
}

void ColorButton::setAlphaEnabled(bool enabled)
{
    alphaEnabled = enabled;
}

bool ColorButton::isAlphaEnabled() const
{
    return alphaEnabled;
}

void ColorButton::selectColor()
{
    const QColor picked = RecentColors::chooseInDialog(this, color, alphaEnabled);
    if (picked.isValid())
        colorChanged(picked);
}

void ColorButton::colorChanged(QColor color)
{
    this->color = color;
    setIcon(swatchIcon(color, SwatchSize, this));
    setAccessibleDescription(colorDescription(staticMetaObject.className(), color));
    Q_EMIT colorChanged();
}

} // namespace KIV::Common::Widgets::Controls
