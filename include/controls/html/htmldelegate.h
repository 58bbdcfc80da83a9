#pragma once

#include <kivcommonwidgets_export.h>

#include <QItemDelegate>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class HtmlDelegatePrivate;

/// An item delegate for any view that shows each item's display text as an HTML fragment
/// (bold, coloured parts ...) in the view's text colour. Install it with setItemDelegate().
class KIVCOMMONWIDGETS_EXPORT HtmlDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    /// A delegate to install on a view with setItemDelegate().
    explicit HtmlDelegate(QObject *parent = nullptr);
    ~HtmlDelegate() override;

    /// The size of the rendered HTML, so that rows fit their text.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void drawDisplay(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                     const QString &text) const override;

private:
    const std::unique_ptr<HtmlDelegatePrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
