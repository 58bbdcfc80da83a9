/*
 * A modal-style shell around one rich text editor: the dialog stacks the editor, a line and OK and
 * Cancel buttons, and its text getters and setters pass straight through to the editor, which
 * holds the only copy of the text.
 */
#include <richtext/richtexteditordialog.h>

#include <richtext/richtexteditwidget.h>

#include <QDialogButtonBox>
#include <QFrame>
#include <QVBoxLayout>

namespace KIV::Common::Widgets::Dialogs {

class RichTextEditorDialogPrivate
{
public:
    // Runs after the QDialog base is built, so `q` can already be the editor's parent.
    explicit RichTextEditorDialogPrivate(RichTextEditorDialog *q)
        : editor(new RichTextEditWidget(q))
    {}

    // Owned by the dialog as its parent; this class must not delete it.
    RichTextEditWidget *const editor;
};

RichTextEditorDialog::RichTextEditorDialog(QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , d(std::make_unique<RichTextEditorDialogPrivate>(this))
{
    RichTextEditWidget *editor = d->editor;
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(editor);
    layout->addWidget(line);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The signal goes out before accept(), so directly connected slots run while the dialog is
    // still open; Cancel emits no editingDone().
    connect(buttons, &QDialogButtonBox::accepted, this, [this]() {
        Q_EMIT editingDone();
        accept();
    });
}

// Defaulted here, where the private class is complete, as its deletion needs.
RichTextEditorDialog::~RichTextEditorDialog() = default;

QString RichTextEditorDialog::getHtmlText() const
{
    return d->editor->getHtmlText();
}

QString RichTextEditorDialog::getPlainText() const
{
    return d->editor->getPlainText();
}

void RichTextEditorDialog::setHtmlText(const QString &html)
{
    d->editor->setHtmlText(html);
}

void RichTextEditorDialog::setPlainText(const QString &text)
{
    d->editor->setPlainText(text);
}

} // namespace KIV::Common::Widgets::Dialogs
