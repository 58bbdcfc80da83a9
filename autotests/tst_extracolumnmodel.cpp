// ExtraColumnModel: the added columns are real cells of the model (valid indexes with no source
// cell behind them) that views can show and click, over flat and tree sources.

#include "modeltesting.h"

#include <itemmodels/extracolumnmodel.h>

#include <QAbstractItemModelTester>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <memory>

using KIV::Common::Widgets::ItemModels::ExtraColumnModel;
using TestUtil::modelText;
using TestUtil::rowText;

namespace {

// A source whose header has a tool tip for every section, even past its columns.
class TippedModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    // The role is tested before any check of the section, so section 3 of a two-column model still
    // answers "tip 3", where the base class has nothing to give past its columns. headerData()
    // below depends on that.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::ToolTipRole)
            return QStringLiteral("tip %1").arg(section);
        return QStandardItemModel::headerData(section, orientation, role);
    }
};

// Cells are split at '|' and rows at the line break, which gives Ada in row 0 and Bob in row 1.
// The tests count on this order and on the two columns: the first extra column is therefore column
// 2.
void fillContacts(QStandardItemModel *model)
{
    TestUtil::fillModel(model, QStringLiteral("Ada|ada@example.org\nBob|bob@example.org"), 2);
    model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("E-mail")});
}

} // namespace

// Each slot builds its own source and model on the stack, so the slots share no state and can run
// in any order. A slot ending in _data fills the table whose rows its namesake then fetches one by
// one. Where a QAbstractItemModelTester is present, it checks the model's signals during every
// later change, so some steps need no comparison of their own.
class TestExtraColumnModel : public QObject
{
    Q_OBJECT

private slots:
    void columnCount_data();
    void columnCount();
    void headerData();
    void bothParents();
    void extraCells();
    void extraCellsInATree();
    void selectionAndDragLeaveExtraCells();
    void dropOverExtraColumn();
    void extraCellsSurviveLayoutChange();
    void viewShowsExtraCells();
    void passesModelTester();
    void emptiedSourceRefillsUnderAProxy_data();
    void emptiedSourceRefillsUnderAProxy();
};

void TestExtraColumnModel::columnCount_data()
{
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("expected");
    // The expected width is the two source columns plus the extra ones: 2 + 1 = 3 here, and 2 + 3
    // = 5 in the last row.
    QTest::newRow("0 is taken as 1") << 0 << 3;
    QTest::newRow("negative is taken as 1") << -4 << 3;
    QTest::newRow("one") << 1 << 3;
    QTest::newRow("three") << 3 << 5;
}

void TestExtraColumnModel::columnCount()
{
    QFETCH(int, extra);
    QFETCH(int, expected);
    // The warning comes from the constructor, so it has to be announced before the model is built.
    // QtTest also fails the row if the announced text, such as one with "-4", does not arrive.
    if (extra < 1) {
        const QByteArray message = "ExtraColumnModel: " + QByteArray::number(extra) +
                                   " extra columns asked for; adding one";
        QTest::ignoreMessage(QtWarningMsg, message.constData());
    }
    ExtraColumnModel model(extra);
    // Without a source even the extra columns are absent, since there are no rows for them to
    // stand in.
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.index(0, 0).isValid());
    // Declared after the model, the source is destroyed first at the end of the test, so the model
    // has to outlive its source.
    QStandardItemModel source;
    fillContacts(&source);
    model.setSourceModel(&source);
    QCOMPARE(model.columnCount(), expected);
    // The width is the same below a record as at the top level, so child rows get extra cells too.
    QCOMPARE(model.columnCount(model.index(0, 0)), expected);
    QVERIFY(model.index(0, expected - 1).isValid());
    QVERIFY(!model.index(0, expected).isValid());
}

