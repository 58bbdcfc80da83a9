// RichTextEditorDialog run modally as a host runs it: OK reports the edit before closing,
// Cancel and Escape close without it, the text stays as edited either way, and a text taken
// through the dialog without an edit comes back as it went in.

#include "richtexttesting.h"
#include "testutil.h"

#include <richtext/richtexteditordialog.h>
#include <richtext/richtexteditwidget.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using KIV::Common::Widgets::RichTextEditWidget;
using KIV::Common::Widgets::Dialogs::RichTextEditorDialog;

// Qt Test runs these slots in the order of their declaration and feeds each from its _data slot
// where it has one. Tests that call exec() first register a handler with
// TestUtil::whenModalShown(), because exec() blocks until the dialog closes and the handler is
// what works in it.
class TestRichTextEditorDialog : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void closing_data();
    void closing();
    void forwardsTexts();
    void keysInTheToolBoxesStayInTheDialog_data();
    void keysInTheToolBoxesStayInTheDialog();
    void roundTripWithoutEdit_data();
    void roundTripWithoutEdit();
    // Run in this order: the first leaves an unanswered handler behind, the second shows a dialog.
    void handlerOfEndedTestStaysOut_leave();
    void handlerOfEndedTestStaysOut();
};

namespace {
// What the handler left behind by handlerOfEndedTestStaysOut_leave() did.
int leftHandlerCalls = 0;
} // namespace

void TestRichTextEditorDialog::layout()
{
    RichTextEditorDialog dialog;
    QVERIFY(dialog.windowTitle().isEmpty());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The combined hint for minimising and maximising consists of two flags, so the check fails if
    // either of them is set or the context help button is there.
    QVERIFY(!(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));

    QLayout *layout = dialog.layout();
    QVERIFY(layout != nullptr);
    // The checks below rely on this count and take the items by position: editor, line, buttons.
    QCOMPARE(layout->count(), 3);
    QVERIFY(qobject_cast<RichTextEditWidget *>(layout->itemAt(0)->widget()) != nullptr);
    auto *line = qobject_cast<QFrame *>(layout->itemAt(1)->widget());
    QVERIFY(line != nullptr);
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->frameShadow(), QFrame::Sunken);
    auto *buttons = qobject_cast<QDialogButtonBox *>(layout->itemAt(2)->widget());
    QVERIFY(buttons != nullptr);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

// "editingDone" is the number of times the signal is expected: once for OK, not at all for the two
// ways of cancelling.
void TestRichTextEditorDialog::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("editingDone");
    QTest::newRow("OK") << QStringLiteral("ok") << int(QDialog::Accepted) << 1;
    QTest::newRow("Cancel") << QStringLiteral("cancel") << int(QDialog::Rejected) << 0;
    QTest::newRow("Escape") << QStringLiteral("escape") << int(QDialog::Rejected) << 0;
}

void TestRichTextEditorDialog::closing()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(int, editingDone);

    RichTextEditorDialog dialog;
    dialog.setPlainText(QStringLiteral("before"));
    QStringList seenByHandler;
    // Records the text and the state of the dialog at the moment of the signal. After exec() has
    // returned it could no longer be told whether the signal came before or after closing.
    connect(&dialog, &RichTextEditorDialog::editingDone, this, [&]() {
        seenByHandler << dialog.getPlainText()
                      << (dialog.isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
    });
    QSignalSpy done(&dialog, &RichTextEditorDialog::editingDone);

    TestUtil::whenModalShown([how](QWidget *modal) {
        auto *edit = modal->findChild<QTextEdit *>();
        // setPlainText() leaves the cursor at the start. Without this step the typed text would go
        // in front and not give "before after".
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, QStringLiteral(" after"));
        auto *buttons = modal->findChild<QDialogButtonBox *>();
        if (how == QStringLiteral("ok"))
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        else if (how == QStringLiteral("cancel"))
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        else
            QTest::keyClick(modal, Qt::Key_Escape);
    });
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(done.count(), editingDone);
    // On OK the handler must have seen the edited text in a dialog still open. On cancelling it is
    // never called, so there is nothing to compare.
    if (editingDone > 0)
        QCOMPARE(seenByHandler,
                 QStringList({QStringLiteral("before after"), QStringLiteral("open")}));
    // Nothing is rolled back; the host decides what to keep.
    QCOMPARE(dialog.getPlainText(), QStringLiteral("before after"));
}

