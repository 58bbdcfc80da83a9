/*
 * Paints a row of the brush pattern list in three layers: background and selection, the pattern
 * held in the item's user data, then text and focus frame on top.
 */
#include <controls/pickers/brushstyledelegate.h>

#include "controls/samplepainting.h"
#include "pickeritems.h"

#include <QPainter>

namespace KIV::Common::Widgets::Controls {

// Holds nothing yet; it leaves room for state a later version adds without a break of the ABI.
class BrushStyleDelegatePrivate
{};

BrushStyleDelegate::BrushStyleDelegate(QWidget *parent)
    : QStyledItemDelegate(parent)
    , d(std::make_unique<BrushStyleDelegatePrivate>())
{}

BrushStyleDelegate::~BrushStyleDelegate() = default;

void BrushStyleDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    // Has to run after initStyleOption(), which fills in the text, and before the foreground is
    // drawn from the same options.
    PickerItems::leaveOutSampleName(&item, index);
    SamplePainting::drawRowBackground(painter, item);

    painter->save();
    const auto pattern = static_cast<Qt::BrushStyle>(index.data(Qt::UserRole).toInt());
    painter->setPen(QColor(Qt::transparent));
    painter->setBrush(QBrush(SamplePainting::rowInk(item), pattern));
    // The 2-pixel inset leaves the row's background visible around the sample: an 80 by 25 row
    // gets a 76 by 21 pattern.
    painter->drawRect(option.rect.adjusted(2, 2, -2, -2));
    painter->restore();

    SamplePainting::drawRowForeground(painter, item);
}

QSize BrushStyleDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(SamplePainting::MinimumPopupWidth, 25);
}

} // namespace KIV::Common::Widgets::Controls
