// The pinnable main window: side toolbars, their buttons and the life of a pinnable dock, walked
// as a user would on a real, shown window.

#include "testutil.h"

#include <enhancedmainwindow/enhancedmainwindow.h>
#include <enhancedmainwindow/pinnabledockwidget.h>

// Only for the conversion of the dock's button to QToolButton.
#include "enhancedmainwindow/pinnabletoolbutton.h"

#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using KIV::Common::Widgets::EnhancedMainWindow::EnhancedMainWindow;
using KIV::Common::Widgets::EnhancedMainWindow::PinnableDockWidget;

namespace {

const QStringList sideNames = {QStringLiteral("Left"), QStringLiteral("Right"),
                               QStringLiteral("Top"), QStringLiteral("Bottom")};

QWidget *panel(const QString &title)
{
    auto *edit = new QLineEdit;
    edit->setWindowTitle(title);
    return edit;
}

QToolButton *buttonOf(PinnableDockWidget *dock)
{
    return &dock->pinnableToolButton();
}

// The title bar's buttons from left to right: 1 pin, 2 float, 3 close.
QPushButton *titleButton(PinnableDockWidget *dock, int index)
{
    return qobject_cast<QPushButton *>(dock->titleBarWidget()->layout()->itemAt(index)->widget());
}

QToolBar *side(const QMainWindow &window, const QString &name)
{
    return window.findChild<QToolBar *>(name, Qt::FindDirectChildrenOnly);
}

QStringList buttonTexts(const QToolBar *toolBar)
{
    QStringList texts;
    for (QAction *action : toolBar->actions())
        if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action)))
            texts << button->text();
    return texts;
}

// The side toolbars as "Left:A,B Right:C": a shown toolbar with its buttons; "!Left:A" for a
// hidden one that holds buttons, "Left:" for a shown empty one.
QString sidesText(const QMainWindow &window)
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
QString dockText(PinnableDockWidget *dock)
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

void settle()
{
    QCoreApplication::processEvents();
    QTest::qWait(5);
}

// A shown window with a focusable central widget, docks A and B on the left, C on the right.
struct Fixture
{
    EnhancedMainWindow window;
    QLineEdit *central = new QLineEdit;
    PinnableDockWidget *a = nullptr;
    PinnableDockWidget *b = nullptr;
    PinnableDockWidget *c = nullptr;

    Fixture()
    {
        window.setCentralWidget(central);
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
QString eventsInto(const QString &state)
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

// The ink of a rendered button: pixels that differ clearly from its corner.
QRect inkBounds(const QImage &image)
{
    const QRgb background = image.pixel(0, 0);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qGray(p) - qGray(background)) > 60)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

} // namespace

class TestEnhancedMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void newWindowAndFirstDock();
    void addPinnableWidgetArea_data();
    void addPinnableWidgetArea();
    void stateMachine_data();
    void stateMachine();
    void buttonCollapsesTheOthersOfItsSide();
    void centralFocusCollapsesEverySide();
    void focusElsewhereCollapsesNothing_data();
    void focusElsewhereCollapsesNothing();
    void pinningTheLastDockHidesItsSide();
    void floatingDockDocksOnAnotherSide();
    void sideButtonsRunAlongTheirSide_data();
    void sideButtonsRunAlongTheirSide();
    void deletingADockTakesItsButton_data();
    void deletingADockTakesItsButton();
    void deletingTheWindowDeletesEveryButton();
    void nullArgumentsAreIgnored();
};

void TestEnhancedMainWindow::newWindowAndFirstDock()
{
    EnhancedMainWindow window;
    window.setCentralWidget(new QTextEdit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString &name : sideNames) {
        QToolBar *toolBar = side(window, name);
        QVERIFY2(toolBar, qPrintable(name));
        QCOMPARE(toolBar->windowTitle(), name);
        QCOMPARE(toolBar->isMovable(), false);
    }
    QCOMPARE(sidesText(window), QString());
    QCOMPARE(window.toolBarArea(side(window, QStringLiteral("Right"))), Qt::RightToolBarArea);
    QCOMPARE(window.toolBarArea(side(window, QStringLiteral("Top"))), Qt::TopToolBarArea);

    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("Properties")), Qt::LeftDockWidgetArea);
    settle();
    QCOMPARE(sidesText(window), QStringLiteral("Left:Properties"));
    QCOMPARE(dockText(dock), QStringLiteral("hidden"));
    QCOMPARE(dock->windowTitle(), QStringLiteral("Properties"));
    QCOMPARE(dock->parentWidget(), &window);
    QCOMPARE(window.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
}

