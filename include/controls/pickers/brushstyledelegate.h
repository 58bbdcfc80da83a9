#pragma once

#include <kivcommonwidgets_export.h>

#include <QStyledItemDelegate>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class BrushStyleDelegatePrivate;

/// Draws a row of BrushStyleComboBox's list: the item's rectangle, inset by 2 pixels, filled
/// black with the pattern held in the item's user data.
class KIVCOMMONWIDGETS_EXPORT BrushStyleDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    /// A delegate for the list of `parent`, usually a BrushStyleComboBox.
    explicit BrushStyleDelegate(QWidget *parent = nullptr);
    ~BrushStyleDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const std::unique_ptr<BrushStyleDelegatePrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
