#include "toolbardialogviews.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace KIV::Common::Widgets::ToolbarManager {

namespace {

bool isPlainKey(const QKeyEvent *event)
{
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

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

void ActionsTreeWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Insert:
        if (isPlainKey(event)) {
            // Taken here, or the dialog would close on its default button.
            event->accept();
            Q_EMIT addRequested();
            return;
        }
        break;
    default:
        break;
    }
    QTreeWidget::keyPressEvent(event);
}

void ToolBarActionsList::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Delete && modifiers == Qt::NoModifier) {
        event->accept();
        Q_EMIT removeRequested();
        return;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
        modifiers == Qt::ControlModifier) {
        event->accept();
        Q_EMIT moveRequested(event->key() == Qt::Key_Up ? -1 : 1);
        return;
    }
    QListWidget::keyPressEvent(event);
}

bool FilterKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isPlainKey(key)) {
            Q_EMIT leaveDownwards();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace KIV::Common::Widgets::ToolbarManager
