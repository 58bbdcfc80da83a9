#include <blankrowtableview.h>

#include <itemmodels/blankrowmodel.h>

#include "accessibility.h"
#include "blankrowentry.h"
#include "buttoncells.h"
#include "tableaccessible.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStandardItemModel>

#include <utility>

namespace KIV::Common::Widgets {

using ItemModels::BlankRowEntry;
using ItemModels::BlankRowModel;

namespace {

// The blank-row model under `model`, reached through proxies; null when there is none.
BlankRowModel *blankRowModelBelow(QAbstractItemModel *model)
{
    while (model) {
        if (auto *blank = qobject_cast<BlankRowModel *>(model))
            return blank;
        const auto *proxy = qobject_cast<const QAbstractProxyModel *>(model);
        model = proxy ? proxy->sourceModel() : nullptr;
    }
    return nullptr;
}

// `index` mapped down through the proxies to a cell of `blank`; invalid when that fails.
QModelIndex mapDownTo(QModelIndex index, const BlankRowModel *blank)
{
    while (index.isValid() && index.model() != blank) {
        const auto *proxy = qobject_cast<const QAbstractProxyModel *>(index.model());
        if (!proxy)
            return QModelIndex();
        QModelIndex source = proxy->mapToSource(index);
        // A cell of the proxy's own (an extra column) has no source cell; its row has.
        if (!source.isValid() && index.column() > 0)
            source = proxy->mapToSource(index.siblingAtColumn(0));
        index = source;
    }
    return index;
}

// What `editor` would write, as text. The delegate writes it into a model of its own, so that
// whatever way the delegate reads its editor is the one asked.
QString editorText(QAbstractItemDelegate *delegate, QWidget *editor)
{
    QStandardItemModel scratch(1, 1);
    const QModelIndex cell = scratch.index(0, 0);
    delegate->setModelData(editor, &scratch, cell);
    return cell.data(Qt::EditRole).toString();
}

// The rows a model inserts at its top level while this lives.
class InsertedRows
{
public:
    explicit InsertedRows(QAbstractItemModel *model)
    {
        if (!model)
            return;
        connection =
            QObject::connect(model, &QAbstractItemModel::rowsInserted,
                             [this, model](const QModelIndex &parent, int first, int last) {
                                 if (parent.isValid())
                                     return;
                                 for (int row = first; row <= last; ++row)
                                     rows << QPersistentModelIndex(model->index(row, 0));
                             });
    }
    ~InsertedRows() { QObject::disconnect(connection); }
    InsertedRows(const InsertedRows &) = delete;
    InsertedRows &operator=(const InsertedRows &) = delete;

    // The last of them still there that `accept` takes.
    template <typename Accept>
    QPersistentModelIndex last(Accept accept) const
    {
        for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
            if (it->isValid() && accept(*it))
                return *it;
        }
        return QPersistentModelIndex();
    }

private:
    QList<QPersistentModelIndex> rows;
    QMetaObject::Connection connection;
};

// Spoken as Qt speaks a table, except that the push buttons a ButtonItemDelegate paints into
// cells (a record's "Delete") are push buttons.
QAccessibleInterface *makeAccessible(QWidget *widget)
{
    return new ItemModels::TableAccessible(static_cast<BlankRowTableView *>(widget));
}

} // namespace

class BlankRowTableViewPrivate
{
public:
    explicit BlankRowTableViewPrivate(BlankRowTableView *q)
        : q(q)
    {}

    bool isBlankRow(const QModelIndex &index) const;
    QModelIndex cellFrom(const QModelIndex &inRow, int visual, int step,
                         Qt::ItemFlags needed) const;
    QModelIndex nextCell(const QModelIndex &from, int step, Qt::ItemFlags needed) const;
    bool discardBlankRow();
    bool typingRecord() const;
    bool wrapped(const QModelIndex &from, const QModelIndex &to, int step) const;
    void queueRecordRelease();

    BlankRowTableView *const q;
    // The record that the edit just committed from the blank row inserted, until its editor
    // has closed: Tab goes on there. Persistent, so it follows a sorting proxy.
    QPersistentModelIndex insertedRecord;
    // That edit inserted a record which no row of the view shows (a filter hides it).
    bool insertedHidden = false;
    // A look whether the cursor has left the record being typed is on its way.
    bool releaseQueued = false;
};

