// The pinnable main window's side toolbars, their buttons and the life of a pinnable dock through
// pinning, floating, closing and deleting, walked as a user would on a real, shown window.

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

// The ink of a rendered button: pixels that differ clearly from its corner.
QRect inkBounds(const QImage &image)
{
    // The corner pixel stands for the background, so the image must hold at least one pixel and no
    // ink may reach its top left corner.
    const QRgb background = image.pixel(0, 0);
    // A default QRect is null, and uniting it with a one-pixel rectangle gives just that pixel, so
    // the first ink pixel starts the bounds. An image without ink returns an empty rectangle,
    // which the caller has to check for.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Grey values run from 0 to 255. On a background of 240 a pixel of 180 is still
            // background, as the difference must exceed 60, while 179 counts as ink. This keeps
            // faint shading and the palest antialiased edges out of the bounds.
            if (qAbs(qGray(p) - qGray(background)) > 60)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

} // namespace

// QtTest runs each private slot as a test function, except that a slot ending in _data fills the
// table for the slot it is named after, which then runs once per row. The tests build their own
// window or Fixture, so they share no state and can run in any order or alone.
class TestDockPinning : public QObject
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
    void pinningTheLastDockHidesItsSide();
    void floatingDockDocksOnAnotherSide();
    void sideButtonsRunAlongTheirSide_data();
    void sideButtonsRunAlongTheirSide();
    void deletingADockTakesItsButton_data();
    void deletingADockTakesItsButton();
    void deletingTheWindowDeletesEveryButton();
    void nullArgumentsAreIgnored();
    void sideButtonsForScreenReaders();
};

// Checks the sides twice: empty on a fresh window, then with one dock added. The added dock must
// start collapsed, so its button appears on the side while the dock itself stays hidden.
void TestDockPinning::newWindowAndFirstDock()
{
    EnhancedMainWindow window;
    window.setWatchedCentralWidget(new QTextEdit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString &name : sideNames) {
        QToolBar *toolBar = side(window, name);
        QVERIFY2(toolBar, qPrintable(name));
        QCOMPARE(toolBar->windowTitle(), name);
        QCOMPARE(toolBar->isMovable(), false);
    }
    // The four sides exist as toolbars from the start, but without a button none of them is listed
    // in the text.
    QCOMPARE(sidesText(window), QString());
    QCOMPARE(window.toolBarArea(side(window, QStringLiteral("Right"))), Qt::RightToolBarArea);
    QCOMPARE(window.toolBarArea(side(window, QStringLiteral("Top"))), Qt::TopToolBarArea);

    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("Properties")), Qt::LeftDockWidgetArea);
    settle();
    QCOMPARE(sidesText(window), QStringLiteral("Left:Properties"));
    QCOMPARE(dockText(dock), QStringLiteral("hidden"));
    QCOMPARE(dock->windowTitle(), QStringLiteral("Properties"));
    // Though hidden, the dock already belongs to the window and has its place in the left area, so
    // expanding it later needs no further placing.
    QCOMPARE(dock->parentWidget(), &window);
    QCOMPARE(window.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
}

void TestDockPinning::contextMenuListsNoSideToolBar_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("on a toolbar of the host") << "host toolbar";
    QTest::newRow("on a side toolbar") << "side toolbar";
}

