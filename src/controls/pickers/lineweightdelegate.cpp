/*
 * Paints a row of the line weight list: the background, a line as thick as the item's value, then
 * the weight's text.
 */
#include <controls/pickers/lineweightdelegate.h>

#include "controls/samplepainting.h"

#include <QPainter>

namespace KIV::Common::Widgets::Controls {

class LineWeightDelegatePrivate
{
public:
    // Where the line starts, in pixels from the row's left edge; 0 until setTextBufferWidth() is
    // called.
    int textBufferWidth = 0;
};

LineWeightDelegate::LineWeightDelegate(QWidget *parent)
    : QStyledItemDelegate(parent)
    , d(std::make_unique<LineWeightDelegatePrivate>())
{}

LineWeightDelegate::~LineWeightDelegate() = default;

void LineWeightDelegate::setTextBufferWidth(int width)
{
    d->textBufferWidth = width;
}

void LineWeightDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    SamplePainting::drawRowBackground(painter, item);

    painter->save();
    painter->translate(option.rect.topLeft());
    QPen pen(SamplePainting::rowInk(item));
    pen.setWidthF(index.data(Qt::UserRole).toFloat());
    painter->setPen(pen);
    // With a buffer of 35, a row 80 pixels wide gets a line from x 35 to x 75, after the room kept
    // for the text.
    SamplePainting::drawHorizontalLine(painter, d->textBufferWidth, option.rect.width() - 5, 10);
    painter->restore();

    SamplePainting::drawRowForeground(painter, item);
}

QSize LineWeightDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(SamplePainting::MinimumPopupWidth, 20);
}

} // namespace KIV::Common::Widgets::Controls
