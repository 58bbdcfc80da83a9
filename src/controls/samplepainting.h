#pragma once

// Painting steps shared by the pickers that draw value samples (line, weight, brush, arrow): the
// closed box with its text and sample, the rows of the list, and the list's width.

#include <arrowstyle.h>

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTextLayout>

class QStyleOptionComboBox;
class QStyleOptionViewItem;

namespace KIV::Common::Widgets::Controls::SamplePainting {

/// The least width of a sample picker's list, so that its samples stay readable: the pickers'
/// own minimum width and the width their list rows ask for.
constexpr int MinimumPopupWidth = 80;

/// The length of each side of an arrow head that the arrow picker draws, in its list and closed.
constexpr double ArrowHeadSize = 12.0;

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

/// Draws an arrow pointing right across a box of `rect`'s size whose top-left corner is the
/// painter's origin, in `ink`; `arrowSize` is the length of a head side.
void drawArrow(QPainter *painter, const QRect &rect, double arrowSize, ArrowStyle style,
               const QColor &ink);

/// The ink of a list row's sample: the palette's text colour, the highlighted text colour on a
/// selected row, so that samples stay readable in any palette.
QColor rowInk(const QStyleOptionViewItem &option);

/// The ink of a closed picker's sample: the text colour of the combo's palette.
QColor closedInk(const QComboBox *combo);

/// Gives a combo narrower than MinimumPopupWidth a list at least that wide; a minimum rather
/// than a fixed width, so the list still follows the combo when it is widened later.
void widenNarrowPopup(QComboBox *combo);

/// What a sample that a closed picker draws depends on besides the area it is drawn in.
struct SampleKey
{
    /// The value shown: a pen or brush style, an arrow style, a line weight.
    qreal value = 0;
    /// Where it is drawn: the edit field, or from a line's first end to its last.
    QRect place;
    /// The colour it is drawn in.
    QRgb ink = 0;
    /// The device pixel ratio it is drawn at; SampleImage fills it in.
    qreal ratio = 1;

    bool operator==(const SampleKey &other) const
    {
        return value == other.value && place == other.place && ink == other.ink &&
               ratio == other.ratio;
    }
    bool operator!=(const SampleKey &other) const { return !(*this == other); }
};

/// Keeps the pixels of one sample that a closed picker draws, so that repainting an unchanged
/// picker copies them instead of stroking the sample again. They are kept in device pixels, at
/// the ratio of the painter's device. Only unsmoothed drawing whose painter is scaled by just
/// that ratio and moved by whole device pixels goes through the kept pixels: there the copy is
/// exact. Anything else is drawn directly.
class SampleImage
{
public:
    /// Paints what `draw` paints on `painter` within `area`. `draw` takes the painter in the
    /// same coordinates as `painter` and must depend on nothing but `key` and `area`.
    template <typename Draw>
    void paint(QPainter *painter, const QRect &area, const SampleKey &key, Draw draw)
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        if (!canKeep(painter, area, ratio)) {
            draw(painter);
            return;
        }
        SampleKey scaledKey = key;
        scaledKey.ratio = ratio;
        if (!hasKept || scaledKey != keptKey || area != keptArea) {
            QImage image(deviceSize(area.size(), ratio), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter imagePainter(&image);
            imagePainter.setRenderHints(painter->renderHints());
            imagePainter.translate(-area.topLeft());
            draw(&imagePainter);
            imagePainter.end();
            keep(image, area, scaledKey);
        }
        if (pixels.isNull())
            return;
        if (ratio == 1.0)
            painter->drawImage(area.topLeft() + offset, pixels);
        else
            painter->drawImage(QPointF(area.topLeft()) + QPointF(offset) / ratio, pixels);
    }

private:
    static bool canKeep(const QPainter *painter, const QRect &area, qreal ratio);
    static QSize deviceSize(const QSize &size, qreal ratio);
    void keep(const QImage &image, const QRect &area, const SampleKey &key);

    QImage pixels; // cropped to what was drawn, in device pixels
    QPoint offset; // of the cropped pixels from the area's corner, in device pixels
    SampleKey keptKey;
    QRect keptArea;
    bool hasKept = false;
};

/// Draws a text exactly as QPainter::drawText(rect, text, QTextOption()) does, keeping the
/// laid-out text while text, font, rectangle width and device stay the same. A text that does
/// not fit one plain left-to-right line (breaks, tabs, decorations) is left to QPainter.
class KeptTextLayout
{
public:
    void draw(QPainter *painter, const QRectF &rect, const QString &text);

private:
    QTextLayout layout;
    QString keptText;
    QFont keptFont;
    qreal keptRectWidth = -1.0;
    int keptDpi = 0;
    Qt::LayoutDirection keptDirection = Qt::LeftToRight;
    bool oneLine = false;
};

/// What a closed sample picker keeps from one paint to the next: its laid-out text, the text's
/// width and the pixels of its sample.
class KeptClosedBox
{
private:
    friend class ClosedBoxPainter;

    KeptTextLayout textLayout;
    SampleImage sample;
    // The width of the shown text, measured again only when text, font or resolution change.
    QString measuredText;
    QFont measuredFont;
    int measuredDpi = 0;
    int measuredWidth = 0;
};

/// Paints a closed sample picker: constructed, it draws the combo's frame as the style does for
/// `option` (which the combo's own initStyleOption() filled) and `text` into the edit field;
/// drawSample() then adds the picker's sample.
class ClosedBoxPainter
{
public:
    ClosedBoxPainter(QComboBox *combo, const QStyleOptionComboBox &option, KeptClosedBox &kept,
                     const QString &text);

    /// Where the style shows the current item, in widget coordinates.
    QRect editField() const { return field; }
    /// The width of the shown text in the combo's font.
    int textWidth();

    /// Paints what `draw` paints (taking the painter, in widget coordinates), through the
    /// kept pixels of the sample for `key`, which must say everything the drawing depends on.
    template <typename Draw>
    void drawSample(const SampleKey &key, Draw draw)
    {
        kept.sample.paint(&painter, combo->rect(), key, draw);
    }

private:
    QComboBox *combo;
    KeptClosedBox &kept;
    QString text;
    QPainter painter;
    QRect field;
};

} // namespace KIV::Common::Widgets::Controls::SamplePainting
