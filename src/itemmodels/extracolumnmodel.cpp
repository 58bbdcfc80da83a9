/*
 * Passes a source model through and appends a fixed number of columns that have no source cells.
 * The two kinds of cell are told apart by isExtraColumn(): source cells go to QIdentityProxyModel,
 * while extra cells are answered here or refused. An extra cell is empty unless a subclass
 * overrides data(). When the source changes its layout, sourceLayoutAboutToBeChanged() records
 * what the persistent indexes point at and sourceLayoutChanged() moves them, with layoutChange
 * carrying the record from one to the other.
 */
#include <itemmodels/extracolumnmodel.h>

#include "logging.h"
#include "proxylayout.h"

#include <QItemSelection>

namespace KIV::Common::Widgets::ItemModels {

// For a cell of this model's own, `sourceIndexes` holds the first source cell of its row.
struct ExtraColumnModel::LayoutChange : ProxyLayoutChange
{};

// An extra cell is an index of this model in a column at or beyond the source's columns. Its
// internal pointer is that of the source index in column 0 of the same row, so that the
// row's parent can be found again without a source cell of its own.

ExtraColumnModel::ExtraColumnModel(int extraColumns, QObject *parent)
    : QIdentityProxyModel(parent)
    , extraColumns(qMax(1, extraColumns))
{
    // This tests the parameter, not the member of the same name: asked for 0, the member is
    // already 1 and the warning still reports 0.
    if (extraColumns < 1)
        qCWarning(lcCommonWidgets, "ExtraColumnModel: %d extra columns asked for; adding one",
                  extraColumns);
}

// Defaulted here because LayoutChange is a complete type only in this file, and the smart pointer
// that owns one needs that to delete it.
ExtraColumnModel::~ExtraColumnModel() = default;

void ExtraColumnModel::setSourceModel(QAbstractItemModel *sourceModel)
{
    // Read first, because the next call is handed currentSource along with the new model, and
    // relayStructureEnds() needs the old source as well.
    QAbstractItemModel *previous = currentSource.data();
    setSourceWithOwnLayoutHandling<ExtraColumnModel, QIdentityProxyModel>(
        this, currentSource, sourceModel, &ExtraColumnModel::sourceLayoutAboutToBeChanged,
        &ExtraColumnModel::sourceLayoutChanged);
    relayStructureEnds(this, previous, sourceModel,
                       {&ExtraColumnModel::endInsertRows, &ExtraColumnModel::endRemoveRows,
                        &ExtraColumnModel::endInsertColumns, &ExtraColumnModel::endRemoveColumns});
}

int ExtraColumnModel::sourceColumnCount() const
{
    // Counted afresh at the top level on each call, so the boundary moves with the source: when it
    // grows from three columns to four, the first extra column moves from 3 to 4.
    const QAbstractItemModel *source = currentSource.data();
    return source ? source->columnCount() : 0;
}

bool ExtraColumnModel::isExtraColumn(const QModelIndex &index) const
{
    // The invalid index is not an extra cell, so the root passes the isExtraColumn(parent) guards
    // in the other methods.
    return index.isValid() && index.model() == this && index.column() >= sourceColumnCount();
}

int ExtraColumnModel::columnCount(const QModelIndex &parent) const
{
    // Each level is given the top level's width, which is why a column number alone tells an extra
    // cell from a source cell.
    Q_UNUSED(parent)
    if (!currentSource.data())
        return 0;
    return currentSource.data()->columnCount() + extraColumns;
}

QVariant ExtraColumnModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!currentSource.data())
        return QVariant();
    // Without this, a source with the default headerData() would answer with a number: over three
    // source columns, section 3 would be titled 4. Other roles still reach the source.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= sourceColumnCount())
        return QVariant();
    return QIdentityProxyModel::headerData(section, orientation, role);
}

