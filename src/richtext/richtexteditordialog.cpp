#include <richtext/richtexteditordialog.h>

#include <richtext/richtexteditwidget.h>

#include <QDialogButtonBox>
#include <QFrame>
#include <QVBoxLayout>

namespace KIV::Common::Widgets::Dialogs {

RichTextEditorDialog::RichTextEditorDialog(QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , editor(new RichTextEditWidget(this))
{
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(editor);
    layout->addWidget(line);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, [this]() {
        Q_EMIT editingDone();
        accept();
    });
}

QString RichTextEditorDialog::getHtmlText() const
{
    return editor->getHtmlText();
}

QString RichTextEditorDialog::getPlainText() const
{
    return editor->getPlainText();
}

void RichTextEditorDialog::setHtmlText(const QString &html)
{
    editor->setHtmlText(html);
}

void RichTextEditorDialog::setPlainText(const QString &text)
{
    editor->setPlainText(text);
}

} // namespace KIV::Common::Widgets::Dialogs
