#include <itemmodels/extracolumnmodel.h>

#include "logging.h"
#include "proxylayout.h"

#include <QItemSelection>
#include <QPointer>

namespace KIV::Common::Widgets::ItemModels {

// An extra cell is an index of this model in a column at or beyond the source's columns. Its
// internal pointer is that of the source index in column 0 of the same row, so that the
// row's parent can be found again without a source cell of its own.

class ExtraColumnModelPrivate
{
public:
    ExtraColumnModelPrivate(const ExtraColumnModel *q, int extraColumns)
        : q(q)
        , extraColumns(extraColumns)
    {}

    int sourceColumnCount() const
    {
        const QAbstractItemModel *source = currentSource.data();
        return source ? source->columnCount() : 0;
    }

    bool isExtraColumn(const QModelIndex &index) const
    {
        return index.isValid() && index.model() == q && index.column() >= sourceColumnCount();
    }

    const ExtraColumnModel *const q;
    const int extraColumns;
    // sourceModel() costs a lookup of its own on every call; this is read for every cell.
    QPointer<QAbstractItemModel> currentSource;
    // The identity proxy maps persistent indexes through the source across a layout change,
    // which drops those without a source cell (a view's current cell, a selected row), so the
    // model handles layout changes itself. For an extra cell `sourceIndexes` holds the first
    // source cell of its row.
    std::unique_ptr<ProxyLayoutChange> layoutChange;
};

ExtraColumnModel::ExtraColumnModel(int extraColumns, QObject *parent)
    : QIdentityProxyModel(parent)
    , d(std::make_unique<ExtraColumnModelPrivate>(this, qMax(1, extraColumns)))
{
    if (extraColumns < 1)
        qCWarning(lcCommonWidgets, "ExtraColumnModel: %d extra columns asked for; adding one",
                  extraColumns);
}

// Defaulted here because LayoutChange is a complete type only in this file, and the smart pointer
// that owns one needs that to delete it.
ExtraColumnModel::~ExtraColumnModel() = default;

void ExtraColumnModel::setSourceModel(QAbstractItemModel *sourceModel)
{
    QAbstractItemModel *previous = d->currentSource.data();
    // Lambdas of the model's own, since only the model may move its persistent indexes.
    const auto aboutToBeChanged = [this](const QList<QPersistentModelIndex> &sourceParents,
                                         QAbstractItemModel::LayoutChangeHint hint) {
        Q_EMIT layoutAboutToBeChanged(mapParents(this, sourceParents), hint);
        d->layoutChange = std::make_unique<ProxyLayoutChange>();
        const bool anchored = d->sourceColumnCount() > 0;
        const QModelIndexList persistent = persistentIndexList();
        for (const QModelIndex &proxyIndex : persistent) {
            const bool extra = d->isExtraColumn(proxyIndex);
            QModelIndex sourceIndex;
            if (!extra)
                sourceIndex = QIdentityProxyModel::mapToSource(proxyIndex);
            else if (anchored)
                sourceIndex = QIdentityProxyModel::mapToSource(
                    createIndex(proxyIndex.row(), 0, proxyIndex.internalPointer()));
            d->layoutChange->proxyIndexes << proxyIndex;
            d->layoutChange->sourceIndexes << QPersistentModelIndex(sourceIndex);
            d->layoutChange->columns << (extra ? proxyIndex.column() : -1);
        }
    };
    const auto changed = [this](const QList<QPersistentModelIndex> &sourceParents,
                                QAbstractItemModel::LayoutChangeHint hint) {
        if (const ProxyLayoutChange *change = d->layoutChange.get()) {
            for (int i = 0; i < change->proxyIndexes.size(); ++i) {
                const int column = change->columns.at(i);
                QModelIndex moved = mapFromSource(change->sourceIndexes.at(i));
                // An extra cell follows the first source cell of its row.
                if (column >= 0)
                    moved = moved.isValid() ? index(moved.row(), column, moved.parent())
                                            : QModelIndex();
                changePersistentIndex(change->proxyIndexes.at(i), moved);
            }
            d->layoutChange.reset();
        }
        Q_EMIT layoutChanged(mapParents(this, sourceParents), hint);
    };
    setSourceWithOwnLayoutHandling<QIdentityProxyModel>(this, d->currentSource, sourceModel,
                                                        aboutToBeChanged, changed);
    relayStructureEnds(this, previous, sourceModel,
                       {&ExtraColumnModel::endInsertRows, &ExtraColumnModel::endRemoveRows,
                        &ExtraColumnModel::endInsertColumns, &ExtraColumnModel::endRemoveColumns});
}

int ExtraColumnModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    if (!d->currentSource.data())
        return 0;
    return d->currentSource.data()->columnCount() + d->extraColumns;
}

