/*
 * Presents a table view to assistive technology as a grid of accessible children: a corner, a row
 * of column headers, and then each model row led by its row header. childNumber() and child()
 * convert between grid places and child numbers, and both directions must agree. Cells, headers
 * and the corner are made when first asked for, registered with Qt and remembered by id, so
 * repeated queries return the same object. These children hold a guarded pointer to the widget and
 * find their table through Qt, not through a stored pointer. Selection requests from outside pass
 * through the view's selection mode and behavior before they reach its selection model.
 * modelChange() has to hear of structure changes, because it drops the children whose places are
 * gone.
 */
#include "tableaccessible.h"

#include "buttoncells.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>
#include <QWindow>

#include <utility>

namespace KIV::Common::Widgets::ItemModels {

namespace {

// The view while it is one: a view being destroyed is a QTableView no longer.
QTableView *tableView(const QPointer<QWidget> &widget)
{
    // qobject_cast goes by the virtual metaObject(), which names a base class once the QTableView
    // part is destroyed, so the result is then null, just as for a cleared pointer. The isValid()
    // methods below rest on this null.
    return qobject_cast<QTableView *>(widget.data());
}

// Asks Qt for the widget's interface each time, so a child that outlives its table holds no
// dangling pointer to it. The result may be of another class than TableAccessible, which is why
// headerCell() casts and checks it.
QAccessibleInterface *tableOf(const QPointer<QWidget> &widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget.data()) : nullptr;
}

// The window handle belongs to the top-level widget, and it is null while that widget has no
// native window yet.
QWindow *windowOf(const QPointer<QWidget> &widget)
{
    return widget ? widget->window()->windowHandle() : nullptr;
}

// A cell of the view: Qt's table cell, or the push button a ButtonItemDelegate paints there.
class CellAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface
{
public:
    // Takes a plain index but keeps it as a persistent one, so the cell goes on meaning the same
    // model item when rows or columns are inserted before it.
    CellAccessible(QTableView *view, const QModelIndex &index)
        : widget(view)
        , index(index)
    {}

    QTableView *view() const { return tableView(widget); }
    bool isButton() const { return ButtonCells::hasButton(view(), index); }

    bool isValid() const override
    {
        // The model comparison matters when the view is given another model: an index into the old
        // one can still be valid in itself, but it no longer names anything this view shows.
        const QTableView *table = view();
        return table && table->model() && index.isValid() && index.model() == table->model();
    }
    // With no QObject behind it, a cell is not cleaned up by Qt along with some object.
    // TableAccessible has to delete it by its id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return windowOf(widget); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return tableOf(widget); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QAccessible::Role role() const override
    {
        return isButton() ? QAccessible::Button : QAccessible::Cell;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        // Text is read from the model on each call and never stored, so a data change needs no
        // update here. The name is the accessible text if there is one, then the button's caption
        // or the displayed text.
        switch (kind) {
        case QAccessible::Name: {
            // A host's own name for the cell comes first (a button per row may say whose row
            // it deletes).
            const QString name = index.data(Qt::AccessibleTextRole).toString();
            if (!name.isEmpty())
                return name;
            return isButton() ? ButtonCells::buttonText(view(), index)
                              : index.data(Qt::DisplayRole).toString();
        }
        case QAccessible::Description:
            return index.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return QString();
        }
    }

