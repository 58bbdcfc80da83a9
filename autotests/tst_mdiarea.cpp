// MdiArea: tabs, the system menu entries, the tab context menu, Qt's own sub-window handling,
// and the document tabs as a screen reader finds and uses them.

#include <controls/general/mdiarea.h>

#include "menutesting.h"
#include "testutil.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QtTest>

using KIV::Common::Widgets::Controls::MdiArea;

// Each test drives a real, shown MdiArea through its tab bar, its system menus or its
// accessibility interface, then reads the result back as one string such as "One|*Two". QtTest
// runs init() and cleanup() around every test function and data row, so no test sees another's
// windows. Tests add windows with addDocument() first, and the window added last is the active
// one. The tabBar pointer is shared by most helpers and is valid only while the area stays in
// tabbed view, so a test that changes the view mode has to look it up again before using it.
class TestMdiArea : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void presetForDocumentTabs();
    void systemMenuOffersCascadeAndTile();
    void tileTabsFromSystemMenu();
    void tabContextMenu_data();
    void tabContextMenu();
    void tabsFollowWindowTitles();
    void switchingTabsActivatesSubWindow();
    void movedTabsKeepTheirSubWindow();
    void setTabText();
    void closingTabClosesSubWindow();
    void leavingTabbedViewForgetsTabBar();
    void documentTabsAreSpoken();
    void tabsThroughScreenReader_data();
    void tabsThroughScreenReader();
    void spokenTabsFollowViewMode();

private:
    QMdiSubWindow *addDocument(const QString &title);
    QString tabTexts() const;
    // The area's page tab list as a screen reader finds it: the first child of the area.
    QAccessibleInterface *tabList() const;
    // Its page tabs' names, the selected one marked with '*': "One|*Two".
    QString spokenTabs() const;
    // Sends the context menu event a right click on the tab at `index` produces.
    bool rightClickTab(int index);

    // Owns the area and, through Qt's parent-child ownership, the tab bar and all sub-windows
    // added to it.
    std::unique_ptr<MdiArea> area;
    // Borrowed from the area, which deletes it when it leaves tabbed view or is itself destroyed.
    // init() sets it anew for each test.
    QTabBar *tabBar = nullptr;
};

// The tab bar is looked up after the area is shown and before any document exists, so the tests
// rely on an empty area already having one.
void TestMdiArea::init()
{
    area = std::make_unique<MdiArea>();
    area->resize(600, 400);
    area->move(20, 20);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    tabBar = area->findChild<QTabBar *>();
    QVERIFY(tabBar);
}

// Destroys the area with everything in it. The tabBar pointer dangles from here until the next
// init().
void TestMdiArea::cleanup()
{
    area.reset();
}

// The title is set on the label before the area takes it, since the sub-window and its tab get
// their text from the widget inside. The returned window belongs to the area.
QMdiSubWindow *TestMdiArea::addDocument(const QString &title)
{
    auto *label = new QLabel(title);
    label->setWindowTitle(title);
    QMdiSubWindow *window = area->addTabbedSubWindow(label, Qt::WindowFlags());
    window->show();
    return window;
}

// Lists the texts in the order the tabs stand in the bar, which differs from the order of creation
// once a tab was moved. It reads through tabBar, so it must not be called after the area has left
// tabbed view.
QString TestMdiArea::tabTexts() const
{
    QStringList texts;
    for (int i = 0; i < tabBar->count(); ++i)
        texts << tabBar->tabText(i);
    return texts.join(QLatin1Char('|'));
}

// Gives null when the first child has another role, as in sub-window view, where the first child
// is a sub-window. Callers test for that or rely on tabbed view.
QAccessibleInterface *TestMdiArea::tabList() const
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(area.get())->child(0);
    return list && list->role() == QAccessible::PageTabList ? list : nullptr;
}

// Goes by role because the list's children also include the tab bar's two scroll buttons, which
// would otherwise show up as extra names.
QString TestMdiArea::spokenTabs() const
{
    QAccessibleInterface *list = tabList();
    if (!list)
        return QStringLiteral("(no tab list)");
    QStringList tabs;
    for (int i = 0; i < list->childCount(); ++i) {
        const QAccessibleInterface *tab = list->child(i);
        if (tab->role() == QAccessible::PageTab)
            tabs << (tab->state().selected ? QStringLiteral("*") : QString()) +
                        tab->text(QAccessible::Name);
    }
    return tabs.join(QLatin1Char('|'));
}

