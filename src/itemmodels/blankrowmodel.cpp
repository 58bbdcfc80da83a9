#include <itemmodels/blankrowmodel.h>

#include "blankrowentry.h"
#include "proxylayout.h"

#include <QColor>
#include <QItemSelection>
#include <QPointer>

namespace KIV::Common::Widgets::ItemModels {

class BlankRowModelPrivate
{
public:
    BlankRowModelPrivate(BlankRowModel *q, const QList<BlankRowColumnArg> &columns)
        : q(q)
        , columns(columns)
        , entry(new BlankRowEntry(q))
    {}

    int blankRow() const
    {
        const QAbstractItemModel *source = currentSource.data();
        return source ? source->rowCount() : -1;
    }

    bool isBlankRow(const QModelIndex &index) const
    {
        // Blank-row indexes carry no internal pointer, so a source that uses one (a tree or
        // QStandardItemModel) never pays for the row count here.
        return index.isValid() && index.model() == q && index.internalPointer() == nullptr &&
               index.row() == blankRow();
    }

    void emitBlankRowChanged(int firstColumn, int lastColumn)
    {
        const int row = blankRow();
        if (row < 0 || firstColumn < 0 || lastColumn < firstColumn)
            return;
        // A typed value takes the place of the prompt, which screen readers get as the
        // description of a cell named blank.
        Q_EMIT q->dataChanged(
            q->BlankRowModel::index(row, firstColumn), q->BlankRowModel::index(row, lastColumn),
            {Qt::DisplayRole, Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole});
    }

    // The prompt of `column`, shown in its blank-row cell while nothing is typed there.
    QString shownPrompt(int column) const
    {
        return column >= 0 && column < columns.size() ? columns.at(column).text : QString();
    }

    bool verifyRequiredColumns() const
    {
        const QMap<int, QString> &typed = entry->typedValues();
        for (int column = 0; column < columns.size(); ++column) {
            if (!columns.at(column).required)
                continue;
            const auto value = typed.constFind(column);
            if (value == typed.constEnd() || value->isEmpty())
                return false;
        }
        return true;
    }

    BlankRowModel *const q;
    const QList<BlankRowColumnArg> columns;
    // The typed values and the view's record; a child of the model, which the view and a
    // BlankRowProxyModel above reach too.
    BlankRowEntry *const entry;
    // sourceModel() costs a lookup of its own on every call; this is read for every cell.
    QPointer<QAbstractItemModel> currentSource;
    QPersistentModelIndex lastEdited;
    // The identity proxy maps persistent indexes through the source across a layout change,
    // which drops those without a source cell (a view's current cell, a selected row), so the
    // model handles layout changes itself. For a blank-row cell `sourceIndexes` holds nothing:
    // the cell keeps its column.
    std::unique_ptr<ProxyLayoutChange> layoutChange;
};

BlankRowModel::BlankRowModel(const QList<BlankRowColumnArg> &columns, QObject *parent)
    : QIdentityProxyModel(parent)
    , d(std::make_unique<BlankRowModelPrivate>(this, columns))
{
    connect(d->entry, &BlankRowEntry::typedValuesDiscarded, this,
            [this] { d->emitBlankRowChanged(0, columnCount() - 1); });
    // Proxies filter and sort the row anew, now as any other.
    connect(d->entry, &BlankRowEntry::recordReleased, this,
            [this](int row) { Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1)); });
}

// Defined here because the unique_ptr member needs the complete LayoutChange to delete it.
BlankRowModel::~BlankRowModel() = default;

