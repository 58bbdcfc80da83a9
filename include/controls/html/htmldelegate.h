#pragma once

#include <kivcommonwidgets_export.h>

#include <QItemDelegate>

#include <memory>

class QAbstractItemModel;

namespace KIV::Common::Widgets::Controls {

class HtmlDelegatePrivate;

/// An item delegate for any view that shows each item's display text as an HTML fragment
/// (bold, coloured parts ...) in the view's text colour. Install it with setItemDelegate(), and
/// call speakPlainText() with the view's model so that screen readers read the items' texts
/// without their markup.
class KIVCOMMONWIDGETS_EXPORT HtmlDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    /// A delegate to install on a view with setItemDelegate().
    explicit HtmlDelegate(QObject *parent = nullptr);
    ~HtmlDelegate() override;

    /// The size of the rendered HTML, so that rows fit their text.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /// Has screen readers read the HTML display texts of `model`'s items as plain text. A view
    /// names its items for screen readers by their Qt::AccessibleTextRole before their display
    /// text, which a delegate cannot change; this gives every item whose display text has markup
    /// or entities the plain text shown for it in that role, in every column and at every depth,
    /// now and whenever items are added or their display texts change, for as long as the model
    /// lives. An item whose display text changes to plain text is read by it again. A spoken
    /// text of the host's own, on an item as it comes or set after its display text, stays until
    /// the display text changes. Call it once per model, for example
    /// `HtmlDelegate::speakPlainText(view->model())` after installing the delegate; calling it
    /// again changes nothing. A model has to keep the role for its items (QStandardItemModel and
    /// the models of QListWidget, QTreeWidget and QTableWidget do); QStringListModel keeps only
    /// display texts. A null model is reported and ignored.
    static void speakPlainText(QAbstractItemModel *model);

protected:
    void drawDisplay(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                     const QString &text) const override;

private:
    const std::unique_ptr<HtmlDelegatePrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
