// ColorRowMenu: the fixed "Color Rows" menu of palette swatches and what picking reports.

#include "menutesting.h"

#include <controls/colors/colorrowmenu.h>

#include <QtTest>

using namespace KIV::Common::Widgets::Controls;

// The layout test reads the entries of a menu that is not shown. The click tests pop the menu up,
// wait until it is exposed and click an entry found by its text. Two signals are told apart:
// colorPicked reports a pick, colorChanged only a pick that alters the stored colour. Each test
// builds its own menu under a local parent, so no state passes from one to the next.
class TestColorRowMenu : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void clickingAnEntry_data();
    void clickingAnEntry();
    void pickingTheSameColorAgain();
};

void TestColorRowMenu::layout_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::newRow("enabled") << false;
    QTest::newRow("disabled") << true;
}

void TestColorRowMenu::layout()
{
    QFETCH(bool, disabled);
    QWidget parent;
    ColorRowMenu menu(disabled, &parent);
    QCOMPARE(menu.parent(), &parent);
    QCOMPARE(menu.title(), QStringLiteral("Color Rows"));
    // All entries are compared as one string, so a missing, renamed or moved one fails here. The
    // menu ends at Light Gray, with no separator or command after it.
    QCOMPARE(TestUtil::actionsText(menu.actions()),
             QStringLiteral("Black|White|Red|Dark Red|Green|Dark Green|Blue|Dark Blue|Cyan|"
                            "Dark Cyan|Magenta|Dark Magenta|Yellow|Dark Yellow|Gray|Dark Gray|"
                            "Light Gray"));
    for (const QAction *action : menu.actions()) {
        // The entries belong to the menu itself and are deleted with it.
        QCOMPARE(action->parent(), &menu);
        QCOMPARE(action->isEnabled(), !disabled);
        QVERIFY(!action->isCheckable());
    }
    QCOMPARE(menu.defaultAction(), nullptr);
    QCOMPARE(menu.activeAction(), nullptr);
}

void TestColorRowMenu::clickingAnEntry_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("dark yellow") << false << QStringLiteral("Dark Yellow")
                                 << QColor(Qt::darkYellow);
    QTest::newRow("first") << false << QStringLiteral("Black") << QColor(Qt::black);
    QTest::newRow("last") << false << QStringLiteral("Light Gray") << QColor(Qt::lightGray);
    // The invalid colour marks the row in which nothing may be reported; the test branches on it.
    QTest::newRow("disabled menu") << true << QStringLiteral("Dark Yellow") << QColor();
}

void TestColorRowMenu::clickingAnEntry()
{
    QFETCH(bool, disabled);
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    QWidget parent;
    ColorRowMenu menu(disabled, &parent);
    QSignalSpy spy(&menu, &ColorRowMenu::colorPicked);
    QSignalSpy changes(&menu, &ColorRowMenu::colorChanged);

    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QAction *action = TestUtil::menuEntry(&menu, text);
    QVERIFY(action);
    // This must succeed in the disabled row too, so the zero counts below come from a click that
    // was made.
    QVERIFY(TestUtil::clickMenuEntry(&menu, text));

    if (!expected.isValid()) {
        QCOMPARE(spy.count(), 0);
        QCOMPARE(changes.count(), 0);
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), expected);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(menu.color(), expected);
    QVERIFY(!menu.isVisible());
    // The menu keeps no selection: nothing becomes current or default.
    QCOMPARE(menu.defaultAction(), nullptr);
    QVERIFY(!action->isChecked());
}

// Every pick is reported, the same colour again included; the colour changes only once.
void TestColorRowMenu::pickingTheSameColorAgain()
{
    QWidget parent;
    ColorRowMenu menu(false, &parent);
    // The stored colour starts out invalid, so the first Red is a change and the second is not:
    // two picks, one change.
    QVERIFY(!menu.color().isValid());
    QSignalSpy picks(&menu, &ColorRowMenu::colorPicked);
    QSignalSpy changes(&menu, &ColorRowMenu::colorChanged);

    for (int i = 0; i < 2; ++i) {
        // A pick closes the menu, so it has to be popped up again for each round.
        menu.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(TestUtil::clickMenuEntry(&menu, QStringLiteral("Red")));
    }

    QCOMPARE(picks.count(), 2);
    QCOMPARE(picks.at(1).at(0).value<QColor>(), QColor(Qt::red));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(menu.color(), QColor(Qt::red));
    QCOMPARE(menu.defaultAction(), nullptr);
}

QTEST_MAIN(TestColorRowMenu)
#include "tst_colorrowmenu.moc"