void BlankRowModel::setSourceModel(QAbstractItemModel *sourceModel)
{
    QAbstractItemModel *previous = d->currentSource.data();
    // Lambdas of the model's own, since only the model may move its persistent indexes.
    const auto aboutToBeChanged = [this](const QList<QPersistentModelIndex> &sourceParents,
                                         QAbstractItemModel::LayoutChangeHint hint) {
        Q_EMIT layoutAboutToBeChanged(mapParents(this, sourceParents), hint);
        d->layoutChange = std::make_unique<ProxyLayoutChange>();
        const QModelIndexList persistent = persistentIndexList();
        for (const QModelIndex &proxyIndex : persistent) {
            const bool blank = d->isBlankRow(proxyIndex);
            d->layoutChange->proxyIndexes << proxyIndex;
            d->layoutChange->sourceIndexes << QPersistentModelIndex(
                blank ? QModelIndex() : QIdentityProxyModel::mapToSource(proxyIndex));
            d->layoutChange->columns << (blank ? proxyIndex.column() : -1);
        }
    };
    const auto changed = [this](const QList<QPersistentModelIndex> &sourceParents,
                                QAbstractItemModel::LayoutChangeHint hint) {
        if (const ProxyLayoutChange *change = d->layoutChange.get()) {
            for (int i = 0; i < change->proxyIndexes.size(); ++i) {
                const int column = change->columns.at(i);
                changePersistentIndex(change->proxyIndexes.at(i),
                                      column >= 0 ? index(d->blankRow(), column)
                                                  : mapFromSource(change->sourceIndexes.at(i)));
            }
            d->layoutChange.reset();
        }
        Q_EMIT layoutChanged(mapParents(this, sourceParents), hint);
    };
    setSourceWithOwnLayoutHandling<QIdentityProxyModel>(this, d->currentSource, sourceModel,
                                                        aboutToBeChanged, changed);
    relayStructureEnds(this, previous, sourceModel,
                       {&BlankRowModel::endInsertRows, &BlankRowModel::endRemoveRows,
                        &BlankRowModel::endInsertColumns, &BlankRowModel::endRemoveColumns});
}

int BlankRowModel::rowCount(const QModelIndex &parent) const
{
    const QAbstractItemModel *source = d->currentSource.data();
    if (!source)
        return 0;
    if (!parent.isValid())
        return source->rowCount() + 1;
    if (d->isBlankRow(parent))
        return 0;
    // The blank row ends the top level only; rows below a record are the source's.
    return QIdentityProxyModel::rowCount(parent);
}

int BlankRowModel::columnCount(const QModelIndex &parent) const
{
    if (!d->currentSource.data() || d->isBlankRow(parent))
        return 0;
    return QIdentityProxyModel::columnCount(parent);
}

QModelIndex BlankRowModel::index(int row, int column, const QModelIndex &parent) const
{
    const QAbstractItemModel *source = d->currentSource.data();
    if (!source || row < 0 || column < 0)
        return QModelIndex();
    if (parent.isValid()) {
        if (d->isBlankRow(parent))
            return QModelIndex();
        return QIdentityProxyModel::index(row, column, parent);
    }
    // The top level directly: the identity proxy's way asks this model's own counts first,
    // which costs as much again as the lookup itself.
    const int blank = source->rowCount();
    if (row == blank)
        return column < source->columnCount() ? createIndex(row, column) : QModelIndex();
    if (row > blank)
        return QModelIndex();
    const QModelIndex sourceIndex = source->index(row, column);
    return sourceIndex.isValid() ? createIndex(row, column, sourceIndex.internalPointer())
                                 : QModelIndex();
}

QModelIndex BlankRowModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || d->isBlankRow(child))
        return QModelIndex();
    return QIdentityProxyModel::parent(child);
}

// Goes through index(), so the blank row can be reached from a record of the top level and the
// other way round.
QModelIndex BlankRowModel::sibling(int row, int column, const QModelIndex &idx) const
{
    if (!idx.isValid())
        return QModelIndex();
    if (row == idx.row() && column == idx.column())
        return idx;
    return index(row, column, parent(idx));
}

QModelIndex BlankRowModel::buddy(const QModelIndex &index) const
{
    if (d->isBlankRow(index))
        return index;
    return QIdentityProxyModel::buddy(index);
}

bool BlankRowModel::hasChildren(const QModelIndex &parent) const
{
    if (!d->currentSource.data())
        return false;
    if (!parent.isValid())
        return true; // at least the blank row
    if (d->isBlankRow(parent))
        return false;
    return QIdentityProxyModel::hasChildren(parent);
}

