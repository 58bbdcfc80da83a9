// BlankRowTableView driven by the keyboard through the view's own editors, over a
// QStandardItemModel and over an SQLite table through QSqlTableModel, directly and under the
// proxies a host stacks on the blank-row model.

#include "blankrowtyping.h"
#include "modeltesting.h"

#include <blankrowtableview.h>
#include <itemmodels/blankrowmodel.h>
#include <itemmodels/blankrowproxymodel.h>
#include <itemmodels/extracolumnmodel.h>

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using BlankRowTyping::press;
using BlankRowTyping::type;
using KIV::Common::Widgets::BlankRowTableView;
using KIV::Common::Widgets::ItemModels::BlankRowColumnArg;
using KIV::Common::Widgets::ItemModels::BlankRowModel;
using KIV::Common::Widgets::ItemModels::BlankRowProxyModel;
using KIV::Common::Widgets::ItemModels::ExtraColumnModel;
using TestUtil::modelText;
using TestUtil::rowText;

namespace {

// Gives an index as "row,column", so a failed comparison prints both positions. An invalid index
// comes out as "-1,-1" and needs no check of its own.
QString cell(const QModelIndex &index)
{
    return QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
}

// The blank row's text when nothing is typed, joined by '|' as rowText joins a row. It fits models
// built with these three columns; where an id column comes first, the expected text starts with a
// further '|'.
const QString Prompts = QStringLiteral("Click to add a name|E-mail|Note");

// What a screen reader says for each cell of the view's model row `row`: the cell's name, and
// its description in brackets where it has one; cells joined by '|'.
QString spokenRow(QAbstractItemView *view, int row)
{
    // Qt's accessibility cache owns the interface returned here, so nothing is deleted after use.
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(view)->tableInterface();
    QStringList cells;
    // Hidden columns are counted too, and an empty cell still adds its separator: with an extra
    // column after the note, the result ends in '|'.
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        const QAccessibleInterface *cell = table->cellAt(row, column);
        // A cell with the name "Blank" and the description "E-mail" becomes "Blank (E-mail)";
        // without a description the name stands alone.
        QString spoken = cell->text(QAccessible::Name);
        if (!cell->text(QAccessible::Description).isEmpty())
            spoken +=
                QStringLiteral(" (") + cell->text(QAccessible::Description) + QLatin1Char(')');
        cells << spoken;
    }
    return cells.join(QLatin1Char('|'));
}

} // namespace

// The members hold what a test builds beyond its own locals. Models kept in `table` and `models`
// outlive the test function, so that cleanup() can take the view down before them.
class TestBlankRowTableView : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around each data row, not once per function, so a row
    // starts with a new view and no model or connection left from the row before.
    void init();
    void cleanup();
    void tabFromBlankRow_data();
    void tabFromBlankRow();
    void typingCompletesRecordAndTabContinuesInIt();
    void database_data();
    void database();
    void databaseRefusesRecord_data();
    void databaseRefusesRecord();
    void databaseRefusesEdit_data();
    void databaseRefusesEdit();
    void typeRecord_data();
    void typeRecord();
    void spokenBlankRow_data();
    void spokenBlankRow();
    void accessibleTableAsQtNumbersIt();

private:
    // Shows the view on `model` with the blank row's first cell current.
    void showView(QAbstractItemModel *model, int column = 0);
    // An SQLite table of contacts holding `seeds` ("name|email|note" each), read by `table`.
    bool openDatabase(QSqlTableModel::EditStrategy strategy,
                      const QStringList &seeds = {QStringLiteral("Ada|ada@example.org|first")});
    // Reading through a separate query shows what is stored, not what `table` merely holds as a
    // pending change.
    QString records() const; // the table's rows, read back by a query of its own

    // The view, with a line edit after it that Tab could move the focus to.
    std::unique_ptr<QWidget> window;
    // Owned by `window` through Qt's parent relation, so it is valid only between init() and
    // cleanup().
    BlankRowTableView *view = nullptr;
    // Lives as long as the test object, not one data row, so database files from earlier rows are
    // still there when a later row opens its own.
    QTemporaryDir dir;
    // Empty while no database is open; cleanup() uses that to decide whether there is a connection
    // to remove.
    QString connection;
    std::unique_ptr<QSqlTableModel> table;
    // Models stacked on `table` or on each other, bottom first.
    std::vector<std::unique_ptr<QAbstractItemModel>> models;
};

// Builds the widgets without a model. The line edit is created after the view and so follows it in
// the tab order: it is where the focus arrives when the table lets go of it, forwards or round the
// window backwards.
void TestBlankRowTableView::init()
{
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    view = new BlankRowTableView(window.get());
    layout->addWidget(view);
    layout->addWidget(new QLineEdit(window.get()));
}

// Takes everything down from the top: the view, then the models, then the table, then the
// connection. Each step removes a user of what the next one destroys.
void TestBlankRowTableView::cleanup()
{
    window.reset();
    view = nullptr;
    // Popping from the back destroys the topmost model first, so no proxy outlives its source.
    // clear() would leave the order of destruction to the library.
    while (!models.empty())
        models.pop_back();
    table.reset();
    if (!connection.isEmpty()) {
        // Qt wants no query or model still using a connection when it is removed, so this has to
        // come after table.reset().
        QSqlDatabase::removeDatabase(connection);
        connection.clear();
    }
}

// Key presses are delivered to the focus widget, and a widget has the focus only in an active
// window, so the window is shown and activated before the view is given the focus. A test that
// hides columns does so after this call: the header has no sections to hide until a model is set.
void TestBlankRowTableView::showView(QAbstractItemModel *model, int column)
{
    view->setModel(model);
    window->resize(500, 340);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    view->setFocus();
    // The blank row is the model's last row: row 2 over two records, row 0 over none.
    view->setCurrentIndex(model->index(model->rowCount() - 1, column));
}

