#pragma once

#include <itemmodels/blankrowcolumnarg.h>
#include <kivcommonwidgets_export.h>

#include <QIdentityProxyModel>
#include <QList>
#include <QMap>

#include <memory>

namespace KIV::Common::Widgets::ItemModels {

class BlankRowModelPrivate;

/// An identity proxy over a flat (list or table) model that ends in a blank row where the user
/// types a new record. The blank row shows each column's prompt in light grey; what is typed
/// there is held in the proxy until every required column has a value, then one row is
/// appended to the source and filled. If the source refuses the insertion, a value or the
/// submit of the new row, the row is removed again and the typed values stay in the blank row.
/// Every refusal of the source is reported by editRefused(), so that the host can say why.
/// A source that loads rows lazily (a QSqlTableModel on SQLite) should be loaded fully
/// (fetchMore() while canFetchMore()), so that the blank row is the last row of the table.
///
///     const QList<BlankRowColumnArg> columns = {{tr("Add a name"), true, true},
///                                                {tr("Add an e-mail"), true, true}};
///     auto *blank = new BlankRowModel(columns, this);
///     blank->setSourceModel(contacts);
///     view->setModel(blank);
class KIVCOMMONWIDGETS_EXPORT BlankRowModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    /// A model whose blank row has one cell per entry of `columns`; set the source with
    /// setSourceModel().
    explicit BlankRowModel(const QList<BlankRowColumnArg> &columns, QObject *parent = nullptr);
    ~BlankRowModel() override;

    /// Shows `sourceModel` followed by the blank row.
    void setSourceModel(QAbstractItemModel *sourceModel) override;
    /// The source's rows; at the top level one more, the blank row.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    /// The source's data; in the blank row the typed value, or the column's prompt while empty.
    /// A screen reader gets such a prompt as the cell's description (Qt::AccessibleDescriptionRole)
    /// and "Blank" as its name (Qt::AccessibleTextRole), so that it is not read as data.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /// The source's flags; in the blank row, editable only where the column allows it.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /// Writes to the source; in the blank row it keeps the value until the record is complete
    /// and then inserts it into the source.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    /// Submits the source's edits; if the source refuses them, it is told to revert() them, so
    /// that its cells show what it holds again.
    bool submit() override;

    // The blank row has no source cell behind it; these keep it out of the source.
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    // QObject's parent() too, which the one above would hide, as Qt's own models have it.
    using QObject::parent;
    QModelIndex sibling(int row, int column, const QModelIndex &idx) const override;
    QModelIndex buddy(const QModelIndex &index) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QMap<int, QVariant> itemData(const QModelIndex &index) const override;
    bool setItemData(const QModelIndex &index, const QMap<int, QVariant> &roles) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith |
                                                                Qt::MatchWrap)) const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QItemSelection mapSelectionToSource(const QItemSelection &selection) const override;

Q_SIGNALS:
    /// The source refused an edit: a value of a record, the submit() of a record's edits, or
    /// a record completed in the blank row. `index` is the cell of this model whose edit was
    /// refused; for a submit(), the record's cell edited last through this model since the
    /// previous submit() (invalid when there is none). The source's reason, where it keeps one
    /// (QSqlTableModel::lastError()), is there to read when this is emitted. By then a source
    /// left holding the refused value has been told to revert() it; a refused new record stays
    /// typed in the blank row.
    void editRefused(const QModelIndex &index);

private:
    const std::unique_ptr<BlankRowModelPrivate> d;
};

} // namespace KIV::Common::Widgets::ItemModels
