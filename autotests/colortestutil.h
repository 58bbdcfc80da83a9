#pragma once

// Helpers shared by the tests of the colour controls: the pixels of their swatches.

#include "testutil.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QSet>
#include <QWidget>

namespace ColorTestUtil {

/// The colour the controls frame their swatches in: the mid colour of the showing widget.
inline QColor frameOf(const QWidget *widget)
{
    return widget->palette().color(QPalette::Mid);
}

/// True when the one-pixel ring at the edge of `image` is all `frame`.
inline bool hasFrame(const QImage &image, const QColor &frame)
{
    const QRect all = image.rect();
    const QRect inside = all.adjusted(1, 1, -1, -1);
    for (int y = all.top(); y <= all.bottom(); ++y)
        for (int x = all.left(); x <= all.right(); ++x)
            if (!inside.contains(x, y) && image.pixel(x, y) != frame.rgba())
                return false;
    return true;
}

/// The distinct colours inside the frame of a swatch image.
inline QSet<QRgb> insideColors(const QImage &image)
{
    QSet<QRgb> colors;
    const QRect inside = image.rect().adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            colors.insert(image.pixel(x, y));
    return colors;
}

/// True when `image` is a swatch of the opaque `color`: framed in `frame`, exactly `color` inside.
inline bool isSwatch(const QImage &image, const QColor &color, const QColor &frame)
{
    return hasFrame(image, frame) && insideColors(image) == QSet<QRgb>{color.rgba()};
}

/// A colour `a` drawn over `b` (both 8-bit, `b` opaque), as QPainter's source-over gives it
/// within one unit per channel.
inline bool blendsTo(QRgb shown, const QColor &a, QRgb b)
{
    const auto channel = [&](int top, int bottom, int got) {
        const double expected = (top * a.alpha() + bottom * (255 - a.alpha())) / 255.0;
        return qAbs(got - expected) <= 1.0;
    };
    return qAlpha(shown) == 255 && channel(a.red(), qRed(b), qRed(shown)) &&
           channel(a.green(), qGreen(b), qGreen(shown)) &&
           channel(a.blue(), qBlue(b), qBlue(shown));
}

} // namespace ColorTestUtil