QVariant ExtraColumnModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!d->currentSource.data())
        return QVariant();
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole &&
        section >= d->sourceColumnCount())
        return QVariant();
    return QIdentityProxyModel::headerData(section, orientation, role);
}

QModelIndex ExtraColumnModel::index(int row, int column, const QModelIndex &parent) const
{
    const QAbstractItemModel *source = d->currentSource.data();
    if (!source || row < 0 || column < 0 || d->isExtraColumn(parent))
        return QModelIndex();
    const int sourceColumns = source->columnCount();
    if (column < sourceColumns)
        return QIdentityProxyModel::index(row, column, parent);
    if (column >= sourceColumns + d->extraColumns)
        return QModelIndex();
    if (sourceColumns == 0) {
        // Nothing to anchor a row to: only the top level has rows then.
        if (parent.isValid() || row >= source->rowCount())
            return QModelIndex();
        return createIndex(row, column);
    }
    const QModelIndex first = source->index(row, 0, QIdentityProxyModel::mapToSource(parent));
    if (!first.isValid())
        return QModelIndex();
    return createIndex(row, column, first.internalPointer());
}

QModelIndex ExtraColumnModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || !d->currentSource.data())
        return QModelIndex();
    if (!d->isExtraColumn(child))
        return QIdentityProxyModel::parent(child);
    if (d->sourceColumnCount() == 0)
        return QModelIndex();
    const QModelIndex first =
        QIdentityProxyModel::mapToSource(createIndex(child.row(), 0, child.internalPointer()));
    return mapFromSource(first.parent());
}

QModelIndex ExtraColumnModel::sibling(int row, int column, const QModelIndex &idx) const
{
    if (!idx.isValid())
        return QModelIndex();
    if (row == idx.row() && column == idx.column())
        return idx;
    const int sourceColumns = d->sourceColumnCount();
    if (idx.column() < sourceColumns && column < sourceColumns)
        return QIdentityProxyModel::sibling(row, column, idx);
    return index(row, column, parent(idx));
}

QModelIndex ExtraColumnModel::buddy(const QModelIndex &index) const
{
    if (d->isExtraColumn(index))
        return index;
    return QIdentityProxyModel::buddy(index);
}

int ExtraColumnModel::rowCount(const QModelIndex &parent) const
{
    if (!d->currentSource.data() || d->isExtraColumn(parent))
        return 0;
    return QIdentityProxyModel::rowCount(parent);
}

bool ExtraColumnModel::hasChildren(const QModelIndex &parent) const
{
    if (!d->currentSource.data() || d->isExtraColumn(parent))
        return false;
    return QIdentityProxyModel::hasChildren(parent);
}

bool ExtraColumnModel::canFetchMore(const QModelIndex &parent) const
{
    if (!d->currentSource.data() || d->isExtraColumn(parent))
        return false;
    return QIdentityProxyModel::canFetchMore(parent);
}

void ExtraColumnModel::fetchMore(const QModelIndex &parent)
{
    if (d->currentSource.data() && !d->isExtraColumn(parent))
        QIdentityProxyModel::fetchMore(parent);
}

QVariant ExtraColumnModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !d->currentSource.data() || index.column() >= d->sourceColumnCount())
        return QVariant();
    return d->currentSource.data()->data(QIdentityProxyModel::mapToSource(index), role);
}

bool ExtraColumnModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (d->isExtraColumn(index))
        return false;
    return QIdentityProxyModel::setData(index, value, role);
}

Qt::ItemFlags ExtraColumnModel::flags(const QModelIndex &index) const
{
    if (d->isExtraColumn(index))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QIdentityProxyModel::flags(index);
}

