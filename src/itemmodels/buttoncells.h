#pragma once

// What the library's table views tell a screen reader about the push buttons that a
// ButtonItemDelegate draws in their cells, kept out of the delegate's public header.

#include <QString>

class QAbstractItemDelegate;
class QAbstractItemView;
class QModelIndex;

namespace KIV::Common::Widgets::ButtonCells {

/// The delegate `view` paints `index` with, picked as QAbstractItemView picks it.
QAbstractItemDelegate *delegateFor(const QAbstractItemView *view, const QModelIndex &index);

/// Whether the delegate `view` paints `index` with is a ButtonItemDelegate that shows a button
/// there.
bool hasButton(const QAbstractItemView *view, const QModelIndex &index);
/// The text of that button, without mnemonic marks; empty where there is no button (or it
/// shows only an icon).
QString buttonText(const QAbstractItemView *view, const QModelIndex &index);
/// Clicks that button as a left click on it would, once control is back in the event loop (a
/// host's slot may delete the row, and with it whatever asked for the click). False where there
/// is no button.
bool click(const QAbstractItemView *view, const QModelIndex &index);

} // namespace KIV::Common::Widgets::ButtonCells
