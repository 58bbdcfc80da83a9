#pragma once

// Menus as a user reads and picks them: an action list flattened to text, an entry found by its
// text and clicked with the mouse, in an open menu or in the next menu that opens, and keys
// pressed in a menu once it is open.

#include "testutil.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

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

/// Calls `handle` with `menu` each time it has opened, from the menu's own event loop, as a user
/// acts on an open menu. Scoped to the test that makes it: a menu that never opens leaves nothing
/// behind that could act on a later test's menu.
class WhenMenuOpens : public QObject
{
public:
    WhenMenuOpens(QMenu *menu, std::function<void(QMenu *)> handle)
        : menu(menu)
        , handle(std::move(handle))
    {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once the menu has done its own work on showing, and the window system has delivered
        // what showing it queued (its activation, which arriving after a quick close would leave
        // the closed menu the active window).
        if (watched == menu && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] {
                QCoreApplication::processEvents();
                handle(menu);
            });
        return false;
    }

private:
    QMenu *menu;
    std::function<void(QMenu *)> handle;
};

} // namespace TestUtil