void TestEnhancedMainWindow::addPinnableWidgetArea_data()
{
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

void TestEnhancedMainWindow::addPinnableWidgetArea()
{
    QFETCH(int, area);
    QFETCH(QString, sides);
    QFETCH(int, dockArea);

    EnhancedMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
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
    QVERIFY(!dock->isWindow());
}

void TestEnhancedMainWindow::stateMachine_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("dock");
    QTest::addColumn<QString>("sides");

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
    QTest::newRow("floating, dock again") << "Floating"
                                          << "double-click title"
                                          << "shown,checked" << aLast;
    QTest::newRow("floating pinned, dock again") << "Floating pinned"
                                                 << "double-click title"
                                                 << "shown,pinned,checked" << withoutA;
    QTest::newRow("floating, float again after docking") << "Floating"
                                                         << "double-click title; click float"
                                                         << "shown,floating,checked" << withoutA;
    QTest::newRow("expanded, close") << "Expanded"
                                     << "click close"
                                     << "hidden,closed,checked" << withoutA;
    QTest::newRow("pinned, close") << "Pinned"
                                   << "click close"
                                   << "hidden,pinned,closed,checked" << withoutA;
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
    QTest::newRow("restore unpinned on expanded") << "Expanded"
                                                  << "restore 0 0 0"
                                                  << "shown,checked" << aLast;
    QTest::newRow("restore floating places no button") << "Collapsed"
                                                       << "restore 0 1 0"
                                                       << "hidden" << withoutA;
    QTest::newRow("restore closed") << "Collapsed"
                                    << "restore 0 0 1"
                                    << "hidden,closed" << withoutA;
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

    Fixture f;
    QVERIFY(f.ready());
    QCOMPARE(sidesText(f.window), QStringLiteral("Left:A,B Right:C"));
    f.run(eventsInto(from));
    f.run(events);
    QCOMPARE(dockText(f.a), dock);
    QCOMPARE(sidesText(f.window), sides);
    // The other docks are left as they were.
    QCOMPARE(dockText(f.b), QStringLiteral("hidden"));
    QCOMPARE(dockText(f.c), QStringLiteral("hidden"));
    // The title bar offers pin and float only while docked.
    QCOMPARE(titleButton(f.a, 1)->isVisibleTo(f.a), !f.a->isFloating());
    QCOMPARE(titleButton(f.a, 2)->isVisibleTo(f.a), !f.a->isFloating());
    QCOMPARE(titleButton(f.a, 1)->isChecked(), f.a->isPinned());
}

void TestEnhancedMainWindow::buttonCollapsesTheOthersOfItsSide()
{
    Fixture f;
    QVERIFY(f.ready());
    f.run(f.c, QStringLiteral("click button"));
    f.run(f.a, QStringLiteral("click button"));
    QCOMPARE(QApplication::focusWidget(), f.a->widget());
    f.run(f.b, QStringLiteral("click button"));
    QCOMPARE(dockText(f.a), QStringLiteral("hidden"));
    QCOMPARE(dockText(f.b), QStringLiteral("shown,checked"));
    QCOMPARE(QApplication::focusWidget(), f.b->widget());
    // Another side is left alone.
    QCOMPARE(dockText(f.c), QStringLiteral("shown,checked"));
}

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

    f.central->setFocus(Qt::TabFocusReason);
    settle();
    QCOMPARE(dockText(f.a), QStringLiteral("hidden"));
    QCOMPARE(dockText(f.c), QStringLiteral("hidden"));
    QCOMPARE(dockText(bottom), QStringLiteral("shown,pinned,checked"));
    QCOMPARE(sidesText(f.window), QStringLiteral("Left:A,B Right:C"));
}

void TestEnhancedMainWindow::focusElsewhereCollapsesNothing_data()
{
    QTest::addColumn<bool>("throughBase");
    QTest::newRow("child of the central widget") << false;
    QTest::newRow("central widget set through QMainWindow") << true;
}

void TestEnhancedMainWindow::focusElsewhereCollapsesNothing()
{
    QFETCH(bool, throughBase);

    EnhancedMainWindow window;
    auto *central = new QWidget;
    auto *child = new QLineEdit(central);
    if (throughBase) {
        central->setFocusPolicy(Qt::StrongFocus);
        static_cast<QMainWindow &>(window).setCentralWidget(central);
    } else {
        window.setCentralWidget(central);
    }
    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    settle();
    QCOMPARE(dockText(dock), QStringLiteral("shown,checked"));
    QWidget *target = throughBase ? central : static_cast<QWidget *>(child);
    target->setFocus(Qt::OtherFocusReason);
    settle();
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(dockText(dock), QStringLiteral("shown,checked"));
}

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
    f.run(f.a, QStringLiteral("move right; double-click title"));
    QCOMPARE(f.window.dockWidgetArea(f.a), Qt::RightDockWidgetArea);
    QCOMPARE(sidesText(f.window), QStringLiteral("Left:B Right:C,A"));
    // Docking there collapses the dock that stood expanded on that side.
    QCOMPARE(dockText(f.a), QStringLiteral("shown,checked"));
    QCOMPARE(dockText(f.c), QStringLiteral("hidden"));

    // Its button now works on the right side and is drawn turned there.
    QToolButton *button = buttonOf(f.a);
    QVERIFY(button->height() > button->width());
    f.run(f.a, QStringLiteral("click button"));
    QCOMPARE(dockText(f.a), QStringLiteral("hidden"));
    f.run(f.c, QStringLiteral("click button"));
    f.run(f.a, QStringLiteral("click button"));
    QCOMPARE(dockText(f.c), QStringLiteral("hidden"));
    QCOMPARE(dockText(f.a), QStringLiteral("shown,checked"));
}

