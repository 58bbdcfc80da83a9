// ClickableMenu: clicks and Return on entries with and without submenus, and tool tips.

#include "menutesting.h"

#include <controls/general/clickablemenu.h>

#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

using KIV::Common::Widgets::Controls::ClickableMenu;

// Every test row gets its own open menu from init(). The tests compare two signals: the menu's
// triggered(), collected as entry texts, and the triggered() of the action itself, which tells the
// additional report from a real activation.
class TestClickableMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void activation_data();
    void activation();
    void releaseOutsideEntries();
    void toolTips_data();
    void toolTips();

private:
    QAction *entry(const QString &text) const;

    std::unique_ptr<ClickableMenu> menu;
    QMenu *submenu = nullptr;
};

void TestClickableMenu::init()
{
    // The order of the entries matters: Plain is 0, Shapes 1, the separator 2, Untipped 3 and
    // Disabled 4, and releaseOutsideEntries() picks the separator by its position.
    menu = std::make_unique<ClickableMenu>(QStringLiteral("Insert"));
    QAction *plain = menu->addAction(QStringLiteral("Plain"));
    plain->setToolTip(QStringLiteral("Inserts plain text"));
    submenu = menu->addMenu(QStringLiteral("Shapes"));
    submenu->addAction(QStringLiteral("Circle"));
    menu->addSeparator();
    menu->addAction(QStringLiteral("Untipped"));
    menu->addAction(QStringLiteral("Disabled"))->setEnabled(false);
    // popup() returns at once, where exec() would block until the menu closes. The tests need the
    // menu on screen, since they take positions from actionGeometry().
    menu->popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
}

void TestClickableMenu::cleanup()
{
    menu.reset();
}

QAction *TestClickableMenu::entry(const QString &text) const
{
    return TestUtil::menuEntry(menu.get(), text);
}

void TestClickableMenu::activation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("how"); // 0 mouse click, else the key
    // The texts reported by the menu joined with "|", so "Plain|Plain" means two signals and an
    // empty string none. The action's own signal is counted apart: for Plain it comes once
    // although the menu reports twice.
    QTest::addColumn<QString>("menuTriggered");
    QTest::addColumn<int>("actionTriggered");

    const int click = 0;
    // The extra report comes first; QMenu then triggers an ordinary entry itself.
    QTest::newRow("click plain") << "Plain" << click << "Plain|Plain" << 1;
    QTest::newRow("click submenu") << "Shapes" << click << "Shapes" << 0;
    QTest::newRow("Return on plain") << "Plain" << int(Qt::Key_Return) << "Plain|Plain" << 1;
    QTest::newRow("Return on submenu") << "Shapes" << int(Qt::Key_Return) << "Shapes" << 0;
    // Enter is QMenu's alone.
    QTest::newRow("Enter on plain") << "Plain" << int(Qt::Key_Enter) << "Plain" << 1;
    QTest::newRow("Enter on submenu") << "Shapes" << int(Qt::Key_Enter) << "" << 0;
    QTest::newRow("click disabled") << "Disabled" << click << "" << 0;
    QTest::newRow("Return on disabled") << "Disabled" << int(Qt::Key_Return) << "" << 0;
    QTest::newRow("Space on submenu") << "Shapes" << int(Qt::Key_Space) << "" << 0;
}

void TestClickableMenu::activation()
{
    QFETCH(QString, text);
    QFETCH(int, how);
    QFETCH(QString, menuTriggered);
    QFETCH(int, actionTriggered);

    QAction *action = entry(text);
    QVERIFY(action);
    QStringList reported;
    connect(menu.get(), &QMenu::triggered, this,
            [&reported](QAction *a) { reported << a->text(); });
    QSignalSpy own(action, &QAction::triggered);

    if (how == 0) {
        QTest::mouseClick(menu.get(), Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(action).center());
    } else {
        // A key acts on the active entry, so this stands in for moving there with the arrow keys.
        // A mouse click needs no such step, as it carries its own position.
        menu->setActiveAction(action);
        QTest::keyClick(menu.get(), Qt::Key(how));
    }
    QCOMPARE(reported.join(QLatin1Char('|')), menuTriggered);
    QCOMPARE(own.count(), actionTriggered);
}

void TestClickableMenu::releaseOutsideEntries()
{
    QStringList reported;
    connect(menu.get(), &QMenu::triggered, this,
            [&reported](QAction *a) { reported << a->text(); });
    // The separator is no active entry: releasing there reports nothing.
    QAction *separator = menu->actions().at(2);
    QVERIFY(separator->isSeparator());
    QTest::mouseClick(menu.get(), Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(separator).center());
    QCOMPARE(reported, QStringList());
}

// An action without a tool tip of its own answers with its text, which is why Untipped and Shapes
// expect their own names.
void TestClickableMenu::toolTips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::newRow("own tool tip") << "Plain"
                                  << "Inserts plain text";
    QTest::newRow("text as tool tip") << "Untipped"
                                      << "Untipped";
    QTest::newRow("submenu entry") << "Shapes"
                                   << "Shapes";
}

void TestClickableMenu::toolTips()
{
    QFETCH(QString, text);
    QFETCH(QString, tip);

    const QPoint pos = menu->actionGeometry(entry(text)).center();
    // A help event carries the position twice, in the menu's coordinates to find the entry and in
    // screen coordinates to place the tip.
    QHelpEvent event(QEvent::ToolTip, pos, menu->mapToGlobal(pos));
    QVERIFY(QApplication::sendEvent(menu.get(), &event));
    // The tip may take a moment to appear, so this polls instead of checking once.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
    // The tool tip is shared by the whole application and hides with a delay. Waiting until it has
    // gone keeps the next data row from mistaking this tip for its own.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(TestClickableMenu)
#include "tst_clickablemenu.moc"
