#pragma once

// Painting steps shared by the pickers that draw value samples (line, weight, brush, arrow).

class QComboBox;
class QPainter;
class QRect;
class QStyleOptionViewItem;

namespace KIV::Common::Widgets::Controls::SamplePainting {

/// Width below which a picker's list is widened, so that its samples stay readable.
constexpr int MinimumPopupWidth = 80;

/// Draws a list row's background and selection only, so that a sample drawn next stays visible
/// on the highlighted row. `option` is already initialised for the item.
void drawRowBackground(QPainter *painter, const QStyleOptionViewItem &option);

/// Draws a list row's text, icon, check box and focus frame over what is already painted,
/// without filling the background or the selection again.
void drawRowForeground(QPainter *painter, const QStyleOptionViewItem &option);

/// Draws a horizontal line from (x1, y) to (x2, y) with the painter's pen. A thin solid line on
/// an unscaled, unsmoothed painter is filled as a rectangle, which gives the same pixels as the
/// pen would and is many times faster than Qt's one-pixel line drawing.
void drawHorizontalLine(QPainter *painter, int x1, int x2, int y);

/// Gives a combo narrower than MinimumPopupWidth a list at least that wide; a minimum rather
/// than a fixed width, so the list still follows the combo when it is widened later.
void widenNarrowPopup(QComboBox *combo);

} // namespace KIV::Common::Widgets::Controls::SamplePainting
