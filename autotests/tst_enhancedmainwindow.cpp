// The pinnable main window: side toolbars, their buttons and the life of a pinnable dock, walked
// as a user would on a real, shown window.

#include "testutil.h"

#include <enhancedmainwindow/enhancedmainwindow.h>
#include <enhancedmainwindow/pinnabledockwidget.h>

#include "pinnabledocks.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using KIV::Common::Widgets::EnhancedMainWindow::EnhancedMainWindow;
using KIV::Common::Widgets::EnhancedMainWindow::PinnableDockWidget;
using namespace DockTest;

namespace {

// A shown window with a focusable central widget, docks A and B on the left, C on the right.
struct Fixture
{
    // The window is a member by value and goes when the fixture goes. The raw pointers that follow
    // own nothing, and the fixture has no destructor that would delete them.
    EnhancedMainWindow window;
    // A line edit accepts the focus, so a click on it both presses in the central widget and moves
    // the focus there. focusName() compares against this pointer to report "central".
    QLineEdit *central = new QLineEdit;
    // Null until the constructor body fills them in. A test that deletes a dock leaves its pointer
    // here dangling: after that it must pass a living dock to run() and must not call focusName(),
    // which looks into all three.
    PinnableDockWidget *a = nullptr;
    PinnableDockWidget *b = nullptr;
    PinnableDockWidget *c = nullptr;

    // `slideMs` is the animation duration; the window's own default unless given.
    explicit Fixture(int slideMs = -1)
    {
        // A negative value means "not given" and leaves the window's own duration alone. It must
        // not be passed on, because the window turns a negative duration into 0, which would
        // switch sliding off. Zero is passed on and does switch it off.
        if (slideMs >= 0)
            window.setAnimationDuration(slideMs);
        window.setCentralWidget(central);
        // The order of these calls matters to the expected texts: the buttons of a side stand in
        // the order their docks were added, hence "Left:A,B", and the shortcuts are numbered the
        // same way across the sides, so Alt+1 is A, Alt+2 is B and Alt+3 is C.
        a = window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
        b = window.addPinnableWidget(panel(QStringLiteral("B")), Qt::LeftDockWidgetArea);
        c = window.addPinnableWidget(panel(QStringLiteral("C")), Qt::RightDockWidgetArea);
        window.resize(900, 700);
        window.show();
        // The focus checks need an active window, so activation is asked for here; ready() then
        // waits until it has happened.
        QApplication::setActiveWindow(&window);
    }

    // A QVERIFY inside the constructor would leave just the constructor and let the test go on. So
    // the wait is a call of its own, and each test puts it in a QVERIFY before it sends any event.
    bool ready() { return QTest::qWaitForWindowActive(&window); }

    // Runs "event; event; ..." on dock A.
    void run(const QString &events) { run(a, events); }

    // Walks the list from left to right and lets the window settle after each entry, so that each
    // event meets the finished result of the one before. "click button; click pin" expands the
    // dock, waits, then pins it. Names are compared after trimming, so blanks around the
    // semicolons do not matter.
    void run(PinnableDockWidget *dock, const QString &events)
    {
        // Empty parts are skipped, so an empty list does nothing at all. The "Collapsed" state
        // relies on this, as a new dock is already collapsed.
        for (const QString &event : events.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString e = event.trimmed();
            if (e == QLatin1String("click button")) {
                QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
            } else if (e == QLatin1String("click pin")) {
                // The title bar's buttons are reached by index: 1 pins, 2 floats and 3 closes. A
                // change to the order of the title bar's widgets has to be followed here and in
                // the tests that call titleButton() themselves.
                QTest::mouseClick(titleButton(dock, 1), Qt::LeftButton);
            } else if (e == QLatin1String("click float")) {
                QTest::mouseClick(titleButton(dock, 2), Qt::LeftButton);
            } else if (e == QLatin1String("click close")) {
                QTest::mouseClick(titleButton(dock, 3), Qt::LeftButton);
            } else if (e == QLatin1String("focus central")) {
                // The target is the central widget whichever dock was passed in.
                QTest::mouseClick(central, Qt::LeftButton);
            } else if (e == QLatin1String("focus content")) {
                dock->widget()->setFocus(Qt::MouseFocusReason);
            } else if (e == QLatin1String("trigger")) {
                // Triggers the action itself, as a menu entry would, so this works with the dock
                // shortcuts switched off. The "alt+1" event, in contrast, needs
                // setDockShortcuts(true) beforehand.
                dock->expandAction()->trigger();
            } else if (e == QLatin1String("alt+1") || e == QLatin1String("escape") ||
                       e == QLatin1String("shift+escape")) {
                // Keys go where a user's keys go: to the widget with the focus.
                QWidget *target = QApplication::focusWidget();
                // Nothing may have the focus, for example after the focused widget was hidden. The
                // key then goes to the window, where a shortcut can still pick it up.
                if (!target)
                    target = &window;
                // The key always means the first dock that was added, so "alt+1" works on A even
                // when run() was given another dock. Escape likewise acts on whatever has the
                // focus and not on the dock passed in.
                if (e == QLatin1String("alt+1"))
                    QTest::keyClick(target, Qt::Key_1, Qt::AltModifier);
                else
                    QTest::keyClick(target, Qt::Key_Escape,
                                    e == QLatin1String("escape") ? Qt::NoModifier
                                                                 : Qt::ShiftModifier);
            } else if (e == QLatin1String("double-click title")) {
                QWidget *title = dock->titleBarWidget();
                // The point lies 8 pixels from the left end at half the height, because without a
                // position the double-click would land on the centre of the title bar.
                QTest::mouseDClick(title, Qt::LeftButton, {}, QPoint(8, title->height() / 2));
            } else if (e == QLatin1String("move right")) {
                // The tests use this on a floating dock and follow it with a double-click on the
                // title, which then docks it on the right side instead of the one it came from.
                window.addDockWidget(Qt::RightDockWidgetArea, dock);
            } else if (e == QLatin1String("show")) {
                dock->show();
            } else if (e == QLatin1String("toggle view")) {
                dock->toggleViewAction()->trigger();
            } else if (e.startsWith(QLatin1String("restore "))) {
                // Cuts off the 8 characters of "restore " and reads the rest as pinned, floating
                // and closed. "restore 1 0 1" gives "1", "0", "1", so pinned and closed are true
                // and floating is false. A flag left out comes back as an empty string and counts
                // as false.
                const QStringList flags = e.mid(8).split(QLatin1Char(' '));
                window.restorePinnableWidgetState(dock, flags.value(0) == QLatin1String("1"),
                                                  flags.value(1) == QLatin1String("1"),
                                                  flags.value(2) == QLatin1String("1"));
            } else {
                // Aborts the whole test program, so a misspelt event in a data table cannot pass
                // unnoticed as an event without effect.
                qFatal("unknown event %s", qPrintable(e));
            }
            // Lets a slide run to its end and the posted events arrive before the next event is
            // sent. A test that wants to act in the middle of a slide has to send its events
            // without run().
            settle();
        }
    }
};

// Ways into each state, as a user gets there.
QString eventsInto(const QString &state)
{
    // Each way starts from a freshly added, collapsed dock. In the ways with both, the pin click
    // comes before the float click, because the title bar offers its pin button only while the
    // dock is docked.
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
    // A state missing from the map yields text that is no event, so run() stops the program on it
    // instead of testing from the wrong state.
    return ways.value(state, QStringLiteral("unknown state"));
}

// The ink of a rendered button: pixels that differ clearly from its corner.
QRect inkBounds(const QImage &image)
{
    // The top left pixel stands for the background, so the button must not be drawn with a frame
    // or a hover highlight. The caller moves the pointer away first for that reason.
    const QRgb background = image.pixel(0, 0);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Grey values run from 0 to 255 and the difference must exceed 60. On a background of
            // 240, a pixel of 170 counts as ink (70 apart), while a faint antialiased one of 190
            // does not (50 apart). With no ink at all the result stays an empty rectangle.
            const QRgb p = image.pixel(x, y);
            if (qAbs(qGray(p) - qGray(background)) > 60)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// Where the keyboard focus is: "A", "B", "C" inside a dock of that title, "central", or "none".
QString focusName(const Fixture &f)
{
    QWidget *focus = QApplication::focusWidget();
    // A null focus has to be caught first, since the last line asks the focused widget for its
    // class.
    if (!focus)
        return QStringLiteral("none");
    if (focus == f.central)
        return QStringLiteral("central");
    // Looks into A, B and C in turn, so all three docks must still exist. The title is used as the
    // name, which is why the fixture gives each panel a single letter.
    for (PinnableDockWidget *dock : {f.a, f.b, f.c})
        if (focus == dock || dock->isAncestorOf(focus))
            return dock->windowTitle();
    // Anything else is reported by its class name. It matches none of the expected words, so the
    // comparison fails and the message says which kind of widget took the focus.
    return QLatin1String(focus->metaObject()->className());
}

// Rests the pointer on a widget's centre, as the user's mouse does.
void pointAt(QWidget *widget)
{
    // Moves the real pointer instead of sending a mouse event to one widget, so that enter and
    // leave events come about as they do for a user. Processing the events afterwards lets them
    // reach the widgets before the next step.
    QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
    QCoreApplication::processEvents();
}

// Waits until a dock the pointer opens is sliding or, without sliding, shown.
void waitForSlideOrShow(PinnableDockWidget *dock)
{
    // A sliding dock is already shown when its slide starts, so this returns near the beginning of
    // the slide; polling every millisecond leaves most of a 150 ms slide for the caller. After
    // five seconds it gives up without a message and leaves the failure to the caller's checks.
    QDeadlineTimer deadline(5000);
    while (dock->isHidden() && !deadline.hasExpired())
        QTest::qWait(1);
}

// Rests the pointer near the far edge of the place where a left dock ends, inside that place
// but, while the dock still slides in from the left, beyond what of it shows.
void pointAtFarEnd(PinnableDockWidget *dock)
{
    // A sliding dock stands to the left of its place by the part its mask hides.
    const int hidden = dock->mask().isEmpty() ? 0 : dock->mask().boundingRect().left();
    // With a dock 200 wide of which 50 pixels have arrived, the mask starts at x = 150 and the
    // dock stands 150 to the left of its place. Local x = 150 + 200 - 4 = 346 is then 196 inside
    // the final place, 4 short of its far edge. The sum holds for a left dock; another side would
    // need its own.
    QCursor::setPos(dock->mapToGlobal(QPoint(hidden + dock->width() - 4, dock->height() / 2)));
    QCoreApplication::processEvents();
}

// Drags the window's separator on the inner edge of `dock` by `delta` pixels away from its side.
void dragSeparator(QMainWindow &window, QDockWidget *dock, int delta)
{
    // QRect::right() and bottom() name the last pixel inside, so the start points differ: for a
    // left dock covering x = 0 to 199 the press lands on 202, for a right dock starting at 700 on
    // 698. Both lie a little outside the dock, on the separator. A positive delta makes the dock
    // larger, a negative one smaller.
    const QRect r = dock->geometry();
    QPoint from;
    QPoint step;
    switch (window.dockWidgetArea(dock)) {
    case Qt::RightDockWidgetArea:
        from = QPoint(r.left() - 2, r.center().y());
        step = QPoint(-delta, 0);
        break;
    case Qt::TopDockWidgetArea:
        from = QPoint(r.center().x(), r.bottom() + 3);
        step = QPoint(0, delta);
        break;
    case Qt::BottomDockWidgetArea:
        from = QPoint(r.center().x(), r.top() - 2);
        step = QPoint(0, -delta);
        break;
    // Covers the left side, and also any dock for which the window reports no side of its own.
    default:
        from = QPoint(r.right() + 3, r.center().y());
        step = QPoint(delta, 0);
        break;
    }
    const auto send = [&](QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        // The event goes straight to the window with a position in the window's coordinates. The
        // separators are no widgets but are handled by QMainWindow itself, and the real pointer
        // stays where it is.
        QMouseEvent event(type, QPointF(at), QPointF(window.mapToGlobal(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    };
    // The press has to hit the separator, because the moves that follow are a drag only after the
    // window has taken hold of it.
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // QMainWindow moves the separator on a zero timer after each move.
    for (int i = 1; i <= 4; ++i) {
        // Multiplying before dividing makes the last of the four moves land exactly on the full
        // distance: a delta of -40 gives -10, -20, -30 and -40. The moves carry no button of their
        // own but report the left one as held, without which they would be no drag.
        send(QEvent::MouseMove, from + step * i / 4, Qt::NoButton, Qt::LeftButton);
        QTest::qWait(5);
    }
    // The buttons argument is the state after the event, so it is empty on release, unlike on the
    // press.
    send(QEvent::MouseButtonRelease, from + step, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
}

// The extent of a dock across its side: the width of a left or right one, else the height.
int extent(QMainWindow &window, QDockWidget *dock)
{
    const Qt::DockWidgetArea area = window.dockWidgetArea(dock);
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea ? dock->width()
                                                                             : dock->height();
}

// A style that, like a user's setting for less motion, asks widgets not to animate.
class StillStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Answers this one hint and hands all others to the style behind it, so that sizes and
        // drawing stay as they are and just the animation differs.
        if (hint == QStyle::SH_Widget_Animate)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// QtTest runs each private slot as a test, in the order of declaration, and once per row where a
// slot with the same name plus "_data" fills a table. Each test builds its own windows, so no
// member is shared. What the tests do share is the desktop: the pointer's position, the active
// window and the focus, which is why the pointer tests put the pointer away before and after.
class TestEnhancedMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void newWindowAndFirstDock();
    void contextMenuListsNoSideToolBar_data();
    void contextMenuListsNoSideToolBar();
    void addPinnableWidgetArea_data();
    void addPinnableWidgetArea();
    void stateMachine_data();
    void stateMachine();
    void buttonCollapsesTheOthersOfItsSide();
    void centralFocusCollapsesEverySide();
    void focusElsewhereCollapsesNothing_data();
    void focusElsewhereCollapsesNothing();
    void workInTheCentreCollapses_data();
    void workInTheCentreCollapses();
    void pinningTheLastDockHidesItsSide();
    void floatingDockDocksOnAnotherSide();
    void sideButtonsRunAlongTheirSide_data();
    void sideButtonsRunAlongTheirSide();
    void deletingADockTakesItsButton_data();
    void deletingADockTakesItsButton();
    void deletingTheWindowDeletesEveryButton();
    void nullArgumentsAreIgnored();
    void keyboard_data();
    void keyboard();
    void escapeGivesTheFocusBack_data();
    void escapeGivesTheFocusBack();
    void dockShortcuts();
    void sideButtonsForScreenReaders();
    void hover_data();
    void hover();
    void hoverOverAnotherDockOfTheSide();
    void slideAlongTheSide_data();
    void slideAlongTheSide();
    void slideEndsAsWithout_data();
    void slideEndsAsWithout();
    void collapseTurnsASlideRound();
    void expandWhileClosingGoesOnFromThere();
    void noSlideWhenTheStyleSaysSo();
    void expandToTheLastSize_data();
    void expandToTheLastSize();
    void expandingKeepsTheWindowSize_data();
    void expandingKeepsTheWindowSize();
};

// The four side toolbars are there from the start but show nothing until a dock brings a button to
// their side. Adding a dock shows its button at once and leaves the dock itself collapsed.
void TestEnhancedMainWindow::newWindowAndFirstDock()
{
    EnhancedMainWindow window;
    window.setCentralWidget(new QTextEdit);
    window.show();
    // Waiting for the window to be exposed is enough here, since nothing in this test depends on
    // the focus.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString &name : sideNames) {
        QToolBar *toolBar = side(window, name);
        QVERIFY2(toolBar, qPrintable(name));
        QCOMPARE(toolBar->windowTitle(), name);
        QCOMPARE(toolBar->isMovable(), false);
    }
    // An empty text means that no side is in use yet, although the loop above has just found all
    // the toolbars.
    QCOMPARE(sidesText(window), QString());
    QCOMPARE(window.toolBarArea(side(window, QStringLiteral("Right"))), Qt::RightToolBarArea);
    QCOMPARE(window.toolBarArea(side(window, QStringLiteral("Top"))), Qt::TopToolBarArea);

    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("Properties")), Qt::LeftDockWidgetArea);
    settle();
    QCOMPARE(sidesText(window), QStringLiteral("Left:Properties"));
    QCOMPARE(dockText(dock), QStringLiteral("hidden"));
    QCOMPARE(dock->windowTitle(), QStringLiteral("Properties"));
    // The dock belongs to the window and not to the caller, who gets a pointer to work with.
    QCOMPARE(dock->parentWidget(), &window);
    QCOMPARE(window.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
}

void TestEnhancedMainWindow::contextMenuListsNoSideToolBar_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("on a toolbar of the host") << "host toolbar";
    QTest::newRow("on a side toolbar") << "side toolbar";
}

// Right-clicking the toolbar area offers the host's docks and toolbars; the side toolbars show
// and hide themselves with their buttons, and a user who hid one would lose them.
void TestEnhancedMainWindow::contextMenuListsNoSideToolBar()
{
    // Sends a context menu event to an empty spot of a toolbar and reads the entries of the menu
    // that pops up. Both rows expect the same entries, so it makes no difference whether the user
    // clicked a toolbar of the host or a side toolbar.
    QFETCH(QString, where);

    EnhancedMainWindow window;
    window.setCentralWidget(new QTextEdit);
    window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
    window.addPinnableWidget(panel(QStringLiteral("C")), Qt::RightDockWidgetArea);
    QToolBar *edit = window.addToolBar(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("edit"));
    edit->addAction(QStringLiteral("Copy"));
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Below the side toolbar's only button, or beside the host toolbar's only one.
    QToolBar *target =
        where == QLatin1String("host toolbar") ? edit : side(window, QStringLiteral("Left"));
    const QPoint at = where == QLatin1String("host toolbar")
                          ? QPoint(target->width() - 4, target->height() / 2)
                          : QPoint(target->width() / 2, target->height() - 4);
    // Guards the choice of the point: over a button the event would go to that button's place in
    // the toolbar, and the test would no longer be about the bare toolbar area.
    QVERIFY(!target->childAt(at));
    QString entries;
    // Set up before the event is sent, so that the popup cannot come and go unseen. The callback
    // writes to the local text by reference, and the wait further down keeps that text alive until
    // the callback has run.
    TestUtil::whenPopupShown([&entries](QWidget *popup) {
        if (auto *menu = qobject_cast<QMenu *>(popup)) {
            QStringList shown;
            // Takes visible entries only and writes a separator as "-". The result is one line
            // that shows order and grouping together: "A|C|-|Edit" is the two docks, a separator
            // and the host's toolbar.
            for (QAction *action : menu->actions())
                if (action->isVisible())
                    shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
            entries = shown.join(QLatin1Char('|'));
        }
        // Closes the popup whatever it is, so that no open menu holds the mouse and keyboard when
        // the test goes on.
        popup->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    // A toolbar that does not handle the event leaves it unaccepted, and QApplication then passes
    // it up through the parents to the window, which makes the menu.
    QApplication::sendEvent(target, &event);
    QTRY_VERIFY(!entries.isEmpty());
    QCOMPARE(entries, QStringLiteral("A|C|-|Edit"));
    // Opening and closing the menu must leave the side toolbars as they were.
    QCOMPARE(sidesText(window), QStringLiteral("Left:A Right:C"));
}

void TestEnhancedMainWindow::addPinnableWidgetArea_data()
{
    // `area` is what the host asks for and `dockArea` what the dock gets. The two differ exactly
    // in the rows with an area that is not one single side, and the test takes that difference as
    // the sign that a warning is due.
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("sides");
    QTest::addColumn<int>("dockArea");

    QTest::newRow("left") << int(Qt::LeftDockWidgetArea) << "Left:P" << int(Qt::LeftDockWidgetArea);
    QTest::newRow("right") << int(Qt::RightDockWidgetArea) << "Right:P"
                           << int(Qt::RightDockWidgetArea);
    QTest::newRow("top") << int(Qt::TopDockWidgetArea) << "Top:P" << int(Qt::TopDockWidgetArea);
    QTest::newRow("bottom") << int(Qt::BottomDockWidgetArea) << "Bottom:P"
                            << int(Qt::BottomDockWidgetArea);
    // QMainWindow takes no dock here; it goes to the side of its button.
    QTest::newRow("none") << int(Qt::NoDockWidgetArea) << "Left:P" << int(Qt::LeftDockWidgetArea);
    QTest::newRow("all") << int(Qt::AllDockWidgetAreas) << "Left:P" << int(Qt::LeftDockWidgetArea);
    // Two sides at once are no more a place than none: 2 | 8 makes 0xa, and the dock goes to the
    // left like the other odd values.
    QTest::newRow("right|bottom") << int(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea)
                                  << "Left:P" << int(Qt::LeftDockWidgetArea);
}

void TestEnhancedMainWindow::addPinnableWidgetArea()
{
    QFETCH(int, area);
    QFETCH(QString, sides);
    QFETCH(int, dockArea);

    EnhancedMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The expected message has to be announced before the call, and QtTest fails the test if it
    // never comes. The area is printed in hexadecimal, so the row with all areas expects "0xf" and
    // the one with none "0x0".
    if (area != dockArea)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("EnhancedMainWindow::addPinnableWidget: "
                                                       "0x%1 is not one dock area; the dock goes "
                                                       "to the left")
                                            .arg(area, 0, 16)));
    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("P")), Qt::DockWidgetArea(area));
    settle();
    QCOMPARE(sidesText(window), sides);
    QCOMPARE(int(window.dockWidgetArea(dock)), dockArea);
    // These hold for the odd areas too: the dock must end up as a docked child of the window and
    // not float about on its own.
    QCOMPARE(dock->parentWidget(), &window);
    QVERIFY(!dock->isFloating());

