// What every style picker shares, one row per picker: its items, the item current at first and
// its value, its minimum width, its own list delegate and the size of its rows, the value it
// reports without a current item, and when its ...Changed and ...Picked signals come.

#include "pickertesting.h"

#include <controls/pickers/alignmentcombobox.h>
#include <controls/pickers/arrowdelegate.h>
#include <controls/pickers/arrowstylecombobox.h>
#include <controls/pickers/borderstylecombobox.h>
#include <controls/pickers/brushstylecombobox.h>
#include <controls/pickers/brushstyledelegate.h>
#include <controls/pickers/linestylecombobox.h>
#include <controls/pickers/linestyledelegate.h>
#include <controls/pickers/lineweightcombobox.h>
#include <controls/pickers/lineweightdelegate.h>

#include <QListView>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using namespace KIV::Common::Widgets::Controls;

namespace {

using Make = std::function<std::unique_ptr<QComboBox>()>;

template <typename Picker>
Make make()
{
    return [] { return std::make_unique<Picker>(); };
}

// A spy on the signal the picker's USER property notifies through.
std::unique_ptr<QSignalSpy> changes(QComboBox *combo)
{
    return std::make_unique<QSignalSpy>(combo, combo->metaObject()->userProperty().notifySignal());
}

// The picker's value as its USER property holds it.
double value(const QComboBox &combo)
{
    return combo.metaObject()->userProperty().read(&combo).toDouble();
}

// The items as "text=data", the data read through QComboBox itself (AlignmentComboBox's own
// table is checked in tst_borderalignmentpickers).
QString items(const QComboBox &combo)
{
    return TestUtil::itemsText(combo);
}

} // namespace

Q_DECLARE_METATYPE(Make)

class TestPickers : public QObject
{
    Q_OBJECT

private slots:
    void startsAsDocumented_data() { rows(); }
    void startsAsDocumented();
    void ownDelegate_data() { rows(); }
    void ownDelegate();
    void valueWithoutCurrentItem_data() { rows(); }
    void valueWithoutCurrentItem();
    void changedOnlyForAnotherValue_data() { rows(); }
    void changedOnlyForAnotherValue();
    void keysPick_data() { rows(); }
    void keysPick();

private:
    static void rows();
};

// The picker; its items; the item current at first and the value; the minimum width; its own
// delegate's class and the size hint of every row (empty: Qt's delegate); the value without a
// current item.
void TestPickers::rows()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("current");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<QByteArray>("delegate");
    QTest::addColumn<QSize>("rowSize");
    QTest::addColumn<double>("none");

    const auto delegate = [](const QMetaObject &meta) { return QByteArray(meta.className()); };
    QTest::newRow("LineStyleComboBox")
        << make<LineStyleComboBox>() << QStringLiteral("None=0|=1|=2|=3|=4|=5") << 0
        << double(Qt::NoPen) << 80 << delegate(LineStyleDelegate::staticMetaObject) << QSize(80, 20)
        << double(Qt::NoPen);
    QTest::newRow("LineWeightComboBox")
        << make<LineWeightComboBox>() << QStringLiteral("1 pt=1|2 pt=2|3 pt=3|4 pt=4|5 pt=5|6 pt=6")
        << 0 << 1.0 << 80 << delegate(LineWeightDelegate::staticMetaObject) << QSize(80, 20) << 0.0;
    QTest::newRow("BrushStyleComboBox")
        << make<BrushStyleComboBox>()
        << QStringLiteral("No Brush=0|=1|=2|=3|=4|=5|=6|=7|=8|=9|=10|=11|=12|=13|=14") << 0
        << double(Qt::NoBrush) << 80 << delegate(BrushStyleDelegate::staticMetaObject)
        << QSize(80, 25) << double(Qt::NoBrush);
    QTest::newRow("ArrowStyleComboBox")
        << make<ArrowStyleComboBox>() << QStringLiteral("No Arrow=0|=1|=2|=3") << 0
        << double(KIV::Common::Widgets::NoArrow) << 50 << delegate(ArrowDelegate::staticMetaObject)
        << QSize(50, 20) << double(KIV::Common::Widgets::NoArrow);
    // The separator has no data.
    QTest::newRow("BorderStyleComboBox")
        << make<BorderStyleComboBox>()
        << QStringLiteral("Bottom=4|Top=8|Left=1|Right=2|=|No Border=0|All Borders=15") << 5
        << double(KIV::Common::Widgets::NoBorder) << 0 << QByteArray() << QSize()
        << double(KIV::Common::Widgets::NoBorder);
    QTest::newRow("AlignmentComboBox")
        << make<AlignmentComboBox>() << QStringLiteral("Left=1|Center=132|Right=2") << 0
        << double(Qt::AlignLeft) << 0 << QByteArray() << QSize() << double(Qt::AlignLeft);
}

