// "Rich text": the editor with a sample text, its compact HTML on demand, and the same text
// edited in a RichTextEditorDialog that hands it back on OK.

#include "gallerypage.h"

#include <richtext/richtexteditordialog.h>
#include <richtext/richtexteditwidget.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using KIV::Common::Widgets::RichTextEditWidget;
using KIV::Common::Widgets::Dialogs::RichTextEditorDialog;

namespace {

// Builds a single page around a rich text editor, with buttons that read its compact HTML. The
// text travels from the constant into the editor, from there to the plain view or into a modal
// dialog, and back from the dialog through its editingDone signal. The page owns the widgets as
// their parent, so the click handlers can hold plain pointers to them.
const char *const SampleHtml =
    "<p align=\"center\"><span style=\"font-size: 16pt;\"><b>Rich text editor</b></span></p>"
    "<p>Select a word, or just put the cursor in it, and use the toolbar: "
    "<b>bold</b>, <i>italic</i>, <u>underline</u>, <o>overline</o>, <s>strike-out</s>, "
    "x<sub>2</sub>, e<sup>x</sup>, <span style=\"color: #c00000;\">colour</span> and "
    "<span style=\"font-family: 'Serif'; font-size: 12pt;\">family and size</span>.</p>"
    "<ul><li>Lists of every style</li><li>from the list box</li></ul>"
    "<ol type=\"i\"><li>\"Standard\" turns an item back into a paragraph</li></ol>"
    "<p align=\"right\">Markup stays text: &lt;b&gt; &amp; 100%1</p>";

QWidget *createRichTextPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *editor = new RichTextEditWidget(page);
    // The sample goes in without passing through arg(), so its "100%1" stays literal text.
    editor->setHtmlText(QString::fromUtf8(SampleHtml));
    editor->setAccessibleName(QStringLiteral("Sample text"));

    auto *showHtml = new QPushButton(QStringLiteral("Show Compact HTML"), page);
    auto *editInDialog = new QPushButton(QStringLiteral("Edit in Dialog..."), page);
    auto *status = new QLabel(page);
    auto *html = new QPlainTextEdit(page);
    html->setReadOnly(true);
    html->setPlaceholderText(QStringLiteral("getHtmlText() appears here"));

    QObject::connect(showHtml, &QPushButton::clicked, html, [editor, html, status]() {
        const QString text = editor->getHtmlText();
        html->setPlainText(text);
        // Counts UTF-16 units of the markup, tags and entities included, not the visible letters.
        status->setText(QStringLiteral("%1 characters of compact HTML").arg(text.size()));
    });
    QObject::connect(editInDialog, &QPushButton::clicked, page, [page, editor, status]() {
        RichTextEditorDialog dialog(page);
        dialog.setWindowTitle(QStringLiteral("Rich Text Editor Dialog"));
        dialog.resize(760, 380);
        dialog.setHtmlText(editor->getHtmlText());
        // Must be connected before exec(), which blocks until the dialog closes. Capturing the
        // local dialog by reference holds because the connection ends with its sender, so repeated
        // clicks leave none behind.
        QObject::connect(&dialog, &RichTextEditorDialog::editingDone, editor,
                         [&dialog, editor]() { editor->setHtmlText(dialog.getHtmlText()); });
        // The result only picks the message; the text itself is copied by the handler above.
        status->setText(dialog.exec() == QDialog::Accepted
                            ? QStringLiteral("Took the dialog's text back (OK)")
                            : QStringLiteral("Kept the text (Cancel)"));
    });

    // Has no parent until addLayout() below hands it to the page's layout.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(showHtml);
    buttons->addWidget(editInDialog);
    buttons->addWidget(status, 1);

    auto *layout = new QVBoxLayout(page);
    // Stretch 3 against 2 gives the editor the larger share of the height.
    layout->addWidget(editor, 3);
    layout->addLayout(buttons);
    layout->addWidget(html, 2);
    // Runs the handler at once, so it has to follow the connect; the page opens with its HTML and
    // count already filled in.
    showHtml->click();
    return page;
}

} // namespace

GALLERY_PAGE("Rich text", createRichTextPage);
