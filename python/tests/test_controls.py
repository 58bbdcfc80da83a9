"""The colour controls, pickers and small controls from Python: colorChanged only for a change
and colorPicked for every pick, a Python override of ColorButton.applyColor called by the
library, picker values as the enumerations and QFlags types of the module, and the general
controls."""

import pytest

from conftest import Qt, SignalRecorder, kcw, process_events, qt

QColor = qt.QtGui.QColor


def entry(menu, text):
    return next(a for a in menu.actions() if a.text() == text)


def names(recorder):
    return [call[0].name() for call in recorder.calls]


def test_color_button_signals_only_a_change():
    button = kcw.ColorButton()
    assert button.color() == QColor(Qt.GlobalColor.black)
    changes = SignalRecorder(button.colorChanged)
    picks = SignalRecorder(button.colorPicked)
    button.setColor(QColor('#336699'))
    button.setColor(QColor('#336699'))
    assert names(changes) == ['#336699'] and picks.calls == []
    assert button.color().name() == '#336699'
    # Version 1's getter.
    assert button.getColor().name() == '#336699'


def test_color_push_button_menu_pick():
    button = kcw.ColorPushButton()
    changes = SignalRecorder(button.colorChanged)
    picks = SignalRecorder(button.colorPicked)
    button.setColor(QColor(Qt.GlobalColor.red))
    button.setColor(QColor(Qt.GlobalColor.red))
    entry(button.menu(), 'Red').trigger()
    assert names(changes) == ['#ff0000'] and names(picks) == ['#ff0000']
    assert button.color() == QColor(Qt.GlobalColor.red)
    assert button.getColor() == QColor(Qt.GlobalColor.red)
    # Version 1's slot, called directly, changes nothing.
    button.menuColorChanged()
    assert len(changes.calls) == 1 and len(picks.calls) == 1


def test_color_tool_button_menu_pick_with_one_signal():
    parent = qt.QtWidgets.QWidget()
    button = kcw.ColorToolButton(kcw.ColorToolButton.Icon.FillColor, qt.QtCore.QSize(24, 24),
                                 parent)
    assert button.parent() is parent and button.iconSize() == qt.QtCore.QSize(24, 24)
    changes = SignalRecorder(button.colorChanged)
    picks = SignalRecorder(button.colorPicked)
    entry(button.menu(), 'Dark Blue').trigger()
    assert names(picks) == ['#000080'] and names(changes) == ['#000080']
    assert button.color().name() == '#000080'
    assert button.getColor().name() == '#000080'
    # setColor is no pick; the main part is a pick of the current colour.
    button.setColor(QColor(Qt.GlobalColor.green))
    button.toolButtonTriggered()
    assert names(picks) == ['#000080', '#00ff00']
    assert names(changes) == ['#000080', '#00ff00']
    button.menuColorChanged()
    assert len(picks.calls) == 2


def test_color_row_menu_reports_every_pick():
    menu = kcw.ColorRowMenu(False, None)
    assert not menu.color().isValid()
    picks = SignalRecorder(menu.colorPicked)
    changes = SignalRecorder(menu.colorChanged)
    entry(menu, 'Red').trigger()
    entry(menu, 'Red').trigger()
    assert names(picks) == ['#ff0000', '#ff0000']
    assert names(changes) == ['#ff0000']
    assert menu.color() == QColor(Qt.GlobalColor.red)
    menu.colorClicked()
    assert len(picks.calls) == 2


def test_recent_colors_from_python():
    try:
        kcw.ColorRowMenu.setRecentColors([QColor(1, 2, 3), QColor(), QColor(255, 0, 0, 128)])
        assert [c.name(QColor.NameFormat.HexArgb) for c in kcw.ColorRowMenu.recentColors()] == \
            ['#ff010203', '#80ff0000']
        assert not kcw.ColorRowMenu.isRecentColorsShown()
        kcw.ColorRowMenu.setRecentColorsShown(True)
        assert kcw.ColorRowMenu.isRecentColorsShown()
    finally:
        kcw.ColorRowMenu.setRecentColorsShown(False)
        kcw.ColorRowMenu.setRecentColors([])


