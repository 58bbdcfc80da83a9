/*
 * Lists the standard palette as menu entries, each carrying its colour as action data, and passes
 * the colour of a triggered entry on through colorChanged.
 */
#include <controls/colorrowmenu.h>

#include "standardpalette.h"

#include <QAction>

namespace KIV::Common::Widgets::Controls {

ColorRowMenu::ColorRowMenu(bool disabled, QWidget *parent)
    : QMenu(QStringLiteral("Color Rows"), parent)
    , disabled(disabled)
{
    setupMenu();
}

void ColorRowMenu::colorClicked()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (action == nullptr)
        return;
    Q_EMIT colorChanged(paletteColor(action->data()));
}

void ColorRowMenu::setupMenu()
{
    for (const PaletteEntry &entry : standardPalette(staticMetaObject.className())) {
        QAction *action = addAction(filledSwatch(entry.color, 14), entry.name);
        // A menu built as disabled still lists its colours, but the user cannot trigger them.
        action->setEnabled(!disabled);
        action->setData(entry.color);
        connect(action, &QAction::triggered, this, &ColorRowMenu::colorClicked);
    }
}

} // namespace KIV::Common::Widgets::Controls
