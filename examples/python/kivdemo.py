#!/usr/bin/python3
"""A small contacts window on kivCommonWidgets from Python: a toolbar manager with its
"Toolbars" menu and customization dialog, a pinnable dock holding a colour control, and a
blank-row table over SQLite where new contacts are typed.

    PYTHONPATH=<build>/python/module /usr/bin/python3 kivdemo.py [--qt 6|5] [--screenshot FILE]

It runs on kivcommonwidgets.qt6 with PyQt6 or on kivcommonwidgets.qt5 with PyQt5: the one --qt
names, else qt6 when it is on the path. With --screenshot the window is drawn into FILE (PNG)
and the program ends; run it with QT_QPA_PLATFORM=offscreen to do that without a display.
"""

import argparse
import importlib.util
import sys

parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
parser.add_argument('--qt', choices=('6', '5'),
                    help='use kivcommonwidgets.qt6 (PyQt6) or kivcommonwidgets.qt5 (PyQt5); '
                         'by default qt6 when it is on the path, else qt5')
parser.add_argument('--screenshot', metavar='FILE',
                    help='draw the window into FILE (PNG) and quit')
args = parser.parse_args()

# A type checker takes one branch: mypy --always-true QT6 checks the PyQt6 one, --always-false
# QT6 the PyQt5 one.
QT6 = args.qt == '6' or (args.qt is None and
                         importlib.util.find_spec('kivcommonwidgets.qt6') is not None)
if QT6:
    from kivcommonwidgets import qt6 as kcw
    from PyQt6 import QtCore, QtGui, QtSql, QtWidgets
    from PyQt6.QtGui import QAction
else:
    from kivcommonwidgets import qt5 as kcw
    from PyQt5 import QtCore, QtGui, QtSql, QtWidgets
    from PyQt5.QtWidgets import QAction

Qt = QtCore.Qt


def open_contacts() -> QtSql.QSqlDatabase:
    """An SQLite database in memory with a contacts table and a first record."""
    db = QtSql.QSqlDatabase.addDatabase('QSQLITE', 'kivdemo')
    db.setDatabaseName(':memory:')
    if not db.open():
        sys.exit('cannot open SQLite: ' + db.lastError().text())
    query = QtSql.QSqlQuery(db)
    query.exec('CREATE TABLE contacts (id INTEGER PRIMARY KEY, '
               "name TEXT NOT NULL CHECK (name <> ''), email TEXT NOT NULL UNIQUE)")
    query.exec("INSERT INTO contacts (name, email) VALUES ('Ada', 'ada@example.org')")
    return db


class ContactsWindow(kcw.EnhancedMainWindow):
    def __init__(self, db: QtSql.QSqlDatabase) -> None:
        super().__init__()
        self.setWindowTitle('Contacts')

        # The table: a blank row ends it, where a new contact is typed.
        self.table = QtSql.QSqlTableModel(self, db)
        self.table.setTable('contacts')
        self.table.setEditStrategy(QtSql.QSqlTableModel.EditStrategy.OnFieldChange)
        self.table.select()
        self.contacts = kcw.BlankRowModel([kcw.BlankRowColumnArg(),
                                           kcw.BlankRowColumnArg('Click to add a name', True,
                                                                 True),
                                           kcw.BlankRowColumnArg('Add an e-mail', True, True)],
                                          self)
        self.contacts.setSourceModel(self.table)
        self.view = kcw.BlankRowTableView()
        self.view.setModel(self.contacts)
        self.view.hideColumn(0)
        self.view.horizontalHeader().setStretchLastSection(True)
        self.setWatchedCentralWidget(self.view)

        # A pinnable dock with a colour control; the colour tints the table.
        panel = QtWidgets.QWidget()
        panel.setWindowTitle('Colour')
        layout = QtWidgets.QFormLayout(panel)
        self.color = kcw.ColorToolButton(kcw.ColorToolButton.Icon.FillColor, panel)
        self.color.colorPicked.connect(self.tint)
        layout.addRow('Rows:', self.color)
        self.dock = self.addPinnableWidget(panel, Qt.DockWidgetArea.LeftDockWidgetArea)

        # Actions in categories, a default toolbar, and the "Toolbars" menu with its dialog.
        self.manager = kcw.ToolBarManager(self)
        actions: dict[str, QAction] = {}
        for name, category in (('New', 'File'), ('Open', 'File'), ('Save', 'File'),
                               ('Submit', 'Records'), ('Revert', 'Records')):
            action = QAction(name, self)
            action.setObjectName(name.lower())
            actions[name] = action
        actions['Submit'].triggered.connect(self.submit)
        actions['Revert'].triggered.connect(self.table.revertAll)
        file_bar = self.addToolBar('File')
        file_bar.setObjectName('file')
        for name in ('New', 'Open', 'Save'):
            file_bar.addAction(actions[name])
        self.manager.addDefaultToolBar(file_bar, 'File')
        for name in ('Submit', 'Revert'):
            self.manager.addAction(actions[name], 'Records')
        self.menuBar().addMenu(kcw.ToolBarMenu(self.manager, False, self))

    def submit(self) -> None:
        # Refused records stay in the table for the user to correct.
        self.table.submitAll()

    def tint(self, color: QtGui.QColor) -> None:
        self.view.setStyleSheet('QTableView { alternate-background-color: %s; }' % color.name())
        self.view.setAlternatingRowColors(True)


def main() -> int:
    app = QtWidgets.QApplication(sys.argv)
    window = ContactsWindow(open_contacts())
    window.resize(800, 480)
    window.show()
    if not args.screenshot:
        return app.exec()

    # Shown as a user would see it: the dock expanded, a colour picked, a record begun.
    QtWidgets.QApplication.processEvents()
    window.dock.sideButton().click()
    next(a for a in window.color.menu().actions() if a.text() == 'Yellow').trigger()
    window.view.setCurrentIndex(window.contacts.index(1, 1))
    QtWidgets.QApplication.processEvents()
    if not window.grab().save(args.screenshot, 'PNG'):
        sys.exit('cannot write ' + args.screenshot)
    return 0


if __name__ == '__main__':
    sys.exit(main())
