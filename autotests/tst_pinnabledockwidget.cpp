// The pinnable dock widget on its own: its flags, signals and title bar, without a main window
// that moves its button.

#include <enhancedmainwindow/pinnabledockwidget.h>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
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
    // The index must be one of the four positions, because itemAt() returns null past the end of
    // the layout.
    return dock->titleBarWidget()->layout()->itemAt(index)->widget();
}

// Meant for positions 1 to 3. At 0 the cast yields null, since the title there is a QLabel.
QPushButton *titleButton(PinnableDockWidget *dock, int index)
{
    return qobject_cast<QPushButton *>(titleWidget(dock, index));
}

// Converts to one fixed format because QImage counts images of different formats as unequal, even
// when their pixels look the same.
QImage iconImage(const QIcon &icon, QIcon::State state, const QSize &size)
{
    return icon.pixmap(size, QIcon::Normal, state).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Each test builds its own dock, so no state carries over from one slot to the next. A slot ending
// in _data supplies the rows for the test of the same name, which then runs once per row.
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
    void titleBarButtonsSpeak();
    void expandFocusesTheFirstControl_data();
    void expandFocusesTheFirstControl();
};

// The dock is a local without parent or window and is never shown, so what is checked here is
// purely what its constructor set up.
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
    // Without the picture every comparison below would be made against an empty image, so a
    // missing resource is reported here first.
    QVERIFY(!unpin.isNull());
    const QImage plain = unpin.toImage().convertToFormat(QImage::Format_ARGB32);
    // The fast transformation moves pixels without smoothing them, which keeps an exact comparison
    // with the icon possible.
    const QImage turned = unpin.transformed(QTransform().rotate(-90), Qt::FastTransformation)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    // If a quarter turn left the picture unchanged, the next two comparisons could not tell the
    // Off icon from the On icon.
    QVERIFY(plain != turned);
    // Asking for the picture's own size keeps scaling out of the comparison.
    QCOMPARE(iconImage(pin->icon(), QIcon::Off, unpin.size()), plain);
    QCOMPARE(iconImage(pin->icon(), QIcon::On, unpin.size()), turned);
    QCOMPARE(titleButton(&dock, 2)->icon().isNull(), false);
    QCOMPARE(titleButton(&dock, 3)->icon().isNull(), false);
}

