"""RichTextEditWidget and RichTextEditorDialog from Python: the compact HTML of a document, read
back unchanged, formatting applied with the editor's own toolbar, and the dialog's OK."""

from conftest import Qt, SignalRecorder, kcw, process_events, qt

HEAD = ('<style type="text/css">p, ul, ol, li { white-space: pre-wrap; margin: 0px; }</style>'
        "<body style=\"font-family:'" + kcw.DefaultFontFamily + "'; font-size:10pt;\">")
TAIL = '</body>'
SPAN = "<span style=\"font-family: '" + kcw.DefaultFontFamily + "';  font-size: 10pt; \">"


def paragraph(text):
    return '<p align="left">' + SPAN + text + '</span></p>'


def toolbar_buttons(editor):
    toolbar = editor.findChild(qt.QtWidgets.QToolBar)
    controls = (toolbar.widgetForAction(action) for action in toolbar.actions())
    return {c.toolTip() or c.text(): c for c in controls
            if isinstance(c, qt.QtWidgets.QToolButton)}


def test_compact_html_of_a_document():
    editor = kcw.RichTextEditWidget(None)
    editor.setPlainText('one\n\n<two> & "three"')
    assert editor.getPlainText() == 'one\n\n<two> & "three"'
    assert editor.getHtmlText() == (HEAD + paragraph('one') + kcw.EmptyParagraphHtml +
                                    paragraph('&lt;two&gt; &amp; "three"') + TAIL)


def test_compact_html_is_read_back():
    editor = kcw.RichTextEditWidget(None)
    editor.setHtmlText('<p><b>bold</b> <span style="color:#ff0000;">red</span></p>'
                       '<ul><li>item</li></ul>')
    first = editor.getHtmlText()
    assert '<b>bold</b>' in first and 'color: #ff0000;' in first and '<ul ' in first
    reader = kcw.RichTextEditWidget(None)
    reader.setHtmlText(first)
    assert reader.getPlainText() == editor.getPlainText() == 'bold red\nitem'
    # Read back, the text is written again byte for byte.
    assert reader.getHtmlText() == first


def test_toolbar_formats_the_word_under_the_cursor():
    editor = kcw.RichTextEditWidget(None)
    editor.resize(1400, 300)
    editor.show()
    assert qt.QtTest.QTest.qWaitForWindowExposed(editor)
    editor.setPlainText('plain word')
    edit = editor.findChild(qt.QtWidgets.QTextEdit)
    cursor = edit.textCursor()
    cursor.setPosition(8)
    edit.setTextCursor(cursor)
    buttons = toolbar_buttons(editor)
    # The library's buttons come back to Python as their own classes.
    assert isinstance(buttons['Bold'], kcw.FormattingToolButton)
    assert isinstance(buttons['Text Color'], kcw.ColorToolButton)
    qt.QtTest.QTest.mouseClick(buttons['Bold'], Qt.MouseButton.LeftButton)
    process_events()
    assert '<b>word</b>' in editor.getHtmlText()
    assert buttons['Bold'].isChecked()


def test_editor_dialog_reports_ok_and_keeps_the_text():
    dialog = kcw.RichTextEditorDialog()
    dialog.setPlainText('draft')
    done = SignalRecorder(dialog.editingDone)
    texts = []
    dialog.editingDone.connect(lambda: texts.append(dialog.getPlainText()))

    def press_ok():
        box = dialog.findChild(qt.QtWidgets.QDialogButtonBox)
        box.button(qt.QtWidgets.QDialogButtonBox.StandardButton.Ok).click()

    qt.QtCore.QTimer.singleShot(0, press_ok)
    assert dialog.exec() == qt.QtWidgets.QDialog.DialogCode.Accepted
    assert done.calls == [()] and texts == ['draft']
    assert dialog.getHtmlText() == HEAD + paragraph('draft') + TAIL
    editors = dialog.findChildren(kcw.RichTextEditWidget)
    assert len(editors) == 1 and editors[0].getPlainText() == 'draft'
