// BorderStyleCombo and AlignmentComboBox: items, icons, values and the matching rules.

#include <controls/alignmentcombobox.h>
#include <controls/borderstylecombo.h>

#include <QSignalSpy>
#include <QtTest>

#include <utility>

using namespace KIV::Common::Widgets;
using namespace KIV::Common::Widgets::Controls;

Q_DECLARE_METATYPE(Qt::Alignment)

class TestBorderAlignmentPickers : public QObject
{
    Q_OBJECT

private slots:
    void borderItems();
    void setBorderStyle_data();
    void setBorderStyle();
    void alignmentItems();
    void alignmentItemData_data();
    void alignmentItemData();
    void setAlignment_data();
    void setAlignment();
    void alignmentTableFollowsIndex();
};

void TestBorderAlignmentPickers::borderItems()
{
    BorderStyleCombo combo;
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i) + QLatin1Char('=') + combo.itemData(i).toString();
    QCOMPARE(items.join(QLatin1Char('|')),
             QStringLiteral("Bottom=4|Top=8|Left=1|Right=2|=|No Border=0|All Borders=15"));
    QVERIFY(!combo.itemData(4).isValid());
    QCOMPARE(combo.itemData(4, Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("separator"));

    // Each choice shows its own picture from the bundle.
    const QStringList icons{QStringLiteral("bottom"),
                            QStringLiteral("top"),
                            QStringLiteral("left"),
                            QStringLiteral("right"),
                            QString(),
                            QStringLiteral("none"),
                            QStringLiteral("all")};
    for (int i = 0; i < combo.count(); ++i) {
        if (icons.at(i).isEmpty())
            continue;
        const QImage shown = combo.itemIcon(i).pixmap(16, 16).toImage();
        const QImage bundled =
            QIcon(QStringLiteral(":/formatting/borders/") + icons.at(i)).pixmap(16, 16).toImage();
        QVERIFY2(!shown.isNull(), qPrintable(icons.at(i)));
        QCOMPARE(shown, bundled);
    }

    QCOMPARE(combo.currentIndex(), 5);
    QCOMPARE(combo.currentText(), QStringLiteral("No Border"));
    QCOMPARE(combo.getBorderStyle(), QFlags<Borders>(NoBorder));

    combo.clear();
    QCOMPARE(combo.getBorderStyle(), QFlags<Borders>(NoBorder));
}

// start index, borders to set, then the expected current index and the indexes that the
// change signals reported.
void TestBorderAlignmentPickers::setBorderStyle_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("borders");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<QList<int>>("reported");

    QTest::newRow("all borders") << 5 << int(AllBorders) << 6 << QList<int>{6};
    QTest::newRow("top") << 5 << int(TopBorder) << 1 << QList<int>{1};
    QTest::newRow("left and top: no item") << 2 << int(LeftBorder | TopBorder) << 2 << QList<int>{};
    QTest::newRow("no border, not via the separator") << 0 << int(NoBorder) << 5 << QList<int>{5};
    QTest::newRow("already current") << 6 << int(AllBorders) << 6 << QList<int>{};
    QTest::newRow("16: no item") << 3 << 16 << 3 << QList<int>{};
}

void TestBorderAlignmentPickers::setBorderStyle()
{
    QFETCH(int, start);
    QFETCH(int, borders);
    QFETCH(int, expectedIndex);
    QFETCH(QList<int>, reported);

    BorderStyleCombo combo;
    combo.setCurrentIndex(start);
    QSignalSpy spy(&combo, qOverload<int>(&QComboBox::currentIndexChanged));
    combo.setBorderStyle(QFlags<Borders>(borders));
    QCOMPARE(combo.currentIndex(), expectedIndex);
    QList<int> seen;
    for (const QList<QVariant> &arguments : std::as_const(spy))
        seen << arguments.constFirst().toInt();
    QCOMPARE(seen, reported);
    QCOMPARE(int(combo.getBorderStyle()), combo.itemData(expectedIndex).toInt());
}

void TestBorderAlignmentPickers::alignmentItems()
{
    AlignmentComboBox combo;
    QStringList items;
    // Through the base class: the items' own user data.
    const QComboBox &base = combo;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i) + QLatin1Char('=') + base.itemData(i).toString();
    QCOMPARE(items.join(QLatin1Char('|')), QStringLiteral("Left=1|Center=132|Right=2"));
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.getAlignment(), Qt::Alignment(Qt::AlignLeft));
}