    // The dock works from its button like any other.
    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    settle();
    QCOMPARE(dockText(dock), QStringLiteral("shown,checked"));
    // A dock that had got no place in the window's layout could still be "shown" as a window of
    // its own, so this is checked once more after the click.
    QVERIFY(!dock->isWindow());
}

void TestEnhancedMainWindow::stateMachine_data()
{
    // `from` is a state known to eventsInto(), `events` a list for run(), and the last two columns
    // are the texts expected for dock A and for the side toolbars. The rows work on dock A; B and
    // C are expected to stay hidden throughout.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("dock");
    QTest::addColumn<QString>("sides");

    // The three outcomes for the buttons. A button keeps its place while its dock just expands and
    // collapses, and leaves the toolbar when the dock is pinned, floated or closed. When it comes
    // back it goes to the end, so A then stands after B.
    const QString all = QStringLiteral("Left:A,B Right:C");
    const QString withoutA = QStringLiteral("Left:B Right:C");
    const QString aLast = QStringLiteral("Left:B,A Right:C");

    QTest::newRow("collapsed, click") << "Collapsed"
                                      << "click button"
                                      << "shown,checked" << all;
    QTest::newRow("expanded, click") << "Expanded"
                                     << "click button"
                                     << "hidden" << all;
    QTest::newRow("expanded, central focus") << "Expanded"
                                             << "focus central"
                                             << "hidden" << all;
    QTest::newRow("expanded, pin") << "Expanded"
                                   << "click pin"
                                   << "shown,pinned,checked" << withoutA;
    // Unpinning does more than clear a flag: the dock collapses too, and its button comes back as
    // the last one of its side.
    QTest::newRow("pinned, unpin") << "Pinned"
                                   << "click pin"
                                   << "hidden" << aLast;
    QTest::newRow("pinned, central focus") << "Pinned"
                                           << "focus central"
                                           << "shown,pinned,checked" << withoutA;
    QTest::newRow("expanded, float") << "Expanded"
                                     << "click float"
                                     << "shown,floating,checked" << withoutA;
    QTest::newRow("pinned, float") << "Pinned"
                                   << "click float"
                                   << "shown,pinned,floating,checked" << withoutA;
    // Docking a floating dock again leaves it expanded and not collapsed, so its button returns
    // checked.
    QTest::newRow("floating, dock again") << "Floating"
                                          << "double-click title"
                                          << "shown,checked" << aLast;
    QTest::newRow("floating pinned, dock again") << "Floating pinned"
                                                 << "double-click title"
                                                 << "shown,pinned,checked" << withoutA;
    QTest::newRow("floating, float again after docking") << "Floating"
                                                         << "double-click title; click float"
                                                         << "shown,floating,checked" << withoutA;
    // Closing differs from collapsing. The button leaves its side but stays checked, so that the
    // dock is expanded, not collapsed, when it is shown again.
    QTest::newRow("expanded, close") << "Expanded"
                                     << "click close"
                                     << "hidden,closed,checked" << withoutA;
    QTest::newRow("pinned, close") << "Pinned"
                                   << "click close"
                                   << "hidden,pinned,closed,checked" << withoutA;
    // A closed floating dock keeps its floating state while hidden, and the row "closed floating,
    // show" gets it back as a floating window.
    QTest::newRow("floating, close") << "Floating"
                                     << "click close"
                                     << "hidden,closed,floating,checked" << withoutA;
    QTest::newRow("closed, show") << "Closed"
                                  << "show"
                                  << "shown,checked" << aLast;
    QTest::newRow("closed, toggle view") << "Closed"
                                         << "toggle view"
                                         << "shown,checked" << aLast;
    QTest::newRow("closed pinned, show") << "Closed pinned"
                                         << "show"
                                         << "shown,pinned,checked" << withoutA;
    QTest::newRow("closed floating, show") << "Closed floating"
                                           << "show"
                                           << "shown,floating,checked" << withoutA;
    // The button came back checked with the dock, so the next click collapses it in one go.
    QTest::newRow("reopened, click collapses") << "Closed"
                                               << "show; click button"
                                               << "hidden" << aLast;

    // restore <pinned> <floating> <closed>
    QTest::newRow("restore pinned on collapsed") << "Collapsed"
                                                 << "restore 1 0 0"
                                                 << "hidden,pinned" << withoutA;
    // Restoring "unpinned" on a pinned dock collapses it, as a click on the pin would.
    QTest::newRow("restore unpinned on pinned") << "Pinned"
                                                << "restore 0 0 0"
                                                << "hidden" << aLast;
    // Pinned already equals the restored value here, so the dock stays expanded. Its button is
    // still placed anew, which moves it from the first place to the last.
    QTest::newRow("restore unpinned on expanded") << "Expanded"
                                                  << "restore 0 0 0"
                                                  << "shown,checked" << aLast;
    // The floating flag decides about the button and does not make the dock float: the dock's text
    // stays plain "hidden", yet its button is gone from the side.
    QTest::newRow("restore floating places no button") << "Collapsed"
                                                       << "restore 0 1 0"
                                                       << "hidden" << withoutA;
    // Closing a collapsed dock this way leaves its button unchecked, unlike the click on the close
    // button of an expanded one.
    QTest::newRow("restore closed") << "Collapsed"
                                    << "restore 0 0 1"
                                    << "hidden,closed" << withoutA;
    // The unchecked button carries over: the dock is shown while its button is not checked. The
    // next row makes sure that one click still collapses it.
    QTest::newRow("restore closed, then shown") << "Collapsed"
                                                << "restore 0 0 1; show"
                                                << "shown" << aLast;
    QTest::newRow("restore closed, shown, collapsed again") << "Collapsed"
                                                            << "restore 0 0 1; show; click button"
                                                            << "hidden" << aLast;
    // The pin slot goes by the dock's real floating state and places the button.
    QTest::newRow("restore closed unpinned on pinned") << "Pinned"
                                                       << "restore 0 0 1"
                                                       << "hidden,closed" << aLast;
    // Here both flags are restored on a dock that is already closed. The pinned flag takes effect
    // when it is shown again: it comes back pinned and brings no button.
    QTest::newRow("restore pinned closed on closed") << "Closed"
                                                     << "restore 1 0 1; show"
                                                     << "shown,pinned,checked" << withoutA;
}

