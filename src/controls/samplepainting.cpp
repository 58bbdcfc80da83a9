/*
 * Draws sample rows and closed sample boxes in layers, so that a sample is neither hidden by the
 * selection nor stroked again needlessly. For a row, the background comes first, then the caller's
 * sample, then the text and focus frame with their fills made transparent. For a closed box,
 * constructing the painter draws frame and text at once, and the sample follows through kept
 * pixels. What survives between paints lives in a KeptClosedBox that the caller holds; each kept
 * piece compares its inputs with the last ones and is rebuilt only when they differ.
 */
#include "samplepainting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <cmath>

namespace KIV::Common::Widgets::Controls::SamplePainting {

namespace {

constexpr double pi = 3.14159265358979323846;

// An option without a widget takes the application's style, so rows can also be painted outside a
// view.
QStyle *styleFor(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

void drawRowBackground(QPainter *painter, const QStyleOptionViewItem &option)
{
    styleFor(option)->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
}

void drawRowForeground(QPainter *painter, const QStyleOptionViewItem &option)
{
    // Most sample rows have no text: then only a focus frame remains to draw.
    if (option.text.isEmpty() && option.icon.isNull() &&
        !(option.features & QStyleOptionViewItem::HasCheckIndicator) &&
        !(option.state & QStyle::State_HasFocus))
        return;
    QStyleOptionViewItem foreground(option);
    // The state stays selected so that the text takes the highlighted text colour; only the
    // fills, already drawn under the sample, are made invisible.
    foreground.backgroundBrush = QBrush();
    foreground.palette.setBrush(QPalette::Highlight, QBrush(Qt::transparent));
    // This control paints the item's panel again before its text, which is why the copy needs
    // transparent fills: with the original brushes it would cover the sample.
    styleFor(option)->drawControl(QStyle::CE_ItemViewItem, &foreground, painter, option.widget);
}

void drawHorizontalLine(QPainter *painter, int x1, int x2, int y)
{
    const QPen pen = painter->pen();
    const QTransform transform = painter->transform();
    // Transform types are ordered by complexity, so this admits the identity and pure
    // translations. The shift must be whole pixels, since a rectangle at a fractional position
    // could cover other pixels than the pen does.
    const bool plainPixels = transform.type() <= QTransform::TxTranslate &&
                             transform.dx() == std::floor(transform.dx()) &&
                             transform.dy() == std::floor(transform.dy()) &&
                             !(painter->renderHints() & QPainter::Antialiasing) &&
                             painter->device() && painter->device()->devicePixelRatioF() == 1.0;
    if (plainPixels && pen.style() == Qt::SolidLine && pen.widthF() <= 1.0 &&
        pen.brush().style() == Qt::SolidPattern &&
        painter->compositionMode() == QPainter::CompositionMode_SourceOver) {
        // Both ends belong to the line, hence the added 1: from 5 to 25 it fills 21 pixels. The
        // ends may come in either order.
        painter->fillRect(QRect(qMin(x1, x2), y, qAbs(x2 - x1) + 1, 1), pen.color());
        return;
    }
    painter->drawLine(x1, y, x2, y);
}

void drawCheckerboard(QPainter *painter, const QRect &rect, int cell)
{
    // A cell of 0 would never let the loops below reach the edge of the rectangle.
    cell = qMax(1, cell);
    painter->fillRect(rect, QColor(255, 255, 255));
    const QColor dark(204, 204, 204);
    for (int y = 0; y * cell < rect.height(); ++y) {
        // Even rows start with a dark square in column 1 and odd rows in column 0, so the top-left
        // square is light and neighbours alternate.
        for (int x = (y % 2 == 0) ? 1 : 0; x * cell < rect.width(); x += 2) {
            const QRect square(rect.left() + x * cell, rect.top() + y * cell, cell, cell);
            // Squares at the right and bottom edges are cut to the rectangle: with width 10 and
            // cell 4, the column starting at 8 is only 2 pixels wide.
            painter->fillRect(square & rect, dark);
        }
    }
}

void drawArrow(QPainter *painter, const QRect &rect, double arrowSize, ArrowStyle style,
               const QColor &ink)
{
    if (style == NoArrow)
        return;
    painter->save();

    // Only the size of the rectangle is used; its position is ignored, so the caller must first
    // translate the painter to the box's corner.
    const int h = rect.height() / 2;
    const int w = rect.width();
    const QPoint start(5, h);
    const QPoint tip(w - 5, h);
    // A second point on the shaft, used only to give the direction in which the head opens.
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
        // The head's two outer points lie 60 degrees either side of the vertical, making an
        // equilateral triangle with the tip. In a box 100 by 20 the tip is (95, 10) and dx is -85,
        // so the angle is pi; with arrowSize 12 the points come out near (84.6, 4) and (84.6, 16).
        double angle = std::acos(dx / length);
        if (dy >= 0)
            angle = 2 * pi - angle;
        p1 = QPointF(tip) +
             QPointF(std::sin(angle + pi / 3) * arrowSize, std::cos(angle + pi / 3) * arrowSize);
        p2 = QPointF(tip) + QPointF(std::sin(angle + pi - pi / 3) * arrowSize,
                                    std::cos(angle + pi - pi / 3) * arrowSize);
    }
    // Without a head p1 and p2 are still at the origin, so every use of them or of this polygon
    // must stay behind hasHead.
    const QPolygonF head({p1, QPointF(tip), p2});

    painter->setPen(ink);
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
        // The outline is not filled, so a shaft drawn up to the tip would show through the head.
        // In the box 100 wide it stops at column 84.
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
        // The filled head covers the end of the shaft, which can therefore run up to the tip.
        painter->setBrush(ink);
        SamplePainting::drawHorizontalLine(painter, start.x(), tip.x(), h);
        if (hasHead)
            painter->drawPolygon(head, Qt::OddEvenFill);
        break;
    default:
        break;
    }
    painter->restore();
}

QColor rowInk(const QStyleOptionViewItem &option)
{
    return option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                      : QPalette::Text);
}

