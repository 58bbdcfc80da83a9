// ColorRowMenu: the fixed "Color Rows" menu of palette swatches and what picking reports.

#include "menutesting.h"

#include <controls/colors/colorrowmenu.h>

#include <QtTest>

using namespace KIV::Common::Widgets::Controls;

class TestColorRowMenu : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void clickingAnEntry_data();
    void clickingAnEntry();
    void colorClickedWithoutAction();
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
    QCOMPARE(TestUtil::actionsText(menu.actions()),
             QStringLiteral("Black|White|Red|Dark Red|Green|Dark Green|Blue|Dark Blue|Cyan|"
                            "Dark Cyan|Magenta|Dark Magenta|Yellow|Dark Yellow|Gray|Dark Gray|"
                            "Light Gray"));
    for (const QAction *action : menu.actions()) {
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
    QTest::newRow("disabled menu") << true << QStringLiteral("Dark Yellow") << QColor();
}

void TestColorRowMenu::clickingAnEntry()
{
    QFETCH(bool, disabled);
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    QWidget parent;
    ColorRowMenu menu(disabled, &parent);
    QSignalSpy spy(&menu, &ColorRowMenu::colorChanged);

    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QAction *action = TestUtil::menuEntry(&menu, text);
    QVERIFY(action);
    QVERIFY(TestUtil::clickMenuEntry(&menu, text));

    if (!expected.isValid()) {
        QCOMPARE(spy.count(), 0);
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), expected);
    QVERIFY(!menu.isVisible());
    // The menu keeps no selection: nothing becomes current or default.
    QCOMPARE(menu.defaultAction(), nullptr);
    QVERIFY(!action->isChecked());
}

void TestColorRowMenu::colorClickedWithoutAction()
{
    QWidget parent;
    ColorRowMenu menu(false, &parent);
    QSignalSpy spy(&menu, &ColorRowMenu::colorChanged);
    const char *message =
        "ColorRowMenu::colorClicked: not called by a colour action; nothing is picked";
    QTest::ignoreMessage(QtWarningMsg, message);
    menu.colorClicked();
    // Called by something that is not an action: still nothing.
    QTimer timer;
    connect(&timer, &QTimer::timeout, &menu, &ColorRowMenu::colorClicked);
    timer.setSingleShot(true);
    QTest::ignoreMessage(QtWarningMsg, message);
    timer.start(0);
    QTRY_VERIFY(!timer.isActive());
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(TestColorRowMenu)
#include "tst_colorrowmenu.moc"
