/*
 * Paints the rows of an arrow list in three steps: background, arrow sample, then foreground. The
 * arrow comes from the integer in the item's user data.
 */
#include <controls/pickers/arrowdelegate.h>

#include "controls/samplepainting.h"
#include "pickeritems.h"

#include <QPainter>

namespace KIV::Common::Widgets::Controls {

// Holds nothing yet; it leaves room for state a later version adds without a break of the ABI.
class ArrowDelegatePrivate
{};

ArrowDelegate::ArrowDelegate(QWidget *parent)
    : QStyledItemDelegate(parent)
    , d(std::make_unique<ArrowDelegatePrivate>())
{}

ArrowDelegate::~ArrowDelegate() = default;

void ArrowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    // The option passed in is const, so the row's text and state are worked out in a copy that all
    // later steps share.
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    PickerItems::leaveOutSampleName(&item, index);
    SamplePainting::drawRowBackground(painter, item);

    const auto style = static_cast<ArrowStyle>(index.data(Qt::UserRole).toInt());
    painter->save();
    painter->translate(option.rect.topLeft());
    SamplePainting::drawArrow(painter, option.rect, SamplePainting::ArrowHeadSize, style,
                              SamplePainting::rowInk(item));
    // Undone before the foreground is drawn, because the item's rectangle is still in the view's
    // coordinates and would be shifted twice.
    painter->restore();

    SamplePainting::drawRowForeground(painter, item);
}

QSize ArrowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The same for every item, whatever its text or font.
    return QSize(50, 20);
}

void ArrowDelegate::drawArrow(QPainter *painter, const QRect &rect, double arrowSize,
                              ArrowStyle style) const
{
    // No row state is known here, so the ink is plain black instead of the row's own.
    SamplePainting::drawArrow(painter, rect, arrowSize, style, QColor(Qt::black));
}

} // namespace KIV::Common::Widgets::Controls
