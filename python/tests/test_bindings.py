"""The module against the library's public headers: every class, enumeration, enumerator,
constant and member a header declares is in the module under its own name, and the module has
nothing the headers do not declare. A class or member added to the library without a binding
fails here. Also: the module lies in the namespace package kivcommonwidgets under its PyQt's
name, its docstrings name no C++ namespace, and the generated stubs describe the module, are
valid Python and pass mypy --strict, as the example does."""

import ast
import importlib
import os
import pathlib
import pydoc
import re
import subprocess
import sys

import pytest

from conftest import EXAMPLE, MODULES, PYQT, kcw, qt
from headers import read_api

API = read_api()

# The names PyQt5 gives the library's QFlags types (PyQt6 uses the enumeration itself).
FLAGS_NAMES = {'Borders': 'BorderFlags'}


def module_types():
    return {name for name, value in vars(kcw).items()
            if isinstance(value, type) and value.__module__ == kcw.__name__}


def test_module_in_namespace_package():
    # Both builds install into one prefix: the package has no __init__.py for them to share, and
    # each build's module and its types carry its PyQt's name.
    package = importlib.import_module('kivcommonwidgets')
    assert package.__spec__.origin is None, package.__spec__.origin
    module = pathlib.Path(kcw.__file__)
    assert module.parent in map(pathlib.Path, package.__path__)
    assert module.name.startswith(MODULES[PYQT].rpartition('.')[2] + '.')
    assert kcw.ColorButton.__module__ == MODULES[PYQT]


def test_headers_are_read():
    # Guards the reader: an empty or broken parse would make the comparisons below vacuous.
    assert len(API.classes) >= 40
    assert API.classes['ToolBarManager'].exported
    assert API.classes['ColorButton'].members['colorChanged'] == 'signal'
    assert API.enums['DialogOption'].values['ReadOnly'] == 0x16


def test_every_type_and_nothing_else():
    expected = set(API.classes) | set(API.enums) | set(API.aliases)
    if PYQT == 'PyQt5':
        expected |= {FLAGS_NAMES[enum] for enum in API.flags_of}
    assert sorted(module_types() - expected) == [], 'bound but not declared'
    assert sorted(expected - module_types()) == [], 'declared but not bound'


def test_version_1_class_names_are_the_classes():
    assert API.aliases
    for alias, name in API.aliases.items():
        assert getattr(kcw, alias) is getattr(kcw, name), alias


def test_every_exported_class_is_in_the_module():
    exported = {name for name, cls in API.classes.items() if cls.exported}
    assert exported <= module_types()


def test_every_qflags_type_has_a_name():
    assert API.flags_of <= set(FLAGS_NAMES)
    for enum in API.flags_of:
        if PYQT == 'PyQt5':
            flags = getattr(kcw, FLAGS_NAMES[enum])
            assert int(flags(getattr(kcw, enum)(0))) == 0
        else:
            assert issubclass(getattr(kcw, enum), __import__('enum').Flag)


@pytest.mark.parametrize('enum', sorted(API.enums))
def test_enumerators_and_values(enum):
    py_enum = getattr(kcw, enum)
    assert {name: int(getattr(py_enum, name)) for name in API.enums[enum].values} == \
        API.enums[enum].values


@pytest.mark.parametrize('name', sorted(API.classes))
def test_members(name):
    cls = getattr(kcw, name)
    declared = API.classes[name]
    # Data members of structs are attributes of their instances.
    instance = cls() if declared.struct else cls
    missing = sorted(member for member in declared.members if not hasattr(instance, member))
    assert missing == []
    for member, kind in declared.members.items():
        if kind == 'signal':
            assert isinstance(getattr(cls, member), qt.QtCore.pyqtSignal), member
    for enum in declared.enums:
        py_enum = getattr(cls, enum.name)
        assert {n: int(getattr(py_enum, n)) for n in enum.values} == enum.values


def test_constants():
    for constant in API.constants:
        value = getattr(kcw, constant)
        assert isinstance(value, str) and value


def test_module_docstring_names_its_pyqt():
    assert PYQT in kcw.__doc__.splitlines()[0]
    assert 'from ' + kcw.__name__ + ' import' in kcw.__doc__


def test_signatures_and_errors_name_no_cpp_namespace():
    # help() shows what Python calls the types, as PyQt's own modules do.
    text = pydoc.render_doc(kcw, renderer=pydoc.plaintext)
    assert [line for line in text.splitlines() if 'KIV' in line] == []
    with pytest.raises(TypeError) as error:
        kcw.BlankRowModel([kcw.BlankRowColumnArg()], 'parent')
    assert str(error.value).startswith('BlankRowModel(columns: Iterable[BlankRowColumnArg], '), \
        error.value


def test_parents_are_optional():
    # As in Qt's own classes, a constructor's parent may be left out and given later.
    required = [line for name in sorted(module_types())
                for line in (getattr(kcw, name).__doc__ or '').splitlines()
                if re.search(r'\bparent: [\w.\[\]]+[,)]', line)]
    assert required == []


def test_classes_derive_from_their_qt_bases():
    assert issubclass(kcw.EnhancedMainWindow, qt.QtWidgets.QMainWindow)
    assert issubclass(kcw.BlankRowModel, qt.QtCore.QIdentityProxyModel)
    assert issubclass(kcw.FontColorButton, kcw.ColorButton)
    assert issubclass(kcw.FileDialog, kcw.IFileDialog)


def stub_path():
    return pathlib.Path(kcw.__file__).with_name(kcw.__name__.rpartition('.')[2] + '.pyi')