void TestRichTextEditorDialog::keysInTheToolBoxesStayInTheDialog_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// Enter or Escape in the editor's size box ends the work there and gives the text the focus;
// the dialog stays open (no default button, no cancelling). The next Escape, in the text, closes
// the dialog.
void TestRichTextEditorDialog::keysInTheToolBoxesStayInTheDialog()
{
    QFETCH(int, key);
    RichTextEditorDialog dialog;
    dialog.setPlainText(QStringLiteral("one"));
    // The handler only notes what it sees, and the checks follow after exec(). A failing QVERIFY
    // inside it would merely leave the lambda, and the dialog would stay open with exec() waiting.
    bool stayed = false;
    bool textFocused = false;
    TestUtil::whenModalShown([&](QWidget *modal) {
        // The editor has more than one combo box to search through, so the size box is told apart
        // by its accessible name.
        QComboBox *size = nullptr;
        for (QComboBox *box : modal->findChildren<QComboBox *>())
            if (box->accessibleName() == QLatin1String("Font Size"))
                size = box;
        auto *edit = modal->findChild<QTextEdit *>();
        // If a part is missing or the window does not become active, the dialog is closed so that
        // exec() returns. "stayed" is then still false and fails the test.
        if (!size || !edit || !QTest::qWaitForWindowActive(modal)) {
            modal->close();
            return;
        }
        size->setFocus(Qt::TabFocusReason);
        if (!size->hasFocus()) {
            modal->close();
            return;
        }
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // Both values are read before the next Escape, which closes the dialog.
        stayed = modal->isVisible();
        textFocused = edit->hasFocus();
        QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
    });
    // This result alone would not be enough: a first Escape that wrongly closed the dialog would
    // also give Rejected. Only "stayed" tells the two apart.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(stayed);
    QVERIFY(textFocused);
}

void TestRichTextEditorDialog::forwardsTexts()
{
    RichTextEditorDialog dialog;
    RichTextEditWidget *editor = dialog.findChild<RichTextEditWidget *>();
    dialog.setHtmlText(QStringLiteral("<p>a <o>b</o></p>"));
    // The plain text drops the tags, while the HTML has to keep <o>, which is no standard HTML
    // element.
    QCOMPARE(dialog.getPlainText(), QStringLiteral("a b"));
    QCOMPARE(dialog.getHtmlText(), editor->getHtmlText());
    QVERIFY(dialog.getHtmlText().contains(QStringLiteral("<o>b</o>")));
    // Markup given as plain text is not interpreted: the tags come back as characters.
    dialog.setPlainText(QStringLiteral("<i>x</i>"));
    QCOMPARE(editor->getPlainText(), QStringLiteral("<i>x</i>"));
}

void TestRichTextEditorDialog::roundTripWithoutEdit_data()
{
    QTest::addColumn<QString>("html");

    QTest::newRow("paragraph spacing")
        << QStringLiteral("<p>one</p><p>two</p><p style=\"margin-top:4px; margin-bottom:20px; "
                          "margin-left:8px; margin-right:3px\">three</p><blockquote>quoted"
                          "</blockquote>");
    // Covers a first line moved in and one moved out by a fractional, negative indent, the latter
    // together with a block indent.
    QTest::newRow("indents") << QStringLiteral(
        "<p style=\"text-indent:15px\">first line</p>"
        "<p style=\"-qt-block-indent:2; text-indent:-7.5px\">hanging</p>");
    QTest::newRow("empty paragraphs")
        << QStringLiteral("<p>a</p><p><br /></p><p style=\"margin:0px\"><br /></p><p>b<br />"
                          "</p>");
    QTest::newRow("lists") << QStringLiteral(
        "<ul><li>disc</li><li>two</li></ul><ol type=\"A\"><li>upper</li>"
        "</ol><ul type=\"square\"><li></li><li>after an empty item</li></ul>");
    // The paragraphs between the items are not list items themselves, and one of them is empty.
    // Both must stay where they are, with the list going on after them.
    QTest::newRow("paragraph between list items")
        << QStringLiteral("<ul><li>a</li><p style=\"-qt-block-indent:0\">between</p><p "
                          "style=\"-qt-block-indent:0\"><br /></p><li>b</li></ul>");
    // A break inside bold text, one between two formats and one at the very end of the paragraph.
    QTest::newRow("soft line breaks")
        << QStringLiteral("<p><b>bold line<br />next</b><br /><i>italic</i><br /></p>");
    QTest::newRow("nested lists") << QStringLiteral(
        "<ul><li>outer<ol type=\"i\"><li>inner</li><li>inner two</li></ol>"
        "</li><li>outer two</li></ul><p>after</p>");
    QTest::newRow("sizes") << QStringLiteral(
        "<p><span style=\"font-size:16pt\"><b>big</b></span> body <span "
        "style=\"font-size:7.5pt\">small</span> <span style=\"font-size:10pt\">ten</span></p>");
    QTest::newRow("families") << QStringLiteral(
        "<p><span style=\"font-family:'Serif'\">serif</span> body <span "
        "style=\"font-family:'MS Shell Dlg 2'; font-size:12pt\">default family</span></p>");
    QTest::newRow("colours") << QStringLiteral(
        "<p><span style=\"color:#c00000\">red</span> <font color=\"#0000ff\">blue</font> "
        "<span style=\"color:#000000\">black</span></p>");
    QTest::newRow("overline and other tags")
        << QStringLiteral("<p align=\"center\">a <o>over</o> <s>struck</s> <u>under</u> "
                          "<i>italic</i> x<sub>2</sub> e<sup>x</sup></p>");
    // Escaped characters must not turn into tags on the way. "%1" is also the placeholder of
    // QString::arg(), so it would be lost if the text were used as a pattern there.
    QTest::newRow("markup as text") << QStringLiteral("<p>&lt;b&gt; &amp; 100%1 <o>o</o></p>");
    // A whole document with a head, a style sheet and a font set on the body, in the form
    // QTextDocument writes.
    QTest::newRow("Qt's own HTML") << QStringLiteral(
        "<html><head><style type=\"text/css\">p, li { white-space: pre-wrap; }</style></head>"
        "<body style=\" font-family:'Sans Serif'; font-size:9pt; font-weight:400; "
        "font-style:normal;\"><p style=\" margin-top:12px; margin-bottom:12px; margin-left:0px; "
        "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">nine <span style=\" "
        "font-weight:700;\">bold</span></p></body></html>");
}