QModelIndex ExtraColumnModel::index(int row, int column, const QModelIndex &parent) const
{
    const QAbstractItemModel *source = currentSource.data();
    if (!source || row < 0 || column < 0 || isExtraColumn(parent))
        return QModelIndex();
    const int sourceColumns = source->columnCount();
    if (column < sourceColumns)
        return QIdentityProxyModel::index(row, column, parent);
    // With three source columns and two extra ones, columns 3 and 4 are built below and 5 is
    // refused.
    if (column >= sourceColumns + extraColumns)
        return QModelIndex();
    if (sourceColumns == 0) {
        // Nothing to anchor a row to: only the top level has rows then.
        if (parent.isValid() || row >= source->rowCount())
            return QModelIndex();
        return createIndex(row, column);
    }
    // The source checks the row for us: if it has no cell in column 0 there, the extra cell does
    // not exist either.
    const QModelIndex first = source->index(row, 0, QIdentityProxyModel::mapToSource(parent));
    if (!first.isValid())
        return QModelIndex();
    return createIndex(row, column, first.internalPointer());
}

QModelIndex ExtraColumnModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || !currentSource.data())
        return QModelIndex();
    if (!isExtraColumn(child))
        return QIdentityProxyModel::parent(child);
    if (sourceColumnCount() == 0)
        return QModelIndex();
    // Rebuilds the proxy index of column 0 from the row and the borrowed pointer. The base mapping
    // turns that into a real source index, whose parent the source can tell.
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
    const int sourceColumns = sourceColumnCount();
    // The base class can only step between source cells. If either end is an extra cell, the way
    // goes through parent() and index(), which handle both kinds.
    if (idx.column() < sourceColumns && column < sourceColumns)
        return QIdentityProxyModel::sibling(row, column, idx);
    return index(row, column, parent(idx));
}

QModelIndex ExtraColumnModel::buddy(const QModelIndex &index) const
{
    if (isExtraColumn(index))
        return index;
    return QIdentityProxyModel::buddy(index);
}

int ExtraColumnModel::rowCount(const QModelIndex &parent) const
{
    // An extra cell maps to the invalid index, which the source takes for its root. Without this
    // guard each extra cell would seem to contain all the top-level rows again, without end. The
    // same holds for hasChildren(), canFetchMore() and fetchMore().
    if (!currentSource.data() || isExtraColumn(parent))
        return 0;
    return QIdentityProxyModel::rowCount(parent);
}

bool ExtraColumnModel::hasChildren(const QModelIndex &parent) const
{
    if (!currentSource.data() || isExtraColumn(parent))
        return false;
    return QIdentityProxyModel::hasChildren(parent);
}

bool ExtraColumnModel::canFetchMore(const QModelIndex &parent) const
{
    if (!currentSource.data() || isExtraColumn(parent))
        return false;
    return QIdentityProxyModel::canFetchMore(parent);
}

void ExtraColumnModel::fetchMore(const QModelIndex &parent)
{
    if (currentSource.data() && !isExtraColumn(parent))
        QIdentityProxyModel::fetchMore(parent);
}

QVariant ExtraColumnModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !currentSource.data() || index.column() >= sourceColumnCount())
        return QVariant();
    return currentSource.data()->data(QIdentityProxyModel::mapToSource(index), role);
}

bool ExtraColumnModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (isExtraColumn(index))
        return false;
    return QIdentityProxyModel::setData(index, value, role);
}

Qt::ItemFlags ExtraColumnModel::flags(const QModelIndex &index) const
{
    if (isExtraColumn(index))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QIdentityProxyModel::flags(index);
}

QMap<int, QVariant> ExtraColumnModel::itemData(const QModelIndex &index) const
{
    // Generic for extra cells, so that a subclass's data() for them is seen.
    if (isExtraColumn(index))
        return QAbstractItemModel::itemData(index);
    return QIdentityProxyModel::itemData(index);
}

