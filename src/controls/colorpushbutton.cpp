/*
 * Shows the current colour as a swatch on a button whose menu offers the standard palette and a
 * custom entry. setColor, a palette entry and an accepted dialog each store the colour, renew the
 * icon and then emit colorChanged, so listeners can read the new value with getColor.
 */
#include <controls/colorpushbutton.h>

#include "standardpalette.h"

#include <QAction>
#include <QColorDialog>
#include <QMenu>

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int SwatchSize = 20;

} // namespace

ColorPushButton::ColorPushButton(QWidget *parent)
    : QPushButton(parent)
{
    setMenu(createColorMenu(SLOT(menuColorChanged()), QColor(Qt::black)));
    setIcon(createColorButtonIcon(QColor(Qt::black)));
    setAutoFillBackground(true);
    // The button shows only a swatch.
    setAccessibleName(tr("Color"));
    setToolTip(tr("Choose a color"));
}

void ColorPushButton::setColor(QColor color)
{
    this->color = color;
    setIcon(createColorButtonIcon(color));
    Q_EMIT colorChanged();
}

QColor ColorPushButton::getColor() const
{
    return color;
}

void ColorPushButton::menuColorChanged()
{
    // The colour comes from the action that sent the signal; called directly, the slot has no
    // sender and changes nothing.
    auto *action = qobject_cast<QAction *>(sender());
    if (action == nullptr)
        return;
    color = paletteColor(action->data());
    setIcon(createColorButtonIcon(color));
    Q_EMIT colorChanged();
}

void ColorPushButton::customColorTriggered()
{
    const QColor picked = QColorDialog::getColor(QColor(), this, QString(), {});
    // Cancelling the dialog gives an invalid colour, which leaves the button unchanged and emits
    // nothing.
    if (!picked.isValid())
        return;
    color = picked;
    setIcon(createColorButtonIcon(color));
    Q_EMIT colorChanged();
}

QMenu *ColorPushButton::createColorMenu(const char *member, QColor initial)
{
    // Building the menu also sets the button's colour; this is where the constructor's initial
    // black is stored.
    color = initial;
    auto *menu = new QMenu(this);
    addPaletteActions(menu, this, staticMetaObject.className(), member, initial,
                      [this](const QColor &c) { return createColorIcon(c); });
    menu->addSeparator();
    auto *custom = new QAction(tr("Custom Color"), this);
    connect(custom, &QAction::triggered, this, &ColorPushButton::customColorTriggered);
    menu->addAction(custom);
    return menu;
}

QIcon ColorPushButton::createColorButtonIcon(QColor color)
{
    // Changes the button as well as making an icon, so that the swatch is shown at the size it is
    // painted; createColorIcon, used for the menu entries, leaves the button alone.
    setIconSize(QSize(SwatchSize, SwatchSize));
    return paintedSwatch(color, SwatchSize);
}

QIcon ColorPushButton::createColorIcon(QColor color)
{
    return paintedSwatch(color, SwatchSize);
}

} // namespace KIV::Common::Widgets::Controls
