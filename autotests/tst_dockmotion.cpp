// The pinnable main window's docks opened by the resting pointer, and sliding open and closed.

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

// Rests the pointer on a widget's centre, as the user's mouse does.
void pointAt(QWidget *widget)
{
    QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
    QCoreApplication::processEvents();
}

// Waits until a dock the pointer opens is sliding or, without sliding, shown.
void waitForSlideOrShow(PinnableDockWidget *dock)
{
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
    QCursor::setPos(dock->mapToGlobal(QPoint(hidden + dock->width() - 4, dock->height() / 2)));
    QCoreApplication::processEvents();
}

// A style that, like a user's setting for less motion, asks widgets not to animate.
class StillStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_Widget_Animate)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

class TestDockMotion : public QObject
{
    Q_OBJECT

private slots:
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
};

void TestDockMotion::hover_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("dock");
    QTest::addColumn<QString>("focus");

    // The hover delay is 200 ms; "wait" steps are in milliseconds.
    QTest::newRow("off by default") << false << "point button; wait 600"
                                    << "hidden"
                                    << "central";
    QTest::newRow("resting shorter than the delay")
        << true << "point button; wait 60; point away; wait 400"
        << "hidden"
        << "central";
    QTest::newRow("resting for the delay") << true << "point button; wait 400"
                                           << "shown,checked"
                                           << "central";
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
    QTest::newRow("from there out of the dock")
        << true << "point button; wait sliding; point dock end; wait 450; point away; wait 450"
        << "hidden"
        << "central";
    QTest::newRow("leaving the dock") << true
                                      << "point button; wait 400; point dock; wait 100; point "
                                         "away; wait 450"
                                      << "hidden"
                                      << "central";
    QTest::newRow("focus moved into the dock")
        << true << "point button; wait 400; focus dock; point away; wait 450"
        << "shown,checked"
        << "A";
    QTest::newRow("click just after the dock opened")
        << true << "point button; wait 300; click button; point away; wait 450"
        << "shown,checked"
        << "A";
    QTest::newRow("click long after the dock opened")
        << true << "point button; wait 900; click button"
        << "hidden"
        << "central";
    QTest::newRow("click on a button with a hover pending")
        << true << "point button; wait 60; click button; wait 400"
        << "shown,checked"
        << "A";
    QTest::newRow("pressing in the central widget")
        << true << "point button; wait 400; point away; click central; wait 50"
        << "hidden"
        << "central";
}

// Resting the pointer on a side button expands its dock without taking the focus.
void TestDockMotion::hover()
{
    QFETCH(bool, on);
    QFETCH(QString, steps);
    QFETCH(QString, dock);
    QFETCH(QString, focus);

    for (const int slideMs : {150, 0}) {
        const QString mode = slideMs ? QStringLiteral("sliding: ") : QStringLiteral("at once: ");
        TestUtil::movePointerAway();
        Fixture f(slideMs);
        QCOMPARE(f.window.isExpandOnHover(), false);
        QCOMPARE(f.window.hoverDelay(), 400);
        f.window.setExpandOnHover(on);
        f.window.setHoverDelay(200);
        QVERIFY(f.ready());
        f.central->setFocus(Qt::OtherFocusReason);
        QSignalSpy focusMoves(qApp, &QApplication::focusChanged);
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
        QCOMPARE(dockText(f.b), QStringLiteral("hidden"));
        TestUtil::movePointerAway();
    }
}

// Hovering over a button collapses the expanded dock of the same side, which gives the focus
// back where it came from, and leaves the other sides alone.
void TestDockMotion::hoverOverAnotherDockOfTheSide()
{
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
    QTest::qWait(250);
    settle();
    QCOMPARE(dockText(f.a), QStringLiteral("shown,checked"));
    QCOMPARE(dockText(f.b), QStringLiteral("hidden"));
    QCOMPARE(dockText(f.c), QStringLiteral("shown,checked"));
    QCOMPARE(focusName(f), QStringLiteral("C"));
    TestUtil::movePointerAway();
}