QColor closedInk(const QComboBox *combo)
{
    return combo->palette().color(QPalette::Text);
}

void widenNarrowPopup(QComboBox *combo)
{
    if (combo->width() < MinimumPopupWidth)
        combo->view()->setMinimumWidth(MinimumPopupWidth);
}

bool SampleImage::canKeep(const QPainter *painter, const QRect &area, qreal ratio)
{
    // Smoothed or blended drawing would round differently once copied, and a painter scaled
    // otherwise than its device, or moved by part of a device pixel, places unsmoothed lines
    // differently on an image than on a widget.
    if (area.isEmpty() || !(ratio > 0) || (painter->renderHints() & QPainter::Antialiasing) ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter->opacity() != 1.0)
        return false;
    // The device transform includes the device's own scale, so at ratio 2 an otherwise unscaled
    // painter has 2 in m11 and m22.
    const QTransform transform = painter->deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != ratio ||
        transform.m22() != ratio)
        return false;
    // The area's corner must land on a whole device pixel.
    const QPointF corner = transform.map(QPointF(area.topLeft()));
    // At ratio 1.5 a corner at x = 1 maps to 1.5 and is refused, while x = 2 maps to 3 and is
    // accepted.
    return corner.x() == std::floor(corner.x()) && corner.y() == std::floor(corner.y());
}

// Rounds up so that a partly covered last pixel is not lost: 101 at ratio 1.25 is 126.25 and
// becomes 127.
QSize SampleImage::deviceSize(const QSize &size, qreal ratio)
{
    if (ratio == 1.0)
        return size;
    return QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
}

void SampleImage::keep(const QImage &image, const QRect &area, const SampleKey &key)
{
    // Recorded even if the scan below finds nothing drawn. paint() then sees a matching key with
    // null pixels and returns, instead of running the empty drawing on every repaint.
    keptKey = key;
    keptArea = area;
    hasKept = true;

    // Copying only the drawn pixels keeps the repaint cheap.
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Reading the line as QRgb relies on paint() creating the image with 32 bits per pixel.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    // The bounds start inverted, so right is still -1 only when no pixel was drawn.
    if (right < 0) {
        pixels = QImage();
        return;
    }
    // The bounds are inclusive: columns 10 to 14 give a width of 5. The offset below stays in
    // device pixels, and paint() divides it by the ratio.
    pixels = image.copy(left, top, right - left + 1, bottom - top + 1);
    pixels.setDevicePixelRatio(image.devicePixelRatio());
    offset = QPoint(left, top);
}