void TestEnhancedMainWindow::stateMachine()
{
    QFETCH(QString, from);
    QFETCH(QString, events);
    QFETCH(QString, dock);
    QFETCH(QString, sides);

    // Sliding docks end exactly where docks shown at once do.
    for (const int slideMs : {150, 0}) {
        // The prefix is put on both sides of each comparison. It changes nothing in the result,
        // but a failure then says in which of the two passes it came up.
        const QString mode = slideMs ? QStringLiteral("sliding: ") : QStringLiteral("at once: ");
        Fixture f(slideMs);
        QVERIFY(f.ready());
        QCOMPARE(sidesText(f.window), QStringLiteral("Left:A,B Right:C"));
        // The way into the state and the events under test run through the same walker, so the
        // state is fully settled before the first event of the row.
        f.run(eventsInto(from));
        f.run(events);
        QCOMPARE(mode + dockText(f.a), mode + dock);
        QCOMPARE(mode + sidesText(f.window), mode + sides);
        // The other docks are left as they were.
        QCOMPARE(mode + dockText(f.b), mode + QStringLiteral("hidden"));
        QCOMPARE(mode + dockText(f.c), mode + QStringLiteral("hidden"));
        // The title bar offers pin and float only while docked.
        QCOMPARE(titleButton(f.a, 1)->isVisibleTo(f.a), !f.a->isFloating());
        // isVisibleTo() asks whether the button would show if the dock did. So the check also
        // works in the rows that end with the dock hidden, where isVisible() would be false for
        // every button.
        QCOMPARE(titleButton(f.a, 2)->isVisibleTo(f.a), !f.a->isFloating());
        QCOMPARE(titleButton(f.a, 1)->isChecked(), f.a->isPinned());
        // The expand action shows whether the dock is shown.
        QCOMPARE(f.a->expandAction()->isChecked(), !f.a->isHidden());
    }
}

// At most one unpinned dock stands expanded on a side. C is opened first on the right and has to
// survive both switches on the left, which shows that the rule works per side and not for the
// whole window.
void TestEnhancedMainWindow::buttonCollapsesTheOthersOfItsSide()
{
    Fixture f;
    QVERIFY(f.ready());
    f.run(f.c, QStringLiteral("click button"));
    f.run(f.a, QStringLiteral("click button"));
    // A click on the button also moves the focus into the dock's content, and the switch to B has
    // to take it along.
    QCOMPARE(QApplication::focusWidget(), f.a->widget());
    f.run(f.b, QStringLiteral("click button"));
    QCOMPARE(dockText(f.a), QStringLiteral("hidden"));
    QCOMPARE(dockText(f.b), QStringLiteral("shown,checked"));
    QCOMPARE(QApplication::focusWidget(), f.b->widget());
    // Another side is left alone.
    QCOMPARE(dockText(f.c), QStringLiteral("shown,checked"));
}

// The focus reaching the central widget collapses the expanded docks on both sides at once, while
// the pinned one at the bottom stays. Pinned docks have no button, so the bottom side does not
// appear in the text.
void TestEnhancedMainWindow::centralFocusCollapsesEverySide()
{
    Fixture f;
    auto *bottom = f.window.addPinnableWidget(panel(QStringLiteral("D")), Qt::BottomDockWidgetArea);
    QVERIFY(f.ready());
    f.run(bottom, QStringLiteral("click button; click pin"));
    f.run(f.a, QStringLiteral("click button"));
    f.run(f.c, QStringLiteral("click button"));
    QCOMPARE(dockText(f.a), QStringLiteral("shown,checked"));
    QCOMPARE(dockText(f.c), QStringLiteral("shown,checked"));

    // Sets the focus without any mouse event, so the collapse must follow from the focus alone.
    // Presses with the mouse are the subject of workInTheCentreCollapses().
    f.central->setFocus(Qt::TabFocusReason);
    settle();
    QCOMPARE(dockText(f.a), QStringLiteral("hidden"));
    QCOMPARE(dockText(f.c), QStringLiteral("hidden"));
    QCOMPARE(dockText(bottom), QStringLiteral("shown,pinned,checked"));
    QCOMPARE(sidesText(f.window), QStringLiteral("Left:A,B Right:C"));
}

void TestEnhancedMainWindow::focusElsewhereCollapsesNothing_data()
{
    // Each row names a place the focus or the mouse goes to that is not work in the watched
    // central widget. The test turns the name into an action, and its last branch takes whatever
    // is not named before it, which is "window".
    QTest::addColumn<QString>("where");
    QTest::newRow("a central widget set through QMainWindow") << "base central";
    QTest::newRow("a pinned dock") << "pinned dock";
    QTest::newRow("another expanded dock") << "other side";
    QTest::newRow("a click into the dock itself") << "own content";
    QTest::newRow("a menu") << "menu";
    QTest::newRow("a dialog over the central widget") << "dialog";
    QTest::newRow("another window") << "window";
}

