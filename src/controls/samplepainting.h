#pragma once

// Painting steps shared by the pickers that draw value samples (line, weight, brush, arrow).

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QTextLayout>

#include <array>

class QComboBox;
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

/// Fills `rect` with a light and dark checkerboard of `cell`-pixel squares, the backdrop against
/// which a translucent colour shows as translucent (and transparent never looks like white).
void drawCheckerboard(QPainter *painter, const QRect &rect, int cell);

/// Gives a combo narrower than MinimumPopupWidth a list at least that wide; a minimum rather
/// than a fixed width, so the list still follows the combo when it is widened later.
void widenNarrowPopup(QComboBox *combo);

/// Keeps the pixels of one sample that a closed picker draws, so that repainting an unchanged
/// picker copies them instead of stroking the sample again. Only unsmoothed drawing on an
/// unscaled painter goes through the kept pixels: there the copy is exact. Anything else is
/// drawn directly.
class SampleImage
{
public:
    /// Everything the drawing depends on besides the area.
    using Key = std::array<int, 6>;

    /// Paints what `draw` paints on `painter` within `area`. `draw` takes the painter in the
    /// same coordinates as `painter` and must depend on nothing but `key` and `area`.
    template <typename Draw>
    void paint(QPainter *painter, const QRect &area, const Key &key, Draw draw)
    {
        if (!canKeep(painter) || area.isEmpty()) {
            draw(painter);
            return;
        }
        if (!filled || key != keptKey || area != keptArea) {
            QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter imagePainter(&image);
            imagePainter.setRenderHints(painter->renderHints());
            imagePainter.translate(-area.topLeft());
            draw(&imagePainter);
            imagePainter.end();
            keep(image, area, key);
        }
        if (!pixels.isNull())
            painter->drawImage(origin, pixels);
    }

private:
    static bool canKeep(const QPainter *painter);
    void keep(const QImage &image, const QRect &area, const Key &key);

    QImage pixels; // cropped to what was drawn
    QPoint origin;
    Key keptKey{};
    QRect keptArea;
    bool filled = false;
};

/// Draws a text exactly as QPainter::drawText(rect, text, QTextOption()) does, keeping the
/// laid-out text while text, font, rectangle width and device stay the same. A text that does
/// not fit one plain left-to-right line (breaks, tabs, decorations) is left to QPainter.
class TextLabel
{
public:
    void draw(QPainter *painter, const QRectF &rect, const QString &text);

private:
    QTextLayout layout;
    QString keptText;
    QFont keptFont;
    qreal keptWidth = -1.0;
    int keptDpi = 0;
    Qt::LayoutDirection keptDirection = Qt::LeftToRight;
    bool oneLine = false;
};

} // namespace KIV::Common::Widgets::Controls::SamplePainting
