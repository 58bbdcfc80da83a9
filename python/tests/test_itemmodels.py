"""The blank-row and extra-column models, the blank-row table view and the button delegate from
Python: a record typed into a table over SQLite and one it refuses, a Python override of a
model's virtual called by the library, and signals with a QModelIndex received in Python."""

import itertools

import pytest

from conftest import Qt, SignalRecorder, kcw, process_events, qt

QtSql = __import__(qt.name + '.QtSql', fromlist=['QtSql'])
QTest = qt.QtTest.QTest
_connections = itertools.count()


def row_text(model, row):
    return '|'.join(str(model.index(row, column).data() or '')
                    for column in range(model.columnCount()))


@pytest.fixture
def contacts():
    db = QtSql.QSqlDatabase.addDatabase('QSQLITE', 'contacts%d' % next(_connections))
    db.setDatabaseName(':memory:')
    assert db.open()
    query = QtSql.QSqlQuery(db)
    assert query.exec('CREATE TABLE contacts (id INTEGER PRIMARY KEY, '
                      "name TEXT NOT NULL CHECK (name <> ''), email TEXT NOT NULL UNIQUE)")
    assert query.exec("INSERT INTO contacts (name, email) VALUES ('Ada', 'ada@example.org')")
    table = QtSql.QSqlTableModel(None, db)
    table.setTable('contacts')
    table.setEditStrategy(QtSql.QSqlTableModel.EditStrategy.OnFieldChange)
    assert table.select()
    yield db, table
    del query


def records(db):
    query = QtSql.QSqlQuery(db)
    assert query.exec('SELECT name, email FROM contacts ORDER BY id')
    rows = []
    while query.next():
        rows.append(query.value(0) + '|' + query.value(1))
    return rows


def blank_row_over(table):
    """The contacts as a host shows them: the id column fixed, name and e-mail required."""
    model = kcw.BlankRowModel([kcw.BlankRowColumnArg(),
                               kcw.BlankRowColumnArg('Click to add a name', True, True),
                               kcw.BlankRowColumnArg('E-mail', True, True)])
    model.setSourceModel(table)
    return model


def key_target(view):
    focus = qt.QtWidgets.QApplication.focusWidget()
    return focus if focus and view.isAncestorOf(focus) and focus is not view.viewport() else view


def type_text(view, text):
    for char in text:
        QTest.keyClicks(key_target(view), char)


def press(view, key):
    QTest.keyClick(key_target(view), key)
    process_events()


def test_record_typed_into_a_blank_row_table_over_sqlite(contacts):
    db, table = contacts
    model = blank_row_over(table)
    tester = qt.QtTest.QAbstractItemModelTester(
        model, qt.QtTest.QAbstractItemModelTester.FailureReportingMode.Fatal)
    assert row_text(model, 1) == '|Click to add a name|E-mail'

    view = kcw.BlankRowTableView()
    view.setModel(model)
    view.hideColumn(0)
    view.resize(600, 300)
    view.show()
    qt.QtWidgets.QApplication.setActiveWindow(view)
    assert QTest.qWaitForWindowActive(view)
    view.setCurrentIndex(model.index(1, 1))

    type_text(view, 'Bob')
    press(view, Qt.Key.Key_Tab)  # not complete yet: on in the blank row
    assert (view.currentIndex().row(), view.currentIndex().column()) == (1, 2)
    assert records(db) == ['Ada|ada@example.org']
    type_text(view, 'bob@example.org')
    press(view, Qt.Key.Key_Return)

    assert records(db) == ['Ada|ada@example.org', 'Bob|bob@example.org']
    assert model.rowCount() == 3
    assert row_text(model, 1).split('|', 1)[1] == 'Bob|bob@example.org'
    assert row_text(model, 2) == '|Click to add a name|E-mail'
    del tester


def test_refused_record_is_reported_with_the_reason_to_read(contacts):
    db, table = contacts
    model = blank_row_over(table)
    refusals = []
    model.editRefused.connect(
        lambda index: refusals.append((index.row(), index.column(), table.lastError().text())))
    assert not model.setData(model.index(1, 1), 'Ann')
    # The e-mail address is taken: the table's UNIQUE constraint refuses the record.
    assert not model.setData(model.index(1, 2), 'ada@example.org')
    assert [(row, column) for row, column, _ in refusals] == [(1, 2)]
    assert 'UNIQUE' in refusals[0][2]
    assert records(db) == ['Ada|ada@example.org']
    assert model.rowCount() == 2
    assert row_text(model, 1) == '|Ann|ada@example.org'