// The values each index stands for, whatever the role.
void TestBorderAlignmentPickers::alignmentItemData_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("values");

    QTest::newRow("left") << 0 << int(Qt::UserRole) << QStringLiteral("1,129");
    QTest::newRow("center") << 1 << int(Qt::UserRole) << QStringLiteral("132");
    QTest::newRow("right") << 2 << int(Qt::UserRole) << QStringLiteral("2,130");
    QTest::newRow("right, display role") << 2 << int(Qt::DisplayRole) << QStringLiteral("2,130");
    QTest::newRow("past the end") << 3 << int(Qt::UserRole) << QString();
    QTest::newRow("negative") << -1 << int(Qt::UserRole) << QString();
}

void TestBorderAlignmentPickers::alignmentItemData()
{
    QFETCH(int, index);
    QFETCH(int, role);
    QFETCH(QString, values);

    AlignmentComboBox combo;
    const QVariant data = combo.itemData(index, role);
    QCOMPARE(data.userType(), int(QMetaType::QVariantList));
    QStringList numbers;
    for (const QVariant &value : data.toList())
        numbers << QString::number(value.toInt());
    QCOMPARE(numbers.join(QLatin1Char(',')), values);
}

void TestBorderAlignmentPickers::setAlignment_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("changes");
    QTest::addColumn<Qt::Alignment>("got");

    QTest::newRow("right and vcenter")
        << 0 << (Qt::AlignRight | Qt::AlignVCenter) << 2 << 1 << Qt::Alignment(Qt::AlignRight);
    QTest::newRow("right") << 1 << Qt::Alignment(Qt::AlignRight) << 2 << 1
                           << Qt::Alignment(Qt::AlignRight);
    QTest::newRow("center") << 0 << Qt::Alignment(Qt::AlignCenter) << 1 << 1
                            << Qt::Alignment(Qt::AlignCenter);
    QTest::newRow("left and vcenter")
        << 2 << (Qt::AlignLeft | Qt::AlignVCenter) << 0 << 1 << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("hcenter alone: no item")
        << 2 << Qt::Alignment(Qt::AlignHCenter) << 2 << 0 << Qt::Alignment(Qt::AlignRight);
    QTest::newRow("justify: no item")
        << 1 << Qt::Alignment(Qt::AlignJustify) << 1 << 0 << Qt::Alignment(Qt::AlignCenter);
    QTest::newRow("already current")
        << 0 << Qt::Alignment(Qt::AlignLeft) << 0 << 0 << Qt::Alignment(Qt::AlignLeft);
}

void TestBorderAlignmentPickers::setAlignment()
{
    QFETCH(int, start);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(int, expectedIndex);
    QFETCH(int, changes);
    QFETCH(Qt::Alignment, got);

    AlignmentComboBox combo;
    combo.setCurrentIndex(start);
    QSignalSpy spy(&combo, qOverload<int>(&QComboBox::currentIndexChanged));
    combo.setAlignment(alignment);
    QCOMPARE(combo.currentIndex(), expectedIndex);
    QCOMPARE(spy.count(), changes);
    QCOMPARE(combo.getAlignment(), got);
}

// The accepted values follow the index, not the items: an item a host added has none, and the
// first index that accepts a value wins.
void TestBorderAlignmentPickers::alignmentTableFollowsIndex()
{
    AlignmentComboBox combo;
    combo.setCurrentIndex(-1);
    QCOMPARE(combo.getAlignment(), Qt::Alignment(Qt::AlignLeft));

    combo.addItem(QStringLiteral("Justify"), int(Qt::AlignJustify));
    combo.setCurrentIndex(3);
    QCOMPARE(combo.getAlignment(), Qt::Alignment(Qt::AlignLeft));
    combo.setAlignment(Qt::AlignJustify);
    QCOMPARE(combo.currentIndex(), 3);

    combo.insertItem(0, QStringLiteral("Right again"), int(Qt::AlignRight));
    combo.setCurrentIndex(3);
    combo.setAlignment(Qt::AlignLeft);
    QCOMPARE(combo.currentIndex(), 0);

    // Only indexes below count() are looked at.
    AlignmentComboBox shortened;
    shortened.removeItem(2);
    shortened.setCurrentIndex(1);
    QSignalSpy spy(&shortened, qOverload<int>(&QComboBox::currentIndexChanged));
    shortened.setAlignment(Qt::AlignRight);
    QCOMPARE(shortened.currentIndex(), 1);
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(TestBorderAlignmentPickers)
#include "tst_borderalignmentpickers.moc"
