// BlankRowTableView driven by the keyboard through the view's own editors, over a
// QStandardItemModel and over an SQLite table through QSqlTableModel.

#include "testutil.h"

#include <blankrowtableview.h>
#include <itemmodels/blankrowmodel.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using KIV::Common::Widgets::BlankRowTableView;
using KIV::Common::Widgets::ItemModels::BlankRowColumnArg;
using KIV::Common::Widgets::ItemModels::BlankRowModel;
using TestUtil::modelText;
using TestUtil::rowText;

namespace {

// Where keys go: the open editor if there is one, else the view.
QWidget *keyTarget(QAbstractItemView *view)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && view->isAncestorOf(focus) && focus != view->viewport() ? focus : view;
}

// Types text as a user would: the first key opens the editor, the rest go into it.
void type(QAbstractItemView *view, const QString &text)
{
    for (const QChar ch : text)
        QTest::keyClick(keyTarget(view), ch.toLatin1());
}

void press(QAbstractItemView *view, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(keyTarget(view), key, modifiers);
    // The delegate commits on Return through a queued call.
    QCoreApplication::processEvents();
}

QString cell(const QModelIndex &index)
{
    return QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
}

const QString Prompts = QStringLiteral("Click to add a name|E-mail|Note");

} // namespace

class TestBlankRowTableView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tabFromBlankRow_data();
    void tabFromBlankRow();
    void typingCompletesRecordAndTabContinuesInIt();
    void database_data();
    void database();
    void databaseRefusesRecord_data();
    void databaseRefusesRecord();

private:
    // Shows the view on `model` with the blank row's first cell current.
    void showView(QAbstractItemModel *model, int column = 0);
    bool openDatabase(QSqlTableModel::EditStrategy strategy);
    QString records() const; // the table's rows, read back by a query of its own

    std::unique_ptr<BlankRowTableView> view;
    QTemporaryDir dir;
    QString connection;
    std::unique_ptr<QSqlTableModel> table;
};

void TestBlankRowTableView::init()
{
    view = std::make_unique<BlankRowTableView>();
}

void TestBlankRowTableView::cleanup()
{
    view.reset();
    table.reset();
    if (!connection.isEmpty()) {
        QSqlDatabase::removeDatabase(connection);
        connection.clear();
    }
}

void TestBlankRowTableView::showView(QAbstractItemModel *model, int column)
{
    view->setModel(model);
    view->resize(500, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    view->setFocus();
    view->setCurrentIndex(model->index(model->rowCount() - 1, column));
}

void TestBlankRowTableView::tabFromBlankRow_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("hiddenColumn");
    QTest::addColumn<int>("fromRow"); // -1: the blank row
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<bool>("backtab");
    QTest::addColumn<QString>("current");

    QTest::newRow("Tab: the record above, next column")
        << 2 << -1 << -1 << 0 << false << QStringLiteral("1,1");
    QTest::newRow("Backtab: the record above, previous column")
        << 2 << -1 << -1 << 2 << true << QStringLiteral("1,1");
    QTest::newRow("Tab in the last column stays")
        << 2 << -1 << -1 << 2 << false << QStringLiteral("2,2");
    QTest::newRow("Backtab in the first column stays")
        << 2 << -1 << -1 << 0 << true << QStringLiteral("2,0");
    QTest::newRow("Tab steps over a hidden column")
        << 2 << 1 << -1 << 0 << false << QStringLiteral("1,2");
    QTest::newRow("Backtab steps over a hidden column")
        << 2 << 1 << -1 << 2 << true << QStringLiteral("1,0");
    QTest::newRow("no record above: stays") << 0 << -1 << -1 << 0 << false << QStringLiteral("0,0");
    QTest::newRow("Tab in a record is the table's own")
        << 2 << -1 << 0 << 2 << false << QStringLiteral("1,0");
}

void TestBlankRowTableView::tabFromBlankRow()
{
    QFETCH(int, records);
    QFETCH(int, hiddenColumn);
    QFETCH(int, fromRow);
    QFETCH(int, fromColumn);
    QFETCH(bool, backtab);
    QFETCH(QString, current);

    QStandardItemModel source(records, 3);
    BlankRowModel model({{QStringLiteral("Name"), true, true},
                         {QStringLiteral("E-mail"), true, true},
                         {QStringLiteral("Note"), true, false}});
    model.setSourceModel(&source);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    showView(&model);
    if (hiddenColumn >= 0)
        view->setColumnHidden(hiddenColumn, true);
    view->setCurrentIndex(model.index(fromRow < 0 ? records : fromRow, fromColumn));

    press(view.get(), backtab ? Qt::Key_Backtab : Qt::Key_Tab);
    QCOMPARE(cell(view->currentIndex()), current);
}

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
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    showView(&model);

    type(view.get(), QStringLiteral("Bob"));
    press(view.get(), Qt::Key_Return);
    QCOMPARE(rowText(&model, 1), QStringLiteral("Bob|E-mail|Note"));
    QCOMPARE(source.rowCount(), 1);

    // The editor opened on the blank row starts empty, not with the prompt.
    press(view.get(), Qt::Key_Right);
    press(view.get(), Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString());
    type(view.get(), QStringLiteral("bob@example.org"));
    press(view.get(), Qt::Key_Tab);

    QCOMPARE(modelText(&source), QStringLiteral("Ada|ada@example.org|first\nBob|bob@example.org|"));
    QCOMPARE(rowText(&model, 2), Prompts);
    // Tab went on into the new record's next cell, with its editor open.
    QCOMPARE(cell(view->currentIndex()), QStringLiteral("1,2"));
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    type(view.get(), QStringLiteral("second"));
    press(view.get(), Qt::Key_Return);
    QCOMPARE(rowText(&source, 1), QStringLiteral("Bob|bob@example.org|second"));
    QCOMPARE(source.rowCount(), 2);
}

