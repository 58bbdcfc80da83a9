#pragma once

// What the tests of the pinnable main window share: its docks, side toolbars and buttons as
// text, and waiting for sliding docks to arrive.

#include <enhancedmainwindow/enhancedmainwindow.h>
#include <enhancedmainwindow/pinnabledockwidget.h>

// Only for the conversion of the dock's button to QToolButton.
#include "enhancedmainwindow/pinnabletoolbutton.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace DockTest {

using KIV::Common::Widgets::EnhancedMainWindow::PinnableDockWidget;

inline const QStringList sideNames = {QStringLiteral("Left"), QStringLiteral("Right"),
                                      QStringLiteral("Top"), QStringLiteral("Bottom")};

inline QWidget *panel(const QString &title)
{
    auto *edit = new QLineEdit;
    edit->setWindowTitle(title);
    return edit;
}

inline QToolButton *buttonOf(PinnableDockWidget *dock)
{
    return &dock->pinnableToolButton();
}

// The title bar's buttons from left to right: 1 pin, 2 float, 3 close.
inline QPushButton *titleButton(PinnableDockWidget *dock, int index)
{
    return qobject_cast<QPushButton *>(dock->titleBarWidget()->layout()->itemAt(index)->widget());
}

inline QToolBar *side(const QMainWindow &window, const QString &name)
{
    return window.findChild<QToolBar *>(name, Qt::FindDirectChildrenOnly);
}

inline QStringList buttonTexts(const QToolBar *toolBar)
{
    QStringList texts;
    for (QAction *action : toolBar->actions())
        if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action)))
            texts << button->text();
    return texts;
}

// The side toolbars as "Left:A,B Right:C": a shown toolbar with its buttons; "!Left:A" for a
// hidden one that holds buttons, "Left:" for a shown empty one.
inline QString sidesText(const QMainWindow &window)
{
    QStringList parts;
    for (const QString &name : sideNames) {
        const QToolBar *toolBar = side(window, name);
        if (!toolBar)
            return QStringLiteral("no toolbar ") + name;
        const QStringList texts = buttonTexts(toolBar);
        if (toolBar->isVisible())
            parts << name + QLatin1Char(':') + texts.join(QLatin1Char(','));
        else if (!texts.isEmpty())
            parts << QLatin1Char('!') + name + QLatin1Char(':') + texts.join(QLatin1Char(','));
    }
    return parts.join(QLatin1Char(' '));
}

// A dock as "shown,pinned,closed,floating,checked" (only the flags that hold; checked is its
// side button).
inline QString dockText(PinnableDockWidget *dock)
{
    QStringList parts{dock->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")};
    if (dock->isPinned())
        parts << QStringLiteral("pinned");
    if (dock->isClosed())
        parts << QStringLiteral("closed");
    if (dock->isFloating())
        parts << QStringLiteral("floating");
    if (buttonOf(dock)->isChecked())
        parts << QStringLiteral("checked");
    return parts.join(QLatin1Char(','));
}

// A dock sliding open or closed shows only part of itself.
inline bool anyDockSliding()
{
    const auto widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets)
        if (qobject_cast<PinnableDockWidget *>(widget) && !widget->mask().isEmpty())
            return true;
    return false;
}

// Lets the events run and every sliding dock arrive.
inline void settle()
{
    QCoreApplication::processEvents();
    QTest::qWait(5);
    QDeadlineTimer deadline(5000);
    while (anyDockSliding() && !deadline.hasExpired())
        QTest::qWait(10);
}

} // namespace DockTest
