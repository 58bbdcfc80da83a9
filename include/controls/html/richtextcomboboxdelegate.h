#pragma once

#include <kivcommonwidgets_export.h>

#include <QStyledItemDelegate>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class RichTextComboBoxDelegatePrivate;

/// Draws the rows of a combo box's list with their texts rendered as HTML. Pair it with
/// RichTextComboBox through setItemDelegate() to render both the list and the closed combo;
/// RichTextComboBox has screen readers read its items as plain text. On another combo box, call
/// HtmlDelegate::speakPlainText() with the combo's model for that.
class KIVCOMMONWIDGETS_EXPORT RichTextComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    /// A delegate to install on a combo box with setItemDelegate().
    explicit RichTextComboBoxDelegate(QObject *parent = nullptr);
    ~RichTextComboBoxDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    const std::unique_ptr<RichTextComboBoxDelegatePrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