bool TestBlankRowTableView::openDatabase(QSqlTableModel::EditStrategy strategy)
{
    if (!dir.isValid())
        return false;
    connection = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('/') +
                 QString::fromLatin1(QTest::currentDataTag());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(
        dir.filePath(connection.section(QLatin1Char('/'), 1) + QStringLiteral(".sqlite")));
    if (!db.open())
        return false;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("DROP TABLE IF EXISTS contacts")) ||
        !query.exec(QStringLiteral("CREATE TABLE contacts (id INTEGER PRIMARY KEY, "
                                   "name TEXT NOT NULL CHECK (name <> ''), "
                                   "email TEXT NOT NULL UNIQUE, note TEXT)")) ||
        !query.exec(QStringLiteral("INSERT INTO contacts (name, email, note) "
                                   "VALUES ('Ada', 'ada@example.org', 'first')")))
        return false;
    table = std::make_unique<QSqlTableModel>(nullptr, db);
    table->setTable(QStringLiteral("contacts"));
    table->setEditStrategy(strategy);
    return table->select();
}

QString TestBlankRowTableView::records() const
{
    QSqlQuery query(QSqlDatabase::database(connection));
    query.exec(QStringLiteral("SELECT name, email, note FROM contacts ORDER BY id"));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString() +
                    QLatin1Char('|') + query.value(2).toString();
    return rows.join(QLatin1Char('\n'));
}

void TestBlankRowTableView::database_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<bool>("hostSubmits");
    QTest::newRow("OnManualSubmit, host submits") << int(QSqlTableModel::OnManualSubmit) << true;
    QTest::newRow("OnRowChange") << int(QSqlTableModel::OnRowChange) << false;
    QTest::newRow("OnFieldChange") << int(QSqlTableModel::OnFieldChange) << false;
}

void TestBlankRowTableView::database()
{
    QFETCH(int, strategy);
    QFETCH(bool, hostSubmits);
    QVERIFY(openDatabase(QSqlTableModel::EditStrategy(strategy)));
    BlankRowModel model({{QString(), false, false},
                         {QStringLiteral("Click to add a name"), true, true},
                         {QStringLiteral("E-mail"), true, true},
                         {QStringLiteral("Note"), true, false}});
    model.setSourceModel(table.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    showView(&model, 1);
    view->hideColumn(0);

    type(view.get(), QStringLiteral("Bob"));
    press(view.get(), Qt::Key_Tab); // not complete yet: into the record above
    QCOMPARE(cell(view->currentIndex()), QStringLiteral("0,2"));
    press(view.get(), Qt::Key_Escape);
    QCOMPARE(records(), QStringLiteral("Ada|ada@example.org|first"));
    QCOMPARE(model.rowCount(), 2);

    view->setCurrentIndex(model.index(1, 2));
    type(view.get(), QStringLiteral("bob@example.org"));
    press(view.get(), Qt::Key_Tab);
    QCOMPARE(cell(view->currentIndex()), QStringLiteral("1,3"));
    type(view.get(), QStringLiteral("second"));
    press(view.get(), Qt::Key_Return);
    if (hostSubmits)
        QVERIFY2(table->submitAll(), qPrintable(table->lastError().text()));

    QCOMPARE(records(), QStringLiteral("Ada|ada@example.org|first\nBob|bob@example.org|second"));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(rowText(&model, 1).section(QLatin1Char('|'), 1),
             QStringLiteral("Bob|bob@example.org|second"));
    QCOMPARE(rowText(&model, 2), QStringLiteral("|Click to add a name|E-mail|Note"));
}

void TestBlankRowTableView::databaseRefusesRecord_data()
{
    QTest::addColumn<int>("strategy");
    QTest::newRow("OnRowChange") << int(QSqlTableModel::OnRowChange);
    QTest::newRow("OnFieldChange") << int(QSqlTableModel::OnFieldChange);
}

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
    type(view.get(), QStringLiteral("Ann"));
    press(view.get(), Qt::Key_Return);
    press(view.get(), Qt::Key_Right);
    type(view.get(), QStringLiteral("ada@example.org"));
    press(view.get(), Qt::Key_Return);

    QCOMPARE(records(), QStringLiteral("Ada|ada@example.org|first"));
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!table->isDirty());
    QCOMPARE(rowText(&model, 1), QStringLiteral("|Ann|ada@example.org|Note"));

    // Corrected in the blank row, the same record goes in.
    type(view.get(), QStringLiteral("ann@example.org"));
    press(view.get(), Qt::Key_Return);
    QCOMPARE(records(), QStringLiteral("Ada|ada@example.org|first\nAnn|ann@example.org|"));
    QCOMPARE(model.rowCount(), 3);
}

QTEST_MAIN(TestBlankRowTableView)
#include "tst_blankrowtableview.moc"