// The event is sent, not posted, so the handler has finished when this returns. A test that
// expects a menu must therefore call whenPopupShown() beforehand, and can check what its callback
// recorded straight afterwards. The result tells whether the event was accepted.
bool TestMdiArea::rightClickTab(int index)
{
    const QPoint pos = tabBar->tabRect(index).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, tabBar->mapToGlobal(pos));
    QApplication::sendEvent(tabBar, &event);
    return event.isAccepted();
}

void TestMdiArea::presetForDocumentTabs()
{
    QCOMPARE(area->viewMode(), QMdiArea::TabbedView);
    QVERIFY(area->documentMode());
    QCOMPARE(area->activationOrder(), QMdiArea::ActivationHistoryOrder);
    QVERIFY(area->tabsMovable());
    QVERIFY(tabBar->isMovable());
    QVERIFY(tabBar->tabsClosable());
    // Tabs that don't expand leave free space at the end of the bar, which tabContextMenu() needs
    // for its click beside the tabs.
    QVERIFY(!tabBar->expanding());
    QVERIFY(tabBar->documentMode());
}

void TestMdiArea::systemMenuOffersCascadeAndTile()
{
    auto *plain = new QLabel(QStringLiteral("plain"));
    // The cast picks QMdiArea's own addSubWindow(), so this window carries Qt's plain system menu.
    // Its text is the baseline, which spares the test from spelling out Qt's own entries.
    QMdiSubWindow *viaBase = static_cast<QMdiArea *>(area.get())->addSubWindow(plain);
    const QString baseMenu = TestUtil::actionsText(viaBase->systemMenu()->actions());
    QVERIFY(!baseMenu.contains(QStringLiteral("Tabs")));

    QMdiSubWindow *document = addDocument(QStringLiteral("One"));
    QStringList expected = baseMenu.split(QLatin1Char('|'));
    // Each insertion goes just before the last entry, so the three end up in the order they are
    // written: A|Z becomes A|Cascade Tabs|Z, then A|Cascade Tabs|Tile Tabs|Z, then A|Cascade
    // Tabs|Tile Tabs|-|Z.
    expected.insert(expected.size() - 1, QStringLiteral("Cascade Tabs"));
    expected.insert(expected.size() - 1, QStringLiteral("Tile Tabs"));
    expected.insert(expected.size() - 1, QStringLiteral("-"));
    QCOMPARE(TestUtil::actionsText(document->systemMenu()->actions()),
             expected.join(QLatin1Char('|')));
}