// Only the user working in the central widget collapses the docks.
void TestEnhancedMainWindow::focusElsewhereCollapsesNothing()
{
    QFETCH(QString, where);

    EnhancedMainWindow window;
    // A plain widget with a line edit as its child, so that the dialog row has something inside
    // the central widget to hang its dialog on.
    auto *central = new QWidget;
    auto *child = new QLineEdit(central);
    if (where == QLatin1String("base central")) {
        // A plain QWidget refuses the focus by default. This row needs the central widget itself
        // to hold it.
        central->setFocusPolicy(Qt::StrongFocus);
        // The cast picks QMainWindow's own setter and goes round the one of the pinnable window,
        // which therefore does not treat this widget as its central one. Focus inside it must then
        // collapse nothing.
        static_cast<QMainWindow &>(window).setCentralWidget(central);
    } else {
        window.setCentralWidget(central);
    }
    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
    PinnableDockWidget *pinned =
        window.addPinnableWidget(panel(QStringLiteral("P")), Qt::BottomDockWidgetArea);
    PinnableDockWidget *other =
        window.addPinnableWidget(panel(QStringLiteral("C")), Qt::RightDockWidgetArea);
    window.resize(900, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Gets the bottom dock pinned before the real test starts: expanded from its button, then
    // pinned with button 1 of its title bar.
    QTest::mouseClick(buttonOf(pinned), Qt::LeftButton);
    QTest::mouseClick(titleButton(pinned, 1), Qt::LeftButton);
    settle();

    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    settle();
    QCOMPARE(dockText(dock), QStringLiteral("shown,checked"));

    QWidget *target = nullptr;
    // Declared after the window and so destroyed before it. For the dialog, which also has a
    // parent inside the window, this order matters: deleting it here takes it off its parent's
    // list of children, so the window does not delete it a second time.
    std::unique_ptr<QWidget> elsewhere;
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    if (where == QLatin1String("base central")) {
        target = central;
        target->setFocus(Qt::OtherFocusReason);
    } else if (where == QLatin1String("pinned dock")) {
        target = pinned->widget();
        QTest::mouseClick(target, Qt::LeftButton);
    } else if (where == QLatin1String("other side")) {
        // The dock of the other side is opened first, which already moves the focus there, and
        // then clicked into as well. Neither may collapse the dock on the left.
        QTest::mouseClick(buttonOf(other), Qt::LeftButton);
        settle();
        target = other->widget();
        QTest::mouseClick(target, Qt::LeftButton);
    } else if (where == QLatin1String("own content")) {
        target = dock->widget();
        QTest::mouseClick(target, Qt::LeftButton);
    } else if (where == QLatin1String("menu")) {
        // A menu takes the keyboard without becoming the focus widget, so the check of the focus
        // further down leaves this row out.
        menu.popup(window.mapToGlobal(QPoint(300, 300)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        target = &menu;
    } else if (where == QLatin1String("dialog")) {
        // The dialog's parent is a field inside the central widget. Going up from the dialog's
        // line edit by parents alone would thus arrive at the central widget, so the window has to
        // notice that the dialog is a window of its own.
        auto *dialog = new QDialog(child);
        auto *edit = new QLineEdit(dialog);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::mouseClick(edit, Qt::LeftButton);
        target = edit;
        elsewhere.reset(dialog);
    } else {
        // A line edit without a parent is a top-level window, which makes it stand for any other
        // window of the application.
        elsewhere = std::make_unique<QLineEdit>();
        elsewhere->show();
        QApplication::setActiveWindow(elsewhere.get());
        QVERIFY(QTest::qWaitForWindowActive(elsewhere.get()));
        QTest::mouseClick(elsewhere.get(), Qt::LeftButton);
        target = elsewhere.get();
    }
    settle();
    // Makes sure that the focus really went where the row says. Otherwise the dock would stay open
    // for the simple reason that nothing had happened.
    if (where != QLatin1String("menu"))
        QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(dockText(dock), QStringLiteral("shown,checked"));
    QCOMPARE(dockText(pinned), QStringLiteral("shown,pinned,checked"));
    menu.close();
}

void TestEnhancedMainWindow::workInTheCentreCollapses_data()
{
    // `focus` is either "edit", for the field that was clicked or tabbed to, or "central before",
    // for the field that had the focus before the docks opened. The test compares with "edit" and
    // takes anything else as the second.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focus");
    // The central widget is a container, as most hosts' is: it never takes the focus itself.
    QTest::newRow("click into a text field") << "click edit"
                                             << "edit";
    QTest::newRow("Tab into a text field") << "tab edit"
                                           << "edit";
    QTest::newRow("press on a label") << "press label"
                                      << "central before";
    QTest::newRow("press on the container") << "press container"
                                            << "central before";
    QTest::newRow("press on a splitter handle") << "press handle"
                                                << "central before";
    QTest::newRow("press on a disabled field") << "press disabled"
                                               << "central before";
}

// Focus moving to any widget inside the central widget, or a mouse press anywhere on it,
// collapses the expanded docks of every side.
void TestEnhancedMainWindow::workInTheCentreCollapses()
{
    // Builds a central widget out of the things a user may press on, opens a dock on each side,
    // does one of the presses and expects both docks to be gone.
    QFETCH(QString, how);
    QFETCH(QString, focus);

    EnhancedMainWindow window;
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    auto *label = new QLabel(QStringLiteral("Name"));
    auto *first = new QLineEdit;
    auto *edit = new QLineEdit;
    auto *disabled = new QLineEdit;
    disabled->setEnabled(false);
    auto *splitter = new QSplitter;
    splitter->addWidget(new QLabel(QStringLiteral("left")));
    splitter->addWidget(new QLabel(QStringLiteral("right")));
    layout->addWidget(label);
    layout->addWidget(first);
    layout->addWidget(edit);
    layout->addWidget(disabled);
    // The stretch gives the splitter the height left over by the fields, so its handle is tall
    // enough to be pressed.
    layout->addWidget(splitter, 1);
    window.setCentralWidget(central);
    PinnableDockWidget *left =
        window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
    PinnableDockWidget *right =
        window.addPinnableWidget(panel(QStringLiteral("C")), Qt::RightDockWidgetArea);
    window.resize(900, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // This field has the focus before any dock opens, which makes it the place to return to when
    // the thing pressed takes no focus.
    first->setFocus(Qt::OtherFocusReason);
    settle();

    // The focus travels from the first field into the right dock and from there into the left one.
    // Giving it back must therefore not stop at the right dock, which collapses at the same
    // moment, but go on to the field.
    QTest::mouseClick(buttonOf(right), Qt::LeftButton);
    QTest::mouseClick(buttonOf(left), Qt::LeftButton);
    settle();
    QCOMPARE(dockText(left), QStringLiteral("shown,checked"));
    QCOMPARE(dockText(right), QStringLiteral("shown,checked"));
    QCOMPARE(QApplication::focusWidget(), left->widget());

    if (how == QLatin1String("click edit")) {
        QTest::mouseClick(edit, Qt::LeftButton);
    } else if (how == QLatin1String("tab edit")) {
        edit->setFocus(Qt::TabFocusReason);
    } else if (how == QLatin1String("press label")) {
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
    } else if (how == QLatin1String("press container")) {
        // Two pixels from the left edge lies in the layout's margin, beside the children, so this
        // is the container itself and none of its fields.
        const QPoint margin(2, central->height() / 2);
        QTest::mouseClick(central, Qt::LeftButton, {}, margin);
    } else if (how == QLatin1String("press handle")) {
        // QSplitter numbers a handle for each widget, and number 0, before the first one, is never
        // shown. With two widgets, number 1 is the one between them.
        QSplitterHandle *handle = splitter->handle(1);
        QTest::mousePress(handle, Qt::LeftButton);
        QTest::mouseRelease(handle, Qt::LeftButton);
    } else {
        // A disabled field neither takes the focus nor handles the press, yet the press still
        // counts as work in the centre.
        QTest::mouseClick(disabled, Qt::LeftButton);
    }
    settle();
    QCOMPARE(dockText(left), QStringLiteral("hidden"));
    QCOMPARE(dockText(right), QStringLiteral("hidden"));
    // A click gives the focus to what was clicked; a press on what takes no focus gives it back
    // where it was before the dock opened.
    QCOMPARE(QApplication::focusWidget(), focus == QLatin1String("edit") ? edit : first);
}

// C is the only dock on the right. When it is pinned its button goes, and with the last button the
// whole side; unpinning brings both back.
void TestEnhancedMainWindow::pinningTheLastDockHidesItsSide()
{
    Fixture f;
    QVERIFY(f.ready());
    f.run(f.c, QStringLiteral("click button; click pin"));
    QCOMPARE(sidesText(f.window), QStringLiteral("Left:A,B"));
    f.run(f.c, QStringLiteral("click pin"));
    QCOMPARE(sidesText(f.window), QStringLiteral("Left:A,B Right:C"));
    QCOMPARE(dockText(f.c), QStringLiteral("hidden"));
}

void TestEnhancedMainWindow::floatingDockDocksOnAnotherSide()
{
    Fixture f;
    QVERIFY(f.ready());
    f.run(f.c, QStringLiteral("click button"));
    f.run(f.a, QStringLiteral("click button; click float"));
    QCOMPARE(sidesText(f.window), QStringLiteral("Left:B Right:C"));
    // The dock is given its new side while it floats and is docked by the double-click, so the
    // button has to appear on the side the dock really lands on and not on the one it left.
    f.run(f.a, QStringLiteral("move right; double-click title"));
    QCOMPARE(f.window.dockWidgetArea(f.a), Qt::RightDockWidgetArea);
    QCOMPARE(sidesText(f.window), QStringLiteral("Left:B Right:C,A"));
    // Docking there collapses the dock that stood expanded on that side.
    QCOMPARE(dockText(f.a), QStringLiteral("shown,checked"));
    QCOMPARE(dockText(f.c), QStringLiteral("hidden"));

    // Its button now works on the right side and is drawn turned there.
    QToolButton *button = buttonOf(f.a);
    // The button is the one that stood on the left before; being taller than wide shows that it
    // was laid out for an upright side.
    QVERIFY(button->height() > button->width());
    f.run(f.a, QStringLiteral("click button"));
    QCOMPARE(dockText(f.a), QStringLiteral("hidden"));
    // Now the two docks exchange places on the right in both directions, so A takes part in the
    // rule of one expanded dock per side there like a dock that was added on that side.
    f.run(f.c, QStringLiteral("click button"));
    f.run(f.a, QStringLiteral("click button"));
    QCOMPARE(dockText(f.c), QStringLiteral("hidden"));
    QCOMPARE(dockText(f.a), QStringLiteral("shown,checked"));
}

void TestEnhancedMainWindow::sideButtonsRunAlongTheirSide_data()
{
    QTest::addColumn<int>("area");
    // `turned` tells whether the label runs upright. The left and right sides are turned both, but
    // in opposite directions, which the test works out from the area.
    QTest::addColumn<bool>("turned");
    QTest::newRow("left") << int(Qt::LeftDockWidgetArea) << true;
    QTest::newRow("right") << int(Qt::RightDockWidgetArea) << true;
    QTest::newRow("top") << int(Qt::TopDockWidgetArea) << false;
    QTest::newRow("bottom") << int(Qt::BottomDockWidgetArea) << false;
}

void TestEnhancedMainWindow::sideButtonsRunAlongTheirSide()
{
    QFETCH(int, area);
    QFETCH(bool, turned);

    // A button under the pointer is drawn raised, and its frame would count as ink and hide the
    // shape of the label.
    TestUtil::movePointerAway();
    EnhancedMainWindow window;
    window.setCentralWidget(new QTextEdit);
    // The title is long so that its label is clearly wider than high. With a title of one letter
    // the comparison of width and height would say nothing.
    const QString title = QStringLiteral("Properties and outline");
    PinnableDockWidget *dock = window.addPinnableWidget(panel(title), Qt::DockWidgetArea(area));
    // A reference drawn the ordinary way on the top side.
    PinnableDockWidget *reference =
        window.addPinnableWidget(panel(title), Qt::DockWidgetArea(Qt::TopDockWidgetArea));
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    settle();

    QToolButton *button = buttonOf(dock);
    const QSize hint = button->sizeHint();
    // Turning a label by a quarter exchanges width and height and nothing else, so the hint must
    // be the reference's with the two swapped. For the top and bottom sides it must be the same
    // hint.
    QCOMPARE(hint, turned ? buttonOf(reference)->sizeHint().transposed()
                          : buttonOf(reference)->sizeHint());
    QCOMPARE(hint.height() > hint.width(), turned);
    QCOMPARE(button->height() > button->width(), turned);
    QVERIFY(button->isVisible());
    QCOMPARE(button->icon().isNull(), true);
    QCOMPARE(button->autoRaise(), true);

    // The label itself runs along the side.
    const QImage image = TestUtil::render(button);
    // The size of the button alone would also fit a wide label squeezed into an upright button, so
    // the drawn pixels are measured as well.
    const QRect ink = inkBounds(image);
    QVERIFY2(!ink.isEmpty(), "the button draws its label");
    QCOMPARE(ink.height() > ink.width(), turned);

    if (!turned)
        return;
    // Left reads from bottom to top, right from top to bottom: the label of one side is that of
    // the reference turned a quarter counter-clockwise or clockwise. Antialiasing of turned text
    // differs, so it only has to be much closer to that than to the label turned the other way.
    const QImage flat = TestUtil::render(buttonOf(reference));
    // The label is cut out along its ink, which leaves the margins out of the comparison.
    const QRect flatInk = inkBounds(flat);
    QTransform turn;
    // With y growing downwards, a positive angle turns clockwise. So -90 lays the start of the
    // text at the bottom for the left side, and 90 lays it at the top for the right. Ink of 130 x
    // 12 becomes 12 x 130 either way.
    turn.rotate(area == Qt::LeftDockWidgetArea ? -90 : 90);
    const QImage expected = flat.copy(flatInk).transformed(turn);
    const QImage actual = image.copy(ink);
    // Turned text may land a pixel apart.
    QVERIFY(qAbs(actual.width() - expected.width()) <= 1);
    QVERIFY(qAbs(actual.height() - expected.height()) <= 1);
    // The label turned the other way has the same size as the right one, so the checks of width
    // and height cannot tell them apart. Only the comparison of pixels can.
    const QImage wrongWay = flat.copy(flatInk).transformed(
        QTransform().rotate(area == Qt::LeftDockWidgetArea ? 90 : -90));
    // Mean grey difference at the best of the one-pixel shifts.
    auto distance = [](const QImage &x, const QImage &y) {
        // Tries the nine shifts from (-1, -1) to (1, 1) and keeps the smallest mean, so that a
        // label drawn one pixel off is not taken for a different one.
        double best = 1e9;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                qint64 sum = 0;
                qint64 count = 0;
                for (int j = 0; j < x.height(); ++j)
                    for (int i = 0; i < x.width(); ++i) {
                        // Pixels that the shift moves out of the other image are neither added nor
                        // counted. The mean thus covers the common part alone, and the two images
                        // may differ in size by the pixel allowed above.
                        if (!y.rect().contains(i + dx, j + dy))
                            continue;
                        sum += qAbs(qGray(x.pixel(i, j)) - qGray(y.pixel(i + dx, j + dy)));
                        ++count;
                    }
                // Without a single common pixel there is no mean; the huge value then stands for
                // "no match" and avoids a division by zero.
                best = qMin(best, count ? double(sum) / count : 1e9);
            }
        return best;
    };
    const double right = distance(actual, expected);
    const double wrong = distance(actual, wrongWay);
    // Asks for a clear difference instead of a fixed limit: a mean of 10 against the right label
    // needs more than 20 against the wrong one. So the check does not depend on how strongly the
    // font is smoothed.
    QVERIFY2(right * 2 < wrong, qPrintable(QStringLiteral("%1 vs %2").arg(right).arg(wrong)));
}

void TestEnhancedMainWindow::deletingADockTakesItsButton_data()
{
    // Each row brings a dock into one of its states and deletes it there. `sides` is the text that
    // must remain, and in the two rows for C the right side has to vanish along with its last
    // button.
    QTest::addColumn<QString>("dockName");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("sides");

    QTest::newRow("collapsed beside another") << "A"
                                              << ""
                                              << "Left:B Right:C";
    QTest::newRow("expanded beside another") << "A"
                                             << "click button"
                                             << "Left:B Right:C";
    QTest::newRow("last of its side") << "C"
                                      << ""
                                      << "Left:A,B";
    QTest::newRow("pinned") << "A"
                            << "click button; click pin"
                            << "Left:B Right:C";
    QTest::newRow("floating") << "A"
                              << "click button; click float"
                              << "Left:B Right:C";
    QTest::newRow("closed") << "C"
                            << "click button; click close"
                            << "Left:A,B";
}

// The host may delete a dock at any time. Its button must go with it in every state, also when it
// is not on a side toolbar at that moment, as for a pinned, floating or closed dock.
void TestEnhancedMainWindow::deletingADockTakesItsButton()
{
    QFETCH(QString, dockName);
    QFETCH(QString, events);
    QFETCH(QString, sides);

    Fixture f;
    QVERIFY(f.ready());
    PinnableDockWidget *dock = dockName == QLatin1String("A") ? f.a : f.c;
    f.run(dock, events);
    // Fetched while the dock still exists, since it is found through the dock. QPointer turns null
    // when the button is deleted, which is the thing to be checked; a plain pointer could not
    // tell.
    QPointer<QToolButton> button = buttonOf(dock);
    // Deleting a child directly is allowed in Qt: it takes itself off its parent, so the window
    // does not delete it again later. From here on the fixture's pointer to it must not be used.
    delete dock;
    settle();
    QVERIFY(button.isNull());
    QCOMPARE(sidesText(f.window), sides);
    // A deleted floating dock took the active window with it.
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));

    // The buttons left behind still work.
    f.run(f.b, QStringLiteral("click button"));
    QCOMPARE(dockText(f.b), QStringLiteral("shown,checked"));
    // The collapse on focus goes over the docks of the window, so this also shows that the deleted
    // one is no longer among them.
    f.run(f.b, QStringLiteral("focus central"));
    QCOMPARE(dockText(f.b), QStringLiteral("hidden"));
}

void TestEnhancedMainWindow::deletingTheWindowDeletesEveryButton()
{
    // Stands outside the inner block so that it outlives the window. The pointers are looked at
    // after the fixture has been destroyed.
    QList<QPointer<QToolButton>> buttons;
    {
        Fixture f;
        QVERIFY(f.ready());
        // A fourth dock, because the three of the fixture are used up by the pinned, the floating
        // and the closed state.
        auto *d = f.window.addPinnableWidget(panel(QStringLiteral("D")), Qt::BottomDockWidgetArea);
        f.run(f.a, QStringLiteral("click button; click pin"));
        f.run(f.b, QStringLiteral("click button; click float"));
        f.run(f.c, QStringLiteral("click button; click close"));
        // A button that stood on two sides, and the restored one of a closed dock.
        f.run(d, QStringLiteral("click button; click float; move right; double-click title"));
        // Restoring "closed" places the button once more, so D's button has been on the bottom
        // side, off every side and on the right before the window goes.
        f.run(d, QStringLiteral("restore 0 0 1"));
        for (PinnableDockWidget *dock : {f.a, f.b, f.c, d})
            buttons << QPointer<QToolButton>(buttonOf(dock));
    }
    // A button that is off its toolbar while its dock is pinned, floating or closed has to be
    // deleted all the same. A pointer that is not null here means a leaked button.
    for (const QPointer<QToolButton> &button : buttons)
        QVERIFY(button.isNull());
}

// Wrong calls by the host are answered with a warning and have no effect. QtTest compares the
// whole message, so the wording of the warnings is part of what is checked.
void TestEnhancedMainWindow::nullArgumentsAreIgnored()
{
    EnhancedMainWindow window;
    QTest::ignoreMessage(QtWarningMsg,
                         "EnhancedMainWindow::addPinnableWidget: null widget; no dock is made");
    QCOMPARE(window.addPinnableWidget(nullptr, Qt::LeftDockWidgetArea), nullptr);
    QTest::ignoreMessage(
        QtWarningMsg, "EnhancedMainWindow::restorePinnableWidgetState: null dock; nothing changes");
    window.restorePinnableWidgetState(nullptr, true, false, false);
    // Taking away the central widget is a legal call and gives no warning, unlike the two calls
    // above.
    window.setCentralWidget(nullptr);
    QCOMPARE(window.centralWidget(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(sidesText(window), QString());

    // The docks' slots called by something else than a dock's signal change nothing.
    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("P")), Qt::LeftDockWidgetArea);
    settle();
    // Announces the warning for one slot and must come right before the call that causes it. All
    // four slots share the wording and differ in the name.
    const auto expectCall = [](const char *slot) {
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("EnhancedMainWindow::%1: not called by a "
                                                       "pinnable dock's signal; nothing changes")
                                            .arg(QLatin1String(slot))));
    };
    expectCall("pinnableDockWidgetClosed");
    // The call by name has no sending object, which is the case under test. The method returns
    // false when no slot has that name and those arguments, so renaming a slot shows up here as a
    // failure.
    QVERIFY(QMetaObject::invokeMethod(&window, "pinnableDockWidgetClosed"));
    expectCall("pinnableDockWidgetOpened");
    QVERIFY(QMetaObject::invokeMethod(&window, "pinnableDockWidgetOpened"));
    expectCall("pinnableDockWidgetTopLevelChanged");
    QVERIFY(
        QMetaObject::invokeMethod(&window, "pinnableDockWidgetTopLevelChanged", Q_ARG(bool, true)));
    expectCall("pinnableDockWidgetPinStateChanged");
    QVERIFY(
        QMetaObject::invokeMethod(&window, "pinnableDockWidgetPinStateChanged", Q_ARG(bool, true)));
    settle();
    // Had one of the slots acted on the dock, it would be pinned, closed or without its button by
    // now.
    QCOMPARE(sidesText(window), QStringLiteral("Left:P"));
    QVERIFY(!dock->isPinned());
    QVERIFY(!dock->isClosed());
}