// Each row describes one key press from one cell. `current` is the cell expected afterwards as
// "row,column"; where `leaves` is true it equals the starting cell, since the view keeps its
// current cell when the focus goes.
void TestBlankRowTableView::tabFromBlankRow_data()
{
    // Also the number of the blank row, because it follows the records: with 2 records it is row
    // 2, with none it is row 0.
    QTest::addColumn<int>("records");
    // -1 hides nothing, as -1 in fixedColumn leaves the three columns editable.
    QTest::addColumn<int>("hiddenColumn");
    QTest::addColumn<int>("fixedColumn"); // not editable in the blank row
    QTest::addColumn<bool>("typed");      // a name typed into the blank row first
    QTest::addColumn<int>("fromRow");     // -1: the blank row
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<bool>("backtab");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("leaves"); // the focus goes on out of the table

    // No editor open: Tab and Backtab move through the blank row.
    QTest::newRow("Tab: the blank row's next column")
        << 2 << -1 << -1 << false << -1 << 0 << false << QStringLiteral("2,1") << false;
    QTest::newRow("Backtab: the blank row's previous column")
        << 2 << -1 << -1 << false << -1 << 2 << true << QStringLiteral("2,1") << false;
    QTest::newRow("typed, Tab: the blank row's next column")
        << 2 << -1 << -1 << true << -1 << 0 << false << QStringLiteral("2,1") << false;
    // A record being typed keeps the cursor in the blank row at its ends, so that it is neither
    // lost nor left half typed by a Tab too many.
    QTest::newRow("typed, Tab in the last column stays")
        << 2 << -1 << -1 << true << -1 << 2 << false << QStringLiteral("2,2") << false;
    QTest::newRow("typed, Backtab in the first column stays")
        << 2 << -1 << -1 << true << -1 << 0 << true << QStringLiteral("2,0") << false;
    QTest::newRow("typed, Tab before a last column the blank row does not edit stays")
        << 2 << -1 << 2 << true << -1 << 1 << false << QStringLiteral("2,1") << false;
    QTest::newRow("typed, no record above, Backtab in the first column stays")
        << 0 << -1 << -1 << true << -1 << 0 << true << QStringLiteral("0,0") << false;
    // With nothing typed nothing is lost: Tab at the blank row's end leaves the table, Backtab
    // at its start goes back into the records, and at the table's first cell leaves it.
    QTest::newRow("Tab in the last column leaves")
        << 2 << -1 << -1 << false << -1 << 2 << false << QStringLiteral("2,2") << true;
    QTest::newRow("Backtab in the first column: the last record's last column")
        << 2 << -1 << -1 << false << -1 << 0 << true << QStringLiteral("1,2") << false;
    QTest::newRow("Tab before a last column the blank row does not edit leaves")
        << 2 << -1 << 2 << false << -1 << 1 << false << QStringLiteral("2,1") << true;
    // With column 2 hidden, column 1 is the last one shown, so Tab from "2,1" has nowhere to go in
    // the blank row and leaves the table.
    QTest::newRow("Tab after a hidden last column leaves")
        << 2 << 2 << -1 << false << -1 << 1 << false << QStringLiteral("2,1") << true;
    QTest::newRow("no record above, Backtab in the first column leaves")
        << 0 << -1 << -1 << false << -1 << 0 << true << QStringLiteral("0,0") << true;
    QTest::newRow("Backtab in the table's first cell leaves")
        << 2 << -1 << -1 << false << 0 << 0 << true << QStringLiteral("0,0") << true;
    // A typed value holds the cursor only while the cursor is in the blank row. From the first
    // record's first cell the focus leaves as usual, and "Bob" stays in the blank row.
    QTest::newRow("typed, Backtab in the table's first cell leaves")
        << 2 << -1 << -1 << true << 0 << 0 << true << QStringLiteral("0,0") << true;
    QTest::newRow("Tab steps over a hidden column")
        << 2 << 1 << -1 << false << -1 << 0 << false << QStringLiteral("2,2") << false;
    QTest::newRow("Backtab steps over a hidden column")
        << 2 << 1 << -1 << false << -1 << 2 << true << QStringLiteral("2,0") << false;
    QTest::newRow("Tab steps over a column the blank row does not edit")
        << 2 << -1 << 1 << false << -1 << 0 << false << QStringLiteral("2,2") << false;
    QTest::newRow("no record above")
        << 0 << -1 << -1 << false << -1 << 0 << false << QStringLiteral("0,1") << false;
    // The plain wrap of a table view: from "0,2" on to "1,0". The next two rows check the same
    // wrap backwards and across the border into the blank row.
    QTest::newRow("Tab in a record is the table's own")
        << 2 << -1 << -1 << false << 0 << 2 << false << QStringLiteral("1,0") << false;
    QTest::newRow("Backtab in a record is the table's own")
        << 2 << -1 << -1 << false << 1 << 0 << true << QStringLiteral("0,2") << false;
    QTest::newRow("Tab from the last record into the blank row")
        << 2 << -1 << -1 << false << 1 << 2 << false << QStringLiteral("2,0") << false;
}

// Puts the view in the state the data row describes, presses one key, then checks three things:
// the current cell, where the focus is, and that the blank row's text is what it was before the
// key.
void TestBlankRowTableView::tabFromBlankRow()
{
    QFETCH(int, records);
    QFETCH(int, hiddenColumn);
    QFETCH(int, fixedColumn);
    QFETCH(bool, typed);
    QFETCH(int, fromRow);
    QFETCH(int, fromColumn);
    QFETCH(bool, backtab);
    QFETCH(QString, current);
    QFETCH(bool, leaves);

    QStandardItemModel source(records, 3);
    // The last flag is false for the note alone: a record counts as complete once it has a name
    // and an e-mail, with or without a note.
    QList<BlankRowColumnArg> columns = {{QStringLiteral("Name"), true, true},
                                        {QStringLiteral("E-mail"), true, true},
                                        {QStringLiteral("Note"), true, false}};
    if (fixedColumn >= 0)
        columns[fixedColumn].editable = false;
    BlankRowModel model(columns);
    model.setSourceModel(&source);
    // Without edit triggers no editor opens on the way, so the key goes to the view itself and not
    // to an editor inside it.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    showView(&model);
    if (hiddenColumn >= 0)
        view->setColumnHidden(hiddenColumn, true);
    if (typed) {
        // The e-mail is still missing: the record is not complete.
        QVERIFY(!model.setData(model.index(records, 0), QStringLiteral("Bob")));
        // setData returned false because no record was stored, yet the value is kept: the blank
        // row shows "Bob" beside the two prompts still open.
        QCOMPARE(rowText(&model, records), QStringLiteral("Bob|E-mail|Note"));
    }
    // showView() left the cursor in the blank row's first column; the data row may start
    // elsewhere, for example in record 0 or in column 2.
    view->setCurrentIndex(model.index(fromRow < 0 ? records : fromRow, fromColumn));

    press(view, backtab ? Qt::Key_Backtab : Qt::Key_Tab);
    QCOMPARE(cell(view->currentIndex()), current);
    // Checking the current cell alone would not tell "stays" from "leaves": Tab in the last column
    // ends at "2,2" in both cases, and only the focus differs.
    if (leaves) {
        // On to the line edit after the table, or round the window to it backwards.
        auto *next = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        // On failure the message names the class of the widget that has the focus, or says
        // "nothing" where no widget has it, since focusWidget() may be null.
        QVERIFY2(next, QApplication::focusWidget()
                           ? QApplication::focusWidget()->metaObject()->className()
                           : "nothing");
        QVERIFY(next->window() == window.get());
    } else {
        // Staying in the table keeps the focus there too.
        QVERIFY(view->hasFocus());
    }
    // Nothing typed is lost on the way.
    QCOMPARE(rowText(&model, records),
             typed ? QStringLiteral("Bob|E-mail|Note") : QStringLiteral("Name|E-mail|Note"));
}

