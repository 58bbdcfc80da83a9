// BlankRowModel and BlankRowProxyModel over a QStandardItemModel: prompts, pending values,
// completing edits, refused records, and the blank row at every entry point a view calls.

#include "modeltesting.h"

#include <itemmodels/blankrowmodel.h>
#include <itemmodels/blankrowproxymodel.h>

#include <QAbstractItemModelTester>
#include <QColor>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using KIV::Common::Widgets::ItemModels::BlankRowColumnArg;
using KIV::Common::Widgets::ItemModels::BlankRowModel;
using KIV::Common::Widgets::ItemModels::BlankRowProxyModel;
using TestUtil::modelText;
using TestUtil::rowText;

namespace {

// A source that can refuse to grow or to take one particular value, as a database would.
class RefusingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    // When true, insertRows() returns before reaching the base class, so no row appears and no
    // insertion signal is sent.
    bool refuseInsert = false;
    // Compared as text in setData() whatever the cell or role. While it is empty nothing is
    // refused, so writing an empty value is always passed on to the base class.
    QString refusedValue;
    bool refuseSubmit = false;

    // The base call comes second in the condition, so a refusal leaves the row count as it was
    // instead of growing the model and reporting failure afterwards.
    bool insertRows(int row, int count, const QModelIndex &parent) override
    {
        return !refuseInsert && QStandardItemModel::insertRows(row, count, parent);
    }
    // A refused value leaves the cell as it was and sends no dataChanged. Other values of the same
    // record still go through, which lets a test fail a record halfway: refusing "note" still lets
    // "Dee" be stored.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!refusedValue.isEmpty() && value.toString() == refusedValue)
            return false;
        return QStandardItemModel::setData(index, value, role);
    }
    // Answers for the whole model without touching any item: values already written stay in place
    // even when this returns false.
    bool submit() override { return !refuseSubmit; }
    // Counts the call and restores nothing, so a test can see that the source was told to drop its
    // changes, while a value written before stays readable.
    void revert() override { ++reverts; }
    int reverts = 0;
};

// Contacts: name, e-mail, note and a fourth column the blank row has no argument for.
void fillContacts(QStandardItemModel *model)
{
    // Rows are split at line breaks and cells at '|'. Ada's double bar is an empty note. With
    // three records at rows 0 to 2, the blank row of a model on top is row 3, the number used
    // throughout the tests.
    TestUtil::fillModel(
        model,
        QStringLiteral("Ada|ada@example.org||x\nBob|bob@example.org|met|y\nCy|cy@example.org||z"),
        4);
}

// Arguments for the first three columns, each with its prompt, whether it can be edited and
// whether a record needs it. The note stays optional in every combination, so with both parameters
// false no column is required.
QList<BlankRowColumnArg> contactColumns(bool nameRequired = true, bool emailRequired = true)
{
    return {{QStringLiteral("Click to add a name"), true, nameRequired},
            {QStringLiteral("E-mail"), true, emailRequired},
            {QStringLiteral("Note"), true, false}};
}

// The blank row as rowText() gives it when nothing is typed. The bar at the end belongs to the
// fourth column, which has no argument and shows an empty string.
const QString Prompts = QStringLiteral("Click to add a name|E-mail|Note|");

// Appends to `log` one line per structure or header signal of `model`, as "rowsInserted 0-2".
void logStructure(QAbstractItemModel *model, QStringList *log)
{
    // Builds one handler per signal name. Both pointers are captured by value: `what` points to a
    // string literal, which lasts for the whole run, but `log` has to outlive any signal the model
    // still sends. The parent index is ignored, so a change below a record would be logged like
    // one at the top level.
    const auto range = [log](const char *what) {
        return [log, what](const QModelIndex &, int first, int last) {
            *log << QStringLiteral("%1 %2-%3")
                        .arg(QLatin1String(what), QString::number(first), QString::number(last));
        };
    };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model, range("rowsInserted"));
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, range("rowsRemoved"));
    QObject::connect(model, &QAbstractItemModel::columnsInserted, model, range("columnsInserted"));
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, model, range("columnsRemoved"));
    // A reset carries no range, so its name alone is logged. It still takes its place in the list,
    // which shows whether it came before or after an insertion.
    QObject::connect(model, &QAbstractItemModel::modelReset, model,
                     [log] { *log << QStringLiteral("modelReset"); });
    // The orientation is written as its number, 1 for horizontal and 2 for vertical, so a change
    // of the horizontal headers 0 to 3 reads "headerDataChanged 1 0-3".
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, model,
                     [log](Qt::Orientation orientation, int first, int last) {
                         *log << QStringLiteral("headerDataChanged %1 %2-%3")
                                     .arg(QString::number(orientation), QString::number(first),
                                          QString::number(last));
                     });
}

} // namespace

