/*
 * Keeps the last top-level row of the source visible whatever the filter says, since a blank entry
 * row sits there, and leaves other rows to the filter of QSortFilterProxyModel.
 */
#include <itemmodels/blankrowproxymodel.h>

namespace KIV::Common::Widgets::ItemModels {

BlankRowProxyModel::BlankRowProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

BlankRowProxyModel::~BlankRowProxyModel() = default;

bool BlankRowProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (source && !sourceParent.isValid() && sourceRow + 1 == source->rowCount())
        return true;
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

} // namespace KIV::Common::Widgets::ItemModels