void KeptTextLayout::draw(QPainter *painter, const QRectF &rect, const QString &text)
{
    const QFont font = painter->font();
    const int dpi = painter->device() ? painter->device()->logicalDpiY() : 0;
    const Qt::LayoutDirection direction = painter->layoutDirection();
    // The height of the rectangle is left out on purpose: it does not affect the line break, only
    // the clipping, which is decided anew on each paint.
    if (text != keptText || font != keptFont || rect.width() != keptRectWidth || dpi != keptDpi ||
        direction != keptDirection) {
        keptText = text;
        keptFont = font;
        keptRectWidth = rect.width();
        keptDpi = dpi;
        keptDirection = direction;
        // Cleared first, so that a text which is not plain falls through to QPainter instead of
        // drawing the previous layout.
        oneLine = false;
        layout.clearLayout();
        // Right to left, QPainter aligns the line to the right.
        const bool plain = direction != Qt::RightToLeft && !text.isEmpty() && !font.underline() &&
                           !font.strikeOut() && !font.overline() &&
                           std::none_of(text.begin(), text.end(), [](QChar c) {
                               return c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
                                      c == QLatin1Char('\r') || c == QChar::LineSeparator ||
                                      c == QChar::ParagraphSeparator;
                           });
        if (plain) {
            // The steps QPainter takes for a word-wrapped, left-aligned text.
            QTextOption option;
            option.setTextDirection(direction);
            option.setAlignment(Qt::AlignLeft);
            layout.setText(text);
            layout.setFont(font);
            layout.setTextOption(option);
            // Keeps the shaped glyphs after the layout ends; without it each paint would shape the
            // text again.
            layout.setCacheEnabled(true);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(qMax<qreal>(0, rect.width()));
            line.setPosition(QPointF(0, 0));
            // A valid second line means that the text wrapped, and then QPainter draws it.
            oneLine = !layout.createLine().isValid();
            layout.endLayout();
        }
    }
    // QPainter::drawText draws nothing without a pen, and passing the case on keeps that
    // behaviour.
    if (!oneLine || painter->pen().style() == Qt::NoPen) {
        painter->drawText(rect, text, QTextOption());
        return;
    }
    const QTextLine line = layout.lineAt(0);
    // A single word wider than the rectangle still counts as one line, and a line can be taller
    // than a low edit field. Only then is the cost of clipping paid.
    const bool clip = !rect.contains(
        QRectF(rect.topLeft(), QSizeF(line.naturalTextWidth(), line.ascent() + line.descent())));
    if (clip) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    line.draw(painter, rect.topLeft());
    if (clip)
        painter->restore();
}

// The painter is a member and stays active on the combo for the whole life of this object, so it
// must be created inside the combo's paint event and be gone before that ends. The frame is drawn
// before the text because it would otherwise cover it.
ClosedBoxPainter::ClosedBoxPainter(QComboBox *combo, const QStyleOptionComboBox &option,
                                   KeptClosedBox &kept, const QString &text)
    : combo(combo)
    , kept(kept)
    , text(text)
    , painter(combo)
{
    QStyle *style = combo->style();
    style->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, combo);
    field =
        style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    kept.textLayout.draw(&painter, QRectF(field), text);
}

int ClosedBoxPainter::textWidth()
{
    const QFont font = combo->font();
    const int dpi = combo->logicalDpiY();
    // The resolution is compared too, since the same font has another width in pixels when the
    // combo moves to a screen with a different logical DPI.
    if (text != kept.measuredText || font != kept.measuredFont || dpi != kept.measuredDpi) {
        kept.measuredText = text;
        kept.measuredFont = font;
        kept.measuredDpi = dpi;
        kept.measuredWidth = combo->fontMetrics().horizontalAdvance(text);
    }
    return kept.measuredWidth;
}

} // namespace KIV::Common::Widgets::Controls::SamplePainting
