/*
 * Paints each list row by laying out its display text as HTML in a fresh QTextDocument, so nothing
 * is kept from one paint to the next.
 */
#include <controls/html/richtextcomboboxdelegate.h>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

namespace KIV::Common::Widgets::Controls {

// Nothing to keep yet; the part leaves room for state without breaking the ABI.
class RichTextComboBoxDelegatePrivate
{};

RichTextComboBoxDelegate::RichTextComboBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , d(std::make_unique<RichTextComboBoxDelegatePrivate>())
{}

RichTextComboBoxDelegate::~RichTextComboBoxDelegate() = default;

void RichTextComboBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    // The base class's paint() is not called, so the highlight has to be filled here, and before
    // the text, which it would otherwise cover.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect,
                          option.palette.brush(QPalette::Current, QPalette::Highlight));
    const QString text = index.data(Qt::DisplayRole).toString();

    painter->save();
    // The layout draws from its own origin, so the painter moves to the row's corner; restore()
    // undoes the shift before the next row.
    painter->translate(option.rect.topLeft());
    QTextDocument document;
    document.setDefaultTextOption(QTextOption(Qt::AlignLeft | Qt::AlignVCenter));
    document.setDocumentMargin(0);
    document.setHtml(text);
    document.documentLayout()->draw(painter, QAbstractTextDocumentLayout::PaintContext());
    painter->restore();
}

} // namespace KIV::Common::Widgets::Controls