bool ExtraColumnModel::setItemData(const QModelIndex &index, const QMap<int, QVariant> &roles)
{
    // The generic version calls the virtual setData() for the roles given, so it fails for extra
    // cells unless a subclass accepts them there.
    if (isExtraColumn(index))
        return QAbstractItemModel::setItemData(index, roles);
    return QIdentityProxyModel::setItemData(index, roles);
}

QModelIndexList ExtraColumnModel::match(const QModelIndex &start, int role, const QVariant &value,
                                        int hits, Qt::MatchFlags flags) const
{
    // The base class searches in the source, where an extra cell has no place to start from. The
    // generic search walks this model's own index() and data() instead.
    if (isExtraColumn(start))
        return QAbstractItemModel::match(start, role, value, hits, flags);
    return QIdentityProxyModel::match(start, role, value, hits, flags);
}

QMimeData *ExtraColumnModel::mimeData(const QModelIndexList &indexes) const
{
    // Extra cells would reach the source as invalid indexes, so a dragged row carries just its
    // source cells. Null tells the caller that nothing can be dragged.
    QModelIndexList cells;
    cells.reserve(indexes.size());
    for (const QModelIndex &index : indexes) {
        if (!isExtraColumn(index))
            cells.append(index);
    }
    if (cells.isEmpty())
        return nullptr;
    return QIdentityProxyModel::mimeData(cells);
}

bool ExtraColumnModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                       int column, const QModelIndex &parent) const
{
    if (!currentSource.data() || isExtraColumn(parent))
        return false;
    // Dropped between rows over an extra column: let the source pick the column.
    if (column >= sourceColumnCount())
        column = -1;
    return currentSource.data()->canDropMimeData(data, action, row, column, mapToSource(parent));
}

bool ExtraColumnModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                    int column, const QModelIndex &parent)
{
    if (!currentSource.data() || isExtraColumn(parent))
        return false;
    // Must adjust the column as canDropMimeData() does, so that the source is asked about the same
    // target that it then receives.
    if (column >= sourceColumnCount())
        column = -1;
    return currentSource.data()->dropMimeData(data, action, row, column, mapToSource(parent));
}

bool ExtraColumnModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // Rows below an extra cell would land at the source's top level.
    if (!currentSource || isExtraColumn(parent))
        return false;
    return QIdentityProxyModel::insertRows(row, count, parent);
}

bool ExtraColumnModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // Below an extra cell the parent would map to the root, and the source would remove its
    // top-level rows instead.
    if (!currentSource || isExtraColumn(parent))
        return false;
    return QIdentityProxyModel::removeRows(row, count, parent);
}

bool ExtraColumnModel::insertColumns(int column, int count, const QModelIndex &parent)
{
    // Up to the first extra column the source's columns grow; the extra columns are fixed.
    if (!currentSource || isExtraColumn(parent) || column > sourceColumnCount())
        return false;
    return QIdentityProxyModel::insertColumns(column, count, parent);
}

bool ExtraColumnModel::removeColumns(int column, int count, const QModelIndex &parent)
{
    // Refuses a range that reaches an extra column. Of three source columns, two can be removed
    // from column 1 (1 > 3 - 2 is false) but not from column 2. Subtracting the count, already
    // known not to be negative, cannot overflow as adding it to the column could.
    if (!currentSource || isExtraColumn(parent) || column < 0 || count < 0 ||
        column > sourceColumnCount() - count)
        return false;
    return QIdentityProxyModel::removeColumns(column, count, parent);
}

// A column of -1, with which a sorting proxy is told to return to source order, still passes
// through.
void ExtraColumnModel::sort(int column, Qt::SortOrder order)
{
    // Extra cells hold nothing to sort by (a header click on a button column, say).
    if (currentSource && column < sourceColumnCount())
        QIdentityProxyModel::sort(column, order);
}

QModelIndex ExtraColumnModel::mapToSource(const QModelIndex &proxyIndex) const
{
    // The result is the same as for the root, so callers must rule out an extra parent before they
    // map it. Code that needs the row of an extra cell maps its column 0 through the base class
    // instead.
    if (isExtraColumn(proxyIndex))
        return QModelIndex();
    return QIdentityProxyModel::mapToSource(proxyIndex);
}

