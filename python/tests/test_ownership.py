"""Ownership across Python and C++: windows, views and the models stacked under them deleted in
every order, by dropping the last Python reference under the garbage collector and by deleting
them outright, with nothing freed twice and nothing lost while still in use."""

import gc
import itertools

import pytest

from conftest import Qt, kcw, qt

sip = qt.sip
NAMES = ('window', 'view', 'extra', 'blank', 'source')


def build():
    """A main window with a manager, a toolbar and a dock, and a table view over an extra-column
    model over a blank-row model over a standard model, with a button delegate."""
    objects = {}
    window = kcw.EnhancedMainWindow()
    manager = kcw.ToolBarManager(window)
    toolbar = window.addToolBar('File')
    toolbar.addAction(qt.QAction('New', window))
    manager.addDefaultToolBar(toolbar, 'File')
    window.addPinnableWidget(qt.QtWidgets.QLabel('panel'), Qt.DockWidgetArea.LeftDockWidgetArea)
    source = qt.QtGui.QStandardItemModel(0, 1)
    source.appendRow(qt.QtGui.QStandardItem('Ada'))
    blank = kcw.BlankRowModel([kcw.BlankRowColumnArg('Add a name', True, True)])
    blank.setSourceModel(source)
    extra = kcw.ExtraColumnModel(1)
    extra.setSourceModel(blank)
    view = kcw.BlankRowTableView()
    view.setModel(extra)
    view.setItemDelegateForColumn(1, kcw.ButtonItemDelegate('Delete', '', -1, view))
    objects.update(window=window, view=view, extra=extra, blank=blank, source=source)
    return objects


def exercise(objects):
    """Uses whatever is left, so that a dangling pointer shows."""
    for name, obj in objects.items():
        if obj is None or sip.isdeleted(obj):
            continue
        if name == 'window':
            obj.findChildren(qt.QtWidgets.QDockWidget)
        elif name == 'view':
            model = obj.model()
            if model is not None:
                model.rowCount()
            obj.grab()
        else:
            obj.index(0, 0).data()
            obj.rowCount()


def settle():
    gc.collect()
    qt.QtWidgets.QApplication.sendPostedEvents(None, qt.QtCore.QEvent.Type.DeferredDelete)


@pytest.mark.parametrize('how', ['drop', 'delete'])
def test_every_order(how):
    for order in itertools.permutations(NAMES):
        objects = build()
        exercise(objects)
        for name in order:
            obj = objects[name]
            objects[name] = None
            if how == 'delete' and not sip.isdeleted(obj):
                sip.delete(obj)
            del obj
            settle()
            exercise(objects)
        assert all(value is None for value in objects.values()), order


def test_dropped_models_stay_alive_while_in_use():
    objects = build()
    view = objects['view']
    for name in ('extra', 'blank', 'source', 'window'):
        objects[name] = None
    settle()
    # The view keeps its model and each proxy its source, as PyQt's own classes do.
    assert view.model().rowCount() == 2
    assert view.model().index(1, 0).data() == 'Add a name'


def test_children_die_with_their_window():
    window = kcw.EnhancedMainWindow()
    manager = kcw.ToolBarManager(window)
    dock = window.addPinnableWidget(qt.QtWidgets.QLabel('panel'),
                                    Qt.DockWidgetArea.LeftDockWidgetArea)
    button = dock.sideButton()
    delegate = kcw.HtmlDelegate(window)
    assert not sip.ispyowned(manager) and not sip.ispyowned(dock)
    del window
    settle()
    assert all(sip.isdeleted(obj) for obj in (manager, dock, button, delegate))


def test_dock_and_manager_deleted_before_their_window():
    window = kcw.EnhancedMainWindow()
    manager = kcw.ToolBarManager(window)
    toolbar = manager.createToolBar('Mine')
    dock = window.addPinnableWidget(qt.QtWidgets.QLabel('panel'),
                                    Qt.DockWidgetArea.LeftDockWidgetArea)
    sip.delete(dock)
    sip.delete(manager)
    settle()
    assert window.findChildren(kcw.PinnableDockWidget) == []
    assert not sip.isdeleted(toolbar)
    window.show()
    qt.QtWidgets.QApplication.processEvents()
    del window
    settle()
    assert sip.isdeleted(toolbar)