bool BlankRowModel::canFetchMore(const QModelIndex &parent) const
{
    if (!d->currentSource.data() || d->isBlankRow(parent))
        return false;
    return QIdentityProxyModel::canFetchMore(parent);
}

void BlankRowModel::fetchMore(const QModelIndex &parent)
{
    if (d->currentSource.data() && !d->isBlankRow(parent))
        QIdentityProxyModel::fetchMore(parent);
}

QVariant BlankRowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !d->currentSource.data())
        return QVariant();
    if (!d->isBlankRow(index))
        return d->currentSource.data()->data(QIdentityProxyModel::mapToSource(index), role);

    switch (role) {
    case Qt::DisplayRole: {
        const QMap<int, QString> &typed = d->entry->typedValues();
        const auto pending = typed.constFind(index.column());
        if (pending != typed.constEnd())
            return *pending;
        return d->shownPrompt(index.column());
    }
    case Qt::AccessibleTextRole:
    case Qt::AccessibleDescriptionRole: {
        // A prompt is no value: a screen reader reads it as the description of a cell named
        // blank, as an empty cell is, rather than as the cell's text, which would sound like a
        // record's data.
        if (d->entry->typedValues().contains(index.column()))
            return QVariant();
        const QString prompt = d->shownPrompt(index.column());
        if (prompt.isEmpty())
            return QVariant();
        return role == Qt::AccessibleTextRole ? tr("Blank") : prompt;
    }
    case Qt::ForegroundRole:
        return QColor(Qt::lightGray);
    default:
        // An editor opened on the blank row starts empty.
        return QVariant();
    }
}

Qt::ItemFlags BlankRowModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !d->currentSource.data())
        return QIdentityProxyModel::flags(index);
    if (!d->isBlankRow(index))
        return d->currentSource.data()->flags(QIdentityProxyModel::mapToSource(index));
    if (index.column() < d->columns.size() && d->columns.at(index.column()).editable)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable;
}

bool BlankRowModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!d->isBlankRow(index)) {
        QAbstractItemModel *source = d->currentSource.data();
        const QModelIndex sourceIndex = mapToSource(index);
        if (!source || !sourceIndex.isValid())
            return QIdentityProxyModel::setData(index, value, role);
        const QVariant before = source->data(sourceIndex, role);
        if (QIdentityProxyModel::setData(index, value, role)) {
            d->lastEdited = index;
            return true;
        }
        // A table that stores each field at once (QSqlTableModel on OnFieldChange) keeps the
        // value it refused, shown as if stored, and takes no other edit while it does.
        if (source->data(sourceIndex, role) != before)
            source->revert();
        Q_EMIT editRefused(index);
        return false;
    }

    const QString text = value.toString();
    d->entry->setTypedValue(index.column(), text);
    d->emitBlankRowChanged(index.column(), index.column());
    if (text.isEmpty() || !d->verifyRequiredColumns())
        return false;

    QAbstractItemModel *source = d->currentSource.data();
    const int row = source->rowCount();
    const bool inserted = d->entry->insertRecord(source, row);
    if (!inserted) {
        Q_EMIT editRefused(index);
        return false;
    }

    // Iterate a copy: a slot reacting to the writes may type into the blank row again.
    const QMap<int, QString> values = d->entry->typedValues();
    bool written = true;
    for (auto it = values.cbegin(); written && it != values.cend(); ++it)
        written = QIdentityProxyModel::setData(this->index(row, it.key()), it.value(), role);
    // A source that stores on submit (a database table on OnRowChange or OnFieldChange)
    // only now says whether it takes the record.
    if (written)
        written = source->submit();
    if (!written) {
        // A half-written record is worse than none: take it back, the values stay typed.
        source->removeRow(row);
        Q_EMIT editRefused(index);
        return false;
    }

    d->entry->discardTypedValues();
    return true;
}

