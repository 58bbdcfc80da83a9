/*
 * Tracks one record at a time from typed values to release. While insertRecord runs, holdsRecord
 * knows the row by number, since slots may ask before an index is stored. Afterwards a persistent
 * index follows the row through moves until releaseRecord clears it.
 */
#include "blankrowentry.h"

#include <QAbstractItemModel>

namespace KIV::Common::Widgets::ItemModels {

BlankRowEntry::BlankRowEntry(QAbstractItemModel *model)
    : QObject(model)
    , model(model)
{}

BlankRowEntry::~BlankRowEntry() = default;

BlankRowEntry *BlankRowEntry::of(const QAbstractItemModel *model)
{
    // Only a BlankRowModel makes one, as its direct child.
    return model ? model->findChild<BlankRowEntry *>(QString(), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

bool BlankRowEntry::discardTypedValues()
{
    if (values.isEmpty())
        return false;
    values.clear();
    Q_EMIT typedValuesDiscarded();
    return true;
}

bool BlankRowEntry::insertRecord(QAbstractItemModel *source, int row)
{
    // The view's record: shown from its insertion on, before a filter sees its values.
    if (holdInserted) {
        releaseRecord();
        insertingRow = row;
    }
    const bool inserted = source->insertRow(row);
    if (inserted && insertingRow == row)
        held = model->index(row, 0);
    // Reset after a failed insertion too, or holdsRecord would keep matching that row.
    insertingRow = -1;
    return inserted;
}

bool BlankRowEntry::holdsRecord(int row) const
{
    return row == insertingRow || (held.isValid() && held.row() == row);
}

void BlankRowEntry::releaseRecord()
{
    if (!held.isValid())
        return;
    // The index is cleared before the signal, so a slot that filters the row again gets false from
    // holdsRecord.
    const int row = held.row();
    held = QPersistentModelIndex();
    Q_EMIT recordReleased(row);
}

} // namespace KIV::Common::Widgets::ItemModels
