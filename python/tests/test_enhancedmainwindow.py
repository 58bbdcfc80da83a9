"""EnhancedMainWindow and PinnableDockWidget from Python: docks unpinned, expanded from their
side buttons, collapsed by the central widget's focus, pinned, and restored."""

import pytest

from conftest import Qt, SignalRecorder, kcw, qt

QTest = qt.QtTest.QTest


def settle():
    qt.QtWidgets.QApplication.processEvents()
    QTest.qWait(5)
    # Unpinned docks slide open and closed; a sliding one shows only part of itself.
    for _ in range(500):
        if not any(isinstance(w, kcw.PinnableDockWidget) and not w.mask().isEmpty()
                   for w in qt.QtWidgets.QApplication.allWidgets()):
            break
        QTest.qWait(10)


def panel(title):
    edit = qt.QtWidgets.QLineEdit()
    edit.setWindowTitle(title)
    return edit


def side_buttons(window, name):
    toolbar = window.findChild(qt.QtWidgets.QToolBar, name)
    texts = [toolbar.widgetForAction(action).text() for action in toolbar.actions()]
    return ('' if toolbar.isVisible() else '!') + name + ':' + ','.join(texts)


@pytest.fixture
def window():
    window = kcw.EnhancedMainWindow()
    window.central = qt.QtWidgets.QLineEdit()
    window.setWatchedCentralWidget(window.central)
    window.a = window.addPinnableWidget(panel('A'), Qt.DockWidgetArea.LeftDockWidgetArea)
    window.b = window.addPinnableWidget(panel('B'), Qt.DockWidgetArea.RightDockWidgetArea)
    window.resize(900, 700)
    window.show()
    qt.QtWidgets.QApplication.setActiveWindow(window)
    assert QTest.qWaitForWindowActive(window)
    return window


def test_docks_start_unpinned_with_side_buttons(window):
    assert isinstance(window.a, kcw.PinnableDockWidget)
    assert window.a.windowTitle() == 'A'
    assert not window.a.isPinned() and not window.a.isClosed()
    assert not window.a.isVisible()
    assert side_buttons(window, 'Left') == 'Left:A'
    assert side_buttons(window, 'Right') == 'Right:B'
    assert window.a.sideButton().text() == 'A'


def test_unpinned_dock_expands_and_collapses(window):
    button = window.a.sideButton()
    QTest.mouseClick(button, Qt.MouseButton.LeftButton)
    settle()
    assert window.a.isVisible() and button.isChecked()
    QTest.mouseClick(window.central, Qt.MouseButton.LeftButton)
    settle()
    assert not window.a.isVisible() and not button.isChecked()


def test_pinning_moves_the_button_away(window):
    pins = SignalRecorder(window.a.pinStateChanged)
    QTest.mouseClick(window.a.sideButton(), Qt.MouseButton.LeftButton)
    settle()
    window.a.togglePinned()
    settle()
    assert pins.calls == [(True,)]
    assert window.a.isPinned() and window.a.isVisible()
    assert side_buttons(window, 'Left') == '!Left:'
    QTest.mouseClick(window.central, Qt.MouseButton.LeftButton)
    settle()
    assert window.a.isVisible()


def test_close_reopen_and_restore(window):
    closes = SignalRecorder(window.a.closePinnableDockWidget)
    opens = SignalRecorder(window.a.openPinnableDockWidget)
    window.a.closeDockWidget()
    settle()
    assert closes.calls == [()] and window.a.isClosed()
    assert side_buttons(window, 'Left') == '!Left:'
    window.a.show()
    settle()
    assert opens.calls == [()] and not window.a.isClosed()
    assert side_buttons(window, 'Left') == 'Left:A'
    # As QMainWindow.restoreState left it: the flags change, the button goes.
    window.restorePinnableWidgetState(window.a, True, False, True)
    settle()
    assert window.a.isPinned() and window.a.isClosed()
    assert side_buttons(window, 'Left') == '!Left:'


def test_docks_made_in_cpp_come_back_as_their_class(window):
    window.a = window.b = None
    docks = window.findChildren(qt.QtWidgets.QDockWidget)
    assert sorted(type(d).__name__ + ':' + d.windowTitle() for d in docks) == \
        ['PinnableDockWidget:A', 'PinnableDockWidget:B']


def test_dock_made_in_python(window):
    dock = kcw.PinnableDockWidget('Python')
    dock.setWidget(qt.QtWidgets.QLabel('made in Python'))
    window.addDockWidget(Qt.DockWidgetArea.LeftDockWidgetArea, dock)
    window.restorePinnableWidgetState(dock, True, False, False)
    settle()
    assert dock.isVisible() and dock.isPinned()
    assert dock.parent() is window


def test_expand_action_and_saved_layout(window):
    window.a.setObjectName('aDock')
    window.b.setObjectName('bDock')
    window.a.expandAction().trigger()
    settle()
    assert window.a.isVisible() and window.a.expandAction().isChecked()
    window.a.togglePinned()
    settle()
    layout = window.saveLayout()
    assert isinstance(layout, qt.QtCore.QByteArray) and bytes(layout[:4]) == b'KIVL'

    other = kcw.EnhancedMainWindow()
    other.setWatchedCentralWidget(qt.QtWidgets.QLineEdit())
    a = other.addPinnableWidget(panel('A'), Qt.DockWidgetArea.LeftDockWidgetArea)
    a.setObjectName('aDock')
    b = other.addPinnableWidget(panel('B'), Qt.DockWidgetArea.RightDockWidgetArea)
    b.setObjectName('bDock')
    # A damaged layout is refused and changes nothing.
    assert not other.restoreLayout(layout[:-1])
    assert not a.isPinned()
    assert other.restoreLayout(layout)
    assert a.isPinned() and side_buttons(other, 'Left') == '!Left:'


def test_version_1_names():
    """The old spellings do what they did: the central widget set through the old name is
    watched, and the old name of the side button gives the same button."""
    window = kcw.EnhancedMainWindow()
    central = qt.QtWidgets.QLineEdit()
    window.setCentralWidget(central)
    dock = window.addPinnableWidget(panel('A'), Qt.DockWidgetArea.LeftDockWidgetArea)
    assert dock.pinnableToolButton() is dock.sideButton()
    window.resize(600, 400)
    window.show()
    qt.QtWidgets.QApplication.setActiveWindow(window)
    assert QTest.qWaitForWindowActive(window)
    QTest.mouseClick(dock.pinnableToolButton(), Qt.MouseButton.LeftButton)
    settle()
    assert dock.isVisible()
    QTest.mouseClick(central, Qt.MouseButton.LeftButton)
    settle()
    assert not dock.isVisible()
