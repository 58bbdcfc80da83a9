#include <controls/colors/colorpushbutton.h>

#include "accessibility.h"
#include "coloraccessible.h"
#include "colortransfer.h"
#include "recentcolors.h"
#include "standardpalette.h"

#include <QAction>
#include <QMenu>

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int SwatchSize = 20;

// A push button whose press opens the palette, as a click does, without waiting for it to close.
QAccessibleInterface *makeAccessible(QWidget *widget)
{
    return new ColorButtonAccessible(widget, ColorButtonAccessible::Press::OpenMenu,
                                     {QKeySequence(Qt::Key_Space)});
}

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
    // The dialog runs from the event loop once the entry has fired, so that a screen reader
    // firing the entry gets its answer before the dialog opens.
    QObject::connect(custom, &QAction::triggered, q, &ColorPushButton::customColorTriggered,
                     Qt::QueuedConnection);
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
    // Before the first change that Qt reports to screen readers, which makes it look up and
    // keep the button's accessible interface.
    Accessibility::registerClass(staticMetaObject, makeAccessible);
    // The button shows only a swatch: where no label names it, it is called "Color".
    new ColorSpeech(this, staticMetaObject.className(), tr("Color"), [this] { return d->color; });
    setMenu(d->createColorMenu(QColor(Qt::black)));
    d->showColor();
    setAutoFillBackground(true);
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
    if (!changed)
        return;
    ColorSpeech::of(this)->announceColor();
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