void TestExtraColumnModel::headerData()
{
    ExtraColumnModel model(2);
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    TippedModel source;
    fillContacts(&source);
    model.setSourceModel(&source);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("E-mail"));
    // Sections 2 and 3 are the extra columns. They have no label of their own and get none from
    // the source.
    QVERIFY(!model.headerData(2, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(3, Qt::Horizontal).isValid());
    // For an extra section the source is still asked, with the section number unchanged. That lets
    // a source supply header tips for columns it does not have.
    QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QStringLiteral("tip 3"));
    QCOMPARE(model.headerData(1, Qt::Vertical),
             source.headerData(1, Qt::Vertical, Qt::DisplayRole));
}

void TestExtraColumnModel::bothParents()
{
    // The owner is declared before the model and so is destroyed after it. The other way round, it
    // would delete its child, which lives on the stack.
    QObject owner;
    ExtraColumnModel model(1, &owner);
    QCOMPARE(model.parent(), &owner);
    QStandardItemModel source;
    fillContacts(&source);
    // Ada needs a child row here, so that parent(index) has something to return besides the
    // invalid root index.
    source.item(0)->appendRow(
        {new QStandardItem(QStringLiteral("note")), new QStandardItem(QStringLiteral("x"))});
    model.setSourceModel(&source);
    const QModelIndex top = model.index(0, 0);
    // Both overloads have to be callable on the same object: parent() for the QObject owner above
    // and parent(index) for the tree. Declaring just one of them in a subclass would hide the
    // other.
    QCOMPARE(model.parent(model.index(0, 0, top)), top);
}

