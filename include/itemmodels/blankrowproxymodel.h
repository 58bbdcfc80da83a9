#pragma once

#include <kivcommonwidgets_export.h>

#include <QSortFilterProxyModel>

#include <memory>

namespace KIV::Common::Widgets::ItemModels {

class BlankRowProxyModelPrivate;

/// A sort/filter proxy for the top of a BlankRowModel: the last row of its source (the blank
/// row) is always accepted, so the user can add a record while a filter is set, and so is the
/// record the user is typing in a BlankRowTableView, until the user leaves it. Sorting treats
/// those rows like any other.
class KIVCOMMONWIDGETS_EXPORT BlankRowProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    /// A proxy to put over a BlankRowModel with setSourceModel().
    explicit BlankRowProxyModel(QObject *parent = nullptr);
    ~BlankRowProxyModel() override;

protected:
    /// Accepts the last source row always, the record being typed while it is, any other as
    /// QSortFilterProxyModel does.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    const std::unique_ptr<BlankRowProxyModelPrivate> d;
};

} // namespace KIV::Common::Widgets::ItemModels
