#pragma once

#include <kivcommonwidgets_export.h>

#include <QStyledItemDelegate>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class LineWeightDelegatePrivate;

/// Draws a row of LineWeightComboBox's list: the item's text ("1 pt" ...) at the left and a
/// solid sample line as wide as the item's weight, starting at the text buffer width.
class KIVCOMMONWIDGETS_EXPORT LineWeightDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    /// A delegate for the list of `parent`, usually a LineWeightComboBox.
    explicit LineWeightDelegate(QWidget *parent = nullptr);
    ~LineWeightDelegate() override;

    /// Where, from the item's left edge, the sample line starts (leaving room for the text).
    void setTextBufferWidth(int width);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const std::unique_ptr<LineWeightDelegatePrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
