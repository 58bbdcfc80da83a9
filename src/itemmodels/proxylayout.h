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
/// layout signals to the proxy's own handlers instead of the identity proxy's.
template <class Proxy, class Base>
void setSourceWithOwnLayoutHandling(
    Proxy *proxy, QPointer<QAbstractItemModel> &current, QAbstractItemModel *source,
    void (Proxy::*aboutToBeChanged)(const QList<QPersistentModelIndex> &,
                                    QAbstractItemModel::LayoutChangeHint),
    void (Proxy::*changed)(const QList<QPersistentModelIndex> &,
                           QAbstractItemModel::LayoutChangeHint))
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

} // namespace KIV::Common::Widgets::ItemModels