    void setText(QAccessible::Text kind, const QString &text) override
    {
        // Only the name of an editable cell that is not a button can be written, and it goes to
        // the model under setData()'s default edit role. Other requests are dropped silently.
        if (kind == QAccessible::Name && isValid() && !isButton() &&
            (index.flags() & Qt::ItemIsEditable))
            view()->model()->setData(index, text);
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // visualRect() answers in viewport coordinates, while accessibility clients expect screen
        // coordinates, so the corner is mapped and the size kept. A cell in a hidden row or column
        // has a null rectangle, which is returned as it is and not mapped to a place on the
        // screen.
        const QTableView *table = view();
        const QRect shown = table->visualRect(index);
        if (shown.isNull())
            return QRect();
        return QRect(table->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const QTableView *table = view();
        const QWidget *viewport = table->viewport();
        // Both rectangles are in screen coordinates. A cell scrolled out of the viewport does not
        // intersect it, and neither does the null rectangle of a hidden cell, so both are reported
        // invisible.
        if (!QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()).intersects(rect()))
            state.invisible = true;
        if (table->currentIndex() == index)
            state.focused = true;
        const Qt::ItemFlags flags = index.flags();
        if (isButton()) {
            // A button is pressed, not selected; Tab reaches it where the cell is enabled.
            state.focusable = (flags & Qt::ItemIsEnabled) != 0;
            state.disabled = !state.focusable;
            return state;
        }
        if (table->selectionModel() && table->selectionModel()->isSelected(index))
            state.selected = true;
        // A cell without a check state gives an invalid variant, whose toInt() is 0 and thus not
        // Qt::Checked. Checkable needs the item flag as well as a state, so a cell can be reported
        // as checked without being changeable.
        const QVariant checkState = index.data(Qt::CheckStateRole);
        if (checkState.toInt() == Qt::Checked)
            state.checked = true;
        if ((flags & Qt::ItemIsUserCheckable) && checkState.isValid())
            state.checkable = true;
        if (flags & Qt::ItemIsSelectable) {
            state.selectable = true;
            state.focusable = true;
            state.multiSelectable = table->selectionMode() == QAbstractItemView::MultiSelection;
            state.extSelectable = table->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The casts must stay: with several base classes each interface lies at its own address
        // inside the object, and a void pointer carries no type to correct it later. Returning
        // plain this would hand the caller the wrong base.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override
    {
        return isValid() && view()->selectionModel() && view()->selectionModel()->isSelected(index);
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    int columnIndex() const override { return isValid() ? index.column() : -1; }
    int rowIndex() const override { return isValid() ? index.row() : -1; }
    QAccessibleInterface *table() const override { return tableOf(widget); }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        // Row -1 is the header row and column -1 the header column, in the numbering of
        // TableAccessible::childNumber().
        return headerCell(-1, index.column());
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override
    {
        return headerCell(index.row(), -1);
    }

    QStringList actionNames() const override
    {
        if (!isValid())
            return {};
        // A valid cell offers exactly one action: press for a button, toggle for any other cell.
        // doAction() compares against these same names.
        return {isButton() ? pressAction() : toggleAction()};
    }

    void doAction(const QString &name) override
    {
        if (!isValid())
            return;
        if (name == pressAction())
            ButtonCells::click(view(), index);
        else if (name == toggleAction() && !isButton())
            toggleSelection();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // Kept as a QWidget pointer so that the type is checked anew on each use by tableView().
    const QPointer<QWidget> widget;
    // The index turns invalid when its row or column is removed, which makes isValid() false until
    // modelChange() deletes the cell.
    const QPersistentModelIndex index;

private:
    QList<QAccessibleInterface *> headerCell(int row, int column) const
    {
        // Goes through the table's own child numbering so that the header returned is the same
        // cached object a client gets by walking the children. The validity check comes before
        // childNumber(), since a dead index reports row and column -1 and would lead to the
        // corner.
        auto *owner = dynamic_cast<TableAccessible *>(table());
        if (!isValid() || !owner)
            return {};
        QAccessibleInterface *header = owner->child(owner->childNumber(row, column));
        return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>();
    }

    // Selects the cell, or its row or column as the view selects, or takes that selection back.
    void toggleSelection()
    {
        QTableView *table = view();
        QItemSelectionModel *selection = table->selectionModel();
        const QAbstractItemView::SelectionMode mode = table->selectionMode();
        if (!selection || mode == QAbstractItemView::NoSelection)
            return;
        QAccessibleTableInterface *owner =
            this->table() ? this->table()->tableInterface() : nullptr;
        const bool select = !selection->isSelected(index);
        // Whole rows and columns are left to the table's own methods, which apply the selection
        // mode's rules themselves. Only single cells are handled further down.
        switch (table->selectionBehavior()) {
        case QAbstractItemView::SelectRows:
            if (owner)
                select ? owner->selectRow(index.row()) : owner->unselectRow(index.row());
            return;
        case QAbstractItemView::SelectColumns:
            if (owner)
                select ? owner->selectColumn(index.column())
                       : owner->unselectColumn(index.column());
            return;
        case QAbstractItemView::SelectItems:
            break;
        }
        // The Select flag adds to what is selected, so in single selection the old cell has to be
        // cleared first or two would remain.
        if (select) {
            if (mode == QAbstractItemView::SingleSelection)
                table->clearSelection();
            selection->select(index, QItemSelectionModel::Select);
            return;
        }
        // Where the user cannot empty the selection, the last selected cell stays.
        if (mode != QAbstractItemView::MultiSelection &&
            mode != QAbstractItemView::ExtendedSelection &&
            selection->selectedIndexes().size() <= 1)
            return;
        selection->select(index, QItemSelectionModel::Deselect);
    }
};

// A column's or a row's header.
class HeaderAccessible : public QAccessibleInterface
{
public:
    // Holds a section number and not an index, so unlike a cell it does not follow its row or
    // column when the model changes. That is why TableAccessible drops all headers on a structure
    // change.
    HeaderAccessible(QTableView *view, Qt::Orientation orientation, int section)
        : widget(view)
        , orientation(orientation)
        , section(section)
    {}

    QHeaderView *header() const
    {
        const QTableView *table = tableView(widget);
        if (!table)
            return nullptr;
        return orientation == Qt::Horizontal ? table->horizontalHeader() : table->verticalHeader();
    }

    bool isValid() const override
    {
        const QTableView *table = tableView(widget);
        const QAbstractItemModel *model = table ? table->model() : nullptr;
        if (!model || section < 0)
            return false;
        // Checked against the current count, so a header kept past a shrinking model turns
        // invalid: section 4 is valid with five columns and no longer with four.
        return section < (orientation == Qt::Horizontal ? model->columnCount(table->rootIndex())
                                                        : model->rowCount(table->rootIndex()));
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return windowOf(widget); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return tableOf(widget); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

    QAccessible::Role role() const override
    {
        return orientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        const QAbstractItemModel *model = tableView(widget)->model();
        switch (kind) {
        case QAccessible::Name: {
            // The model's accessible text wins over the displayed header text, as it does for
            // cells.
            const QString name =
                model->headerData(section, orientation, Qt::AccessibleTextRole).toString();
            return name.isEmpty() ? model->headerData(section, orientation).toString() : name;
        }
        case QAccessible::Description:
            return model->headerData(section, orientation, Qt::AccessibleDescriptionRole)
                .toString();
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        const QHeaderView *view = isValid() ? header() : nullptr;
        if (!view || !view->isVisible() || view->isSectionHidden(section))
            return QRect();
        // The section's position already takes scrolling into account and runs along the header,
        // while the other dimension is the header's full thickness. With the viewport at screen x
        // 100, a column at position 40 and 60 wide gives x 140 and width 60.
        const QPoint origin = view->viewport()->mapToGlobal(QPoint(0, 0));
        const int position = view->sectionViewportPosition(section);
        const int size = view->sectionSize(section);
        return orientation == Qt::Horizontal
                   ? QRect(origin.x() + position, origin.y(), size, view->height())
                   : QRect(origin.x(), origin.y() + position, view->width(), size);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (const QHeaderView *view = isValid() ? header() : nullptr) {
            // Hidden headers keep their child number, since the numbering ignores visibility. This
            // flag is how a client learns that they are not shown.
            state.invisible = !view->isVisible() || view->isSectionHidden(section);
            state.disabled = !view->isEnabled();
        }
        return state;
    }

    const QPointer<QWidget> widget;
    const Qt::Orientation orientation;
    const int section;
};

// The corner where the headers meet, which selects the whole table.
class CornerAccessible : public QAccessibleInterface
{
public:
    // Fills child number 0 so that the children form a full rectangle of rows and columns. It
    // offers no text, rectangle or action of its own.
    explicit CornerAccessible(QTableView *view)
        : widget(view)
    {}

    bool isValid() const override { return tableView(widget) != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return windowOf(widget); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return tableOf(widget); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QString text(QAccessible::Text) const override { return QString(); }
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::Pane; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QTableView *table = tableView(widget);
        // There is a corner to see only where both headers are shown, so hiding either one makes
        // it invisible.
        state.invisible = !table || !table->horizontalHeader()->isVisible() ||
                          !table->verticalHeader()->isVisible();
        return state;
    }

    const QPointer<QWidget> widget;
};

// Registers a newly made interface with Qt, which then manages its memory, and notes its id under
// the section number. It must be called only once for each interface. The id is stored instead of
// the pointer because looking up an id whose interface is gone gives null, while a pointer would
// dangle.
QAccessibleInterface *registered(QHash<int, QAccessible::Id> &cache, int key,
                                 QAccessibleInterface *made)
{
    QAccessible::registerAccessibleInterface(made);
    cache.insert(key, QAccessible::uniqueId(made));
    return made;
}

// Deletes the interfaces before clearing the ids; once the ids are lost, nothing here could find
// the interfaces again.
void forget(QHash<int, QAccessible::Id> &cache)
{
    for (const QAccessible::Id id : std::as_const(cache))
        QAccessible::deleteAccessibleInterface(id);
    cache.clear();
}

} // namespace

TableAccessible::TableAccessible(QTableView *view)
    : QAccessibleWidget(view, QAccessible::Table)
{}

TableAccessible::~TableAccessible()
{
    // The children have no QObject whose end would remove them, so those still remembered must be
    // deleted here.
    for (const QAccessible::Id id : std::as_const(cells))
        QAccessible::deleteAccessibleInterface(id);
    forgetHeaders();
}

QTableView *TableAccessible::view() const
{
    return qobject_cast<QTableView *>(object());
}

// Numbers the children row by row, with -1 for the header row or header column. With three columns
// there are four children in a row: the corner (-1, -1) is 0, column header 2 is 3, cell (0, 0) is
// 5 and the header of row 1 is 8. The numbers depend on the current column count, so they must not
// be kept across a column change.
int TableAccessible::childNumber(int row, int column) const
{
    return (row + 1) * (columnCount() + 1) + column + 1;
}

bool TableAccessible::isValid() const
{
    return QAccessibleWidget::isValid() && view();
}

QAccessibleInterface *TableAccessible::cell(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    // The persistent key moves with its item, so the cell is found again after rows were inserted
    // above it. An unknown key gives id 0, and neither that nor the id of a deleted interface
    // finds anything, so in both cases a new cell is made and its id replaces the old entry.
    const QPersistentModelIndex key(index);
    if (QAccessibleInterface *known = QAccessible::accessibleInterface(cells.value(key)))
        return known;
    auto *made = new CellAccessible(view(), index);
    QAccessible::registerAccessibleInterface(made);
    cells.insert(key, QAccessible::uniqueId(made));
    return made;
}

QAccessibleInterface *TableAccessible::header(Qt::Orientation orientation, int section) const
{
    // Rows and columns both count from 0, so each orientation needs a cache of its own to keep row
    // 2 and column 2 apart.
    QHash<int, QAccessible::Id> &cache = orientation == Qt::Horizontal ? columnHeaders : rowHeaders;
    if (QAccessibleInterface *known = QAccessible::accessibleInterface(cache.value(section)))
        return known;
    return registered(cache, section, new HeaderAccessible(view(), orientation, section));
}

void TableAccessible::forgetHeaders()
{
    forget(columnHeaders);
    forget(rowHeaders);
    if (corner)
        QAccessible::deleteAccessibleInterface(corner);
    // Zero stands for no corner, so child() makes a new one when next asked.
    corner = 0;
}

QAccessibleInterface *TableAccessible::childAt(int x, int y) const
{
    const QTableView *table = view();
    if (!table)
        return nullptr;
    // The point comes in screen coordinates and indexAt() wants viewport ones. Where no cell lies,
    // the index is invalid and cell() turns it into null.
    const QModelIndex index = table->indexAt(table->viewport()->mapFromGlobal(QPoint(x, y)));
    return cell(index);
}

QAccessibleInterface *TableAccessible::focusChild() const
{
    const QTableView *table = view();
    return table ? cell(table->currentIndex()) : nullptr;
}

int TableAccessible::childCount() const
{
    const QTableView *table = view();
    if (!table || !table->model())
        return 0;
    // One extra row and column for the headers: ten rows of three columns give 11 * 4 = 44
    // children. An empty model still has its corner.
    return (rowCount() + 1) * (columnCount() + 1);
}

int TableAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // The reverse of child(). The child's class tells how to read its place, and a child that is
    // invalid or belongs to another view gives -1, so its number is never mistaken for one of this
    // table's.
    if (const auto *cell = dynamic_cast<const CellAccessible *>(child))
        return cell->isValid() && cell->view() == view()
                   ? childNumber(cell->index.row(), cell->index.column())
                   : -1;
    if (const auto *header = dynamic_cast<const HeaderAccessible *>(child)) {
        if (!header->isValid() || tableView(header->widget) != view())
            return -1;
        return header->orientation == Qt::Horizontal ? childNumber(-1, header->section)
                                                     : childNumber(header->section, -1);
    }
    if (const auto *corner = dynamic_cast<const CornerAccessible *>(child))
        return tableView(corner->widget) == view() ? 0 : -1;
    return -1;
}

QAccessibleInterface *TableAccessible::child(int index) const
{
    const QTableView *table = view();
    if (!table || !table->model() || index < 0 || index >= childCount())
        return nullptr;
    // Undoes childNumber(). With three columns, child 5 gives row 5 / 4 - 1 = 0 and column 5 % 4 -
    // 1 = 0, and child 3 gives row -1 and column 2, a column header. The range check above keeps
    // negative numbers out of the division.
    const int columns = columnCount() + 1;
    const int row = index / columns - 1;
    const int column = index % columns - 1;
    if (row < 0 && column < 0) {
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(corner))
            return known;
        auto *made = new CornerAccessible(view());
        QAccessible::registerAccessibleInterface(made);
        corner = QAccessible::uniqueId(made);
        return made;
    }
    if (row < 0)
        return header(Qt::Horizontal, column);
    if (column < 0)
        return header(Qt::Vertical, row);
    return cell(table->model()->index(row, column, table->rootIndex()));
}

void *TableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Adds the table interface to what the base class offers; other requests must go on to the
    // base, or its interfaces would be lost.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *TableAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *TableAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface *TableAccessible::cellAt(int row, int column) const
{
    const QTableView *table = view();
    if (!table || !table->model())
        return nullptr;
    return cell(table->model()->index(row, column, table->rootIndex()));
}

int TableAccessible::selectedCellCount() const
{
    const QTableView *table = view();
    return table && table->selectionModel() ? table->selectionModel()->selectedIndexes().size() : 0;
}

QList<QAccessibleInterface *> TableAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> selected;
    const QTableView *table = view();
    if (!table || !table->selectionModel())
        return selected;
    const QModelIndexList indexes = table->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        // Each selected cell gets an accessible object that stays in the cache, so a large
        // selection makes as many objects.
        if (QAccessibleInterface *selectedCell = cell(index))
            selected << selectedCell;
    }
    return selected;
}

QString TableAccessible::columnDescription(int column) const
{
    const QTableView *table = view();
    return table && table->model() ? table->model()->headerData(column, Qt::Horizontal).toString()
                                   : QString();
}

QString TableAccessible::rowDescription(int row) const
{
    const QTableView *table = view();
    return table && table->model() ? table->model()->headerData(row, Qt::Vertical).toString()
                                   : QString();
}

int TableAccessible::selectedColumnCount() const
{
    return selectedColumns().size();
}

int TableAccessible::selectedRowCount() const
{
    return selectedRows().size();
}

int TableAccessible::columnCount() const
{
    const QTableView *table = view();
    return table && table->model() ? table->model()->columnCount(table->rootIndex()) : 0;
}

int TableAccessible::rowCount() const
{
    const QTableView *table = view();
    return table && table->model() ? table->model()->rowCount(table->rootIndex()) : 0;
}

QList<int> TableAccessible::selectedColumns() const
{
    QList<int> columns;
    const QTableView *table = view();
    if (!table || !table->selectionModel())
        return columns;
    // Qt lists only columns selected in full here, so a column with a few selected cells does not
    // count.
    const QModelIndexList indexes = table->selectionModel()->selectedColumns();
    for (const QModelIndex &index : indexes)
        columns << index.column();
    return columns;
}

QList<int> TableAccessible::selectedRows() const
{
    QList<int> rows;
    const QTableView *table = view();
    if (!table || !table->selectionModel())
        return rows;
    const QModelIndexList indexes = table->selectionModel()->selectedRows();
    for (const QModelIndex &index : indexes)
        rows << index.row();
    return rows;
}

bool TableAccessible::isColumnSelected(int column) const
{
    const QTableView *table = view();
    return table && table->selectionModel() &&
           table->selectionModel()->isColumnSelected(column, table->rootIndex());
}

bool TableAccessible::isRowSelected(int row) const
{
    const QTableView *table = view();
    return table && table->selectionModel() &&
           table->selectionModel()->isRowSelected(row, table->rootIndex());
}

bool TableAccessible::selectRow(int row)
{
    QTableView *table = view();
    if (!table || !table->model() || !table->selectionModel())
        return false;
    // The first cell stands for the row, and the Rows flag below widens it to all columns. A row
    // number out of range gives an invalid index and is refused.
    const QModelIndex index = table->model()->index(row, 0, table->rootIndex());
    if (!index.isValid() || table->selectionBehavior() == QAbstractItemView::SelectColumns)
        return false;
    switch (table->selectionMode()) {
    case QAbstractItemView::NoSelection:
        return false;
    case QAbstractItemView::SingleSelection:
        // Unless the view selects whole rows, a row of several cells would be more than the one
        // item this mode allows.
        if (table->selectionBehavior() != QAbstractItemView::SelectRows && columnCount() > 1)
            return false;
        table->clearSelection();
        break;
    case QAbstractItemView::ContiguousSelection:
        // The old selection stays only if the new row touches it. With rows 2 and 3 selected, row
        // 4 extends them to 2 to 4, while row 6 has no selected neighbor and replaces them. Row 0
        // is tested first so that row -1 is never asked for.
        if ((row == 0 || !isRowSelected(row - 1)) && !isRowSelected(row + 1))
            table->clearSelection();
        break;
    default:
        break;
    }
    table->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return true;
}

bool TableAccessible::selectColumn(int column)
{
    QTableView *table = view();
    if (!table || !table->model() || !table->selectionModel())
        return false;
    // Mirrors selectRow() with the axes swapped: the cell in row 0 stands for the column, so a
    // model without rows has no column to select and the call is refused.
    const QModelIndex index = table->model()->index(0, column, table->rootIndex());
    if (!index.isValid() || table->selectionBehavior() == QAbstractItemView::SelectRows)
        return false;
    switch (table->selectionMode()) {
    case QAbstractItemView::NoSelection:
        return false;
    case QAbstractItemView::SingleSelection:
        if (table->selectionBehavior() != QAbstractItemView::SelectColumns && rowCount() > 1)
            return false;
        table->clearSelection();
        break;
    case QAbstractItemView::ContiguousSelection:
        // As for rows, a column next to the selection extends it and one further off replaces it.
        if ((column == 0 || !isColumnSelected(column - 1)) && !isColumnSelected(column + 1))
            table->clearSelection();
        break;
    default:
        break;
    }
    table->selectionModel()->select(index,
                                    QItemSelectionModel::Select | QItemSelectionModel::Columns);
    return true;
}

bool TableAccessible::unselectRow(int row)
{
    QTableView *table = view();
    if (!table || !table->model() || !table->selectionModel())
        return false;
    const QModelIndex index = table->model()->index(row, 0, table->rootIndex());
    if (!index.isValid())
        return false;
    // Starts as the one row; only the contiguous mode below may widen it.
    QItemSelection selection(index, index);
    switch (table->selectionMode()) {
    case QAbstractItemView::SingleSelection:
        // The user cannot empty the selection there.
        if (selectedRowCount() == 1)
            return false;
        break;
    case QAbstractItemView::ContiguousSelection:
        if (selectedRowCount() == 1)
            return false;
        // Taking a row out of the middle takes the rows below it too.
        if ((row == 0 || isRowSelected(row - 1)) && isRowSelected(row + 1))
            selection =
                QItemSelection(index, table->model()->index(rowCount() - 1, 0, table->rootIndex()));
        break;
    default:
        break;
    }
    table->selectionModel()->select(selection,
                                    QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

bool TableAccessible::unselectColumn(int column)
{
    QTableView *table = view();
    if (!table || !table->model() || !table->selectionModel())
        return false;
    const QModelIndex index = table->model()->index(0, column, table->rootIndex());
    if (!index.isValid())
        return false;
    QItemSelection selection(index, index);
    switch (table->selectionMode()) {
    case QAbstractItemView::SingleSelection:
        if (selectedColumnCount() == 1)
            return false;
        break;
    case QAbstractItemView::ContiguousSelection:
        if (selectedColumnCount() == 1)
            return false;
        // Keeps the selected columns in one block, as unselectRow() does for rows: with columns 1
        // to 4 selected, taking out 2 deselects everything from 2 to the last column and leaves
        // column 1.
        if ((column == 0 || isColumnSelected(column - 1)) && isColumnSelected(column + 1))
            selection = QItemSelection(
                index, table->model()->index(0, columnCount() - 1, table->rootIndex()));
        break;
    default:
        break;
    }
    table->selectionModel()->select(selection,
                                    QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
    return true;
}

void TableAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    switch (event->modelChangeType()) {
    case QAccessibleTableModelChangeEvent::DataChanged:
        // Children read their text and state from the model when asked, so changed data leaves
        // them and the headers as they are.
        return;
    case QAccessibleTableModelChangeEvent::ModelReset:
        // A reset invalidates every index at once, so no cell can be carried over.
        for (const QAccessible::Id id : std::as_const(cells))
            QAccessible::deleteAccessibleInterface(id);
        cells.clear();
        break;
    default:
        // A cell follows its index as rows and columns come and go; one whose row or column
        // went is gone.
        for (auto it = cells.begin(); it != cells.end();) {
            // An entry with a dead key would not be found again by cell(), so it has to be removed
            // by walking the cache. erase() returns the next entry, which is why the loop advances
            // only in the branch that keeps one.
            if (it.key().isValid()) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(it.value());
            it = cells.erase(it);
        }
        break;
    }
    // Headers stand for places, whose sections have moved.
    forgetHeaders();
}

} // namespace KIV::Common::Widgets::ItemModels
