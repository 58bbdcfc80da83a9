"""Shared set-up of the module's tests: the PyQt the module is built for, one application on
the offscreen platform, and small helpers. CTest sets KIV_PYQT, PYTHONPATH (the built module)
and QT_QPA_PLATFORM=offscreen."""

import gc
import importlib
import os
import sys
import types

import pytest

os.environ.setdefault('QT_QPA_PLATFORM', 'offscreen')

import kivcommonwidgets  # noqa: E402  (after the platform is chosen)

PYQT = os.environ.get('KIV_PYQT') or ('PyQt6' if 'PyQt6.QtCore' in sys.modules else 'PyQt5')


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
