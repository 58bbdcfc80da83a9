#pragma once

// The standard palette shared by every colour picker of the library.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class QMenu;
class QObject;
class QWidget;

namespace KIV::Common::Widgets::Controls {

struct PaletteEntry
{
    QString name;
    QColor color;
};

/// The seventeen palette entries in display order, built afresh on every call, with the names
/// translated in `context` (pass the consumer's staticMetaObject.className(), the context of its
/// tr()); lupdate finds the names in each consumer's context. A name that `context` leaves
/// untranslated falls back to the palette's own context
/// "KIV::Common::Widgets::Controls::StandardPalette", where a translation may give it once.
QVector<PaletteEntry> standardPalette(const char *context);

/// The colour stored in a palette action's data: the QColor it holds or converts to, otherwise an
/// invalid colour.
QColor paletteColor(const QVariant &data);

/// The index of the palette entry of exactly this opaque colour (compared by its RGB value, in
/// whatever colour model it is given), or -1.
int paletteIndex(const QColor &color);

/// How a screen reader names `color` in the texts of `context` (a class's tr() context): the
/// palette entry's translated name for a palette colour, otherwise "#rrggbb"; "transparent" for
/// a fully transparent colour and "#rrggbb, n % opaque" for a translucent one. Empty for an
/// invalid colour.
QString colorDescription(const char *context, const QColor &color);

/// A `size` x `size` swatch of `color` inside a one-pixel frame of `frame`, over a light and dark
/// checkerboard when the colour is translucent, so that white, light colours and transparency
/// all stand out from the menu or list behind them. Drawn in device pixels for a screen scaled
/// by `ratio`, which the pixmap carries.
QPixmap swatchPixmap(const QColor &color, int size, const QColor &frame, qreal ratio = 1.0);

/// swatchPixmap() as an icon, framed in the mid colour of the palette of `shownBy`, the widget
/// that shows the swatch; offered at `size` and, when that is smaller, at the style's small icon
/// size (at which menus draw icons), each drawn when painted at the ratio of the screen.
QIcon swatchIcon(const QColor &color, int size, const QWidget *shownBy);

/// Adds one action per palette colour to `menu`: named in `context`, parented to `owner`, showing
/// `swatch(colour)`, holding its colour as data; triggering one calls `picked` with its colour.
/// The action whose colour is `initial` becomes the menu's default; the default action is the
/// menu's current one whenever the menu opens. The menu closes when any entry fires
/// (closeWhenTriggered()).
void addPaletteActions(QMenu *menu, QObject *owner, const char *context,
                       const std::function<void(const QColor &)> &picked, const QColor &initial,
                       const std::function<QIcon(const QColor &)> &swatch);

/// Closes `menu` when one of its entries fires while it is open, as a pick from the menu closes
/// it: a screen reader fires an entry without the menu's own activation, which closes the menu
/// before the entry fires.
void closeWhenTriggered(QMenu *menu);

/// Makes the palette action of `owner` in `menu` whose colour is `color` the menu's default, which
/// the menu draws in bold; no action is the default when `color` is no palette colour.
void markPaletteColor(QMenu *menu, const QObject *owner, const QColor &color);

} // namespace KIV::Common::Widgets::Controls
