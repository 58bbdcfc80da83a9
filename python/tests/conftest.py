"""Shared set-up of the module's tests: the module under test as kcw (kivcommonwidgets.qt6 or
kivcommonwidgets.qt5) with the PyQt it is built for, one application on the offscreen platform,
and small helpers. CTest sets KIV_PYQT, PYTHONPATH (the folder holding the built package
kivcommonwidgets) and QT_QPA_PLATFORM=offscreen."""

import gc
import importlib
import importlib.util
import os
import pathlib
import types

import pytest

os.environ.setdefault('QT_QPA_PLATFORM', 'offscreen')

# The namespace package kivcommonwidgets holds one module per PyQt.
MODULES = {'PyQt6': 'kivcommonwidgets.qt6', 'PyQt5': 'kivcommonwidgets.qt5'}
# Without KIV_PYQT, the PyQt whose module is on the path (PyQt6 when both are).
PYQT = os.environ.get('KIV_PYQT') or next(
    (pyqt for pyqt, module in MODULES.items() if importlib.util.find_spec(module)), 'PyQt6')
# Imported after the platform is chosen; brings in its PyQt.
kcw = importlib.import_module(MODULES[PYQT])
# The Python example, run and type-checked by the suite.
EXAMPLE = pathlib.Path(os.environ.get(
    'KIV_EXAMPLE',
    pathlib.Path(__file__).resolve().parents[2] / 'examples' / 'python' / 'kivdemo.py'))


def _pyqt(name):
    return importlib.import_module(PYQT + '.' + name)


qt = types.SimpleNamespace(
    name=PYQT,
    QtCore=_pyqt('QtCore'),
    QtGui=_pyqt('QtGui'),
    QtWidgets=_pyqt('QtWidgets'),
    QtTest=_pyqt('QtTest'),
    sip=_pyqt('sip'),
)
# QAction moved from QtWidgets to QtGui with Qt 6.
qt.QAction = getattr(qt.QtGui, 'QAction', None) or qt.QtWidgets.QAction
Qt = qt.QtCore.Qt


@pytest.fixture(scope='session', autouse=True)
def app():
    application = qt.QtWidgets.QApplication.instance() or qt.QtWidgets.QApplication([])
    yield application


@pytest.fixture(autouse=True)
def clean_up(app):
    """Every test leaves no top-level widget and no pending deletion behind."""
    yield
    for widget in app.topLevelWidgets():
        widget.close()
    gc.collect()
    app.sendPostedEvents(None, qt.QtCore.QEvent.Type.DeferredDelete)
    app.processEvents()


def process_events():
    qt.QtWidgets.QApplication.processEvents()


class SignalRecorder:
    """Records every emission of a signal as the tuple of its arguments."""

    def __init__(self, signal):
        self.calls = []
        signal.connect(self._record)

    def _record(self, *args):
        self.calls.append(args)


def find_children(parent, kind):
    return parent.findChildren(kind)
