#pragma once

#include <kivcommonwidgets_export.h>

#include <QDialog>

#include <memory>

namespace KIV::Common::Widgets::Dialogs {

class RichTextEditorDialogPrivate;

/// A RichTextEditWidget in a small OK/Cancel dialog. Hosts fill it with setHtmlText() or
/// setPlainText(), run it, and read the text back; OK emits editingDone() before the dialog
/// closes, so a handler can still read the text. Cancel keeps the edited text as it is.
class KIVCOMMONWIDGETS_EXPORT RichTextEditorDialog : public QDialog
{
    Q_OBJECT
public:
    /// An empty editor dialog; fill it, then run it with exec() or show().
    explicit RichTextEditorDialog(QWidget *parent = nullptr);
    ~RichTextEditorDialog() override;

    /// The edited text as compact HTML (see RichTextEditWidget::getHtmlText()).
    QString getHtmlText() const;
    /// The edited text without formatting.
    QString getPlainText() const;
    /// Puts `html` into the editor (see RichTextEditWidget::setHtmlText()).
    void setHtmlText(const QString &html);
    /// Puts unformatted `text` into the editor.
    void setPlainText(const QString &text);

Q_SIGNALS:
    /// The user confirmed the dialog with OK.
    void editingDone();

private:
    const std::unique_ptr<RichTextEditorDialogPrivate> d;
};

} // namespace KIV::Common::Widgets::Dialogs
