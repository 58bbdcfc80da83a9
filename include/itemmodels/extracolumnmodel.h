#pragma once

#include <kivcommonwidgets_export.h>

#include <QIdentityProxyModel>

#include <memory>

namespace KIV::Common::Widgets::ItemModels {

class ExtraColumnModelPrivate;

/// An identity proxy that adds a fixed number of columns after the source's columns, for
/// cells that have no source value such as push buttons (see ButtonItemDelegate). The extra
/// cells are enabled and selectable, hold no data and have no header text; a host that wants
/// data there overrides data().
class KIVCOMMONWIDGETS_EXPORT ExtraColumnModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    /// A model adding `extraColumns` columns (at least one; a smaller number is reported in the
    /// kiv.commonwidgets log and taken as one) after those of the source set with
    /// setSourceModel().
    explicit ExtraColumnModel(int extraColumns, QObject *parent = nullptr);
    ~ExtraColumnModel() override;

    /// Shows `sourceModel` with the extra columns after its own.
    void setSourceModel(QAbstractItemModel *sourceModel) override;
    /// The source's columns plus the extra ones.
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    /// The source's headers; none for the extra columns.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Extra cells are indexes of this model with no source cell behind them.
    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    // QObject's parent() too, which the one above would hide, as Qt's own models have it.
    using QObject::parent;
    QModelIndex sibling(int row, int column, const QModelIndex &idx) const override;
    QModelIndex buddy(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QMap<int, QVariant> itemData(const QModelIndex &index) const override;
    bool setItemData(const QModelIndex &index, const QMap<int, QVariant> &roles) override;
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith |
                                                                Qt::MatchWrap)) const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QItemSelection mapSelectionToSource(const QItemSelection &selection) const override;

private:
    const std::unique_ptr<ExtraColumnModelPrivate> d;
};

} // namespace KIV::Common::Widgets::ItemModels
