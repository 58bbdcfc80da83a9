"""The file dialog service from Python: Qt's dialog answered as a user would, the selected filter
going in and coming back, and Python implementations of the interfaces, which the library calls
through its own overloads."""

import pytest

from conftest import kcw, qt

TEXT = 'Text files (*.txt)'
ALL = 'All files (*)'
NO_NATIVE = kcw.DialogOption.DontUseNativeDialog


def answer(filename):
    """Answers the next modal QFileDialog with `filename`, as a user types it."""
    seen = []

    def reply():
        dialog = qt.QtWidgets.QApplication.activeModalWidget()
        seen.append(type(dialog).__name__)
        if isinstance(dialog, qt.QtWidgets.QFileDialog):
            dialog.selectFile(filename)
            # QFileDialog.accept() is protected; its slot is not.
            qt.QtCore.QMetaObject.invokeMethod(dialog, 'accept')
        elif dialog is not None:
            dialog.close()

    qt.QtCore.QTimer.singleShot(0, reply)
    return seen


def test_save_name_gets_the_chosen_filters_suffix(tmp_path):
    service = kcw.FileDialog()
    seen = answer('notes')
    name, chosen = service.getSaveFileName(None, 'Save', str(tmp_path), TEXT + ';;' + ALL, TEXT,
                                           NO_NATIVE)
    assert seen == ['QFileDialog']
    assert name == str(tmp_path / 'notes.txt') and chosen == TEXT


def test_a_copy_outlives_its_original(tmp_path):
    original = kcw.FileDialog()
    copy = kcw.FileDialog(original)
    del original
    seen = answer('notes')
    name, chosen = copy.getSaveFileName(None, 'Save', str(tmp_path), TEXT + ';;' + ALL, TEXT,
                                        NO_NATIVE)
    assert seen == ['QFileDialog']
    assert name == str(tmp_path / 'notes.txt') and chosen == TEXT


def test_cancelled_dialog_returns_nothing(tmp_path):
    service = kcw.FileDialog()

    def cancel():
        qt.QtWidgets.QApplication.activeModalWidget().reject()

    qt.QtCore.QTimer.singleShot(0, cancel)
    assert service.getOpenFileName('Open', str(tmp_path), TEXT, TEXT, NO_NATIVE) == ('', TEXT)


def test_options_combine():
    options = kcw.DialogOption.ShowDirsOnly | kcw.DialogOption.DontUseNativeDialog
    assert int(options) == 0x09
    assert int(kcw.DialogOption.ReadOnly) & int(kcw.DialogOption.DontResolveSymlinks)


class RecordingFileDialog(kcw.FileDialog):
    """Overrides only the overloads with a parent, which the others call."""

    def __init__(self):
        super().__init__()
        self.calls = []

    def getOpenFileName(self, *args):
        if len(args) == 5:  # the overload without a parent: the library's own
            return super().getOpenFileName(*args)
        parent, caption, directory, filter, selected, options = args
        self.calls.append((parent, caption, selected))
        return directory + '/picked.txt', ALL

    def getExistingDirectory(self, *args):
        if len(args) == 3:
            return super().getExistingDirectory(*args)
        self.calls.append(args[:2])
        return '/chosen'


def test_library_calls_the_python_override():
    service = RecordingFileDialog()
    assert service.getOpenFileName('Open', '/data', TEXT, TEXT, NO_NATIVE) == \
        ('/data/picked.txt', ALL)
    assert service.getExistingDirectory('Folder', '/data', NO_NATIVE) == '/chosen'
    assert service.calls == [(None, 'Open', TEXT), (None, 'Folder')]


class MemoryFileDialog(kcw.IGuiFileDialog):
    """A Python implementation of the interface, answering from a list."""

    def __init__(self, names):
        super().__init__()
        self.names = names

    def getExistingDirectory(self, *args):
        return '/'

    def getOpenFileName(self, *args):
        return self.names[0], args[-2]

    def getOpenFileNames(self, *args):
        return list(self.names), args[-2]

    def getSaveFileName(self, *args):
        return self.names[-1], args[-2]


def test_interfaces_are_abstract_and_implementable():
    with pytest.raises(TypeError):
        kcw.IFileDialog()
    with pytest.raises(TypeError):
        kcw.IGuiFileDialog()
    memory = MemoryFileDialog(['a.txt', 'b.txt'])
    assert isinstance(memory, kcw.IFileDialog)
    assert memory.getOpenFileNames(None, 'Open', '/', TEXT, TEXT, NO_NATIVE) == \
        (['a.txt', 'b.txt'], TEXT)
