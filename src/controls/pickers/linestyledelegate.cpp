/*
 * Paints a row of a line style list as a 2-pixel line in the item's pen style, between the row's
 * background and its text.
 */
#include <controls/pickers/linestyledelegate.h>

#include "controls/samplepainting.h"
#include "pickeritems.h"

#include <QPainter>

namespace KIV::Common::Widgets::Controls {

// Holds nothing yet; it leaves room for state a later version adds without a break of the ABI.
class LineStyleDelegatePrivate
{};

LineStyleDelegate::LineStyleDelegate(QWidget *parent)
    : QStyledItemDelegate(parent)
    , d(std::make_unique<LineStyleDelegatePrivate>())
{}

LineStyleDelegate::~LineStyleDelegate() = default;

void LineStyleDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    PickerItems::leaveOutSampleName(&item, index);
    SamplePainting::drawRowBackground(painter, item);

    painter->save();
    const auto style = static_cast<Qt::PenStyle>(index.data(Qt::UserRole).toInt());
    // Moves the origin to the row's corner, so an 80-pixel row gets a line from x 5 to x 75 at
    // half its 20-pixel height.
    painter->translate(option.rect.topLeft());
    QPen pen(SamplePainting::rowInk(item), 2, style);
    painter->setPen(pen);
    painter->drawLine(5, 10, option.rect.width() - 5, 10);
    // Undoes the shift before the foreground is drawn, since the options still hold the row's
    // rectangle in view coordinates.
    painter->restore();

    SamplePainting::drawRowForeground(painter, item);
}

QSize LineStyleDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(SamplePainting::MinimumPopupWidth, 20);
}

} // namespace KIV::Common::Widgets::Controls