void TestEnhancedMainWindow::sideButtonsRunAlongTheirSide_data()
{
    QTest::addColumn<int>("area");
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

    TestUtil::movePointerAway();
    EnhancedMainWindow window;
    window.setCentralWidget(new QTextEdit);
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
    QCOMPARE(hint, turned ? buttonOf(reference)->sizeHint().transposed()
                          : buttonOf(reference)->sizeHint());
    QCOMPARE(hint.height() > hint.width(), turned);
    QCOMPARE(button->height() > button->width(), turned);
    QVERIFY(button->isVisible());
    QCOMPARE(button->icon().isNull(), true);
    QCOMPARE(button->autoRaise(), true);

    // The label itself runs along the side.
    const QImage image = TestUtil::render(button);
    const QRect ink = inkBounds(image);
    QVERIFY2(!ink.isEmpty(), "the button draws its label");
    QCOMPARE(ink.height() > ink.width(), turned);

    if (!turned)
        return;
    // Left reads from bottom to top, right from top to bottom: the label of one side is that of
    // the reference turned a quarter counter-clockwise or clockwise. Antialiasing of turned text
    // differs, so it only has to be much closer to that than to the label turned the other way.
    const QImage flat = TestUtil::render(buttonOf(reference));
    const QRect flatInk = inkBounds(flat);
    QTransform turn;
    turn.rotate(area == Qt::LeftDockWidgetArea ? -90 : 90);
    const QImage expected = flat.copy(flatInk).transformed(turn);
    const QImage actual = image.copy(ink);
    // Turned text may land a pixel apart.
    QVERIFY(qAbs(actual.width() - expected.width()) <= 1);
    QVERIFY(qAbs(actual.height() - expected.height()) <= 1);
    const QImage wrongWay = flat.copy(flatInk).transformed(
        QTransform().rotate(area == Qt::LeftDockWidgetArea ? 90 : -90));
    // Mean grey difference at the best of the one-pixel shifts.
    auto distance = [](const QImage &x, const QImage &y) {
        double best = 1e9;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                qint64 sum = 0;
                qint64 count = 0;
                for (int j = 0; j < x.height(); ++j)
                    for (int i = 0; i < x.width(); ++i) {
                        if (!y.rect().contains(i + dx, j + dy))
                            continue;
                        sum += qAbs(qGray(x.pixel(i, j)) - qGray(y.pixel(i + dx, j + dy)));
                        ++count;
                    }
                best = qMin(best, count ? double(sum) / count : 1e9);
            }
        return best;
    };
    const double right = distance(actual, expected);
    const double wrong = distance(actual, wrongWay);
    QVERIFY2(right * 2 < wrong, qPrintable(QStringLiteral("%1 vs %2").arg(right).arg(wrong)));
}

void TestEnhancedMainWindow::deletingADockTakesItsButton_data()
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

void TestEnhancedMainWindow::deletingADockTakesItsButton()
{
    QFETCH(QString, dockName);
    QFETCH(QString, events);
    QFETCH(QString, sides);

    Fixture f;
    QVERIFY(f.ready());
    PinnableDockWidget *dock = dockName == QLatin1String("A") ? f.a : f.c;
    f.run(dock, events);
    QPointer<QToolButton> button = buttonOf(dock);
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
    f.run(f.b, QStringLiteral("focus central"));
    QCOMPARE(dockText(f.b), QStringLiteral("hidden"));
}

void TestEnhancedMainWindow::deletingTheWindowDeletesEveryButton()
{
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

void TestEnhancedMainWindow::nullArgumentsAreIgnored()
{
    EnhancedMainWindow window;
    QCOMPARE(window.addPinnableWidget(nullptr, Qt::LeftDockWidgetArea), nullptr);
    window.restorePinnableWidgetState(nullptr, true, false, false);
    window.setCentralWidget(nullptr);
    QCOMPARE(window.centralWidget(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(sidesText(window), QString());
}

QTEST_MAIN(TestEnhancedMainWindow)
#include "tst_enhancedmainwindow.moc"