def test_alpha_enabled_from_python():
    for button in (kcw.ColorButton(), kcw.ColorPushButton()):
        assert not button.isAlphaEnabled()
        button.setAlphaEnabled(True)
        assert button.isAlphaEnabled()


def test_color_combo_box_set_with_one_signal():
    combo = kcw.ColorComboBox(None)
    changes = SignalRecorder(combo.colorChanged)
    combo.setColor(QColor(Qt.GlobalColor.darkGreen))
    combo.setColor(QColor(Qt.GlobalColor.darkGreen))
    assert names(changes) == ['#008000']
    assert combo.color() == QColor(Qt.GlobalColor.darkGreen)
    assert combo.getColor() == QColor(Qt.GlobalColor.darkGreen)
    assert combo.currentText() == 'Dark Green'


class RecordingColorButton(kcw.ColorButton):
    """Overrides the virtual applyColor(), which the library calls for every colour."""

    def __init__(self, pass_on):
        super().__init__()
        self.pass_on = pass_on
        self.seen = []

    def applyColor(self, color):
        self.seen.append(color.name())
        if self.pass_on:
            super().applyColor(color)


@pytest.mark.parametrize('pass_on', [True, False])
def test_python_override_of_the_color_virtual(pass_on):
    button = RecordingColorButton(pass_on)
    signal = SignalRecorder(button.colorChanged)
    button.setColor(QColor('#123456'))
    button.setColor(QColor('#123456'))
    assert button.seen == ['#123456', '#123456']
    # The base version stores the colour and emits the signal; without it nothing happens.
    assert button.color().name() == ('#123456' if pass_on else '#000000')
    assert names(signal) == (['#123456'] if pass_on else [])


def test_font_color_button_colors_its_label():
    label = kcw.FontLabel()
    button = kcw.FontColorButton()
    button.setLabel(label)
    changes = SignalRecorder(button.colorChanged)
    button.setColor(QColor(Qt.GlobalColor.magenta))
    assert names(changes) == ['#ff00ff']
    assert label.fontColor() == QColor(Qt.GlobalColor.magenta)


def test_font_label_takes_a_font():
    label = kcw.FontLabel()
    texts = SignalRecorder(label.textChanged)
    font = qt.QtGui.QFont('Serif', 14)
    label.updateFont(font)
    chosen = label.selectedFont()
    assert chosen.family() == 'Serif' and chosen.pointSize() == 14
    assert texts.calls
    # Version 1's name still reads the stored font, not QWidget.font().
    assert label.font() == chosen


def test_pickers_take_and_give_enumerations():
    arrows = kcw.ArrowStyleComboBox()
    arrows.setArrowStyle(kcw.ArrowStyle.FilledArrow)
    assert arrows.arrowStyle() == kcw.ArrowStyle.FilledArrow
    assert arrows.currentData() == int(kcw.ArrowStyle.FilledArrow)

    borders = kcw.BorderStyleComboBox()
    borders.setBorderStyle(kcw.Borders.TopBorder)
    assert int(borders.borderStyle()) == int(kcw.Borders.TopBorder)
    # A combination no item offers leaves the selection as it was.
    borders.setBorderStyle(kcw.Borders.LeftBorder | kcw.Borders.TopBorder)
    assert int(borders.borderStyle()) == int(kcw.Borders.TopBorder)

    alignment = kcw.AlignmentComboBox()
    alignment.setAlignment(Qt.AlignmentFlag.AlignRight)
    assert alignment.alignment() == Qt.AlignmentFlag.AlignRight
    # Every value the entry stands for.
    right = Qt.AlignmentFlag.AlignRight
    assert alignment.acceptedAlignments(alignment.currentIndex()) == \
        [int(right), int(right | Qt.AlignmentFlag.AlignVCenter)]

    lines = kcw.LineStyleComboBox()
    lines.setLineStyle(Qt.PenStyle.DashDotLine)
    assert lines.lineStyle() == Qt.PenStyle.DashDotLine

    brushes = kcw.BrushStyleComboBox()
    brushes.setBrushStyle(Qt.BrushStyle.CrossPattern)
    assert brushes.brushStyle() == Qt.BrushStyle.CrossPattern

    weights = kcw.LineWeightComboBox()
    weights.setLineWeight(weights.itemData(2))
    assert weights.lineWeight() == pytest.approx(weights.itemData(2))