void TestDockMotion::slideAlongTheSide_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QPoint>("away");
    QTest::newRow("left") << int(Qt::LeftDockWidgetArea) << QPoint(-1, 0);
    QTest::newRow("right") << int(Qt::RightDockWidgetArea) << QPoint(1, 0);
    QTest::newRow("top") << int(Qt::TopDockWidgetArea) << QPoint(0, -1);
    QTest::newRow("bottom") << int(Qt::BottomDockWidgetArea) << QPoint(0, 1);
}

// An expanding dock slides out of its side into the place the layout gives it, showing only the
// part that has arrived; collapsing slides it back.
void TestDockMotion::slideAlongTheSide()
{
    QFETCH(int, area);
    QFETCH(QPoint, away);

    QRect place;
    {
        EnhancedMainWindow window;
        window.setAnimationDuration(0);
        window.setWatchedCentralWidget(new QLineEdit);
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
    window.setAnimationDuration(400);
    window.setWatchedCentralWidget(new QLineEdit);
    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("A")), Qt::DockWidgetArea(area));
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QList<QPoint> positions;
    QList<int> shown;
    QObject watcher;
    // Every position on the way, and how much of the dock shows there.
    auto record = [&]() {
        positions << dock->pos();
        const QRect visible = dock->mask().boundingRect();
        shown << (dock->mask().isEmpty() ? -1 : (away.x() ? visible.width() : visible.height()));
    };
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, &watcher, record);
    sampler.start(10);
    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    QVERIFY(dock->isVisible());
    record();
    settle();
    sampler.stop();
    QCOMPARE(dock->geometry(), place);
    QVERIFY(dock->mask().isEmpty());

    // It moved from beyond its side toward its place, never past it, and the part that shows
    // is the part inside its place.
    QVERIFY2(positions.size() > 3, qPrintable(QString::number(positions.size())));
    QPoint first = positions.first() - place.topLeft();
    QVERIFY2(QPoint::dotProduct(first, away) > 0, "starts out beyond its side");
    int last = INT_MAX;
    for (int i = 0; i < positions.size(); ++i) {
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
    shown.clear();
    sampler.start(10);
    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    QVERIFY(dock->isVisible());
    QVERIFY(!buttonOf(dock)->isChecked());
    settle();
    sampler.stop();
    QVERIFY(dock->isHidden());
    QVERIFY(dock->mask().isEmpty());
    int previous = -1;
    for (const QPoint &position : std::as_const(positions)) {
        if (!dock->isVisible() && position == place.topLeft())
            continue;
        const int distance = QPoint::dotProduct(position - place.topLeft(), away);
        QVERIFY(distance >= previous);
        previous = distance;
    }
    QVERIFY(previous > 0);
}

void TestDockMotion::slideEndsAsWithout_data()
{
    QTest::addColumn<QString>("events");
    QTest::newRow("open and close") << "A click button; A click button";
    QTest::newRow("switch on a side") << "A click button; B click button; C click button";
    QTest::newRow("work in the centre") << "A click button; C click button; A focus central";
    QTest::newRow("keyboard") << "A alt+1; A escape; A alt+1; A shift+escape";
    QTest::newRow("pin and unpin") << "A click button; A click pin; A click pin";
    QTest::newRow("close while open") << "A click button; A click close; A show";
    QTest::newRow("quick succession")
        << "A click button!; A click button!; A click button!; B click button";
    QTest::newRow("open while closing") << "A click button; A click button!; A click button";
}

