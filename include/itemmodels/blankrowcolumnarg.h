#pragma once

#include <QString>

namespace KIV::Common::Widgets::ItemModels {

/// Describes one column of the blank row of a BlankRowModel: the prompt it shows while empty,
/// whether the user may type into it, and whether the new record needs a value there.
/// Hosts pass one per column, in column order: `{tr("Click to add a name"), true, true}`.
struct BlankRowColumnArg
{
    /// The prompt shown in the empty cell, in light grey.
    QString text;
    /// Whether the user may type into the cell.
    bool editable = false;
    /// Whether the record is inserted only once this cell has a value.
    bool required = false;
};

} // namespace KIV::Common::Widgets::ItemModels
