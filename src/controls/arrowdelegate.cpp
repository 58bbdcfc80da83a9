/*
 * Paints an item as a sample arrow whose style is read from the item's Qt::UserRole data. paint()
 * draws the row's background, then the arrow, then the row's foreground, all from one initialised
 * style option. drawArrow() works in coordinates relative to the row's top left corner, so the
 * painter must be translated there first.
 */
#include <controls/arrowdelegate.h>

#include "samplepainting.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace KIV::Common::Widgets::Controls {

namespace {
constexpr double pi = 3.14159265358979323846;
} // namespace

ArrowDelegate::ArrowDelegate(QWidget *parent)
    : QStyledItemDelegate(parent)
{}

void ArrowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    SamplePainting::drawRowBackground(painter, item);

    const auto style = static_cast<ArrowStyle>(index.data(Qt::UserRole).toInt());
    painter->save();
    // drawArrow() takes only the width and height from the rectangle, so the row's position has to
    // come from this translation.
    painter->translate(option.rect.topLeft());
    drawArrow(painter, option.rect, SamplePainting::ArrowHeadSize, style);
    painter->restore();

    SamplePainting::drawRowForeground(painter, item);
}

QSize ArrowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(50, 20);
}

void ArrowDelegate::drawArrow(QPainter *painter, const QRect &rect, double arrowSize,
                              ArrowStyle style) const
{
    if (style == NoArrow)
        return;
    painter->save();

    // In a row 50 wide and 20 high the shaft runs along y = 10 from x = 5 to x = 45.
    const int h = rect.height() / 2;
    const int w = rect.width();
    const QPoint start(5, h);
    const QPoint tip(w - 5, h);
    const QPoint reference(10, h);

    const double dx = reference.x() - tip.x();
    const double dy = reference.y() - tip.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    // A box 15 pixels wide puts the reference point on the tip: the head has no direction, so
    // only the shaft is drawn.
    const bool hasHead = length > 0.0;
    QPointF p1;
    QPointF p2;
    if (hasHead) {
        // The angle points from the tip back along the shaft. At width 50, dx is -35 and dy 0, so
        // acos(-1) gives pi, and 2 * pi - pi leaves pi. p1 then lies about 0.87 * arrowSize left
        // of the tip and half of arrowSize above it, with p2 as far below.
        double angle = std::acos(dx / length);
        if (dy >= 0)
            angle = 2 * pi - angle;
        p1 = QPointF(tip) +
             QPointF(std::sin(angle + pi / 3) * arrowSize, std::cos(angle + pi / 3) * arrowSize);
        p2 = QPointF(tip) + QPointF(std::sin(angle + pi - pi / 3) * arrowSize,
                                    std::cos(angle + pi - pi / 3) * arrowSize);
    }
    // Without a head p1 and p2 are still (0, 0), so the polygon may be drawn only when hasHead is
    // true.
    const QPolygonF head({p1, QPointF(tip), p2});

    painter->setPen(QColor(Qt::black));
    switch (style) {
    case LineArrow:
        painter->setBrush(Qt::NoBrush);
        SamplePainting::drawHorizontalLine(painter, start.x(), tip.x(), h);
        if (hasHead) {
            painter->drawLine(QLineF(p1, tip));
            painter->drawLine(QLineF(p2, tip));
        }
        break;
    case HollowArrow:
        painter->setBrush(Qt::NoBrush);
        if (hasHead) {
            // The shaft ends at the head's base, on the pixel column the outline takes there.
            SamplePainting::drawHorizontalLine(painter, start.x(), int(std::floor(p1.x())), h);
            painter->drawPolygon(head, Qt::OddEvenFill);
        } else {
            SamplePainting::drawHorizontalLine(painter, start.x(), tip.x(), h);
        }
        break;
    case FilledArrow:
        painter->setBrush(Qt::SolidPattern);
        // The shaft can run on to the tip here, because the filled head covers its end.
        SamplePainting::drawHorizontalLine(painter, start.x(), tip.x(), h);
        if (hasHead)
            painter->drawPolygon(head, Qt::OddEvenFill);
        break;
    // An unknown value from the model draws nothing but still reaches the restore() that balances
    // save().
    default:
        break;
    }
    painter->restore();
}

} // namespace KIV::Common::Widgets::Controls
