#include <itemmodels/blankrowproxymodel.h>

#include "blankrowentry.h"

#include <QPointer>

namespace KIV::Common::Widgets::ItemModels {

class BlankRowProxyModelPrivate
{
public:
    // The entry of the BlankRowModel below, looked up once per source rather than per row.
    QPointer<const BlankRowEntry> entry;
};

BlankRowProxyModel::BlankRowProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
    , d(std::make_unique<BlankRowProxyModelPrivate>())
{
    connect(this, &QAbstractProxyModel::sourceModelChanged, this,
            [this] { d->entry = BlankRowEntry::of(sourceModel()); });
}

BlankRowProxyModel::~BlankRowProxyModel() = default;

bool BlankRowProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (source && !sourceParent.isValid()) {
        if (sourceRow + 1 == source->rowCount())
            return true;
        // The record the user is typing stays until the user leaves it.
        const BlankRowEntry *entry = d->entry.data();
        if (entry && entry->holdsRecord(sourceRow))
            return true;
    }
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

} // namespace KIV::Common::Widgets::ItemModels
