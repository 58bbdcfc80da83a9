// The sizes of the pinnable main window's unpinned docks: each expands to the size it had last,
// and expanding takes its room from the central widget, not from the screen.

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

// Drags the window's separator on the inner edge of `dock` by `delta` pixels away from its side.
void dragSeparator(QMainWindow &window, QDockWidget *dock, int delta)
{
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
    default:
        from = QPoint(r.right() + 3, r.center().y());
        step = QPoint(delta, 0);
        break;
    }
    const auto send = [&](QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(window.mapToGlobal(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // QMainWindow moves the separator on a zero timer after each move.
    for (int i = 1; i <= 4; ++i) {
        send(QEvent::MouseMove, from + step * i / 4, Qt::NoButton, Qt::LeftButton);
        QTest::qWait(5);
    }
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

} // namespace

class TestDockSizes : public QObject
{
    Q_OBJECT

private slots:
    void expandToTheLastSize_data();
    void expandToTheLastSize();
    void expandingKeepsTheWindowSize_data();
    void expandingKeepsTheWindowSize();
};

void TestDockSizes::expandToTheLastSize_data()
{
    QTest::addColumn<int>("area");
    QTest::newRow("left") << int(Qt::LeftDockWidgetArea);
    QTest::newRow("right") << int(Qt::RightDockWidgetArea);
    QTest::newRow("bottom") << int(Qt::BottomDockWidgetArea);
}

// Each unpinned dock expands to the size it had when it was last expanded, as the user left it
// by dragging the window's splitter, also when the docks of a side share its space.
void TestDockSizes::expandToTheLastSize()
{
    QFETCH(int, area);

    EnhancedMainWindow window;
    window.setWatchedCentralWidget(new QTextEdit);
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
    const int initial = extent(window, first);
    dragSeparator(window, first, 90);
    settle();
    const int firstSize = extent(window, first);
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
    QVERIFY2(secondSize < firstSize - 30,
             qPrintable(QStringLiteral("%1 / %2").arg(firstSize).arg(secondSize)));

    QTest::mouseClick(buttonOf(first), Qt::LeftButton);
    settle();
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
    QTest::mouseClick(titleButton(first, 3), Qt::LeftButton);
    settle();
    second->expandAction()->trigger();
    settle();
    QCOMPARE(extent(window, second), secondSize);
    first->expandAction()->trigger();
    settle();
    QCOMPARE(dockText(first), QStringLiteral("shown,checked"));
    QCOMPARE(extent(window, first), firstSize);
}

void TestDockSizes::expandingKeepsTheWindowSize_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("panelMinimum");

    // The central widget needs 600 x 400 of the window's 900 x 700 pixels; a wide or tall panel
    // does not fit beside it.
    QTest::newRow("left, a panel that fits") << int(Qt::LeftDockWidgetArea) << 120;
    QTest::newRow("left, a wide panel") << int(Qt::LeftDockWidgetArea) << 420;
    QTest::newRow("right, a wide panel") << int(Qt::RightDockWidgetArea) << 420;
    QTest::newRow("top, a tall panel") << int(Qt::TopDockWidgetArea) << 380;
    QTest::newRow("bottom, a panel that fits") << int(Qt::BottomDockWidgetArea) << 120;
    QTest::newRow("bottom, a tall panel") << int(Qt::BottomDockWidgetArea) << 380;
}

// An expanding dock takes its room from the central widget, down to the central widget's
// minimum and no further: the window keeps its size, and the central widget gets its room back
// when the dock collapses. Given more room, the dock has its own minimum again.
void TestDockSizes::expandingKeepsTheWindowSize()
{
    QFETCH(int, area);
    QFETCH(int, panelMinimum);

    const bool sideways = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    auto across = [sideways](const QSize &size) { return sideways ? size.width() : size.height(); };
    const int centralMinimum = across(QSize(600, 400));
    for (const int slideMs : {150, 0}) {
        const QString mode = slideMs ? QStringLiteral("sliding: ") : QStringLiteral("at once: ");
        EnhancedMainWindow window;
        window.setAnimationDuration(slideMs);
        auto *central = new QTextEdit;
        central->setMinimumSize(600, 400);
        window.setWatchedCentralWidget(central);
        auto *content = new QTextEdit;
        content->setWindowTitle(QStringLiteral("P"));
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
        const QSize windowSize = window.size();
        const int room = across(central->size());
        QVERIFY2(room > centralMinimum, qPrintable(mode + QString::number(room)));

        QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
        settle();
        QCOMPARE(mode + dockText(dock), mode + QStringLiteral("shown,checked"));
        QCOMPARE(window.size(), windowSize);
        const int left = across(central->size());
        QVERIFY2(left >= centralMinimum, qPrintable(mode + QString::number(left)));
        if (panelMinimum + centralMinimum > room)
            QCOMPARE(left, centralMinimum);
        else
            QVERIFY2(across(content->size()) >= panelMinimum,
                     qPrintable(mode + QString::number(across(content->size()))));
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
        window.resize(windowSize);
        settle();
        QCOMPARE(window.size(), windowSize);
        QCOMPARE(across(central->size()), room);
    }
}

QTEST_MAIN(TestDockSizes)
#include "tst_docksizes.moc"