bool BlankRowModel::submit()
{
    const QModelIndex edited = d->lastEdited;
    d->lastEdited = QPersistentModelIndex();
    if (QIdentityProxyModel::submit())
        return true;
    // What the source keeps unsubmitted would look stored, and a table that stores row by row
    // (QSqlTableModel on OnRowChange) takes no other edit while it has it.
    if (QAbstractItemModel *source = d->currentSource.data())
        source->revert();
    Q_EMIT editRefused(edited);
    return false;
}

QMap<int, QVariant> BlankRowModel::itemData(const QModelIndex &index) const
{
    if (d->isBlankRow(index))
        return QAbstractItemModel::itemData(index);
    return QIdentityProxyModel::itemData(index);
}

bool BlankRowModel::setItemData(const QModelIndex &index, const QMap<int, QVariant> &roles)
{
    if (!d->isBlankRow(index))
        return QIdentityProxyModel::setItemData(index, roles);
    // Only the typed value counts; colours or check states of a dropped item are no record data.
    auto value = roles.constFind(Qt::EditRole);
    if (value == roles.constEnd())
        value = roles.constFind(Qt::DisplayRole);
    if (value == roles.constEnd())
        return false;
    return setData(index, *value, Qt::EditRole);
}

QVariant BlankRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!d->currentSource.data())
        return QVariant();
    if (orientation == Qt::Vertical && section == d->blankRow())
        return QVariant();
    return QIdentityProxyModel::headerData(section, orientation, role);
}

QModelIndexList BlankRowModel::match(const QModelIndex &start, int role, const QVariant &value,
                                     int hits, Qt::MatchFlags flags) const
{
    // The generic search walks this model, so it sees (and can start from) the blank row.
    return QAbstractItemModel::match(start, role, value, hits, flags);
}

QMimeData *BlankRowModel::mimeData(const QModelIndexList &indexes) const
{
    QModelIndexList records;
    records.reserve(indexes.size());
    for (const QModelIndex &index : indexes) {
        if (!d->isBlankRow(index))
            records.append(index);
    }
    if (records.isEmpty())
        return nullptr;
    return QIdentityProxyModel::mimeData(records);
}

bool BlankRowModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // Rows "below" the blank row would land at the source's top level.
    if (!d->currentSource || d->isBlankRow(parent))
        return false;
    return QIdentityProxyModel::insertRows(row, count, parent);
}

bool BlankRowModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (!d->currentSource || d->isBlankRow(parent))
        return false;
    if (!parent.isValid() && (row < 0 || count < 0 || row > d->blankRow() - count))
        return false; // the blank row cannot be removed
    return QIdentityProxyModel::removeRows(row, count, parent);
}

bool BlankRowModel::insertColumns(int column, int count, const QModelIndex &parent)
{
    if (!d->currentSource || d->isBlankRow(parent))
        return false;
    return QIdentityProxyModel::insertColumns(column, count, parent);
}

bool BlankRowModel::removeColumns(int column, int count, const QModelIndex &parent)
{
    if (!d->currentSource || d->isBlankRow(parent))
        return false;
    return QIdentityProxyModel::removeColumns(column, count, parent);
}

QModelIndex BlankRowModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (d->isBlankRow(proxyIndex))
        return QModelIndex();
    return QIdentityProxyModel::mapToSource(proxyIndex);
}

QItemSelection BlankRowModel::mapSelectionToSource(const QItemSelection &selection) const
{
    QItemSelection sourceSelection;
    if (!d->currentSource.data())
        return sourceSelection;
    const int blank = d->blankRow();
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid())
            continue;
        // Cut the blank row off a range that reaches it.
        const bool topLevel = !range.parent().isValid();
        const int bottom = topLevel ? qMin(range.bottom(), blank - 1) : range.bottom();
        if (bottom < range.top())
            continue;
        const QModelIndex topLeft = mapToSource(range.topLeft());
        const QModelIndex bottomRight = mapToSource(index(bottom, range.right(), range.parent()));
        if (topLeft.isValid() && bottomRight.isValid())
            sourceSelection.append(QItemSelectionRange(topLeft, bottomRight));
    }
    return sourceSelection;
}

} // namespace KIV::Common::Widgets::ItemModels
