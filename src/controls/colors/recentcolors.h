#pragma once

// The colours the user chose lately, shared by every colour control of the process, the
// "Recent" row that the palette menus show of them, and the colour dialog they are chosen in.

#include <QColor>
#include <QList>

class QMenu;
class QObject;
class QWidget;

namespace KIV::Common::Widgets::Controls::RecentColors {

/// How many colours the list keeps.
constexpr int Capacity = 8;

/// The list, newest first.
QList<QColor> colors();

/// Replaces the list by `colors` without the invalid ones and repeats, cut to Capacity.
void setColors(const QList<QColor> &colors);

/// Puts a colour the user chose (in a colour dialog, by a drop or a paste) first in the list,
/// once; palette colours and invalid colours are not kept.
void add(const QColor &color);

/// Opens the system colour dialog over `parent` at `current`, with an alpha channel when `alpha`,
/// and gives the colour the user confirmed, put first in the list. Gives an invalid colour when
/// the user cancelled or confirmed the colour the dialog opened at, so that the control changes
/// nothing.
QColor chooseInDialog(QWidget *parent, const QColor &current, bool alpha);

/// Whether the palette menus show the "Recent" row; off until the host turns it on.
bool isShown();
void setShown(bool shown);

/// Makes `menu` show, while the row is on and the list holds colours, a separator and the row
/// "Recent" after its entries, refreshed each time the menu opens. Each swatch of the row is
/// an action whose data is its colour and whose triggered() reaches the slot `member` of `owner`
/// (Qt's string form), as a palette entry's does; the row and its separator are parented to
/// `owner`. Texts are translated in `context`; with `disabled` the swatches cannot be picked.
void addRow(QMenu *menu, QObject *owner, const char *member, const char *context, int swatchSize,
            bool disabled);

} // namespace KIV::Common::Widgets::Controls::RecentColors