// Follows one record through the view: a name kept in the blank row, an e-mail that completes the
// record and moves it into the source model, then a note typed into the stored record.
void TestBlankRowTableView::typingCompletesRecordAndTabContinuesInIt()
{
    QStandardItemModel source;
    source.appendRow({new QStandardItem(QStringLiteral("Ada")),
                      new QStandardItem(QStringLiteral("ada@example.org")),
                      new QStandardItem(QStringLiteral("first"))});
    BlankRowModel model({{QStringLiteral("Click to add a name"), true, true},
                         {QStringLiteral("E-mail"), true, true},
                         {QStringLiteral("Note"), true, false}});
    model.setSourceModel(&source);
    // Watches the model for the rest of the test and reports through QtTest when its signals and
    // its structure disagree, for instance when a row turns up that was not announced.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    showView(&model);

    type(view, QStringLiteral("Bob"));
    press(view, Qt::Key_Return);
    // Return ends the edit but stores no record, since the e-mail is still missing; the source
    // keeps its single row.
    QCOMPARE(rowText(&model, 1), QStringLiteral("Bob|E-mail|Note"));
    QCOMPARE(source.rowCount(), 1);

    // The editor opened on the blank row starts empty, not with the prompt.
    press(view, Qt::Key_Right);
    press(view, Qt::Key_F2);
    // While a cell is edited the focus is in its editor, so the focus widget is the way to reach
    // it.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString());
    type(view, QStringLiteral("bob@example.org"));
    press(view, Qt::Key_Tab);

    // The second line ends in '|' because the new record's note is still empty.
    QCOMPARE(modelText(&source), QStringLiteral("Ada|ada@example.org|first\nBob|bob@example.org|"));
    // The new record took row 1 and pushed the blank row down to row 2, where it shows its prompts
    // again.
    QCOMPARE(rowText(&model, 2), Prompts);
    // Tab went on into the new record's next cell, with its editor open.
    QCOMPARE(cell(view->currentIndex()), QStringLiteral("1,2"));
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    type(view, QStringLiteral("second"));
    press(view, Qt::Key_Return);
    QCOMPARE(rowText(&source, 1), QStringLiteral("Bob|bob@example.org|second"));
    // The note went into the record just stored; it did not start a third one.
    QCOMPARE(source.rowCount(), 2);
}

// Creates the connection, the contacts table with its seeds, and `table` on top of it. It returns
// false at the first step that fails, so callers wrap it in QVERIFY. `connection` is set before
// the database is opened, which lets cleanup() remove it after a failure too.
bool TestBlankRowTableView::openDatabase(QSqlTableModel::EditStrategy strategy,
                                         const QStringList &seeds)
{
    if (!dir.isValid())
        return false;
    // The name is the test function and its data tag, such as "database/OnRowChange", and so
    // differs from row to row. The file is named after the part behind the slash:
    // "OnRowChange.sqlite".
    connection = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('/') +
                 QString::fromLatin1(QTest::currentDataTag());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(
        dir.filePath(connection.section(QLatin1Char('/'), 1) + QStringLiteral(".sqlite")));
    if (!db.open())
        return false;
    // Two test functions can share a tag and therefore a file: "OnRowChange" occurs in database()
    // and in databaseRefusesRecord(). Dropping the table first keeps the records of the one out of
    // the other.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("DROP TABLE IF EXISTS contacts")) ||
        !query.exec(QStringLiteral("CREATE TABLE contacts (id INTEGER PRIMARY KEY, "
                                   "name TEXT NOT NULL CHECK (name <> ''), "
                                   "email TEXT NOT NULL UNIQUE, note TEXT)")))
        return false;
    // The seeds are split at '|' into name, email and note. The id is left to SQLite, which
    // numbers an INTEGER PRIMARY KEY itself.
    for (const QString &seed : seeds) {
        query.prepare(QStringLiteral("INSERT INTO contacts (name, email, note) VALUES (?, ?, ?)"));
        for (int field = 0; field < 3; ++field)
            query.addBindValue(seed.section(QLatin1Char('|'), field, field));
        if (!query.exec())
            return false;
    }
    table = std::make_unique<QSqlTableModel>(nullptr, db);
    table->setTable(QStringLiteral("contacts"));
    table->setEditStrategy(strategy);
    // Loads the seeded rows; until select() has run, the model has no records to show.
    return table->select();
}

// Ordering by id gives the order of insertion, so a new record is expected as the last line.
// Without a fixed order the comparison with one string would depend on how SQLite happens to read
// the table.
QString TestBlankRowTableView::records() const
{
    return TestUtil::queryText(
        QSqlDatabase::database(connection),
        QStringLiteral("SELECT name, email, note FROM contacts ORDER BY id"));
}

// The strategy travels as an int and is cast back in the test. With OnManualSubmit, QSqlTableModel
// keeps changes to itself until submitAll(), so that row needs the host's part; the other two
// write to the database while the user edits.
void TestBlankRowTableView::database_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<bool>("hostSubmits");
    QTest::newRow("OnManualSubmit, host submits") << int(QSqlTableModel::OnManualSubmit) << true;
    QTest::newRow("OnRowChange") << int(QSqlTableModel::OnRowChange) << false;
    QTest::newRow("OnFieldChange") << int(QSqlTableModel::OnFieldChange) << false;
}

