"""ToolBarManager, ToolBarMenu and ToolBarDialog from Python: a layout saved and brought back,
corrupt states refused, and the customization dialog run from the menu."""

import pytest

from conftest import Qt, kcw, process_events, qt


def layout(manager):
    """Every managed toolbar as "title:action|-|action", sorted by title."""
    return sorted('%s:%s' % (toolbar.windowTitle(),
                             '|'.join(a.text() if a else '-' for a in manager.actions(toolbar)))
                  for toolbar in manager.getToolBars())


@pytest.fixture
def window():
    window = qt.QtWidgets.QMainWindow()
    window.manager = kcw.ToolBarManager(window)
    window.acts = {}
    for name in ('New', 'Open', 'Save', 'Print'):
        action = qt.QAction(name, window)
        action.setObjectName(name.lower())
        window.acts[name] = action
    file_bar = window.addToolBar('File')
    file_bar.setObjectName('file')
    file_bar.addAction(window.acts['New'])
    file_bar.addAction(window.acts['Open'])
    window.manager.addDefaultToolBar(file_bar, 'File')
    window.manager.addAction(window.acts['Save'], 'File')
    window.manager.addAction(window.acts['Print'], 'Output')
    window.file_bar = file_bar
    return window


def test_registry(window):
    manager = window.manager
    assert manager.mainWindow() is window
    assert manager.categories() == ['File', 'Output']
    assert [a.text() for a in manager.categoryActions('File')] == ['New', 'Open', 'Save']
    assert manager.actions() == set(window.acts.values())
    assert manager.actionCategory(window.acts['Print']) == 'Output'
    assert manager.isDefaultToolBar(window.file_bar)
    assert manager.getDefaultToolBars() == {window.file_bar: [window.acts['New'],
                                                              window.acts['Open']]}


def test_layout_saved_and_restored(window):
    manager = window.manager
    acts = window.acts
    custom = manager.createToolBar('Mine')
    assert custom.objectName() == '_Custom_Toolbar_1'
    manager.setToolBars({custom: [acts['Save'], None, acts['New']],
                         window.file_bar: [acts['Print'], acts['Open']]})
    saved = layout(manager)
    assert saved == ['File:Print|Open', 'Mine:Save|-|New']
    state = manager.saveState()

    manager.resetAllToolBars()
    assert layout(manager) == ['File:New|Open']
    assert qt.sip.isdeleted(custom)

    assert manager.restoreState(state, 0)
    assert layout(manager) == saved
    restored = [t for t in manager.getToolBars() if not manager.isDefaultToolBar(t)]
    assert [t.objectName() for t in restored] == ['_Custom_Toolbar_1']
    assert window.findChild(qt.QtWidgets.QToolBar, '_Custom_Toolbar_1') is restored[0]


@pytest.mark.parametrize('corrupt', [b'', b'not a toolbar state', 'truncated', 'flipped'])
def test_corrupt_state_refused(window, corrupt):
    manager = window.manager
    manager.setToolBar(manager.createToolBar('Mine'), [window.acts['Save']])
    state = bytes(manager.saveState())
    if corrupt == 'truncated':
        corrupt = state[:len(state) // 2]
    elif corrupt == 'flipped':
        corrupt = b'\xff' * 4 + state[4:]
    before = layout(manager)
    assert not manager.restoreState(qt.QtCore.QByteArray(corrupt), 0)
    assert layout(manager) == before


def test_separators_and_unregistered_actions(window):
    manager = window.manager
    stranger = qt.QAction('Stranger', window)
    manager.setToolBar(window.file_bar, [None, window.acts['Save'], stranger,
                                         window.acts['Save'], None])
    assert layout(manager) == ['File:-|Save|-']
    assert [a.text() for a in window.file_bar.actions() if not a.isSeparator()] == ['Save']


def test_menu_runs_the_dialog_which_adds_a_toolbar(window):
    manager = window.manager
    menu = kcw.ToolBarMenu(manager, False, window)
    seen = []

    def use_dialog():
        dialog = qt.QtWidgets.QApplication.activeModalWidget()
        seen.append(type(dialog).__name__)
        dialog.findChild(qt.QtWidgets.QPushButton, 'addToolbarButton').click()
        box = dialog.findChild(qt.QtWidgets.QDialogButtonBox)
        box.button(qt.QtWidgets.QDialogButtonBox.StandardButton.Ok).click()

    qt.QtCore.QTimer.singleShot(0, use_dialog)
    menu.configureToolBars()
    assert seen == ['ToolBarDialog']
    assert layout(manager) == ['Custom Toolbar:', 'File:New|Open']


def test_menu_lists_toolbars(window):
    window.manager.createToolBar('Mine')
    menu = kcw.ToolBarMenu(window.manager, False, window)
    menu.buildMenu()
    texts = [a.text() for a in menu.actions() if not a.isSeparator()]
    assert sorted(texts[:2]) == ['File', 'Mine'] and texts[2:] == ['Configure Toolbars...']


def test_dialog_edits_only_on_apply(window):
    dialog = kcw.ToolBarDialog(window)
    dialog.setToolBarManager(window.manager)
    dialog.show()
    process_events()
    dialog.findChild(qt.QtWidgets.QPushButton, 'addToolbarButton').click()
    assert layout(window.manager) == ['File:New|Open']
    box = dialog.findChild(qt.QtWidgets.QDialogButtonBox)
    box.button(qt.QtWidgets.QDialogButtonBox.StandardButton.Apply).click()
    assert layout(window.manager) == ['Custom Toolbar:', 'File:New|Open']


def test_restore_state_version(window):
    manager = window.manager
    manager.setToolBar(window.file_bar, [window.acts['Save']])
    state = manager.saveState()
    manager.resetAllToolBars()
    assert manager.restoreState(state)
    assert layout(manager) == ['File:Save']
    # Version 1's form still ignores the number a host passes, as QMainWindow's idiom has it.
    manager.resetAllToolBars()
    with pytest.deprecated_call():
        assert manager.restoreState(state, 7)
    assert layout(manager) == ['File:Save']


def test_dialog_takes_its_parent_last_and_version_1s_order_too(window):
    tool = qt.QtCore.Qt.WindowType.Tool
    for dialog in (kcw.ToolBarDialog(tool, window), kcw.ToolBarDialog(window, tool),
                   kcw.ToolBarDialog(tool)):
        assert dialog.windowType() == tool
    assert kcw.ToolBarDialog(tool, window).parent() is window
    assert kcw.ToolBarDialog(window, tool).parent() is window
