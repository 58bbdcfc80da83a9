#pragma once

// Colours as text: what the colour controls read from drops and the clipboard, and write for
// other programs to read.

#include <QColor>
#include <QString>
#include <QStringView>

namespace KIV::Common::Widgets::Controls {

/// The colour a text names once trimmed, or an invalid colour when it names none. Read are Qt's
/// colour names ("#rgb", "#rrggbb", "#aarrggbb" with alpha first, SVG names such as "teal") and
/// the CSS functions rgb(), rgba(), hsl() and hsla(), comma-separated or in the space-separated
/// form with "/ alpha", with numbers or percentages where CSS allows them and values clamped as
/// CSS clamps them. Never fails on any input; the work is linear in its length.
QColor colorFromText(QStringView text);

/// A colour as "#rrggbb" when it is opaque, otherwise as "rgba(r, g, b, a)" with `a` of at most
/// three decimals; colorFromText() reads either back to the same 8-bit colour, alpha included.
/// Empty for an invalid colour.
QString colorToText(const QColor &color);

} // namespace KIV::Common::Widgets::Controls