// With and without sliding the same signals come, in the same order, and everything ends the
// same: visibility, flags, places, buttons, focus.
void TestDockMotion::slideEndsAsWithout()
{
    QFETCH(QString, events);

    QStringList outcomes;
    for (const int slideMs : {150, 0}) {
        Fixture f(slideMs);
        f.window.setDockShortcuts(true);
        QVERIFY(f.ready());
        f.central->setFocus(Qt::OtherFocusReason);
        QStringList signalsSeen;
        for (PinnableDockWidget *dock : {f.a, f.b, f.c}) {
            const QString name = dock->windowTitle();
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
            if (atOnce)
                event.chop(1);
            PinnableDockWidget *dock = event.startsWith(QLatin1Char('A'))   ? f.a
                                       : event.startsWith(QLatin1Char('B')) ? f.b
                                                                            : f.c;
            if (atOnce) {
                QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
                QTest::qWait(20);
            } else {
                f.run(dock, event.mid(2));
            }
        }
        settle();
        QStringList state;
        for (PinnableDockWidget *dock : {f.a, f.b, f.c}) {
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
        state << sidesText(f.window) << QStringLiteral("focus ") + focusName(f)
              << signalsSeen.join(QStringLiteral(", "));
        outcomes << state.join(QLatin1Char('\n'));
    }
    QCOMPARE(outcomes.at(0), outcomes.at(1));
}

// A collapse asked for while the dock is still sliding open turns it round where it is.
void TestDockMotion::collapseTurnsASlideRound()
{
    EnhancedMainWindow window;
    window.setAnimationDuration(1000);
    window.setWatchedCentralWidget(new QLineEdit);
    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    QTest::qWait(150);
    const int openedBy = dock->mask().boundingRect().width();
    QVERIFY2(openedBy > 0 && openedBy < dock->width() - 1, qPrintable(QString::number(openedBy)));
    QList<int> widths;
    QObject watcher;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, &watcher, [&]() {
        if (!dock->mask().isEmpty())
            widths << dock->mask().boundingRect().width();
    });
    sampler.start(10);
    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    settle();
    sampler.stop();
    QVERIFY(dock->isHidden());
    QVERIFY(widths.size() > 2);
    // Never further open than when it turned: it went back from there.
    for (int width : std::as_const(widths))
        QVERIFY2(width <= openedBy + 2,
                 qPrintable(QStringLiteral("%1 > %2").arg(width).arg(openedBy)));
    QVERIFY(std::is_sorted(widths.rbegin(), widths.rend()));
}

// Expanded again while it slides closed, the dock hides and shows, as it does without a slide,
// and slides open from where it stood, not from the side of the window.
void TestDockMotion::expandWhileClosingGoesOnFromThere()
{
    EnhancedMainWindow window;
    window.setWatchedCentralWidget(new QLineEdit);
    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setAnimationDuration(0);
    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    QVERIFY(dock->isVisible());

    // So slow that the dock is still nearly open at the next click, however busy the machine.
    window.setAnimationDuration(1000000);
    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    const int closingAt = dock->mask().boundingRect().width();
    QVERIFY2(closingAt > 1, qPrintable(QString::number(closingAt)));
    QSignalSpy visibility(dock, &QDockWidget::visibilityChanged);
    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    QCOMPARE(visibility.count(), 2);
    QCOMPARE(visibility.at(0).at(0).toBool(), false);
    QCOMPARE(visibility.at(1).at(0).toBool(), true);
    QVERIFY(dock->isVisible());
    QCOMPARE(dockText(dock), QStringLiteral("shown,checked"));
    const int openingAt = dock->mask().boundingRect().width();
    // A pixel either way for the rounding of a position that moved on a frame.
    QVERIFY2(qAbs(openingAt - closingAt) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(openingAt).arg(closingAt)));
}

// No slide when the duration is 0 or the style asks widgets not to animate: the dock is in its
// place at once.
void TestDockMotion::noSlideWhenTheStyleSaysSo()
{
    for (const QString &how : {QStringLiteral("duration 0"), QStringLiteral("negative"),
                               QStringLiteral("still style")}) {
        EnhancedMainWindow window;
        if (how == QLatin1String("duration 0"))
            window.setAnimationDuration(0);
        else if (how == QLatin1String("negative"))
            window.setAnimationDuration(-5);
        QCOMPARE(window.animationDuration(), how == QLatin1String("still style") ? 150 : 0);
        StillStyle still;
        if (how == QLatin1String("still style"))
            window.setStyle(&still);
        window.setWatchedCentralWidget(new QLineEdit);
        PinnableDockWidget *dock =
            window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
        QVERIFY2(dock->mask().isEmpty(), qPrintable(how));
        QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
        QVERIFY2(dock->isHidden(), qPrintable(how));
    }
}

QTEST_MAIN(TestDockMotion)
#include "tst_dockmotion.moc"
