#pragma once

// Main windows with actions and toolbars for the toolbar manager's tests, and toolbars read as
// text.

#include "menutesting.h"

#include <QAction>
#include <QMainWindow>
#include <QStringList>
#include <QToolBar>

#include <memory>

namespace TestUtil {

/// What a toolbar shows, as "New|Open|-|Save".
inline QString toolBarText(const QToolBar *toolBar)
{
    return actionsText(toolBar->actions());
}

/// A main window owning one action per name (object name and text both set to the name).
inline std::unique_ptr<QMainWindow> mainWindowWithActions(const QStringList &names)
{
    auto window = std::make_unique<QMainWindow>();
    for (const QString &name : names) {
        auto *action = new QAction(name, window.get());
        action->setObjectName(name);
    }
    return window;
}

/// The action among the direct children of `owner` with the given object name, or null.
inline QAction *actionNamed(const QObject *owner, const QString &name)
{
    return owner->findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

} // namespace TestUtil
