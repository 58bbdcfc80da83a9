#pragma once

#include <kivcommonwidgets_export.h>

#include <QStyledItemDelegate>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class LineStyleDelegatePrivate;

/// Draws a row of LineStyleComboBox's list: a 2-pixel sample line in the pen style held in the
/// item's user data, under the item's text.
class KIVCOMMONWIDGETS_EXPORT LineStyleDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    /// A delegate for the list of `parent`, usually a LineStyleComboBox.
    explicit LineStyleDelegate(QWidget *parent = nullptr);
    ~LineStyleDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const std::unique_ptr<LineStyleDelegatePrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
