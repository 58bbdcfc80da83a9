// Expanding and collapsing the pinnable main window's unpinned docks, and where the focus goes:
// the side buttons, work in the central widget, focus elsewhere, the keyboard and shortcuts.

#include "testutil.h"

#include <enhancedmainwindow/enhancedmainwindow.h>
#include <enhancedmainwindow/pinnabledockwidget.h>

#include "pinnabledocks.h"

#include <QAccessible>
#include <QCheckBox>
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

// A host's application-wide filter that swallows mouse presses on one widget. Qt asks the
// filters installed last first, so a filter the window installed before this one never sees
// those presses, and one installed after it sees them first.
class PressEater : public QObject
{
public:
    explicit PressEater(QWidget *target)
        : target(target)
    {
        // On the application object the filter runs before the label's own handling. The moment of
        // construction fixes its place among the application's filters, so where a test creates a
        // PressEater is part of what it checks.
        qApp->installEventFilter(this);
    }
    // The swallowing ends with the object's scope: an eater local to a loop body is gone before
    // the next turn, while one local to a test function stays to its end.
    ~PressEater() override { qApp->removeEventFilter(this); }

    // Tests compare this with 1 to prove that the press really was swallowed, so a collapse seen
    // afterwards cannot come from the label or its parents receiving it.
    int eaten = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Releases, and presses on other widgets, pass through untouched and uncounted.
        if (watched != target || event->type() != QEvent::MouseButtonPress)
            return false;
        ++eaten;
        // Returning true ends the delivery: neither the target nor, by propagation, its parent
        // widgets get the press.
        return true;
    }

private:
    // Not owned, and only compared by address, never dereferenced.
    QWidget *target;
};

} // namespace

// Qt Test runs each slot as a test, once for each row of the matching _data slot where there is
// one. Each test builds its own window, so no dock state or remembered focus passes from one to
// the next. A failed QVERIFY or QCOMPARE returns from the function at once, so whatever a test
// creates must be released by its scope or by a Qt parent.
class TestDockFocus : public QObject
{
    Q_OBJECT

private slots:
    void buttonCollapsesTheOthersOfItsSide();
    void centralFocusCollapsesEverySide();
    void focusElsewhereCollapsesNothing_data();
    void focusElsewhereCollapsesNothing();
    void workInTheCentreCollapses_data();
    void workInTheCentreCollapses();
    void keyboard_data();
    void keyboard();
    void escapeGivesTheFocusBack_data();
    void escapeGivesTheFocusBack();
    void dockShortcuts();
    void openingFocusesTheFirstControl_data();
    void openingFocusesTheFirstControl();
    void pointerWatchedOnlyWhileExpanded();
};

// A and B share the left side and C has the right. Opening B has to hide A, take the focus over
// from A's content, and leave C as it was.
void TestDockFocus::buttonCollapsesTheOthersOfItsSide()
{
    Fixture f;
    QVERIFY(f.ready());
    // C opens first, so finding it still shown at the end covers the opening of both A and B.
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

// Moves the focus into the central widget while three docks are shown: A and C unpinned on
// different sides, D pinned at the bottom. The first two collapse and D stays.
void TestDockFocus::centralFocusCollapsesEverySide()
{
    Fixture f;
    auto *bottom = f.window.addPinnableWidget(panel(QStringLiteral("D")), Qt::BottomDockWidgetArea);
    QVERIFY(f.ready());
    // D is expanded and then pinned. A pinned dock has no button on its side, which is why the
    // sides text at the end lists Left and Right but no Bottom.
    f.run(bottom, QStringLiteral("click button; click pin"));
    f.run(f.a, QStringLiteral("click button"));
    f.run(f.c, QStringLiteral("click button"));
    QCOMPARE(dockText(f.a), QStringLiteral("shown,checked"));
    QCOMPARE(dockText(f.c), QStringLiteral("shown,checked"));

    // The focus is set from code, with no mouse press involved, so the collapse checked below must
    // follow from the focus change alone.
    f.central->setFocus(Qt::TabFocusReason);
    settle();
    QCOMPARE(dockText(f.a), QStringLiteral("hidden"));
    QCOMPARE(dockText(f.c), QStringLiteral("hidden"));
    QCOMPARE(dockText(bottom), QStringLiteral("shown,pinned,checked"));
    QCOMPARE(sidesText(f.window), QStringLiteral("Left:A,B Right:C"));
}

void TestDockFocus::focusElsewhereCollapsesNothing_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a central widget set through QMainWindow") << "base central";
    QTest::newRow("a pinned dock") << "pinned dock";
    QTest::newRow("another expanded dock") << "other side";
    QTest::newRow("a click into the dock itself") << "own content";
    QTest::newRow("a menu") << "menu";
    QTest::newRow("a dialog over the central widget") << "dialog";
    // This key has no branch of its own in the test: the final else takes it. A new key needs its
    // own branch there, or it would run as this row.
    QTest::newRow("another window") << "window";
}

