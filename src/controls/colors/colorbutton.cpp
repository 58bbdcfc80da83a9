#include <controls/colors/colorbutton.h>

#include "accessibility.h"
#include "coloraccessible.h"
#include "colortransfer.h"
#include "recentcolors.h"
#include "standardpalette.h"

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int SwatchSize = 16;

// A push button whose press opens the colour dialog from the event loop, so that a screen
// reader's call returns before the dialog runs.
QAccessibleInterface *makeAccessible(QWidget *widget)
{
    return new ColorButtonAccessible(widget, ColorButtonAccessible::Press::ClickLater);
}

} // namespace

class ColorButtonPrivate
{
public:
    QColor color;
    bool alphaEnabled = false;
};

ColorButton::ColorButton(QWidget *parent)
    : QPushButton(parent)
    , d(std::make_unique<ColorButtonPrivate>())
{
    // Before the first change that Qt reports to screen readers, which makes it look up and
    // keep the button's accessible interface.
    Accessibility::registerClass(staticMetaObject, makeAccessible);
    // The button shows only a swatch: where no label names it, it is called "Color".
    new ColorSpeech(this, staticMetaObject.className(), tr("Color"), [this] { return d->color; });
    ColorButton::applyColor(QColor(Qt::black));
    connect(this, &QPushButton::clicked, this, &ColorButton::selectColor);
    setFixedSize(24, 24);
    setToolTip(tr("Choose a color"));
    // A dropped or pasted colour is applied as one chosen in the dialog is, overrides included.
    new ColorTransfer(this, {staticMetaObject.className(), [this] { return d->color; },
                             [](const QColor &) { return true; },
                             [this](const QColor &picked) {
                                 applyColor(picked);
                                 Q_EMIT colorPicked(picked);
                             }});
}

ColorButton::~ColorButton() = default;

void ColorButton::setColor(const QColor &color)
{
    applyColor(color);
}

QColor ColorButton::color() const
{
    return d->color;
}

void ColorButton::setAlphaEnabled(bool enabled)
{
    d->alphaEnabled = enabled;
}

bool ColorButton::isAlphaEnabled() const
{
    return d->alphaEnabled;
}

void ColorButton::selectColor()
{
    const std::optional<QColor> picked =
        RecentColors::chooseInDialog(this, d->color, d->alphaEnabled);
    if (!picked)
        return;
    applyColor(*picked);
    Q_EMIT colorPicked(*picked);
}

void ColorButton::applyColor(const QColor &color)
{
    const bool changed = color != d->color;
    d->color = color;
    setIcon(swatchIcon(color, SwatchSize, this));
    if (!changed)
        return;
    ColorSpeech::of(this)->announceColor();
    Q_EMIT colorChanged(color);
}

} // namespace KIV::Common::Widgets::Controls
