#pragma once

#include <kivcommonwidgets_export.h>

#include <QStyledItemDelegate>

#include <memory>

namespace KIV::Common::Widgets {

class ButtonItemDelegatePrivate;

/// Paints a flat push button (text and/or icon) in each cell of the column it is set on and
/// reports a left click on it as clicked(), as it does Space, Return and Enter while its cell is
/// the current one of a focused view, which then shows the focus frame. With a visibility role
/// other than -1, only cells whose value for that role is true show a button. In a
/// BlankRowTableView screen readers find each button as a push button named after its text (or
/// the cell's Qt::AccessibleTextRole) that they can press. Connect needsUpdate() to the view's
/// update(QModelIndex) so the pressed look is repainted, and enable mouse tracking on the view
/// for the hover look:
///
///     auto *remove = new ButtonItemDelegate(tr("Delete"), QString(), -1, view);
///     view->setItemDelegateForColumn(3, remove);
///     view->setMouseTracking(true);
///     connect(remove, &ButtonItemDelegate::needsUpdate, view,
///             qOverload<const QModelIndex &>(&QAbstractItemView::update));
///     connect(remove, &ButtonItemDelegate::clicked, this, &Host::deleteRecord);
class KIVCOMMONWIDGETS_EXPORT ButtonItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    /// A delegate drawing buttons with `text` and the icon at `iconPath` (either may be empty; a
    /// path that loads no image is reported in the kiv.commonwidgets log).
    /// `visibilityRole` is the data role that decides per cell whether a button shows, or -1 for
    /// every cell.
    ButtonItemDelegate(const QString &text, const QString &iconPath, int visibilityRole,
                       QObject *parent = nullptr);
    ~ButtonItemDelegate() override;

    /// Draws the button in its normal, hovered or pressed look.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    /// Tracks presses and releases on the button; a release over the pressed cell clicks it, and
    /// so does Space.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

Q_SIGNALS:
    /// The button of the cell at `index` was clicked with the left mouse button, or pressed
    /// from the keyboard or by a screen reader.
    void clicked(const QModelIndex &index);
    /// The button at `index` changed its look; connect to the view's update(QModelIndex).
    void needsUpdate(const QModelIndex &index);

private:
    const std::unique_ptr<ButtonItemDelegatePrivate> d;
};

} // namespace KIV::Common::Widgets
