#pragma once

// Layout-change handling shared by the proxies whose extra cells (a blank row, extra columns)
// have no source cell. QIdentityProxyModel drops persistent indexes without a source cell on a
// source layout change, so these proxies take the source's layout signals over themselves.

#include <QAbstractProxyModel>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>

namespace KIV::Common::Widgets::ItemModels {

/// The persistent indexes of a proxy across one source layout change.
struct ProxyLayoutChange
{
    QModelIndexList proxyIndexes;
    // Per proxy index its source cell, or what stands in for it for a cell of the proxy's own.
    QList<QPersistentModelIndex> sourceIndexes;
    QList<int> columns; // the column of a cell of the proxy's own, otherwise -1
};

/// The source layout signal's parents as the proxy's.
inline QList<QPersistentModelIndex> mapParents(const QAbstractProxyModel *proxy,
                                               const QList<QPersistentModelIndex> &sourceParents)
{
    QList<QPersistentModelIndex> parents;
    parents.reserve(sourceParents.size());
    for (const QPersistentModelIndex &parent : sourceParents)
        parents << QPersistentModelIndex(parent.isValid() ? proxy->mapFromSource(parent)
                                                          : QModelIndex());
    return parents;
}

/// Sets `source` on the identity proxy `proxy` (remembered in `current`) and routes the source's
/// layout signals to `aboutToBeChanged` and `changed` instead of the identity proxy's handlers.
/// The proxy passes lambdas of its own, which may move its persistent indexes.
template <class Base, class Proxy, class AboutToBeChanged, class Changed>
void setSourceWithOwnLayoutHandling(Proxy *proxy, QPointer<QAbstractItemModel> &current,
                                    QAbstractItemModel *source, AboutToBeChanged aboutToBeChanged,
                                    Changed changed)
{
    if (current) {
        QObject::disconnect(current, &QAbstractItemModel::layoutAboutToBeChanged, proxy, nullptr);
        QObject::disconnect(current, &QAbstractItemModel::layoutChanged, proxy, nullptr);
    }
    current = source;
    proxy->Base::setSourceModel(source);
    if (!source)
        return;
    QObject::disconnect(source, &QAbstractItemModel::layoutAboutToBeChanged, proxy, nullptr);
    QObject::disconnect(source, &QAbstractItemModel::layoutChanged, proxy, nullptr);
    QObject::connect(source, &QAbstractItemModel::layoutAboutToBeChanged, proxy, aboutToBeChanged);
    QObject::connect(source, &QAbstractItemModel::layoutChanged, proxy, changed);
}

/// The ends of a model's structure changes (endInsertRows, endRemoveRows, endInsertColumns,
/// endRemoveColumns), named by the proxy that may call them.
struct StructureEnds
{
    void (QAbstractItemModel::*rowsInserted)();
    void (QAbstractItemModel::*rowsRemoved)();
    void (QAbstractItemModel::*columnsInserted)();
    void (QAbstractItemModel::*columnsRemoved)();
};

/// Makes the identity proxy `proxy` end the source's row and column insertions and removals
/// itself, in place of QAbstractProxyModel's handlers; `previous` loses those connections.
///
/// When a source's rows or columns go from or to none, Qt 6.4's QAbstractProxyModel answers
/// these signals with a headerDataChanged() of its own before QIdentityProxyModel announces the
/// change. A sort/filter proxy queried in that gap maps the cells the proxy adds (a blank row,
/// extra columns) where source cells now stand, then moves two mappings onto one index and
/// corrupts its table. The proxies' header data is the source's, which announces its own
/// changes, so only the structure change is passed on.
inline void relayStructureEnds(QAbstractItemModel *proxy, QAbstractItemModel *previous,
                               QAbstractItemModel *source, const StructureEnds &ends)
{
    const auto disconnectEnds = [proxy](QAbstractItemModel *model) {
        QObject::disconnect(model, &QAbstractItemModel::rowsInserted, proxy, nullptr);
        QObject::disconnect(model, &QAbstractItemModel::rowsRemoved, proxy, nullptr);
        QObject::disconnect(model, &QAbstractItemModel::columnsInserted, proxy, nullptr);
        QObject::disconnect(model, &QAbstractItemModel::columnsRemoved, proxy, nullptr);
    };
    if (previous && previous != source)
        disconnectEnds(previous);
    if (!source)
        return;
    disconnectEnds(source);
    QObject::connect(source, &QAbstractItemModel::rowsInserted, proxy,
                     [proxy, end = ends.rowsInserted] { (proxy->*end)(); });
    QObject::connect(source, &QAbstractItemModel::rowsRemoved, proxy,
                     [proxy, end = ends.rowsRemoved] { (proxy->*end)(); });
    QObject::connect(source, &QAbstractItemModel::columnsInserted, proxy,
                     [proxy, end = ends.columnsInserted] { (proxy->*end)(); });
    QObject::connect(source, &QAbstractItemModel::columnsRemoved, proxy,
                     [proxy, end = ends.columnsRemoved] { (proxy->*end)(); });
}

} // namespace KIV::Common::Widgets::ItemModels