// Each private slot is a test that Qt Test finds by name and runs by itself. A slot ending in
// _data fills a table first, and the slot of the same name without the ending then runs once per
// table row. Every test builds its own source and models on the stack, source first, so that the
// source is destroyed after the models that read from it.
class TestBlankRowModel : public QObject
{
    Q_OBJECT

private slots:
    void blankRowShowsPrompts();
    void flagsOfTheBlankRow();
    void withoutSource();
    void bothParents();
    void edits_data();
    void edits();
    void blankRowRepaints();
    void refusedRecordIsTakenBack_data();
    void refusedRecordIsTakenBack();
    void refusedEditIsReported_data();
    void refusedEditIsReported();
    void blankRowAtEveryEntryPoint();
    void dragData();
    void blankRowSurvivesLayoutChange();
    void passesModelTester();
    void proxyKeepsBlankRow();
    void proxySortsBlankRowLikeAnyRow();
    void proxyPassesModelTester();
    void emptiedSourceRefills_data();
    void emptiedSourceRefills();
};

void TestBlankRowModel::blankRowShowsPrompts()
{
    QStandardItemModel source;
    fillContacts(&source);
    BlankRowModel model(contactColumns());
    model.setSourceModel(&source);

    // Three records and the blank row; the columns are those of the source, not the three that
    // have arguments.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(rowText(&model, 1), QStringLiteral("Bob|bob@example.org|met|y"));
    QCOMPARE(rowText(&model, 3), Prompts);
    for (int column = 0; column < 4; ++column) {
        const QModelIndex cell = model.index(3, column);
        // The type is checked as well as the text, because the fourth column has no prompt and
        // must still give an empty string, not an invalid value.
        QCOMPARE(cell.data(Qt::DisplayRole).userType(), int(QMetaType::QString));
        QCOMPARE(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::lightGray));
        // The prompt is for display alone. If the edit role returned it, an editor opened on the
        // cell would start with the prompt as though someone had typed it.
        QVERIFY(!cell.data(Qt::EditRole).isValid());
        QVERIFY(!cell.data(Qt::ToolTipRole).isValid());
    }
    // Records keep the source's looks.
    QVERIFY(!model.index(0, 0).data(Qt::ForegroundRole).isValid());
    QCOMPARE(model.index(0, 0).data(Qt::EditRole).toString(), QStringLiteral("Ada"));
}

void TestBlankRowModel::flagsOfTheBlankRow()
{
    QStandardItemModel source;
    fillContacts(&source);
    // The list is changed before the model is built from it: the note becomes read-only here,
    // while name and e-mail keep their settings.
    QList<BlankRowColumnArg> columns = contactColumns();
    columns[2].editable = false;
    BlankRowModel model(columns);
    model.setSourceModel(&source);

    // Compared as a whole set, so an additional flag such as Qt::ItemIsDragEnabled on the blank
    // row would fail the test too.
    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    QCOMPARE(model.flags(model.index(3, 0)), editable);
    QCOMPARE(model.flags(model.index(3, 1)), editable);
    // A cell that cannot be edited loses Qt::ItemIsEnabled along with Qt::ItemIsEditable and can
    // merely be selected.
    QCOMPARE(model.flags(model.index(3, 2)), Qt::ItemFlags(Qt::ItemIsSelectable));
    // No argument for the fourth column: shown empty, not editable.
    QCOMPARE(model.flags(model.index(3, 3)), Qt::ItemFlags(Qt::ItemIsSelectable));
    // The read-only note applies to the blank row alone: in Bob's record the same column keeps the
    // flags of the source.
    QCOMPARE(model.flags(model.index(1, 2)), source.flags(source.index(1, 2)));
}

