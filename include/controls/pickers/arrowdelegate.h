#pragma once

#include <kivcommonwidgets_export.h>

#include <arrowstyle.h>

#include <QStyledItemDelegate>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class ArrowDelegatePrivate;

/// Draws a row of ArrowStyleComboBox's list: a horizontal sample arrow in the style held in the
/// item's user data. drawArrow() is the drawing routine, usable on any painter.
class KIVCOMMONWIDGETS_EXPORT ArrowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    /// A delegate for the list of `parent`, usually an ArrowStyleComboBox.
    explicit ArrowDelegate(QWidget *parent = nullptr);
    ~ArrowDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /// Draws an arrow pointing right across a box of `rect`'s size whose top-left corner is the
    /// painter's origin (translate the painter first); `arrowSize` is the length of a head side.
    void drawArrow(QPainter *painter, const QRect &rect, double arrowSize, ArrowStyle style) const;

private:
    const std::unique_ptr<ArrowDelegatePrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
