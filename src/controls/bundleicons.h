#pragma once

// Icons of the library's own bundle, as the controls show them.

#include <QIcon>
#include <QString>

class QPalette;

namespace KIV::Common::Widgets::Controls::BundleIcons {

/// The icon for the bundle picture at `path` (":/formatting/bold"), shown from its finer "@2x"
/// twin on scaled screens, at its own size in device-independent pixels. The formatting glyphs
/// (bold to align-right) are black ink that a dark palette would swallow: they are drawn in the
/// application palette's button text colour while that palette is dark, decided each time they
/// are painted. Every other picture keeps its own colours. A path without a picture gives a
/// null icon.
QIcon icon(const QString &path);

/// Whether the palette is a dark one: its window darker than the text on it.
bool isDark(const QPalette &palette);

} // namespace KIV::Common::Widgets::Controls::BundleIcons
