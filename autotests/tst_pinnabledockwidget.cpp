// The pinnable dock widget on its own: its flags, signals and title bar, without a main window
// that moves its button.

#include <enhancedmainwindow/pinnabledockwidget.h>

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

using KIV::Common::Widgets::EnhancedMainWindow::PinnableDockWidget;

namespace {

// The title bar's widgets from left to right: 0 title, 1 pin, 2 float, 3 close.
QWidget *titleWidget(PinnableDockWidget *dock, int index)
{
    // Valid for indexes 0 to 3. Beyond the last item itemAt() returns null, which is dereferenced
    // here.
    return dock->titleBarWidget()->layout()->itemAt(index)->widget();
}

QPushButton *titleButton(PinnableDockWidget *dock, int index)
{
    // Gives null for index 0, since the title is a label and not a button.
    return qobject_cast<QPushButton *>(titleWidget(dock, index));
}

QImage iconImage(const QIcon &icon, QIcon::State state, const QSize &size)
{
    // Both sides of a comparison are brought to the same pixel format, because images with
    // different formats can compare unequal even when they show the same picture.
    return icon.pixmap(size, QIcon::Normal, state).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Checks the dock's pinned, closed and floating states, each through both the dock's own methods
// and the buttons in its title bar. newDock() needs no window, while the other tests place the
// dock in a plain QMainWindow that does not listen to its signals. What they observe is therefore
// the dock's own behaviour, without any reaction from a host. The title bar is reached by position
// through titleWidget() and titleButton().
class TestPinnableDockWidget : public QObject
{
    Q_OBJECT

private slots:
    void newDock();
    void togglePinned_data();
    void togglePinned();
    void closeAndShow();
    void titleBarButtonsCallTheDock();
    void floatingHidesPinAndFloat();
};

void TestPinnableDockWidget::newDock()
{
    PinnableDockWidget dock(QStringLiteral("Outline"));
    QCOMPARE(dock.parent(), nullptr);
    QCOMPARE(dock.windowTitle(), QStringLiteral("Outline"));
    QVERIFY(!dock.isPinned());
    QVERIFY(!dock.isClosed());

    QWidget *titleBar = dock.titleBarWidget();
    QVERIFY(titleBar);
    QCOMPARE(titleBar->parentWidget(), &dock);
    QCOMPARE(titleBar->objectName(), QStringLiteral("PinnableTitleBarWidget"));
    QCOMPARE(qobject_cast<QLabel *>(titleWidget(&dock, 0))->text(), QStringLiteral("Outline"));
    // The label keeps the title it was made with.
    dock.setWindowTitle(QStringLiteral("Renamed"));
    QCOMPARE(qobject_cast<QLabel *>(titleWidget(&dock, 0))->text(), QStringLiteral("Outline"));

    QPushButton *pin = titleButton(&dock, 1);
    QVERIFY(pin->isCheckable());
    QVERIFY(!pin->isChecked());
    // Unpinned shows the picture as it is; pinned turns it a quarter counter-clockwise.
    const QPixmap unpin(QStringLiteral(":/general/unpin"));
    QVERIFY(!unpin.isNull());
    const QImage plain = unpin.toImage().convertToFormat(QImage::Format_ARGB32);
    // The fast transformation does not smooth, so a quarter turn moves the pixels without changing
    // them and an exact comparison is possible.
    const QImage turned = unpin.transformed(QTransform().rotate(-90), Qt::FastTransformation)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    // If the picture looked the same after a turn, the two comparisons below could not tell the
    // icon states apart.
    QVERIFY(plain != turned);
    QCOMPARE(iconImage(pin->icon(), QIcon::Off, unpin.size()), plain);
    QCOMPARE(iconImage(pin->icon(), QIcon::On, unpin.size()), turned);
    QCOMPARE(titleButton(&dock, 2)->icon().isNull(), false);
    QCOMPARE(titleButton(&dock, 3)->icon().isNull(), false);
}

void TestPinnableDockWidget::togglePinned_data()
{
    QTest::addColumn<bool>("pinnedBefore");
    QTest::addColumn<bool>("visibleBefore");
    QTest::addColumn<bool>("visibleAfter");

    // In the four rows the dock is visible afterwards only if it was visible and unpinned before.
    // Pinning leaves the visibility alone, and unpinning always ends hidden.
    QTest::newRow("hidden unpinned: pins, stays hidden") << false << false << false;
    QTest::newRow("visible unpinned: pins, stays visible") << false << true << true;
    QTest::newRow("visible pinned: unpins and hides") << true << true << false;
    QTest::newRow("hidden pinned: unpins, stays hidden") << true << false << false;
}

void TestPinnableDockWidget::togglePinned()
{
    QFETCH(bool, pinnedBefore);
    QFETCH(bool, visibleBefore);
    QFETCH(bool, visibleAfter);

    QMainWindow window;
    window.setCentralWidget(new QTextEdit);
    auto *dock = new PinnableDockWidget(QStringLiteral("Log"));
    dock->setWidget(new QTextEdit);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A new dock is unpinned, so one call pins it. This happens before the visibility is set and
    // before the spy exists, so it affects neither the starting state nor the signal count.
    if (pinnedBefore)
        dock->togglePinned();
    dock->setVisible(visibleBefore);
    QCOMPARE(dock->isVisible(), visibleBefore);

    // The signal comes after the visibility has changed.
    QList<bool> visibleAtSignal;
    // Records the visibility at the moment of the signal. Comparing with a list of one value also
    // shows that the signal came once.
    connect(dock, &PinnableDockWidget::pinStateChanged, this,
            [&]() { visibleAtSignal << dock->isVisible(); });
    QSignalSpy spy(dock, &PinnableDockWidget::pinStateChanged);
    dock->togglePinned();
    QCOMPARE(dock->isPinned(), !pinnedBefore);
    QCOMPARE(titleButton(dock, 1)->isChecked(), !pinnedBefore);
    QCOMPARE(dock->isVisible(), visibleAfter);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), !pinnedBefore);
    QCOMPARE(visibleAtSignal, QList<bool>{visibleAfter});
}

