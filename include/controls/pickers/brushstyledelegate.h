#pragma once

#include <kivcommonwidgets_export.h>

#include <QStyledItemDelegate>

namespace KIV::Common::Widgets::Controls {

/// Draws a row of BrushStyleComboBox's list: the item's rectangle, inset by 2 pixels, filled
/// black with the pattern held in the item's user data.
class KIVCOMMONWIDGETS_EXPORT BrushStyleDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    /// A delegate for the list of `parent`, usually a BrushStyleComboBox.
    explicit BrushStyleDelegate(QWidget *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace KIV::Common::Widgets::Controls