// The same course as with the standard item model, but over a table that has an id column in front
// and rules of its own about when a change is written.
void TestBlankRowTableView::database()
{
    QFETCH(int, strategy);
    QFETCH(bool, hostSubmits);
    QVERIFY(openDatabase(QSqlTableModel::EditStrategy(strategy)));
    // Column 0 is the id: it has no prompt, takes no input in the blank row and is not needed for
    // a complete record.
    BlankRowModel model({{QString(), false, false},
                         {QStringLiteral("Click to add a name"), true, true},
                         {QStringLiteral("E-mail"), true, true},
                         {QStringLiteral("Note"), true, false}});
    model.setSourceModel(table.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    showView(&model, 1);
    view->hideColumn(0);

    type(view, QStringLiteral("Bob"));
    press(view, Qt::Key_Tab); // not complete yet: on in the blank row
    QCOMPARE(cell(view->currentIndex()), QStringLiteral("1,2"));
    // A name alone reaches neither the database nor the row count: there is still one record and
    // the blank row.
    QCOMPARE(records(), QStringLiteral("Ada|ada@example.org|first"));
    QCOMPARE(model.rowCount(), 2);

    type(view, QStringLiteral("bob@example.org"));
    press(view, Qt::Key_Tab); // complete: into the new record
    // Row 1 was the blank row a moment ago and is now the new record; the blank row has moved to
    // row 2. Tab continues in the note of the record, not in the blank row.
    QCOMPARE(cell(view->currentIndex()), QStringLiteral("1,3"));
    type(view, QStringLiteral("second"));
    press(view, Qt::Key_Return);
    // Under OnManualSubmit the record and its note are still pending in `table`. The other
    // strategies must have written both by now, so nothing is submitted for them and a missing
    // write shows in the next comparison.
    if (hostSubmits)
        QVERIFY2(table->submitAll(), qPrintable(table->lastError().text()));

    QCOMPARE(records(), QStringLiteral("Ada|ada@example.org|first\nBob|bob@example.org|second"));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(rowText(&model, 1).section(QLatin1Char('|'), 1),
             QStringLiteral("Bob|bob@example.org|second"));
    QCOMPARE(rowText(&model, 2), QStringLiteral("|Click to add a name|E-mail|Note"));
}

// OnManualSubmit has no row here, since with it the database sees the record only at submitAll(),
// long after the typing.
void TestBlankRowTableView::databaseRefusesRecord_data()
{
    QTest::addColumn<int>("strategy");
    QTest::newRow("OnRowChange") << int(QSqlTableModel::OnRowChange);
    QTest::newRow("OnFieldChange") << int(QSqlTableModel::OnFieldChange);
}

// A record the database turns down has to remain in the blank row as typed, with no trace in the
// table model, so that correcting one cell is enough to store it.
void TestBlankRowTableView::databaseRefusesRecord()
{
    QFETCH(int, strategy);
    QVERIFY(openDatabase(QSqlTableModel::EditStrategy(strategy)));
    BlankRowModel model({{QString(), false, false},
                         {QStringLiteral("Click to add a name"), true, true},
                         {QStringLiteral("E-mail"), true, true},
                         {QStringLiteral("Note"), true, false}});
    model.setSourceModel(table.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    showView(&model, 1);

    // The e-mail address is taken: the UNIQUE constraint refuses the record.
    type(view, QStringLiteral("Ann"));
    press(view, Qt::Key_Return);
    press(view, Qt::Key_Right);
    type(view, QStringLiteral("ada@example.org"));
    press(view, Qt::Key_Return);

    QCOMPARE(records(), QStringLiteral("Ada|ada@example.org|first"));
    QCOMPARE(model.rowCount(), 2);
    // A failed insert must not linger as a pending row in the table model; it would be counted as
    // a record and be submitted again later.
    QVERIFY(!table->isDirty());
    // Both typed values are still there, and the note, which was not typed, still shows its
    // prompt.
    QCOMPARE(rowText(&model, 1), QStringLiteral("|Ann|ada@example.org|Note"));

    // Corrected in the blank row, the same record goes in.
    type(view, QStringLiteral("ann@example.org"));
    // The cursor is still in the e-mail cell, so the new address replaces the refused one while
    // "Ann" is taken over from the first attempt.
    press(view, Qt::Key_Return);
    QCOMPARE(records(), QStringLiteral("Ada|ada@example.org|first\nAnn|ann@example.org|"));
    QCOMPARE(model.rowCount(), 3);
}

// Two strategies, with and without proxies, and two edits make eight rows. Clearing the name runs
// into the CHECK constraint, and taking Ada's address runs into the UNIQUE one.
void TestBlankRowTableView::databaseRefusesEdit_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<bool>("proxies"); // a filter and an extra column between model and view
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("clickAway"); // the edit ends by a click on another record, not Return
    QTest::addColumn<QString>("reason"); // part of the database's message

    // Only the beginning of SQLite's message is compared; the rest names the constraint or column
    // concerned.
    const QString check = QStringLiteral("CHECK constraint failed");
    const QString unique = QStringLiteral("UNIQUE constraint failed");
    for (const int strategy :
         {int(QSqlTableModel::OnRowChange), int(QSqlTableModel::OnFieldChange)}) {
        const char *name =
            strategy == QSqlTableModel::OnRowChange ? "OnRowChange" : "OnFieldChange";
        for (const bool proxies : {false, true}) {
            const char *chain = proxies ? "proxies" : "no proxy";
            QTest::addRow("%s, %s, name cleared, Return", name, chain)
                << strategy << proxies << 1 << QString() << false << check;
            QTest::addRow("%s, %s, e-mail taken, click away", name, chain)
                << strategy << proxies << 2 << QStringLiteral("ada@example.org") << true << unique;
        }
    }
}

// Edits a stored record instead of the blank row. After the refusal the old value must be back,
// the host must have been told exactly once, and the table must accept another edit.
void TestBlankRowTableView::databaseRefusesEdit()
{
    QFETCH(int, strategy);
    QFETCH(bool, proxies);
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(bool, clickAway);
    QFETCH(QString, reason);

    // Grace in row 1 is edited. Ada in row 0 supplies the address that is already taken, the cell
    // to click on, and the record for the edit afterwards.
    const QStringList seeds = {QStringLiteral("Ada|ada@example.org|first"),
                               QStringLiteral("Grace|grace@example.org|second")};
    QVERIFY(openDatabase(QSqlTableModel::EditStrategy(strategy), seeds));
    BlankRowModel model({{QString(), false, false},
                         {QStringLiteral("Click to add a name"), true, true},
                         {QStringLiteral("E-mail"), true, true},
                         {QStringLiteral("Note"), true, false}});
    model.setSourceModel(table.get());
    // `top` is the model the view shows: the blank-row model itself, or the extra column over the
    // filter over it. The proxies are declared after `model`, so they are destroyed before it.
    QAbstractItemModel *top = &model;
    BlankRowProxyModel filter;
    ExtraColumnModel extra(1);
    if (proxies) {
        filter.setSourceModel(&model);
        extra.setSourceModel(&filter);
        top = &extra;
    }
    QAbstractItemModelTester tester(top, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // What the host can tell the user, read while the refusal is reported.
    QStringList refusals;
    // Connected to the blank-row model and not to `top`, so the index is in that model's own rows
    // and columns. An entry reads like "1,2 " followed by the database's message.
    connect(&model, &BlankRowModel::editRefused, this, [&](const QModelIndex &index) {
        refusals << cell(index) + QLatin1Char(' ') + table->lastError().text();
    });
    showView(top);
    view->hideColumn(0);

    // No filter text or sorting is set, so the row and column numbers are the same in `top` as in
    // the blank-row model.
    view->setCurrentIndex(top->index(1, column));
    press(view, Qt::Key_F2);
    // The editor of a stored record opens with the old value. It is emptied first so that `value`
    // replaces it; for the cleared name `value` is empty and nothing more is typed.
    press(view, Qt::Key_A, Qt::ControlModifier);
    press(view, Qt::Key_Backspace);
    type(view, value);
    // The click makes another record current, which ends the edit without a Return. Events posted
    // on the way are handled before the result is read.
    if (clickAway) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(top->index(0, 3)).center());
        QCoreApplication::processEvents();
    } else {
        press(view, Qt::Key_Return);
    }

    // The cell shows what the database holds again, and the host heard why.
    QCOMPARE(records(), seeds.join(QLatin1Char('\n')));
    QCOMPARE(rowText(&model, 1).section(QLatin1Char('|'), 1), seeds.at(1));
    // The refused value must not stay behind as a pending change, or the table model would try to
    // write it again with the next edit.
    QVERIFY(!table->isDirty());
    // One refusal, one report, with proxies in between as well as without.
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().startsWith(QStringLiteral("1,%1 ").arg(column)) &&
                 refusals.first().contains(reason),
             qPrintable(refusals.first()));

    // The table takes the next edit.
    view->setCurrentIndex(top->index(0, 3));
    press(view, Qt::Key_F2);
    press(view, Qt::Key_A, Qt::ControlModifier);
    type(view, QStringLiteral("changed"));
    press(view, Qt::Key_Return);
    // A successful write of Ada's note shows that the refused edit left nothing behind that blocks
    // the table; the refusal count stays at one.
    QCOMPARE(records(), QStringLiteral("Ada|ada@example.org|changed\n") + seeds.at(1));
    QCOMPARE(refusals.size(), 1);
}

