#include <controls/html/htmldelegate.h>

#include "textlayoutdpi.h"

#include <QAbstractTextDocumentLayout>
#include <QCache>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace KIV::Common::Widgets::Controls {

namespace {

// What a drawn document depends on.
struct DocumentKey
{
    QString text;
    QFont font;
    QRgb color;
    int layoutDpiTimes64;

    bool operator==(const DocumentKey &other) const
    {
        return color == other.color && layoutDpiTimes64 == other.layoutDpiTimes64 &&
               text == other.text && font == other.font;
    }
};

uint qHash(const DocumentKey &key, uint seed = 0)
{
    return ::qHash(key.text, seed) ^ key.color;
}

// Enough for every row a view shows at once; a view taller than that only loses the speed-up.
constexpr int KeptDocuments = 128;

} // namespace

class HtmlDelegatePrivate
{
public:
    // Parsing and laying out the HTML costs far more than drawing it, and views repaint the same
    // rows again and again (hover, selection, scrolling back).
    QCache<DocumentKey, QTextDocument> documents{KeptDocuments};
};

HtmlDelegate::HtmlDelegate(QObject *parent)
    : QItemDelegate(parent)
    , d(std::make_unique<HtmlDelegatePrivate>())
{}

HtmlDelegate::~HtmlDelegate() = default;

QSize HtmlDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTextDocument document;
    document.setDefaultFont(option.font);
    document.setHtml(index.data(Qt::DisplayRole).toString());
    document.setDocumentMargin(1);
    const QSizeF size = document.size();
    return QSize(qRound(size.width()), qRound(size.height()));
}

void HtmlDelegate::drawDisplay(QPainter *painter, const QStyleOptionViewItem &option,
                               const QRect &rect, const QString &text) const
{
    QPalette::ColorGroup group = QPalette::Disabled;
    if (option.state & QStyle::State_Enabled)
        group = (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const QColor color = option.palette.color(group, QPalette::Text);

    DocumentKey key{text, option.font, color.rgba(), TextLayoutDpi::times64()};
    QTextDocument *document = d->documents.object(key);
    if (!document) {
        document = new QTextDocument; // owned by the cache
        document->setDefaultStyleSheet(QStringLiteral("body { color: ") + color.name() +
                                       QStringLiteral("}"));
        document->setDefaultFont(option.font);
        document->setHtml(text);
        document->setDocumentMargin(1);
        d->documents.insert(std::move(key), document);
    }

    // The style sheet does not reach a fragment without its own body element; the paint
    // context's text colour does.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, color);
    painter->save();
    painter->translate(rect.topLeft());
    document->documentLayout()->draw(painter, context);
    painter->restore();
}

} // namespace KIV::Common::Widgets::Controls
