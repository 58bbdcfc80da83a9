/*
 * Fills a menu with an entry for each standard palette colour and then the row of recent colours,
 * and keeps the current colour. A pick from either part runs the same lambda, which stores the
 * colour through setColor() before colorPicked() goes out, so a listener of that signal already
 * reads the new color(). The recent-colour functions store nothing in the menu and pass straight
 * to RecentColors.
 */
#include <controls/colors/colorrowmenu.h>

#include "recentcolors.h"
#include "standardpalette.h"

#include <QAction>

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int SwatchSize = 14;

} // namespace

class ColorRowMenuPrivate
{
public:
    QColor color;
};

ColorRowMenu::ColorRowMenu(bool disabled, QWidget *parent)
    : QMenu(QStringLiteral("Color Rows"), parent)
    , d(std::make_unique<ColorRowMenuPrivate>())
{
    const auto picked = [this](const QColor &color) {
        setColor(color);
        Q_EMIT colorPicked(color);
    };
    for (const PaletteEntry &entry : standardPalette(staticMetaObject.className())) {
        QAction *action = addAction(swatchIcon(entry.color, SwatchSize, this), entry.name);
        action->setEnabled(!disabled);
        // The entry carries its colour as data, and the trigger reads it back from there.
        action->setData(entry.color);
        connect(action, &QAction::triggered, this,
                [picked, action] { picked(paletteColor(action->data())); });
    }
    RecentColors::addRow(this, this, picked, staticMetaObject.className(), SwatchSize, disabled);
    closeWhenTriggered(this);
}

ColorRowMenu::~ColorRowMenu() = default;

QColor ColorRowMenu::color() const
{
    return d->color;
}

void ColorRowMenu::setColor(const QColor &color)
{
    // Picking the current colour again emits colorPicked() without colorChanged().
    if (color == d->color)
        return;
    d->color = color;
    Q_EMIT colorChanged(color);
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

} // namespace KIV::Common::Widgets::Controls