// Right-clicking the toolbar area offers the host's docks and toolbars; the side toolbars show
// and hide themselves with their buttons, and a user who hid one would lose them.
void TestDockPinning::contextMenuListsNoSideToolBar()
{
    // The row's value picks both the toolbar and the point on it, so the same menu is expected
    // from either place.
    QFETCH(QString, where);

    EnhancedMainWindow window;
    window.setWatchedCentralWidget(new QTextEdit);
    // One dock on each of two sides gives two side toolbars with buttons, either of which would
    // show up in the menu text if it were not kept out.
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
    // The points lie 4 pixels inside the edge where the toolbar has free room: the far end of the
    // horizontal host toolbar, and the bottom of the vertical side toolbar.
    const QPoint at = where == QLatin1String("host toolbar")
                          ? QPoint(target->width() - 4, target->height() / 2)
                          : QPoint(target->width() / 2, target->height() - 4);
    // The point must hit the toolbar itself. Over a button, the event sent to the toolbar below
    // would not match what a real right click there does.
    QVERIFY(!target->childAt(at));
    QString entries;
    // The callback has to be set up before the event is sent, since that event opens the menu. It
    // writes to the local entries by reference, so the function must not go on to its end before
    // the popup has been seen.
    TestUtil::whenPopupShown([&entries](QWidget *popup) {
        // A popup that is not a QMenu leaves entries empty, and the wait below then fails instead
        // of comparing a wrong text.
        if (auto *menu = qobject_cast<QMenu *>(popup)) {
            QStringList shown;
            for (QAction *action : menu->actions())
                if (action->isVisible())
                    shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
            entries = shown.join(QLatin1Char('|'));
        }
        // Closing the popup here keeps it from staying open and grabbing input during the rest of
        // the run.
        popup->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    // The popup may be shown only once the event loop runs, so this polls until the callback has
    // filled the text.
    QTRY_VERIFY(!entries.isEmpty());
    // Docks come first, then a separator, then the host's toolbar. A listed side toolbar would add
    // its title, such as Left, as another entry.
    QCOMPARE(entries, QStringLiteral("A|C|-|Edit"));
    QCOMPARE(sidesText(window), QStringLiteral("Left:A Right:C"));
}

void TestDockPinning::addPinnableWidgetArea_data()
{
    // The area travels as a plain int so that rows can also hold values that are not one single
    // area, such as none or a combination.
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
    QTest::newRow("right|bottom") << int(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea)
                                  << "Left:P" << int(Qt::LeftDockWidgetArea);
}

// Adds one dock with the row's area and checks where button and dock end up. Any value that is not
// exactly one area must fall back to the left with a warning, and still give a working dock.
void TestDockPinning::addPinnableWidgetArea()
{
    QFETCH(int, area);
    QFETCH(QString, sides);
    QFETCH(int, dockArea);

    EnhancedMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Only the rows that fall back have an area different from the expected one, so only they
    // expect the warning. It must be announced before the call, and the test fails if it never
    // comes. For right|bottom the value is 2 | 8 = 10, printed as 0xa; none gives 0x0 and all
    // gives 0xf.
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
    QCOMPARE(dock->parentWidget(), &window);
    QVERIFY(!dock->isFloating());

    // The dock works from its button like any other.
    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    settle();
    QCOMPARE(dockText(dock), QStringLiteral("shown,checked"));
    // The expanded dock must be part of the main window, not a top-level window of its own.
    QVERIFY(!dock->isWindow());
}

// Each row names a starting state, the events to run from it, separated by semicolons, and the
// expected texts for dock A and for the sides. Together the rows describe how clicks, focus,
// pinning, floating, closing and restoring change a dock.
void TestDockPinning::stateMachine_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("dock");
    QTest::addColumn<QString>("sides");

    // A side lists its buttons in order, and a side without buttons is left out. A starts in front
    // of B, so a button that was taken off and put back shows as B,A: it returns at the end, not
    // to its old place.
    const QString all = QStringLiteral("Left:A,B Right:C");
    const QString withoutA = QStringLiteral("Left:B Right:C");
    const QString aLast = QStringLiteral("Left:B,A Right:C");

    QTest::newRow("collapsed, click") << "Collapsed"
                                      << "click button"
                                      << "shown,checked" << all;
    QTest::newRow("expanded, click") << "Expanded"
                                     << "click button"
                                     << "hidden" << all;
    // Focus moving to the central widget collapses an expanded dock, but leaves a pinned one
    // shown, as the pinned row with the same event checks.
    QTest::newRow("expanded, central focus") << "Expanded"
                                             << "focus central"
                                             << "hidden" << all;
    QTest::newRow("expanded, pin") << "Expanded"
                                   << "click pin"
                                   << "shown,pinned,checked" << withoutA;
    // Unpinning does not leave the dock expanded: it collapses, and its button comes back as the
    // last of its side.
    QTest::newRow("pinned, unpin") << "Pinned"
                                   << "click pin"
                                   << "hidden" << aLast;
    QTest::newRow("pinned, central focus") << "Pinned"
                                           << "focus central"
                                           << "shown,pinned,checked" << withoutA;
    QTest::newRow("expanded, float") << "Expanded"
                                     << "click float"
                                     << "shown,floating,checked" << withoutA;
    // Floating keeps the pin, so docking again brings the dock back pinned and without a button on
    // the side.
    QTest::newRow("pinned, float") << "Pinned"
                                   << "click float"
                                   << "shown,pinned,floating,checked" << withoutA;
    QTest::newRow("floating, dock again") << "Floating"
                                          << "double-click title"
                                          << "shown,checked" << aLast;
    QTest::newRow("floating pinned, dock again") << "Floating pinned"
                                                 << "double-click title"
                                                 << "shown,pinned,checked" << withoutA;
    QTest::newRow("floating, float again after docking") << "Floating"
                                                         << "double-click title; click float"
                                                         << "shown,floating,checked" << withoutA;
    // Closing also takes the button off the side, unlike collapsing, so the dock can then be
    // reopened only by show or its toggle view action. The checked mark stays on while it is
    // closed.
    QTest::newRow("expanded, close") << "Expanded"
                                     << "click close"
                                     << "hidden,closed,checked" << withoutA;
    QTest::newRow("pinned, close") << "Pinned"
                                   << "click close"
                                   << "hidden,pinned,closed,checked" << withoutA;
    // A dock closed while floating keeps its floating state, and the row that shows it again
    // expects it to come back floating.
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
    // Reopening puts the button back in step with the dock: a single click collapses it, where a
    // stale state would need two.
    QTest::newRow("reopened, click collapses") << "Closed"
                                               << "show; click button"
                                               << "hidden" << aLast;

    // restore <pinned> <floating> <closed>
    QTest::newRow("restore pinned on collapsed") << "Collapsed"
                                                 << "restore 1 0 0"
                                                 << "hidden,pinned" << withoutA;
    QTest::newRow("restore unpinned on pinned") << "Pinned"
                                                << "restore 0 0 0"
                                                << "hidden" << aLast;
    // Restoring the unpinned state does not collapse an expanded dock, but its button is placed
    // anew, so it moves from first to last: A,B becomes B,A.
    QTest::newRow("restore unpinned on expanded") << "Expanded"
                                                  << "restore 0 0 0"
                                                  << "shown,checked" << aLast;
    // The floating flag only keeps the button off the side here. The dock itself is not made to
    // float, so the expected text has no floating in it.
    QTest::newRow("restore floating places no button") << "Collapsed"
                                                       << "restore 0 1 0"
                                                       << "hidden" << withoutA;
    QTest::newRow("restore closed") << "Collapsed"
                                    << "restore 0 0 1"
                                    << "hidden,closed" << withoutA;
    // Showing a dock restored as closed brings back dock and button, but without the checked mark
    // that a button click would have set.
    QTest::newRow("restore closed, then shown") << "Collapsed"
                                                << "restore 0 0 1; show"
                                                << "shown" << aLast;
    // Even from that unchecked state, one click has to collapse the dock, so the click must go by
    // whether the dock is shown and not by the mark alone.
    QTest::newRow("restore closed, shown, collapsed again") << "Collapsed"
                                                            << "restore 0 0 1; show; click button"
                                                            << "hidden" << aLast;
    // The pin slot goes by the dock's real floating state and places the button.
    QTest::newRow("restore closed unpinned on pinned") << "Pinned"
                                                       << "restore 0 0 1"
                                                       << "hidden,closed" << aLast;
    // The restored pin outlives the closed state: once shown, the dock is pinned and so has no
    // button on the side.
    QTest::newRow("restore pinned closed on closed") << "Closed"
                                                     << "restore 1 0 1; show"
                                                     << "shown,pinned,checked" << withoutA;
}

// Runs each row twice, with sliding and without, on a fresh Fixture each time. First it brings the
// dock into the starting state, then it runs the row's events and compares the end state.
void TestDockPinning::stateMachine()
{
    QFETCH(QString, from);
    QFETCH(QString, events);
    QFETCH(QString, dock);
    QFETCH(QString, sides);

    // Sliding docks end exactly where docks shown at once do.
    for (const int slideMs : {150, 0}) {
        // The prefix is added to both sides of a comparison. It never changes the result, but a
        // failure then tells which of the two passes it came from.
        const QString mode = slideMs ? QStringLiteral("sliding: ") : QStringLiteral("at once: ");
        Fixture f(slideMs);
        QVERIFY(f.ready());
        // The rows' expected orders only hold from this start, so it is checked before any event
        // runs.
        QCOMPARE(sidesText(f.window), QStringLiteral("Left:A,B Right:C"));
        f.run(eventsInto(from));
        f.run(events);
        QCOMPARE(mode + dockText(f.a), mode + dock);
        QCOMPARE(mode + sidesText(f.window), mode + sides);
        // The other docks are left as they were.
        QCOMPARE(mode + dockText(f.b), mode + QStringLiteral("hidden"));
        QCOMPARE(mode + dockText(f.c), mode + QStringLiteral("hidden"));
        // The title bar offers pin and float only while docked.
        QCOMPARE(titleButton(f.a, 1)->isVisibleTo(f.a), !f.a->isFloating());
        QCOMPARE(titleButton(f.a, 2)->isVisibleTo(f.a), !f.a->isFloating());
        QCOMPARE(titleButton(f.a, 1)->isChecked(), f.a->isPinned());
        // The expand action shows whether the dock is shown.
        QCOMPARE(f.a->expandAction()->isChecked(), !f.a->isHidden());
    }
}

// C is alone on the right. Pinning it takes away the only button there, so the whole side must go,
// and unpinning must bring the side back with the dock collapsed.
void TestDockPinning::pinningTheLastDockHidesItsSide()
{
    Fixture f;
    QVERIFY(f.ready());
    f.run(f.c, QStringLiteral("click button; click pin"));
    QCOMPARE(sidesText(f.window), QStringLiteral("Left:A,B"));
    f.run(f.c, QStringLiteral("click pin"));
    QCOMPARE(sidesText(f.window), QStringLiteral("Left:A,B Right:C"));
    QCOMPARE(dockText(f.c), QStringLiteral("hidden"));
}

void TestDockPinning::floatingDockDocksOnAnotherSide()
{
    Fixture f;
    QVERIFY(f.ready());
    // C is expanded first so that the right side has an open dock for A to push away when it docks
    // there.
    f.run(f.c, QStringLiteral("click button"));
    f.run(f.a, QStringLiteral("click button; click float"));
    QCOMPARE(sidesText(f.window), QStringLiteral("Left:B Right:C"));
    f.run(f.a, QStringLiteral("move right; double-click title"));
    QCOMPARE(f.window.dockWidgetArea(f.a), Qt::RightDockWidgetArea);
    // The button follows the dock to its new side and goes behind the one already there.
    QCOMPARE(sidesText(f.window), QStringLiteral("Left:B Right:C,A"));
    // Docking there collapses the dock that stood expanded on that side.
    QCOMPARE(dockText(f.a), QStringLiteral("shown,checked"));
    QCOMPARE(dockText(f.c), QStringLiteral("hidden"));

    // Its button now works on the right side and is drawn turned there.
    QToolButton *button = buttonOf(f.a);
    QVERIFY(button->height() > button->width());
    f.run(f.a, QStringLiteral("click button"));
    QCOMPARE(dockText(f.a), QStringLiteral("hidden"));
    // With A collapsed, C is opened and then A again. C must collapse once more, which shows that
    // A now counts among the docks of the right side, where only one stands expanded.
    f.run(f.c, QStringLiteral("click button"));
    f.run(f.a, QStringLiteral("click button"));
    QCOMPARE(dockText(f.c), QStringLiteral("hidden"));
    QCOMPARE(dockText(f.a), QStringLiteral("shown,checked"));
}

void TestDockPinning::sideButtonsRunAlongTheirSide_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("turned");
    QTest::newRow("left") << int(Qt::LeftDockWidgetArea) << true;
    QTest::newRow("right") << int(Qt::RightDockWidgetArea) << true;
    QTest::newRow("top") << int(Qt::TopDockWidgetArea) << false;
    QTest::newRow("bottom") << int(Qt::BottomDockWidgetArea) << false;
}

