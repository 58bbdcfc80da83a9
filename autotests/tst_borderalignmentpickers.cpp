// BorderStyleComboBox and AlignmentComboBox: the separator, icons, and the alignment table with its
// matching rules. Items and values are checked with every picker's in tst_pickers, the setters in
// tst_valuewidgets.

#include <controls/pickers/alignmentcombobox.h>
#include <controls/pickers/borderstylecombobox.h>

#include <QSignalSpy>
#include <QtTest>

using namespace KIV::Common::Widgets;
using namespace KIV::Common::Widgets::Controls;

class TestBorderAlignmentPickers : public QObject
{
    Q_OBJECT

private slots:
    void borderItems();
    void acceptedAlignments_data();
    void acceptedAlignments();
    void alignmentTableFollowsIndex();
};

void TestBorderAlignmentPickers::borderItems()
{
    BorderStyleComboBox combo;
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

    QCOMPARE(combo.currentText(), QStringLiteral("No Border"));
    QCOMPARE(combo.borderStyle(), QFlags<Borders>(NoBorder));
}

// The values each index stands for.
void TestBorderAlignmentPickers::acceptedAlignments_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("values");

    QTest::newRow("left") << 0 << QStringLiteral("1,129");
    QTest::newRow("center") << 1 << QStringLiteral("132");
    QTest::newRow("right") << 2 << QStringLiteral("2,130");
    QTest::newRow("past the end") << 3 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TestBorderAlignmentPickers::acceptedAlignments()
{
    QFETCH(int, index);
    QFETCH(QString, values);

    AlignmentComboBox combo;
    QStringList numbers;
    for (const QVariant &value : combo.acceptedAlignments(index)) {
        QCOMPARE(value.userType(), int(QMetaType::Int));
        numbers << QString::number(value.toInt());
    }
    QCOMPARE(numbers.join(QLatin1Char(',')), values);
}

// The accepted values follow the index, not the items: an item a host added has none, and the
// first index that accepts a value wins.
void TestBorderAlignmentPickers::alignmentTableFollowsIndex()
{
    AlignmentComboBox combo;
    combo.setCurrentIndex(-1);
    QCOMPARE(combo.alignment(), Qt::Alignment(Qt::AlignLeft));

    combo.addItem(QStringLiteral("Justify"), int(Qt::AlignJustify));
    combo.setCurrentIndex(3);
    QCOMPARE(combo.alignment(), Qt::Alignment(Qt::AlignLeft));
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
