#include <blankrowtableview.h>

namespace KIV::Common::Widgets {

BlankRowTableView::BlankRowTableView(QWidget *parent)
    : QTableView(parent)
{}

BlankRowTableView::~BlankRowTableView() = default;

void BlankRowTableView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
}

QModelIndex BlankRowTableView::moveCursor(QAbstractItemView::CursorAction action,
                                          Qt::KeyboardModifiers modifiers)
{
    const QAbstractItemModel *viewModel = model();
    if ((action == MoveNext || action == MovePrevious) && viewModel) {
        const QModelIndex current = currentIndex();
        if (current.isValid() && current.row() == viewModel->rowCount() - 1) {
            // Step over hidden columns (a key column, say): the cursor must stay visible.
            const int step = action == MoveNext ? 1 : -1;
            int column = current.column() + step;
            while (column >= 0 && column < viewModel->columnCount(current.parent()) &&
                   isColumnHidden(column))
                column += step;
            return viewModel->index(current.row() - 1, column, current.parent());
        }
    }
    return QTableView::moveCursor(action, modifiers);
}

} // namespace KIV::Common::Widgets