void TestEnhancedMainWindow::keyboard_data()
{
    // `dock` and `other` are the texts of A and C after the keys, `sides` the buttons and `focus`
    // the answer of focusName(). B is expected to stay hidden in each row and has no column.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("dock");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("sides");
    QTest::addColumn<QString>("focus");

    const QString all = QStringLiteral("Left:A,B Right:C");
    const QString withoutA = QStringLiteral("Left:B Right:C");
    const QString aLast = QStringLiteral("Left:B,A Right:C");
    const QString hidden = QStringLiteral("hidden");

    // Dock A in each state, a key (Alt+1 is A's expand action), A and C afterwards, the sides,
    // and where the focus ends. Before A opened, the focus was in the central widget.
    QTest::newRow("collapsed, Alt+1") << "Collapsed"
                                      << "alt+1"
                                      << "shown,checked" << hidden << all << "A";
    // The same as Alt+1 but through the action, the way a menu entry of the host would do it.
    QTest::newRow("collapsed, menu entry") << "Collapsed"
                                           << "trigger"
                                           << "shown,checked" << hidden << all << "A";
    QTest::newRow("collapsed, Escape") << "Collapsed"
                                       << "escape" << hidden << hidden << all << "central";
    QTest::newRow("collapsed, Shift+Escape")
        << "Collapsed"
        << "shift+escape" << hidden << hidden << all << "central";
    QTest::newRow("expanded, Alt+1") << "Expanded"
                                     << "alt+1" << hidden << hidden << all << "central";
    // The second key press comes while the focus is back in the central widget, so the pair also
    // shows that the shortcut works from there.
    QTest::newRow("expanded, Alt+1 twice") << "Expanded"
                                           << "alt+1; alt+1"
                                           << "shown,checked" << hidden << all << "A";
    QTest::newRow("expanded, Escape") << "Expanded"
                                      << "escape" << hidden << hidden << all << "central";
    // Escape collapses the dock and leaves its button; Shift+Escape closes it, so the button goes
    // too. Both give the focus back.
    QTest::newRow("expanded, Shift+Escape")
        << "Expanded"
        << "shift+escape"
        << "hidden,closed,checked" << hidden << withoutA << "central";
    // The shortcut goes to the dock before it collapses it: when A is expanded but the focus is
    // elsewhere, the first Alt+1 just moves the focus into A.
    QTest::newRow("expanded without focus, Alt+1") << "Expanded, C focused"
                                                   << "alt+1"
                                                   << "shown,checked"
                                                   << "shown,checked" << all << "A";
    // C opened from A: Escape in C goes back to A.
    QTest::newRow("expanded, Escape in C") << "Expanded, C focused"
                                           << "escape"
                                           << "shown,checked" << hidden << all << "A";
    QTest::newRow("expanded, Shift+Escape in C") << "Expanded, C focused"
                                                 << "shift+escape"
                                                 << "shown,checked"
                                                 << "hidden,closed,checked"
                                                 << "Left:A,B"
                                                 << "A";
    QTest::newRow("pinned, Alt+1") << "Pinned"
                                   << "alt+1"
                                   << "shown,pinned,checked" << hidden << withoutA << "A";
    // A pinned dock is there to stay, so Escape neither hides it nor takes the focus out of it.
    // Shift+Escape, in the next row, does close it.
    QTest::newRow("pinned, Escape") << "Pinned"
                                    << "escape"
                                    << "shown,pinned,checked" << hidden << withoutA << "A";
    QTest::newRow("pinned, Shift+Escape")
        << "Pinned"
        << "shift+escape"
        << "hidden,pinned,closed,checked" << hidden << withoutA << "central";
    QTest::newRow("floating, Alt+1") << "Floating"
                                     << "alt+1"
                                     << "shown,floating,checked" << hidden << withoutA << "A";
    // Alt+1 comes first to bring the focus into the floating dock, so that Escape really arrives
    // there. A floating dock ignores it just as a pinned one does.
    QTest::newRow("floating, Escape") << "Floating"
                                      << "alt+1; escape"
                                      << "shown,floating,checked" << hidden << withoutA << "A";
    QTest::newRow("floating, Shift+Escape")
        << "Floating"
        << "alt+1; shift+escape"
        << "hidden,closed,floating,checked" << hidden << withoutA << "central";
    QTest::newRow("closed, Alt+1") << "Closed"
                                   << "alt+1"
                                   << "shown,checked" << hidden << aLast << "A";
    // Once reopened, the dock is an ordinary expanded one, and Escape collapses it instead of
    // closing it again.
    QTest::newRow("closed, Alt+1, Escape")
        << "Closed"
        << "alt+1; escape" << hidden << hidden << aLast << "central";
    QTest::newRow("closed, Escape") << "Closed"
                                    << "escape"
                                    << "hidden,closed,checked" << hidden << withoutA << "central";
    QTest::newRow("closed pinned, Alt+1") << "Closed pinned"
                                          << "alt+1"
                                          << "shown,pinned,checked" << hidden << withoutA << "A";
    QTest::newRow("closed floating, Alt+1")
        << "Closed floating"
        << "alt+1"
        << "shown,floating,checked" << hidden << withoutA << "A";
}

void TestEnhancedMainWindow::keyboard()
{
    QFETCH(QString, from);
    QFETCH(QString, keys);
    QFETCH(QString, dock);
    QFETCH(QString, other);
    QFETCH(QString, sides);
    QFETCH(QString, focus);

    for (const int slideMs : {150, 0}) {
        const QString mode = slideMs ? QStringLiteral("sliding: ") : QStringLiteral("at once: ");
        Fixture f(slideMs);
        // The shortcuts are off by default, and without this call the Alt+1 rows would press a key
        // without meaning.
        f.window.setDockShortcuts(true);
        QVERIFY(f.ready());
        // Gives the focus a known place before the first dock opens. That is where the rows ending
        // in "central" expect it to return.
        f.central->setFocus(Qt::OtherFocusReason);
        // This state takes two docks, which eventsInto() cannot express as it speaks of A alone.
        // The order matters: C is opened from inside A, so A is where the focus goes back to when
        // C collapses.
        if (from == QLatin1String("Expanded, C focused")) {
            f.run(f.a, QStringLiteral("click button"));
            f.run(f.c, QStringLiteral("click button"));
        } else {
            f.run(eventsInto(from));
        }
        f.run(keys);
        QCOMPARE(mode + dockText(f.a), mode + dock);
        QCOMPARE(mode + dockText(f.c), mode + other);
        QCOMPARE(mode + dockText(f.b), mode + QStringLiteral("hidden"));
        QCOMPARE(mode + sidesText(f.window), mode + sides);
        QCOMPARE(mode + focusName(f), mode + focus);
        QCOMPARE(f.a->expandAction()->isChecked(), !f.a->isHidden());
    }
}

void TestEnhancedMainWindow::escapeGivesTheFocusBack_data()
{
    // `before` says where the focus is when the dock opens and what happens to that widget in the
    // meantime; `after` says where Escape must bring it. The two differ where the first widget can
    // no longer take the focus.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("a field of the central widget") << "second"
                                                   << "second";
    QTest::newRow("a pinned dock") << "pinned"
                                   << "pinned";
    QTest::newRow("a field deleted meanwhile") << "deleted"
                                               << "first";
    QTest::newRow("a field hidden meanwhile") << "hidden"
                                              << "first";
    // There was no focus to remember, so the first field of the central widget gets it, as in the
    // rows where the remembered field is gone.
    QTest::newRow("nothing") << "none"
                             << "first";
}

