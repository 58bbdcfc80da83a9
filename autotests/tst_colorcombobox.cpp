// ColorComboBox: the palette as items, reading and setting the colour, and the change signals a
// host connected to QComboBox receives.

#include <controls/colors/colorcombobox.h>

#include <QtTest>

using namespace KIV::Common::Widgets::Controls;

class TestColorComboBox : public QObject
{
    Q_OBJECT

private slots:
    void newComboBox();
    void setColor_data();
    void setColor();
    void lastMatchWinsWithOneSignal();
    void userPicksWithTheKeyboard();
    void noCurrentItem();
};

void TestColorComboBox::newComboBox()
{
    QWidget parent;
    ColorComboBox combo(&parent);
    QCOMPARE(combo.parent(), &parent);
    QCOMPARE(combo.count(), 17);
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.currentText(), QStringLiteral("Black"));
    QCOMPARE(combo.color(), QColor(Qt::black));
    QCOMPARE(combo.itemText(16), QStringLiteral("Light Gray"));
    // The colour sits under Qt::UserRole, the role in which addItem() stores its user data, so
    // items a host adds with a colour look like those of the palette.
    QCOMPARE(combo.itemData(16, Qt::UserRole).value<QColor>(), QColor(Qt::lightGray));
}

void TestColorComboBox::setColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("expectedText");
    // How often both the index signal and the colour signal are expected, counted from a combo box
    // already at red. Rows with 0 must leave red selected.
    QTest::addColumn<int>("changes");
    QTest::newRow("dark cyan") << QColor(Qt::darkCyan) << QStringLiteral("Dark Cyan") << 1;
    QTest::newRow("last entry") << QColor(Qt::lightGray) << QStringLiteral("Light Gray") << 1;
    QTest::newRow("current colour") << QColor(Qt::red) << QStringLiteral("Red") << 0;
    QTest::newRow("not in palette") << QColor(255, 165, 0) << QStringLiteral("Red") << 0;
    QTest::newRow("red with alpha") << QColor(255, 0, 0, 128) << QStringLiteral("Red") << 0;
    QTest::newRow("invalid") << QColor() << QStringLiteral("Red") << 0;
}

void TestColorComboBox::setColor()
{
    QFETCH(QColor, color);
    QFETCH(QString, expectedText);
    QFETCH(int, changes);
    QWidget parent;
    ColorComboBox combo(&parent);
    // Red instead of the initial black shows that an ignored colour keeps the selection and does
    // not fall back to the first item. It comes before the spies so that it is not counted.
    combo.setColor(Qt::red);
    QCOMPARE(combo.currentText(), QStringLiteral("Red"));
    // Qt 5 also has a QString overload of this signal, so the int one must be named.
    QSignalSpy spy(&combo, qOverload<int>(&QComboBox::currentIndexChanged));
    QSignalSpy colors(&combo, &ColorComboBox::colorChanged);
    QSignalSpy picks(&combo, &ColorComboBox::colorPicked);

    combo.setColor(color);

    QCOMPARE(combo.currentText(), expectedText);
    QCOMPARE(spy.count(), changes);
    QCOMPARE(colors.count(), changes);
    QCOMPARE(picks.count(), 0);
    QCOMPARE(combo.count(), 17);
    if (changes > 0)
        QCOMPARE(combo.color(), color);
}

void TestColorComboBox::lastMatchWinsWithOneSignal()
{
    QWidget parent;
    ColorComboBox combo(&parent);
    // A host may add items of its own; two more reds after the palette's.
    combo.addItem(QStringLiteral("Signal Red"), QColor(Qt::red));
    // The palette fills indexes 0 to 16, so the added items get 17 and 18. Red now matches at 2,
    // 17 and 18, and setColor() must go straight to 18 with one signal, not one per match.
    combo.addItem(QStringLiteral("Warning Red"), QColor(Qt::red));
    QSignalSpy indexSpy(&combo, qOverload<int>(&QComboBox::currentIndexChanged));
    QSignalSpy textSpy(&combo, &QComboBox::currentTextChanged);

    combo.setColor(Qt::red);

    QCOMPARE(combo.currentIndex(), 18);
    QCOMPARE(combo.currentText(), QStringLiteral("Warning Red"));
    QCOMPARE(indexSpy.count(), 1);
    QCOMPARE(indexSpy.at(0).at(0).toInt(), 18);
    QCOMPARE(textSpy.count(), 1);

    // Another red item is no other colour.
    QSignalSpy colors(&combo, &ColorComboBox::colorChanged);
    // The index moves from 18 to 2, but the colour is red at both, so colorChanged() stays silent.
    combo.setCurrentIndex(2);
    QCOMPARE(combo.currentText(), QStringLiteral("Red"));
    QCOMPARE(colors.count(), 0);
}

void TestColorComboBox::userPicksWithTheKeyboard()
{
    QWidget window;
    auto *combo = new ColorComboBox(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    combo->setFocus();
    // QComboBox sends activated() only for a user's choice, not for a change made by code, which
    // makes it the measure for colorPicked().
    QSignalSpy spy(combo, qOverload<int>(&QComboBox::activated));
    QSignalSpy picks(combo, &ColorComboBox::colorPicked);
    QSignalSpy colors(combo, &ColorComboBox::colorChanged);

    // Each key press moves one item and is a full pick without opening the list: from Black at
    // index 0 to 1, then to Red at 2.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);

    QCOMPARE(spy.count(), 2);
    QCOMPARE(picks.count(), 2);
    QCOMPARE(picks.at(1).at(0).value<QColor>(), QColor(Qt::red));
    QCOMPARE(colors.count(), 2);
    QCOMPARE(combo->currentText(), QStringLiteral("Red"));
    QCOMPARE(combo->color(), QColor(Qt::red));
}

void TestColorComboBox::noCurrentItem()
{
    QWidget parent;
    ColorComboBox combo(&parent);
    combo.setCurrentIndex(-1);
    QVERIFY(!combo.color().isValid());
    // With no current item the colour is still looked up among all items, so the selection
    // recovers.
    combo.setColor(Qt::blue);
    QCOMPARE(combo.currentText(), QStringLiteral("Blue"));
    combo.clear();
    QVERIFY(!combo.color().isValid());
    // After clear() there is nothing to match, so the index stays at -1 and the palette is not
    // filled in again.
    combo.setColor(Qt::blue);
    QCOMPARE(combo.currentIndex(), -1);
}

QTEST_MAIN(TestColorComboBox)
#include "tst_colorcombobox.moc"
