#pragma once

// The standard palette shared by every colour picker of the library.

#include <QColor>
#include <QIcon>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class QMenu;
class QObject;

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

/// A square swatch filled with `color` and no border (`size` x `size` pixels).
QIcon filledSwatch(const QColor &color, int size);

/// A square swatch painted by a pen-less rectangle over a transparent pixmap, so colours with
/// alpha show what lies behind them instead of uninitialised pixels.
QIcon paintedSwatch(const QColor &color, int size);

/// Adds one action per palette colour to `menu`: named in `context`, parented to `owner`, showing
/// `swatch(colour)`, holding its colour as data, its triggered() connected to the slot `member` of
/// `owner` (Qt's string form). The action whose colour is `initial` becomes the menu's default.
void addPaletteActions(QMenu *menu, QObject *owner, const char *context, const char *member,
                       const QColor &initial, const std::function<QIcon(const QColor &)> &swatch);

} // namespace KIV::Common::Widgets::Controls
