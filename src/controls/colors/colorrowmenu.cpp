#include <controls/colors/colorrowmenu.h>

#include "logging.h"
#include "recentcolors.h"
#include "standardpalette.h"

#include <QAction>

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int SwatchSize = 14;

} // namespace

ColorRowMenu::ColorRowMenu(bool disabled, QWidget *parent)
    : QMenu(QStringLiteral("Color Rows"), parent)
    , disabled(disabled)
{
    setupMenu();
    RecentColors::addRow(this, this, SLOT(colorClicked()), staticMetaObject.className(), SwatchSize,
                         disabled);
}

void ColorRowMenu::setRecentColorsShown(bool shown)
{
    RecentColors::setShown(shown);
}

bool ColorRowMenu::isRecentColorsShown()
{
    return RecentColors::isShown();
}

QList<QColor> ColorRowMenu::recentColors()
{
    return RecentColors::colors();
}

void ColorRowMenu::setRecentColors(const QList<QColor> &colors)
{
    RecentColors::setColors(colors);
}

void ColorRowMenu::colorClicked()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (action == nullptr) {
        qCWarning(lcCommonWidgets,
                  "ColorRowMenu::colorClicked: not called by a colour action; nothing is picked");
        return;
    }
    Q_EMIT colorChanged(paletteColor(action->data()));
}

void ColorRowMenu::setupMenu()
{
    for (const PaletteEntry &entry : standardPalette(staticMetaObject.className())) {
        QAction *action = addAction(swatchIcon(entry.color, SwatchSize, this), entry.name);
        action->setEnabled(!disabled);
        action->setData(entry.color);
        connect(action, &QAction::triggered, this, &ColorRowMenu::colorClicked);
    }
}

} // namespace KIV::Common::Widgets::Controls
