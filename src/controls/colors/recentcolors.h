#pragma once

// The colours the user chose lately, shared by every colour control of the process, the
// "Recent" row that the palette menus show of them, and the colour dialog they are chosen in.

#include <QColor>
#include <QList>

#include <functional>
#include <optional>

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
/// and gives the colour the user confirmed, put first in the list. Gives nothing when the user
/// cancelled or confirmed the colour the dialog opened at, so that the control neither changes
/// nor reports a pick.
std::optional<QColor> chooseInDialog(QWidget *parent, const QColor &current, bool alpha);

/// Whether the palette menus show the "Recent" row; off until the host turns it on.
bool isShown();
void setShown(bool shown);

/// Makes `menu` show, while the row is on and the list holds colours, a separator and the row
/// "Recent" after its entries, refreshed each time the menu opens. Picking a swatch of the row
/// calls `picked` with its colour, as a palette entry does; the row and its separator are
/// parented to `owner`. Texts are translated in `context`; with `disabled` the swatches cannot
/// be picked.
void addRow(QMenu *menu, QObject *owner, const std::function<void(const QColor &)> &picked,
            const char *context, int swatchSize, bool disabled);

} // namespace KIV::Common::Widgets::Controls::RecentColors
