#include <controls/colors/colorpushbutton.h>

#include "colortransfer.h"
#include "logging.h"
#include "recentcolors.h"
#include "standardpalette.h"

#include <QAction>
#include <QMenu>

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int SwatchSize = 20;

} // namespace

ColorPushButton::ColorPushButton(QWidget *parent)
    : QPushButton(parent)
{
    setMenu(createColorMenu(SLOT(menuColorChanged()), QColor(Qt::black)));
    showColor();
    setAutoFillBackground(true);
    // The button shows only a swatch.
    setAccessibleName(tr("Color"));
    setToolTip(tr("Choose a color"));
    // A dropped or pasted colour is reported as a pick from the menu is.
    new ColorTransfer(this, {staticMetaObject.className(), [this] { return color; },
                             [](const QColor &) { return true; },
                             [this](const QColor &picked) {
                                 color = picked;
                                 showColor();
                                 Q_EMIT colorChanged();
                             }});
}

void ColorPushButton::setColor(QColor color)
{
    this->color = color;
    showColor();
    Q_EMIT colorChanged();
}

QColor ColorPushButton::getColor() const
{
    return color;
}

void ColorPushButton::setAlphaEnabled(bool enabled)
{
    alphaEnabled = enabled;
}

bool ColorPushButton::isAlphaEnabled() const
{
    return alphaEnabled;
}

void ColorPushButton::menuColorChanged()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (action == nullptr) {
        qCWarning(lcCommonWidgets, "ColorPushButton::menuColorChanged: not called by a colour "
                                   "action; the colour stays");
        return;
    }
    color = paletteColor(action->data());
    showColor();
    Q_EMIT colorChanged();
}

void ColorPushButton::customColorTriggered()
{
    const QColor picked = RecentColors::chooseInDialog(this, color, alphaEnabled);
    if (!picked.isValid())
        return;
    color = picked;
    showColor();
    Q_EMIT colorChanged();
}

QMenu *ColorPushButton::createColorMenu(const char *member, QColor initial)
{
    color = initial;
    auto *menu = new QMenu(this);
    addPaletteActions(menu, this, staticMetaObject.className(), member, initial,
                      [this](const QColor &c) { return createColorIcon(c); });
    menu->addSeparator();
    auto *custom = new QAction(tr("Custom Color"), this);
    connect(custom, &QAction::triggered, this, &ColorPushButton::customColorTriggered);
    menu->addAction(custom);
    RecentColors::addRow(menu, this, member, staticMetaObject.className(), SwatchSize, false);
    return menu;
}

QIcon ColorPushButton::createColorIcon(QColor color)
{
    return swatchIcon(color, SwatchSize, this);
}

void ColorPushButton::showColor()
{
    setIconSize(QSize(SwatchSize, SwatchSize));
    setIcon(createColorIcon(color));
    if (QMenu *palette = menu())
        markPaletteColor(palette, this, color);
    setAccessibleDescription(colorDescription(staticMetaObject.className(), color));
}

} // namespace KIV::Common::Widgets::Controls