// Covers each combination of pinned and visible. The dock ends up visible only if it was visible
// and unpinned before; the pinned state after is no column, as it is simply the opposite of the
// one before.
void TestPinnableDockWidget::togglePinned_data()
{
    QTest::addColumn<bool>("pinnedBefore");
    QTest::addColumn<bool>("visibleBefore");
    QTest::addColumn<bool>("visibleAfter");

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
    // The window becomes the dock's parent here and deletes it when the test ends.
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Pinning comes first because the explicit setVisible() then settles the visibility, whatever
    // the toggle did to it. Both happen before the spy exists, so the signal of this preparation
    // is not counted.
    if (pinnedBefore)
        dock->togglePinned();
    dock->setVisible(visibleBefore);
    QCOMPARE(dock->isVisible(), visibleBefore);

    // The signal comes after the visibility has changed.
    QList<bool> visibleAtSignal;
    // The spy keeps only the signal's arguments, so this slot notes the visibility at the moment
    // of the signal.
    connect(dock, &PinnableDockWidget::pinStateChanged, this,
            [&]() { visibleAtSignal << dock->isVisible(); });
    QSignalSpy spy(dock, &PinnableDockWidget::pinStateChanged);
    dock->togglePinned();
    QCOMPARE(dock->isPinned(), !pinnedBefore);
    QCOMPARE(titleButton(dock, 1)->isChecked(), !pinnedBefore);
    QCOMPARE(dock->isVisible(), visibleAfter);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), !pinnedBefore);
    // In the row "visible pinned" the list must be {false}: a signal sent before hiding would give
    // {true}, and a second signal would make the list longer.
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

    // Closing left the dock visible, so it has to be hidden before show() has anything to do.
    // Hiding neither clears the closed flag nor counts as opening.
    dock->hide();
    QVERIFY(dock->isClosed());
    QCOMPARE(opening.count(), 0);

    // The window reacts before the dock is shown.
    bool visibleAtSignal = true;
    // The flag starts as true, so the check for false below passes only if this slot ran and found
    // the dock still hidden.
    connect(dock, &PinnableDockWidget::openPinnableDockWidget, this,
            [&]() { visibleAtSignal = dock->isVisible(); });
    dock->show();
    QVERIFY(!dock->isClosed());
    QCOMPARE(opening.count(), 1);
    QVERIFY(!visibleAtSignal);
    // The dock is no longer closed, so showing it again sends no further signal.
    dock->show();
    QCOMPARE(opening.count(), 1);

    // Any way of showing a closed dock reopens it.
    dock->closeDockWidget();
    // The view action toggles: on a dock that is still visible it would hide it instead of showing
    // it.
    dock->hide();
    dock->toggleViewAction()->trigger();
    QVERIFY(dock->isVisible());
    QVERIFY(!dock->isClosed());
    // One signal from the first show() and one from the view action.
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

    QTest::mouseClick(titleButton(dock, 1), Qt::LeftButton);
    QVERIFY(dock->isPinned());
    QCOMPARE(pinned.count(), 1);
    QVERIFY(titleButton(dock, 1)->isChecked());

    // With nobody listening to the signal the dock stays on screen after this click, which is why
    // its float button can still be clicked next.
    QTest::mouseClick(titleButton(dock, 3), Qt::LeftButton);
    QCOMPARE(closing.count(), 1);
    QVERIFY(dock->isClosed());

    QTest::mouseClick(titleButton(dock, 2), Qt::LeftButton);
    QVERIFY(dock->isFloating());
    // Docks again by a direct call, because the float button is hidden while the dock floats.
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
    // Gives the state of pin, float and close in that order, such as "off,off,on" for a floating
    // dock. isVisibleTo() asks whether a button would show if the dock did, so the answer does not
    // depend on the dock's window being on screen already.
    auto shown = [dock]() {
        QStringList names;
        for (int i = 1; i <= 3; ++i)
            names << (titleButton(dock, i)->isVisibleTo(dock) ? QStringLiteral("on")
                                                              : QStringLiteral("off"));
        return names.join(QLatin1Char(','));
    };
    QCOMPARE(shown(), QStringLiteral("on,on,on"));
    dock->toggleFloating();
    QCOMPARE(shown(), QStringLiteral("off,off,on"));
    dock->toggleFloating();
    QCOMPARE(shown(), QStringLiteral("on,on,on"));
}

// The title bar's buttons say what they do; the pin button is a toggle button (never a check
// box) that stays pressed while the dock is pinned, and its actions pin and unpin the dock.
void TestPinnableDockWidget::titleBarButtonsSpeak()
{
    // Switches accessibility on by hand, since no screen reader need be running during the test.
    QAccessible::setActive(true);
    QMainWindow window;
    auto *dock = new PinnableDockWidget(QStringLiteral("Log"));
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QStringList names = {QStringLiteral("Pin"), QStringLiteral("Float"),
                               QStringLiteral("Close")};
    // Layout position 0 is the title, so button i has its name at i - 1: the pin button at 1 takes
    // "Pin" at 0.
    for (int i = 1; i <= 3; ++i) {
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(titleButton(dock, i));
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), names.at(i - 1));
        QCOMPARE(spoken->role(), QAccessible::Button);
        // The state's members are bit-fields of an integer type, and QCOMPARE wants the same type
        // on both sides, hence the bool().
        QCOMPARE(bool(spoken->state().checkable), i == 1);
        QVERIFY(spoken->state().focusable);
    }

    QAccessibleInterface *pin = QAccessible::queryAccessibleInterface(titleButton(dock, 1));
    QAccessibleActionInterface *actions = pin->actionInterface();
    QVERIFY(actions);
    // The lists are compared in order, so press has to come before toggle.
    QCOMPARE(actions->actionNames(), QStringList({QAccessibleActionInterface::pressAction(),
                                                  QAccessibleActionInterface::toggleAction()}));
    QVERIFY(!pin->state().checked && !pin->state().pressed);
    QSignalSpy pinned(dock, &PinnableDockWidget::pinStateChanged);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(dock->isPinned());
    QVERIFY(pin->state().checked && pin->state().pressed);
    // Its tool tip, which says what a click does now, is the description.
    QCOMPARE(pin->text(QAccessible::Description), QStringLiteral("Unpin"));
    // Press does the same as toggle, so it undoes the pinning made just above.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!dock->isPinned());
    QVERIFY(!pin->state().checked);
    // One signal for each of the two actions, so neither changed the dock without announcing it.
    QCOMPARE(pinned.count(), 2);
}