void TestRichTextEditorDialog::roundTripWithoutEdit()
{
    // The host's editor, its text taken into the dialog and back on OK, as a host does it.
    QFETCH(QString, html);
    RichTextEditWidget host(nullptr);
    host.resize(700, 300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    host.setHtmlText(html);
    const QTextDocument *hostDocument = host.findChild<QTextEdit *>()->document();
    // Both references are taken from the host's editor after it has loaded the HTML, not from the
    // HTML in the data row. What the editor rewrites on the first load does not count; the way
    // through the dialog must add nothing to it.
    const QString shown = TestUtil::shownText(hostDocument);
    const QString written = host.getHtmlText();

    // The dialog is a child of a host on the stack. It is declared after the host, so it is
    // destroyed first and the host does not delete it a second time.
    RichTextEditorDialog dialog(&host);
    dialog.setHtmlText(host.getHtmlText());
    connect(&dialog, &RichTextEditorDialog::editingDone, &host,
            [&]() { host.setHtmlText(dialog.getHtmlText()); });
    QString shownInDialog;
    TestUtil::whenModalShown([&shownInDialog](QWidget *modal) {
        shownInDialog = TestUtil::shownText(modal->findChild<QTextEdit *>()->document());
        auto *buttons = modal->findChild<QDialogButtonBox *>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    // Three comparisons: what the dialog showed, what the host shows after taking the text back,
    // and the HTML the host then writes.
    QCOMPARE(shownInDialog, shown);
    QCOMPARE(TestUtil::shownText(hostDocument), shown);
    QCOMPARE(host.getHtmlText(), written);
}

// Registers a handler and returns without showing a dialog, so that the handler is still waiting
// when the next test starts. It counts in a variable of the file and captures nothing, because it
// may outlive this function.
void TestRichTextEditorDialog::handlerOfEndedTestStaysOut_leave()
{
    // A test that expected a dialog which never came.
    TestUtil::whenModalShown([](QWidget *modal) {
        ++leftHandlerCalls;
        modal->close();
    });
    QCOMPARE(leftHandlerCalls, 0);
}

// Needs handlerOfEndedTestStaysOut_leave() to have run before it in the same process. If the
// handler left there were to answer this dialog, it would close it without OK: the result would be
// Rejected, editingDone would not come, and the counter would be 1.
void TestRichTextEditorDialog::handlerOfEndedTestStaysOut()
{
    // Only this test's handler answers this test's dialog; the one left behind, still within its
    // time, neither closes it first nor runs later.
    RichTextEditorDialog dialog;
    QSignalSpy done(&dialog, &RichTextEditorDialog::editingDone);
    TestUtil::whenModalShown([](QWidget *modal) {
        auto *buttons = modal->findChild<QDialogButtonBox *>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(done.count(), 1);
    QCOMPARE(leftHandlerCalls, 0);
}

QTEST_MAIN(TestRichTextEditorDialog)
#include "tst_richtexteditordialog.moc"