def test_picker_signals_carry_the_property_value():
    lines = kcw.LineStyleComboBox()
    changes = SignalRecorder(lines.lineStyleChanged)
    lines.setLineStyle(Qt.PenStyle.DotLine)
    lines.setLineStyle(Qt.PenStyle.DotLine)
    # Once, and as the integer the property holds (Qt.PenStyle.DotLine is 3).
    assert changes.calls == [(3,)]
    weights = kcw.LineWeightComboBox()
    changes = SignalRecorder(weights.lineWeightChanged)
    weights.setLineWeight(4.0)
    assert changes.calls == [(4.0,)]


def test_pickers_keep_version_1_names():
    arrows = kcw.ArrowStyleComboBox()
    arrows.setArrow(kcw.ArrowStyle.HollowArrow)
    assert arrows.getArrowStyle() == kcw.ArrowStyle.HollowArrow
    alignment = kcw.AlignmentComboBox()
    alignment.setAlignment(Qt.AlignmentFlag.AlignCenter)
    assert alignment.getAlignment() == Qt.AlignmentFlag.AlignCenter
    # The library's itemData(), which hides QComboBox's.
    assert alignment.itemData(1) == [int(Qt.AlignmentFlag.AlignCenter)]
    lines = kcw.LineStyleCombo()
    lines.setLineStyle(Qt.PenStyle.DashLine)
    assert lines.getLineStyle() == Qt.PenStyle.DashLine
    brushes = kcw.BrushStyleComboBox()
    brushes.setBrushStyle(Qt.BrushStyle.SolidPattern)
    assert brushes.getBrushStyle() == Qt.BrushStyle.SolidPattern
    borders = kcw.BorderStyleCombo()
    borders.setBorderStyle(kcw.Borders.AllBorders)
    assert int(borders.getBorderStyle()) == int(kcw.Borders.AllBorders)
    weights = kcw.LineWeightComboBox()
    weights.setLineWeight(6.0)
    assert weights.getLineWeight() == pytest.approx(6.0)


def test_sample_pickers_name_their_items_and_keep_their_width():
    brushes = kcw.BrushStyleComboBox()
    brushes.setBrushStyle(Qt.BrushStyle.CrossPattern)
    assert brushes.currentText() == 'Cross'
    # The library's size hints, which leave out the names' room.
    plain = qt.QtWidgets.QComboBox()
    plain.addItem('No Brush')
    assert brushes.sizeHint().width() == plain.sizeHint().width()
    assert brushes.minimumSizeHint().width() <= brushes.sizeHint().width()


def test_html_delegate_speaks_a_model_as_plain_text():
    model = qt.QtGui.QStandardItemModel()
    model.appendRow(qt.QtGui.QStandardItem('<b>Bold</b> and plain'))
    kcw.HtmlDelegate.speakPlainText(model)
    model.appendRow(qt.QtGui.QStandardItem('Fish &amp; Chips'))
    spoken = [model.index(row, 0).data(Qt.ItemDataRole.AccessibleTextRole) for row in range(2)]
    assert spoken == ['Bold and plain', 'Fish & Chips']


def test_arrow_delegate_draws_into_a_python_painter():
    delegate = kcw.ArrowDelegate(None)
    image = qt.QtGui.QImage(60, 20, qt.QtGui.QImage.Format.Format_ARGB32)
    image.fill(Qt.GlobalColor.white)
    painter = qt.QtGui.QPainter(image)
    delegate.drawArrow(painter, qt.QtCore.QRect(0, 0, 60, 20), 8.0, kcw.ArrowStyle.FilledArrow)
    painter.end()
    dark = sum(1 for x in range(60) for y in range(20) if QColor(image.pixel(x, y)).value() < 128)
    assert dark > 20