// Escape gives the focus back to the widget that had it before the dock opened, and to the
// central widget when that widget is gone.
void TestEnhancedMainWindow::escapeGivesTheFocusBack()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    // Three fields tell the cases apart: the first is the fallback, the second is the ordinary
    // place to return to, and the third is the one that gets deleted or hidden.
    EnhancedMainWindow window;
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    auto *first = new QLineEdit;
    auto *second = new QLineEdit;
    auto *third = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(third);
    window.setCentralWidget(central);
    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
    PinnableDockWidget *pinned =
        window.addPinnableWidget(panel(QStringLiteral("P")), Qt::BottomDockWidgetArea);
    window.resize(900, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Pinned from code and then shown, because pinning alone does not open a collapsed dock.
    pinned->togglePinned();
    pinned->show();
    settle();

    // A guarded pointer, since in one row the widget it names is deleted before the test ends.
    QPointer<QWidget> target;
    if (before == QLatin1String("pinned"))
        target = pinned->widget();
    else if (before != QLatin1String("none"))
        target = before == QLatin1String("second") ? second : third;
    // The "none" row takes the focus away from whatever got it when the window became active,
    // because a shown window usually gives it to some field by itself.
    if (target)
        target->setFocus(Qt::OtherFocusReason);
    else
        QApplication::focusWidget() ? QApplication::focusWidget()->clearFocus() : void();
    settle();

    dock->expandAction()->trigger();
    settle();
    // Confirms that the focus has left the field before that field is deleted or hidden. Otherwise
    // Qt itself would move the focus on, and the window's memory would not be tested.
    QCOMPARE(QApplication::focusWidget(), dock->widget());
    if (before == QLatin1String("deleted"))
        delete third;
    else if (before == QLatin1String("hidden"))
        third->hide();
    QTest::keyClick(dock->widget(), Qt::Key_Escape);
    settle();
    QCOMPARE(dockText(dock), QStringLiteral("hidden"));
    // The widget that must have the focus in the end. "first" is the rest of the cases and needs
    // no name of its own here.
    QWidget *expected = after == QLatin1String("second")   ? second
                        : after == QLatin1String("pinned") ? pinned->widget()
                                                           : first;
    QCOMPARE(QApplication::focusWidget(), expected);
}

// Alt+1 to Alt+9 go to the first nine docks in the order they were added, only when asked for.
void TestEnhancedMainWindow::dockShortcuts()
{
    // Ten docks, one more than there are numbers, placed on the left and the right in turn: even
    // indices stand left, odd ones right.
    EnhancedMainWindow window;
    auto *central = new QLineEdit;
    window.setCentralWidget(central);
    QList<PinnableDockWidget *> docks;
    for (int i = 0; i < 10; ++i)
        docks << window.addPinnableWidget(panel(QStringLiteral("D%1").arg(i)),
                                          i % 2 ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea);
    // A shortcut the host chose stays the host's.
    docks[4]->expandAction()->setShortcut(QKeySequence(QStringLiteral("Ctrl+5")));
    window.resize(900, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    central->setFocus(Qt::OtherFocusReason);

    // One entry per dock in the order of the list, empty where a dock has no shortcut. Ten docks
    // thus always give nine bars, also when every entry is empty.
    auto shortcuts = [&docks]() {
        QStringList texts;
        for (PinnableDockWidget *dock : docks)
            texts << dock->expandAction()->shortcut().toString(QKeySequence::PortableText);
        return texts.join(QLatin1Char('|'));
    };
    QVERIFY(!window.hasDockShortcuts());
    QCOMPARE(shortcuts(), QStringLiteral("||||Ctrl+5|||||"));
    // While the feature is off, the key must do nothing at all, which the hidden first dock shows.
    QTest::keyClick(central, Qt::Key_1, Qt::AltModifier);
    settle();
    QCOMPARE(dockText(docks[0]), QStringLiteral("hidden"));

    window.setDockShortcuts(true);
    QVERIFY(window.hasDockShortcuts());
    // The fifth dock keeps Ctrl+5 and still uses up its number: the next one gets Alt+6, and Alt+5
    // belongs to nobody. The tenth gets nothing.
    QCOMPARE(shortcuts(),
             QStringLiteral("Alt+1|Alt+2|Alt+3|Alt+4|Ctrl+5|Alt+6|Alt+7|Alt+8|Alt+9|"));
    QTest::keyClick(central, Qt::Key_3, Qt::AltModifier);
    settle();
    QCOMPARE(dockText(docks[2]), QStringLiteral("shown,checked"));
    QCOMPARE(QApplication::focusWidget(), docks[2]->widget());
    // Alt+2 from inside a dock opens a dock of the other side and leaves this one open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
    settle();
    QCOMPARE(dockText(docks[1]), QStringLiteral("shown,checked"));
    QCOMPARE(dockText(docks[2]), QStringLiteral("shown,checked"));
    QCOMPARE(QApplication::focusWidget(), docks[1]->widget());

    // A dock added later gets its number; a deleted one gives its number to the next.
    docks << window.addPinnableWidget(panel(QStringLiteral("D10")), Qt::TopDockWidgetArea);
    // "Gets its number" holds within the first nine. This one is the eleventh, so for now it has
    // no shortcut.
    QCOMPARE(docks.last()->expandAction()->shortcut(), QKeySequence());
    // Taken off the list and deleted in one step, so that shortcuts() does not run into a dead
    // dock. All numbers move up by one: the dock with Ctrl+5 is now the fourth, its follower gets
    // Alt+5, and the former tenth gets Alt+9.
    delete docks.takeAt(0);
    QCOMPARE(shortcuts(),
             QStringLiteral("Alt+1|Alt+2|Alt+3|Ctrl+5|Alt+5|Alt+6|Alt+7|Alt+8|Alt+9|"));

    window.setDockShortcuts(false);
    // Switching off removes the shortcuts the window gave and leaves the one of the host. Ten
    // docks are left, with the host's shortcut in the fourth place.
    QCOMPARE(shortcuts(), QStringLiteral("|||Ctrl+5||||||"));
}

// A screen reader finds each side button as a checkable button named after its dock, with the
// way to open it from the keyboard as its description.
void TestEnhancedMainWindow::sideButtonsForScreenReaders()
{
    // Asks Qt's accessibility layer the way a screen reader would, and does not look at the
    // buttons' own properties.
    EnhancedMainWindow window;
    window.setCentralWidget(new QLineEdit);
    PinnableDockWidget *outline =
        window.addPinnableWidget(panel(QStringLiteral("Outline")), Qt::LeftDockWidgetArea);
    PinnableDockWidget *log =
        window.addPinnableWidget(panel(QStringLiteral("Log")), Qt::BottomDockWidgetArea);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Puts the role, name, description and the two states into one text with bars between them. A
    // state that is not set leaves an empty entry, so an unchecked button ends in "checkable|".
    auto describe = [](PinnableDockWidget *dock) {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(buttonOf(dock));
        const QAccessible::State state = button->state();
        return QStringList{QString::number(int(button->role())), button->text(QAccessible::Name),
                           button->text(QAccessible::Description),
                           state.checkable ? QStringLiteral("checkable") : QString(),
                           state.checked ? QStringLiteral("checked") : QString()}
            .join(QLatin1Char('|'));
    };
    const QString role = QString::number(int(QAccessible::Button));
    QCOMPARE(describe(outline), role + QStringLiteral("|Outline||checkable|"));
    // The description has to follow the switch at once for buttons that already exist, in both
    // directions.
    window.setDockShortcuts(true);
    QTest::mouseClick(buttonOf(log), Qt::LeftButton);
    settle();
    QCOMPARE(describe(outline), role + QStringLiteral("|Outline|Alt+1|checkable|"));
    // The log dock was added second, so its way in is Alt+2, and the click made its button a
    // checked one.
    QCOMPARE(describe(log), role + QStringLiteral("|Log|Alt+2|checkable|checked"));
    window.setDockShortcuts(false);
    QCOMPARE(describe(outline), role + QStringLiteral("|Outline||checkable|"));
}

void TestEnhancedMainWindow::hover_data()
{
    // `steps` is a list for hover() with its own words, not one for run(). "point ..." moves the
    // pointer, and "wait" is followed by milliseconds or by "sliding".
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("dock");
    QTest::addColumn<QString>("focus");

    // The hover delay is 200 ms; "wait" steps are in milliseconds.
    QTest::newRow("off by default") << false << "point button; wait 600"
                                    << "hidden"
                                    << "central";
    // 60 ms are well below the delay of 200. The long wait afterwards gives a dock that was opened
    // by mistake the time to show up.
    QTest::newRow("resting shorter than the delay")
        << true << "point button; wait 60; point away; wait 400"
        << "hidden"
        << "central";
    // 400 ms hold the delay of 200 and a slide of 150, with 50 to spare. The focus stays in the
    // central widget, unlike after a click.
    QTest::newRow("resting for the delay") << true << "point button; wait 400"
                                           << "shown,checked"
                                           << "central";
    // Leaving works with a delay as well, so the wait is long enough for the delay and for the
    // dock to slide back.
    QTest::newRow("leaving for the delay") << true << "point button; wait 400; point away; wait 450"
                                           << "hidden"
                                           << "central";
    QTest::newRow("leaving shortly, back onto the dock")
        << true << "point button; wait 400; point away; wait 60; point dock; wait 450"
        << "shown,checked"
        << "central";
    QTest::newRow("from the button into the dock")
        << true << "point button; wait 400; point dock; wait 450"
        << "shown,checked"
        << "central";
    // The dock slides open under the pointer, which rests where the dock ends: the pointer never
    // crosses into the dock.
    QTest::newRow("onto the dock's place while it slides open")
        << true << "point button; wait sliding; point dock end; wait 450"
        << "shown,checked"
        << "central";
    // The counterpart of the row before: having taken the resting pointer as being inside the
    // dock, the window must still notice when it leaves.
    QTest::newRow("from there out of the dock")
        << true << "point button; wait sliding; point dock end; wait 450; point away; wait 450"
        << "hidden"
        << "central";
    QTest::newRow("leaving the dock") << true
                                      << "point button; wait 400; point dock; wait 100; point "
                                         "away; wait 450"
                                      << "hidden"
                                      << "central";
    // Once the user works in the dock, it is held open by the focus, and the pointer may go where
    // it likes.
    QTest::newRow("focus moved into the dock")
        << true << "point button; wait 400; focus dock; point away; wait 450"
        << "shown,checked"
        << "A";
    // The dock opens about 200 ms after the pointer arrives, so the click at 300 comes shortly
    // after. It is taken as the wish to open the dock: it stays, and it gets the focus.
    QTest::newRow("click just after the dock opened")
        << true << "point button; wait 300; click button; point away; wait 450"
        << "shown,checked"
        << "A";
    // At 900 ms the dock has been open for about 700, so here the click means what it normally
    // does on an expanded dock.
    QTest::newRow("click long after the dock opened")
        << true << "point button; wait 900; click button"
        << "hidden"
        << "central";
    // The click opens the dock before the hover delay is over. The delay still running must
    // neither close it again nor take back the focus.
    QTest::newRow("click on a button with a hover pending")
        << true << "point button; wait 60; click button; wait 400"
        << "shown,checked"
        << "A";
    // The focus is in the central widget all along, so no change of focus can collapse the dock
    // here. The press itself has to.
    QTest::newRow("pressing in the central widget")
        << true << "point button; wait 400; point away; click central; wait 50"
        << "hidden"
        << "central";
}

// Resting the pointer on a side button expands its dock without taking the focus.
void TestEnhancedMainWindow::hover()
{
    QFETCH(bool, on);
    QFETCH(QString, steps);
    QFETCH(QString, dock);
    QFETCH(QString, focus);

    for (const int slideMs : {150, 0}) {
        const QString mode = slideMs ? QStringLiteral("sliding: ") : QStringLiteral("at once: ");
        // Done before the window is shown, so that it does not appear under the pointer and begin
        // a hover of its own.
        TestUtil::movePointerAway();
        Fixture f(slideMs);
        // The defaults have to be read before the test sets its own values: hovering is off, and
        // its delay is 400 ms.
        QCOMPARE(f.window.isExpandOnHover(), false);
        QCOMPARE(f.window.hoverDelay(), 400);
        f.window.setExpandOnHover(on);
        f.window.setHoverDelay(200);
        QVERIFY(f.ready());
        f.central->setFocus(Qt::OtherFocusReason);
        // Starts counting after the focus has been put into the central widget, so that this move
        // is not counted.
        QSignalSpy focusMoves(qApp, &QApplication::focusChanged);
        // There is no settling between the steps, unlike in run(). The times are the subject here,
        // and extra waiting would spoil them.
        for (const QString &step : steps.split(QStringLiteral("; "))) {
            if (step == QLatin1String("point button"))
                pointAt(buttonOf(f.a));
            else if (step == QLatin1String("point dock"))
                pointAt(f.a);
            else if (step == QLatin1String("wait sliding"))
                waitForSlideOrShow(f.a);
            else if (step == QLatin1String("point dock end"))
                pointAtFarEnd(f.a);
            else if (step == QLatin1String("point away"))
                pointAt(f.central);
            else if (step == QLatin1String("focus dock"))
                QTest::mouseClick(f.a->widget(), Qt::LeftButton);
            else if (step == QLatin1String("click button"))
                QTest::mouseClick(buttonOf(f.a), Qt::LeftButton);
            else if (step == QLatin1String("click central"))
                QTest::mouseClick(f.central, Qt::LeftButton);
            else if (step.startsWith(QLatin1String("wait ")))
                QTest::qWait(step.mid(5).toInt());
            else
                QFAIL(qPrintable(step));
        }
        settle();
        QCOMPARE(mode + dockText(f.a), mode + dock);
        QCOMPARE(mode + focusName(f), mode + focus);
        // The pointer alone never moves the focus.
        if (focus == QLatin1String("central"))
            QCOMPARE(focusMoves.count(), 0);
        // B's button stands next to A's on the same side, and the pointer must not have opened it
        // on its way.
        QCOMPARE(dockText(f.b), QStringLiteral("hidden"));
        // The pointer stays where it is when the window goes. Without this it would rest on
        // whatever the next pass or test shows there.
        TestUtil::movePointerAway();
    }
}

// Hovering over a button collapses the expanded dock of the same side, which gives the focus
// back where it came from, and leaves the other sides alone.
void TestEnhancedMainWindow::hoverOverAnotherDockOfTheSide()
{
    // The focus goes from the central widget to C and on to B. When the pointer opens A and B
    // collapses, the focus returns to C, which is still open, and not to the central widget. A
    // itself does not get it, as it was opened by hovering.
    TestUtil::movePointerAway();
    Fixture f;
    f.window.setExpandOnHover(true);
    f.window.setHoverDelay(100);
    QVERIFY(f.ready());
    f.central->setFocus(Qt::OtherFocusReason);
    f.run(f.c, QStringLiteral("click button"));
    f.run(f.b, QStringLiteral("click button"));
    QCOMPARE(focusName(f), QStringLiteral("B"));
    pointAt(buttonOf(f.a));
    // Longer than the delay of 100 ms, so the dock has begun to open; settle() then sees the slide
    // through.
    QTest::qWait(250);
    settle();
    QCOMPARE(dockText(f.a), QStringLiteral("shown,checked"));
    QCOMPARE(dockText(f.b), QStringLiteral("hidden"));
    QCOMPARE(dockText(f.c), QStringLiteral("shown,checked"));
    QCOMPARE(focusName(f), QStringLiteral("C"));
    TestUtil::movePointerAway();
}

void TestEnhancedMainWindow::slideAlongTheSide_data()
{
    QTest::addColumn<int>("area");
    // The unit step out of the window on each side. Multiplying positions by it lets one test body
    // serve all four sides.
    QTest::addColumn<QPoint>("away");
    QTest::newRow("left") << int(Qt::LeftDockWidgetArea) << QPoint(-1, 0);
    QTest::newRow("right") << int(Qt::RightDockWidgetArea) << QPoint(1, 0);
    QTest::newRow("top") << int(Qt::TopDockWidgetArea) << QPoint(0, -1);
    QTest::newRow("bottom") << int(Qt::BottomDockWidgetArea) << QPoint(0, 1);
}

// An expanding dock slides out of its side into the place the layout gives it, showing only the
// part that has arrived; collapsing slides it back.
void TestEnhancedMainWindow::slideAlongTheSide()
{
    QFETCH(int, area);
    QFETCH(QPoint, away);

    // The place the dock must end in, measured in a first window that does not slide. The second
    // window has the same size and contents, so its layout must arrive at the same rectangle.
    QRect place;
    {
        EnhancedMainWindow window;
        window.setAnimationDuration(0);
        window.setCentralWidget(new QLineEdit);
        PinnableDockWidget *dock =
            window.addPinnableWidget(panel(QStringLiteral("A")), Qt::DockWidgetArea(area));
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
        settle();
        place = dock->geometry();
        QVERIFY(dock->mask().isEmpty());
    }

    EnhancedMainWindow window;
    QCOMPARE(window.animationDuration(), 150);
    // Longer than the default, so that a sampler running every 10 ms catches the dock at many
    // places on its way.
    window.setAnimationDuration(400);
    window.setCentralWidget(new QLineEdit);
    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("A")), Qt::DockWidgetArea(area));
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QList<QPoint> positions;
    QList<int> shown;
    // Receives nothing itself; it is the context of the timer's connection, which a lambda needs
    // when it is connected inside a test.
    QObject watcher;
    // Every position on the way, and how much of the dock shows there.
    auto record = [&]() {
        // Keeps two lists in step: the position, and how many pixels show across the side. An
        // empty mask means that the dock is not cut at all; it is noted as -1, so that the later
        // check can leave that sample out.
        positions << dock->pos();
        const QRect visible = dock->mask().boundingRect();
        shown << (dock->mask().isEmpty() ? -1 : (away.x() ? visible.width() : visible.height()));
    };
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, &watcher, record);
    sampler.start(10);
    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    QVERIFY(dock->isVisible());
    // Taken by hand right after the click, because the timer has not fired yet and the first
    // sample must show the start of the slide.
    record();
    settle();
    sampler.stop();
    QCOMPARE(dock->geometry(), place);
    QVERIFY(dock->mask().isEmpty());

    // It moved from beyond its side toward its place, never past it, and the part that shows
    // is the part inside its place.
    QVERIFY2(positions.size() > 3, qPrintable(QString::number(positions.size())));
    QPoint first = positions.first() - place.topLeft();
    // For the left side `away` is (-1, 0). A dock starting 200 pixels to the left of its place has
    // the offset (-200, 0), and the product is 200; zero or less would mean that it began in its
    // place or beyond it.
    QVERIFY2(QPoint::dotProduct(first, away) > 0, "starts out beyond its side");
    // Larger than any real distance, so the first sample passes the comparison with its
    // predecessor.
    int last = INT_MAX;
    for (int i = 0; i < positions.size(); ++i) {
        // An example for a left dock 200 wide that stands 150 short: the offset is (-150, 0), the
        // distance 150, and 200 - 150 = 50 pixels must show. Taking `away` times the distance off
        // the offset must leave nothing, or the dock has strayed sideways.
        const QPoint offset = positions.at(i) - place.topLeft();
        const int distance = QPoint::dotProduct(offset, away);
        QVERIFY(distance >= 0);
        QVERIFY(distance <= last);
        QCOMPARE(offset - away * distance, QPoint());
        const int full = away.x() ? place.width() : place.height();
        if (shown.at(i) >= 0)
            QCOMPARE(shown.at(i), full - distance);
        last = distance;
    }

    // Back into the side.
    positions.clear();
    // Both lists are filled by the same function and must be emptied together, or their entries no
    // longer belong to each other.
    shown.clear();
    sampler.start(10);
    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    QVERIFY(dock->isVisible());
    // The button changes when the collapse begins and not when the slide is over, while the dock
    // itself is still to be seen.
    QVERIFY(!buttonOf(dock)->isChecked());
    settle();
    sampler.stop();
    QVERIFY(dock->isHidden());
    QVERIFY(dock->mask().isEmpty());
    // Below any distance, so that a first sample of 0 is accepted.
    int previous = -1;
    for (const QPoint &position : std::as_const(positions)) {
        // The dock is hidden by the time this runs, so the first half of the condition holds and
        // each sample at the resting place is passed over. That covers samples taken after the
        // slide ended with the dock put back; a 0 at the end would break the rising order.
        if (!dock->isVisible() && position == place.topLeft())
            continue;
        const int distance = QPoint::dotProduct(position - place.topLeft(), away);
        QVERIFY(distance >= previous);
        previous = distance;
    }
    // At least one sample must lie away from the place. Without this, a dock that vanished at once
    // would pass the loop.
    QVERIFY(previous > 0);
}