namespace {

// The filter a typing case needs between the blank-row model and the view.
enum class Filter
{
    None,    // any chain of the library's models
    Library, // a BlankRowProxyModel
    Host,    // a host's own sort/filter proxy, which keeps the blank row and nothing more
};

// One course of typing, independent of source and chain: typeRecord_data() multiplies it by those
// that suit it.
struct TypingCase
{
    const char *name;
    QStringList steps;
    // Written as "name|email|note" without the id, and empty when the steps end with no record
    // stored.
    QString added; // the new records, one per line
    // Restricts the case to OnRowChange and OnFieldChange, where the database answers while the
    // record is being typed.
    bool needsRefusal;
    Filter filter;
};

// A host's own filter over the blank-row model: it keeps the last row, as a host would write it.
class HostFilterModel : public QSortFilterProxyModel
{
protected:
    // The blank row is the last top-level source row. Over three records it is row 3, and 3 + 1
    // equals the row count of 4. Once a fourth record is stored there, the count is 5: the record
    // in row 3 is now judged by the filter text like the rest, and the blank row in row 4 is the
    // one kept.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override
    {
        return (!sourceParent.isValid() && sourceRow + 1 == sourceModel()->rowCount()) ||
               QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    }
};

// The steps assume the records in Seeds. With the filter "Turing" only Alan's record is shown.
// Zoe, just stored, does not match: the library's proxy keeps her in view until the cursor leaves,
// while the host's proxy hides her at once and the cursor lands in the blank row again. Ida Turing
// matches and stays under both.
QList<TypingCase> typingCases()
{
    // The leading '|' stands for the id column, which has no prompt.
    const QString prompts = QStringLiteral("|Click to add a name|E-mail|Note");
    return {
        {"whole record, Tab into it",
         {QStringLiteral("!at name"), QStringLiteral("Zoe Zimmer"),
          QStringLiteral("Tab>blank:email"), QStringLiteral("=|Zoe Zimmer|E-mail|Note"),
          QStringLiteral("zoe@example.org"), QStringLiteral("Tab>Zoe Zimmer:note"),
          QStringLiteral("=") + prompts, QStringLiteral("met"), QStringLiteral("Return")},
         QStringLiteral("Zoe Zimmer|zoe@example.org|met"),
         false,
         Filter::None},
        {"Backtab",
         {QStringLiteral("!at note"), QStringLiteral("met"), QStringLiteral("Backtab>blank:email"),
          QStringLiteral("zoe@example.org"), QStringLiteral("Backtab>blank:name"),
          QStringLiteral("=|Click to add a name|zoe@example.org|met"), QStringLiteral("Zoe Zimmer"),
          QStringLiteral("Backtab>Zoe Zimmer:name"), QStringLiteral("Return"),
          QStringLiteral("=") + prompts},
         QStringLiteral("Zoe Zimmer|zoe@example.org|met"),
         false,
         Filter::None},
        // Tab in the last column of an incomplete record, with the editor open and without.
        {"Tab at the last column",
         {QStringLiteral("!at name"), QStringLiteral("Zoe Zimmer"),
          QStringLiteral("Tab>blank:email"), QStringLiteral("Tab>blank:note"),
          QStringLiteral("met"), QStringLiteral("Tab>blank:note"), QStringLiteral("Tab>blank:note"),
          QStringLiteral("=|Zoe Zimmer|E-mail|met"), QStringLiteral("Backtab>blank:email"),
          QStringLiteral("zoe@example.org"), QStringLiteral("Tab>Zoe Zimmer:note"),
          QStringLiteral("Return")},
         QStringLiteral("Zoe Zimmer|zoe@example.org|met"),
         false,
         Filter::None},
        {"Tab completes the record in the last shown column",
         {QStringLiteral("!hide note"), QStringLiteral("!at name"), QStringLiteral("Zoe Zimmer"),
          QStringLiteral("Tab>blank:email"), QStringLiteral("zoe@example.org"),
          QStringLiteral("Tab>Zoe Zimmer"), QStringLiteral("Return")},
         QStringLiteral("Zoe Zimmer|zoe@example.org|"),
         false,
         Filter::None},
        // The prompt of the e-mail cell, passed with Tab, stays to show what is missing.
        {"a required column left empty",
         {QStringLiteral("!at name"), QStringLiteral("Zoe Zimmer"),
          QStringLiteral("Tab>blank:email"), QStringLiteral("Tab>blank:note"),
          QStringLiteral("met"), QStringLiteral("Return"),
          QStringLiteral("=|Zoe Zimmer|E-mail|met")},
         QString(),
         false,
         Filter::None},
        {"Escape",
         {QStringLiteral("!at name"), QStringLiteral("Zoe Zimmer"),
          QStringLiteral("Tab>blank:email"), QStringLiteral("zoe@exa"), QStringLiteral("Escape"),
          QStringLiteral("=") + prompts, QStringLiteral("Backtab>blank:name"),
          QStringLiteral("Zoe Zimmer"), QStringLiteral("Return"),
          QStringLiteral("=|Zoe Zimmer|E-mail|Note"), QStringLiteral("Escape"),
          QStringLiteral("=") + prompts, QStringLiteral("Eve Example"),
          QStringLiteral("Tab>blank:email"), QStringLiteral("eve@example.org"),
          QStringLiteral("Return")},
         QStringLiteral("Eve Example|eve@example.org|"),
         false,
         Filter::None},
        // The e-mail address is taken: the UNIQUE constraint refuses the record.
        {"refused by the database",
         {QStringLiteral("!at name"), QStringLiteral("Ann"), QStringLiteral("Tab>blank:email"),
          QStringLiteral("ada@example.org"), QStringLiteral("Tab>blank:note"),
          QStringLiteral("=|Ann|ada@example.org|Note"), QStringLiteral("Backtab>blank:email"),
          QStringLiteral("ann@example.org"), QStringLiteral("Tab>Ann:note"),
          QStringLiteral("Return")},
         QStringLiteral("Ann|ann@example.org|"),
         true,
         Filter::None},
        // A record the filter hides stays in view while it is typed, and goes once left.
        {"filtered out",
         {QStringLiteral("!filter Turing"),
          QStringLiteral("!at name"),
          QStringLiteral("Zoe Zimmer"),
          QStringLiteral("Tab>blank:email"),
          QStringLiteral("zoe@example.org"),
          QStringLiteral("Tab>Zoe Zimmer:note"),
          QStringLiteral("!rows Alan Turing|Zoe Zimmer"),
          QStringLiteral("=") + prompts,
          QStringLiteral("met"),
          QStringLiteral("Return>Zoe Zimmer:note"),
          QStringLiteral("!rows Alan Turing|Zoe Zimmer"),
          QStringLiteral("!click name"),
          QStringLiteral("!rows Alan Turing"),
          QStringLiteral("Ida Turing"),
          QStringLiteral("Tab>blank:email"),
          QStringLiteral("ida@example.org"),
          QStringLiteral("Tab>Ida Turing:note"),
          QStringLiteral("Return"),
          QStringLiteral("!click email"),
          QStringLiteral("!rows Alan Turing|Ida Turing")},
         QStringLiteral("Zoe Zimmer|zoe@example.org|met\nIda Turing|ida@example.org|"),
         false,
         Filter::Library},
        {"filtered out, Backtab, left by the keyboard",
         {QStringLiteral("!filter Turing"), QStringLiteral("!at email"),
          QStringLiteral("zoe@example.org"), QStringLiteral("Backtab>blank:name"),
          QStringLiteral("Zoe Zimmer"), QStringLiteral("Backtab>Zoe Zimmer:name"),
          QStringLiteral("!rows Alan Turing|Zoe Zimmer"), QStringLiteral("Up"),
          QStringLiteral("!rows Alan Turing")},
         QStringLiteral("Zoe Zimmer|zoe@example.org|"),
         false,
         Filter::Library},
        // A host's filter that hides the record: what is typed next starts the next record.
        {"filtered out by the host's proxy",
         {QStringLiteral("!filter Turing"), QStringLiteral("!at name"),
          QStringLiteral("Zoe Zimmer"), QStringLiteral("Tab>blank:email"),
          QStringLiteral("zoe@example.org"), QStringLiteral("Tab>blank:name"),
          QStringLiteral("!rows Alan Turing"), QStringLiteral("=") + prompts,
          QStringLiteral("Ida Turing"), QStringLiteral("Tab>blank:email"),
          QStringLiteral("ida@example.org"), QStringLiteral("Tab>Ida Turing:note"),
          QStringLiteral("Return")},
         QStringLiteral("Zoe Zimmer|zoe@example.org|\nIda Turing|ida@example.org|"),
         false,
         Filter::Host},
        {"filtered out by the host's proxy, Backtab",
         {QStringLiteral("!filter Turing"), QStringLiteral("!at note"), QStringLiteral("met"),
          QStringLiteral("Backtab>blank:email"), QStringLiteral("Backtab>blank:name"),
          QStringLiteral("Zoe Zimmer"), QStringLiteral("Tab>blank:email"),
          QStringLiteral("zoe@example.org"), QStringLiteral("Backtab>blank:name"),
          QStringLiteral("=") + prompts},
         QStringLiteral("Zoe Zimmer|zoe@example.org|met"),
         false,
         Filter::Host},
    };
}

const QStringList Seeds = {QStringLiteral("Ada Lovelace|ada@example.org|first"),
                           QStringLiteral("Grace Hopper|grace@example.org|"),
                           QStringLiteral("Alan Turing|alan@example.org|")};

} // namespace

