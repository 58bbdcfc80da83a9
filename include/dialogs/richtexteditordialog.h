#pragma once

#include <kivcommonwidgets_export.h>

#include <QDialog>

namespace KIV::Common::Widgets {
class RichTextEditWidget;
}

namespace KIV::Common::Widgets::Dialogs {

/// A RichTextEditWidget in a small OK/Cancel dialog. Hosts fill it with setHtmlText() or
/// setPlainText(), run it, and read the text back; OK emits editingDone() before the dialog
/// closes, so a handler can still read the text. Cancel keeps the edited text as it is.
class KIVCOMMONWIDGETS_EXPORT RichTextEditorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RichTextEditorDialog(QWidget *parent = nullptr);

    QString getHtmlText() const;
    QString getPlainText() const;
    void setHtmlText(const QString &html);
    void setPlainText(const QString &text);

signals:
    /// The user confirmed the dialog with OK.
    void editingDone();

private:
    RichTextEditWidget *editor;
};

} // namespace KIV::Common::Widgets::Dialogs
