#include <controls/colors/colorpushbutton.h>

#include "colortransfer.h"
#include "recentcolors.h"
#include "standardpalette.h"

#include <QAction>
#include <QMenu>

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int SwatchSize = 20;

} // namespace

class ColorPushButtonPrivate
{
public:
    explicit ColorPushButtonPrivate(ColorPushButton *q)
        : q(q)
    {}

    QMenu *createColorMenu(const QColor &initial);
    void showColor();
    // Takes `picked` as the user's: colorChanged() when it differs, colorPicked() always.
    void pick(const QColor &picked);

    ColorPushButton *const q;
    QColor color;
    bool alphaEnabled = false;
};

QMenu *ColorPushButtonPrivate::createColorMenu(const QColor &initial)
{
    color = initial;
    auto *menu = new QMenu(q);
    const auto picked = [this](const QColor &c) { pick(c); };
    addPaletteActions(menu, q, ColorPushButton::staticMetaObject.className(), picked, initial,
                      [this](const QColor &c) { return swatchIcon(c, SwatchSize, q); });
    menu->addSeparator();
    auto *custom = new QAction(ColorPushButton::tr("Custom Color"), q);
    QObject::connect(custom, &QAction::triggered, q, &ColorPushButton::customColorTriggered);
    menu->addAction(custom);
    RecentColors::addRow(menu, q, picked, ColorPushButton::staticMetaObject.className(), SwatchSize,
                         false);
    return menu;
}

void ColorPushButtonPrivate::showColor()
{
    q->setIconSize(QSize(SwatchSize, SwatchSize));
    q->setIcon(swatchIcon(color, SwatchSize, q));
    if (QMenu *palette = q->menu())
        markPaletteColor(palette, q, color);
    q->setAccessibleDescription(
        colorDescription(ColorPushButton::staticMetaObject.className(), color));
}

void ColorPushButtonPrivate::pick(const QColor &picked)
{
    q->setColor(picked);
    Q_EMIT q->colorPicked(picked);
}

ColorPushButton::ColorPushButton(QWidget *parent)
    : QPushButton(parent)
    , d(std::make_unique<ColorPushButtonPrivate>(this))
{
    setMenu(d->createColorMenu(QColor(Qt::black)));
    d->showColor();
    setAutoFillBackground(true);
    // The button shows only a swatch.
    setAccessibleName(tr("Color"));
    setToolTip(tr("Choose a color"));
    // A dropped or pasted colour is a pick, as one from the menu is.
    new ColorTransfer(this, {staticMetaObject.className(), [this] { return d->color; },
                             [](const QColor &) { return true; },
                             [this](const QColor &picked) { d->pick(picked); }});
}

ColorPushButton::~ColorPushButton() = default;

void ColorPushButton::setColor(const QColor &color)
{
    const bool changed = color != d->color;
    d->color = color;
    d->showColor();
    if (changed)
        Q_EMIT colorChanged(color);
}

QColor ColorPushButton::color() const
{
    return d->color;
}

void ColorPushButton::setAlphaEnabled(bool enabled)
{
    d->alphaEnabled = enabled;
}

bool ColorPushButton::isAlphaEnabled() const
{
    return d->alphaEnabled;
}

void ColorPushButton::customColorTriggered()
{
    if (const std::optional<QColor> picked =
            RecentColors::chooseInDialog(this, d->color, d->alphaEnabled))
        d->pick(*picked);
}

} // namespace KIV::Common::Widgets::Controls