// Crosses the typing cases with the sources and the chains, and leaves out the combinations a case
// cannot run with.
void TestBlankRowTableView::typeRecord_data()
{
    QTest::addColumn<QString>("source"); // "QStandardItemModel" or a QSqlTableModel strategy
    QTest::addColumn<QString>("chain");  // the models between the blank-row model and the view
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("added");

    const QStringList sources = {QStringLiteral("QStandardItemModel"),
                                 QStringLiteral("OnRowChange"), QStringLiteral("OnFieldChange"),
                                 QStringLiteral("OnManualSubmit")};
    // These names are instructions as well as tags: typeRecord() looks for "proxy", "host",
    // "moved", "sorted" and "extra column" in them and builds the chain accordingly. Changing the
    // wording changes what is tested.
    const QStringList chains = {QStringLiteral("none"),
                                QStringLiteral("proxy"),
                                QStringLiteral("proxy moved from another model"),
                                QStringLiteral("sorted proxy"),
                                QStringLiteral("extra column"),
                                QStringLiteral("proxy, extra column"),
                                QStringLiteral("sorted proxy, extra column"),
                                QStringLiteral("host proxy"),
                                QStringLiteral("host proxy, extra column")};
    for (const TypingCase &typing : typingCases()) {
        for (const QString &source : sources) {
            // Only a table that stores on each edit can refuse the record while it is typed.
            if (typing.needsRefusal && (source == QLatin1String("QStandardItemModel") ||
                                        source == QLatin1String("OnManualSubmit")))
                continue;
            for (const QString &chain : chains) {
                // Of the nine chains two contain "host". A case marked None runs with the other
                // seven, one marked Library with the five of those that contain "proxy", and one
                // marked Host with the two host chains.
                const bool host = chain.contains(QLatin1String("host"));
                if ((typing.filter == Filter::Host) != host ||
                    (typing.filter == Filter::Library && !chain.contains(QLatin1String("proxy"))))
                    continue;
                QTest::addRow("%s, %s, %s", typing.name, qPrintable(source), qPrintable(chain))
                    << source << chain << typing.steps << typing.added;
            }
        }
    }
}

