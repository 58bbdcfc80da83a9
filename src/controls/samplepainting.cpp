#include "samplepainting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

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
    QStyleOptionViewItem foreground(option);
    // The state stays selected so that the text takes the highlighted text colour; only the
    // fills, already drawn under the sample, are made invisible.
    foreground.backgroundBrush = QBrush();
    foreground.palette.setBrush(QPalette::Highlight, QBrush(Qt::transparent));
    styleFor(option)->drawControl(QStyle::CE_ItemViewItem, &foreground, painter, option.widget);
}

void widenNarrowPopup(QComboBox *combo)
{
    if (combo->width() < MinimumPopupWidth)
        combo->view()->setMinimumWidth(MinimumPopupWidth);
}

} // namespace KIV::Common::Widgets::Controls::SamplePainting