void TestPickers::startsAsDocumented()
{
    QFETCH(Make, make);
    QFETCH(QString, items);
    QFETCH(int, current);
    QFETCH(double, value);
    QFETCH(int, minimumWidth);

    const std::unique_ptr<QComboBox> combo = make();
    QCOMPARE(::items(*combo), items);
    QCOMPARE(combo->currentIndex(), current);
    QCOMPARE(::value(*combo), value);
    QCOMPARE(combo->minimumWidth(), minimumWidth);
}

void TestPickers::ownDelegate()
{
    QFETCH(Make, make);
    QFETCH(QByteArray, delegate);
    QFETCH(QSize, rowSize);

    const std::unique_ptr<QComboBox> combo = make();
    QAbstractItemDelegate *installed = combo->itemDelegate();
    if (delegate.isEmpty()) {
        QVERIFY(!QByteArray(installed->metaObject()->className()).startsWith("KIV::"));
        return;
    }
    QCOMPARE(QByteArray(installed->metaObject()->className()), delegate);
    QCOMPARE(installed->parent(), combo.get());
    QListView view;
    for (int row = 0; row < combo->count(); ++row)
        QCOMPARE(installed->sizeHint(TestUtil::itemOption(&view, QSize(10, 10), false),
                                     combo->model()->index(row, 0)),
                 rowSize);
}

// Whether the current item went away or was never chosen.
void TestPickers::valueWithoutCurrentItem()
{
    QFETCH(Make, make);
    QFETCH(double, none);

    const std::unique_ptr<QComboBox> unselected = make();
    unselected->setCurrentIndex(3);
    unselected->setCurrentIndex(-1);
    QCOMPARE(value(*unselected), none);

    const std::unique_ptr<QComboBox> emptied = make();
    emptied->setCurrentIndex(2);
    emptied->clear();
    QCOMPARE(emptied->currentIndex(), -1);
    QCOMPARE(value(*emptied), none);
}

// Another item holding the same value is no change; losing the current item is one only when
// the value read without one differs.
void TestPickers::changedOnlyForAnotherValue()
{
    QFETCH(Make, make);
    QFETCH(int, current);
    QFETCH(double, value);
    QFETCH(double, none);

    const std::unique_ptr<QComboBox> combo = make();
    combo->addItem(QStringLiteral("again"), combo->itemData(current));
    const auto changed = changes(combo.get());
    QSignalSpy indexes(combo.get(), qOverload<int>(&QComboBox::currentIndexChanged));
    combo->setCurrentIndex(combo->count() - 1);
    QCOMPARE(indexes.count(), 1);
    QCOMPARE(::value(*combo), value);
    QCOMPARE(changed->count(), 0);

    combo->setCurrentIndex(1);
    QCOMPARE(changed->count(), 1);
    QCOMPARE(changed->takeFirst().at(0).toDouble(), ::value(*combo));
    // Every picker's second item holds another value than the one read without an item.
    combo->setCurrentIndex(-1);
    QCOMPARE(changed->count(), 1);
    QCOMPARE(changed->takeFirst().at(0).toDouble(), none);
    QCOMPARE(::value(*combo), none);
}

// The keys on the closed picker pick as the list does: Down picks the next item.
void TestPickers::keysPick()
{
    QFETCH(Make, make);
    QFETCH(int, current);

    QWidget window;
    const std::unique_ptr<QComboBox> combo = make();
    combo->setParent(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto changed = changes(combo.get());
    const QByteArray picked =
        QByteArray("2") + QByteArray(changed->signal()).replace("Changed(", "Picked(");
    QSignalSpy picks(combo.get(), picked.constData());
    QVERIFY(picks.isValid());

    combo->setFocus();
    QTest::keyClick(combo.get(), Qt::Key_Down);
    QVERIFY(combo->currentIndex() > current);
    QCOMPARE(picks.count(), 1);
    QCOMPARE(picks.takeFirst().at(0).toDouble(), value(*combo));
    QCOMPARE(changed->count(), 1);
}

QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
