// MdiArea: tabs, the system menu entries, the tab context menu and Qt's own sub-window handling.

#include <controls/general/mdiarea.h>

#include "menutesting.h"
#include "testutil.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QtTest>

using KIV::Common::Widgets::Controls::MdiArea;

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

private:
    QMdiSubWindow *addDocument(const QString &title);
    QString tabTexts() const;
    // Sends the context menu event a right click on the tab at `index` produces.
    bool rightClickTab(int index);

    std::unique_ptr<MdiArea> area;
    QTabBar *tabBar = nullptr;
};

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

void TestMdiArea::cleanup()
{
    area.reset();
}

QMdiSubWindow *TestMdiArea::addDocument(const QString &title)
{
    auto *label = new QLabel(title);
    label->setWindowTitle(title);
    QMdiSubWindow *window = area->addTabbedSubWindow(label, Qt::WindowFlags());
    window->show();
    return window;
}

QString TestMdiArea::tabTexts() const
{
    QStringList texts;
    for (int i = 0; i < tabBar->count(); ++i)
        texts << tabBar->tabText(i);
    return texts.join(QLatin1Char('|'));
}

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
    QVERIFY(!tabBar->expanding());
    QVERIFY(tabBar->documentMode());
}

void TestMdiArea::systemMenuOffersCascadeAndTile()
{
    auto *plain = new QLabel(QStringLiteral("plain"));
    QMdiSubWindow *viaBase = static_cast<QMdiArea *>(area.get())->addSubWindow(plain);
    const QString baseMenu = TestUtil::actionsText(viaBase->systemMenu()->actions());
    QVERIFY(!baseMenu.contains(QStringLiteral("Tabs")));

    QMdiSubWindow *document = addDocument(QStringLiteral("One"));
    QStringList expected = baseMenu.split(QLatin1Char('|'));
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
    QTRY_VERIFY(two->isMaximized());

    QString chosen;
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
    QVERIFY(!one->geometry().intersects(two->geometry()));
}

void TestMdiArea::tabContextMenu_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<int>("tab");
    QTest::newRow("maximised, own tab") << true << 1;
    // Qt's tab bar offers the menu for these itself.
    QTest::newRow("normal, own tab") << false << 1;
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
    QCOMPARE(windows.at(tab)->isMaximized(), maximized);

    QWidget *shown = nullptr;
    QString entries;
    TestUtil::whenPopupShown([&shown, &entries](QWidget *popup) {
        shown = popup;
        entries = TestUtil::actionsText(popup->actions());
        popup->close();
    });
    QVERIFY(rightClickTab(tab));
    QCOMPARE(shown, windows.at(tab)->systemMenu());
    QVERIFY(entries.contains(QStringLiteral("|Cascade Tabs|Tile Tabs|-|")));

    // Empty space beside the tabs opens nothing.
    shown = nullptr;
    const QPoint beside(tabBar->width() - 2, tabBar->height() / 2);
    QVERIFY(tabBar->tabAt(beside) < 0);
    TestUtil::whenPopupShown(
        [&shown](QWidget *popup) {
            shown = popup;
            popup->close();
        },
        200);
    QContextMenuEvent event(QContextMenuEvent::Mouse, beside, tabBar->mapToGlobal(beside));
    QApplication::sendEvent(tabBar, &event);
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
    tabBar->moveTab(0, 2);
    QCOMPARE(tabTexts(), QStringLiteral("Two|Three|One"));
    tabBar->setCurrentIndex(2);
    QCOMPARE(area->activeSubWindow(), one);
    tabBar->setCurrentIndex(1);
    QCOMPARE(area->activeSubWindow(), three);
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
    QVERIFY(tabBar->tabButton(0, QTabBar::RightSide) || tabBar->tabButton(0, QTabBar::LeftSide));
    emit tabBar->tabCloseRequested(0);
    QTRY_COMPARE(area->subWindowList().size(), 1);
    QCOMPARE(tabTexts(), QStringLiteral("Two"));
}

void TestMdiArea::leavingTabbedViewForgetsTabBar()
{
    QMdiSubWindow *one = addDocument(QStringLiteral("One"));
    area->setViewMode(QMdiArea::SubWindowView);
    QTRY_VERIFY(area->findChild<QTabBar *>() == nullptr);
    area->setTabText(one, QStringLiteral("Gone"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(one, &event);
    QCOMPARE(one->windowTitle(), QStringLiteral("One"));
}

QTEST_MAIN(TestMdiArea)
#include "tst_mdiarea.moc"
