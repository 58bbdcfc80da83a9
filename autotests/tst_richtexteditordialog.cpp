// RichTextEditorDialog run modally as a host runs it: OK reports the edit before closing,
// Cancel and Escape close without it, and the text stays as edited either way.

#include "testutil.h"

#include <dialogs/richtexteditordialog.h>
#include <richtexteditwidget.h>

#include <QDialogButtonBox>
#include <QFrame>
#include <QLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using KIV::Common::Widgets::RichTextEditWidget;
using KIV::Common::Widgets::Dialogs::RichTextEditorDialog;

// Tries the dialog three ways: its frame and layout are inspected, it is run with exec() and
// closed by a button or by Escape, and its text accessors are compared with those of the editor
// inside. Because exec() blocks, closing() first registers a callback that types and closes once
// the modal window is up. The rows of closing_data() give each way out together with the result
// and the number of editingDone signals it must produce.
class TestRichTextEditorDialog : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void closing_data();
    void closing();
    void forwardsTexts();
};

void TestRichTextEditorDialog::layout()
{
    RichTextEditorDialog dialog;
    QVERIFY(dialog.windowTitle().isEmpty());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The mask combines several hints and the result must be zero, so a single minimise, maximise
    // or help button is enough to fail it.
    QVERIFY(!(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));

    QLayout *layout = dialog.layout();
    QVERIFY(layout != nullptr);
    // Counted first, because itemAt() gives null past the end and the lines below dereference its
    // result.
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
    // Records text and visibility at the moment of the signal. Once exec() has returned the dialog
    // is hidden, and whether the signal came before closing could no longer be told.
    connect(&dialog, &RichTextEditorDialog::editingDone, this, [&]() {
        seenByHandler << dialog.getPlainText()
                      << (dialog.isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
    });
    QSignalSpy done(&dialog, &RichTextEditorDialog::editingDone);

    TestUtil::whenModalShown([how](QWidget *modal) {
        auto *edit = modal->findChild<QTextEdit *>();
        // A QTextEdit has its cursor at the start after its plain text is set, so typing there
        // would give " afterbefore".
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
    if (editingDone > 0)
        QCOMPARE(seenByHandler,
                 QStringList({QStringLiteral("before after"), QStringLiteral("open")}));
    // Nothing is rolled back; the host decides what to keep.
    QCOMPARE(dialog.getPlainText(), QStringLiteral("before after"));
}

void TestRichTextEditorDialog::forwardsTexts()
{
    RichTextEditorDialog dialog;
    RichTextEditWidget *editor = dialog.findChild<RichTextEditWidget *>();
    // The o element is not standard HTML. Getting it back from getHtmlText() shows that the dialog
    // goes through the widget's own reading and writing of HTML, while the plain text drops the
    // markup.
    dialog.setHtmlText(QStringLiteral("<p>a <o>b</o></p>"));
    QCOMPARE(dialog.getPlainText(), QStringLiteral("a b"));
    QCOMPARE(dialog.getHtmlText(), editor->getHtmlText());
    QVERIFY(dialog.getHtmlText().contains(QStringLiteral("<o>b</o>")));
    dialog.setPlainText(QStringLiteral("<i>x</i>"));
    QCOMPARE(editor->getPlainText(), QStringLiteral("<i>x</i>"));
}

QTEST_MAIN(TestRichTextEditorDialog)
#include "tst_richtexteditordialog.moc"
