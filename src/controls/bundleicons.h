#pragma once

// Icons of the library's own bundle, as the controls show them.

#include <QIcon>
#include <QString>

#include <functional>

class QPainter;
class QPalette;

namespace KIV::Common::Widgets::Controls::BundleIcons {

/// The icon for the bundle picture at `path` (":/formatting/bold"), shown from its finer "@2x"
/// twin on scaled screens, at its own size in device-independent pixels. The formatting glyphs
/// (bold to align-right) are black ink that a dark palette would swallow: they are drawn in the
/// application palette's button text colour while that palette is dark, decided each time they
/// are painted. Every other picture keeps its own colours. A path without a picture gives a
/// null icon.
QIcon icon(const QString &path);

/// icon() with `paintOver` drawing over the picture each time it is made, on a painter in the
/// 1x picture's own pixel coordinates scaled to the pixels being made, so that what it adds is
/// as fine as the picture at every scale. A path without a picture gives a null icon.
QIcon icon(const QString &path, const std::function<void(QPainter *)> &paintOver);

/// Whether the palette is a dark one: its window darker than the text on it.
bool isDark(const QPalette &palette);

} // namespace KIV::Common::Widgets::Controls::BundleIcons