// Builds source, blank-row model and chain from the data row, plays the steps through the view,
// then compares what was stored with the seeds plus `added`. The models go into members, since the
// view still shows them when this function returns.
void TestBlankRowTableView::typeRecord()
{
    QFETCH(QString, source);
    QFETCH(QString, chain);
    QFETCH(QStringList, steps);
    QFETCH(QString, added);

    const QStringList headers = {QStringLiteral("id"), QStringLiteral("name"),
                                 QStringLiteral("email"), QStringLiteral("note")};
    // This local hides the member function of the same name, which is why the query further down
    // is called as this->records().
    QAbstractItemModel *records = nullptr;
    const bool standard = source == QLatin1String("QStandardItemModel");
    if (standard) {
        auto items = std::make_unique<QStandardItemModel>(0, 4);
        items->setHorizontalHeaderLabels(headers);
        for (int row = 0; row < Seeds.size(); ++row) {
            // Column 0 gets the id as text, counted from 1, so that the columns match those of the
            // SQL table.
            QList<QStandardItem *> cells = {new QStandardItem(QString::number(row + 1))};
            for (int field = 0; field < 3; ++field)
                cells << new QStandardItem(Seeds.at(row).section(QLatin1Char('|'), field, field));
            items->appendRow(cells);
        }
        // The raw pointer is taken before ownership moves to `models`; it stays valid until
        // cleanup().
        records = items.get();
        models.push_back(std::move(items));
    } else {
        const QSqlTableModel::EditStrategy strategy =
            source == QLatin1String("OnRowChange")     ? QSqlTableModel::OnRowChange
            : source == QLatin1String("OnFieldChange") ? QSqlTableModel::OnFieldChange
                                                       : QSqlTableModel::OnManualSubmit;
        QVERIFY(openDatabase(strategy, Seeds));
        records = table.get();
    }

    auto blankModel = std::make_unique<BlankRowModel>(
        QList<BlankRowColumnArg>{{QString(), false, false},
                                 {QStringLiteral("Click to add a name"), true, true},
                                 {QStringLiteral("E-mail"), true, true},
                                 {QStringLiteral("Note"), true, false}});
    // Kept beside the owning pointer because the steps work on the blank-row model even when
    // proxies lie between it and the view.
    BlankRowModel *blank = blankModel.get();
    blank->setSourceModel(records);
    models.push_back(std::move(blankModel));
    // Stays null for chains without a proxy; the "filter" command then fails instead of being
    // passed over.
    QSortFilterProxyModel *filter = nullptr;
    if (chain.contains(QLatin1String("proxy"))) {
        std::unique_ptr<QSortFilterProxyModel> proxy;
        if (chain.contains(QLatin1String("host")))
            proxy = std::make_unique<HostFilterModel>();
        else
            proxy = std::make_unique<BlankRowProxyModel>();
        // Shown over another blank-row model first, still there, it holds this one's record.
        QStandardItemModel otherRecords(1, 4);
        // For the "moved" chain the proxy first serves this model, with one record and its blank
        // row. It is given its real source before the block ends, as both of these locals are
        // destroyed there while the proxy lives on.
        BlankRowModel other({{QStringLiteral("Name"), true, true}});
        if (chain.contains(QLatin1String("moved"))) {
            other.setSourceModel(&otherRecords);
            proxy->setSourceModel(&other);
            QCOMPARE(proxy->rowCount(), 2);
        }
        proxy->setSourceModel(models.back().get());
        // -1 matches the filter text against every column. The default is column 0, the id, where
        // "Turing" would not be found.
        proxy->setFilterKeyColumn(-1);
        filter = proxy.get();
        models.push_back(std::move(proxy));
    }
    if (chain.contains(QLatin1String("extra column"))) {
        auto extra = std::make_unique<ExtraColumnModel>(1);
        extra->setSourceModel(models.back().get());
        models.push_back(std::move(extra));
    }
    QAbstractItemModel *top = models.back().get();
    QAbstractItemModelTester tester(top, QAbstractItemModelTester::FailureReportingMode::QtTest);
    showView(top);
    // Hides the id, so that typing and Tab move among name, email and note as a user would see
    // them.
    view->hideColumn(0);
    // Sorts by name, so the order in the view differs from the order of storage: Ada, Alan, Grace
    // instead of Ada, Grace, Alan.
    if (chain.contains(QLatin1String("sorted"))) {
        view->setSortingEnabled(true);
        view->sortByColumn(1, Qt::AscendingOrder);
    }

    // Carries out the steps that are more than text or keys. The result is false when a check
    // fails or the command is unknown, so a misspelt step cannot pass unnoticed.
    const auto command = [&](const QString &command) {
        // Everything after the first space, later spaces included: "rows Alan Turing|Zoe Zimmer"
        // gives "Alan Turing|Zoe Zimmer".
        const QString argument = command.section(QLatin1Char(' '), 1);
        // The argument is a header name and its position is the column: "at email" means column 2
        // of the blank row, looked up in the view through the proxies.
        if (command.startsWith(QLatin1String("at "))) {
            view->setCurrentIndex(
                BlankRowTyping::blankCell(view, blank, int(headers.indexOf(argument))));
            return view->currentIndex().isValid();
        }
        if (command.startsWith(QLatin1String("hide "))) {
            view->hideColumn(int(headers.indexOf(argument)));
            return true;
        }
        if (command.startsWith(QLatin1String("filter ")) && filter) {
            filter->setFilterFixedString(argument);
            return true;
        }
        if (command.startsWith(QLatin1String("click "))) {
            // The index has to be persistent because the click can change the rows above. With
            // Alan and Zoe shown, the blank row is row 2; when the click lets the filter drop Zoe
            // it becomes row 1, and a plain index would then point at the wrong place.
            const QPersistentModelIndex cell =
                BlankRowTyping::blankCell(view, blank, int(headers.indexOf(argument)));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(cell).center());
            // The view lets go of the record just left once the click is handled.
            QCoreApplication::processEvents();
            return cell.isValid() && view->currentIndex() == cell;
        }
        if (command.startsWith(QLatin1String("rows "))) {
            // The names of the records the view shows, in its order.
            QStringList names;
            for (int row = 0; row < top->rowCount(); ++row) {
                // Goes back to the blank-row model for the name in column 1. There the blank row
                // is recognised by being last, wherever a proxy shows it, and is left out of the
                // list.
                const QModelIndex below = BlankRowTyping::rowIn(blank, top->index(row, 0), 1);
                if (below.row() != blank->rowCount() - 1)
                    names << below.data().toString();
            }
            // The expected lists are alphabetical, so sorting the names makes this a check of
            // which records are shown and not of the direction of the sort.
            if (chain.contains(QLatin1String("sorted")))
                names.sort();
            const QString shown = names.join(QLatin1Char('|'));
            // A step reports no more than true or false, so the names actually shown are printed
            // here.
            if (shown != argument)
                qWarning("shown: %s", qPrintable(shown));
            return shown == argument;
        }
        return false;
    };
    // After a failed step the stored records say nothing useful, so the comparisons below are left
    // out.
    if (!BlankRowTyping::typeSteps(view, blank, 1, steps, command))
        return;

    QString stored;
    // The item model is read directly, with the id cut off to match the seeds. An SQL table is
    // read from the database, after submitAll() where changes are still pending.
    if (standard) {
        QStringList rows;
        for (int row = 0; row < records->rowCount(); ++row)
            rows << rowText(records, row).section(QLatin1Char('|'), 1);
        stored = rows.join(QLatin1Char('\n'));
    } else {
        if (table->editStrategy() == QSqlTableModel::OnManualSubmit)
            QVERIFY2(table->submitAll(), qPrintable(table->lastError().text()));
        stored = this->records();
    }
    // Every earlier record unchanged, each new one once.
    QCOMPARE(stored, Seeds.join(QLatin1Char('\n')) +
                         (added.isEmpty() ? QString() : QLatin1Char('\n') + added));
    // Seeds, new records and the blank row. For two added lines there is one newline, so 3 + 2 + 1
    // = 6 rows; with nothing added there are 4.
    QCOMPARE(blank->rowCount(),
             int(Seeds.size() + (added.isEmpty() ? 0 : added.count(QLatin1Char('\n')) + 1) + 1));
}

// Four stages of typing, each over the bare blank-row model and over the proxies. `newRecord` also
// tells the test whether to expect two rows or three.
void TestBlankRowTableView::spokenBlankRow_data()
{
    QTest::addColumn<bool>("proxies"); // a BlankRowProxyModel and an extra column above
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("blankRow");
    QTest::addColumn<QString>("newRecord"); // the record's row, spoken; empty: none stored

    const QString prompts =
        QStringLiteral("Blank (Click to add a name)|Blank (E-mail)|Blank (Note)");
    for (const bool proxies : {false, true}) {
        // The extra column is a further cell with nothing to say, so the spoken row gains one '|'
        // at its end.
        const QString extra = proxies ? QStringLiteral("|") : QString();
        const char *stack = proxies ? "proxies" : "blank-row model";
        QTest::addRow("%s: nothing typed", stack)
            << proxies << QStringList() << prompts + extra << QString();
        QTest::addRow("%s: a value typed", stack)
            << proxies << QStringList{QStringLiteral("Bob"), QStringLiteral("Return")}
            << QStringLiteral("Bob|Blank (E-mail)|Blank (Note)") + extra << QString();
        QTest::addRow("%s: typed value thrown away", stack)
            << proxies
            << QStringList{QStringLiteral("Bob"), QStringLiteral("Return"),
                           QStringLiteral("Escape")}
            << prompts + extra << QString();
        QTest::addRow("%s: record stored", stack)
            << proxies
            << QStringList{QStringLiteral("Bob"), QStringLiteral("Tab"),
                           QStringLiteral("bob@example.org"), QStringLiteral("Return")}
            << prompts + extra << QStringLiteral("Bob|bob@example.org|") + extra;
    }
}

