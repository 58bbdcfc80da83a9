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

/// Gives a combo narrower than MinimumPopupWidth a list at least that wide; a minimum rather
/// than a fixed width, so the list still follows the combo when it is widened later.
void widenNarrowPopup(QComboBox *combo);

} // namespace KIV::Common::Widgets::Controls::SamplePainting
