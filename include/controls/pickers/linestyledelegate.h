#pragma once

#include <kivcommonwidgets_export.h>

#include <QStyledItemDelegate>

namespace KIV::Common::Widgets::Controls {

/// Draws a row of LineStyleCombo's list: a 2-pixel sample line in the pen style held in the
/// item's user data, under the item's text.
class KIVCOMMONWIDGETS_EXPORT LineStyleDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    /// A delegate for the list of `parent`, usually a LineStyleCombo.
    explicit LineStyleDelegate(QWidget *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace KIV::Common::Widgets::Controls
