// The gallery's "Rich text" page used as a new user tries it: the size box says what the text
// shows and the compact HTML writes, and "Edit in Dialog..." closed with OK and no edit gives the
// text back as it was.

#include "richtexttesting.h"
#include "testutil.h"

#include "gallerywindow.h"

#include <richtext/richtexteditwidget.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using KIV::Common::Widgets::RichTextEditWidget;

// Both tests open the page in a window of their own, collect its widgets with find(), and compare
// three views of the same text: what the editor shows, what the size box says and the HTML that
// the page's button writes.
class TestGalleryRichText : public QObject
{
    Q_OBJECT
private slots:
    void sizeBoxTextAndHtmlAgree();
    void dialogWithoutEditKeepsTheText();

private:
    // A part that was not found stays null. Each test checks the ones it uses before touching
    // them.
    struct Page
    {
        RichTextEditWidget *editor = nullptr;
        QTextEdit *edit = nullptr;
        QComboBox *size = nullptr;
        QPushButton *showHtml = nullptr;
        QPushButton *editInDialog = nullptr;
        QPlainTextEdit *html = nullptr;
        QLabel *status = nullptr;
    };
    static Page find(QWidget *window);
};

TestGalleryRichText::Page TestGalleryRichText::find(QWidget *window)
{
    Page page;
    page.editor = window->findChild<RichTextEditWidget *>();
    if (page.editor == nullptr)
        return page;
    page.edit = page.editor->findChild<QTextEdit *>();
    // The editor may hold several combo boxes; the accessible name tells the size box from the
    // others.
    for (QComboBox *box : page.editor->findChildren<QComboBox *>())
        if (box->accessibleName() == QStringLiteral("Font Size"))
            page.size = box;
    // The buttons, the HTML view and the status label are looked up below the editor's parent, not
    // the whole window, so widgets of other gallery pages aren't picked up.
    QWidget *pageWidget = page.editor->parentWidget();
    for (QPushButton *button : pageWidget->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Show Compact HTML"))
            page.showHtml = button;
        else if (button->text() == QStringLiteral("Edit in Dialog..."))
            page.editInDialog = button;
    }
    page.html = pageWidget->findChild<QPlainTextEdit *>();
    // Takes the first label found there, so a label added ahead of it would be taken for the
    // status line.
    page.status = pageWidget->findChild<QLabel *>();
    return page;
}

void TestGalleryRichText::sizeBoxTextAndHtmlAgree()
{
    Gallery::GalleryWindow window(false);
    QVERIFY(window.showPage(QStringLiteral("Rich text")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const Page page = find(&window);
    QVERIFY(page.editor && page.edit && page.size && page.showHtml && page.html);

    // A word of the body text, which names no size of its own.
    const QTextCursor word = page.edit->document()->find(QStringLiteral("toolbar"));
    QVERIFY(!word.isNull());
    QTextCursor inWord(page.edit->document());
    // Two characters in, between the two "o" of "toolbar", so the click lands inside the word and
    // not at its edge.
    inWord.setPosition(word.selectionStart() + 2);
    QTest::mouseClick(page.edit->viewport(), Qt::LeftButton, {},
                      page.edit->cursorRect(inWord).center());
    // Makes sure the click hit the intended place; otherwise the size box would be describing
    // other text.
    QCOMPARE(page.edit->textCursor().position(), inWord.position());

    // The word's own format has no size, so resolve() fills it in from the document's default
    // font. The result is the font the text is drawn with.
    const QFont shown =
        page.edit->textCursor().charFormat().font().resolve(page.edit->document()->defaultFont());
    // QString::number() writes 10.0 as "10", the form the box is expected to show.
    QCOMPARE(page.size->currentText(), QString::number(shown.pointSizeF()));
    QTest::mouseClick(page.showHtml, Qt::LeftButton);
    const QString html = page.html->toPlainText();
    QVERIFY2(html.contains(QStringLiteral("<body style=\"font-family:'MS Shell Dlg 2'; "
                                          "font-size:10pt;\">")),
             qPrintable(html));
    // The sentence has to run from the ">" of a tag up to "<b>" with no tag in between, so markup
    // put around a single word of it, such as "toolbar", fails here.
    QVERIFY2(html.contains(QStringLiteral(">Select a word, or just put the cursor in it, and use "
                                          "the toolbar: <b>")),
             qPrintable(html));
    // Ties the three together: the box was compared with this font, and the HTML says 10pt.
    QCOMPARE(shown.pointSizeF(), 10.0);
}

void TestGalleryRichText::dialogWithoutEditKeepsTheText()
{
    Gallery::GalleryWindow window(false);
    QVERIFY(window.showPage(QStringLiteral("Rich text")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const Page page = find(&window);
    QVERIFY(page.editor && page.edit && page.showHtml && page.editInDialog && page.html &&
            page.status);

    // Taken before the dialog opens, as the reference for the HTML and its character count at the
    // end.
    QTest::mouseClick(page.showHtml, Qt::LeftButton);
    const QString before = page.html->toPlainText();
    const QString count = page.status->text();
    QVERIFY2(count.endsWith(QStringLiteral(" characters of compact HTML")), qPrintable(count));
    const QString shown = TestUtil::shownText(page.edit->document());

    QString shownInDialog;
    // Set up before the click that opens the dialog, since that click returns only when the dialog
    // has been closed. The handler reads the dialog's text first and then presses OK.
    TestUtil::whenModalShown([&shownInDialog](QWidget *dialog) {
        shownInDialog = TestUtil::shownText(dialog->findChild<QTextEdit *>()->document());
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(page.editInDialog, Qt::LeftButton);
    // Shows that the OK path really ran; a text left alone because nothing was taken back would
    // pass the comparisons below.
    QCOMPARE(page.status->text(), QStringLiteral("Took the dialog's text back (OK)"));
    QCOMPARE(shownInDialog, shown);
    QCOMPARE(TestUtil::shownText(page.edit->document()), shown);

    // Writes the HTML anew from the text that came back. The status line must change from the
    // dialog's message to the same count as before.
    QTest::mouseClick(page.showHtml, Qt::LeftButton);
    QCOMPARE(page.status->text(), count);
    QCOMPARE(page.html->toPlainText(), before);
}

QTEST_MAIN(TestGalleryRichText)
#include "tst_galleryrichtext.moc"
