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
    Q_EMIT createRightClickMenu(event);
}

} // namespace KIV::Common::Widgets::Controls