def stub():
    return stub_path().read_text()


def test_stub_is_valid_and_complete():
    text = stub()
    tree = ast.parse(text)
    classes = {node.name: node for node in tree.body if isinstance(node, ast.ClassDef)}
    aliases = {node.targets[0].id: node.value.id for node in tree.body
               if isinstance(node, ast.Assign) and isinstance(node.value, ast.Name)}
    assert aliases == API.aliases
    assert set(classes) | set(aliases) == module_types()
    assert 'KIV.' not in text
    assert 'from ' + PYQT + ' import QtWidgets' in text
    for node in classes.values():
        for base in node.bases:
            assert not isinstance(base, ast.Constant), node.name + ' has a quoted base'
    for name, declared in API.classes.items():
        body = ast.unparse(classes[name])
        for member in declared.members:
            assert member in body, name + '.' + member


def test_stub_names_pyqt_types():
    text = stub()
    qaction = 'QtGui.QAction' if PYQT == 'PyQt6' else 'QtWidgets.QAction'
    assert 'def addAction(self, action: ' + qaction + ', category: str) -> None' in text
    assert 'def getDefaultToolBars(self) -> typing.Dict[QtWidgets.QToolBar, ' \
        'typing.List[typing.Optional[' + qaction + ']]]' in text


# mypy --strict over the stub, the example and code typed against the module, as a user's would
# be checked: the stub, the example and the correct code pass, and mypy reports each line marked
# wrong, and nothing else. mypy reports nothing inside installed packages such as PyQt's stubs:
# PyQt5's give QModelIndex, QColor, QPaintDevice and so every widget an unresolved base
# (PyQt5.sipsimplewrapper), which lets mypy accept any unknown attribute of them, so the
# mistakes rest on the module's own types.
CORRECT = '''\
from {pyqt} import QtCore, QtGui, QtWidgets
from {module} import (BlankRowColumnArg, BlankRowModel, ColorButton, ColorComboBox,
                      EnhancedMainWindow, ExtraColumnModel, InfiniteScrollBar, ToolBarManager,
                      ToolBarMenu)

app = QtWidgets.QApplication([])
window = EnhancedMainWindow()
manager = ToolBarManager(window)
manager.addDefaultToolBar(window.addToolBar('File'), 'File')
state: QtCore.QByteArray = manager.saveState()
button = ColorButton(window)
button.setColor(QtGui.QColor(255, 255, 0))
name: str = button.color().name()
window.addPinnableWidget(QtWidgets.QTextEdit(), QtCore.Qt.DockWidgetArea.LeftDockWidgetArea)
menu = ToolBarMenu(manager, False)
combo = ColorComboBox()
model = BlankRowModel([BlankRowColumnArg('Add a name', True, True)], window)
owner: QtCore.QObject = model.parent()
top: QtCore.QModelIndex = ExtraColumnModel(1).parent(model.index(0, 0))
bar = InfiniteScrollBar()
bar.setMaximumF(2.5)
position: float = bar.valueF()
slider: QtWidgets.QAbstractSlider = bar
'''
WRONG = '''\
from {pyqt} import QtCore, QtWidgets
from {module} import (BlankRowColumnArg, BlankRowModel, ColorButton, EnhancedMainWindow,
                      InfiniteScrollBar, ToolBarManager)

window = EnhancedMainWindow()
ColorButton().setColor('yellow')  # wrong
ToolBarManager()  # wrong
count: int = ToolBarManager(window).getToolBars()  # wrong
ToolBarManager(window).getToolbars()  # wrong
window.addPinnableWidget(QtWidgets.QTextEdit(), 'left')  # wrong
index: QtCore.QModelIndex = BlankRowModel([BlankRowColumnArg()]).parent()  # wrong
whole: int = InfiniteScrollBar().valueF()  # wrong
'''


def mypy(folder, *targets):
    """mypy --strict run in folder on targets; gives its output and the errors as (file, line)."""
    # An empty configuration: no other file's settings apply.
    (folder / 'mypy.ini').write_text('[mypy]\n')
    # The example takes its PyQt6 or its PyQt5 branch as QT6 is true or false.
    branch = '--always-true' if PYQT == 'PyQt6' else '--always-false'
    # mypy finds the package in the folder that holds it, PyQt's stubs where PyQt is installed.
    result = subprocess.run(
        [sys.executable, '-m', 'mypy', '--config-file', 'mypy.ini', '--cache-dir', 'cache',
         '--strict', branch, 'QT6', *targets],
        cwd=folder, env=dict(os.environ, MYPYPATH=str(stub_path().parents[1])),
        capture_output=True, text=True, timeout=240)
    output = result.stdout + result.stderr
    return result.returncode, output, re.findall(r'^(.+?):(\d+): error:', output, re.MULTILINE)


def test_stub_type_checks_with_mypy(tmp_path):
    returncode, output, errors = mypy(tmp_path, '-m', kcw.__name__)
    assert (returncode, errors) == (0, []), output
    for name, text in (('correct.py', CORRECT), ('wrong.py', WRONG)):
        (tmp_path / name).write_text(text.format(pyqt=PYQT, module=kcw.__name__))
    returncode, output, errors = mypy(tmp_path, 'correct.py', 'wrong.py', str(EXAMPLE))
    wrong = [('wrong.py', str(number)) for number, line in enumerate(WRONG.splitlines(), 1)
             if line.endswith('# wrong')]
    assert (returncode, errors) == (1, wrong), output
