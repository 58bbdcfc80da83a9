#pragma once

// The screen-reader view of the library's table views. Qt's own view of a table speaks every
// cell as a table cell named after its text, so a push button that a ButtonItemDelegate paints
// into a cell would be a nameless cell that can only be selected. This one is Qt's table, with
// its header cells and cells numbered as QTableView numbers them in its accessibility events,
// except that a cell showing such a button is a push button named after the button's text that
// offers press.

#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>

class QTableView;

namespace KIV::Common::Widgets::ItemModels {

class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TableAccessible(QTableView *view);
    ~TableAccessible() override;

    QTableView *view() const;
    // The child number of the cell at `index`, of its column's header (`row` -1) or of its
    // row's header (`column` -1), as QTableView counts them: the corner first, then the column
    // headers, then each row's header and cells.
    int childNumber(int row, int column) const;

    bool isValid() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *child(int index) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

private:
    QAccessibleInterface *cell(const QModelIndex &index) const;
    QAccessibleInterface *header(Qt::Orientation orientation, int section) const;
    void forgetHeaders();

    // Cells by their index, which follows them as rows move; headers by their section, and the
    // corner, by their place. Registered with QAccessible, which owns them until this goes.
    mutable QHash<QPersistentModelIndex, QAccessible::Id> cells;
    mutable QHash<int, QAccessible::Id> columnHeaders;
    mutable QHash<int, QAccessible::Id> rowHeaders;
    mutable QAccessible::Id corner = 0;
};

} // namespace KIV::Common::Widgets::ItemModels
