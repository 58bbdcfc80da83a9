// SortableComboBox: the order a user sees and which item is current.

#include <controls/general/sortablecombobox.h>

#include <QtTest>

using KIV::Common::Widgets::Controls::SortableComboBox;

namespace {

// The items as shown, the current one in brackets: "A|[B]|C".
QString shown(const QComboBox &combo)
{
    // An empty box gives an empty string, since the loop never runs, and a box without a current
    // item (index -1) shows no brackets.
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << (i == combo.currentIndex()
                      ? QLatin1Char('[') + combo.itemText(i) + QLatin1Char(']')
                      : combo.itemText(i));
    return texts.join(QLatin1Char('|'));
}

QStringList split(const QString &list)
{
    // Without SkipEmptyParts an empty string would split into one empty text, and the row "empty
    // list" would add a blank item instead of none.
    return list.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs the private slots as tests, except those ending in _data, whose rows feed the test
// of the same name. Each test run builds its own combo box, so no row depends on an earlier one.
class TestSortableComboBox : public QObject
{
    Q_OBJECT

private slots:
    void orderAndSelection_data();
    void orderAndSelection();
    void equalItemsMadeCurrentOnce_data();
    void equalItemsMadeCurrentOnce();
    void userPicksFromSortedList();
};

void TestSortableComboBox::orderAndSelection_data()
{
    QTest::addColumn<QString>("sorted");   // passed to addAndSortItems first
    QTest::addColumn<QString>("selected"); // then each passed to addAndSelectItem
    QTest::addColumn<QString>("select");   // then passed to selectItem, when not empty
    QTest::addColumn<QString>("expected");

    // The first item of an empty box becomes current and stays current while sorting.
    QTest::newRow("sorted on adding") << "C|A|B"
                                      << ""
                                      << ""
                                      << "A|B|[C]";
    // All three inputs are empty, so only addAndSortItems runs, with an empty list, and shown()
    // finds no item.
    QTest::newRow("empty list") << ""
                                << ""
                                << ""
                                << "";
    QTest::newRow("select") << "C|A|B"
                            << ""
                            << "A"
                            << "[A]|B|C";
    QTest::newRow("added item selected") << "C|A"
                                         << "B"
                                         << ""
                                         << "A|[B]|C";
    // Each addition takes over as the current item, so the last one, 0, ends up current. As a
    // character it sorts before the letters.
    QTest::newRow("later insertions stay sorted") << "C|A"
                                                  << "D|B|0"
                                                  << ""
                                                  << "[0]|A|B|C|D";
    // The added B goes behind the B already there, so index 2 becomes current and not 1.
    QTest::newRow("duplicate selects the later one") << "A|B|C"
                                                     << "B"
                                                     << ""
                                                     << "A|B|[B]|C";
    QTest::newRow("select picks the last equal") << "B|A|B|B"
                                                 << ""
                                                 << "B"
                                                 << "A|B|B|[B]";
    // B went in first and is therefore current. A text that no item has must leave it so rather
    // than clear the selection.
    QTest::newRow("select without match keeps current") << "B|A"
                                                        << ""
                                                        << "Z"
                                                        << "A|[B]";
    QTest::newRow("select is exact") << "alpha|Alpha"
                                     << ""
                                     << "alp"
                                     << "Alpha|[alpha]";
    // Upper-case letters have the lower character codes, so B comes before a. An order that
    // ignored case would put a and A side by side.
    QTest::newRow("case-sensitive order") << "b|B|a|A"
                                          << ""
                                          << "a"
                                          << "A|B|[a]|b";
    QTest::newRow("first item into empty box") << ""
                                               << "only"
                                               << ""
                                               << "[only]";
}

void TestSortableComboBox::orderAndSelection()
{
    QFETCH(QString, sorted);
    QFETCH(QString, selected);
    QFETCH(QString, select);
    QFETCH(QString, expected);

    SortableComboBox combo;
    const QStringList items = split(sorted);
    combo.addAndSortItems(items);
    for (const QString &text : split(selected))
        combo.addAndSelectItem(text);
    // An empty cell means that selectItem is not called, not that an item with empty text is
    // looked for.
    if (!select.isEmpty())
        combo.selectItem(select);
    QCOMPARE(shown(combo), expected);
}

void TestSortableComboBox::equalItemsMadeCurrentOnce_data()
{
    // "adding" picks the method under test. "expected" holds the box before and after the call, so
    // a wrong starting state fails as well.
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("expected");
    QTest::newRow("addAndSelectItem") << true << "[A]|B|B|B|C -> A|B|B|B|[B]|C";
    QTest::newRow("selectItem") << false << "[A]|B|B|B|C -> A|B|B|[B]|C";
}

void TestSortableComboBox::equalItemsMadeCurrentOnce()
{
    QFETCH(bool, adding);
    QFETCH(QString, expected);

    SortableComboBox combo;
    // Sorted, these are A, B, B, B, C, with B at 1, 2 and 3. Making each match current in turn
    // would end at the right item but signal three times.
    combo.addAndSortItems({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("B"),
                           QStringLiteral("A"), QStringLiteral("B")});
    combo.selectItem(QStringLiteral("A"));
    const QString before = shown(combo);
    // The spies are attached only now, so that filling the box and choosing A are not counted.
    // QOverload picks the int form of a signal that Qt 5 also has with a QString.
    QSignalSpy indexChanged(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy textChanged(&combo, &QComboBox::currentTextChanged);
    // The new B goes in at index 4, behind the current A at 0, so the insertion shifts no current
    // index and only the selection has a reason to signal.
    if (adding)
        combo.addAndSelectItem(QStringLiteral("B"));
    else
        combo.selectItem(QStringLiteral("B"));
    QCOMPARE(before + QStringLiteral(" -> ") + shown(combo), expected);
    QCOMPARE(indexChanged.count(), 1);
    QCOMPARE(indexChanged.at(0).at(0).toInt(), combo.currentIndex());
    QCOMPARE(textChanged.count(), 1);
}

void TestSortableComboBox::userPicksFromSortedList()
{
    SortableComboBox combo;
    QStringList items{QStringLiteral("pear"), QStringLiteral("apple"), QStringLiteral("fig")};
    combo.addAndSortItems(items);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.setFocus();
    combo.selectItem(QStringLiteral("apple"));
    // In the order given, fig would be last and the second Down would have nowhere to go. Only in
    // the sorted list does pear follow it.
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.currentText(), QStringLiteral("fig"));
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.currentText(), QStringLiteral("pear"));
    // banana lands at index 1, between apple and fig, so Up must continue from its sorted place
    // and reach apple.
    combo.addAndSelectItem(QStringLiteral("banana"));
    QCOMPARE(shown(combo), QStringLiteral("apple|[banana]|fig|pear"));
    QTest::keyClick(&combo, Qt::Key_Up);
    QCOMPARE(combo.currentText(), QStringLiteral("apple"));
}

// Supplies main() with the application object. The .moc include below is needed because a class
// with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(TestSortableComboBox)
#include "tst_sortablecombobox.moc"
