#pragma once

// Menus as a user reads and picks them: an action list flattened to text, an entry found by its
// text and clicked with the mouse, in an open menu or in the next menu that opens.

#include "testutil.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QTest>

namespace TestUtil {

/// An action list as text: action texts joined by '|', a null action (separator) as "-".
inline QString actionsText(const QList<QAction *> &actions)
{
    QStringList parts;
    for (const QAction *action : actions)
        parts << (action == nullptr || action->isSeparator() ? QStringLiteral("-")
                                                             : action->text());
    return parts.join(QLatin1Char('|'));
}

/// The first entry of `menu` showing `text`, or null.
inline QAction *menuEntry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

/// Clicks the entry `text` of the open `menu` with the mouse; false when the menu has none.
inline bool clickMenuEntry(QMenu *menu, const QString &text)
{
    QAction *action = menuEntry(menu, text);
    if (action == nullptr)
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return true;
}

/// Clicks the entry `text` of the next menu that opens, or closes that popup when it is no menu
/// or has no such entry; start it before the call that opens the menu.
inline void whenMenuShownClick(const QString &text)
{
    whenPopupShown([text](QWidget *popup) {
        auto *menu = qobject_cast<QMenu *>(popup);
        if (menu == nullptr || !clickMenuEntry(menu, text))
            popup->close();
    });
}

} // namespace TestUtil