QItemSelection ExtraColumnModel::mapSelectionToSource(const QItemSelection &selection) const
{
    QItemSelection sourceSelection;
    const int sourceColumns = sourceColumnCount();
    for (const QItemSelectionRange &range : selection) {
        // A range that starts in the extra columns has no source part. Past this check the left
        // edge is a source column, so the right edge computed below never falls left of it.
        if (!range.isValid() || range.left() >= sourceColumns)
            continue;
        // Cut the extra columns off a range that reaches them (a selected row, say).
        const int right = qMin(range.right(), sourceColumns - 1);
        // Over three source columns, a range across columns 1 to 4 is cut to 1 to 2 before both
        // corners are mapped.
        const QModelIndex topLeft = mapToSource(range.topLeft());
        const QModelIndex bottomRight = mapToSource(index(range.bottom(), right, range.parent()));
        if (topLeft.isValid() && bottomRight.isValid())
            sourceSelection.append(QItemSelectionRange(topLeft, bottomRight));
    }
    return sourceSelection;
}

void ExtraColumnModel::sourceLayoutAboutToBeChanged(
    const QList<QPersistentModelIndex> &sourceParents, QAbstractItemModel::LayoutChangeHint hint)
{
    // Emitted before the persistent indexes are listed, because listeners may create more of them
    // in response, and those must be moved too.
    Q_EMIT layoutAboutToBeChanged(mapParents(this, sourceParents), hint);
    layoutChange = std::make_unique<LayoutChange>();
    // Without source columns there is no first cell to follow, so the recorded source index stays
    // invalid and the persistent extra cell becomes invalid after the change.
    const bool anchored = sourceColumnCount() > 0;
    const QModelIndexList persistent = persistentIndexList();
    for (const QModelIndex &proxyIndex : persistent) {
        const bool extra = isExtraColumn(proxyIndex);
        QModelIndex sourceIndex;
        if (!extra)
            sourceIndex = QIdentityProxyModel::mapToSource(proxyIndex);
        else if (anchored)
            sourceIndex = QIdentityProxyModel::mapToSource(
                createIndex(proxyIndex.row(), 0, proxyIndex.internalPointer()));
        // The three lists run in parallel, one entry for each persistent index. The source index
        // is stored as persistent so that the source itself moves it; column -1 marks an ordinary
        // cell.
        layoutChange->proxyIndexes << proxyIndex;
        layoutChange->sourceIndexes << QPersistentModelIndex(sourceIndex);
        layoutChange->columns << (extra ? proxyIndex.column() : -1);
    }
}

void ExtraColumnModel::sourceLayoutChanged(const QList<QPersistentModelIndex> &sourceParents,
                                           QAbstractItemModel::LayoutChangeHint hint)
{
    // Null when no announcement came before this call; then the signal is just passed on.
    if (layoutChange) {
        for (int i = 0; i < layoutChange->proxyIndexes.size(); ++i) {
            const int column = layoutChange->columns.at(i);
            QModelIndex moved = mapFromSource(layoutChange->sourceIndexes.at(i));
            // An extra cell follows the first source cell of its row.
            if (column >= 0)
                moved =
                    moved.isValid() ? index(moved.row(), column, moved.parent()) : QModelIndex();
            // With three source columns, an extra cell at row 2, column 4 follows source cell (2,
            // 0): if that moves to row 0, the extra cell becomes (0, 4). If the row is gone, the
            // persistent index turns invalid.
            changePersistentIndex(layoutChange->proxyIndexes.at(i), moved);
        }
        layoutChange.reset();
    }
    // Comes last, since listeners read their persistent indexes on this signal and must find them
    // already moved.
    Q_EMIT layoutChanged(mapParents(this, sourceParents), hint);
}

} // namespace KIV::Common::Widgets::ItemModels