void TestEnhancedMainWindow::slideEndsAsWithout_data()
{
    // Each event starts with the letter of its dock, followed by a blank and an event for run().
    // An exclamation mark at the end is explained where the list is read.
    QTest::addColumn<QString>("events");
    QTest::newRow("open and close") << "A click button; A click button";
    QTest::newRow("switch on a side") << "A click button; B click button; C click button";
    QTest::newRow("work in the centre") << "A click button; C click button; A focus central";
    QTest::newRow("keyboard") << "A alt+1; A escape; A alt+1; A shift+escape";
    QTest::newRow("pin and unpin") << "A click button; A click pin; A click pin";
    QTest::newRow("close while open") << "A click button; A click close; A show";
    // Three clicks on A's button, 20 ms apart, turn the slide round again and again before B is
    // opened on the same side.
    QTest::newRow("quick succession")
        << "A click button!; A click button!; A click button!; B click button";
    // The second click begins to close A and the third comes while it still moves, so the dock has
    // to open again from the middle of its way.
    QTest::newRow("open while closing") << "A click button; A click button!; A click button";
}

// With and without sliding the same signals come, in the same order, and everything ends the
// same: visibility, flags, places, buttons, focus.
void TestEnhancedMainWindow::slideEndsAsWithout()
{
    QFETCH(QString, events);

    // One text for each pass, the sliding one first. The test has no expected values of its own:
    // the pass without sliding is the measure for the other.
    QStringList outcomes;
    for (const int slideMs : {150, 0}) {
        Fixture f(slideMs);
        f.window.setDockShortcuts(true);
        QVERIFY(f.ready());
        f.central->setFocus(Qt::OtherFocusReason);
        QStringList signalsSeen;
        // Records the three signals of all docks in one list, so that their order across the docks
        // is compared as well as the order within each.
        for (PinnableDockWidget *dock : {f.a, f.b, f.c}) {
            const QString name = dock->windowTitle();
            // Connected after the window has been shown, so the list begins with the events of the
            // row and not with the signals from setting up.
            connect(dock, &QDockWidget::visibilityChanged, &f.window,
                    [&signalsSeen, name](bool on) {
                        signalsSeen
                            << name + (on ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
                    });
            connect(dock->expandAction(), &QAction::toggled, &f.window,
                    [&signalsSeen, name](bool on) {
                        signalsSeen << name + (on ? QStringLiteral(" action on")
                                                  : QStringLiteral(" action off"));
                    });
            connect(dock, &PinnableDockWidget::pinStateChanged, &f.window,
                    [&signalsSeen, name](bool on) {
                        signalsSeen << name + (on ? QStringLiteral(" pinned")
                                                  : QStringLiteral(" unpinned"));
                    });
        }
        for (QString event : events.split(QStringLiteral("; "))) {
            // "!" runs the next event at once, while a slide may still be on its way.
            const bool atOnce = event.endsWith(QLatin1Char('!'));
            // Takes off the mark so that the rest reads like an ordinary event.
            if (atOnce)
                event.chop(1);
            PinnableDockWidget *dock = event.startsWith(QLatin1Char('A'))   ? f.a
                                       : event.startsWith(QLatin1Char('B')) ? f.b
                                                                            : f.c;
            if (atOnce) {
                // The mark always stands for a click on the button, whatever the event says, so it
                // belongs behind "click button" alone. After 20 ms a slide of 150 is still in its
                // first part when the next event comes.
                QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
                QTest::qWait(20);
            } else {
                // Cuts off the letter and the blank, "A alt+1" becoming "alt+1", and waits for the
                // end of the slide as run() does.
                f.run(dock, event.mid(2));
            }
        }
        settle();
        QStringList state;
        for (PinnableDockWidget *dock : {f.a, f.b, f.c}) {
            // The position of a hidden dock is nothing a user sees and may differ between the
            // passes, so an empty rectangle takes its place. Such a dock reads "A:hidden@0,0 0x0".
            QRect place = dock->geometry();
            if (dock->isHidden())
                place = QRect();
            state << dock->windowTitle() + QLatin1Char(':') + dockText(dock) + QLatin1Char('@') +
                         QStringLiteral("%1,%2 %3x%4")
                             .arg(place.x())
                             .arg(place.y())
                             .arg(place.width())
                             .arg(place.height());
        }
        // The order of the signals goes into the same text as the end state, so one comparison
        // covers both.
        state << sidesText(f.window) << QStringLiteral("focus ") + focusName(f)
              << signalsSeen.join(QStringLiteral(", "));
        outcomes << state.join(QLatin1Char('\n'));
    }
    QCOMPARE(outcomes.at(0), outcomes.at(1));
}

// A collapse asked for while the dock is still sliding open turns it round where it is.
void TestEnhancedMainWindow::collapseTurnsASlideRound()
{
    // The clicks come through the button both times: the first starts the slide, the second
    // arrives long before its end.
    EnhancedMainWindow window;
    window.setAnimationDuration(1000);
    window.setCentralWidget(new QLineEdit);
    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    QTest::qWait(150);
    // The width of the mask is the part of the dock that shows. The next check makes sure that the
    // dock is really under way; if it had not started or had already arrived, there would be
    // nothing to turn round.
    const int openedBy = dock->mask().boundingRect().width();
    QVERIFY2(openedBy > 0 && openedBy < dock->width() - 1, qPrintable(QString::number(openedBy)));
    QList<int> widths;
    QObject watcher;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, &watcher, [&]() {
        // Without a mask the dock is either fully open or already hidden, and neither is a width
        // on the way back.
        if (!dock->mask().isEmpty())
            widths << dock->mask().boundingRect().width();
    });
    sampler.start(10);
    // The slide may open the dock a little further between the measurement and this click, hence
    // the two pixels of slack in the check below.
    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    settle();
    sampler.stop();
    QVERIFY(dock->isHidden());
    QVERIFY(widths.size() > 2);
    // Never further open than when it turned: it went back from there.
    for (int width : std::as_const(widths))
        QVERIFY2(width <= openedBy + 2,
                 qPrintable(QStringLiteral("%1 > %2").arg(width).arg(openedBy)));
    // Read from the back, the widths must rise, which means that they never grow from one sample
    // to the next. 60, 60, 41, 5 passes; a dock that opened again for a moment would not.
    QVERIFY(std::is_sorted(widths.rbegin(), widths.rend()));
}