bool BlankRowTableViewPrivate::isBlankRow(const QModelIndex &index) const
{
    QAbstractItemModel *viewModel = q->model();
    if (!index.isValid() || !viewModel || index.model() != viewModel)
        return false;
    if (const BlankRowModel *blank = blankRowModelBelow(viewModel)) {
        const QModelIndex below = mapDownTo(index, blank);
        return below.isValid() && !below.parent().isValid() && below.row() == blank->rowCount() - 1;
    }
    return !index.parent().isValid() && index.row() == viewModel->rowCount() - 1;
}

QModelIndex BlankRowTableViewPrivate::cellFrom(const QModelIndex &inRow, int visual, int step,
                                               Qt::ItemFlags needed) const
{
    // In the order the columns are shown, which the user may have changed.
    const QHeaderView *header = q->horizontalHeader();
    for (; visual >= 0 && visual < header->count(); visual += step) {
        const int column = header->logicalIndex(visual);
        if (q->isColumnHidden(column))
            continue;
        const QModelIndex cell = inRow.siblingAtColumn(column);
        if (cell.isValid() && (cell.flags() & needed) == needed)
            return cell;
    }
    return QModelIndex();
}

QModelIndex BlankRowTableViewPrivate::nextCell(const QModelIndex &from, int step,
                                               Qt::ItemFlags needed) const
{
    return cellFrom(from, q->horizontalHeader()->visualIndex(from.column()) + step, step, needed);
}

bool BlankRowTableViewPrivate::discardBlankRow()
{
    BlankRowEntry *entry = BlankRowEntry::of(blankRowModelBelow(q->model()));
    return entry && entry->discardTypedValues();
}

bool BlankRowTableViewPrivate::typingRecord() const
{
    if (insertedRecord.isValid() || insertedHidden)
        return true;
    const BlankRowEntry *entry = BlankRowEntry::of(blankRowModelBelow(q->model()));
    return entry && !entry->typedValues().isEmpty();
}

bool BlankRowTableViewPrivate::wrapped(const QModelIndex &from, const QModelIndex &to,
                                       int step) const
{
    if (!from.isValid() || !to.isValid())
        return false;
    // In the order the rows and columns are shown.
    const auto place = [this](const QModelIndex &index) {
        return std::make_pair(q->verticalHeader()->visualIndex(index.row()),
                              q->horizontalHeader()->visualIndex(index.column()));
    };
    return step > 0 ? place(to) <= place(from) : place(to) >= place(from);
}

void BlankRowTableViewPrivate::queueRecordRelease()
{
    const BlankRowEntry *entry = BlankRowEntry::of(blankRowModelBelow(q->model()));
    if (releaseQueued || !entry || !entry->heldRecord().isValid())
        return;
    // Not at once: hiding the record moves rows under the receivers of the signal that
    // brought the cursor elsewhere.
    releaseQueued = true;
    QMetaObject::invokeMethod(
        q,
        [this] {
            releaseQueued = false;
            BlankRowModel *blank = blankRowModelBelow(q->model());
            BlankRowEntry *entry = BlankRowEntry::of(blank);
            if (!entry || !entry->heldRecord().isValid())
                return;
            const QModelIndex here = mapDownTo(q->currentIndex(), blank);
            if (!here.isValid() || here.parent().isValid() ||
                here.row() != entry->heldRecord().row())
                entry->releaseRecord();
        },
        Qt::QueuedConnection);
}

BlankRowTableView::BlankRowTableView(QWidget *parent)
    : QTableView(parent)
    , d(std::make_unique<BlankRowTableViewPrivate>(this))
{
    // Before setModel(), whose reset Qt reports to screen readers.
    Accessibility::registerClass(staticMetaObject, makeAccessible);
}

BlankRowTableView::~BlankRowTableView() = default;

void BlankRowTableView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
}