QMap<int, QVariant> ExtraColumnModel::itemData(const QModelIndex &index) const
{
    // Generic for extra cells, so that a subclass's data() for them is seen.
    if (d->isExtraColumn(index))
        return QAbstractItemModel::itemData(index);
    return QIdentityProxyModel::itemData(index);
}

bool ExtraColumnModel::setItemData(const QModelIndex &index, const QMap<int, QVariant> &roles)
{
    if (d->isExtraColumn(index))
        return QAbstractItemModel::setItemData(index, roles);
    return QIdentityProxyModel::setItemData(index, roles);
}

QModelIndexList ExtraColumnModel::match(const QModelIndex &start, int role, const QVariant &value,
                                        int hits, Qt::MatchFlags flags) const
{
    if (d->isExtraColumn(start))
        return QAbstractItemModel::match(start, role, value, hits, flags);
    return QIdentityProxyModel::match(start, role, value, hits, flags);
}

QMimeData *ExtraColumnModel::mimeData(const QModelIndexList &indexes) const
{
    QModelIndexList cells;
    cells.reserve(indexes.size());
    for (const QModelIndex &index : indexes) {
        if (!d->isExtraColumn(index))
            cells.append(index);
    }
    if (cells.isEmpty())
        return nullptr;
    return QIdentityProxyModel::mimeData(cells);
}

bool ExtraColumnModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                       int column, const QModelIndex &parent) const
{
    if (!d->currentSource.data() || d->isExtraColumn(parent))
        return false;
    // Dropped between rows over an extra column: let the source pick the column.
    if (column >= d->sourceColumnCount())
        column = -1;
    return d->currentSource.data()->canDropMimeData(data, action, row, column, mapToSource(parent));
}

bool ExtraColumnModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                    int column, const QModelIndex &parent)
{
    if (!d->currentSource.data() || d->isExtraColumn(parent))
        return false;
    if (column >= d->sourceColumnCount())
        column = -1;
    return d->currentSource.data()->dropMimeData(data, action, row, column, mapToSource(parent));
}

bool ExtraColumnModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // Rows below an extra cell would land at the source's top level.
    if (!d->currentSource || d->isExtraColumn(parent))
        return false;
    return QIdentityProxyModel::insertRows(row, count, parent);
}

bool ExtraColumnModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (!d->currentSource || d->isExtraColumn(parent))
        return false;
    return QIdentityProxyModel::removeRows(row, count, parent);
}

bool ExtraColumnModel::insertColumns(int column, int count, const QModelIndex &parent)
{
    // Up to the first extra column the source's columns grow; the extra columns are fixed.
    if (!d->currentSource || d->isExtraColumn(parent) || column > d->sourceColumnCount())
        return false;
    return QIdentityProxyModel::insertColumns(column, count, parent);
}

bool ExtraColumnModel::removeColumns(int column, int count, const QModelIndex &parent)
{
    if (!d->currentSource || d->isExtraColumn(parent) || column < 0 || count < 0 ||
        column > d->sourceColumnCount() - count)
        return false;
    return QIdentityProxyModel::removeColumns(column, count, parent);
}

void ExtraColumnModel::sort(int column, Qt::SortOrder order)
{
    // Extra cells hold nothing to sort by (a header click on a button column, say).
    if (d->currentSource && column < d->sourceColumnCount())
        QIdentityProxyModel::sort(column, order);
}

QModelIndex ExtraColumnModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (d->isExtraColumn(proxyIndex))
        return QModelIndex();
    return QIdentityProxyModel::mapToSource(proxyIndex);
}

QItemSelection ExtraColumnModel::mapSelectionToSource(const QItemSelection &selection) const
{
    QItemSelection sourceSelection;
    const int sourceColumns = d->sourceColumnCount();
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid() || range.left() >= sourceColumns)
            continue;
        // Cut the extra columns off a range that reaches them (a selected row, say).
        const int right = qMin(range.right(), sourceColumns - 1);
        const QModelIndex topLeft = mapToSource(range.topLeft());
        const QModelIndex bottomRight = mapToSource(index(range.bottom(), right, range.parent()));
        if (topLeft.isValid() && bottomRight.isValid())
            sourceSelection.append(QItemSelectionRange(topLeft, bottomRight));
    }
    return sourceSelection;
}

} // namespace KIV::Common::Widgets::ItemModels