void TestMdiArea::tileTabsFromSystemMenu()
{
    QMdiSubWindow *one = addDocument(QStringLiteral("One"));
    QMdiSubWindow *two = addDocument(QStringLiteral("Two"));
    area->setActiveSubWindow(two);
    // Tiling has to start from a maximised window, or the later check that it is no longer
    // maximised would prove nothing.
    QTRY_VERIFY(two->isMaximized());

    QString chosen;
    // Runs while rightClickTab() is still handling its event. Return on the active action triggers
    // it and closes the menu; if the entry isn't found, the menu is closed by hand so that it
    // doesn't stay open, and the empty `chosen` fails the test.
    TestUtil::whenPopupShown([&chosen](QWidget *popup) {
        auto *menu = qobject_cast<QMenu *>(popup);
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            if (action->text() == QStringLiteral("Tile Tabs")) {
                chosen = action->text();
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
    QVERIFY(rightClickTab(1));
    QCOMPARE(chosen, QStringLiteral("Tile Tabs"));
    QTRY_VERIFY(!two->isMaximized());
    QVERIFY(!one->isMaximized());
    QVERIFY(one->isVisible() && two->isVisible());
    // Tiled windows lie side by side, while cascaded ones would overlap, so this tells the two
    // entries apart.
    QVERIFY(!one->geometry().intersects(two->geometry()));
}

void TestMdiArea::tabContextMenu_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<int>("tab");
    QTest::newRow("maximised, own tab") << true << 1;
    // Qt's tab bar offers the menu for these itself.
    QTest::newRow("normal, own tab") << false << 1;
    // The second window is active in every row, so tab 0 stands for a window other than the active
    // one.
    QTest::newRow("normal, other tab") << false << 0;
}

void TestMdiArea::tabContextMenu()
{
    QFETCH(bool, maximized);
    QFETCH(int, tab);

    QList<QMdiSubWindow *> windows{addDocument(QStringLiteral("One")),
                                   addDocument(QStringLiteral("Two"))};
    area->setActiveSubWindow(windows.at(1));
    for (QMdiSubWindow *window : windows) {
        if (maximized)
            window->showMaximized();
        else
            window->showNormal();
    }
    // Checks that the row's starting state was really reached, as changing one sub-window's state
    // can affect the others.
    QCOMPARE(windows.at(tab)->isMaximized(), maximized);

    QWidget *shown = nullptr;
    QString entries;
    TestUtil::whenPopupShown([&shown, &entries](QWidget *popup) {
        shown = popup;
        entries = TestUtil::actionsText(popup->actions());
        popup->close();
    });
    QVERIFY(rightClickTab(tab));
    // Compares the menu object itself, not its entries: the menu has to belong to the window whose
    // tab was clicked, even when another window is active.
    QCOMPARE(shown, windows.at(tab)->systemMenu());
    // The bars at both ends require further entries before and after the added ones.
    QVERIFY(entries.contains(QStringLiteral("|Cascade Tabs|Tile Tabs|-|")));

    // Empty space beside the tabs opens nothing.
    shown = nullptr;
    const QPoint beside(tabBar->width() - 2, tabBar->height() / 2);
    // Makes sure the point really is off the tabs; otherwise the check below would be about a tab
    // after all.
    QVERIFY(tabBar->tabAt(beside) < 0);
    TestUtil::whenPopupShown(
        [&shown](QWidget *popup) {
            shown = popup;
            popup->close();
        },
        200);
    QContextMenuEvent event(QContextMenuEvent::Mouse, beside, tabBar->mapToGlobal(beside));
    QApplication::sendEvent(tabBar, &event);
    // Waits longer than the 200 given to whenPopupShown(), so a menu that opens late is still
    // noticed.
    QTest::qWait(300);
    QCOMPARE(shown, nullptr);
}

void TestMdiArea::tabsFollowWindowTitles()
{
    QMdiSubWindow *one = addDocument(QStringLiteral("One"));
    addDocument(QStringLiteral("Two"));
    QCOMPARE(tabTexts(), QStringLiteral("One|Two"));
    one->setWindowTitle(QStringLiteral("Renamed"));
    QCOMPARE(tabTexts(), QStringLiteral("Renamed|Two"));
}

void TestMdiArea::switchingTabsActivatesSubWindow()
{
    QMdiSubWindow *one = addDocument(QStringLiteral("One"));
    QMdiSubWindow *two = addDocument(QStringLiteral("Two"));
    addDocument(QStringLiteral("Three"));
    // Created after the documents, so activations from adding them aren't counted. The third
    // window is active at this point, which makes both switches below real changes and the
    // expected count exactly 2.
    QSignalSpy activated(area.get(), &QMdiArea::subWindowActivated);

    tabBar->setCurrentIndex(0);
    QCOMPARE(area->activeSubWindow(), one);
    tabBar->setCurrentIndex(1);
    QCOMPARE(area->activeSubWindow(), two);
    QCOMPARE(activated.count(), 2);
    QCOMPARE(tabBar->currentIndex(), 1);
}

void TestMdiArea::movedTabsKeepTheirSubWindow()
{
    QMdiSubWindow *one = addDocument(QStringLiteral("One"));
    addDocument(QStringLiteral("Two"));
    QMdiSubWindow *three = addDocument(QStringLiteral("Three"));
    // Moving tab 0 to position 2 turns One|Two|Three into Two|Three|One. Tab positions now differ
    // from the order in which the windows were added, so code that took one for the other would
    // activate or rename the wrong document.
    tabBar->moveTab(0, 2);
    QCOMPARE(tabTexts(), QStringLiteral("Two|Three|One"));
    tabBar->setCurrentIndex(2);
    QCOMPARE(area->activeSubWindow(), one);
    tabBar->setCurrentIndex(1);
    QCOMPARE(area->activeSubWindow(), three);
    // The tab is found by its window: the first one added now has the last tab.
    area->setTabText(one, QStringLiteral("First"));
    QCOMPARE(tabTexts(), QStringLiteral("Two|Three|First"));
}

void TestMdiArea::setTabText()
{
    addDocument(QStringLiteral("One"));
    QMdiSubWindow *two = addDocument(QStringLiteral("Two"));
    area->setTabText(two, QStringLiteral("Second"));
    QCOMPARE(tabTexts(), QStringLiteral("One|Second"));

    QMdiArea elsewhere;
    QMdiSubWindow *stranger = elsewhere.addSubWindow(new QLabel);
    // A window of another area and no window at all are reported, and change no tab.
    for (int i = 0; i < 2; ++i)
        QTest::ignoreMessage(QtWarningMsg, "MdiArea::setTabText: the window is no sub-window of "
                                           "this area; no tab changes");
    area->setTabText(stranger, QStringLiteral("Stranger"));
    area->setTabText(nullptr, QStringLiteral("Nobody"));
    QCOMPARE(tabTexts(), QStringLiteral("One|Second"));
}

void TestMdiArea::closingTabClosesSubWindow()
{
    addDocument(QStringLiteral("One"));
    addDocument(QStringLiteral("Two"));
    // The style decides on which side the close button sits, so either side will do.
    QVERIFY(tabBar->tabButton(0, QTabBar::RightSide) || tabBar->tabButton(0, QTabBar::LeftSide));
    // Emits the signal the tab's close button leads to, without having to hit the button with the
    // mouse.
    emit tabBar->tabCloseRequested(0);
    QTRY_COMPARE(area->subWindowList().size(), 1);
    QCOMPARE(tabTexts(), QStringLiteral("Two"));
}

void TestMdiArea::leavingTabbedViewForgetsTabBar()
{
    QMdiSubWindow *one = addDocument(QStringLiteral("One"));
    area->setViewMode(QMdiArea::SubWindowView);
    // From here on tabBar points to a deleted object, so this test uses neither tabTexts() nor
    // rightClickTab().
    QTRY_VERIFY(area->findChild<QTabBar *>() == nullptr);
    area->setTabText(one, QStringLiteral("Gone"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(one, &event);
    // With no tab to change, the text must not end up as the window's title instead.
    QCOMPARE(one->windowTitle(), QStringLiteral("One"));
}

void TestMdiArea::documentTabsAreSpoken()
{
    // Qt leaves the tab bar out of a QMdiArea's children: here it comes first, then the
    // sub-windows, each child telling its place.
    const QList<QMdiSubWindow *> windows = {addDocument(QStringLiteral("One")),
                                            addDocument(QStringLiteral("Two")),
                                            addDocument(QStringLiteral("Three"))};
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(area.get());
    // One tab list plus three sub-windows, which is why window i is found at child i + 1 below.
    QCOMPARE(iface->childCount(), 4);
    QAccessibleInterface *list = tabList();
    QVERIFY(list);
    QCOMPARE(list->object(), tabBar);
    QCOMPARE(list->parent(), iface);
    QCOMPARE(iface->indexOfChild(list), 0);
    for (int i = 0; i < windows.size(); ++i) {
        QAccessibleInterface *window = iface->child(i + 1);
        QCOMPARE(window->object(), windows.at(i));
        QCOMPARE(iface->indexOfChild(window), i + 1);
    }

    QCOMPARE(spokenTabs(), QStringLiteral("One|Two|*Three"));
    // The tabs as QTabBar numbers them in its events, then its scroll buttons.
    QCOMPARE(list->childCount(), tabBar->count() + 2);
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *child = list->child(i);
        // With three documents, children 0 to 2 are tabs and 3 and 4 are the scroll buttons.
        QCOMPARE(child->role(), i < 3 ? QAccessible::PageTab : QAccessible::Button);
        QCOMPARE(child->parent(), list);
        QCOMPARE(list->indexOfChild(child), i);
        // Asking again for the same child has to give the same interface object, not a new one for
        // each call.
        QCOMPARE(list->child(i), child);
    }
    QAccessibleInterface *two = list->child(1);
    QVERIFY(two->state().selectable);
    QCOMPARE(two->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    // Accessibility rectangles are in screen coordinates, so the tab's rectangle is mapped from
    // the bar first. childAt() takes screen coordinates as well.
    QCOMPARE(two->rect(),
             QRect(tabBar->mapToGlobal(tabBar->tabRect(1).topLeft()), tabBar->tabRect(1).size()));
    QCOMPARE(list->childAt(two->rect().center().x(), two->rect().center().y()), two);
}

// A step is a verb, an index and sometimes an argument, separated by single spaces, so an argument
// can't contain a space. For press, move and close the index is the tab's current position; for
// title and text it is the order in which the documents were added. Each row starts from
// One|Two|*Three.
void TestMdiArea::tabsThroughScreenReader_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("active"); // the title of the active sub-window

    QTest::newRow("press shows the document")
        << QStringList{QStringLiteral("press 0")} << QStringLiteral("*One|Two|Three")
        << QStringLiteral("One");
    QTest::newRow("press the shown tab")
        << QStringList{QStringLiteral("press 2")} << QStringLiteral("One|Two|*Three")
        << QStringLiteral("Three");
    // The move gives Two|Three|One, so pressing position 2 has to reach One, not Three.
    QTest::newRow("moved tab") << QStringList{QStringLiteral("move 0 2"), QStringLiteral("press 2")}
                               << QStringLiteral("Two|Three|*One") << QStringLiteral("One");
    QTest::newRow("renamed document")
        << QStringList{QStringLiteral("title 0 Renamed")} << QStringLiteral("Renamed|Two|*Three")
        << QStringLiteral("Three");
    QTest::newRow("tab text of the host")
        << QStringList{QStringLiteral("text 1 Second"), QStringLiteral("press 1")}
        << QStringLiteral("One|*Second|Three") << QStringLiteral("Two");
    // In a tab's text "&&" stands for a plain ampersand, and the spoken name must hold just the
    // one the user sees.
    QTest::newRow("mnemonic mark") << QStringList{QStringLiteral("text 1 R&&D")}
                                   << QStringLiteral("One|R&D|*Three") << QStringLiteral("Three");
    // Closes the active document, so the selection has to pass to a remaining one, here Two.
    QTest::newRow("closed tab") << QStringList{QStringLiteral("close 2")}
                                << QStringLiteral("One|*Two") << QStringLiteral("Two");
}

void TestMdiArea::tabsThroughScreenReader()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, spoken);
    QFETCH(QString, active);

    const QList<QMdiSubWindow *> windows = {addDocument(QStringLiteral("One")),
                                            addDocument(QStringLiteral("Two")),
                                            addDocument(QStringLiteral("Three"))};
    for (const QString &step : std::as_const(steps)) {
        const QStringList words = step.split(QLatin1Char(' '));
        const int index = words.value(1).toInt();
        if (words.first() == QLatin1String("press")) {
            // The list is fetched anew for each step, so a press acts on the tabs as the steps
            // before it left them.
            QAccessibleInterface *tab = tabList()->child(index);
            tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else if (words.first() == QLatin1String("move")) {
            tabBar->moveTab(index, words.value(2).toInt());
        } else if (words.first() == QLatin1String("title")) {
            windows.at(index)->setWindowTitle(words.value(2));
        } else if (words.first() == QLatin1String("text")) {
            area->setTabText(windows.at(index), words.value(2));
        } else if (words.first() == QLatin1String("close")) {
            emit tabBar->tabCloseRequested(index);
            // The expected count is fixed, so a row can hold just one close step for its three
            // documents.
            QTRY_COMPARE(tabBar->count(), 2);
        } else {
            QFAIL(qPrintable(step));
        }
    }
    QCOMPARE(spokenTabs(), spoken);
    // Stops the test here if no window is active, before the next line uses the pointer.
    QVERIFY(area->activeSubWindow());
    QCOMPARE(area->activeSubWindow()->windowTitle(), active);
}

void TestMdiArea::spokenTabsFollowViewMode()
{
    addDocument(QStringLiteral("One"));
    addDocument(QStringLiteral("Two"));
    // Kept across both changes of view mode on purpose: the same interface has to report the
    // children as they are at each moment.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(area.get());
    area->setViewMode(QMdiArea::SubWindowView);
    QTRY_VERIFY(area->findChild<QTabBar *>() == nullptr);
    // Without tabs the sub-windows are all there is.
    QCOMPARE(iface->childCount(), 2);
    QVERIFY(!tabList());
    QCOMPARE(iface->child(0)->object(), area->subWindowList().first());

    area->setViewMode(QMdiArea::TabbedView);
    // Returning to tabbed view creates a new tab bar, so the member is set again; the old pointer
    // is no longer valid.
    tabBar = area->findChild<QTabBar *>();
    QVERIFY(tabBar);
    // The tab list is back in front of the two sub-windows.
    QCOMPARE(iface->childCount(), 3);
    QCOMPARE(spokenTabs(), QStringLiteral("One|*Two"));
}

QTEST_MAIN(TestMdiArea)
#include "tst_mdiarea.moc"
