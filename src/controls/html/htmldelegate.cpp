#include <controls/html/htmldelegate.h>

#include "accessibility.h"
#include "logging.h"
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

// The name of the object that follows a model for speakPlainText(), a child of the model.
const char *const FollowerName = "kiv_htmlPlainTextFollower";

// Gives the items of a model whose display texts are HTML their plain text as the text screen
// readers read, and keeps it in step with the display texts. A child of the model, so that it
// goes with it.
class PlainTextFollower : public QObject
{
public:
    explicit PlainTextFollower(QAbstractItemModel *model)
        : QObject(model)
        , model(model)
    {
        setObjectName(QLatin1String(FollowerName));
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &parent, int first, int last) {
                    speakRows(parent, first, last, 0, -1, false);
                });
        connect(model, &QAbstractItemModel::columnsInserted, this,
                [this](const QModelIndex &parent, int first, int last) {
                    speakRows(parent, 0, this->model->rowCount(parent) - 1, first, last, false);
                });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { speakAll(); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                       const QVector<int> &roles) {
                    if (writing || !topLeft.isValid() ||
                        !(roles.isEmpty() || roles.contains(Qt::DisplayRole) ||
                          roles.contains(Qt::EditRole)))
                        return;
                    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                        for (int column = topLeft.column(); column <= bottomRight.column();
                             ++column)
                            speak(this->model->index(row, column, topLeft.parent()), true);
                });
        speakAll();
    }

private:
    void speakAll() { speakRows(QModelIndex(), 0, model->rowCount() - 1, 0, -1, false); }

    // Rows first to last under parent, in columns firstColumn to lastColumn (-1: the last one),
    // and every row below them.
    void speakRows(const QModelIndex &parent, int first, int last, int firstColumn, int lastColumn,
                   bool changed)
    {
        if (lastColumn < 0)
            lastColumn = model->columnCount(parent) - 1;
        for (int row = first; row <= last; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const QModelIndex index = model->index(row, column, parent);
                speak(index, changed);
                // Children already there when their parent arrives come with it, unannounced.
                if (model->hasChildren(index))
                    speakRows(index, 0, model->rowCount(index) - 1, 0, -1, changed);
            }
        }
    }

    // An item's spoken text follows its display text where that is HTML; one whose display
    // text changed to plain text is spoken as it reads. An item that comes with a spoken text of
    // its own keeps it until its display text changes.
    void speak(const QModelIndex &index, bool changed)
    {
        const QVariant spoken = index.data(Qt::AccessibleTextRole);
        if (!changed && spoken.isValid())
            return;
        const QString text = index.data(Qt::DisplayRole).toString();
        const QString wanted = Accessibility::plainTextOfHtml(text);
        if (wanted == text && !spoken.isValid())
            return;
        if (spoken.isValid() && spoken.toString() == wanted)
            return;
        writing = true;
        model->setData(index, wanted, Qt::AccessibleTextRole);
        writing = false;
    }

    QAbstractItemModel *const model;
    bool writing = false;
};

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

void HtmlDelegate::speakPlainText(QAbstractItemModel *model)
{
    if (!model) {
        qCWarning(lcCommonWidgets, "HtmlDelegate::speakPlainText: null model; nothing to speak");
        return;
    }
    if (model->findChild<QObject *>(QLatin1String(FollowerName), Qt::FindDirectChildrenOnly))
        return;
    new PlainTextFollower(model); // owned by the model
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
