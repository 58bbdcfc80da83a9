/*
 * Shows item texts as HTML in item views. The view asks sizeHint() for the room a row needs, and
 * QItemDelegate's painting calls drawDisplay() for the text itself. Each builds its own
 * QTextDocument from the same font, HTML and margin, so these settings must stay alike in both or
 * the text no longer fits its row.
 */
#include <controls/htmldelegate.h>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace KIV::Common::Widgets::Controls {

HtmlDelegate::HtmlDelegate(QObject *parent)
    : QItemDelegate(parent)
{}

QSize HtmlDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTextDocument document;
    document.setDefaultFont(option.font);
    document.setHtml(index.data(Qt::DisplayRole).toString());
    document.setDocumentMargin(1);
    const QSizeF size = document.size();
    // Rounds to the nearest pixel, so a height of 20.4 gives 20 and one of 20.5 gives 21.
    return QSize(qRound(size.width()), qRound(size.height()));
}

void HtmlDelegate::drawDisplay(QPainter *painter, const QStyleOptionViewItem &option,
                               const QRect &rect, const QString &text) const
{
    QPalette::ColorGroup group = QPalette::Disabled;
    if (option.state & QStyle::State_Enabled)
        group = (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const QColor color = option.palette.color(group, QPalette::Text);

    QTextDocument document;
    // Set before setHtml(), because a default style sheet has no effect on content already in the
    // document.
    document.setDefaultStyleSheet(QStringLiteral("body { color: ") + color.name() +
                                  QStringLiteral("}"));
    document.setDefaultFont(option.font);
    document.setHtml(text);
    document.setDocumentMargin(1);

    // The style sheet does not reach a fragment without its own body element; the paint
    // context's text colour does.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, color);
    painter->save();
    painter->translate(rect.topLeft());
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

} // namespace KIV::Common::Widgets::Controls