QModelIndex BlankRowTableView::moveCursor(QAbstractItemView::CursorAction action,
                                          Qt::KeyboardModifiers modifiers)
{
    if (action != MoveNext && action != MovePrevious)
        return QTableView::moveCursor(action, modifiers);
    const QModelIndex current = currentIndex();
    const int step = action == MoveNext ? 1 : -1;
    if (d->isBlankRow(current)) {
        const QPersistentModelIndex &record = d->insertedRecord;
        if (record.isValid() && record.model() == model()) {
            const QModelIndex here = record.sibling(record.row(), current.column());
            const QModelIndex next = d->nextCell(here, step, Qt::ItemIsEnabled);
            return next.isValid() ? next : here;
        }
        // Stored, but a filter that does not hold it hides it: what is typed next starts the
        // next record, so it goes into that record's first field, never a later one.
        if (d->insertedHidden)
            return d->cellFrom(current, 0, 1, Qt::ItemIsEnabled | Qt::ItemIsEditable);
        // On through the blank row. While a record is being typed, no further than its ends,
        // so that what is typed next never goes into another record; with nothing typed, Tab
        // at its end leaves the table and Backtab at its start goes back into the records.
        const QModelIndex next = d->nextCell(current, step, Qt::ItemIsEnabled | Qt::ItemIsEditable);
        if (next.isValid() || d->typingRecord() || step > 0)
            return next;
    }
    // Tab never goes round the table: at its last cell, or Backtab at its first, it leaves.
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    return d->wrapped(current, next, step) ? QModelIndex() : next;
}

void BlankRowTableView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        state() != EditingState && d->isBlankRow(currentIndex()) && d->discardBlankRow()) {
        event->accept();
        return;
    }
    const bool tabWhileTyping = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                                !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                                tabKeyNavigation() && d->isBlankRow(currentIndex()) &&
                                d->typingRecord();
    QTableView::keyPressEvent(event);
    // At the ends of a blank row being typed into, Tab stays there rather than taking the focus
    // out of the table with the record half typed. Otherwise a Tab that does not move the
    // cursor goes on to the next control, as the view leaves it.
    if (tabWhileTyping)
        event->accept();
}

void BlankRowTableView::commitData(QWidget *editor)
{
    d->insertedRecord = QPersistentModelIndex();
    d->insertedHidden = false;
    QAbstractItemModel *viewModel = model();
    const QModelIndex current = currentIndex();
    if (!viewModel || !editor || indexWidget(current) != editor || !d->isBlankRow(current)) {
        QTableView::commitData(editor);
        return;
    }
    // A blank-row editor starts empty; left empty, it would replace the prompt (or a value
    // typed before) with nothing.
    BlankRowModel *blank = blankRowModelBelow(viewModel);
    if (blank && editorText(ButtonCells::delegateFor(this, current), editor).isEmpty())
        return;

    // The models say whether the edit completed the record and where it went: rows inserted
    // while it is written, under whatever proxies sort or filter them. A record the source
    // refused is removed again, and its index with it.
    InsertedRows shown(viewModel);
    InsertedRows stored(blank);
    // The record this edit may complete stays shown while the user types on in it.
    // Guarded: a host's slot may delete the models on a change.
    const QPointer<BlankRowEntry> entry = BlankRowEntry::of(blank);
    if (entry)
        entry->setHoldInsertedRecord(true);
    QTableView::commitData(editor);
    if (entry)
        entry->setHoldInsertedRecord(false);
    d->insertedRecord = shown.last([this](const QModelIndex &row) { return !d->isBlankRow(row); });
    d->insertedHidden =
        !d->insertedRecord.isValid() &&
        stored.last([blank](const QModelIndex &row) { return row.row() != blank->rowCount() - 1; })
            .isValid();
}

void BlankRowTableView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QModelIndex current = currentIndex();
    const bool escapedBlankRow = hint == QAbstractItemDelegate::RevertModelCache && editor &&
                                 indexWidget(current) == editor && d->isBlankRow(current);
    QTableView::closeEditor(editor, hint);
    d->insertedRecord = QPersistentModelIndex();
    d->insertedHidden = false;
    if (escapedBlankRow)
        d->discardBlankRow();
    // Tab may have moved on into the record just stored, or the cursor stayed in the blank row.
    d->queueRecordRelease();
}

void BlankRowTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    d->queueRecordRelease();
}

} // namespace KIV::Common::Widgets