// Compares the button of one side with an ordinary one on the top side that has the same title:
// first the sizes, then the direction of the drawn label, and for left and right also which way
// the text is turned.
void TestDockPinning::sideButtonsRunAlongTheirSide()
{
    QFETCH(int, area);
    QFETCH(bool, turned);

    // A pointer resting on an auto-raise button would make it draw its hover look, which could be
    // counted as ink.
    TestUtil::movePointerAway();
    EnhancedMainWindow window;
    window.setWatchedCentralWidget(new QTextEdit);
    // The title is long so that the label is clearly longer than it is high, and comparing height
    // with width gives a sure answer.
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
    // A turned button needs the same room with the sides swapped: a reference of 140 by 24 asks
    // for 24 by 140.
    QCOMPARE(hint, turned ? buttonOf(reference)->sizeHint().transposed()
                          : buttonOf(reference)->sizeHint());
    QCOMPARE(hint.height() > hint.width(), turned);
    QCOMPARE(button->height() > button->width(), turned);
    QVERIFY(button->isVisible());
    // With no icon, the ink measured below comes from the label alone.
    QCOMPARE(button->icon().isNull(), true);
    QCOMPARE(button->autoRaise(), true);

    // The label itself runs along the side.
    const QImage image = TestUtil::render(button);
    const QRect ink = inkBounds(image);
    // Without this check a blank button would pass on the top and bottom sides, since empty bounds
    // give 0 > 0, which is false as expected there.
    QVERIFY2(!ink.isEmpty(), "the button draws its label");
    QCOMPARE(ink.height() > ink.width(), turned);

    if (!turned)
        return;
    // Left reads from bottom to top, right from top to bottom: the label of one side is that of
    // the reference turned a quarter counter-clockwise or clockwise. Antialiasing of turned text
    // differs, so it only has to be much closer to that than to the label turned the other way.
    const QImage flat = TestUtil::render(buttonOf(reference));
    const QRect flatInk = inkBounds(flat);
    // Positive angles turn clockwise in Qt's coordinates, where y grows downwards, so -90 gives
    // the text reading upwards on the left.
    QTransform turn;
    turn.rotate(area == Qt::LeftDockWidgetArea ? -90 : 90);
    // Both pictures are cut down to their ink first, so different padding around the label cannot
    // shift one against the other.
    const QImage expected = flat.copy(flatInk).transformed(turn);
    const QImage actual = image.copy(ink);
    // Turned text may land a pixel apart.
    QVERIFY(qAbs(actual.width() - expected.width()) <= 1);
    QVERIFY(qAbs(actual.height() - expected.height()) <= 1);
    const QImage wrongWay = flat.copy(flatInk).transformed(
        QTransform().rotate(area == Qt::LeftDockWidgetArea ? 90 : -90));
    // Mean grey difference at the best of the one-pixel shifts.
    auto distance = [](const QImage &x, const QImage &y) {
        // A mean of grey differences cannot exceed 255, so 1e9 loses against any real result.
        double best = 1e9;
        // Tries all nine shifts of up to one pixel each way and keeps the smallest mean.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                qint64 sum = 0;
                qint64 count = 0;
                for (int j = 0; j < x.height(); ++j)
                    for (int i = 0; i < x.width(); ++i) {
                        // Shifted pixels outside the second image are skipped and not counted. The
                        // mean then covers only the overlap, so images a pixel apart in size can
                        // still be compared.
                        if (!y.rect().contains(i + dx, j + dy))
                            continue;
                        sum += qAbs(qGray(x.pixel(i, j)) - qGray(y.pixel(i + dx, j + dy)));
                        ++count;
                    }
                // If nothing overlaps, the count is zero; the large value avoids a division by
                // zero and never wins.
                best = qMin(best, count ? double(sum) / count : 1e9);
            }
        return best;
    };
    const double right = distance(actual, expected);
    const double wrong = distance(actual, wrongWay);
    // The right turn has to be less than half as far away as the wrong one: 20 against 45 passes,
    // as 40 < 45, but 20 against 38 fails.
    QVERIFY2(right * 2 < wrong, qPrintable(QStringLiteral("%1 vs %2").arg(right).arg(wrong)));
}