void TestExtraColumnModel::extraCells()
{
    QStandardItemModel source;
    fillContacts(&source);
    ExtraColumnModel model(2);
    model.setSourceModel(&source);
    // Row 1 is Bob; columns 0 and 1 belong to the source, so column 3 is the second of the two
    // extra ones.
    const QModelIndex extra = model.index(1, 3);

    QVERIFY(extra.isValid());
    QCOMPARE(extra.row(), 1);
    QCOMPARE(extra.column(), 3);
    QVERIFY(!extra.parent().isValid());
    // The comparison is exact: an extra cell is neither editable nor a drag source or drop target,
    // unlike the items of a QStandardItemModel by default.
    QCOMPARE(model.flags(extra), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QVERIFY(!extra.data(Qt::DisplayRole).isValid());
    QVERIFY(!extra.data(Qt::EditRole).isValid());
    QVERIFY(model.itemData(extra).isEmpty());
    QVERIFY(!model.setData(extra, QStringLiteral("x")));
    // The refused write must not have widened the source to make room for the value.
    QCOMPARE(source.columnCount(), 2);
    // An invalid source index is what tells an extra cell from a source cell, so code that maps
    // indexes has to expect it.
    QVERIFY(!model.mapToSource(extra).isValid());
    // Finding the buddy by way of the source would give an invalid index, because there is no
    // source cell to ask.
    QCOMPARE(model.buddy(extra), extra);
    QCOMPARE(model.rowCount(extra), 0);
    QVERIFY(!model.hasChildren(extra));
    QVERIFY(!model.index(0, 0, extra).isValid());

    // Siblings across the boundary, both ways.
    QCOMPARE(model.index(1, 0).siblingAtColumn(3), extra);
    QCOMPARE(extra.siblingAtColumn(1).data().toString(), QStringLiteral("bob@example.org"));
    QCOMPARE(extra.sibling(0, 2), model.index(0, 2));
    QCOMPARE(model.index(0, 0).siblingAtColumn(1), model.mapFromSource(source.index(0, 1)));

    // Structure changes never reach past the source's own columns.
    QVERIFY(!model.insertRow(0, extra));
    QVERIFY(!model.removeRow(0, extra));
    QVERIFY(!model.removeColumn(2));
    // The range covers source column 1 and extra column 2. It is refused as a whole, not cut down
    // to the part that the source could remove.
    QVERIFY(!model.removeColumns(1, 2));
    // Column 3 lies between the two extra columns. Position 2, right behind the source's last
    // column, is the furthest place where an insertion is accepted, as shown below.
    QVERIFY(!model.insertColumn(3));
    QCOMPARE(source.rowCount(), 2);
    QCOMPARE(source.columnCount(), 2);
    // Sorting by an extra column has no values to compare and leaves the rows as they are, so Ada
    // stays first.
    model.sort(3, Qt::DescendingOrder);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Ada"));
    model.sort(0, Qt::DescendingOrder);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Bob"));
    // Puts Ada back in row 0; the match() checks at the end expect Bob in row 1.
    model.sort(0, Qt::AscendingOrder);
    QVERIFY(model.insertColumn(2)); // appends a source column before the extra ones
    QCOMPARE(source.columnCount(), 3);
    QCOMPARE(model.columnCount(), 5);
    // The same call was refused above. Now the source has three columns, so column 2 is its own
    // and can go.
    QVERIFY(model.removeColumn(2));

    QCOMPARE(model.match(model.index(0, 0), Qt::DisplayRole, QStringLiteral("Bob")),
             QModelIndexList{model.index(1, 0)});
    // match() looks down the column of its start index, and an extra column holds no text to find.
    QVERIFY(model.match(model.index(0, 2), Qt::DisplayRole, QStringLiteral("Bob")).isEmpty());
}

void TestExtraColumnModel::extraCellsInATree()
{
    QStandardItemModel source;
    fillContacts(&source);
    source.item(1)->appendRow({new QStandardItem(QStringLiteral("Bob's assistant")),
                               new QStandardItem(QStringLiteral("assist@example.org"))});
    ExtraColumnModel model(1);
    model.setSourceModel(&source);

    const QModelIndex bob = model.index(1, 0);
    // Column 2 is the extra cell of the first child row, behind the child's two source cells.
    const QModelIndex extra = model.index(0, 2, bob);
    QVERIFY(extra.isValid());
    QCOMPARE(extra.parent(), bob);
    QCOMPARE(extra.siblingAtColumn(0).data().toString(), QStringLiteral("Bob's assistant"));
    QVERIFY(!model.index(1, 2, bob).isValid());
    // Ada has no children, so no extra cell exists below her: extra columns add cells to existing
    // rows but no rows.
    QVERIFY(!model.index(0, 2, model.index(0, 0)).isValid());
}

void TestExtraColumnModel::selectionAndDragLeaveExtraCells()
{
    QStandardItemModel source;
    fillContacts(&source);
    ExtraColumnModel model(1);
    model.setSourceModel(&source);

    // A selected row reaches into the extra column; the source sees its own cells only.
    const QItemSelection rows(model.index(0, 0), model.index(1, 2));
    // The range spans columns 0 to 2 and is trimmed to 0 to 1, with both rows kept.
    QCOMPARE(model.mapSelectionToSource(rows),
             QItemSelection(source.index(0, 0), source.index(1, 1)));
    QVERIFY(
        model.mapSelectionToSource(QItemSelection(model.index(0, 2), model.index(1, 2))).isEmpty());

    // With no source cell among the indexes there is nothing to drag, and the result is null
    // instead of empty data.
    QCOMPARE(model.mimeData({model.index(0, 2)}), nullptr);
    // The caller owns the returned data, hence the unique_ptr. Of the two cells only Bob's name is
    // a source cell, so the drop below yields a single cell.
    std::unique_ptr<QMimeData> data(model.mimeData({model.index(1, 0), model.index(1, 2)}));
    QVERIFY(data);
    QStandardItemModel target;
    QVERIFY(target.dropMimeData(data.get(), Qt::CopyAction, 0, 0, QModelIndex()));
    QCOMPARE(modelText(&target), QStringLiteral("Bob"));
}

void TestExtraColumnModel::dropOverExtraColumn()
{
    QStandardItemModel source;
    fillContacts(&source);
    ExtraColumnModel model(1);
    model.setSourceModel(&source);
    std::unique_ptr<QMimeData> data(model.mimeData({model.index(1, 0), model.index(1, 1)}));

    // Dropped between rows over the button column: a copied row, no new source column.
    QVERIFY(model.canDropMimeData(data.get(), Qt::CopyAction, 0, 2, QModelIndex()));
    QVERIFY(model.dropMimeData(data.get(), Qt::CopyAction, 0, 2, QModelIndex()));
    // Column 2 does not exist in the source. Handing the position on as it is could make the
    // source grow a column to take the drop.
    QCOMPARE(source.columnCount(), 2);
    QCOMPARE(rowText(&source, 0), QStringLiteral("Bob|bob@example.org"));
    // Onto a button cell: refused.
    QVERIFY(!model.canDropMimeData(data.get(), Qt::CopyAction, -1, -1, model.index(0, 2)));
    // Row and column -1 with a valid parent mean a drop onto that cell itself. The count of 3
    // below is the two contacts plus the one accepted copy.
    QVERIFY(!model.dropMimeData(data.get(), Qt::CopyAction, -1, -1, model.index(0, 2)));
    QCOMPARE(source.rowCount(), 3);
}

void TestExtraColumnModel::extraCellsSurviveLayoutChange()
{
    QStandardItemModel source;
    fillContacts(&source);
    ExtraColumnModel model(1);
    model.setSourceModel(&source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QItemSelectionModel selection(&model);
    selection.setCurrentIndex(model.index(0, 2), QItemSelectionModel::NoUpdate);
    // The Rows flag widens the selection to the full row, extra cell included, which gives the
    // three indexes counted at the end.
    selection.select(model.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QSignalSpy layoutChanged(&model, &QAbstractItemModel::layoutChanged);

    // Ada's row moves down; its button cell and its selected row go with it.
    source.sort(0, Qt::DescendingOrder);
    // One sort of the source has to arrive as one layout change; a second signal would make views
    // and proxies redo their work.
    QCOMPARE(layoutChanged.count(), 1);
    QCOMPARE(selection.currentIndex(), model.index(1, 2));
    QVERIFY(selection.isRowSelected(1, QModelIndex()));
    QVERIFY(!selection.isRowSelected(0, QModelIndex()));
    QCOMPARE(selection.selectedIndexes().size(), 3);
}

void TestExtraColumnModel::viewShowsExtraCells()
{
    QStandardItemModel source;
    fillContacts(&source);
    ExtraColumnModel model(1);
    model.setSourceModel(&source);
    QTableView view;
    view.setModel(&model);
    view.resize(400, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QModelIndex extra = model.index(1, 2);
    const QRect rect = view.visualRect(extra);
    QVERIFY(!rect.isEmpty());
    // Position and index have to agree in both directions, because the click below relies on
    // indexAt() finding the extra cell.
    QCOMPARE(view.indexAt(rect.center()), extra);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QCOMPARE(view.currentIndex(), extra);
    QVERIFY(view.selectionModel()->isSelected(extra));
    // The key moves the current cell from extra column 2 to source column 1, so keyboard
    // navigation crosses the boundary as well.
    QTest::keyClick(&view, Qt::Key_Left);
    QCOMPARE(view.currentIndex(), model.index(1, 1));
}

void TestExtraColumnModel::passesModelTester()
{
    QStandardItemModel source;
    fillContacts(&source);
    ExtraColumnModel model(2);
    model.setSourceModel(&source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // A persistent extra cell follows its row and stays behind the source's columns.
    const QPersistentModelIndex extra = model.index(1, 3);
    source.insertRow(0, new QStandardItem(QStringLiteral("Ann")));
    QCOMPARE(extra.row(), 2);
    QCOMPARE(extra.sibling(extra.row(), 0).data().toString(), QStringLiteral("Bob"));
    // A source column inserted at 2 pushes the persistent cell from column 3 to 4. It has to
    // remain an extra cell, so it still has no data, and removing the column brings it back to 3.
    source.insertColumn(2);
    QCOMPARE(extra.column(), 4);
    QVERIFY(!extra.data().isValid());
    source.removeColumn(2);
    QCOMPARE(extra.column(), 3);
    source.removeRow(0);
    QCOMPARE(extra.row(), 1);
    // From here to the end of the tree changes nothing is compared; the tester judges the signals
    // of each step.
    source.appendRow(new QStandardItem(QStringLiteral("Cy")));
    source.setData(source.index(0, 0), QStringLiteral("Anne"));
    source.sort(0, Qt::DescendingOrder);

    // Rows below a record get their extra cells too.
    source.item(0)->appendRow({new QStandardItem(QStringLiteral("child")),
                               new QStandardItem(QStringLiteral("c@example.org"))});
    source.item(0)->child(0)->appendRow({new QStandardItem(QStringLiteral("grandchild")),
                                         new QStandardItem(QStringLiteral("g@example.org"))});
    // Removes the child together with the grandchild below it, so extra cells on two levels
    // disappear at once.
    source.item(0)->removeRow(0);
    fillContacts(&source);
    model.setSourceModel(nullptr);
    QCOMPARE(model.columnCount(), 0);
}

void TestExtraColumnModel::emptiedSourceRefillsUnderAProxy_data()
{
    // Steps on the source: "clear", "columns=N", "removeAll", "append" or "prepend" a contact.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("records");

    QTest::newRow("cleared, records appended")
        << QStringList{QStringLiteral("clear"), QStringLiteral("append"), QStringLiteral("append")}
        << 2;
    QTest::newRow("every record removed, records put first")
        << QStringList{QStringLiteral("removeAll"), QStringLiteral("prepend"),
                       QStringLiteral("prepend")}
        << 2;
    // Dropping the columns keeps the two rows, so the two old records plus the appended one make
    // 3.
    QTest::newRow("columns dropped and set again")
        << QStringList{QStringLiteral("columns=0"), QStringLiteral("columns=2"),
                       QStringLiteral("append")}
        << 3;
}

void TestExtraColumnModel::emptiedSourceRefillsUnderAProxy()
{
    // Qt 6.4 announces the header of a source that goes from or to no rows or columns in the
    // middle of the change; a sort/filter proxy over the extra columns must not see that gap.
    QFETCH(QStringList, steps);
    QFETCH(int, records);

    QStandardItemModel source;
    fillContacts(&source);
    ExtraColumnModel model(2);
    model.setSourceModel(&source);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    // The tester watches the proxy, the outermost model, where a wrong order of signals from the
    // model beneath would show.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

    int number = 0;
    // The source takes ownership of the items. The counter gives every record its own text, so a
    // swapped row would show in the final comparison.
    const auto contact = [&number] {
        ++number;
        return QList<QStandardItem *>{new QStandardItem(QStringLiteral("Name %1").arg(number)),
                                      new QStandardItem(QStringLiteral("%1@x.org").arg(number))};
    };
    for (const QString &step : steps) {
        if (step == QLatin1String("clear"))
            source.clear();
        else if (step.startsWith(QLatin1String("columns=")))
            source.setColumnCount(step.mid(8).toInt());
        else if (step == QLatin1String("removeAll"))
            source.removeRows(0, source.rowCount());
        else if (step == QLatin1String("append"))
            source.appendRow(contact());
        else if (step == QLatin1String("prepend"))
            source.insertRow(0, contact());
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        // A failure found by the tester is recorded but does not leave this function, so it is
        // checked after each step to stop at the one that caused it.
        if (QTest::currentTestFailed())
            return;
    }

    QCOMPARE(proxy.rowCount(), records);
    QCOMPARE(proxy.columnCount(), source.columnCount() + 2);
    // The proxy neither sorts nor filters, so its rows have to match the source's one to one.
    for (int row = 0; row < records; ++row)
        QCOMPARE(proxy.index(row, 0).data().toString(), source.index(row, 0).data().toString());
}

QTEST_MAIN(TestExtraColumnModel)
#include "tst_extracolumnmodel.moc"