def test_sortable_combo_box_keeps_items_sorted():
    combo = kcw.SortableComboBox()
    combo.addAndSortItems(['pear', 'apple'])
    combo.addAndSelectItem('fig')
    assert [combo.itemText(i) for i in range(combo.count())] == ['apple', 'fig', 'pear']
    assert combo.currentText() == 'fig'


def test_infinite_scroll_bar():
    bar = kcw.InfiniteScrollBar()
    bar.setMaximumF(50.0)
    bar.setValueF(12.5)
    assert (bar.minimumF(), bar.maximumF(), bar.valueF()) == (0.0, 50.0, 12.5)
    # The doubles beside QAbstractSlider's ints, which stay the slider's own.
    slider = qt.QtWidgets.QAbstractSlider
    assert (slider.minimum(bar), slider.maximum(bar), slider.value(bar)) == (0, 10000, 2500)
    seen = []
    bar.sliderMoved.connect(lambda position: (bar.takeSliderPosition(), seen.append(bar.valueF())))
    bar.setSliderDown(True)
    qt.QtWidgets.QAbstractSlider.setSliderPosition(bar, 6000)
    bar.setSliderDown(False)
    assert seen == [30.0]


def test_infinite_scroll_bar_keeps_version_1_names():
    bar = kcw.InfiniteScrollBar()
    bar.setMaximum(50.0)
    bar.setMinimum(10.0)
    bar.setValue(20.0)
    assert (bar.minimum(), bar.maximum(), bar.value()) == (10.0, 50.0, 20.0)
    assert (bar.minimumF(), bar.maximumF(), bar.valueF()) == (10.0, 50.0, 20.0)
    # As an attribute bar.sliderMoved is QScrollBar's signal; calling it calls version 1's method.
    qt.QtWidgets.QAbstractSlider.setSliderPosition(bar, 5000)
    bar.sliderMoved()
    assert bar.valueF() == 30.0


def test_advanced_line_edit_completes_the_word_under_the_cursor():
    edit = kcw.AdvancedLineEdit('say hel')
    completer = qt.QtWidgets.QCompleter(['hello', 'help'])
    edit.setWordCompleter(completer)
    assert edit.wordCompleter() is completer
    # Version 1's names reach the same completer, not QLineEdit's.
    assert edit.completer() is completer
    qt.QtWidgets.QLineEdit.setCompleter(edit, None)
    assert edit.wordCompleter() is completer
    edit.show()
    edit.setFocus()
    process_events()
    qt.QtTest.QTest.keyClick(edit, Qt.Key.Key_L)
    assert completer.completionPrefix() == 'hell'


def test_focus_tree_view_reports_focus():
    view = kcw.FocusTreeView()
    other = qt.QtWidgets.QLineEdit()
    focus = SignalRecorder(view.focusIn)
    window = qt.QtWidgets.QWidget()
    layout = qt.QtWidgets.QVBoxLayout(window)
    layout.addWidget(view)
    layout.addWidget(other)
    window.show()
    qt.QtWidgets.QApplication.setActiveWindow(window)
    assert qt.QtTest.QTest.qWaitForWindowActive(window)
    other.setFocus()
    view.setFocus()
    process_events()
    assert focus.calls


def test_mdi_area_adopts_sub_windows():
    area = kcw.MdiArea()
    sub = area.addTabbedSubWindow(qt.QtWidgets.QTextEdit())
    area.setTabText(sub, 'Notes')
    assert area.subWindowList() == [sub]
    tabs = area.findChild(qt.QtWidgets.QTabBar)
    assert tabs.tabText(0) == 'Notes'
    texts = [a.text() for a in sub.systemMenu().actions()]
    assert 'Cascade Tabs' in texts and 'Tile Tabs' in texts
    # Version 1's name adds the entries too; QMdiArea's own function adds neither.
    old = area.addSubWindow(qt.QtWidgets.QTextEdit())
    assert 'Tile Tabs' in [a.text() for a in old.systemMenu().actions()]
    plain = qt.QtWidgets.QMdiArea.addSubWindow(area, qt.QtWidgets.QTextEdit())
    assert 'Tile Tabs' not in [a.text() for a in plain.systemMenu().actions()]