void TestDockPinning::deletingADockTakesItsButton_data()
{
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

// Deletes a dock in the row's state and checks that its button is gone, the sides are right, and B
// still expands and collapses as before.
void TestDockPinning::deletingADockTakesItsButton()
{
    QFETCH(QString, dockName);
    QFETCH(QString, events);
    QFETCH(QString, sides);

    Fixture f;
    QVERIFY(f.ready());
    PinnableDockWidget *dock = dockName == QLatin1String("A") ? f.a : f.c;
    f.run(dock, events);
    // The button has to be fetched while the dock still exists. QPointer turns null once the
    // button is destroyed, whereas a plain pointer could not tell.
    QPointer<QToolButton> button = buttonOf(dock);
    delete dock;
    // The button is checked only after this, so it may also be deleted later through the event
    // loop and not in the dock's destructor.
    settle();
    QVERIFY(button.isNull());
    QCOMPARE(sidesText(f.window), sides);
    // A deleted floating dock took the active window with it.
    QApplication::setActiveWindow(&f.window);
    // The focus step below relies on an active window: in an inactive one the central widget would
    // not receive the focus.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));

    // The buttons left behind still work.
    f.run(f.b, QStringLiteral("click button"));
    QCOMPARE(dockText(f.b), QStringLiteral("shown,checked"));
    f.run(f.b, QStringLiteral("focus central"));
    QCOMPARE(dockText(f.b), QStringLiteral("hidden"));
}

// Buttons of pinned, floating and closed docks stand on no side toolbar, so they cannot rely on a
// toolbar to delete them. The test brings docks into each of these states and destroys the window.
void TestDockPinning::deletingTheWindowDeletesEveryButton()
{
    // The list lives outside the block, so the guarded pointers can be read after the Fixture and
    // its window are destroyed at the closing brace.
    QList<QPointer<QToolButton>> buttons;
    {
        Fixture f;
        QVERIFY(f.ready());
        auto *d = f.window.addPinnableWidget(panel(QStringLiteral("D")), Qt::BottomDockWidgetArea);
        f.run(f.a, QStringLiteral("click button; click pin"));
        f.run(f.b, QStringLiteral("click button; click float"));
        f.run(f.c, QStringLiteral("click button; click close"));
        // A button that stood on two sides, and the restored one of a closed dock.
        f.run(d, QStringLiteral("click button; click float; move right; double-click title"));
        f.run(d, QStringLiteral("restore 0 0 1"));
        for (PinnableDockWidget *dock : {f.a, f.b, f.c, d})
            buttons << QPointer<QToolButton>(buttonOf(dock));
    }
    for (const QPointer<QToolButton> &button : buttons)
        QVERIFY(button.isNull());
}

void TestDockPinning::nullArgumentsAreIgnored()
{
    EnhancedMainWindow window;
    // The expected warning must be announced before the call and match word for word. The test
    // fails if it is not printed, so this also checks that the null is reported.
    QTest::ignoreMessage(QtWarningMsg,
                         "EnhancedMainWindow::addPinnableWidget: null widget; no dock is made");
    QCOMPARE(window.addPinnableWidget(nullptr, Qt::LeftDockWidgetArea), nullptr);
    QTest::ignoreMessage(
        QtWarningMsg, "EnhancedMainWindow::restorePinnableWidgetState: null dock; nothing changes");
    window.restorePinnableWidgetState(nullptr, true, false, false);
    // Null is accepted here without an announced warning, and the window simply has no central
    // widget.
    window.setWatchedCentralWidget(nullptr);
    QCOMPARE(window.centralWidget(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window must still open normally, with no button left behind by the refused dock.
    QCOMPARE(sidesText(window), QString());
}

// A screen reader finds each side button as a checkable button named after its dock, with the
// way to open it from the keyboard as its description.
void TestDockPinning::sideButtonsForScreenReaders()
{
    EnhancedMainWindow window;
    window.setWatchedCentralWidget(new QLineEdit);
    PinnableDockWidget *outline =
        window.addPinnableWidget(panel(QStringLiteral("Outline")), Qt::LeftDockWidgetArea);
    PinnableDockWidget *log =
        window.addPinnableWidget(panel(QStringLiteral("Log")), Qt::BottomDockWidgetArea);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Joins role, name, description, checkable and checked with bars. Missing values stay as empty
    // fields, so a plain Outline button reads as its role number followed by |Outline||checkable|
    // and each position keeps its meaning.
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
    // Turning the shortcuts on after the docks were added must reach the existing buttons. The
    // numbers run on across the sides: Outline on the left gets Alt+1 and Log at the bottom Alt+2.
    window.setDockShortcuts(true);
    QTest::mouseClick(buttonOf(log), Qt::LeftButton);
    settle();
    QCOMPARE(describe(outline), role + QStringLiteral("|Outline|Alt+1|checkable|"));
    QCOMPARE(describe(log), role + QStringLiteral("|Log|Alt+2|checkable|checked"));
    // Turning them off must clear the description again, or a screen reader would announce a key
    // that no longer works.
    window.setDockShortcuts(false);
    QCOMPARE(describe(outline), role + QStringLiteral("|Outline||checkable|"));
}

// Supplies main() with a QApplication and runs the class. As the class with Q_OBJECT is defined in
// this .cpp, its moc output has to be included after it, or the meta-object code would be missing
// at link time.
QTEST_MAIN(TestDockPinning)
#include "tst_dockpinning.moc"
