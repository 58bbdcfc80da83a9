#include "toolbardialogviews.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace KIV::Common::Widgets::ToolbarManager {

QString withoutMnemonics(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // An ampersand marks the next character; "&&" is one ampersand; a last one is nothing.
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        plain.append(text.at(i));
    }
    return plain;
}

namespace {

bool showsMnemonic(const QStyleOptionViewItem &option)
{
    return (int(option.displayAlignment) & Qt::TextShowMnemonic) != 0;
}

} // namespace

void MnemonicTextDelegate::initStyleOption(QStyleOptionViewItem *option,
                                           const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Sizes and the text area follow what is drawn.
    if (showsMnemonic(*option))
        option->text = withoutMnemonics(option->text);
}

void MnemonicTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget *widget = item.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    if (!showsMnemonic(item) || item.text.isEmpty()) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        return;
    }

    // The style draws the entry without its text, which is drawn here where the style would
    // put it, with the mnemonic handled as in a menu.
    const QString plain = item.text;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = textRect.adjusted(margin, 0, -margin, 0);
    QPalette::ColorGroup group =
        (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QPalette::ColorRole role =
        (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    const int alignment = int(QStyle::visualAlignment(
        item.direction,
        item.displayAlignment & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)));
    const QFontMetrics metrics(item.font);

    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, role));
    if (metrics.horizontalAdvance(plain) <= area.width()) {
        const int mnemonic = style->styleHint(QStyle::SH_UnderlineShortcut, &item, widget)
                                 ? Qt::TextShowMnemonic
                                 : Qt::TextHideMnemonic;
        painter->drawText(area, alignment | Qt::TextSingleLine | mnemonic,
                          index.data(Qt::DisplayRole).toString());
    } else {
        painter->drawText(area, alignment | Qt::TextSingleLine,
                          metrics.elidedText(plain, item.textElideMode, area.width()));
    }
    painter->restore();
}

} // namespace KIV::Common::Widgets::ToolbarManager
