#include "samplepainting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <cmath>

namespace KIV::Common::Widgets::Controls::SamplePainting {

namespace {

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
    styleFor(option)->drawControl(QStyle::CE_ItemViewItem, &foreground, painter, option.widget);
}

void drawHorizontalLine(QPainter *painter, int x1, int x2, int y)
{
    const QPen pen = painter->pen();
    const QTransform transform = painter->transform();
    const bool plainPixels = transform.type() <= QTransform::TxTranslate &&
                             transform.dx() == std::floor(transform.dx()) &&
                             transform.dy() == std::floor(transform.dy()) &&
                             !(painter->renderHints() & QPainter::Antialiasing) &&
                             painter->device() && painter->device()->devicePixelRatioF() == 1.0;
    if (plainPixels && pen.style() == Qt::SolidLine && pen.widthF() <= 1.0 &&
        pen.brush().style() == Qt::SolidPattern &&
        painter->compositionMode() == QPainter::CompositionMode_SourceOver) {
        painter->fillRect(QRect(qMin(x1, x2), y, qAbs(x2 - x1) + 1, 1), pen.color());
        return;
    }
    painter->drawLine(x1, y, x2, y);
}

void widenNarrowPopup(QComboBox *combo)
{
    if (combo->width() < MinimumPopupWidth)
        combo->view()->setMinimumWidth(MinimumPopupWidth);
}

} // namespace KIV::Common::Widgets::Controls::SamplePainting
