#include <controls/general/focustreeview.h>

#include <QContextMenuEvent>

namespace KIV::Common::Widgets::Controls {

// Nothing to keep yet; the part leaves room for state without breaking the ABI.
class FocusTreeViewPrivate
{};

FocusTreeView::FocusTreeView(QWidget *parent)
    : QTreeView(parent)
    , d(std::make_unique<FocusTreeViewPrivate>())
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
}

FocusTreeView::~FocusTreeView() = default;

void FocusTreeView::focusInEvent(QFocusEvent *event)
{
    QTreeView::focusInEvent(event);
    Q_EMIT focusIn();
}

void FocusTreeView::focusOutEvent(QFocusEvent *event)
{
    QTreeView::focusOutEvent(event);
    Q_EMIT focusOut();
}

void FocusTreeView::selectionChanged(const QItemSelection &selected,
                                     const QItemSelection &deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    Q_EMIT itemSelectionChanged();
}

void FocusTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    QTreeView::contextMenuEvent(event);
    // Asked for from the keyboard (the menu key, Shift+F10), the menu is the current item's: its
    // receiver gets the item's place in the viewport, as for a click, and the menu opens on the
    // item rather than where Qt puts it, a header's height above, in the view's coordinates.
    const QRect item = currentIndex().isValid() ? visualRect(currentIndex()) : QRect();
    if (event->reason() != QContextMenuEvent::Keyboard || !viewport()->rect().intersects(item)) {
        Q_EMIT createRightClickMenu(event);
        return;
    }
    const QPoint pos = (item & viewport()->rect()).center();
    QContextMenuEvent atItem(QContextMenuEvent::Keyboard, pos, viewport()->mapToGlobal(pos),
                             event->modifiers());
    atItem.setAccepted(event->isAccepted());
    Q_EMIT createRightClickMenu(&atItem);
    event->setAccepted(atItem.isAccepted());
}

} // namespace KIV::Common::Widgets::Controls