def test_python_owned_until_adopted():
    dock = kcw.PinnableDockWidget('Python')
    assert sip.ispyowned(dock)
    widget = qt.QtWidgets.QLabel('central')
    window = kcw.EnhancedMainWindow()
    window.setWatchedCentralWidget(widget)
    window.addDockWidget(Qt.DockWidgetArea.RightDockWidgetArea, dock)
    assert not sip.ispyowned(widget) and not sip.ispyowned(dock)
    panel = qt.QtWidgets.QLabel('panel')
    added = window.addPinnableWidget(panel, Qt.DockWidgetArea.RightDockWidgetArea)
    assert not sip.ispyowned(panel) and added.widget() is panel
    del widget, dock, panel, added
    settle()
    assert window.centralWidget().text() == 'central'
    assert sorted(d.windowTitle() for d in window.findChildren(kcw.PinnableDockWidget)) == \
        ['', 'Python']


def test_dock_given_a_parent_belongs_to_it():
    window = kcw.EnhancedMainWindow()
    dock = kcw.PinnableDockWidget('Parented', window)
    assert not sip.ispyowned(dock) and dock.parent() is window
    # Version 1's central widget setter adopts its widget as well.
    widget = qt.QtWidgets.QLabel('central')
    window.setCentralWidget(widget)
    assert not sip.ispyowned(widget)
    del window
    settle()
    assert sip.isdeleted(dock) and sip.isdeleted(widget)


def toolbar_menu(window):
    # The menu lists a toolbar: an empty menu never shows in Qt 5.
    manager = kcw.ToolBarManager(window)
    manager.addDefaultToolBar(window.addToolBar('File'), 'File')
    return kcw.ToolBarMenu(manager, False)


# The constructors whose parent Qt's own classes make optional take none either; the calls give
# every other argument the C++ constructor requires (a tool bar menu's manager, of a window).
Color = kcw.ColorToolButton.Icon
Formatting = kcw.FormattingToolButton.Icon
WITHOUT_PARENT = {
    'ArrowDelegate': lambda window: kcw.ArrowDelegate(),
    'ButtonItemDelegate': lambda window: kcw.ButtonItemDelegate('Delete', '', -1),
    'ColorComboBox': lambda window: kcw.ColorComboBox(),
    'ColorRowMenu': lambda window: kcw.ColorRowMenu(False),
    'ColorToolButton': lambda window: kcw.ColorToolButton(Color.FillColor),
    'ColorToolButton sized': lambda window: kcw.ColorToolButton(Color.FillColor,
                                                                qt.QtCore.QSize(16, 16)),
    'FormattingToolButton': lambda window: kcw.FormattingToolButton(Formatting.Bold),
    'FormattingToolButton sized': lambda window: kcw.FormattingToolButton(
        Formatting.Bold, qt.QtCore.QSize(16, 16)),
    'LineStyleDelegate': lambda window: kcw.LineStyleDelegate(),
    'RichTextComboBox': lambda window: kcw.RichTextComboBox(),
    'RichTextComboBoxDelegate': lambda window: kcw.RichTextComboBoxDelegate(),
    'RichTextEditWidget': lambda window: kcw.RichTextEditWidget(),
    'ToolBarMenu': toolbar_menu,
}


@pytest.mark.parametrize('name', sorted(WITHOUT_PARENT))
def test_constructs_without_a_parent(name):
    window = qt.QtWidgets.QMainWindow()
    obj = WITHOUT_PARENT[name](window)
    assert type(obj).__name__ == name.split()[0]
    # Python's until something adopts it; a widget is a window of its own.
    assert obj.parent() is None and sip.ispyowned(obj)
    if isinstance(obj, qt.QtWidgets.QMenu):
        # As menus show; a tool bar menu lists the toolbars as it pops up.
        obj.popup(qt.QtCore.QPoint(20, 20))
    elif isinstance(obj, qt.QtWidgets.QWidget):
        obj.show()
    if isinstance(obj, qt.QtWidgets.QWidget):
        assert qt.QtTest.QTest.qWaitForWindowExposed(obj)
        assert obj.isWindow()
    owner = qt.QtWidgets.QWidget()
    obj.setParent(owner)
    assert obj.parent() is owner and not sip.ispyowned(obj)
    del owner
    settle()
    assert sip.isdeleted(obj)