def test_blank_row_survives_a_filter():
    source = qt.QtGui.QStandardItemModel(0, 1)
    for name in ('Ada', 'Bob'):
        source.appendRow(qt.QtGui.QStandardItem(name))
    blank = kcw.BlankRowModel([kcw.BlankRowColumnArg('Add a name', True, True)])
    blank.setSourceModel(source)
    proxy = kcw.BlankRowProxyModel()
    proxy.setSourceModel(blank)
    proxy.setFilterFixedString('Bob')
    assert [row_text(proxy, row) for row in range(proxy.rowCount())] == ['Bob', 'Add a name']
    proxy.setFilterFixedString('nobody')
    assert [row_text(proxy, row) for row in range(proxy.rowCount())] == ['Add a name']


class LabelledColumns(kcw.ExtraColumnModel):
    """Gives the extra column a text, as the class invites hosts to do."""

    def data(self, index, role=Qt.ItemDataRole.DisplayRole):
        if index.column() == 1 and role == Qt.ItemDataRole.DisplayRole:
            return 'Delete ' + str(self.index(index.row(), 0).data())
        return super().data(index, role)


@pytest.fixture
def table_view():
    source = qt.QtGui.QStandardItemModel(0, 1)
    for name in ('Ada', 'Bob', 'Cy'):
        source.appendRow(qt.QtGui.QStandardItem(name))
    model = LabelledColumns(1)
    model.setSourceModel(source)
    view = qt.QtWidgets.QTableView()
    view.setModel(model)
    view.resize(400, 200)
    return view, model


def test_python_override_called_by_the_library(table_view):
    view, model = table_view
    assert model.columnCount() == 2
    # match() is the library's; it reads every cell through the virtual data().
    found = model.match(model.index(0, 1), Qt.ItemDataRole.DisplayRole, 'Delete B', -1)
    assert [(index.row(), index.column()) for index in found] == [(1, 1)]
    assert model.itemData(model.index(2, 1))[Qt.ItemDataRole.DisplayRole] == 'Delete Cy'
    assert model.flags(model.index(0, 1)) & Qt.ItemFlag.ItemIsEnabled


def test_button_delegate_reports_the_clicked_index(table_view):
    view, model = table_view
    delegate = kcw.ButtonItemDelegate('Delete', '', -1, view)
    assert delegate.parent() is view
    view.setItemDelegateForColumn(1, delegate)
    clicks = SignalRecorder(delegate.clicked)
    view.show()
    assert QTest.qWaitForWindowExposed(view)
    cell = view.visualRect(model.index(2, 1)).center()
    QTest.mouseClick(view.viewport(), Qt.MouseButton.LeftButton,
                     Qt.KeyboardModifier.NoModifier, cell)
    assert len(clicks.calls) == 1
    (index,) = clicks.calls[0]
    assert isinstance(index, qt.QtCore.QModelIndex)
    assert (index.row(), index.column(), index.model()) == (2, 1, model)
    assert index.data() == 'Delete Cy'


def test_models_hand_over_their_mime_data(table_view):
    view, model = table_view
    data = model.mimeData([model.index(0, 0)])
    assert isinstance(data, qt.QtCore.QMimeData)
    # Python owns the returned data, as with every model's mimeData().
    assert qt.sip.ispyowned(data)


@pytest.mark.parametrize('make', [
    lambda owner: kcw.BlankRowModel([kcw.BlankRowColumnArg('Add a name', True, True)], owner),
    lambda owner: kcw.ExtraColumnModel(1, owner),
], ids=['BlankRowModel', 'ExtraColumnModel'])
def test_models_offer_both_parents(make):
    # parent() is QObject's, parent(child) the model's, as on PyQt's own models.
    source = qt.QtGui.QStandardItemModel(0, 1)
    ada = qt.QtGui.QStandardItem('Ada')
    ada.appendRow(qt.QtGui.QStandardItem('note'))
    source.appendRow(ada)
    owner = qt.QtCore.QObject()
    model = make(owner)
    model.setSourceModel(source)
    assert model.parent() is owner
    assert make(None).parent() is None
    top = model.index(0, 0)
    note = model.index(0, 0, top)
    assert note.data() == 'note'
    last = model.index(0, model.columnCount(top) - 1, top)
    assert [model.parent(index) == top for index in (note, last)] == [True, True]
    assert not model.parent(top).isValid()
