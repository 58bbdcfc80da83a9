#include <itemmodels/blankrowproxymodel.h>

#include <itemmodels/blankrowmodel.h>

namespace KIV::Common::Widgets::ItemModels {

BlankRowProxyModel::BlankRowProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

BlankRowProxyModel::~BlankRowProxyModel() = default;

bool BlankRowProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (source && !sourceParent.isValid()) {
        if (sourceRow + 1 == source->rowCount())
            return true;
        // The record the user is typing stays until the user leaves it.
        const auto *blank = qobject_cast<const BlankRowModel *>(source);
        if (blank && blank->holdsRecord(sourceRow))
            return true;
    }
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

} // namespace KIV::Common::Widgets::ItemModels