// Plays the steps, then compares what is spoken with what is shown. The two differ for an
// untouched cell, which shows its prompt as text but is spoken as "Blank" with the prompt as its
// description.
void TestBlankRowTableView::spokenBlankRow()
{
    QFETCH(bool, proxies);
    QFETCH(QStringList, steps);
    QFETCH(QString, blankRow);
    QFETCH(QString, newRecord);

    // A prompt is no value: it is the description of a cell named blank, and once a value is
    // typed there, or the record stored, the cell says what it holds.
    QStandardItemModel source;
    source.appendRow({new QStandardItem(QStringLiteral("Ada")),
                      new QStandardItem(QStringLiteral("ada@example.org")),
                      new QStandardItem(QStringLiteral("first"))});
    BlankRowModel blank({{QStringLiteral("Click to add a name"), true, true},
                         {QStringLiteral("E-mail"), true, true},
                         {QStringLiteral("Note"), true, false}});
    blank.setSourceModel(&source);
    // Watches the blank-row model itself, while the second tester watches `top`. With proxies, a
    // failure thus shows in which layer the signals went wrong.
    QAbstractItemModelTester blankTester(&blank,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    BlankRowProxyModel filter;
    ExtraColumnModel extra(1);
    QAbstractItemModel *top = &blank;
    if (proxies) {
        filter.setSourceModel(&blank);
        extra.setSourceModel(&filter);
        top = &extra;
    }
    QAbstractItemModelTester tester(top, QAbstractItemModelTester::FailureReportingMode::QtTest);
    showView(top);
    if (!BlankRowTyping::typeSteps(view, &blank, 0, steps))
        return;

    const int last = top->rowCount() - 1;
    QCOMPARE(spokenRow(view, last), blankRow);
    // What the row shows is unchanged: the prompts, or the typed values.
    QCOMPARE(rowText(&blank, blank.rowCount() - 1), blankRow.startsWith(QLatin1String("Bob"))
                                                        ? QStringLiteral("Bob|E-mail|Note")
                                                        : Prompts);
    // A stored record is spoken by its values alone, whatever was typed into the blank row.
    QCOMPARE(spokenRow(view, 0), QStringLiteral("Ada|ada@example.org|first") +
                                     (proxies ? QStringLiteral("|") : QString()));
    // Ada and the blank row make two rows; a stored record makes three and takes row 1, just above
    // the blank row.
    QCOMPARE(top->rowCount(), newRecord.isEmpty() ? 2 : 3);
    if (!newRecord.isEmpty())
        QCOMPARE(spokenRow(view, 1), newRecord);
}

// Sets a plain QTableView beside the view over the same model and compares their accessibility
// interfaces child by child, then checks the names, actions and cell identity the view adds or has
// to keep.
void TestBlankRowTableView::accessibleTableAsQtNumbersIt()
{
    // The view's table is Qt's, child for child: QTableView names the cells of its accessibility
    // events (focus, selection) by Qt's numbers.
    QStandardItemModel source;
    TestUtil::fillModel(&source, QStringLiteral("Ada|ada@example.org\nBob|bob@example.org"), 2);
    source.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("E-mail")});
    // A description from the source model itself, to be compared with Qt's answer in the loop
    // below. The blank row's second column has an empty prompt, the opposite case.
    source.item(1, 1)->setData(QStringLiteral("work address"), Qt::AccessibleDescriptionRole);
    BlankRowModel blank({{QStringLiteral("Add a name"), true, true}, {QString(), true, true}});
    blank.setSourceModel(&source);
    // On the stack although it has a parent: it is destroyed at the end of this function and so
    // leaves the window before the window deletes its children. Declared after the models, it also
    // goes before them.
    QTableView qtView(window.get());
    qtView.setModel(&blank);
    window->layout()->addWidget(&qtView);
    showView(&blank);
    // Makes Bob's e-mail cell current, which the checks on focusChild() and the focused state rely
    // on.
    view->setCurrentIndex(blank.index(1, 1));

    QAccessibleInterface *ours = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface *qts = QAccessible::queryAccessibleInterface(&qtView);
    QCOMPARE(ours->role(), qts->role());
    // Unlike Qt's, the table is named after the label that names it for the user.
    QCOMPARE(ours->text(QAccessible::Name), QString());
    auto *label = new QLabel(QStringLiteral("&Contacts"), window.get());
    label->setBuddy(view);
    // The label's text is "&Contacts"; the '&' marks its shortcut and is no part of the name.
    QCOMPARE(ours->text(QAccessible::Name), QStringLiteral("Contacts"));
    view->setAccessibleName(QStringLiteral("Address book"));
    // A name set on the view itself takes precedence over the label's.
    QCOMPARE(ours->text(QAccessible::Name), QStringLiteral("Address book"));
    // Qt counts the header cells and the corner as children too: three rows and two columns give
    // (3 + 1) * (2 + 1) = 12.
    QCOMPARE(ours->childCount(), qts->childCount());
    QCOMPARE(ours->tableInterface()->rowCount(), 3);
    QCOMPARE(ours->tableInterface()->columnCount(), 2);
    for (int i = 0; i < qts->childCount(); ++i) {
        QAccessibleInterface *child = ours->child(i);
        QAccessibleInterface *qtChild = qts->child(i);
        QVERIFY2(child && qtChild, qPrintable(QString::number(i)));
        QCOMPARE(child->role(), qtChild->role());
        QCOMPARE(child->text(QAccessible::Name), qtChild->text(QAccessible::Name));
        QCOMPARE(child->text(QAccessible::Description), qtChild->text(QAccessible::Description));
        QCOMPARE(child->parent(), ours);
        // The number and the child must lead to each other, because an event carries only the
        // number and a reader asks for the child behind it.
        QCOMPARE(ours->indexOfChild(child), i);
        QCOMPARE(ours->child(i), child); // one interface for each child
    }
    // The same numbering seen from the cells: a cell found by row and column must have the number
    // Qt gives that position, and name the header of its own column.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            QAccessibleInterface *cell = ours->tableInterface()->cellAt(row, column);
            QCOMPARE(ours->indexOfChild(cell),
                     qts->indexOfChild(qts->tableInterface()->cellAt(row, column)));
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
            QCOMPARE(
                cell->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
                source.headerData(column, Qt::Horizontal).toString());
        }
    }
    // From here on one interface is held across changes of selection and rows, to show that it
    // stays tied to its cell.
    QAccessibleInterface *bob = ours->tableInterface()->cellAt(1, 1);
    QCOMPARE(ours->focusChild(), bob);
    QVERIFY(bob->state().focused);
    QCOMPARE(bob->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::toggleAction()});
    // Making the cell current also selected it. Clearing the selection first means that the toggle
    // below selects; the current cell is not affected.
    view->clearSelection();
    bob->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(view->selectionModel()->selectedIndexes(), QModelIndexList{blank.index(1, 1)});
    QVERIFY(bob->state().selected);
    QCOMPARE(ours->tableInterface()->selectedCells(), QList<QAccessibleInterface *>{bob});
    bob->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!view->selectionModel()->hasSelection());
    // Selects the cell once more, so that the row above it is removed while it is selected.
    bob->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());

    // A cell follows its record when the rows above it go.
    source.removeRow(0);
    // Ada was row 0, so Bob moves from row 1 to row 0. The interface fetched before must report
    // the new row and still be the one the table returns for that position.
    QCOMPARE(bob->text(QAccessible::Name), QStringLiteral("bob@example.org"));
    QCOMPARE(bob->tableCellInterface()->rowIndex(), 0);
    QCOMPARE(ours->tableInterface()->cellAt(0, 1), bob);
    QCOMPARE(ours->childCount(), qts->childCount());
    // The last child is the blank row's second cell. Its prompt is empty, so it has no description
    // to offer and its name is empty too, not "Blank".
    QCOMPARE(ours->child(ours->childCount() - 1)->text(QAccessible::Name), QString());
}

// Starts a QApplication, which the widgets need, and runs the test class. The moc output is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestBlankRowTableView)
#include "tst_blankrowtableview.moc"
