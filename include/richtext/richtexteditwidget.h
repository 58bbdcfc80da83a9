#pragma once

#include <kivcommonwidgets_export.h>

#include <QWidget>

#include <memory>

namespace KIV::Common::Widgets {

class RichTextEditWidgetPrivate;

/// A compact rich text editor: a text edit under a one-row formatting toolbar (family, size,
/// alignment, character styles, text colour, list style, clear); the tools that do not fit are
/// in the menu of the toolbar's "More Tools" button. Every command acts on the selection or,
/// without one, on the word under the cursor, and the toolbar follows the format at the cursor.
/// Hosts put text in with setHtmlText() or setPlainText() and take it out with getPlainText() or
/// getHtmlText(), the library's compact HTML, which setHtmlText() reads back: written again, it
/// comes out byte for byte the same. Text that names no family or size is shown, followed by the
/// size box and written at the compact HTML's body font (DefaultFontFamily, 10 pt).
class KIVCOMMONWIDGETS_EXPORT RichTextEditWidget : public QWidget
{
    Q_OBJECT
    /// The text as the library's compact HTML.
    Q_PROPERTY(QString htmlText READ getHtmlText WRITE setHtmlText USER true)
public:
    /// An empty editor with its toolbar.
    explicit RichTextEditWidget(QWidget *parent = nullptr);
    ~RichTextEditWidget() override;

    /// The text as the library's compact HTML, to store and give back to setHtmlText().
    QString getHtmlText() const;
    /// The text without formatting.
    QString getPlainText() const;
    /// Replaces the text by `html`: the compact HTML of getHtmlText() or ordinary rich text.
    void setHtmlText(const QString &html);
    /// Replaces the text by unformatted `text`.
    void setPlainText(const QString &text);

private:
    const std::unique_ptr<RichTextEditWidgetPrivate> d;
};

} // namespace KIV::Common::Widgets