// Only the user working in the central widget collapses the docks.
void TestDockFocus::focusElsewhereCollapsesNothing()
{
    QFETCH(QString, where);

    EnhancedMainWindow window;
    auto *central = new QWidget;
    auto *child = new QLineEdit(central);
    // The cast calls QMainWindow's own setCentralWidget, so this widget never goes through
    // setWatchedCentralWidget. Focus on it must then leave the docks open, unlike focus on a
    // watched one.
    if (where == QLatin1String("base central")) {
        central->setFocusPolicy(Qt::StrongFocus);
        static_cast<QMainWindow &>(window).setCentralWidget(central);
    } else {
        window.setWatchedCentralWidget(central);
    }
    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
    PinnableDockWidget *pinned =
        window.addPinnableWidget(panel(QStringLiteral("P")), Qt::BottomDockWidgetArea);
    PinnableDockWidget *other =
        window.addPinnableWidget(panel(QStringLiteral("C")), Qt::RightDockWidgetArea);
    window.resize(900, 700);
    window.show();
    // QApplication::focusWidget() is about the active window. Before activation setFocus() would
    // only be remembered by the window, and the focus checks would have nothing to compare.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The side button expands P and title bar button 1 pins it. In openingFocusesTheFirstControl
    // button 2 makes a dock float and button 3 closes it.
    QTest::mouseClick(buttonOf(pinned), Qt::LeftButton);
    QTest::mouseClick(titleButton(pinned, 1), Qt::LeftButton);
    settle();

    QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    settle();
    QCOMPARE(dockText(dock), QStringLiteral("shown,checked"));

    QWidget *target = nullptr;
    // Declared after the window, so it is destroyed first. That order matters for the dialog,
    // which also has a parent inside the window: deleted first, it leaves its parent's children
    // and is not deleted a second time.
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
        // C is on the right and A on the left, so expanding C does not collapse A. The click into
        // C's content then moves the focus between two expanded docks.
        QTest::mouseClick(buttonOf(other), Qt::LeftButton);
        settle();
        target = other->widget();
        QTest::mouseClick(target, Qt::LeftButton);
    } else if (where == QLatin1String("own content")) {
        target = dock->widget();
        QTest::mouseClick(target, Qt::LeftButton);
    } else if (where == QLatin1String("menu")) {
        // popup() returns at once, where exec() would block in the menu's own event loop and the
        // checks would wait for it to close.
        menu.popup(window.mapToGlobal(QPoint(300, 300)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        target = &menu;
    } else if (where == QLatin1String("dialog")) {
        // The dialog's parent is a field inside the watched central widget, so a plain walk up the
        // parents from the dialog's edit arrives at the central widget. The dialog is a window of
        // its own, and focus in it must not count as work in the centre.
        auto *dialog = new QDialog(child);
        auto *edit = new QLineEdit(dialog);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::mouseClick(edit, Qt::LeftButton);
        target = edit;
        // Ownership is taken only here. Should the wait above fail and return early, the dialog is
        // still deleted by its parent.
        elsewhere.reset(dialog);
    } else {
        elsewhere = std::make_unique<QLineEdit>();
        elsewhere->show();
        QApplication::setActiveWindow(elsewhere.get());
        QVERIFY(QTest::qWaitForWindowActive(elsewhere.get()));
        QTest::mouseClick(elsewhere.get(), Qt::LeftButton);
        target = elsewhere.get();
    }
    settle();
    // An open menu gets its keys through Qt's popup handling without becoming the application's
    // focus widget, so the target is not compared for that row.
    if (where != QLatin1String("menu"))
        QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(dockText(dock), QStringLiteral("shown,checked"));
    QCOMPARE(dockText(pinned), QStringLiteral("shown,pinned,checked"));
    menu.close();
}

void TestDockFocus::workInTheCentreCollapses_data()
{
    QTest::addColumn<QString>("how");
    // The test looks only for "edit" here. Another text, such as "central before", expects the
    // field that had the focus before the docks opened.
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
void TestDockFocus::workInTheCentreCollapses()
{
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
    // The stretch gives the spare height to the splitter, so its handle is tall enough to press
    // and the fields above keep their own height.
    layout->addWidget(splitter, 1);
    window.setWatchedCentralWidget(central);
    PinnableDockWidget *left =
        window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
    PinnableDockWidget *right =
        window.addPinnableWidget(panel(QStringLiteral("C")), Qt::RightDockWidgetArea);
    window.resize(900, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // This is the place the focus must come back to in the rows that press on something taking no
    // focus, so it has to be set before the first dock opens.
    first->setFocus(Qt::OtherFocusReason);
    settle();

    // Right opens first and left second, so the focus was in the right dock's content when the
    // left one opened. Both collapse together later, and the focus must get past that hidden
    // content back to the first field.
    QTest::mouseClick(buttonOf(right), Qt::LeftButton);
    QTest::mouseClick(buttonOf(left), Qt::LeftButton);
    settle();
    QCOMPARE(dockText(left), QStringLiteral("shown,checked"));
    QCOMPARE(dockText(right), QStringLiteral("shown,checked"));
    QCOMPARE(QApplication::focusWidget(), left->widget());

    if (how == QLatin1String("click edit")) {
        QTest::mouseClick(edit, Qt::LeftButton);
    } else if (how == QLatin1String("tab edit")) {
        // Setting the focus with the Tab reason moves it as the Tab key would, without a mouse
        // press, so this row depends on the focus change alone.
        edit->setFocus(Qt::TabFocusReason);
    } else if (how == QLatin1String("press label")) {
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
    } else if (how == QLatin1String("press container")) {
        // Two pixels from the left edge lies within the margin a QVBoxLayout leaves by default, so
        // the point is on the bare container and not on one of its children.
        const QPoint margin(2, central->height() / 2);
        QTest::mouseClick(central, Qt::LeftButton, {}, margin);
    } else if (how == QLatin1String("press handle")) {
        // With two widgets the handle between them has index 1; QSplitter keeps handle 0 hidden.
        QSplitterHandle *handle = splitter->handle(1);
        QTest::mousePress(handle, Qt::LeftButton);
        QTest::mouseRelease(handle, Qt::LeftButton);
    } else {
        // A disabled widget drops mouse events in its own event(), but application-wide filters
        // run before that. The press can therefore still collapse the docks, though the field
        // neither handles it nor takes the focus.
        QTest::mouseClick(disabled, Qt::LeftButton);
    }
    settle();
    QCOMPARE(dockText(left), QStringLiteral("hidden"));
    QCOMPARE(dockText(right), QStringLiteral("hidden"));
    // A click gives the focus to what was clicked; a press on what takes no focus gives it back
    // where it was before the dock opened.
    QCOMPARE(QApplication::focusWidget(), focus == QLatin1String("edit") ? edit : first);
}

void TestDockFocus::keyboard_data()
{
    // The state to start from, handed to eventsInto(). The exception is "Expanded, C focused",
    // which keyboard() builds itself by opening A and then C.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("dock");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("sides");
    QTest::addColumn<QString>("focus");

    const QString all = QStringLiteral("Left:A,B Right:C");
    // A dock that is pinned, floating or closed has no button on its side, so A is missing from
    // the left in these rows.
    const QString withoutA = QStringLiteral("Left:B Right:C");
    // Reopening a closed dock puts its button at the end of its side: A,B becomes B while A is
    // closed, then B,A.
    const QString aLast = QStringLiteral("Left:B,A Right:C");
    const QString hidden = QStringLiteral("hidden");

    // Dock A in each state, a key (Alt+1 is A's expand action), A and C afterwards, the sides,
    // and where the focus ends. Before A opened, the focus was in the central widget.
    QTest::newRow("collapsed, Alt+1") << "Collapsed"
                                      << "alt+1"
                                      << "shown,checked" << hidden << all << "A";
    QTest::newRow("collapsed, menu entry") << "Collapsed"
                                           << "trigger"
                                           << "shown,checked" << hidden << all << "A";
    QTest::newRow("collapsed, Escape") << "Collapsed"
                                       << "escape" << hidden << hidden << all << "central";
    QTest::newRow("collapsed, Shift+Escape")
        << "Collapsed"
        << "shift+escape" << hidden << hidden << all << "central";
    // With the focus inside the expanded dock the key toggles it shut. When the focus is in C, as
    // in a later row, the same key only brings the focus to A and both docks stay open.
    QTest::newRow("expanded, Alt+1") << "Expanded"
                                     << "alt+1" << hidden << hidden << all << "central";
    // The first press collapses A and the second expands it, ending as a single press from the
    // collapsed state does.
    QTest::newRow("expanded, Alt+1 twice") << "Expanded"
                                           << "alt+1; alt+1"
                                           << "shown,checked" << hidden << all << "A";
    QTest::newRow("expanded, Escape") << "Expanded"
                                      << "escape" << hidden << hidden << all << "central";
    // Escape alone collapses a dock and leaves its button in place; with Shift it closes the dock
    // and the button goes from its side.
    QTest::newRow("expanded, Shift+Escape")
        << "Expanded"
        << "shift+escape"
        << "hidden,closed,checked" << hidden << withoutA << "central";
    QTest::newRow("expanded without focus, Alt+1") << "Expanded, C focused"
                                                   << "alt+1"
                                                   << "shown,checked"
                                                   << "shown,checked" << all << "A";
    // C opened from A: Escape in C goes back to A.
    QTest::newRow("expanded, Escape in C") << "Expanded, C focused"
                                           << "escape"
                                           << "shown,checked" << hidden << all << "A";
    // C was the only dock on the right, so with its button gone the sides text has no Right part
    // at all.
    QTest::newRow("expanded, Shift+Escape in C") << "Expanded, C focused"
                                                 << "shift+escape"
                                                 << "shown,checked"
                                                 << "hidden,closed,checked"
                                                 << "Left:A,B"
                                                 << "A";
    QTest::newRow("pinned, Alt+1") << "Pinned"
                                   << "alt+1"
                                   << "shown,pinned,checked" << hidden << withoutA << "A";
    // Escape does nothing to a pinned dock, not even to the focus, which stays in A. Only
    // Shift+Escape closes it.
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
    // The leading Alt+1 brings the focus into the floating dock, so that the Escape after it is
    // pressed there and not in the central widget.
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
    // Reopening makes A an ordinary expanded dock again, so Escape collapses it and does not close
    // it: its button stays, last on the left.
    QTest::newRow("closed, Alt+1, Escape")
        << "Closed"
        << "alt+1; escape" << hidden << hidden << aLast << "central";
    QTest::newRow("closed, Escape") << "Closed"
                                    << "escape"
                                    << "hidden,closed,checked" << hidden << withoutA << "central";
    // Closing does not forget the pin. A comes back pinned, and so still without a button on its
    // side. The floating row below does the same for a floating dock.
    QTest::newRow("closed pinned, Alt+1") << "Closed pinned"
                                          << "alt+1"
                                          << "shown,pinned,checked" << hidden << withoutA << "A";
    QTest::newRow("closed floating, Alt+1")
        << "Closed floating"
        << "alt+1"
        << "shown,floating,checked" << hidden << withoutA << "A";
}

void TestDockFocus::keyboard()
{
    QFETCH(QString, from);
    QFETCH(QString, keys);
    QFETCH(QString, dock);
    QFETCH(QString, other);
    QFETCH(QString, sides);
    QFETCH(QString, focus);

    // Each row runs twice with a fresh fixture, once with a 150 ms slide and once without one.
    // Both runs must end in the same state with the same focus.
    for (const int slideMs : {150, 0}) {
        // Put before both sides of the comparisons, so that a failure message tells which of the
        // two runs it came from.
        const QString mode = slideMs ? QStringLiteral("sliding: ") : QStringLiteral("at once: ");
        Fixture f(slideMs);
        f.window.setDockShortcuts(true);
        QVERIFY(f.ready());
        // Gives the focus a known place before a dock opens; rows that expect "central" after a
        // collapse or a close rely on it.
        f.central->setFocus(Qt::OtherFocusReason);
        if (from == QLatin1String("Expanded, C focused")) {
            // The order matters: C is opened while A has the focus, so leaving C must lead back to
            // A and not to the central widget.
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
        // The action's check mark follows whether the dock is shown. It is not the "checked" of
        // dockText(): a closed dock reads "hidden,closed,checked" while its action must be
        // unchecked.
        QCOMPARE(f.a->expandAction()->isChecked(), !f.a->isHidden());
    }
}

void TestDockFocus::escapeGivesTheFocusBack_data()
{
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
    QTest::newRow("nothing") << "none"
                             << "first";
}

// Escape gives the focus back to the widget that had it before the dock opened, and to the
// central widget when that widget is gone.
void TestDockFocus::escapeGivesTheFocusBack()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    EnhancedMainWindow window;
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    auto *first = new QLineEdit;
    auto *second = new QLineEdit;
    auto *third = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(third);
    window.setWatchedCentralWidget(central);
    PinnableDockWidget *dock =
        window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
    PinnableDockWidget *pinned =
        window.addPinnableWidget(panel(QStringLiteral("P")), Qt::BottomDockWidgetArea);
    window.resize(900, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Pinned and shown through its own methods, without a click on its side button, and before the
    // starting focus is chosen below.
    pinned->togglePinned();
    pinned->show();
    settle();

    // Stays null for "none", which makes the code below clear the focus. The rows "deleted" and
    // "hidden" both take the third field.
    QPointer<QWidget> target;
    if (before == QLatin1String("pinned"))
        target = pinned->widget();
    else if (before != QLatin1String("none"))
        target = before == QLatin1String("second") ? second : third;
    if (target)
        target->setFocus(Qt::OtherFocusReason);
    else
        QApplication::focusWidget() ? QApplication::focusWidget()->clearFocus() : void();
    settle();

    dock->expandAction()->trigger();
    settle();
    QCOMPARE(QApplication::focusWidget(), dock->widget());
    // Only now, after the dock has opened from it, does the field go away. Removed any earlier it
    // could not have been the widget to go back to. Deleting it also takes it out of its parent
    // and layout.
    if (before == QLatin1String("deleted"))
        delete third;
    else if (before == QLatin1String("hidden"))
        third->hide();
    QTest::keyClick(dock->widget(), Qt::Key_Escape);
    settle();
    QCOMPARE(dockText(dock), QStringLiteral("hidden"));
    // The central widget is a bare container, so falling back to it means its first field. That
    // holds for the deleted field, the hidden one, and when nothing had the focus.
    QWidget *expected = after == QLatin1String("second")   ? second
                        : after == QLatin1String("pinned") ? pinned->widget()
                                                           : first;
    QCOMPARE(QApplication::focusWidget(), expected);
}

// Alt+1 to Alt+9 go to the first nine docks in the order they were added, only when asked for.
void TestDockFocus::dockShortcuts()
{
    EnhancedMainWindow window;
    auto *central = new QLineEdit;
    window.setWatchedCentralWidget(central);
    QList<PinnableDockWidget *> docks;
    // Ten docks, one more than there are numbers. Even indexes go left and odd ones right, so
    // docks[2] and docks[1], opened in turn below, are on different sides and can be open
    // together.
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

    // Reads the list afresh on each call, so it follows docks added and deleted later. A dock
    // without a shortcut gives an empty text: ten docks make nine bars.
    auto shortcuts = [&docks]() {
        QStringList texts;
        for (PinnableDockWidget *dock : docks)
            texts << dock->expandAction()->shortcut().toString(QKeySequence::PortableText);
        return texts.join(QLatin1Char('|'));
    };
    QVERIFY(!window.hasDockShortcuts());
    QCOMPARE(shortcuts(), QStringLiteral("||||Ctrl+5|||||"));
    // With the shortcuts off the same key must do nothing, so the first dock stays collapsed.
    QTest::keyClick(central, Qt::Key_1, Qt::AltModifier);
    settle();
    QCOMPARE(dockText(docks[0]), QStringLiteral("hidden"));

    window.setDockShortcuts(true);
    QVERIFY(window.hasDockShortcuts());
    // Numbers go by position. The fifth dock keeps the host's Ctrl+5, and Alt+5 is left out, not
    // passed on to the sixth. The tenth dock gets none.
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
    QCOMPARE(docks.last()->expandAction()->shortcut(), QKeySequence());
    // takeAt() removes the pointer from the list before the dock is deleted, so shortcuts() never
    // reads a dead dock. The rest move up one place: the host's dock becomes fourth, so Alt+4 is
    // now the one left out, and the former tenth gets Alt+9. The dock added last is now tenth and
    // still has none.
    delete docks.takeAt(0);
    QCOMPARE(shortcuts(),
             QStringLiteral("Alt+1|Alt+2|Alt+3|Ctrl+5|Alt+5|Alt+6|Alt+7|Alt+8|Alt+9|"));

    // Switching off takes back only the shortcuts the window gave; the host's Ctrl+5 survives.
    window.setDockShortcuts(false);
    QCOMPARE(shortcuts(), QStringLiteral("|||Ctrl+5||||||"));
}

void TestDockFocus::openingFocusesTheFirstControl_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("focus");
    // What the dock holds, how it opens (unpinned by its side button or shortcut, pinned or
    // floating by its shortcut), and the control that gets the focus.
    const struct
    {
        const char *content;
        const char *focus;
    } contents[] = {
        {"panel", "first"},      // a panel that takes no focus itself, of controls
        {"tab order", "second"}, // the same, its Tab order changed: the first in that order
        {"skipping", "third"},   // the first control disabled, the second hidden
        {"proxy", "second"},     // a panel whose focus proxy is its second control
        {"labels", "title bar"}, // nothing to focus: the first control of the dock
    };
    // Five contents in four ways make twenty rows. The expected control depends on the content
    // alone, not on the way the dock opens.
    for (const auto &content : contents)
        for (const char *way : {"button", "shortcut", "pinned", "floating"})
            QTest::addRow("%s, %s", content.content, way)
                << content.content << way << content.focus;
}

// A dock opened from its button or shortcut gives the focus to its first control that takes
// keys: never to a panel that takes none, nor to nothing; closing gives it back.
void TestDockFocus::openingFocusesTheFirstControl()
{
    QFETCH(QString, content);
    QFETCH(QString, way);
    QFETCH(QString, focus);

    EnhancedMainWindow window;
    window.setAnimationDuration(0);
    window.setDockShortcuts(true);
    auto *central = new QLineEdit;
    window.setWatchedCentralWidget(central);
    // This local name hides the panel() helper the other tests call, so that helper cannot be used
    // in this function.
    auto *panel = new QWidget;
    panel->setWindowTitle(QStringLiteral("P"));
    auto *layout = new QVBoxLayout(panel);
    // Each content starts with a label, which takes no focus, so the first child of the panel is
    // never the right answer.
    layout->addWidget(new QLabel(QStringLiteral("Options")));
    if (content != QLatin1String("labels")) {
        QWidget *controls[] = {new QCheckBox(QStringLiteral("First")), new QLineEdit,
                               new QLineEdit};
        const char *const names[] = {"first", "second", "third"};
        for (int i = 0; i < 3; ++i) {
            controls[i]->setObjectName(QLatin1String(names[i]));
            layout->addWidget(controls[i]);
        }
        // setTabOrder(second, first) puts the check box after the line edit, so "second" leads the
        // Tab order although it is laid out below "first".
        if (content == QLatin1String("tab order"))
            QWidget::setTabOrder(controls[1], controls[0]);
        else if (content == QLatin1String("skipping")) {
            controls[0]->setEnabled(false);
            controls[1]->hide();
        } else if (content == QLatin1String("proxy"))
            panel->setFocusProxy(controls[1]);
    }
    PinnableDockWidget *dock = window.addPinnableWidget(panel, Qt::LeftDockWidgetArea);
    window.resize(900, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The dock is opened, pinned or floated, and then closed, because the shortcut must bring it
    // back in that state. For "button" and "shortcut" it simply starts collapsed.
    if (way == QLatin1String("pinned") || way == QLatin1String("floating")) {
        QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
        settle();
        QTest::mouseClick(titleButton(dock, way == QLatin1String("pinned") ? 1 : 2),
                          Qt::LeftButton);
        settle();
        // Closed, to be opened again by the shortcut.
        QTest::mouseClick(titleButton(dock, 3), Qt::LeftButton);
        settle();
    }
    // A floating dock is a window of its own and may have become the active one, so the main
    // window is activated again before the focus is put in its central widget.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    central->setFocus(Qt::OtherFocusReason);
    settle();
    // Whichever way was prepared, the dock starts out of sight with the focus outside it;
    // otherwise the checks below could pass without the dock being opened at all.
    QVERIFY(!dock->isVisible());
    QCOMPARE(QApplication::focusWidget(), central);

    if (way == QLatin1String("button"))
        QTest::mouseClick(buttonOf(dock), Qt::LeftButton);
    else
        QTest::keyClick(central, Qt::Key_1, Qt::AltModifier);
    settle();
    QVERIFY(dock->isVisible());
    QWidget *now = QApplication::focusWidget();
    QVERIFY(now);
    // TabFocus is the lowest bit of the focus policy. StrongFocus (11) contains it, while NoFocus
    // (0) and ClickFocus (2) do not, so a widget that takes the focus only by a click fails here.
    // The class name printed on failure tells which widget got the focus.
    QVERIFY2((now->focusPolicy() & Qt::TabFocus) && now->isEnabled() && now->isVisible(),
             now->metaObject()->className());
    QVERIFY(dock->isAncestorOf(now));
    // With labels alone the panel has nothing to offer, so the focus goes to a control of the
    // dock's title bar. It has no object name known here, hence the check by ancestor.
    if (focus == QLatin1String("title bar"))
        QVERIFY(dock->titleBarWidget()->isAncestorOf(now));
    else
        QCOMPARE(now->objectName(), focus);
    // The same must hold for what assistive technology is told. The query can return null, so the
    // pointer is tested before its state is read.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(now);
    QVERIFY(spoken && spoken->state().focusable && spoken->state().focused);

    // Shift+Escape closes the dock and the focus goes back to the central widget.
    QTest::keyClick(now, Qt::Key_Escape, Qt::ShiftModifier);
    settle();
    QVERIFY(!dock->isVisible());
    // Retries for a while instead of comparing once: when a floating dock closes, the main window
    // has to become active again before its central widget has the focus.
    QTRY_COMPARE(QApplication::focusWidget(), central);
}

// Every mouse press of the host would pass through an application-wide filter; the window has
// one only while an unpinned dock is expanded. A host filter installed while every dock is
// collapsed, or only pinned ones are shown, swallows presses on a label of the central widget
// before they reach it: the window's filter, installed when a dock expands, sees them first and
// collapses the dock all the same. (A label takes no focus, so the press moves none either.)
void TestDockFocus::pointerWatchedOnlyWhileExpanded()
{
    EnhancedMainWindow window;
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    auto *label = new QLabel(QStringLiteral("Name"));
    auto *edit = new QLineEdit;
    layout->addWidget(label);
    layout->addWidget(edit, 1);
    window.setWatchedCentralWidget(central);
    PinnableDockWidget *a =
        window.addPinnableWidget(panel(QStringLiteral("A")), Qt::LeftDockWidgetArea);
    PinnableDockWidget *b =
        window.addPinnableWidget(panel(QStringLiteral("B")), Qt::LeftDockWidgetArea);
    PinnableDockWidget *c =
        window.addPinnableWidget(panel(QStringLiteral("C")), Qt::RightDockWidgetArea);
    window.resize(900, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus(Qt::OtherFocusReason);
    settle();
    // Settles after the click, so that the state of the docks can be read right after each call.
    const auto click = [](QWidget *widget) {
        QTest::mouseClick(widget, Qt::LeftButton);
        settle();
    };

    // All collapsed.
    const PressEater first(label);
    // Expanding A installs the window's filter after the eater created above, so the window is
    // asked first about the press on the label. A filter in place since the window was built would
    // be asked second, never see the press, and A would stay shown.
    click(buttonOf(a));
    QCOMPARE(dockText(a), QStringLiteral("shown,checked"));
    click(label);
    QCOMPARE(first.eaten, 1);
    QCOMPARE(dockText(a), QStringLiteral("hidden"));

    // Only a pinned dock shown.
    click(buttonOf(a));
    // Pinning A leaves no unpinned dock expanded, so the window's filter must go although a dock
    // is still shown.
    click(titleButton(a, 1));
    QCOMPARE(dockText(a), QStringLiteral("shown,pinned,checked"));
    // The first eater is still installed, but this newer one is asked before it and stops the
    // press, so the count to look at is this one's.
    const PressEater second(label);
    click(buttonOf(c));
    QCOMPARE(dockText(c), QStringLiteral("shown,checked"));
    click(label);
    QCOMPARE(second.eaten, 1);
    QCOMPARE(dockText(c), QStringLiteral("hidden"));
    QCOMPARE(dockText(a), QStringLiteral("shown,pinned,checked"));

    // Collapsed again by its button, and by the keyboard: the window's filter goes with it.
    for (const bool byKey : {false, true}) {
        const QString way = byKey ? QStringLiteral("escape: ") : QStringLiteral("button: ");
        click(buttonOf(b));
        QCOMPARE(way + dockText(b), way + QStringLiteral("shown,checked"));
        if (byKey) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            settle();
        } else {
            click(buttonOf(b));
        }
        QCOMPARE(way + dockText(b), way + QStringLiteral("hidden"));
        // Created after B has collapsed. Had the window's filter stayed on from B's first opening,
        // this eater would now come before it and swallow the press, and B would remain shown. It
        // is destroyed at the end of the turn, so the next one starts without it.
        const PressEater later(label);
        click(buttonOf(b));
        click(label);
        QCOMPARE(later.eaten, 1);
        QCOMPARE(way + dockText(b), way + QStringLiteral("hidden"));
    }
}

QTEST_MAIN(TestDockFocus)
#include "tst_dockfocus.moc"