// Expanded again while it slides closed, the dock hides and shows, as it does without a slide,
// and slides open from where it stood, not from the side of the window.
void TestEnhancedMainWindow::expandWhileClosingGoesOnFromThere()
{
    EnhancedMainWindow window;
    window.setCentralWidget(new QLineEdit);
    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Opened without a slide, so that the dock starts from its place and the closing slide is the
    // first one.
    window.setAnimationDuration(0);
    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    QVERIFY(dock->isVisible());

    // So slow that the dock is still nearly open at the next click, however busy the machine.
    window.setAnimationDuration(1000000);
    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    // Measured right after the click. At this duration the dock hardly moves, so the value still
    // holds when the next click comes.
    const int closingAt = dock->mask().boundingRect().width();
    QVERIFY2(closingAt > 1, qPrintable(QString::number(closingAt)));
    // Set up after the closing click, so it sees just what opening again does: one signal for
    // hiding and one for showing, as without a slide. Listeners thus get the same pair in both
    // modes.
    QSignalSpy visibility(dock, &QDockWidget::visibilityChanged);
    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    QCOMPARE(visibility.count(), 2);
    QCOMPARE(visibility.at(0).at(0).toBool(), false);
    QCOMPARE(visibility.at(1).at(0).toBool(), true);
    QVERIFY(dock->isVisible());
    QCOMPARE(dockText(dock), QStringLiteral("shown,checked"));
    // Compared with the width at which the closing stood. A slide beginning at the side of the
    // window would show next to nothing here.
    const int openingAt = dock->mask().boundingRect().width();
    // A pixel either way for the rounding of a position that moved on a frame.
    QVERIFY2(qAbs(openingAt - closingAt) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(openingAt).arg(closingAt)));
}

// No slide when the duration is 0 or the style asks widgets not to animate: the dock is in its
// place at once.
void TestEnhancedMainWindow::noSlideWhenTheStyleSaysSo()
{
    for (const QString &how : {QStringLiteral("duration 0"), QStringLiteral("negative"),
                               QStringLiteral("still style")}) {
        EnhancedMainWindow window;
        if (how == QLatin1String("duration 0"))
            window.setAnimationDuration(0);
        else if (how == QLatin1String("negative"))
            window.setAnimationDuration(-5);
        // A negative duration is stored as 0. The style leaves the stored value alone, so in its
        // row the default of 150 is still reported although nothing slides.
        QCOMPARE(window.animationDuration(), how == QLatin1String("still style") ? 150 : 0);
        StillStyle still;
        if (how == QLatin1String("still style"))
            window.setStyle(&still);
        // The contents are added after the style is set, so the dock is made in a window that
        // already has it.
        window.setCentralWidget(new QLineEdit);
        PinnableDockWidget *dock =
            window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
        // Checked without settling. After the click itself there may be no mask, because a slide
        // would have set one at its start, and the same goes for the hidden dock after the second
        // click.
        QVERIFY2(dock->mask().isEmpty(), qPrintable(how));
        QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
        QVERIFY2(dock->isHidden(), qPrintable(how));
    }
}

void TestEnhancedMainWindow::expandToTheLastSize_data()
{
    QTest::addColumn<int>("area");
    QTest::newRow("left") << int(Qt::LeftDockWidgetArea);
    QTest::newRow("right") << int(Qt::RightDockWidgetArea);
    QTest::newRow("bottom") << int(Qt::BottomDockWidgetArea);
}

// Each unpinned dock expands to the size it had when it was last expanded, as the user left it
// by dragging the window's splitter, also when the docks of a side share its space.
void TestEnhancedMainWindow::expandToTheLastSize()
{
    // Two docks share the left, right or bottom side and are given different sizes with the
    // separator. Then they are opened in turn by the button, the keyboard and after closing, and
    // each has to come back with its own size.
    QFETCH(int, area);

    EnhancedMainWindow window;
    window.setCentralWidget(new QTextEdit);
    // Panels that grow both ways (a line edit keeps its height).
    auto textPanel = [](const QString &title) {
        auto *edit = new QTextEdit;
        edit->setWindowTitle(title);
        return edit;
    };
    PinnableDockWidget *first =
        window.addPinnableWidget(textPanel(QStringLiteral("A")), Qt::DockWidgetArea(area));
    PinnableDockWidget *second =
        window.addPinnableWidget(textPanel(QStringLiteral("B")), Qt::DockWidgetArea(area));
    window.resize(1000, 800);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::mouseClick(buttonOf(first), Qt::LeftButton);
    settle();
    // The size the layout chose by itself. The drag is measured against it, so no fixed number of
    // pixels is expected.
    const int initial = extent(window, first);
    dragSeparator(window, first, 90);
    settle();
    const int firstSize = extent(window, first);
    // The separator may settle a pixel or two off the pointer. From a start of 200, anything from
    // 288 to 292 is accepted.
    QVERIFY2(qAbs(firstSize - (initial + 90)) <= 2,
             qPrintable(QStringLiteral("%1 -> %2").arg(initial).arg(firstSize)));

    // The other dock of the side opens in the space the first left, is made smaller, and each
    // keeps its own.
    QTest::mouseClick(buttonOf(second), Qt::LeftButton);
    settle();
    QCOMPARE(dockText(first), QStringLiteral("hidden"));
    dragSeparator(window, second, -40);
    settle();
    const int secondSize = extent(window, second);
    // The second dock starts with the first one's size and loses about 40 pixels. The check asks
    // for more than 30, which leaves room for the separator and still keeps the two sizes well
    // apart.
    QVERIFY2(secondSize < firstSize - 30,
             qPrintable(QStringLiteral("%1 / %2").arg(firstSize).arg(secondSize)));

    QTest::mouseClick(buttonOf(first), Qt::LeftButton);
    settle();
    // Exact, with no slack: the remembered size must come back as it was, or the docks would creep
    // a little with each switch.
    QCOMPARE(extent(window, first), firstSize);
    QTest::mouseClick(buttonOf(second), Qt::LeftButton);
    settle();
    QCOMPARE(extent(window, second), secondSize);

    // Through the central widget's focus, the keyboard and closing.
    static_cast<QWidget *>(window.centralWidget())->setFocus(Qt::MouseFocusReason);
    settle();
    first->expandAction()->trigger();
    settle();
    QCOMPARE(extent(window, first), firstSize);
    // The first dock is closed while it has its size and not just collapsed. It has to remember it
    // through that as well, although the second dock stands in the same space in between.
    QTest::mouseClick(titleButton(first, 3), Qt::LeftButton);
    settle();
    second->expandAction()->trigger();
    settle();
    QCOMPARE(extent(window, second), secondSize);
    // Opens the closed dock again; the second one collapses for it.
    first->expandAction()->trigger();
    settle();
    QCOMPARE(dockText(first), QStringLiteral("shown,checked"));
    QCOMPARE(extent(window, first), firstSize);
}

void TestEnhancedMainWindow::expandingKeepsTheWindowSize_data()
{
    // `panelMinimum` is the least width or height of the panel, whichever runs across its side.
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("panelMinimum");

    // The central widget needs 600 x 400 of the window's 900 x 700 pixels; a wide or tall panel
    // does not fit beside it.
    QTest::newRow("left, a panel that fits") << int(Qt::LeftDockWidgetArea) << 120;
    // 420 + 600 = 1020 is more than the 900 of the window, so the panel has to make do with less
    // than its minimum. In the first row 120 + 600 = 720 leaves room for both.
    QTest::newRow("left, a wide panel") << int(Qt::LeftDockWidgetArea) << 420;
    QTest::newRow("right, a wide panel") << int(Qt::RightDockWidgetArea) << 420;
    // For the heights the sum is 380 + 400 = 780 against 700, while 120 + 400 = 520 fits.
    QTest::newRow("top, a tall panel") << int(Qt::TopDockWidgetArea) << 380;
    QTest::newRow("bottom, a panel that fits") << int(Qt::BottomDockWidgetArea) << 120;
    QTest::newRow("bottom, a tall panel") << int(Qt::BottomDockWidgetArea) << 380;
}

// An expanding dock takes its room from the central widget, down to the central widget's
// minimum and no further: the window keeps its size, and the central widget gets its room back
// when the dock collapses. Given more room, the dock has its own minimum again.
void TestEnhancedMainWindow::expandingKeepsTheWindowSize()
{
    QFETCH(int, area);
    QFETCH(int, panelMinimum);

    const bool sideways = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    // Reduces a size to the one dimension that the dock and the central widget compete for, so
    // that the same checks serve the upright and the level sides.
    auto across = [sideways](const QSize &size) { return sideways ? size.width() : size.height(); };
    const int centralMinimum = across(QSize(600, 400));
    for (const int slideMs : {150, 0}) {
        const QString mode = slideMs ? QStringLiteral("sliding: ") : QStringLiteral("at once: ");
        EnhancedMainWindow window;
        window.setAnimationDuration(slideMs);
        auto *central = new QTextEdit;
        central->setMinimumSize(600, 400);
        window.setCentralWidget(central);
        auto *content = new QTextEdit;
        content->setWindowTitle(QStringLiteral("P"));
        // Just the dimension across the side is given a minimum. The other one would work against
        // the window's size in a way this test is not about.
        if (sideways)
            content->setMinimumWidth(panelMinimum);
        else
            content->setMinimumHeight(panelMinimum);
        PinnableDockWidget *dock = window.addPinnableWidget(content, Qt::DockWidgetArea(area));
        window.resize(900, 700);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        settle();
        // Both values are taken while the dock is still collapsed; they are what the window must
        // return to at the end.
        const QSize windowSize = window.size();
        const int room = across(central->size());
        // Without spare room in the central widget the dock would have nothing to take, and the
        // checks that follow would prove nothing.
        QVERIFY2(room > centralMinimum, qPrintable(mode + QString::number(room)));

        QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
        settle();
        QCOMPARE(mode + dockText(dock), mode + QStringLiteral("shown,checked"));
        QCOMPARE(window.size(), windowSize);
        const int left = across(central->size());
        QVERIFY2(left >= centralMinimum, qPrintable(mode + QString::number(left)));
        // Decides from the numbers which of the two cases the row is. Where both minimums do not
        // fit, the central widget must be exactly at its own, neither below it nor above it; where
        // they do, the panel must get at least what it asks for.
        if (panelMinimum + centralMinimum > room)
            QCOMPARE(left, centralMinimum);
        else
            QVERIFY2(across(content->size()) >= panelMinimum,
                     qPrintable(mode + QString::number(across(content->size()))));
        // Also in the crowded rows something of the dock must be left to see.
        QVERIFY2(across(dock->size()) > 0, qPrintable(mode));

        // Room enough for both: the panel gets all it needs.
        window.resize(windowSize + QSize(500, 500));
        settle();
        QVERIFY2(across(content->size()) >= panelMinimum,
                 qPrintable(mode + QString::number(across(content->size()))));
        window.resize(windowSize);
        settle();

        QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
        settle();
        QCOMPARE(mode + dockText(dock), mode + QStringLiteral("hidden"));
        // The window was last made smaller with the dock open, when the minimums of the panel and
        // the central widget may have held it larger. So the size is asked for once more now that
        // the dock is gone.
        window.resize(windowSize);
        settle();
        QCOMPARE(window.size(), windowSize);
        // The central widget must get back every pixel it had, not just the window its size.
        QCOMPARE(across(central->size()), room);
    }
}

// Makes a main() that creates the application object and runs the class above. As that class is
// declared in a source file and uses Q_OBJECT, the output of moc has to be included after it, or
// the program does not link.
QTEST_MAIN(TestEnhancedMainWindow)
#include "tst_enhancedmainwindow.moc"