// The first column chooses the content to build. The second is the object name of the control that
// should get the focus, except "title bar", which stands for any widget inside the title bar.
void TestPinnableDockWidget::expandFocusesTheFirstControl_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("focus");
    QTest::newRow("a control") << "edit"
                               << "edit";
    QTest::newRow("a panel of controls") << "panel"
                                         << "first";
    QTest::newRow("a panel with a focus proxy") << "proxy"
                                                << "second";
    QTest::newRow("a panel with nothing to focus") << "labels"
                                                   << "title bar";
}

// Outside an EnhancedMainWindow the expand action shows the dock and focuses the first control
// of its content, never a panel that takes no keys.
void TestPinnableDockWidget::expandFocusesTheFirstControl()
{
    QFETCH(QString, content);
    QFETCH(QString, focus);
    QMainWindow window;
    auto *central = new QLineEdit;
    window.setCentralWidget(central);
    auto *dock = new PinnableDockWidget(QStringLiteral("Log"));
    QWidget *panel = nullptr;
    if (content == QLatin1String("edit")) {
        panel = new QLineEdit;
        panel->setObjectName(QStringLiteral("edit"));
    } else {
        panel = new QWidget;
        auto *layout = new QVBoxLayout(panel);
        layout->addWidget(new QLabel(QStringLiteral("Options")));
        // The "labels" panel keeps just its QLabel, which takes no focus by default, so the focus
        // has to land in the title bar.
        if (content != QLatin1String("labels")) {
            auto *first = new QCheckBox(QStringLiteral("First"));
            first->setObjectName(QStringLiteral("first"));
            auto *second = new QLineEdit;
            second->setObjectName(QStringLiteral("second"));
            layout->addWidget(first);
            layout->addWidget(second);
            if (content == QLatin1String("proxy"))
                panel->setFocusProxy(second);
        }
    }
    dock->setWidget(panel);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    // Hidden beforehand, so that the visibility checked later comes from the expand action.
    dock->hide();
    window.show();
    // QApplication::focusWidget() is null unless a window of the application is active, so the
    // test activates this one and waits for it.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Puts the focus outside the dock first; otherwise the dock's control might already hold it
    // and the test would pass without the action moving anything.
    central->setFocus(Qt::OtherFocusReason);

    dock->expandAction()->trigger();
    QVERIFY(dock->isVisible());
    QWidget *now = QApplication::focusWidget();
    QVERIFY(now);
    // A plain QWidget has no focus policy, so a panel that got the focus itself fails here, and
    // the message gives its class.
    QVERIFY2((now->focusPolicy() & Qt::TabFocus) && now->isEnabled() && now->isVisible(),
             now->metaObject()->className());
    if (focus == QLatin1String("title bar"))
        QVERIFY(dock->titleBarWidget()->isAncestorOf(now));
    else
        QCOMPARE(now->objectName(), focus);
}

// Creates the QApplication that widgets need and runs the slots. The moc file has to be included
// after it because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestPinnableDockWidget)
#include "tst_pinnabledockwidget.moc"