void TestPinnableDockWidget::closeAndShow()
{
    QMainWindow window;
    auto *dock = new PinnableDockWidget(QStringLiteral("Log"));
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy closing(dock, &PinnableDockWidget::closePinnableDockWidget);
    QSignalSpy opening(dock, &PinnableDockWidget::openPinnableDockWidget);

    // Without a window that listens, closing only sets the flag.
    dock->closeDockWidget();
    QCOMPARE(closing.count(), 1);
    QVERIFY(dock->isClosed());
    QVERIFY(dock->isVisible());

    // Hiding a closed dock must not reopen it or announce an opening.
    dock->hide();
    QVERIFY(dock->isClosed());
    QCOMPARE(opening.count(), 0);

    // The window reacts before the dock is shown.
    bool visibleAtSignal = true;
    connect(dock, &PinnableDockWidget::openPinnableDockWidget, this,
            [&]() { visibleAtSignal = dock->isVisible(); });
    dock->show();
    QVERIFY(!dock->isClosed());
    QCOMPARE(opening.count(), 1);
    QVERIFY(!visibleAtSignal);
    // The dock is no longer closed, so showing it again sends no second signal.
    dock->show();
    QCOMPARE(opening.count(), 1);

    // Any way of showing a closed dock reopens it.
    dock->closeDockWidget();
    dock->hide();
    // The action toggles, so the dock had to be hidden first; on a visible dock it would hide it
    // instead.
    dock->toggleViewAction()->trigger();
    QVERIFY(dock->isVisible());
    QVERIFY(!dock->isClosed());
    QCOMPARE(opening.count(), 2);
}

void TestPinnableDockWidget::titleBarButtonsCallTheDock()
{
    QMainWindow window;
    auto *dock = new PinnableDockWidget(QStringLiteral("Log"));
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy pinned(dock, &PinnableDockWidget::pinStateChanged);
    QSignalSpy closing(dock, &PinnableDockWidget::closePinnableDockWidget);

    // Pinning a visible dock keeps it visible, so the buttons clicked next can still be reached.
    QTest::mouseClick(titleButton(dock, 1), Qt::LeftButton);
    QVERIFY(dock->isPinned());
    QCOMPARE(pinned.count(), 1);
    QVERIFY(titleButton(dock, 1)->isChecked());

    QTest::mouseClick(titleButton(dock, 3), Qt::LeftButton);
    QCOMPARE(closing.count(), 1);
    QVERIFY(dock->isClosed());

    // Works although the dock has just been closed, because nothing listens to the closing signal
    // here and the dock stays on screen.
    QTest::mouseClick(titleButton(dock, 2), Qt::LeftButton);
    QVERIFY(dock->isFloating());
    // Goes through the method instead of the button, since the float button is hidden while the
    // dock floats.
    dock->toggleFloating();
    QVERIFY(!dock->isFloating());
}

void TestPinnableDockWidget::floatingHidesPinAndFloat()
{
    QMainWindow window;
    auto *dock = new PinnableDockWidget(QStringLiteral("Log"));
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto shown = [dock]() {
        QStringList names;
        // Starts at 1 to skip the title. isVisibleTo() asks about the button relative to the dock,
        // so the answer does not depend on whether the dock itself is on screen.
        for (int i = 1; i <= 3; ++i)
            names << (titleButton(dock, i)->isVisibleTo(dock) ? QStringLiteral("on")
                                                              : QStringLiteral("off"));
        return names.join(QLatin1Char(','));
    };
    QCOMPARE(shown(), QStringLiteral("on,on,on"));
    dock->toggleFloating();
    QCOMPARE(shown(), QStringLiteral("off,off,on"));
    // Docking again must bring both hidden buttons back, not just leave the close button in place.
    dock->toggleFloating();
    QCOMPARE(shown(), QStringLiteral("on,on,on"));
}

QTEST_MAIN(TestPinnableDockWidget)
#include "tst_pinnabledockwidget.moc"
