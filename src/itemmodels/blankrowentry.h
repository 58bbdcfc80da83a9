#pragma once

// What a BlankRowModel shares with the BlankRowTableView and the BlankRowProxyModel above it,
// kept out of the model's public header.

#include <QMap>
#include <QObject>
#include <QPersistentModelIndex>
#include <QString>

class QAbstractItemModel;

namespace KIV::Common::Widgets::ItemModels {

/// The record entered through a BlankRowModel's blank row: the values typed there and not yet
/// stored, and the record they completed while the view's user still types in it (a
/// BlankRowProxyModel shows that record, whatever its filter says, until the user leaves it).
/// A child of its model, so that the view and the proxy find it with of().
class BlankRowEntry : public QObject
{
    Q_OBJECT
public:
    explicit BlankRowEntry(QAbstractItemModel *model);
    ~BlankRowEntry() override;

    /// The entry of `model` if it is a BlankRowModel, otherwise null.
    static BlankRowEntry *of(const QAbstractItemModel *model);

    /// The values typed into the blank row, by column.
    const QMap<int, QString> &typedValues() const { return values; }
    void setTypedValue(int column, const QString &value) { values.insert(column, value); }
    /// Empties the blank row (Escape in the view, or its record stored); false when it was.
    bool discardTypedValues();

    /// Set by the view while it commits an edit of the blank row: a record that edit completes
    /// is held from its insertion on, before a filter sees its values.
    void setHoldInsertedRecord(bool hold) { holdInserted = hold; }
    /// Inserts the completed record as row `row` of `source`, held if the view asked for it.
    bool insertRecord(QAbstractItemModel *source, int row);
    /// The held record's first cell in the model; invalid when none is held.
    QPersistentModelIndex heldRecord() const { return held; }
    /// Whether the model's row `row` is the held record (or being inserted as it).
    bool holdsRecord(int row) const;
    /// Lets proxies filter and sort the held record as any other again.
    void releaseRecord();

Q_SIGNALS:
    /// The typed values were thrown away; the blank row shows its prompts again.
    void typedValuesDiscarded();
    /// The record at the model's row `row` is no longer held.
    void recordReleased(int row);

private:
    QAbstractItemModel *const model;
    QMap<int, QString> values;
    bool holdInserted = false;
    int insertingRow = -1;
    QPersistentModelIndex held;
};

} // namespace KIV::Common::Widgets::ItemModels