void TestBlankRowModel::withoutSource()
{
    BlankRowModel model(contactColumns());
    // The blank row needs a source: without one the count is 0, not 1. An empty source is a
    // different case and does show the row, as passesModelTester() checks.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.index(0, 0).isValid());
    QVERIFY(!model.hasChildren());
    // The invalid index is what index(0, 0) returns here, so a caller that does not check it gets
    // false instead of a stored value.
    QVERIFY(!model.setData(QModelIndex(), QStringLiteral("Ada")));
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    // The tester runs its checks as soon as it is constructed, so it covers the model without a
    // source even though nothing changes afterwards.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestBlankRowModel::bothParents()
{
    // parent() without an argument is the QObject's owner, parent(index) the index one level up. A
    // class that overrides the second hides the first unless it brings it back, so both are called
    // on the concrete type here.
    QObject owner;
    BlankRowModel model(contactColumns(), &owner);
    QCOMPARE(model.parent(), &owner);
    QStandardItemModel source;
    fillContacts(&source);
    // Puts a child below Ada, so that parent(index) has a valid answer to give and not just the
    // invalid index of a top-level cell.
    source.item(0)->appendRow(new QStandardItem(QStringLiteral("note")));
    model.setSourceModel(&source);
    const QModelIndex note = model.index(0, 0, model.index(0, 0));
    QCOMPARE(note.data().toString(), QStringLiteral("note"));
    QCOMPARE(model.parent(note), model.index(0, 0));
}

void TestBlankRowModel::edits_data()
{
    // The letters are looked up one by one in edits(), so "-" stands for no required column simply
    // because it contains neither letter.
    QTest::addColumn<QString>("required");  // "NE": name and e-mail required, "-": none
    QTest::addColumn<QStringList>("edits"); // "column=value" typed into the blank row in turn
    // One letter for each edit: 'f' while a value is merely kept in the blank row, 't' for the
    // edit that stored a record. A kept value thus gives false although it was accepted.
    QTest::addColumn<QString>("results");   // setData's results, 't' or 'f'
    QTest::addColumn<QString>("added");     // source rows added, one per line
    QTest::addColumn<QString>("blankRow");

    QTest::newRow("first required value waits")
        << QStringLiteral("NE") << QStringList{QStringLiteral("0=Dee")} << QStringLiteral("f")
        << QStringLiteral("") << QStringLiteral("Dee|E-mail|Note|");
    QTest::newRow("second required value creates the record")
        << QStringLiteral("NE")
        << QStringList{QStringLiteral("0=Dee"), QStringLiteral("1=dee@example.org")}
        << QStringLiteral("ft") << QStringLiteral("Dee|dee@example.org||") << Prompts;
    // The order of typing does not matter: the note waits through two edits and is written
    // together with the name once that completes the required pair.
    QTest::newRow("optional value first, written with the rest")
        << QStringLiteral("NE")
        << QStringList{QStringLiteral("2=new"), QStringLiteral("1=dee@example.org"),
                       QStringLiteral("0=Dee")}
        << QStringLiteral("fft") << QStringLiteral("Dee|dee@example.org|new|") << Prompts;
    QTest::newRow("a later value replaces an earlier one")
        << QStringLiteral("NE")
        << QStringList{QStringLiteral("0=Dee"), QStringLiteral("0=Eve"),
                       QStringLiteral("1=eve@example.org")}
        << QStringLiteral("fft") << QStringLiteral("Eve|eve@example.org||") << Prompts;
    // A typed empty value differs from no value: the cell shows empty in place of its prompt, and
    // the name typed before it is gone.
    QTest::newRow("empty value replaces the prompt and creates nothing")
        << QStringLiteral("NE") << QStringList{QStringLiteral("0=Dee"), QStringLiteral("0=")}
        << QStringLiteral("ff") << QStringLiteral("") << QStringLiteral("|E-mail|Note|");
    QTest::newRow("empty required value blocks the record")
        << QStringLiteral("NE")
        << QStringList{QStringLiteral("0="), QStringLiteral("1=dee@example.org")}
        << QStringLiteral("ff") << QStringLiteral("") << QStringLiteral("|dee@example.org|Note|");
    // With nothing required, one value that is not empty is enough, and the cells left alone are
    // stored empty, not filled with their prompts.
    QTest::newRow("no required columns: first value creates")
        << QStringLiteral("-") << QStringList{QStringLiteral("2=just a note")}
        << QStringLiteral("t") << QStringLiteral("||just a note|") << Prompts;
    QTest::newRow("no required columns: an empty value does not")
        << QStringLiteral("-") << QStringList{QStringLiteral("2=")} << QStringLiteral("f")
        << QStringLiteral("") << QStringLiteral("Click to add a name|E-mail||");
    // The second record is typed e-mail first. Its first edit gives 'f', which shows that the name
    // of the first record was forgotten: a leftover "Dee" would have completed the record at once.
    QTest::newRow("two records in a row")
        << QStringLiteral("NE")
        << QStringList{QStringLiteral("0=Dee"), QStringLiteral("1=d@example.org"),
                       QStringLiteral("1=e@example.org"), QStringLiteral("0=Eve")}
        << QStringLiteral("ftft") << QStringLiteral("Dee|d@example.org||\nEve|e@example.org||")
        << Prompts;
}

void TestBlankRowModel::edits()
{
    QFETCH(QString, required);
    QFETCH(QStringList, edits);
    QFETCH(QString, results);
    QFETCH(QString, added);
    QFETCH(QString, blankRow);

    QStandardItemModel source;
    fillContacts(&source);
    // Taken before the first edit, so the comparison below also notices a change to one of the
    // existing records.
    const QString before = modelText(&source);
    BlankRowModel model(
        contactColumns(required.contains(QLatin1Char('N')), required.contains(QLatin1Char('E'))));
    model.setSourceModel(&source);
    // Checks the model's consistency again at each change it announces, so an insertion signalled
    // wrongly fails here even if the final text is right.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy refused(&model, &BlankRowModel::editRefused);

    QString got;
    for (const QString &edit : edits) {
        const int column = edit.section(QLatin1Char('='), 0, 0).toInt();
        const QString value = edit.section(QLatin1Char('='), 1);
        // The last row is looked up anew for every edit, because a completed record pushes the
        // blank row down: in "two records in a row" the first two edits go to row 3 and the next
        // two to row 4.
        got += model.setData(model.index(model.rowCount() - 1, column), value) ? QLatin1Char('t')
                                                                               : QLatin1Char('f');
    }
    QCOMPARE(got, results);
    // A record still incomplete is no refusal.
    QCOMPARE(refused.count(), 0);
    QCOMPARE(modelText(&source), added.isEmpty() ? before : before + QLatin1Char('\n') + added);
    QCOMPARE(rowText(&model, model.rowCount() - 1), blankRow);
    // The blank row stays a single one, whether or not a record was added.
    QCOMPARE(model.rowCount(), source.rowCount() + 1);
}

void TestBlankRowModel::blankRowRepaints()
{
    QStandardItemModel source;
    fillContacts(&source);
    BlankRowModel model(contactColumns());
    model.setSourceModel(&source);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // The e-mail alone does not complete the record, so this edit has to repaint one cell and
    // nothing else.
    model.setData(model.index(3, 1), QStringLiteral("dee@example.org"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(3, 1));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(3, 1));
    changed.clear();

    QVERIFY(model.setData(model.index(3, 0), QStringLiteral("Dee")));
    // The typed cell, the record's cells as they are written, then the emptied blank row.
    const auto cells = [](const QList<QVariant> &arguments) {
        // The spy keeps plain indexes, not persistent ones, so the row is the one at the time of
        // the signal. The typed cell is still reported as row 3, although that row has since
        // become Dee's record.
        const QModelIndex from = arguments.at(0).toModelIndex();
        const QModelIndex to = arguments.at(1).toModelIndex();
        return QStringLiteral("%1,%2-%3,%4")
            .arg(from.row())
            .arg(from.column())
            .arg(to.row())
            .arg(to.column());
    };
    // Just a lower limit, since the number of signals sent while the record's cells are written is
    // left open. What is fixed is the first, for the typed cell, and the last, for the whole blank
    // row at its new place, row 4.
    QVERIFY(changed.count() >= 2);
    QCOMPARE(cells(changed.first()), QStringLiteral("3,0-3,0"));
    QCOMPARE(cells(changed.last()), QStringLiteral("4,0-4,3"));
    QCOMPARE(rowText(&model, 4), Prompts);
}

void TestBlankRowModel::refusedRecordIsTakenBack_data()
{
    // Each row of the table fails a different step of storing a record: adding the row, writing a
    // value, or submitting. The later the step, the more has to be undone in the source.
    QTest::addColumn<bool>("refuseInsert");
    QTest::addColumn<QString>("refusedValue");
    QTest::addColumn<bool>("refuseSubmit");

    QTest::newRow("insertion refused") << true << QString() << false;
    // The row names go by column, name first and note last, although the test types the note
    // before the name.
    QTest::newRow("first written value refused") << false << QStringLiteral("Dee") << false;
    QTest::newRow("last written value refused") << false << QStringLiteral("note") << false;
    QTest::newRow("submit refused") << false << QString() << true;
}

void TestBlankRowModel::refusedRecordIsTakenBack()
{
    QFETCH(bool, refuseInsert);
    QFETCH(QString, refusedValue);
    QFETCH(bool, refuseSubmit);

    RefusingModel source;
    fillContacts(&source);
    const QString before = modelText(&source);
    BlankRowModel model(contactColumns());
    model.setSourceModel(&source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The refusals are switched on after the contacts are loaded and the model is attached, so
    // they can affect nothing but the edits below.
    source.refuseInsert = refuseInsert;
    source.refusedValue = refusedValue;
    source.refuseSubmit = refuseSubmit;
    QSignalSpy refused(&model, &BlankRowModel::editRefused);

    // Two values that do not complete the record: both return false without a signal, so false
    // alone does not tell a waiting value from a refused one. The signal does.
    QVERIFY(!model.setData(model.index(3, 2), QStringLiteral("note")));
    QVERIFY(!model.setData(model.index(3, 0), QStringLiteral("Dee")));
    QCOMPARE(refused.count(), 0);
    QVERIFY(!model.setData(model.index(3, 1), QStringLiteral("dee@example.org")));
    // Whichever step failed, the source must read as before, with no half-filled fourth record
    // left behind. The blank row keeps the three typed values so that nobody has to enter them
    // again.
    QCOMPARE(modelText(&source), before);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(rowText(&model, 3), QStringLiteral("Dee|dee@example.org|note|"));
    // Reported at the cell whose edit completed the record, which stays typed there.
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.first().first().toModelIndex(), model.index(3, 1));

    // Once the source takes it, the next completing edit stores everything that was typed.
    source.refuseInsert = false;
    source.refusedValue.clear();
    source.refuseSubmit = false;
    // Typing the e-mail again is enough, because name and note are still kept in the blank row.
    // The refusal count stays at 1, as a stored record reports nothing.
    QVERIFY(model.setData(model.index(3, 1), QStringLiteral("dee@example.org")));
    QCOMPARE(modelText(&source), before + QStringLiteral("\nDee|dee@example.org|note|"));
    QCOMPARE(rowText(&model, 4), Prompts);
    QCOMPARE(refused.count(), 1);
}

void TestBlankRowModel::refusedEditIsReported_data()
{
    QTest::addColumn<QString>("refusedValue");
    QTest::addColumn<bool>("refuseSubmit");
    QTest::addColumn<bool>("written"); // setData's result
    QTest::addColumn<bool>("submitted");
    QTest::addColumn<QString>("reported"); // the cells reported refused, as "row,column"
    QTest::addColumn<int>("reverts");      // how often the source was told to drop its changes

    QTest::newRow("taken") << QString() << false << true << true << QString() << 0;
    // The refusal comes from setData() itself. Nothing was written, so the submit() that follows
    // succeeds and there is nothing to revert.
    QTest::newRow("value refused")
        << QStringLiteral("changed") << false << false << true << QStringLiteral("1,2") << 0;
    // The value was written before submit() failed, so the source is told once to revert. submit()
    // has no index parameter, so the reported cell 1,2 has to be that of the edit before it.
    QTest::newRow("submit refused")
        << QString() << true << true << false << QStringLiteral("1,2") << 1;
}

void TestBlankRowModel::refusedEditIsReported()
{
    QFETCH(QString, refusedValue);
    QFETCH(bool, refuseSubmit);
    QFETCH(bool, written);
    QFETCH(bool, submitted);
    QFETCH(QString, reported);
    QFETCH(int, reverts);

    RefusingModel source;
    fillContacts(&source);
    BlankRowModel model(contactColumns());
    model.setSourceModel(&source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    source.refusedValue = refusedValue;
    source.refuseSubmit = refuseSubmit;
    QSignalSpy refused(&model, &BlankRowModel::editRefused);

    // The edit goes to Bob's note, an existing record, and submit() is called separately, as a
    // view does when it has finished with a row. The spy covers both calls, so a cell reported by
    // each of them would appear twice in the joined text.
    QCOMPARE(model.setData(model.index(1, 2), QStringLiteral("changed")), written);
    QCOMPARE(model.submit(), submitted);
    QStringList cells;
    for (const QList<QVariant> &arguments : refused) {
        const QModelIndex index = arguments.first().toModelIndex();
        cells << QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
    }
    QCOMPARE(cells.join(QLatin1Char(' ')), reported);
    QCOMPARE(source.reverts, reverts);
    // After a refused submit the row still reads "changed", because RefusingModel::revert() counts
    // the call and puts nothing back.
    QCOMPARE(rowText(&model, 1), written ? QStringLiteral("Bob|bob@example.org|changed|y")
                                         : QStringLiteral("Bob|bob@example.org|met|y"));
}

void TestBlankRowModel::blankRowAtEveryEntryPoint()
{
    QStandardItemModel source;
    fillContacts(&source);
    // Gives the first record a header of its own, so that the check below can tell a header passed
    // on from the source from the missing one of the blank row.
    source.setHeaderData(0, Qt::Vertical, QStringLiteral("first"));
    BlankRowModel model(contactColumns());
    model.setSourceModel(&source);
    // Two neighbouring cells in the same column, the e-mail of the blank row and that of Cy, so
    // each call can be tried on either side of the border.
    const QModelIndex blank = model.index(3, 1);
    const QModelIndex record = model.index(2, 1);

    QVERIFY(blank.isValid());
    QVERIFY(!model.index(3, 4).isValid()); // beyond the source's columns
    QVERIFY(!model.index(4, 0).isValid());
    QVERIFY(!model.index(3, 0, record).isValid()); // no blank row below a record
    // The blank row is an ordinary top-level row without children: the next four calls have to
    // agree on that, or a tree view would offer to expand it.
    QVERIFY(!model.parent(blank).isValid());
    QCOMPARE(model.rowCount(blank), 0);
    QCOMPARE(model.columnCount(blank), 0);
    QVERIFY(!model.hasChildren(blank));
    QVERIFY(!model.canFetchMore(blank));
    // The blank row has no counterpart in the source, hence the invalid index. Code that maps an
    // index has to expect this; a record maps there and back unchanged.
    QVERIFY(!model.mapToSource(blank).isValid());
    QCOMPARE(model.mapToSource(record), source.index(2, 1));
    QCOMPARE(model.mapFromSource(source.index(2, 1)), record);
    QCOMPARE(model.buddy(blank), blank);
    // Siblings have to work across the border in both directions. The source knows nothing of row
    // 3, so asking it for the sibling of a record would find no blank row.
    QCOMPARE(model.sibling(3, 0, record), model.index(3, 0));
    QCOMPARE(model.sibling(0, 2, blank), model.index(0, 2));
    QCOMPARE(blank.siblingAtColumn(0).data().toString(), QStringLiteral("Click to add a name"));

    const QMap<int, QVariant> item = model.itemData(blank);
    QCOMPARE(item.value(Qt::DisplayRole).toString(), QStringLiteral("E-mail"));
    QCOMPARE(item.value(Qt::ForegroundRole).value<QColor>(), QColor(Qt::lightGray));
    // For screen readers the prompt is the description of a cell named blank.
    QCOMPARE(item.value(Qt::AccessibleTextRole).toString(), QStringLiteral("Blank"));
    QCOMPARE(item.value(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("E-mail"));
    // Display, foreground and the two accessibility roles, and no more. The edit role is missing
    // while nothing is typed, so copying these items does not carry the prompt along as a value.
    QCOMPARE(item.size(), 4);

    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("first"));
    QVERIFY(!model.headerData(3, Qt::Vertical).isValid());
    QCOMPARE(model.headerData(1, Qt::Horizontal), source.headerData(1, Qt::Horizontal));

    // Searching sees the blank row and wraps around from it.
    QCOMPARE(model.match(model.index(0, 1), Qt::DisplayRole, QStringLiteral("E-m")),
             QModelIndexList{blank});
    QCOMPARE(model.match(blank, Qt::DisplayRole, QStringLiteral("ada@")),
             QModelIndexList{model.index(0, 1)});

    // The blank row is no record: it cannot be removed or selected into the source.
    QVERIFY(!model.removeRow(3));
    // This range covers Cy and the blank row. It is refused as a whole instead of being cut down
    // to Cy, so the source still has three records below.
    QVERIFY(!model.removeRows(2, 2));
    // Nor can it hold rows or columns: they would land at the source's top level.
    QVERIFY(!model.insertRow(0, blank));
    QVERIFY(!model.removeRow(0, blank));
    QVERIFY(!model.insertColumn(0, blank));
    QVERIFY(!model.removeColumn(0, blank));
    QCOMPARE(source.rowCount(), 3);
    QCOMPARE(source.columnCount(), 4);
    // Unlike a removal, a selection is cut down: of rows 2 and 3 the part in row 2 is mapped, and
    // a selection within the blank row alone comes out empty.
    const QItemSelection selection(model.index(2, 0), model.index(3, 3));
    QCOMPARE(model.mapSelectionToSource(selection),
             QItemSelection(source.index(2, 0), source.index(2, 3)));
    QVERIFY(model.mapSelectionToSource(QItemSelection(blank, blank)).isEmpty());

    // Only the typed value of an item dropped on the blank row counts.
    QVERIFY(!model.setItemData(blank, {{Qt::ForegroundRole, QColor(Qt::red)}}));
    QVERIFY(!model.setItemData(model.index(3, 0),
                               {{Qt::EditRole, QStringLiteral("Dee")}, {Qt::ToolTipRole, 1}}));
    QCOMPARE(rowText(&model, 3), QStringLiteral("Dee|E-mail|Note|"));
    // Removing Ada moves the blank row from 3 to 2. The typed name has to move with it, as it
    // belongs to the blank row and not to a row number.
    QVERIFY(model.removeRow(0));
    QCOMPARE(rowText(&model, 2), QStringLiteral("Dee|E-mail|Note|"));
}

void TestBlankRowModel::dragData()
{
    QStandardItemModel source;
    fillContacts(&source);
    BlankRowModel model(contactColumns());
    model.setSourceModel(&source);

    QVERIFY(!(model.flags(model.index(3, 0)) & Qt::ItemIsDragEnabled));
    // With nothing but blank cells there is no data at all, rather than an empty object that could
    // still be dropped somewhere.
    QCOMPARE(model.mimeData({model.index(3, 0)}), nullptr);
    // mimeData() hands the object to its caller, so the test owns it and uses it for both drops
    // below. The mixed list of Bob's cell and a blank one must give Bob's cell alone.
    std::unique_ptr<QMimeData> data(model.mimeData({model.index(1, 0), model.index(3, 0)}));
    QVERIFY(data);

    // Dropped into another table, it is the record's cell only.
    QStandardItemModel target;
    QVERIFY(target.dropMimeData(data.get(), Qt::CopyAction, 0, 0, QModelIndex()));
    QCOMPARE(modelText(&target), QStringLiteral("Bob"));

    // A drop onto the blank row appends to the source.
    QVERIFY(model.dropMimeData(data.get(), Qt::CopyAction, -1, -1, model.index(3, 0)));
    QCOMPARE(source.rowCount(), 4);
    QCOMPARE(source.index(3, 0).data().toString(), QStringLiteral("Bob"));
}

void TestBlankRowModel::blankRowSurvivesLayoutChange()
{
    QStandardItemModel source;
    fillContacts(&source);
    BlankRowModel model(contactColumns());
    model.setSourceModel(&source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QItemSelectionModel selection(&model);
    // NoUpdate moves the current cell without selecting it, so the current cell and the selection
    // are tracked independently through the sort.
    selection.setCurrentIndex(model.index(3, 1), QItemSelectionModel::NoUpdate);
    selection.select(QItemSelection(model.index(2, 0), model.index(3, 3)),
                     QItemSelectionModel::Select);
    const QPersistentModelIndex cy = model.index(2, 0);
    QSignalSpy layoutChanged(&model, &QAbstractItemModel::layoutChanged);
    // The count is taken from the selection model and compared with itself after the sort, which
    // shows that no selected cell was lost or gained.
    const int selected = selection.selectedIndexes().size();

    // Descending order turns Ada, Bob, Cy into Cy, Bob, Ada, so the persistent index of Cy goes
    // from row 2 to row 0. The blank row is not part of the source and stays at row 3.
    source.sort(0, Qt::DescendingOrder);
    QCOMPARE(layoutChanged.count(), 1);
    QCOMPARE(cy.row(), 0);
    // The view's current cell and the selected rows stay where they were: on the blank row.
    QCOMPARE(selection.currentIndex(), model.index(3, 1));
    QVERIFY(selection.isRowSelected(3, QModelIndex()));
    QVERIFY(selection.isRowSelected(0, QModelIndex()));
    QCOMPARE(selection.selectedIndexes().size(), selected);
}

void TestBlankRowModel::passesModelTester()
{
    QStandardItemModel source;
    fillContacts(&source);
    // Rows below a record are the source's own; the blank row ends the top level only.
    source.item(0)->appendRow(
        {new QStandardItem(QStringLiteral("child")), new QStandardItem(QStringLiteral("c"))});
    BlankRowModel model(contactColumns());
    model.setSourceModel(&source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(model.index(0, 0)), 1);
    QCOMPARE(model.rowCount(model.index(1, 0)), 0);

    // The tester does the checking in this sequence, so most steps have no assertion of their own.
    // The records go from Ada, Bob, Cy to Ann, Ada, Bob, Cy, Dee and then, after two are removed
    // from row 1, to Ann, Cy, Dee. Ada's child goes with her.
    source.appendRow(new QStandardItem(QStringLiteral("Dee")));
    source.insertRow(0, new QStandardItem(QStringLiteral("Ann")));
    source.removeRows(1, 2);
    // The blank row is at row 3 by now. The e-mail waits there and the name completes the record,
    // which moves the row to 4.
    model.setData(model.index(model.rowCount() - 1, 1), QStringLiteral("e@example.org"));
    QVERIFY(model.setData(model.index(model.rowCount() - 1, 0), QStringLiteral("Eve")));
    source.insertColumn(1);
    source.removeColumn(1);
    source.setData(source.index(0, 0), QStringLiteral("Anne"));
    source.sort(0);
    fillContacts(&source);
    // clear() takes away the columns as well as the records. One row remains, the blank one,
    // although it has no column left to show.
    source.clear();
    QCOMPARE(model.rowCount(), 1);
    QStandardItemModel other;
    fillContacts(&other);
    model.setSourceModel(&other);
    QCOMPARE(rowText(&model, 3), Prompts);
    // Taking the source away removes the blank row too, so the count is 0 where the emptied source
    // above gave 1.
    model.setSourceModel(nullptr);
    QCOMPARE(model.rowCount(), 0);
}

void TestBlankRowModel::proxyKeepsBlankRow()
{
    QStandardItemModel source;
    fillContacts(&source);
    BlankRowModel blank(contactColumns());
    blank.setSourceModel(&source);
    BlankRowProxyModel proxy;
    proxy.setSourceModel(&blank);
    // The filter looks at the name alone. The prompt contains none of the texts used here, so the
    // blank row is visible because the proxy keeps it and not because it matches.
    proxy.setFilterKeyColumn(0);

    proxy.setFilterFixedString(QStringLiteral("no such name"));
    QCOMPARE(modelText(&proxy), Prompts);
    proxy.setFilterFixedString(QStringLiteral("Bob"));
    QCOMPARE(modelText(&proxy), QStringLiteral("Bob|bob@example.org|met|y\n") + Prompts);

    // A record typed in through the proxy appears when it matches the filter.
    QVERIFY(!proxy.setData(proxy.index(1, 0), QStringLiteral("Bobby")));
    QVERIFY(proxy.setData(proxy.index(1, 1), QStringLiteral("bobby@example.org")));
    QCOMPARE(modelText(&proxy), QStringLiteral("Bob|bob@example.org|met|y\n"
                                               "Bobby|bobby@example.org||\n") +
                                    Prompts);
    // Zed does not match "Bob", so the record is stored but stays hidden: the source grows to five
    // while the proxy still shows Bob, Bobby and the blank row.
    QVERIFY(!proxy.setData(proxy.index(2, 0), QStringLiteral("Zed")));
    QVERIFY(proxy.setData(proxy.index(2, 1), QStringLiteral("zed@example.org")));
    QCOMPARE(proxy.rowCount(), 3);
    QCOMPARE(source.rowCount(), 5);

    // Over a plain source it keeps the last record.
    BlankRowProxyModel plain;
    plain.setSourceModel(&source);
    plain.setFilterFixedString(QStringLiteral("no such name"));
    QCOMPARE(modelText(&plain), QStringLiteral("Zed|zed@example.org||"));
}

void TestBlankRowModel::proxySortsBlankRowLikeAnyRow()
{
    QStandardItemModel source;
    fillContacts(&source);
    BlankRowModel blank(contactColumns());
    blank.setSourceModel(&source);
    BlankRowProxyModel proxy;
    proxy.setSourceModel(&blank);

    // The prompt takes part in the sort as ordinary text: "Click to add a name" comes after "Bob"
    // and before "Cy". After sorting, the blank row is therefore not necessarily the last row of
    // the proxy.
    proxy.sort(0, Qt::AscendingOrder);
    QStringList names;
    for (int row = 0; row < proxy.rowCount(); ++row)
        names << proxy.index(row, 0).data().toString();
    QCOMPARE(names.join(QLatin1Char('|')), QStringLiteral("Ada|Bob|Click to add a name|Cy"));
}

void TestBlankRowModel::proxyPassesModelTester()
{
    QStandardItemModel source;
    fillContacts(&source);
    BlankRowModel blank(contactColumns());
    blank.setSourceModel(&source);
    BlankRowProxyModel proxy;
    proxy.setSourceModel(&blank);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Of the three names just "Cy" contains a "y", so the proxy starts with Cy and the blank row.
    proxy.setFilterFixedString(QStringLiteral("y"));
    // Both edits come before the sort, while the last row of the proxy is still the blank one. The
    // record they create does not match the filter and is stored out of sight.
    QVERIFY(!proxy.setData(proxy.index(proxy.rowCount() - 1, 0), QStringLiteral("Dee")));
    QVERIFY(proxy.setData(proxy.index(proxy.rowCount() - 1, 1), QStringLiteral("d@example.org")));
    proxy.sort(0, Qt::DescendingOrder);
    // Ada goes, leaving Bob, Cy and Dee. Without a filter these and the blank row make four;
    // loading the contacts anew gives three records and again four rows.
    source.removeRow(0);
    proxy.setFilterFixedString(QString());
    QCOMPARE(proxy.rowCount(), 4);
    fillContacts(&source);
    QCOMPARE(proxy.rowCount(), 4);
}

void TestBlankRowModel::emptiedSourceRefills_data()
{
    // Steps on the source: "clear", "columns=N", "removeAll", "append" or "prepend" a contact.
    QTest::addColumn<QStringList>("steps");
    // Records in the source after the last step, not counting the blank row.
    QTest::addColumn<int>("records");

    QTest::newRow("cleared, columns set, records appended")
        << QStringList{QStringLiteral("clear"), QStringLiteral("columns=4"),
                       QStringLiteral("append"), QStringLiteral("append"), QStringLiteral("append")}
        << 3;
    // The cleared source has no columns, so the first contact brings rows and columns at once.
    // Both changes have to reach the proxy in the order the source announces them.
    QTest::newRow("cleared, columns come with the first record")
        << QStringList{QStringLiteral("clear"), QStringLiteral("append"), QStringLiteral("append")}
        << 2;
    QTest::newRow("every record removed, records appended")
        << QStringList{QStringLiteral("removeAll"), QStringLiteral("append"),
                       QStringLiteral("append")}
        << 2;
    QTest::newRow("every record removed, records put first")
        << QStringList{QStringLiteral("removeAll"), QStringLiteral("prepend"),
                       QStringLiteral("prepend"), QStringLiteral("removeAll"),
                       QStringLiteral("prepend")}
        << 1;
    // Dropping the columns leaves the three records in place without cells, hence five in the end:
    // those three, one appended and one put first.
    QTest::newRow("columns dropped and set again")
        << QStringList{QStringLiteral("columns=0"), QStringLiteral("columns=4"),
                       QStringLiteral("append"), QStringLiteral("prepend")}
        << 5;
}

void TestBlankRowModel::emptiedSourceRefills()
{
    QFETCH(QStringList, steps);
    QFETCH(int, records);

    QStandardItemModel source;
    fillContacts(&source);
    BlankRowModel blank(contactColumns());
    blank.setSourceModel(&source);
    BlankRowProxyModel proxy;
    proxy.setSourceModel(&blank);
    // The tester sits on the upper proxy, so a wrong signal from either layer shows up while the
    // steps run.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList sourceLog;
    QStringList blankLog;
    logStructure(&source, &sourceLog);
    logStructure(&blank, &blankLog);

    const auto contact = [](int number) {
        QList<QStandardItem *> items;
        for (const QString &text :
             {QStringLiteral("Name %1").arg(number), QStringLiteral("%1@example.org").arg(number),
              QString(), QStringLiteral("n")})
            items << new QStandardItem(text);
        return items;
    };
    int number = 0;
    for (const QString &step : steps) {
        if (step == QLatin1String("clear"))
            source.clear();
        else if (step.startsWith(QLatin1String("columns=")))
            source.setColumnCount(step.mid(8).toInt());
        else if (step == QLatin1String("removeAll"))
            source.removeRows(0, source.rowCount());
        else if (step == QLatin1String("append"))
            source.appendRow(contact(++number));
        else if (step == QLatin1String("prepend"))
            source.insertRow(0, contact(++number));
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        // A failure the tester records inside a signal handler does not leave this function.
        // Stopping here ends the run at the step that broke, before later steps add failures of
        // their own.
        if (QTest::currentTestFailed())
            return;
    }

    // The blank-row model passes each change on as the source announced it, nothing in between.
    QCOMPARE(blankLog, sourceLog);
    QCOMPARE(source.rowCount(), records);
    // The filter is empty, so the proxy shows each record plus the blank row, which is last at row
    // `records` as nothing was sorted.
    QCOMPARE(proxy.rowCount(), records + 1);
    QCOMPARE(rowText(&proxy, records), Prompts);
    for (int row = 0; row < records; ++row)
        QCOMPARE(rowText(&proxy, row), rowText(&source, row));

    // A source set aside no longer reaches the model.
    QStandardItemModel other;
    fillContacts(&other);
    blank.setSourceModel(&other);
    // Cleared after the switch, because changing the source may itself announce changes. What is
    // logged from here on could come only from the old source.
    blankLog.clear();
    // A row added, a row removed and a column added: three kinds of change that would be logged if
    // the model were still connected to the old source.
    source.appendRow(contact(++number));
    source.removeRows(0, 1);
    source.setColumnCount(5);
    QVERIFY(blankLog.isEmpty());
    QCOMPARE(modelText(&proxy), modelText(&other) + QLatin1Char('\n') + Prompts);
}

QTEST_MAIN(TestBlankRowModel)
#include "tst_blankrowmodel.moc"
