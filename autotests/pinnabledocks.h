#pragma once

// What the tests of the pinnable main window share: its docks, side toolbars and buttons as
// text, and waiting for sliding docks to arrive.

#include <enhancedmainwindow/enhancedmainwindow.h>
#include <enhancedmainwindow/pinnabledockwidget.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QPushButton>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace DockTest {

using KIV::Common::Widgets::EnhancedMainWindow::EnhancedMainWindow;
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
    return dock->sideButton();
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

// A shown window with a focusable central widget, docks A and B on the left, C on the right.
struct Fixture
{
    EnhancedMainWindow window;
    QLineEdit *central = new QLineEdit;
    PinnableDockWidget *a = nullptr;
    PinnableDockWidget *b = nullptr;
    PinnableDockWidget *c = nullptr;

    // `slideMs` is the animation duration; the window's own default unless given.
    explicit Fixture(int slideMs = -1)
    {
        if (slideMs >= 0)
            window.setAnimationDuration(slideMs);
        window.setWatchedCentralWidget(central);
        a = window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
        b = window.addPinnableWidget(panel(QStringLiteral("B")), Qt::LeftDockWidgetArea);
        c = window.addPinnableWidget(panel(QStringLiteral("C")), Qt::RightDockWidgetArea);
        window.resize(900, 700);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    bool ready() { return QTest::qWaitForWindowActive(&window); }

    // Runs "event; event; ..." on dock A.
    void run(const QString &events) { run(a, events); }

    void run(PinnableDockWidget *dock, const QString &events)
    {
        for (const QString &event : events.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString e = event.trimmed();
            if (e == QLatin1String("click button")) {
                QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
            } else if (e == QLatin1String("click pin")) {
                QTest::mouseClick(titleButton(dock, 1), Qt::LeftButton);
            } else if (e == QLatin1String("click float")) {
                QTest::mouseClick(titleButton(dock, 2), Qt::LeftButton);
            } else if (e == QLatin1String("click close")) {
                QTest::mouseClick(titleButton(dock, 3), Qt::LeftButton);
            } else if (e == QLatin1String("focus central")) {
                QTest::mouseClick(central, Qt::LeftButton);
            } else if (e == QLatin1String("focus content")) {
                dock->widget()->setFocus(Qt::MouseFocusReason);
            } else if (e == QLatin1String("trigger")) {
                dock->expandAction()->trigger();
            } else if (e == QLatin1String("alt+1") || e == QLatin1String("escape") ||
                       e == QLatin1String("shift+escape")) {
                // Keys go where a user's keys go: to the widget with the focus.
                QWidget *target = QApplication::focusWidget();
                if (!target)
                    target = &window;
                if (e == QLatin1String("alt+1"))
                    QTest::keyClick(target, Qt::Key_1, Qt::AltModifier);
                else
                    QTest::keyClick(target, Qt::Key_Escape,
                                    e == QLatin1String("escape") ? Qt::NoModifier
                                                                 : Qt::ShiftModifier);
            } else if (e == QLatin1String("double-click title")) {
                QWidget *title = dock->titleBarWidget();
                QTest::mouseDClick(title, Qt::LeftButton, {}, QPoint(8, title->height() / 2));
            } else if (e == QLatin1String("move right")) {
                window.addDockWidget(Qt::RightDockWidgetArea, dock);
            } else if (e == QLatin1String("show")) {
                dock->show();
            } else if (e == QLatin1String("toggle view")) {
                dock->toggleViewAction()->trigger();
            } else if (e.startsWith(QLatin1String("restore "))) {
                const QStringList flags = e.mid(8).split(QLatin1Char(' '));
                window.restorePinnableWidgetState(dock, flags.value(0) == QLatin1String("1"),
                                                  flags.value(1) == QLatin1String("1"),
                                                  flags.value(2) == QLatin1String("1"));
            } else {
                qFatal("unknown event %s", qPrintable(e));
            }
            settle();
        }
    }
};

// Ways into each state, as a user gets there.
inline QString eventsInto(const QString &state)
{
    static const QMap<QString, QString> ways = {
        {QStringLiteral("Collapsed"), QString()},
        {QStringLiteral("Expanded"), QStringLiteral("click button")},
        {QStringLiteral("Pinned"), QStringLiteral("click button; click pin")},
        {QStringLiteral("Floating"), QStringLiteral("click button; click float")},
        {QStringLiteral("Floating pinned"), QStringLiteral("click button; click pin; click float")},
        {QStringLiteral("Closed"), QStringLiteral("click button; click close")},
        {QStringLiteral("Closed pinned"), QStringLiteral("click button; click pin; click close")},
        {QStringLiteral("Closed floating"),
         QStringLiteral("click button; click float; click close")},
    };
    return ways.value(state, QStringLiteral("unknown state"));
}

// Where the keyboard focus is: "A", "B", "C" inside a dock of that title, "central", or "none".
inline QString focusName(const Fixture &f)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("none");
    if (focus == f.central)
        return QStringLiteral("central");
    for (PinnableDockWidget *dock : {f.a, f.b, f.c})
        if (focus == dock || dock->isAncestorOf(focus))
            return dock->windowTitle();
    return QLatin1String(focus->metaObject()->className());
}

} // namespace DockTest
